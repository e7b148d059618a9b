#include "htmlbtns/widgets/MarkupPushButton.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace htmlbtns {

namespace {

// Room around the caption inside the bevel.
constexpr int kPadding = 6;

} // namespace

MarkupPushButton::MarkupPushButton(QWidget* parent) : QPushButton(parent)
{
    setMouseTracking(true);
    caption_.AnchorClicked = [this](const QString& a) { emit anchorClicked(a); };
    caption_.AnchorHovered = [this](const QString& a) { emit anchorHovered(a); };
}

MarkupPushButton::MarkupPushButton(const QString& caption, QWidget* parent) : MarkupPushButton(parent)
{
    setCaption(caption);
}

void MarkupPushButton::setCaption(const QString& caption)
{
    if (!caption_.SetCaption(caption))
        return;
    setText(caption_.PlainText()); // the shortcut and the accessible name
    updateGeometry();
    update();
}

void MarkupPushButton::setAnchorColor(const QColor& color)
{
    caption_.AnchorColor = color;
    update();
}

QSize MarkupPushButton::sizeHint() const
{
    const QSize text = caption_.Measure(0);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    const QSize contents(text.width() + 2 * kPadding, text.height() + kPadding);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

QSize MarkupPushButton::minimumSizeHint() const { return sizeHint(); }

QRect MarkupPushButton::captionRect() const
{
    const QSize text = caption_.Measure(0);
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
    caption_.Paint(painter, captionRect());
}

void MarkupPushButton::mousePressEvent(QMouseEvent* event)
{
    if (!caption_.MousePress(event, captionRect()))
        QPushButton::mousePressEvent(event);
}

void MarkupPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!caption_.MouseRelease(event, captionRect()))
        QPushButton::mouseReleaseEvent(event);
}

void MarkupPushButton::mouseMoveEvent(QMouseEvent* event)
{
    caption_.MouseMove(event, captionRect());
    QPushButton::mouseMoveEvent(event);
}

void MarkupPushButton::leaveEvent(QEvent* event)
{
    caption_.Leave();
    QPushButton::leaveEvent(event);
}

void MarkupPushButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QPushButton::changeEvent(event);
}

} // namespace htmlbtns
