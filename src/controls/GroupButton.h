#pragma once

#include "HTMLRadioButton.h"

namespace htmlbtns {

class TCustomHTMLRadioGroup;

// An item button of a radio group: made, placed and destroyed by the group
// only. Its clicks go to the group, and its keys reach the group's key events
// after its own.
class TGroupButton : public THTMLRadioButton {
public:
    explicit TGroupButton(TCustomHTMLRadioGroup* group);
    ~TGroupButton() override;

protected:
    void KeyDown(int& key, TShiftState shift) override;
    void KeyPress(char& key) override;

private:
    TCustomHTMLRadioGroup& group_;
};

} // namespace htmlbtns
