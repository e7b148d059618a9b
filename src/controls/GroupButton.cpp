#include "GroupButton.h"

#include "HTMLRadioGroup.h"

#include <algorithm>

namespace htmlbtns {

// Created hidden; ArrangeButtons places and shows it. GroupIndex stays 0, so
// the group's buttons exclude each other.
TGroupButton::TGroupButton(TCustomHTMLRadioGroup* group) : THTMLRadioButton(group), group_(*group)
{
    group_.buttons_.push_back(this);
    SetVisible(false);
    SetEnabled(group_.Enabled());
    OnClick = [this](TObject* sender) { group_.ButtonClick(sender); };
    SetParent(&group_);
}

TGroupButton::~TGroupButton() { std::erase(group_.buttons_, this); }

void TGroupButton::KeyDown(int& key, TShiftState shift)
{
    THTMLRadioButton::KeyDown(key, shift);
    group_.OnKeyDown(&group_, key, shift);
}

void TGroupButton::KeyPress(char& key)
{
    THTMLRadioButton::KeyPress(key);
    group_.OnKeyPress(&group_, key);
    if ((key == '\b' || key == ' ') && !group_.CanChangeItem())
        key = 0;
}

} // namespace htmlbtns
