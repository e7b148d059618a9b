#include "WinControl.h"

#include "platform/components/Exceptions.h"
#include "platform/streaming/ClassBuilder.h"

#include <algorithm>

namespace htmlbtns {

const TClassInfo& TWinControl::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TWinControl, TControl>("TWinControl").Build();
    return info;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    Destroying();
    // Children go first, while this control's widget still holds theirs.
    while (!controls_.empty())
        delete controls_.back();
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        ListIndexError(index);
    return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::InsertControl(TControl* control)
{
    if (std::find(controls_.begin(), controls_.end(), control) == controls_.end())
        controls_.push_back(control);
}

void TWinControl::RemoveControl(TControl* control) { std::erase(controls_, control); }

void TWinControl::GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root)
{
    if (&root == this) {
        TControl::GetChildren(proc, root);
        return;
    }
    for (TControl* c : controls_)
        if (c->Owner() == &root)
            proc(*c);
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl* c : controls_)
        c->ParentFontChanged();
}

void TWinControl::ColorChanged()
{
    TControl::ColorChanged();
    for (TControl* c : controls_)
        c->ParentColorChanged();
}

} // namespace htmlbtns
