#include "HTMLGlyphControl.h"

#include "CaptionInput.h"

#include "platform/controls/VirtualKeys.h"
#include "platform/desktop/WebAddress.h"

namespace htmlbtns {

namespace {
// Releases and moves count as inside up to and including the right and bottom
// edges.
bool WithinEdges(int x, int y, int width, int height) { return x >= 0 && x <= width && y >= 0 && y <= height; }
} // namespace

std::string TCustomHTMLGlyphControl::AnchorAt(int x, int y)
{
    MarkupRequest request = CaptionRequest(Layout().Caption);
    request.HitX = x;
    request.HitY = y;
    request.HitTestOnly = true;
    const MarkupResult hit = DrawMarkup(Canvas(), Caption(), request);
    return hit.AnchorHit ? hit.AnchorAtPoint : std::string();
}

void TCustomHTMLGlyphControl::OpenAnchor(const std::string& target)
{
    if (IsWebOrMailTarget(target) && OpenWebAddress(target))
        return;
    OnAnchorClick(this, target);
}

// The first press only focuses the control; later ones open the anchor under
// them. A press that is not on an anchor holds the glyph down.
void TCustomHTMLGlyphControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const TLiveness alive = Liveness();
    if (hasFocus_) {
        if (const std::string anchor = AnchorAt(x, y); !anchor.empty()) {
            OpenAnchor(anchor);
            return;
        }
    } else {
        SetFocus();
        if (!alive)
            return;
        hasFocus_ = true;
    }
    TCustomControl::MouseDown(button, shift, x, y);
    if (!alive)
        return;
    SetMouseCapture(true);
    SetDown(true);
}

// Hover: the hand cursor and OnAnchorEnter on entering an anchor or moving
// straight to another target; the default cursor and OnAnchorExit on leaving.
void TCustomHTMLGlyphControl::MouseMove(TShiftState shift, int x, int y)
{
    if (MouseCapture())
        SetDown(WithinEdges(x, y, Width(), Height()));
    const TLiveness alive = Liveness();
    const std::string anchor = hasFocus_ ? AnchorAt(x, y) : std::string();
    if (!anchor.empty()) {
        if (Cursor() == crDefault || lastAnchor_ != anchor) {
            lastAnchor_ = anchor;
            SetCursor(crHandPoint);
            OnAnchorEnter(this, anchor);
        }
    } else if (Cursor() == crHandPoint) {
        SetCursor(crDefault);
        OnAnchorExit(this, std::string());
    }
    if (alive)
        TCustomControl::MouseMove(shift, x, y);
}

// Any button released inside activates, also after a press that opened an
// anchor.
void TCustomHTMLGlyphControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    SetMouseCapture(false);
    SetDown(false);
    const TLiveness alive = Liveness();
    if (WithinEdges(x, y, Width(), Height()))
        Activate();
    if (alive)
        TCustomControl::MouseUp(button, shift, x, y);
}

// Enter as Tab: handlers see Tab now, and a Tab queued for after this key moves
// the focus on.
void TCustomHTMLGlyphControl::KeyDown(int& key, TShiftState shift)
{
    if (key == VK_RETURN && returnIsTab_) {
        key = VK_TAB;
        PostKeyDown(VK_TAB);
    }
    if (key == VK_SPACE)
        SetDown(true);
    TCustomControl::KeyDown(key, shift);
}

void TCustomHTMLGlyphControl::KeyUp(int& key, TShiftState shift)
{
    if (key == VK_SPACE) {
        SetDown(false);
        const TLiveness alive = Liveness();
        Activate();
        if (!alive)
            return;
    }
    TCustomControl::KeyUp(key, shift);
}

// The accelerator activates without moving the focus.
bool TCustomHTMLGlyphControl::DialogChar(char c)
{
    if (IsCaptionAccelerator(c, Caption()) && CanFocus()) {
        Activate();
        return true;
    }
    return TCustomControl::DialogChar(c);
}

void TCustomHTMLGlyphControl::DoEnter()
{
    const TLiveness alive = Liveness();
    TCustomControl::DoEnter();
    if (!alive)
        return;
    hasFocus_ = true;
    Repaint();
}

void TCustomHTMLGlyphControl::DoExit()
{
    const TLiveness alive = Liveness();
    TCustomControl::DoExit();
    if (!alive)
        return;
    hasFocus_ = false;
    Invalidate();
}

} // namespace htmlbtns
