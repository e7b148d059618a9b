// every-property.ui two ways: compiled by uic into this program (the widget
// classes linked in) and loaded by QUiLoader through the Designer plugin. The
// two forms hold the same values in every designable property and draw the
// same pixels; the radio group's current item, which uic sets before its
// items, is checked.

#include "ui_every-property.h"

#include <htmlbtns/widgets/MarkupRadioGroup.h>

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QMetaProperty>
#include <QTranslator>
#include <QUiLoader>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program and the plugin each hold the widget classes, each with its own
// enumeration types: enumerations are compared by value.
QVariant Comparable(const QMetaProperty& p, const QObject* object)
{
    const QVariant value = p.read(object);
    if (p.isEnumType() && !p.isFlagType())
        return value.toInt();
    // Icons have no equality: the form sets none.
    if (p.metaType() == QMetaType::fromType<QIcon>())
        return value.value<QIcon>().isNull();
    return value;
}

struct Forms {
    Forms()
    {
        loader.addPluginPath(QStringLiteral(HTMLBTNS_DESIGNER_PLUGIN_DIR));
        QFile file(QStringLiteral(HTMLBTNS_EVERY_PROPERTY_FORM));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        loaded.reset(loader.load(&file));
        ui.setupUi(&compiled);
    }
    // The widgets of our classes that the form names (not the group's items).
    QList<QWidget*> Ours() const
    {
        QList<QWidget*> ours;
        for (QWidget* w : loaded->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (QString::fromUtf8(w->metaObject()->className()).startsWith(QLatin1String("htmlbtns::")))
                ours << w;
        return ours;
    }

    QUiLoader loader;
    std::unique_ptr<QWidget> loaded;
    QWidget compiled;
    Ui::EveryPropertyForm ui;
};

TEST(CompiledForm, HoldsWhatTheLoadedFormHoldsInEveryDesignableProperty)
{
    Forms forms;
    ASSERT_TRUE(forms.loaded) << forms.loader.errorString().toStdString();
    ASSERT_EQ(forms.Ours().size(), 5);
    for (QWidget* loaded : forms.Ours()) {
        SCOPED_TRACE(loaded->objectName().toStdString());
        QWidget* compiled = forms.compiled.findChild<QWidget*>(loaded->objectName());
        ASSERT_NE(compiled, nullptr);
        const QMetaObject* meta = loaded->metaObject();
        ASSERT_STREQ(compiled->metaObject()->className(), meta->className());
        std::unique_ptr<QWidget> fresh(forms.loader.createWidget(QString::fromUtf8(meta->className())));
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (!p.isDesignable())
                continue;
            SCOPED_TRACE(p.name());
            const QMetaProperty q = compiled->metaObject()->property(compiled->metaObject()->indexOfProperty(p.name()));
            EXPECT_EQ(Comparable(p, loaded), Comparable(q, compiled));
            // The form sets each of our own properties away from its default.
            if (i >= meta->propertyOffset()) {
                EXPECT_NE(Comparable(p, loaded), Comparable(p, fresh.get()));
            }
        }
    }
}

TEST(CompiledForm, DrawsWhatTheLoadedFormDraws)
{
    Forms forms;
    ASSERT_TRUE(forms.loaded);
    QImage pictures[2];
    QWidget* both[] = {forms.loaded.get(), &forms.compiled};
    for (int i = 0; i < 2; ++i) {
        both[i]->layout()->activate();
        pictures[i] = both[i]->grab().toImage();
    }
    pictures[1].save(QStringLiteral(HTMLBTNS_DESIGNER_PLUGIN_DIR "/../../every-property-compiled.png"));
    EXPECT_EQ(forms.compiled.size(), QSize(420, 380));
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

// uic sets the index in setupUi and the items in retranslateUi.
TEST(CompiledForm, TheRadioGroupsCurrentItemIsChecked)
{
    Forms forms;
    const htmlbtns::MarkupRadioGroup* group = forms.ui.radioGroup;
    EXPECT_EQ(group->count(), 3);
    EXPECT_EQ(group->currentIndex(), 1);
    ASSERT_NE(group->button(1), nullptr);
    EXPECT_TRUE(group->button(1)->isChecked());
    EXPECT_EQ(group->buttonGroup()->checkedId(), 1);
}

// A language whose every string of the form is the source in capitals.
class CapitalsTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == QLatin1String("EveryPropertyForm") ? QString::fromUtf8(source).toUpper()
                                                                            : QString();
    }
    bool isEmpty() const override { return false; }
};

// A program that changes its language calls uic's retranslateUi, which sets
// the items afresh: the item buttons the program set up stay as they were.
TEST(CompiledForm, TheRadioGroupsItemButtonsSurviveAChangeOfLanguage)
{
    Forms forms;
    htmlbtns::MarkupRadioGroup* group = forms.ui.radioGroup;
    ASSERT_EQ(group->count(), 3);
    const QList<htmlbtns::MarkupRadioButton*> before{group->button(0), group->button(1), group->button(2)};
    group->setItemEnabled(2, false);
    before[0]->setToolTip(QStringLiteral("the small one"));
    int clicks = 0;
    QObject::connect(before[0], &QAbstractButton::clicked, [&] { ++clicks; });
    before[1]->setFocus();
    ASSERT_EQ(forms.compiled.focusWidget(), before[1]);
    int itemsChanged = 0;
    QObject::connect(group, &htmlbtns::MarkupRadioGroup::itemsChanged, [&] { ++itemsChanged; });

    CapitalsTranslator capitals;
    QCoreApplication::installTranslator(&capitals);
    forms.ui.retranslateUi(&forms.compiled);
    QCoreApplication::removeTranslator(&capitals);

    EXPECT_EQ(itemsChanged, 1);
    ASSERT_EQ(group->count(), 3);
    EXPECT_EQ(group->itemText(0), QStringLiteral("<B>SMALL</B>"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->button(i), before[i]) << i;
        EXPECT_EQ(before[i]->caption(), group->items()[i]) << i;
    }
    EXPECT_FALSE(group->isItemEnabled(2));
    EXPECT_FALSE(before[2]->isEnabled());
    EXPECT_EQ(before[0]->toolTip(), QStringLiteral("the small one"));
    EXPECT_EQ(forms.compiled.focusWidget(), before[1]);
    EXPECT_EQ(group->currentIndex(), 1);
    EXPECT_TRUE(before[1]->isChecked());
    before[0]->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group->currentIndex(), 0);
}

} // namespace
