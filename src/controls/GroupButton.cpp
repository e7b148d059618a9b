#include "GroupButton.h"

#include "HTMLRadioGroup.h"

#include "platform/components/Unlist.h"

#include <algorithm>

namespace htmlbtns {

// Created hidden; ArrangeButtons places and shows it. GroupIndex stays 0, so
// the group's buttons exclude each other.
TGroupButton::TGroupButton(TCustomHTMLRadioGroup* group) : THTMLRadioButton(group), group_(*group)
{
    group_.buttons_.push_back(this);
    SetVisible(false);
    SetEnabled(group_.Enabled());
    // Its own ShowHint, off: the buttons show no hints.
    SetParentShowHint(false);
    OnClick = [this](TObject* sender) { group_.ButtonClick(sender); };
    SetParent(&group_);
}

TGroupButton::~TGroupButton() { Unlist(group_.buttons_, this); }

// The group owns its buttons: while the button lives, so does the group.
void TGroupButton::KeyDown(int& key, TShiftState shift)
{
    const TLiveness alive = Liveness();
    THTMLRadioButton::KeyDown(key, shift);
    if (alive)
        group_.OnKeyDown(&group_, key, shift);
}

void TGroupButton::KeyPress(char& key)
{
    const TLiveness alive = Liveness();
    THTMLRadioButton::KeyPress(key);
    if (!alive)
        return;
    group_.OnKeyPress(&group_, key);
    if (alive && (key == '\b' || key == ' ') && !group_.CanChangeItem())
        key = 0;
}

} // namespace htmlbtns
