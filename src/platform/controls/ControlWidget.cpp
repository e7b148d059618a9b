/*
 * Turns Qt events reaching a control's widget into calls on its TControl. Mouse buttons and
 * modifiers become TMouseButton and TShiftState, and key presses become a virtual key plus a
 * Windows-1252 character. Tooltips, context menus, focus, closing and window resizes go to the
 * matching control method. Every forwarder copes with a null control_, since the control may
 * detach before Qt destroys the widget. A left press on an automatic-drag control starts a drag
 * instead of a mouse-down, and each press records the global point that LastPressPosition returns.
 */
#include "ControlWidget.h"

#include "Control.h"
#include "ControlAccessible.h"
#include "KeyCodes.h"
#include "Menus.h"
#include "WinControl.h"

#include "platform/QtText.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTextDocument>
#include <QToolTip>

namespace htmlbtns {

namespace {

// Anything but right or middle maps to mbLeft; every caller filters with Handled first, so only
// the left button reaches the default.
TMouseButton ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

// Combines keyboard modifiers and held mouse buttons; key callers pass Qt::NoButton, so only
// Shift, Alt and Ctrl appear for keys. For example, Ctrl with the left button down gives {ssCtrl,
// ssLeft}; ssDouble is added by the double-click handler, never here.
TShiftState ShiftOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons)
{
    struct Entry {
        bool Held;
        TShiftStateItem Item;
    };
    const Entry entries[] = {
        {keys.testFlag(Qt::ShiftModifier), ssShift},
        {keys.testFlag(Qt::AltModifier), ssAlt},
        {keys.testFlag(Qt::ControlModifier), ssCtrl},
        {buttons.testFlag(Qt::LeftButton), ssLeft},
        {buttons.testFlag(Qt::RightButton), ssRight},
        {buttons.testFlag(Qt::MiddleButton), ssMiddle},
    };
    TShiftState shift;
    for (const Entry& entry : entries)
        if (entry.Held)
            shift.Include(entry.Item);
    return shift;
}

TShiftState ShiftOf(const QMouseEvent& e) { return ShiftOf(e.modifiers(), e.buttons()); }

// Extra buttons such as back and forward are not forwarded at all.
bool Handled(Qt::MouseButton b) { return b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton; }

// The character a key press types, as a Windows-1252 byte; 0 for none. Alt
// with a letter may come without text: the letter is still what was typed.
char TypedChar(const QKeyEvent& e)
{
    if (!e.text().isEmpty()) {
        // Only the first character is converted; one that converts to nothing yields 0 instead of
        // a read past the empty string.
        const std::string ansi = QStringToAnsi(e.text().left(1));
        return ansi.empty() ? '\0' : ansi[0];
    }
    const int key = e.key();
    // Qt::Key_A to Key_Z equal the capital ASCII codes, so Shift keeps the capital and otherwise
    // the code is moved to lowercase: Alt+F gives 'f', Alt+Shift+F gives 'F'.
    if (e.modifiers().testFlag(Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char>(e.modifiers().testFlag(Qt::ShiftModifier) ? key : key - 'A' + 'a');
    return '\0';
}

// Shared by all widgets; written on each mouse press and on a double-click that starts an
// automatic drag.
QPoint lastPress;

} // namespace

QPoint LastPressPosition() { return lastPress; }

TControlWidget::TControlWidget(TControl& control) : control_(&control)
{
    // Installation happens once however many widgets are built; doing it here ensures it precedes
    // any question Qt asks of this widget.
    InstallControlAccessibility();
    // Tracking makes Qt send moves with no button held, so the control sees hovering too.
    setMouseTracking(true);
}

TControlWidget::~TControlWidget()
{
    // Null after DetachControl, when the control went first and must not be called back.
    if (control_)
        control_->WidgetDestroyed();
}

void TControlWidget::Invalidate(const QRect& r) { update(r); }

void TControlWidget::RepaintAtOnce() { repaint(); }

bool TControlWidget::event(QEvent* event)
{
    // Keys are taken before QWidget::event, which is where Qt moves focus on Tab, so every key
    // goes to the control instead.
    switch (event->type()) {
    case QEvent::KeyPress: KeyPressed(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::KeyRelease: KeyReleased(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::ToolTip:
        // A hint is plain text, shown in Qt's tooltip.
        if (const std::string hint = control_ ? control_->ShownHint() : std::string(); !hint.empty())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                Qt::convertFromPlainText(AnsiToQString(hint), Qt::WhiteSpaceNormal), this);
        else
            QToolTip::hideText();
        // True in both branches keeps Qt from showing the widget's own toolTip property.
        return true;
    default: break;
    }
    return QWidget::event(event);
}

void TControlWidget::paintEvent(QPaintEvent* event)
{
    if (!control_)
        return;
    QPainter painter(this);
    // Only the region Qt asked for is passed, so the control can skip what lies outside it.
    control_->PaintWidget(painter, event->region());
}

void TControlWidget::mousePressEvent(QMouseEvent* event)
{
    // Recorded before any check, so even a press that starts a drag or is not forwarded updates
    // LastPressPosition.
    lastPress = event->globalPosition().toPoint();
    // An automatic drag takes the left press in place of the control.
    if (control_ && event->button() == Qt::LeftButton && control_->DragMode() == dmAutomatic) {
        control_->BeginDrag(false);
        // This press reaches the control as no mouse-down.
        return;
    }
    if (control_ && Handled(event->button()))
        control_->WidgetMouseDown(ButtonOf(event->button()), ShiftOf(*event), event->position().toPoint().x(),
            event->position().toPoint().y());
}

void TControlWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!control_ || !Handled(event->button()))
        return;
    // A left double-click on an automatic-drag control starts a drag like a press, and records its
    // point since only this path sets it for a double-click.
    if (event->button() == Qt::LeftButton && control_->DragMode() == dmAutomatic) {
        lastPress = event->globalPosition().toPoint();
        control_->BeginDrag(false);
        return;
    }
    TShiftState shift = ShiftOf(*event);
    // A double-click reaches the control as a second mouse-down marked ssDouble; Shift with a left
    // double-click gives {ssShift, ssLeft, ssDouble}.
    shift.Include(ssDouble);
    control_->WidgetMouseDown(
        ButtonOf(event->button()), shift, event->position().toPoint().x(), event->position().toPoint().y());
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

void TControlWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Only windowed controls hear of focus; the cast gives null for others and for a detached
    // widget.
    if (auto* win = dynamic_cast<TWinControl*>(control_))
        win->WidgetFocusIn();
}

void TControlWidget::KeyPressed(const QKeyEvent& event)
{
    // The context-menu key asks for the menu where the control is.
    if (event.key() == Qt::Key_Menu && !event.isAutoRepeat()) {
        const QPoint at = rect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event.modifiers());
        // Sent synchronously through the normal path, so contextMenuEvent decides whether this
        // widget or a parent shows the menu; auto-repeats are skipped so a held key opens one
        // menu.
        QCoreApplication::sendEvent(this, &menuEvent);
        return;
    }
    // Other keys go only to windowed controls, with a typed character of 0 when there is none.
    if (auto* win = dynamic_cast<TWinControl*>(control_))
        win->WidgetKeyDown(VirtualKeyOf(event.key()), ShiftOf(event.modifiers(), Qt::NoButton), TypedChar(event));
}

void TControlWidget::KeyReleased(const QKeyEvent& event)
{
    // Qt repeats a held key as releases and presses; a key is released once.
    if (event.isAutoRepeat())
        return;
    if (auto* win = dynamic_cast<TWinControl*>(control_))
        win->WidgetKeyUp(VirtualKeyOf(event.key()), ShiftOf(event.modifiers(), Qt::NoButton));
}

void TControlWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The base handler accepts the close first, then the control is told.
    if (control_)
        control_->Closed();
}

// The control's menu, or without one (or one that pops up only when asked)
// the parent's: the event goes on to the parent widget.
void TControlWidget::contextMenuEvent(QContextMenuEvent* event)
{
    TPopupMenu* menu = control_ ? control_->PopupMenu() : nullptr;
    if (!menu || !menu->AutoPopup()) {
        event->ignore();
        return;
    }
    // The menu learns which control it pops up for before it is shown.
    menu->SetPopupComponent(control_);
    menu->Popup(event->globalPos().x(), event->globalPos().y());
}

// A window that the user resizes takes the new size as its own.
void TControlWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only top-level windows take Qt's size; the size check skips SetBounds when the widget
    // already matches the control, and the control's position is kept.
    if (control_ && isWindow()
        && (event->size().width() != control_->Width() || event->size().height() != control_->Height()))
        control_->SetBounds(control_->Left(), control_->Top(), event->size().width(), event->size().height());
}

} // namespace htmlbtns
