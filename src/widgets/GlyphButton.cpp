#include "GlyphButton.h"

#include "CaptionCanvas.h"
#include "WidgetCaption.h"

#include <QAbstractButton>
#include <QPainter>

#include <algorithm>
#include <array>

namespace htmlbtns {

TButtonType ToButtonType(GlyphStyle style)
{
    static constexpr TButtonType kTypes[] = {btClassic, btBorland, btFlat, btOrlix};
    return kTypes[static_cast<int>(style)];
}

QSize GlyphButtonSize(const TGlyphMetrics& metrics, const WidgetCaption& caption, int width)
{
    const QSize text = caption.Measure(width > 0 ? std::max(1, width - metrics.Space) : 0);
    // The caption starts 4 pixels below the top; as much room is left below it.
    const int glyphHeight = metrics.Height + metrics.TopInset + metrics.BottomInset;
    return {metrics.Space + text.width() + 1, std::max(glyphHeight, text.height() + 8)};
}

QSize GlyphButtonMinimumSize(const TGlyphMetrics& metrics, const WidgetCaption& caption)
{
    // Layouts add up minimums and give the height for the width they give: a
    // minimum of the caption wrapped at its widest word would make every
    // window as tall as if all its captions were wrapped.
    const int width = caption.Look.Ellipsis ? metrics.Space
                                            : GlyphButtonSize(metrics, caption, metrics.Space + caption.WidestWord()).width();
    return {width, GlyphButtonSize(metrics, caption, 0).height()};
}

GlyphButtonGeometry LayOutGlyphButton(const TGlyphMetrics& metrics, const GlyphButtonStyle& style,
    const WidgetCaption& caption, QSize size)
{
    static constexpr TTextLayout kPlaces[] = {tlTop, tlCenter, tlBottom};
    const int place = static_cast<int>(style.Place);
    const int content = std::min(size.height(), GlyphButtonSize(metrics, caption, size.width()).height());
    const TGlyphLayout layout = LayOutGlyph(metrics, style.Side == GlyphSide::Right ? taRightJustify : taLeftJustify,
        kPlaces[place], size.width(), content);
    const int spare = size.height() - content;
    const int down = std::array{0, spare / 2, spare}[place];
    const auto toQRect = [down](const TRect& r) {
        return QRect(r.Left, r.Top + down, r.Right - r.Left, r.Bottom - r.Top);
    };
    return {toQRect(layout.Glyph), toQRect(layout.Caption)};
}

void PaintGlyphButton(QAbstractButton& button, const WidgetCaption& caption, const GlyphButtonGeometry& geometry,
    const std::function<void(TCanvas&, const TRect&)>& drawGlyph)
{
    QPainter painter(&button);
    {
        TCanvas canvas(painter);
        drawGlyph(canvas, ToTRect(geometry.Glyph));
    }
    caption.Paint(painter, geometry.Caption);
    if (button.hasFocus() && caption.FocusedAnchor() < 0) { // else the anchor shows the focus
        const QSize text = caption.Measure(geometry.Caption.width());
        TCanvas canvas(painter);
        canvas.DrawFocusRect(ToTRect(QRect(geometry.Caption.topLeft(), text).adjusted(-1, -1, 1, 1)));
    }
}

} // namespace htmlbtns
