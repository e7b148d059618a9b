#include "DragSession.h"

#include "Control.h"
#include "ControlWidget.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

namespace htmlbtns {

namespace {
TDragSession* current = nullptr;
} // namespace

void TDragSession::Begin(TControl& source, QPoint start, bool immediate, int threshold)
{
    if (current)
        current->End(false);
    const TLiveness alive = source.Liveness();
    auto* session = new TDragSession(source, start, threshold < 0 ? QApplication::startDragDistance() : threshold);
    current = session;
    source.DoStartDrag(session->dragObject_);
    if (!alive || current != session)
        return;
    if (!session->dragObject_)
        session->dragObject_ = &source;
    if (immediate)
        session->Start();
}

TDragSession* TDragSession::Current() { return current; }

void TDragSession::ControlGone(const TControl& control)
{
    if (!current)
        return;
    if (current->target_ == &control)
        current->target_ = nullptr;
    if (current->dragObject_ == &control)
        current->dragObject_ = nullptr;
    if (current->source_ == &control) {
        TDragSession* ending = current;
        current = nullptr;
        delete ending;
    }
}

TDragSession::TDragSession(TControl& source, QPoint start, int threshold)
    : source_(&source), start_(start), last_(start), threshold_(threshold)
{
    qApp->installEventFilter(this);
    // Moves reach the dragged control wherever the pointer is, pressed or not.
    if (source.Widget())
        source.Widget()->grabMouse();
}

TDragSession::~TDragSession()
{
    qApp->removeEventFilter(this);
    if (source_ && source_->Widget())
        source_->Widget()->releaseMouse();
    if (cursorShown_)
        QApplication::restoreOverrideCursor();
}

void TDragSession::Start()
{
    started_ = true;
    MoveTo(last_);
}

void TDragSession::ShowCursor()
{
    const Qt::CursorShape shape = CursorShape(accepted_ ? source_->DragCursor() : crNoDrop);
    if (cursorShown_) {
        QApplication::changeOverrideCursor(shape);
    } else {
        QApplication::setOverrideCursor(shape);
        cursorShown_ = true;
    }
}

// The innermost enabled control under the point in the dragged control's window.
TControl* TDragSession::TargetAt(QPoint global) const
{
    QWidget* window = source_->Widget() ? source_->Widget()->window() : nullptr;
    if (!window)
        return nullptr;
    const QPoint local = window->mapFromGlobal(global);
    if (!window->rect().contains(local))
        return nullptr;
    QWidget* w = window->childAt(local);
    for (w = w ? w : window; w; w = w->parentWidget()) {
        auto* controlWidget = dynamic_cast<TControlWidget*>(w);
        if (controlWidget && controlWidget->Control() && controlWidget->Control()->Enabled())
            return controlWidget->Control();
        if (w == window)
            break;
    }
    return nullptr;
}

void TDragSession::MoveTo(QPoint global)
{
    last_ = global;
    if (!started_) {
        if ((global - start_).manhattanLength() < threshold_)
            return;
        started_ = true;
    }
    TControl* target = TargetAt(global);
    if (target != target_) {
        if (!TellTarget(global, dsDragLeave))
            return;
        // The old target's handler may have changed what is under the pointer.
        target_ = TargetAt(global);
        accepted_ = false;
        if (!TellTarget(global, dsDragEnter))
            return;
    }
    // Entering a target is a move over it too, on the same move.
    accepted_ = false;
    if (!TellTarget(global, dsDragMove))
        return;
    ShowCursor();
}

// The target's handler, for the point in its own coordinates; its answer
// sets accepted_ (a leave keeps the answer apart). False when the handler
// ended the session.
bool TDragSession::TellTarget(QPoint global, TDragState state)
{
    if (!target_ || !target_->Widget())
        return true;
    const QPoint p = target_->Widget()->mapFromGlobal(global);
    bool answer = accepted_;
    target_->DragOver(dragObject_, p.x(), p.y(), state, answer);
    if (current != this)
        return false;
    if (state != dsDragLeave)
        accepted_ = answer;
    else
        acceptedOnLeave_ = answer;
    return true;
}

// At the end the target under the pointer is told the drag left it; what it
// answers then decides the drop. Then it takes the drop, and the source hears
// where it ended.
void TDragSession::End(bool drop)
{
    if (current != this)
        return;
    if (started_) {
        acceptedOnLeave_ = false;
        if (!TellTarget(last_, dsDragLeave))
            return;
    }
    current = nullptr;
    TControl* source = source_;
    TObject* dragObject = dragObject_;
    TControl* target = drop && started_ && acceptedOnLeave_ ? target_ : nullptr;
    const QPoint global = last_;
    const TLiveness sourceAlive = source->Liveness();
    const TLiveness targetAlive = target ? target->Liveness() : TLiveness();
    delete this;

    QPoint p;
    if (target && target->Widget()) {
        p = target->Widget()->mapFromGlobal(global);
        target->DragDrop(dragObject, p.x(), p.y());
    }
    if (sourceAlive)
        source->DoEndDrag(targetAlive ? target : nullptr, p.x(), p.y());
}

bool TDragSession::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: MoveTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()); return true;
    case QEvent::MouseButtonRelease:
        last_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        End(true);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        End(false);
        return true;
    default: return false;
    }
}

} // namespace htmlbtns
