#include "ControlWidget.h"

#include "Control.h"

#include <QMouseEvent>
#include <QPainter>

namespace htmlbtns {

namespace {

TMouseButton ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

TShiftState ShiftOf(const QMouseEvent& e)
{
    struct Entry {
        bool Held;
        TShiftStateItem Item;
    };
    const Qt::KeyboardModifiers keys = e.modifiers();
    const Qt::MouseButtons buttons = e.buttons();
    const Entry entries[] = {
        {keys.testFlag(Qt::ShiftModifier), ssShift}, {keys.testFlag(Qt::AltModifier), ssAlt},
        {keys.testFlag(Qt::ControlModifier), ssCtrl}, {buttons.testFlag(Qt::LeftButton), ssLeft},
        {buttons.testFlag(Qt::RightButton), ssRight}, {buttons.testFlag(Qt::MiddleButton), ssMiddle},
    };
    TShiftState shift;
    for (const Entry& entry : entries)
        if (entry.Held)
            shift.Include(entry.Item);
    return shift;
}

bool Handled(Qt::MouseButton b) { return b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton; }

} // namespace

TControlWidget::TControlWidget(TControl& control) : control_(&control)
{
    setMouseTracking(true);
}

TControlWidget::~TControlWidget()
{
    if (control_)
        control_->WidgetDestroyed();
}

void TControlWidget::paintEvent(QPaintEvent*)
{
    if (!control_)
        return;
    QPainter painter(this);
    control_->PaintWidget(painter);
}

void TControlWidget::mousePressEvent(QMouseEvent* event)
{
    if (control_ && Handled(event->button()))
        control_->WidgetMouseDown(ButtonOf(event->button()), ShiftOf(*event), event->position().toPoint().x(),
            event->position().toPoint().y());
}

void TControlWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!control_ || !Handled(event->button()))
        return;
    TShiftState shift = ShiftOf(*event);
    shift.Include(ssDouble);
    control_->WidgetMouseDown(ButtonOf(event->button()), shift, event->position().toPoint().x(),
        event->position().toPoint().y());
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (control_ && Handled(event->button()))
        control_->WidgetMouseUp(ButtonOf(event->button()), ShiftOf(*event), event->position().toPoint().x(),
            event->position().toPoint().y());
}

void TControlWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (control_)
        control_->MouseMove(ShiftOf(*event), event->position().toPoint().x(), event->position().toPoint().y());
}

void TControlWidget::enterEvent(QEnterEvent*)
{
    if (control_)
        control_->MouseEnter();
}

void TControlWidget::leaveEvent(QEvent*)
{
    if (control_)
        control_->MouseLeave();
}

void TControlWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (control_)
        control_->Closed();
}

} // namespace htmlbtns
