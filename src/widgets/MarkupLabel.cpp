#include "htmlbtns/widgets/MarkupLabel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace htmlbtns {

MarkupLabel::MarkupLabel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    caption_.AnchorClicked = [this](const QString& a) { emit anchorClicked(a); };
    caption_.AnchorHovered = [this](const QString& a) { emit anchorHovered(a); };
}

MarkupLabel::MarkupLabel(const QString& caption, QWidget* parent) : MarkupLabel(parent) { setCaption(caption); }

void MarkupLabel::setCaption(const QString& caption)
{
    if (!caption_.SetCaption(caption))
        return;
    setAccessibleName(caption_.PlainText());
    updateGeometry();
    update();
}

void MarkupLabel::setEllipsis(bool ellipsis)
{
    if (std::exchange(caption_.Ellipsis, ellipsis) == ellipsis)
        return;
    updateGeometry();
    update();
}

void MarkupLabel::setAnchorColor(const QColor& color)
{
    caption_.AnchorColor = color;
    update();
}

QSize MarkupLabel::sizeHint() const { return caption_.Measure(0); }

QSize MarkupLabel::minimumSizeHint() const
{
    QSize size = caption_.Measure(caption_.WidestWord());
    if (caption_.Ellipsis)
        size.setWidth(0);
    return size;
}

int MarkupLabel::heightForWidth(int width) const { return caption_.Measure(width).height(); }

void MarkupLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    caption_.Paint(painter, rect());
}

void MarkupLabel::mousePressEvent(QMouseEvent* event)
{
    if (!caption_.MousePress(event, rect()))
        QWidget::mousePressEvent(event);
}

void MarkupLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!caption_.MouseRelease(event, rect()))
        QWidget::mouseReleaseEvent(event);
}

void MarkupLabel::mouseMoveEvent(QMouseEvent* event)
{
    caption_.MouseMove(event, rect());
    QWidget::mouseMoveEvent(event);
}

void MarkupLabel::leaveEvent(QEvent* event)
{
    caption_.Leave();
    QWidget::leaveEvent(event);
}

void MarkupLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace htmlbtns
