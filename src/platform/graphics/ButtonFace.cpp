#include "ButtonFace.h"

#include "platform/Canvas.h"
#include "platform/QtText.h"
#include "platform/ResolvedFont.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace htmlbtns {

namespace {

// Without a widgets application there is no style to ask.
bool HasStyle() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QRect ToQRect(const TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

// The style's option for a control in the application's palette, greyed when
// it is not enabled.
template <class Option>
void Prepare(Option& option, const TRect& r, bool enabled)
{
    option.rect = ToQRect(r);
    option.palette = QApplication::palette();
    if (enabled)
        option.state |= QStyle::State_Enabled;
    else
        option.palette.setCurrentColorGroup(QPalette::Disabled);
}

// Light top and left edges, dark bottom and right ones, as a raised face has
// everywhere; the canvas's pen and brush come back as they were.
void DrawPlainFace(TCanvas& canvas, const TRect& r)
{
    const TBrush brush = canvas.Brush();
    const TPen pen = canvas.Pen();
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(r);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.MoveTo(r.Left, r.Bottom - 1);
    canvas.LineTo(r.Left, r.Top);
    canvas.LineTo(r.Right - 1, r.Top);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.LineTo(r.Right - 1, r.Bottom - 1);
    canvas.LineTo(r.Left - 1, r.Bottom - 1);
    canvas.Brush() = brush;
    canvas.Pen() = pen;
}

} // namespace

void DrawButtonFace(TCanvas& canvas, const TRect& r, bool inactive)
{
    if (!HasStyle()) {
        DrawPlainFace(canvas, r);
        return;
    }
    QStyleOptionButton option;
    Prepare(option, r, !inactive);
    option.state |= QStyle::State_Raised;
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.setClipRect(option.rect, Qt::IntersectClip);
    // The style's own background first: its face may leave its corners open.
    painter.fillRect(option.rect, option.palette.button());
    QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
    painter.restore();
}

void DrawGroupBoxFrame(TCanvas& canvas, const TRect& r, const std::string& caption, bool enabled)
{
    QPainter& painter = canvas.Painter();
    const QFont& font = ResolvedFont::For(canvas.Font())->Font();
    if (!HasStyle()) {
        const TBrush brush = canvas.Brush();
        canvas.Brush().SetStyle(bsClear);
        canvas.Pen().SetColor(clBtnShadow);
        canvas.Rectangle(r.Left, r.Top + 6, r.Right, r.Bottom);
        canvas.Brush() = brush;
        TRect text{r.Left + 8, r.Top, r.Right, r.Bottom};
        canvas.DrawText(caption, text);
        return;
    }
    QStyleOptionGroupBox option;
    Prepare(option, r, enabled);
    option.subControls = QStyle::SC_GroupBoxFrame;
    option.text = AnsiToQString(caption);
    if (!option.text.isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    option.textAlignment = Qt::AlignLeft;
    option.textColor = option.palette.color(QPalette::WindowText);
    option.lineWidth = 1;
    option.features = QStyleOptionFrame::None;
    option.fontMetrics = QFontMetrics(font);
    painter.save();
    painter.setFont(font);
    QApplication::style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, nullptr);
    painter.restore();
}

} // namespace htmlbtns
