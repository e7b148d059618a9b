#pragma once

// What the check box and radio button widgets share: the glyph's geometry
// from the controls' tables, their size from the caption's, and painting.

#include "htmlbtns/widgets/MarkupCaption.h"

#include "controls/ButtonType.h"
#include "controls/GlyphLayout.h"

#include <QRect>
#include <QSize>

#include <functional>

class QAbstractButton;

namespace htmlbtns {

class TCanvas;
class WidgetCaption;

struct GlyphButtonGeometry {
    QRect Glyph;
    QRect Caption;
};

struct GlyphButtonStyle {
    GlyphStyle Style = GlyphStyle::Classic;
    GlyphSide Side = GlyphSide::Left;
    GlyphPlace Place = GlyphPlace::Center;
};

TButtonType ToButtonType(GlyphStyle style);
// The size that shows the caption laid out within width (0: on as few lines as it needs).
QSize GlyphButtonSize(const TGlyphMetrics& metrics, const WidgetCaption& caption, int width);
// The glyph and the caption in a button of the given size. A layout may make
// the button taller than its caption needs: the glyph and the caption then
// stand together at its top, middle or bottom, as the glyph's place says.
GlyphButtonGeometry LayOutGlyphButton(const TGlyphMetrics& metrics, const GlyphButtonStyle& style,
    const WidgetCaption& caption, QSize size);
// As Qt's word-wrapping label: as narrow as the widest word (the glyph alone
// for a caption that ends in an ellipsis), as low as the caption on one line.
QSize GlyphButtonMinimumSize(const TGlyphMetrics& metrics, const WidgetCaption& caption);
// Paints the glyph (drawGlyph on a canvas over the button's painter), the
// caption, and the focus rectangle around the caption.
void PaintGlyphButton(QAbstractButton& button, const WidgetCaption& caption, const GlyphButtonGeometry& geometry,
    const std::function<void(TCanvas&, const TRect&)>& drawGlyph);

} // namespace htmlbtns
