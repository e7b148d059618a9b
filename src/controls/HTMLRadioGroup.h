#pragma once

#include <htmlbtns/controls_export.h>

#include "ButtonType.h"

#include "platform/Colors.h"
#include "platform/components/Strings.h"
#include "platform/controls/ControlTypes.h"
#include "platform/controls/GroupBox.h"

#include <vector>

namespace htmlbtns {

class TCustomImageList;
class TGroupButton;
class TPictureContainer;

// A group box that shows one HTML radio button per line of Items, in Columns
// columns below its plain-text caption; ItemIndex is the checked item (-1:
// none). The group makes, places and destroys the item buttons itself and
// hands them its look (the nine properties below). They are never stored:
// after the group's stored state is read, they are built again from Items.
//
// OnClick fires whenever an item button fires its own: each time one becomes
// checked (by the user or by writing ItemIndex) and each time the left button
// is released over one. A click on the frame or an empty part of the group
// fires nothing. UpdateButtons checks the ItemIndex button silently.
class HTMLBTNS_CONTROLS_EXPORT TCustomHTMLRadioGroup : public TCustomGroupBox {
public:
    explicit TCustomHTMLRadioGroup(TComponent* AOwner);
    ~TCustomHTMLRadioGroup() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    // The look handed to every item button; each setter stores and re-places
    // the buttons, which repaint as their own setters decide.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TButtonType ButtonType() const { return buttonType_; }
    void SetButtonType(TButtonType value);
    TTextLayout ButtonVertAlign() const { return buttonVertAlign_; }
    void SetButtonVertAlign(TTextLayout value);
    TColor CheckColor() const { return checkColor_; }
    void SetCheckColor(TColor value);
    bool Ellipsis() const { return ellipsis_; }
    void SetEllipsis(bool value);
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* value);
    TPictureContainer* PictureContainer() const { return pictureContainer_; }
    void SetPictureContainer(TPictureContainer* value);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value);
    int ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int value);

    // 1 to 16; other values are taken as the nearest.
    int Columns() const { return columns_; }
    void SetColumns(int value);
    // -1 to the last button; other values are taken as the nearest. A new
    // index checks its button, which fires OnClick.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int value);
    // One markup line per item; every change rebuilds the buttons.
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    void SetItems(const TStrings& value) { items_.Assign(&value); }

    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    TGroupButton* Buttons(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

    // Clicks come only from the item buttons (ButtonClick).
    void Click() override { }

    // Item buttons stay out of stored descriptions.
    void GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root) override;

    // Whether a key may change the checked item; item buttons ask before
    // Space or Backspace.
    virtual bool CanChangeItem() { return true; }

protected:
    void ReadState(TReader& reader) override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void EnabledChanged() override;
    void FontChanged() override;
    void BoundsChanged() override;

private:
    friend class TGroupButton;

    void ItemsChanged();
    void UpdateButtons();
    // Adds or destroys buttons at the end; the others keep their state.
    void SetButtonCount(int count);
    void ArrangeButtons();
    void ButtonClick(TObject* sender);
    template <typename T>
    void StoreAndArrange(T& field, T value)
    {
        field = value;
        ArrangeButtons();
    }

    std::vector<TGroupButton*> buttons_;
    TStringList items_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool reading_ = false;
    bool updating_ = false;
    TButtonType buttonType_ = btClassic;
    TColor checkColor_ = clBlack;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout buttonVertAlign_ = tlTop;
    TCustomImageList* images_ = nullptr;
    TPictureContainer* pictureContainer_ = nullptr;
    bool ellipsis_ = false;
    int shadowOffset_ = 1;
    TColor shadowColor_ = clGray;
};

// The radio group that applications place on their windows: the custom group
// with Items, ItemIndex, Columns and Caption published.
//
//   auto* group = new THTMLRadioGroup(form);
//   group->SetParent(form);
//   group->SetCaption("Size");
//   group->Items().SetText("<B>Small</B>\nMedium\n<FONT size=\"12\">Large</FONT>");
//   group->SetItemIndex(1);
class HTMLBTNS_CONTROLS_EXPORT THTMLRadioGroup : public TCustomHTMLRadioGroup {
public:
    using TCustomHTMLRadioGroup::TCustomHTMLRadioGroup;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }
};

} // namespace htmlbtns
