#pragma once

// What the check box and radio button widgets share: the glyph, the icon and
// the caption placed as Qt's style places QCheckBox's and QRadioButton's, their
// sizes from the style around the caption's, and painting through the style.

#include "htmlbtns/widgets/MarkupCaption.h"

#include <QRect>
#include <QSize>
#include <QSizePolicy>
#include <QStyleOptionButton>

class QAbstractButton;

namespace htmlbtns {

class WidgetCaption;

// Which of Qt's two glyph buttons a widget stands for: it names the style's
// elements, metrics and sizes.
enum class GlyphKind { Check, Radio };

struct GlyphButtonLook {
    GlyphStyle Style = GlyphStyle::Classic;
    GlyphSide Side = GlyphSide::Left;
    GlyphPlace Place = GlyphPlace::Center;
};

// A glyph button as the style and its look place it: everything in the
// widget's own coordinates, mirrored where the glyph stands at the right.
struct GlyphButtonGeometry {
    QRect Glyph;
    // Qt's icon before the caption (empty for none).
    QRect Icon;
    // Where the caption is laid out, after the icon: from the left of its
    // widest line, in the width it was measured in (at the right under right
    // to left, the rectangle reaches past the caption's end).
    QRect Caption;
    // The frame around the icon and the caption that keyboard focus shows.
    QRect Focus;
};

// The button's style option (from initStyleOption) without Qt's text, which
// the caption replaces.
struct GlyphButtonParts {
    const QAbstractButton& Button;
    const QStyleOptionButton& Option;
    GlyphKind Kind;
    GlyphButtonLook Look;
    const WidgetCaption& Caption;
};

// As a word-wrapping label's: the caption may wrap in less than its width on
// one line, and a layout gives the height for the width it gives.
QSizePolicy WrappingGlyphButtonPolicy(QSizePolicy::ControlType type);
// The size that shows the caption laid out within width (0: on as few lines as it needs).
QSize GlyphButtonSize(const GlyphButtonParts& parts, int width);
// As Qt's word-wrapping label: as narrow as the widest word (the glyph alone
// for a caption that ends in an ellipsis), as low as the caption on one line.
QSize GlyphButtonMinimumSize(const GlyphButtonParts& parts);
// The parts in the option's rectangle. A layout may make the button taller
// than its caption needs: everything then stands together at the top, middle
// or bottom, as the glyph's place says, and a caption of several lines has the
// glyph beside its first or last line for those places.
GlyphButtonGeometry LayOutGlyphButton(const GlyphButtonParts& parts);
// Whether a click at pos is on the button, as QCheckBox's and QRadioButton's
// hitButton ask the style's click rectangle. Qt's styles make it the glyph and
// the focus frame around the label, which is the caption's own extent here,
// not that of Qt's plain text; a style with a rule of its own (the whole
// button, say) keeps it.
bool HitsGlyphButton(const GlyphButtonParts& parts, const QPoint& pos);
// Paints the style's background, the glyph (the style's indicator for the
// Classic style, the library's own drawing in the button's palette for the
// others), the
// icon, the caption and, where the style shows keyboard focus, the focus frame.
void PaintGlyphButton(QAbstractButton& button, const GlyphButtonParts& parts);

} // namespace htmlbtns
