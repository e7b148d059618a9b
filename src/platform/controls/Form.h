#pragma once

#include <htmlbtns/platform_export.h>

#include "WinControl.h"

#include <string>

namespace htmlbtns {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using enum TFormBorderStyle;
inline std::span<const char* const> EnumNames(TFormBorderStyle)
{
    static constexpr const char* names[] = {
        "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"};
    return names;
}

enum class TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
using enum TPosition;
inline std::span<const char* const> EnumNames(TPosition)
{
    static constexpr const char* names[] = {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
        "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"};
    return names;
}

// A top-level window. Its Width and Height are those of its client area, which
// is what it stores (ClientWidth, ClientHeight); Left and Top place its frame on
// the screen unless Position centres it when it is first shown. A window with a
// single, dialog or no border cannot be resized by the user. Closing the main
// window ends the application's message loop.
class HTMLBTNS_PLATFORM_EXPORT TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    void SetClientWidth(int value) { SetWidth(value); }
    void SetClientHeight(int value) { SetHeight(value); }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle value);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition value) { position_ = value; }
    // The screen density and font height the window was laid out for.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int value) { pixelsPerInch_ = value; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int value) { textHeight_ = value; }

    // What the last push button clicked in the window set (its ModalResult);
    // 0 until then.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }

    bool StoresClientSize() const override { return true; }

    TAccessibleRole AccessibleRole() const override { return arWindow; }
    std::string AccessibleName() override { return caption_; }
    // Whether the user can change the window's size.
    bool Resizable() const;

    // Shows the window, centred first when Position asks for it.
    void Show();
    void Close();

protected:
    void ApplyBounds() override;
    void ApplyVisibility() override;
    void Closed() override;

private:
    void PlaceOnScreen();

    std::string caption_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    bool placed_ = false;
    int modalResult_ = 0;
};

} // namespace htmlbtns
