/*
 * Filters the caption owner's events to track which anchor holds keyboard focus, as index_. Focus
 * coming in picks the first index from the focus reason, and focus going out clears it. Move walks
 * the index for the owner's focusNextPrevChild, and Enter or Return click the focused anchor.
 * Every change of index repaints the owner, and a change to an anchor also tells screen readers.
 */
#include "AnchorFocus.h"

#include "WidgetCaption.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace htmlbtns {

// The owner's events pass through eventFilter before the owner sees them.
AnchorFocus::AnchorFocus(WidgetCaption& caption) : caption_(caption) { caption.Owner().installEventFilter(this); }

bool AnchorFocus::KeyboardReaches() const
{
    // The interaction flag is not enough: a disabled widget's anchors take no focus.
    return caption_.Interaction.testFlag(Qt::LinksAccessibleByKeyboard) && caption_.Owner().isEnabled();
}

int AnchorFocus::AnchorCount() const { return static_cast<int>(caption_.Links().size()); }

// For example, a button with two anchors has the stops −1, 0 and 1, while a label has only 0 and
// 1.
int AnchorFocus::FirstStop() const { return qobject_cast<const QAbstractButton*>(&caption_.Owner()) ? -1 : 0; }

bool AnchorFocus::Move(bool next)
{
    if (!KeyboardReaches())
        return false;
    const int target = index_ + (next ? 1 : -1);
    // For example, moving next from index 1 with two anchors gives 2, which is past the end, so
    // Move returns false and the focus leaves the widget.
    if (target < FirstStop() || target >= AnchorCount())
        return false;
    SetIndex(target);
    return true;
}

bool AnchorFocus::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Coming back with Shift+Tab, the walk goes on from the last anchor.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Unreachable anchors count as none, so focus coming in leaves the index at −1.
        const int count = KeyboardReaches() ? AnchorCount() : 0;
        if (reason == Qt::BacktabFocusReason && count > 0)
            SetIndex(count - 1);
        else if (reason == Qt::TabFocusReason && count > 0)
            SetIndex(FirstStop());
        else
            SetIndex(-1);
        break;
    }
    case QEvent::FocusOut: SetIndex(-1); break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With no anchor focused, Enter goes on to the widget.
        if (index_ < 0 || (key != Qt::Key_Return && key != Qt::Key_Enter))
            break;
        const std::vector<TAccessibleLink> links = caption_.Links();
        // The index can lie past the end if the caption changed since it was set.
        if (index_ >= static_cast<int>(links.size()))
            break;
        // Taken here, so neither the button nor a dialog's default button
        // sees it. The click may destroy the widget: nothing is touched after.
        event->accept();
        caption_.ClickAnchor(QString::fromStdString(links[static_cast<size_t>(index_)].Target));
        // True stops the event there.
        return true;
    }
    default: break;
    }
    return false;
}

void AnchorFocus::SetIndex(int index)
{
    // An unchanged index causes no repaint and no second screen-reader event.
    if (index == index_)
        return;
    index_ = index;
    // Repainted so the focus rectangle moves to the new anchor.
    caption_.Owner().update();
    if (index >= 0)
        TellScreenReaders();
}

// The link children follow the widget's child widgets.
void AnchorFocus::TellScreenReaders() const
{
    QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(&caption_.Owner());
    if (!widget)
        return;
    QAccessibleEvent focus(&caption_.Owner(), QAccessible::Focus);
    // For example, with 5 children of which 2 are anchors, index 1 is child 5 − 2 + 1 = 4.
    focus.setChild(widget->childCount() - AnchorCount() + index_);
    QAccessible::updateAccessibility(&focus);
}

} // namespace htmlbtns
