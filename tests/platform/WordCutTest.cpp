// A line's glyphs are cut into words only where the glyphs show where each
// word starts and that its spaces are those shaped alone.

#include "platform/Font.h"
#include "platform/ResolvedFont.h"
#include "platform/WordCut.h"

#include <gtest/gtest.h>

#include <QRawFont>

#include <vector>

namespace htmlbtns {
namespace {

constexpr quint32 kSpace = 3;
constexpr qreal kSpaceAdvance = 4;

struct CutCase {
    const char* Name;
    std::vector<quint32> Glyphs;
    std::vector<qreal> X;
    qreal LineAdvance;
    qsizetype Spaces; // in the text
    // Each word's glyphs and advance; none when the line is not to be cut.
    std::vector<std::vector<quint32>> Words;
    std::vector<qreal> Advances;
};

const CutCase kCuts[] = {
    {"two words", {10, kSpace, 11}, {0, 6, 10}, 15, 1, {{10, kSpace}, {11}}, {10, 5}},
    {"ends in a space", {10, 12, kSpace}, {0, 3, 6}, 10, 1, {{10, 12, kSpace}}, {10}},
    {"spaces in a row", {kSpace, kSpace, 10, kSpace}, {0, 4, 8, 13}, 17, 3, {{kSpace}, {kSpace}, {10, kSpace}},
        {4, 4, 9}},
    {"space kerned with the next glyph", {10, kSpace, 11}, {0, 6, 9.5}, 15, 1, {}, {}},
    {"a space taken into a ligature", {10, 11}, {0, 6}, 10, 1, {}, {}},
    {"another character drawn as a space", {10, kSpace, 11, kSpace, 12}, {0, 6, 10, 14, 18}, 22, 1, {}, {}},
    {"glyphs out of logical order", {11, kSpace, 10}, {10, 6, 0}, 15, 1, {}, {}},
};

TEST(WordCut, CutsAfterSpacesShapedAsAlone)
{
    TFont shape;
    shape.SetName("MS Sans Serif");
    const QRawFont font = QRawFont::fromFont(ResolvedFont::For(shape)->Font());
    for (const CutCase& c : kCuts) {
        SCOPED_TRACE(c.Name);
        QGlyphRun line;
        line.setRawFont(font);
        line.setGlyphIndexes(QList<quint32>(c.Glyphs.begin(), c.Glyphs.end()));
        QList<QPointF> positions;
        for (const qreal x : c.X)
            positions.push_back(QPointF(x, font.ascent()));
        line.setPositions(positions);

        const std::vector<WordGlyphs> words = CutAtSpaces(line, c.LineAdvance, {kSpace, kSpaceAdvance}, c.Spaces);
        ASSERT_EQ(words.size(), c.Words.size());
        qreal start = 0;
        qsizetype first = 0;
        for (std::size_t w = 0; w < words.size(); ++w) {
            const QGlyphRun& glyphs = words[w].Glyphs;
            EXPECT_EQ(glyphs.glyphIndexes(), QList<quint32>(c.Words[w].begin(), c.Words[w].end()));
            EXPECT_EQ(words[w].Advance, c.Advances[w]);
            // Placed from the word's own origin, as the word shaped alone.
            for (qsizetype g = 0; g < glyphs.positions().size(); ++g)
                EXPECT_EQ(glyphs.positions()[g], positions[first + g] - QPointF(start, 0));
            EXPECT_EQ(glyphs.boundingRect(), QRectF(0, 0, c.Advances[w], font.ascent() + font.descent()));
            start += words[w].Advance;
            first += glyphs.glyphIndexes().size();
        }
    }
}

} // namespace
} // namespace htmlbtns
