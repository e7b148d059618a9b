/*
 * Implements the base visible control: bounds, parent links, visibility, inherited font and
 * colour, hints, popup menu, cursor, mouse capture and painting. Each control owns a
 * TControlWidget that calls back into PaintWidget, WidgetMouseDown and WidgetMouseUp. Those calls
 * prepare the canvas or mark and fire the click, then pass on to the virtual Paint and mouse
 * handlers. One file-level pointer records the single control holding the mouse capture. Dragging
 * is handed to TDragSession, which the control only starts, ends and asks about. Alignment goes
 * through the parent's AlignControls after bounds or Align change.
 */
#include "Control.h"

#include "ControlAccessible.h"
#include "ControlWidget.h"
#include "DragSession.h"
#include "Menus.h"
#include "WinControl.h"

#include "platform/Canvas.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/FontClass.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace htmlbtns {

const TClassInfo& TControl::StaticClass()
{
    // Width and Height are not stored for windows, which store their client size.
    const auto storesSize = [](TControl& c) { return !c.StoresClientSize(); };
    // Built on the first call; Cursor is stored by name through CursorIdents with crDefault as its
    // default.
    static const TClassInfo info =
        TClassBuilder<TControl, TComponent>("TControl")
            .Int("Left", &TControl::Left, &TControl::SetLeft)
            .Int("Top", &TControl::Top, &TControl::SetTop)
            .Int("Width", &TControl::Width, &TControl::SetWidth)
            .StoredIf(storesSize)
            .Int("Height", &TControl::Height, &TControl::SetHeight)
            .StoredIf(storesSize)
            .NamedInt("Cursor", &TControl::Cursor, &TControl::SetCursor, CursorIdents(), crDefault)
            .String("Hint", &TControl::Hint, &TControl::SetHint, "")
            .Int("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext, 0)
            .Build();
    return info;
}

namespace {
// The control that holds the mouse capture, if any.
TControl* captureControl = nullptr;
} // namespace

// The control owns its widget; the widget receives a reference back to the control.
TControl::TControl(TComponent* AOwner) : TComponent(AOwner), widget_(new TControlWidget(*this)) { }

TControl::~TControl()
{
    // The drag session and the capture pointer let go of the control before it leaves its parent,
    // so neither keeps a pointer to it.
    Destroying();
    TDragSession::ControlGone(*this);
    SetMouseCapture(false);
    if (parent_)
        parent_->RemoveControl(this);
    // widget_ is null here when the widget went first, since WidgetDestroyed clears it; then
    // nothing is deleted.
    if (widget_) {
        widget_->DetachControl();
        delete widget_;
    }
}

QWidget* TControl::Widget() const { return widget_; }

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Returning on unchanged bounds ends the exchange between a parent's AlignControls and its
    // aligned children's SetBounds once nothing moves.
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyBounds();
    BoundsChanged();
    // A parent keeps its aligned children in place; an aligned child that
    // changed its size along its edge moves its siblings.
    if (auto* self = dynamic_cast<TWinControl*>(this))
        self->AlignControls();
    // Example: an alTop child grown from 20 to 30 pixels high makes the parent place it again and
    // move the siblings below it down by 10.
    if (align_ != alNone && parent_)
        parent_->AlignControls();
}

void TControl::SetAlign(TAlign value)
{
    if (value == align_)
        return;
    align_ = value;
    if (parent_)
        parent_->AlignControls();
}

// A control with ParentShowHint set but no parent answers its own showHint_, false by default.
bool TControl::ShowHint() const { return parentShowHint_ && parent_ ? parent_->ShowHint() : showHint_; }

void TControl::SetShowHint(bool value)
{
    showHint_ = value;
    parentShowHint_ = false;
}

void TControl::SetParentShowHint(bool value)
{
    if (value == parentShowHint_)
        return;
    // Let go of the parent's value keeping it: nothing shows differently yet.
    if (!value)
        showHint_ = ShowHint();
    parentShowHint_ = value;
}

std::string TControl::ShownHint() const
{
    if (!ShowHint())
        return {};
    // The first non-empty Hint up the chain wins; "Save|Saves the file" shows "Save", and a Hint
    // with no bar shows whole.
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->hint_.empty())
            return c->hint_.substr(0, c->hint_.find('|'));
    return {};
}

void TControl::SetPopupMenu(TPopupMenu* value)
{
    if (value == popupMenu_)
        return;
    // The menu being replaced stops notifying this control before the new one is kept.
    if (popupMenu_)
        popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = Referred(value);
}

void TControl::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Clears the pointer when the menu is destroyed so it never dangles.
    if (operation == opRemove && component == popupMenu_)
        popupMenu_ = nullptr;
}

void TControl::ApplyBounds()
{
    if (widget_)
        widget_->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_));
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    // The old parent forgets the control before the widget is moved, and the new parent hears of
    // it before font and colour are inherited.
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = parent;
    if (widget_)
        widget_->setParent(parent ? parent->Widget() : nullptr);
    if (parent) {
        parent->InsertControl(this);
        ParentFontChanged();
        ParentColorChanged();
    }
    // Geometry and visibility are applied again since the widget's parent changed; a null parent
    // hides it.
    ApplyBounds();
    ApplyVisibility();
}

TComponent* TControl::GetParentComponent() const { return parent_; }

// A parent that is not a TWinControl casts to null, which detaches the control.
void TControl::SetParentComponent(TComponent* parent) { SetParent(dynamic_cast<TWinControl*>(parent)); }

void TControl::SetVisible(bool value)
{
    if (value == visible_)
        return;
    visible_ = value;
    ApplyVisibility();
}

void TControl::ApplyVisibility()
{
    // A widget without a parent would become a window of its own.
    if (widget_)
        widget_->setVisible(visible_ && parent_ != nullptr);
}

void TControl::SetEnabled(bool value)
{
    if (value == enabled_)
        return;
    // enabled_ changes before Qt runs focus handlers, so those handlers already read the new
    // value.
    enabled_ = value;
    // Qt moves the focus off a disabled widget, which runs focus handlers.
    const TLiveness alive = Liveness();
    if (widget_)
        widget_->setEnabled(value);
    if (alive)
        EnabledChanged();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetText(const std::string& value)
{
    if (value == text_)
        return;
    text_ = value;
    AccessibleNameChanged();
}

bool TControl::DialogChar(char) { return false; }

void TControl::AccessibleStateChanged()
{
    if (!widget_ || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    // Reports that both the checked and the mixed state may have changed, leaving assistive
    // technology to read the current state.
    changed.checked = true;
    changed.checkStateMixed = true;
    QAccessibleStateChangeEvent event(widget_, changed);
    QAccessible::updateAccessibility(&event);
}

void TControl::AccessibleLinkPress(const TAccessibleLink&) { AccessiblePress(); }

void TControl::AccessibleLinksChanged()
{
    if (widget_)
        ControlLinksChanged(*widget_);
}

void TControl::AccessibleNameChanged()
{
    if (!widget_ || !QAccessible::isActive())
        return;
    QAccessibleEvent event(widget_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

bool TControl::MouseCapture() const { return captureControl == this; }

void TControl::SetMouseCapture(bool value)
{
    if (value == MouseCapture())
        return;
    if (value) {
        // Taking the capture first makes the previous holder release it through its own
        // SetMouseCapture.
        if (captureControl)
            captureControl->SetMouseCapture(false);
        captureControl = this;
    } else {
        captureControl = nullptr;
    }
}

Qt::CursorShape CursorShape(TCursor cursor)
{
    struct Entry {
        TCursor Cursor;
        Qt::CursorShape Shape;
    };
    static constexpr Entry table[] = {
        {crNone, Qt::BlankCursor},
        {crArrow, Qt::ArrowCursor},
        {crCross, Qt::CrossCursor},
        {crIBeam, Qt::IBeamCursor},
        {crSizeNESW, Qt::SizeBDiagCursor},
        {crSizeNS, Qt::SizeVerCursor},
        {crSizeNWSE, Qt::SizeFDiagCursor},
        {crSizeWE, Qt::SizeHorCursor},
        {crUpArrow, Qt::UpArrowCursor},
        {crHourGlass, Qt::WaitCursor},
        {crDrag, Qt::DragCopyCursor},
        {crNoDrop, Qt::ForbiddenCursor},
        {crHSplit, Qt::SplitHCursor},
        {crVSplit, Qt::SplitVCursor},
        {crNo, Qt::ForbiddenCursor},
        {crAppStart, Qt::BusyCursor},
        {crHelp, Qt::WhatsThisCursor},
        {crHandPoint, Qt::PointingHandCursor},
        {crSizeAll, Qt::SizeAllCursor},
    };
    // Cursors missing from the table fall back to the arrow.
    for (const Entry& e : table)
        if (e.Cursor == cursor)
            return e.Shape;
    return Qt::ArrowCursor;
}

void TControl::SetCursor(TCursor value)
{
    if (value == cursor_)
        return;
    cursor_ = value;
    if (!widget_)
        return;
    if (value == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(CursorShape(value));
}

void TControl::SetFont(const TFont& font)
{
    // The flag is cleared even when the font is equal, so the control stops following its parent.
    parentFont_ = false;
    if (font == font_)
        return;
    font_ = font;
    FontChanged();
}

void TControl::SetParentFont(bool value)
{
    if (value == parentFont_)
        return;
    parentFont_ = value;
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    // Copies the parent's font only while following it, and only when it differs, so FontChanged
    // runs on real changes alone.
    if (!parentFont_ || !parent_ || parent_->Font() == font_)
        return;
    font_ = parent_->Font();
    FontChanged();
}

void TControl::SetColor(TColor value)
{
    parentColor_ = false;
    if (value == color_)
        return;
    color_ = value;
    ColorChanged();
}

void TControl::SetParentColor(bool value)
{
    if (value == parentColor_)
        return;
    parentColor_ = value;
    ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    // The colour follows the same rule as the font above.
    if (!parentColor_ || !parent_ || parent_->Color() == color_)
        return;
    color_ = parent_->Color();
    ColorChanged();
}

void TControl::FontChanged() { Invalidate(); }

void TControl::ColorChanged() { Invalidate(); }

void TControl::Click() { OnClick(this); }

void TControl::Invalidate()
{
    if (widget_)
        widget_->Invalidate(widget_->rect());
}

void TControl::InvalidateRect(const TRect& r)
{
    // TRect holds edges, QRect holds an origin and a size; an empty rectangle marks nothing.
    if (widget_ && !r.IsEmpty())
        widget_->Invalidate(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void TControl::Repaint()
{
    if (widget_)
        widget_->RepaintAtOnce();
}

void TControl::Paint(TCanvas&) { }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }

void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }

void TControl::PaintWidget(QPainter& painter, const QRegion& erase)
{
    TCanvas canvas(painter);
    canvas.SetFont(font_);
    canvas.Brush().SetColor(color_);
    // QRect's right() is inclusive, so the exclusive right edge is left plus width: a 20 by 8 area
    // at 10,5 fills {10, 5, 30, 13}.
    if (opaque_)
        for (const QRect& r : erase)
            canvas.FillRect({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    Paint(canvas);
}

void TControl::WidgetMouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        // A left press takes the capture and marks a click unless it is the second press of a
        // double click.
        SetMouseCapture(true);
        clickPending_ = !shift.Contains(ssDouble);
    }
    MouseDown(button, shift, x, y);
}

void TControl::WidgetMouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        SetMouseCapture(false);
        const bool clicked = clickPending_;
        clickPending_ = false;
        const TLiveness alive = Liveness();
        // Click runs before MouseUp; if a click handler ends the control, MouseUp is skipped.
        if (clicked && ClientRect().Contains({x, y}))
            Click();
        if (!alive)
            return;
    }
    MouseUp(button, shift, x, y);
}

} // namespace htmlbtns

namespace htmlbtns {

void TControl::BeginDrag(bool immediate, int threshold)
{
    // A button held now was pressed where the drag starts.
    const QPoint start = QApplication::mouseButtons() != Qt::NoButton ? LastPressPosition() : QCursor::pos();
    TDragSession::Begin(*this, start, immediate, threshold);
}

void TControl::EndDrag(bool drop)
{
    // Only a session whose source is this control is ended.
    if (Dragging())
        TDragSession::Current()->End(drop);
}

bool TControl::Dragging() const
{
    const TDragSession* session = TDragSession::Current();
    return session && &session->Source() == this;
}

void TControl::DoStartDrag(TObject*& dragObject) { OnStartDrag(this, dragObject); }

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept)
{
    // Accept starts as whether OnDragOver is assigned, and the handler may change it.
    accept = static_cast<bool>(OnDragOver);
    OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) { OnDragDrop(this, source, x, y); }

void TControl::DoEndDrag(TObject* target, int x, int y) { OnEndDrag(this, target, x, y); }

} // namespace htmlbtns
