#pragma once

#include "BenchCaptions.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <vector>

namespace htmlbtns::bench {

// One text run of a caption (a word and its trailing space, or the text
// between two tags) in its font and colour at its place on a line: what the
// floor draws, one drawText call each.
struct FloorRun {
    QString Text;
    QFont Font;
    QColor Color;
    QPoint Baseline;
};

// The caption's text runs that have glyphs, wrapped at word ends into its
// width. Worked out once before timing; only drawing them is timed.
std::vector<FloorRun> FloorRunsOf(const BenchCaption& caption, const QFont& baseFont);

} // namespace htmlbtns::bench
