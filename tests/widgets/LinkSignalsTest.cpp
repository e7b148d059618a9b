// Every widget class reports its links as QLabel does (linkActivated,
// linkHovered) beside its own anchor signals, and opens web and mail addresses
// on the desktop only when openExternalLinks asks it to, as QLabel: then in
// place of linkActivated. Pages opened are recorded, not opened.

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>
#include <htmlbtns/widgets/MarkupRadioGroup.h>

#include "platform/desktop/OpenDocument.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace htmlbtns {
namespace {

// A widget of each class whose caption is one anchor drawn in red, and the
// widget that draws it (a radio group's item button).
struct Kind {
    const char* Name;
    std::function<QWidget*(const QString& caption)> Make;
    std::function<QWidget*(QWidget&)> Drawn = [](QWidget& w) { return &w; };
};

template <class W>
QWidget* Make(const QString& caption)
{
    auto* w = new W(caption);
    w->setAnchorColor(Qt::red);
    return w;
}

const Kind kKinds[] = {
    {"label", Make<MarkupLabel>},
    {"check box", Make<MarkupCheckBox>},
    {"radio button", Make<MarkupRadioButton>},
    {"push button", Make<MarkupPushButton>},
    {"radio group",
        [](const QString& caption) {
            auto* group = new MarkupRadioGroup(QStringLiteral("Group"));
            group->setAnchorColor(Qt::red);
            group->setItems({caption});
            return group;
        },
        [](QWidget& group) { return static_cast<QWidget*>(static_cast<MarkupRadioGroup&>(group).button(0)); }},
};

QPoint RedCentre(QWidget& w)
{
    const QImage shot = w.grab().toImage();
    QRect red;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (const QColor c = shot.pixelColor(x, y); c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red |= QRect(x, y, 1, 1);
    EXPECT_FALSE(red.isNull());
    return (QPointF(red.center()) / shot.devicePixelRatio()).toPoint();
}

class LinkSignals : public ::testing::Test {
protected:
    LinkSignals()
    {
        previous_ = SetDocumentOpener([this](const std::string& t) { opened.push_back(t); });
    }
    ~LinkSignals() override { SetDocumentOpener(previous_); }
    std::vector<std::string> opened;

private:
    TDocumentOpener previous_;
};

// A click reports the target as anchorClicked always and as linkActivated
// unless the desktop opens it; only a web or mail address, and only under
// openExternalLinks, leaves the program.
TEST_F(LinkSignals, AClickActivatesTheLinkOrOpensItAsQLabel)
{
    struct Case {
        const char* Target;
        bool OpenExternalLinks;
        bool Activated;
        bool Opened;
    };
    const Case cases[] = {
        {"https://example.org/terms", false, true, false}, // off by default, as QLabel's
        {"https://example.org/terms", true, false, true}, {"mailto:desk@example.org", true, false, true},
        {"settings", true, true, false}, // the program's own target
        {"file:///etc/passwd", true, true, false}, // no web address: the program decides
    };
    for (const Kind& kind : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.Name) + ", " + c.Target + (c.OpenExternalLinks ? ", open" : ""));
            opened.clear();
            std::unique_ptr<QWidget> widget(
                kind.Make(QStringLiteral("<A href=\"%1\">Terms</A>").arg(QString::fromUtf8(c.Target))));
            ASSERT_TRUE(widget->setProperty("openExternalLinks", c.OpenExternalLinks));
            widget->resize(widget->sizeHint());
            widget->show();
            QWidget* drawn = kind.Drawn(*widget);
            QSignalSpy clicked(widget.get(), SIGNAL(anchorClicked(QString)));
            QSignalSpy activated(widget.get(), SIGNAL(linkActivated(QString)));
            QTest::mouseClick(drawn, Qt::LeftButton, {}, RedCentre(*drawn));
            ASSERT_EQ(clicked.count(), 1);
            EXPECT_EQ(clicked.at(0).at(0).toString(), QString::fromUtf8(c.Target));
            ASSERT_EQ(activated.count(), c.Activated ? 1 : 0);
            if (c.Activated) {
                EXPECT_EQ(activated.at(0).at(0).toString(), QString::fromUtf8(c.Target));
            }
            EXPECT_EQ(opened.size(), c.Opened ? 1u : 0u);
        }
}

// The mouse onto the link and off it again: its target, then an empty string.
TEST_F(LinkSignals, HoveringReportsTheLinkAsQLabel)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        std::unique_ptr<QWidget> widget(kind.Make(QStringLiteral("<A href=\"help\">Help</A> and more words")));
        widget->resize(widget->sizeHint());
        widget->show();
        QWidget* drawn = kind.Drawn(*widget);
        QSignalSpy hovered(widget.get(), SIGNAL(linkHovered(QString)));
        QTest::mouseMove(drawn, RedCentre(*drawn));
        QTest::mouseMove(drawn, QPoint(drawn->width() - 2, drawn->height() - 2));
        ASSERT_EQ(hovered.count(), 2);
        EXPECT_EQ(hovered.at(0).at(0).toString(), QStringLiteral("help"));
        EXPECT_EQ(hovered.at(1).at(0).toString(), QString());
        EXPECT_TRUE(opened.empty());
    }
}

} // namespace
} // namespace htmlbtns
