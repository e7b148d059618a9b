#include "LabelBuddy.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcutEvent>

#include <utility>

namespace htmlbtns {

void LabelBuddy::Set(QWidget* buddy, const QString& prefixedText, const QString& plainText)
{
    Release();
    buddy_ = buddy;
    Take(prefixedText, plainText);
}

void LabelBuddy::TextChanged(const QString& prefixedText, const QString& plainText)
{
    if (!buddy_)
        return;
    Release();
    Take(prefixedText, plainText);
}

// As QLabel, the label holds the shortcut while it has a buddy.
void LabelBuddy::Take(const QString& prefixedText, const QString& plainText)
{
    if (!buddy_)
        return;
    const QKeySequence mnemonic = QKeySequence::mnemonic(prefixedText);
    if (!mnemonic.isEmpty())
        shortcutId_ = label_.grabShortcut(mnemonic);
    // Qt's accessibility finds a QLabel's buddy by its class alone: the name
    // it would take from the label is given to the buddy instead.
    if (buddy_->accessibleName().isEmpty() && !plainText.isEmpty()) {
        givenName_ = plainText;
        buddy_->setAccessibleName(plainText);
    }
}

void LabelBuddy::Release()
{
    if (shortcutId_ != 0)
        label_.releaseShortcut(std::exchange(shortcutId_, 0));
    if (buddy_ && !givenName_.isEmpty() && buddy_->accessibleName() == givenName_)
        buddy_->setAccessibleName(QString());
    givenName_.clear();
}

// As QLabel: the focus to the buddy, and a button clicked unless the mnemonic
// is shared (then the next press moves on).
bool LabelBuddy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &label_ || event->type() != QEvent::Shortcut || shortcutId_ == 0)
        return false;
    const auto& shortcut = static_cast<const QShortcutEvent&>(*event);
    if (shortcut.shortcutId() != shortcutId_ || !buddy_)
        return false;
    if (buddy_->focusPolicy() != Qt::NoFocus)
        buddy_->setFocus(Qt::ShortcutFocusReason);
    auto* button = qobject_cast<QAbstractButton*>(buddy_.data());
    if (button && !shortcut.isAmbiguous())
        button->animateClick();
    else
        label_.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    return true;
}

} // namespace htmlbtns
