// Every property of the widget classes has a change signal that fires once for
// each real change, with the new value, and never when a write changes nothing.

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>
#include <htmlbtns/widgets/MarkupRadioGroup.h>

#include <QImage>
#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace htmlbtns {
namespace {

// A value that differs from each property's default.
std::map<std::string, QVariant> NewValues(MarkupPictures* pictures)
{
    return {
        {"caption", QStringLiteral("<B>new</B> caption")},
        {"items", QStringList{QStringLiteral("a"), QStringLiteral("<I>b</I>")}},
        {"currentIndex", 1},
        {"columns", 3},
        {"glyphStyle", QVariant::fromValue(MarkupGlyph::Flat)},
        {"glyphSide", QVariant::fromValue(MarkupGlyph::Right)},
        {"glyphPlace", QVariant::fromValue(MarkupGlyph::Top)},
        {"ellipsis", true},
        {"anchorColor", QColor(200, 10, 10)},
        {"shadowColor", QColor(10, 10, 200)},
        {"shadowOffset", 3},
        {"pictures", QVariant::fromValue(pictures)},
        {"pictureSources", QVariant::fromValue(MarkupPictureSource::Sources(MarkupPictureSource::PictureFiles))},
        {"openExternalLinks", true},
        {"alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignTop))},
        {"wordWrap", false},
        {"textInteractionFlags", QVariant::fromValue(Qt::TextInteractionFlags(Qt::TextBrowserInteraction))},
    };
}

struct WidgetCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

const WidgetCase kWidgets[] = {
    {"MarkupCheckBox", [] { return std::make_unique<MarkupCheckBox>(); }},
    {"MarkupRadioButton", [] { return std::make_unique<MarkupRadioButton>(); }},
    {"MarkupPushButton", [] { return std::make_unique<MarkupPushButton>(); }},
    {"MarkupLabel", [] { return std::make_unique<MarkupLabel>(); }},
    // With items, so that currentIndex can change.
    {"MarkupRadioGroup",
        [] {
            auto group = std::make_unique<MarkupRadioGroup>();
            group->setItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
            return group;
        }},
};

TEST(ChangeSignals, EveryPropertyNotifiesOncePerRealChange)
{
    MarkupPictures pictures;
    const auto values = NewValues(&pictures);
    for (const WidgetCase& widgetCase : kWidgets) {
        const std::unique_ptr<QWidget> widget = widgetCase.make();
        const QMetaObject& meta = *widget->metaObject();
        ASSERT_STREQ(meta.className(), (std::string("htmlbtns::") + widgetCase.name).c_str());
        // The class's own properties, not Qt's.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            SCOPED_TRACE(std::string(widgetCase.name) + "::" + property.name());
            ASSERT_TRUE(property.hasNotifySignal());
            if (property.name() == std::string("openWebAddresses"))
                continue; // another name of openExternalLinks, below
            const auto value = values.find(property.name());
            ASSERT_NE(value, values.end()) << "no new value in the table";
            ASSERT_NE(property.read(widget.get()), value->second) << "the new value is the default";

            QSignalSpy spy(widget.get(), property.notifySignal());
            ASSERT_TRUE(spy.isValid());
            ASSERT_TRUE(property.write(widget.get(), value->second));
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(property.read(widget.get()), value->second);
            ASSERT_EQ(spy.at(0).size(), 1);
            EXPECT_EQ(spy.at(0).at(0), value->second) << "the signal carries the new value";
            ASSERT_TRUE(property.write(widget.get(), value->second));
            EXPECT_EQ(spy.count(), 1) << "writing the same value again is no change";
        }
    }
}

// Qt writes any number to an enumeration's property (setProperty with an int,
// a style sheet's qproperty-, a hand-edited form). A number that names none of
// the keys leaves the value as it was, as Qt's own properties do: the glyph's
// look indexes tables with it, and the caption and the glyph vanished.
TEST(ChangeSignals, AnEnumerationKeepsItsValueForANumberOutsideItsKeys)
{
    enum class Way { SetProperty, StyleSheet };
    for (const WidgetCase& widgetCase : kWidgets) {
        const QMetaObject& meta = *widgetCase.make()->metaObject();
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            if (!property.isEnumType() || property.isFlagType())
                continue;
            const int keys = property.enumerator().keyCount();
            for (const int outside : {keys, 7, -1})
                for (const Way way : {Way::SetProperty, Way::StyleSheet}) {
                    SCOPED_TRACE(testing::Message() << widgetCase.name << "::" << property.name() << " = " << outside
                                                    << (way == Way::StyleSheet ? " in a style sheet" : ""));
                    const std::unique_ptr<QWidget> widget = widgetCase.make();
                    widget->resize(240, 60);
                    const QVariant before = property.read(widget.get());
                    const QImage look = widget->grab().toImage();
                    QSignalSpy spy(widget.get(), property.notifySignal());
                    if (way == Way::SetProperty) {
                        widget->setProperty(property.name(), outside);
                    } else {
                        // The class's own selector: its children have no such property.
                        const QString selector =
                            QString::fromUtf8(meta.className()).replace(QStringLiteral("::"), QStringLiteral("--"));
                        widget->setStyleSheet(QStringLiteral("%1 { qproperty-%2: %3 }")
                                                  .arg(selector, QString::fromUtf8(property.name()))
                                                  .arg(outside));
                        widget->ensurePolished();
                    }
                    EXPECT_EQ(property.read(widget.get()), before);
                    EXPECT_EQ(spy.count(), 0);
                    if (way == Way::SetProperty) {
                        EXPECT_EQ(widget->grab().toImage(), look);
                    }
                }
        }
    }
}

// openWebAddresses is openExternalLinks by its former name: a change through
// either name is one change of both, each signal sent once.
TEST(ChangeSignals, BothNamesOfOpenExternalLinksNotifyOnce)
{
    for (const WidgetCase& widgetCase : kWidgets) {
        SCOPED_TRACE(widgetCase.name);
        const std::unique_ptr<QWidget> widget = widgetCase.make();
        EXPECT_FALSE(widget->property("openExternalLinks").toBool()) << "off by default, as QLabel's";
        QSignalSpy external(widget.get(), SIGNAL(openExternalLinksChanged(bool)));
        QSignalSpy web(widget.get(), SIGNAL(openWebAddressesChanged(bool)));
        for (const char* name : {"openWebAddresses", "openExternalLinks"}) {
            const bool value = !widget->property(name).toBool();
            ASSERT_TRUE(widget->setProperty(name, value));
            ASSERT_TRUE(widget->setProperty(name, value));
            EXPECT_EQ(widget->property("openExternalLinks").toBool(), value);
            EXPECT_EQ(widget->property("openWebAddresses").toBool(), value);
        }
        EXPECT_EQ(external.count(), 2);
        EXPECT_EQ(web.count(), 2);
    }
}

// A caption set through Qt's own QAbstractButton::setText (a form's or a
// program's) is a change of the caption too, seen when the caption is next read.
TEST(ChangeSignals, TheCaptionSignalFollowsTheButtonText)
{
    MarkupCheckBox box(QStringLiteral("<B>old</B>"));
    QSignalSpy spy(&box, &MarkupCheckBox::captionChanged);
    box.setText(QStringLiteral("new &text"));
    EXPECT_EQ(box.caption(), QStringLiteral("new &text"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("new &text"));
    EXPECT_EQ(box.caption(), QStringLiteral("new &text"));
    EXPECT_EQ(spy.count(), 1);
}

// A radio group hands its look to its items: each item button reports the
// change it receives.
TEST(ChangeSignals, ARadioGroupsItemsReportTheLookTheyReceive)
{
    MarkupRadioGroup group;
    group.setItems({QStringLiteral("one"), QStringLiteral("two")});
    QSignalSpy groupSpy(&group, &MarkupRadioGroup::glyphStyleChanged);
    QSignalSpy itemSpy(group.button(1), &MarkupRadioButton::glyphStyleChanged);
    group.setGlyphStyle(MarkupGlyph::Orlix);
    EXPECT_EQ(groupSpy.count(), 1);
    ASSERT_EQ(itemSpy.count(), 1);
    EXPECT_EQ(itemSpy.at(0).at(0).value<MarkupGlyph::GlyphStyle>(), MarkupGlyph::Orlix);
}

} // namespace
} // namespace htmlbtns
