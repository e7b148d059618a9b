#pragma once

#include "BenchCaptions.h"

#include <QFont>
#include <QImage>
#include <QPoint>

namespace htmlbtns::bench {

// The caption font of both sides: the controls' 8-point window font, which the
// canvas resolves to DejaVu Sans at 11 pixels.
QFont CaptionFont();

// A white image of the caption's size, as a control paints into.
QImage CaptionImage(const BenchCaption& caption);

// Where the hit tests point, found on each side's own layout before timing:
// over an anchor's text (over the first line's text when there is no anchor)
// and beside it (plain text on the same line, or empty space).
struct HitPoints {
    QPoint Over;
    QPoint Beside;
};
HitPoints OurHitPoints(const BenchCaption& caption);
HitPoints RichTextHitPoints(const BenchCaption& caption);

bool HasAnchors(const BenchCaption& caption);

} // namespace htmlbtns::bench

class QTextDocument;

namespace htmlbtns::bench {

// A rich-text document of the caption's HTML in the caption font, wrapped to
// the caption's width and with no margin, as a label lays it out.
void SetUpDocument(QTextDocument& document, const BenchCaption& caption);

} // namespace htmlbtns::bench
