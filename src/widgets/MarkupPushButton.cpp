#include "htmlbtns/widgets/MarkupPushButton.h"

#include "WidgetCaption.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace htmlbtns {

namespace {

// Room around the caption inside the bevel.
constexpr int kPadding = 6;

} // namespace

MarkupPushButton::MarkupPushButton(QWidget* parent) : QPushButton(parent), MarkupCaptionProperties(this)
{
    setMouseTracking(true);
    markup().AnchorClicked = [this](const QString& a) { emit anchorClicked(a); };
    markup().AnchorHovered = [this](const QString& a) { emit anchorHovered(a); };
    markup().Area = [this] { return captionRect(); };
}

MarkupPushButton::MarkupPushButton(const QString& caption, QWidget* parent) : MarkupPushButton(parent)
{
    setCaption(caption);
}

// Qt's text is the caption's text with its "&" marks: Qt takes the shortcut
// from it, and screen readers read it (without the marks).
void MarkupPushButton::captionChanged() { setText(markup().PrefixedText()); }

QSize MarkupPushButton::sizeHint() const
{
    const QSize text = markup().Measure(0);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    const QSize contents(text.width() + 2 * kPadding, text.height() + kPadding);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

QSize MarkupPushButton::minimumSizeHint() const { return sizeHint(); }

QRect MarkupPushButton::captionRect() const
{
    const QSize text = markup().Measure(0);
    QRect r(QPoint(0, 0), text);
    r.moveCenter(rect().center());
    if (isDown() || isChecked())
        r.translate(1, 1); // the caption sinks with the bevel
    return r;
}

void MarkupPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    markup().Paint(painter, captionRect());
}

void MarkupPushButton::mousePressEvent(QMouseEvent* event)
{
    if (!markup().MousePress(event, captionRect()))
        QPushButton::mousePressEvent(event);
}

void MarkupPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!markup().MouseRelease(event, captionRect()))
        QPushButton::mouseReleaseEvent(event);
}

void MarkupPushButton::mouseMoveEvent(QMouseEvent* event)
{
    markup().MouseMove(event, captionRect());
    QPushButton::mouseMoveEvent(event);
}

void MarkupPushButton::leaveEvent(QEvent* event)
{
    markup().Leave();
    QPushButton::leaveEvent(event);
}

bool MarkupPushButton::focusNextPrevChild(bool next)
{
    return markup().FocusNextAnchor(next) || QPushButton::focusNextPrevChild(next);
}

void MarkupPushButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QPushButton::changeEvent(event);
}

} // namespace htmlbtns
