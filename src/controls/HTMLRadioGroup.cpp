/*
 * Keeps a vector of TGroupButton children in step with the items_ string list: one button per
 * line, captioned with that line, placed by ArrangeItems and given the group's look. Two flags
 * coordinate this. reading_ turns the setters into plain stores while a stored description is
 * read, so ReadState can build the buttons once at the end. updating_ hides the click of a silent
 * re-check from the group. Loaded arranges again once references are resolved.
 */
#include "HTMLRadioGroup.h"

#include "GroupButton.h"
#include "RadioGroupLayout.h"

#include "pictures/PictureContainer.h"
#include "platform/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "platform/controls/Menus.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/FontClass.h"

#include <algorithm>

namespace htmlbtns {

const TClassInfo& TCustomHTMLRadioGroup::StaticClass()
{
    using T = TCustomHTMLRadioGroup;
    // Each StoredAlways or StoredIf call applies to the property registered just before it.
    static const TClassInfo info = TClassBuilder<T, TCustomGroupBox>("TCustomHTMLRadioGroup")
                                       .Enum("Alignment", &T::Alignment, &T::SetAlignment, taLeftJustify)
                                       .Enum("ButtonType", &T::ButtonType, &T::SetButtonType, btClassic)
                                       .Enum("ButtonVertAlign", &T::ButtonVertAlign, &T::SetButtonVertAlign, tlTop)
                                       .Color("CheckColor", &T::CheckColor, &T::SetCheckColor, clBlack)
                                       .Bool("Ellipsis", &T::Ellipsis, &T::SetEllipsis)
                                       .StoredAlways()
                                       .Reference("Images", &T::Images, &T::SetImages)
                                       .Reference("PictureContainer", &T::PictureContainer, &T::SetPictureContainer)
                                       .Color("ShadowColor", &T::ShadowColor, &T::SetShadowColor, clGray)
                                       .Int("ShadowOffset", &T::ShadowOffset, &T::SetShadowOffset, 1)
                                       .Build();
    return info;
}

const TClassInfo& THTMLRadioGroup::StaticClass()
{
    using T = THTMLRadioGroup;
    // ItemIndex is registered before Items, so it is read first; SetItemIndex only stores it while
    // reading_, and ReadState clamps it once Items has arrived.
    static const TClassInfo info =
        TClassBuilder<T, TCustomHTMLRadioGroup>("THTMLRadioGroup")
            .Enum("Align", &T::Align, &T::SetAlign, alNone)
            .String("Caption", &T::Caption, &T::SetCaption, "")
            .Color("Color", &T::Color, &T::SetColor)
            .StoredIf(&T::IsColorStored)
            .Int("Columns", &T::Columns, &T::SetColumns, 1)
            .Bool("Ctl3D", &T::Ctl3D, &T::SetCtl3D)
            .StoredIf(&T::IsCtl3DStored)
            .NamedInt("DragCursor", &T::DragCursor, &T::SetDragCursor, CursorIdents(), crDrag)
            .Enum("DragMode", &T::DragMode, &T::SetDragMode, dmManual)
            .Bool("Enabled", &T::Enabled, &T::SetEnabled, true)
            .Object("Font", &T::Font, &T::SetFont)
            .StoredIf(&T::IsFontStored)
            .Int("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1)
            .Strings(
                "Items", [](T& t) -> TStrings& { return t.Items(); }, &T::SetItems)
            .Bool("ParentColor", &T::ParentColor, &T::SetParentColor, true)
            .Bool("ParentCtl3D", &T::ParentCtl3D, &T::SetParentCtl3D, true)
            .Bool("ParentFont", &T::ParentFont, &T::SetParentFont, true)
            .Bool("ParentShowHint", &T::ParentShowHint, &T::SetParentShowHint, true)
            .Reference("PopupMenu", &T::PopupMenu, &T::SetPopupMenu)
            .Bool("ShowHint", &T::ShowHint, &T::SetShowHint)
            .StoredIf(&T::IsShowHintStored)
            .Int("TabOrder", &T::TabOrder, &T::SetTabOrder, -1)
            .Bool("TabStop", &T::TabStop, &T::SetTabStop, false)
            .Bool("Visible", &T::Visible, &T::SetVisible, true)
            .Event("OnClick", &T::OnClick)
            .Event("OnDragDrop", &T::OnDragDrop)
            .Event("OnDragOver", &T::OnDragOver)
            .Event("OnEndDrag", &T::OnEndDrag)
            .Event("OnEnter", &T::OnEnter)
            .Event("OnExit", &T::OnExit)
            .Event("OnStartDrag", &T::OnStartDrag)
            .Build();
    return info;
}

TCustomHTMLRadioGroup::TCustomHTMLRadioGroup(TComponent* AOwner) : TCustomGroupBox(AOwner)
{
    // Every change to the list, including Assign from SetItems, rebuilds the buttons.
    items_.OnChange = [this](TObject*) { ItemsChanged(); };
}

TCustomHTMLRadioGroup::~TCustomHTMLRadioGroup()
{
    // The buttons go first, while the group is whole. Clearing the handler then keeps any later
    // change of items_ from reaching ItemsChanged.
    SetButtonCount(0);
    items_.OnChange = nullptr;
}

// These setters store without comparing to the old value, so every call re-places and re-dresses
// all buttons.
void TCustomHTMLRadioGroup::SetAlignment(TAlignment value) { StoreAndArrange(alignment_, value); }
void TCustomHTMLRadioGroup::SetButtonType(TButtonType value) { StoreAndArrange(buttonType_, value); }
void TCustomHTMLRadioGroup::SetButtonVertAlign(TTextLayout value) { StoreAndArrange(buttonVertAlign_, value); }
void TCustomHTMLRadioGroup::SetCheckColor(TColor value) { StoreAndArrange(checkColor_, value); }
void TCustomHTMLRadioGroup::SetEllipsis(bool value) { StoreAndArrange(ellipsis_, value); }
void TCustomHTMLRadioGroup::SetShadowColor(TColor value) { StoreAndArrange(shadowColor_, value); }
void TCustomHTMLRadioGroup::SetShadowOffset(int value) { StoreAndArrange(shadowOffset_, value); }

void TCustomHTMLRadioGroup::SetImages(TCustomImageList* value) { StoreAndArrange(images_, Referred(value)); }

void TCustomHTMLRadioGroup::SetPictureContainer(TPictureContainer* value)
{
    StoreAndArrange(pictureContainer_, Referred(value));
}

void TCustomHTMLRadioGroup::SetColumns(int value)
{
    // For example, 0 becomes 1 and 20 becomes 16.
    value = std::clamp(value, 1, 16);
    if (value == columns_)
        return;
    columns_ = value;
    ArrangeButtons();
    Invalidate();
}

// Unchecking the old button fires nothing; checking the new one fires its
// OnClick, which reaches ButtonClick and so the group's OnClick.
void TCustomHTMLRadioGroup::SetItemIndex(int value)
{
    if (reading_) {
        itemIndex_ = value;
        return;
    }
    // With 3 buttons, 7 becomes 2 and -5 becomes -1; with no buttons every value becomes -1.
    value = std::clamp(value, -1, ButtonCount() - 1);
    if (value == itemIndex_)
        return;
    // The old button is unchecked while itemIndex_ still names it; only the new button's check
    // reaches OnClick.
    if (itemIndex_ >= 0)
        Buttons(itemIndex_)->SetChecked(false);
    itemIndex_ = value;
    if (itemIndex_ >= 0)
        Buttons(itemIndex_)->SetChecked(true);
}

void TCustomHTMLRadioGroup::ItemsChanged()
{
    if (reading_)
        return;
    // Removing two lines from five while item 4 is checked leaves itemIndex_ at 2; an empty list
    // gives -1. This keeps Buttons(itemIndex_) in range in UpdateButtons.
    if (itemIndex_ >= items_.Count())
        itemIndex_ = items_.Count() - 1;
    UpdateButtons();
}

void TCustomHTMLRadioGroup::UpdateButtons()
{
    // Surviving buttons keep their state and only get a new caption.
    SetButtonCount(items_.Count());
    for (int i = 0; i < ButtonCount(); ++i)
        Buttons(i)->SetCaption(items_[i]);
    if (itemIndex_ >= 0) {
        // The check fires the button's OnClick; updating_ makes ButtonClick ignore it, so the
        // group's OnClick stays quiet.
        updating_ = true;
        Buttons(itemIndex_)->SetChecked(true);
        updating_ = false;
    }
    ArrangeButtons();
    Invalidate();
}

void TCustomHTMLRadioGroup::SetButtonCount(int count)
{
    // A group that its owner is destroying is no longer alive, yet removes
    // all its buttons here; one that dies while a button goes is left alone.
    const TLiveness alive = Liveness();
    const bool wasAlive = static_cast<bool>(alive);
    // The loops rely on each new TGroupButton adding itself to buttons_ and each deleted one
    // removing itself; otherwise ButtonCount never changes.
    while (ButtonCount() < count)
        new TGroupButton(this);
    while (ButtonCount() > count) {
        delete buttons_.back(); // its focus may move, and a handler may destroy the group
        // Stops only when the group was alive on entry and died during this deletion.
        if (wasAlive && !alive)
            return;
    }
}

void TCustomHTMLRadioGroup::ArrangeButtons()
{
    // While reading, the references may be unresolved and Items incomplete; ReadState arranges
    // once the buttons exist.
    if (buttons_.empty() || reading_)
        return;
    // ArrangeItems returns one rectangle per button, in button order, from the count, the columns,
    // the group's size and the font's text height.
    const std::vector<TRect> places = ArrangeItems(ButtonCount(), columns_, Width(), Height(), TextHeightIn(Font()));
    for (int i = 0; i < ButtonCount(); ++i) {
        TGroupButton* button = Buttons(i);
        // The whole look is pushed to every button on each arrange, so a new button matches the
        // others.
        button->SetAlignment(alignment_);
        button->SetButtonType(buttonType_);
        button->SetButtonVertAlign(buttonVertAlign_);
        button->SetCheckColor(checkColor_);
        button->SetImages(images_);
        button->SetPictureContainer(pictureContainer_);
        button->SetEllipsis(ellipsis_);
        button->SetShadowOffset(shadowOffset_);
        button->SetShadowColor(shadowColor_);
        // A group too low for its rows gives them no height; the widget then
        // has none.
        const TRect& r = places[static_cast<std::size_t>(i)];
        button->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        button->SetVisible(true);
    }
}

void TCustomHTMLRadioGroup::ButtonClick(TObject* sender)
{
    if (updating_)
        return;
    // The index comes from the sender's position. A sender that is not an item button leaves
    // ItemIndex unchanged but still fires OnClick.
    const auto it = std::find(buttons_.begin(), buttons_.end(), sender);
    if (it != buttons_.end())
        itemIndex_ = static_cast<int>(it - buttons_.begin());
    // The base class Click is called directly, because this class's Click override is empty.
    TCustomGroupBox::Click();
}

// Left empty so no item button is enumerated for storing.
void TCustomHTMLRadioGroup::GetChildren(const std::function<void(TComponent&)>&, TComponent&) { }

// While reading, the setters only store: Items may come after ItemIndex, and
// references after the group. The buttons are built once at the end, with an
// ItemIndex out of range taken as the nearest item.
void TCustomHTMLRadioGroup::ReadState(TReader& reader)
{
    reading_ = true;
    try {
        TCustomGroupBox::ReadState(reader);
    } catch (...) {
        // The flag is reset before rethrowing, so a failed read leaves the group usable.
        reading_ = false;
        throw;
    }
    reading_ = false;
    // For example, a stored ItemIndex of 5 with 3 items becomes 2, and any index with no items
    // becomes -1.
    itemIndex_ = std::clamp(itemIndex_, -1, items_.Count() - 1);
    UpdateButtons();
}

// The references are resolved by now: hand them to the buttons.
void TCustomHTMLRadioGroup::Loaded()
{
    TCustomGroupBox::Loaded();
    ArrangeButtons();
}

void TCustomHTMLRadioGroup::Notification(TComponent* component, TOperation operation)
{
    if (operation == opRemove) {
        // A component being removed is forgotten only if it is the one this group refers to.
        if (component == images_)
            images_ = nullptr;
        if (component == pictureContainer_)
            pictureContainer_ = nullptr;
    }
    TCustomGroupBox::Notification(component, operation);
}

// Disabling moves the focus, whose handlers may destroy the group or change
// its items: the buttons are walked by index.
void TCustomHTMLRadioGroup::EnabledChanged()
{
    const TLiveness alive = Liveness();
    TCustomGroupBox::EnabledChanged();
    // The size and liveness are checked again on each pass, since a button's SetEnabled can change
    // both.
    for (std::size_t i = 0; alive && i < buttons_.size(); ++i)
        buttons_[i]->SetEnabled(Enabled());
}

// The buttons follow the font as their parent's; the caption's height moves them.
void TCustomHTMLRadioGroup::FontChanged()
{
    TCustomGroupBox::FontChanged();
    ArrangeButtons();
}

void TCustomHTMLRadioGroup::BoundsChanged()
{
    TCustomGroupBox::BoundsChanged();
    // A new size gives new rectangles for every button.
    ArrangeButtons();
}

} // namespace htmlbtns
