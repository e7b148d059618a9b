// Text is shaped once, when it is measured, and drawn from those glyphs: the
// widths and pixels must be those of QFontMetrics and QPainter::drawText, of
// the text without its controls and format characters, which take no room.

#include "PixelProbes.h"
#include "platform/Ansi.h"
#include "platform/Bitmap.h"
#include "platform/ResolvedFont.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <string>
#include <vector>

namespace htmlbtns {
namespace {

struct FontCase {
    const char* Name;
    int Height;
    TFontStyles Style;
};

const FontCase kFonts[] = {
    {"MS Sans Serif", -11, {}},
    {"MS Sans Serif", -11, TFontStyles{fsBold}},
    {"Times New Roman", -16, TFontStyles{fsItalic}},
    {"Courier New", -13, {}},
    {"Arial", -40, TFontStyles{fsBold}.Include(fsItalic)},
    {"MS Sans Serif", -11, TFontStyles{fsUnderline}},
    {"Times New Roman", -23, TFontStyles{fsStrikeOut}.Include(fsItalic).Include(fsUnderline)},
    {"Arial", -40, TFontStyles{fsUnderline}.Include(fsBold)},
    {"Courier New", -60, TFontStyles{fsStrikeOut}},
};

// Kerning pairs, trailing and repeated spaces, punctuation, the upper half of
// Windows-1252, and text that is only measured (a soft hyphen, a control).
const std::vector<std::string> kTexts = {
    "style ",
    "checkbox",
    "AVATAR Tea WAVE Yo, ",
    "  two  spaces  ",
    " ",
    "ff fi fl",
    "1.5%",
    "\x80 \x85 \x91q\x92 \x93\x94 \x96\x97 \x99\xa9\xae",
    "\xc0\xc5\xc9\xd0\xd8\xdf\xe6\xf0\xfe\xff",
    "soft\xadhyphen",
    "bell\x07",
    "non\xa0"
    "breaking",
};

// What Qt is given of a text: its characters that take room.
QString Roomy(const std::string& ansi)
{
    QString s = QString::fromStdString(AnsiToUtf8(ansi));
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format; });
    return s;
}

TEST(ShapedText, MeasuresAsQtFontMetrics)
{
    for (const FontCase& f : kFonts) {
        TBitmap bitmap(8, 8);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Font().SetName(f.Name);
        canvas.Font().SetHeight(f.Height);
        canvas.Font().SetStyle(f.Style);
        const QFontMetrics metrics(ResolvedFont::For(canvas.Font())->Font());
        for (const std::string& text : kTexts) {
            SCOPED_TRACE(std::string(f.Name) + ": " + AnsiToUtf8(text));
            EXPECT_EQ(canvas.TextWidth(text), metrics.horizontalAdvance(Roomy(text)));
        }
    }
}

TEST(ShapedText, DrawsThePixelsOfDrawText)
{
    for (const FontCase& f : kFonts) {
        for (const std::string& text : kTexts) {
            SCOPED_TRACE(std::string(f.Name) + ": " + AnsiToUtf8(text));
            TBitmap drawn(400, 60);
            TCanvas& canvas = drawn.Canvas();
            canvas.Font().SetName(f.Name);
            canvas.Font().SetHeight(f.Height);
            canvas.Font().SetStyle(f.Style);
            canvas.Font().SetColor(clBlack);
            canvas.SetBackgroundTransparent(true);
            TRect r{3, 5, 400, 60};
            canvas.DrawTextEx(text, r, DT_NOCLIP);

            TBitmap expected(400, 60);
            QPainter& painter = expected.Canvas().Painter();
            painter.setFont(ResolvedFont::For(canvas.Font())->Font());
            painter.setPen(Qt::black);
            painter.drawText(QPoint(3, 5 + QFontMetrics(painter.font()).ascent()), Roomy(text));

            EXPECT_EQ(testing::DifferingPixels(drawn, expected, {0, 0, 400, 60}), 0);
        }
    }
}

} // namespace
} // namespace htmlbtns

namespace htmlbtns {
namespace {

void ExpectSameGlyphs(const QGlyphRun& a, const QGlyphRun& b)
{
    EXPECT_EQ(a.glyphIndexes(), b.glyphIndexes());
    EXPECT_EQ(a.positions(), b.positions());
    EXPECT_EQ(a.boundingRect(), b.boundingRect());
    EXPECT_EQ(a.flags(), b.flags());
    EXPECT_TRUE(a.rawFont() == b.rawFont());
}

// Runs shaped at once: plain words, kerning pairs within words and around
// spaces, spaces in a row, ligatures, Windows-1252 punctuation, a no-break space
// and combining marks; then runs that must be shaped word by word (a fallback
// font, right-to-left text, a tab and a control character).
enum class AtOnce { Yes, No, EitherWay };
struct RunCase {
    std::string Run;
    TTextEncoding Encoding;
    // Either way where the font decides: a kerned space, a no-break space, ...
    AtOnce Expected;
};
const RunCase kRuns[] = {
    {"Read the release notes before you ", TTextEncoding::Windows1252, AtOnce::Yes},
    {"AV AT Ty Yo, To. L' VA W. ", TTextEncoding::Windows1252, AtOnce::EitherWay},
    {"AV A Ty T. y, f ", TTextEncoding::Windows1252, AtOnce::EitherWay},
    {"  two  spaces at the end  ", TTextEncoding::Windows1252, AtOnce::Yes},
    {"ff fi fl office \x80 \x93quoted\x94 \xc0\xc5\xc9 last", TTextEncoding::Windows1252, AtOnce::EitherWay},
    {"non\xa0"
     "breaking space ",
        TTextEncoding::Windows1252, AtOnce::EitherWay},
    {"\xce\xb1\xce\xb2\xce\xb3 \xd0\xbc\xd0\xb8\xd1\x80 caf\xc3\xa9 ", TTextEncoding::Utf8, AtOnce::EitherWay},
    {"w\xcc\x81 combining a\xcc\x88 ", TTextEncoding::Utf8, AtOnce::EitherWay},
    {"\xe4\xb8\xad\xe6\x96\x87 mixed with a fallback font ", TTextEncoding::Utf8, AtOnce::No},
    {"\xe4\xb8\xad\xe6\x96\x87 mixed \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d text ", TTextEncoding::Utf8, AtOnce::No},
    {"tab\there and more ", TTextEncoding::Windows1252, AtOnce::No},
    {"bell\x07 too ", TTextEncoding::Windows1252, AtOnce::No},
};

void SetFont(TFont& font, const FontCase& f)
{
    font.SetName(f.Name);
    font.SetHeight(f.Height);
    font.SetStyle(f.Style);
}

TFont FontOf(const FontCase& f)
{
    TFont font;
    SetFont(font, f);
    return font;
}

// The words that word wrap cuts a run into: each ends after a space.
std::vector<std::string_view> WordsOf(std::string_view run)
{
    std::vector<std::string_view> words;
    for (std::string_view rest = run; !rest.empty();) {
        const auto space = rest.find(' ');
        const std::size_t n = space == std::string_view::npos ? rest.size() : space + 1;
        words.push_back(rest.substr(0, n));
        rest.remove_prefix(n);
    }
    return words;
}

// An underlined or struck-out font takes the glyphs its twin without lines
// shaped: they must be those a layout in the lined font gives, lines carried by
// the glyphs or, for one left-to-right run, left to be drawn apart.
TEST(ShapedText, LinedFontsShapeAsALayoutInThem)
{
    const char* const texts[] = {"Lined words ", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d",
        "\xe4\xb8\xad\xe6\x96\x87 mixed"};
    for (const FontCase& f : kFonts) {
        if (!f.Style.Contains(fsUnderline) && !f.Style.Contains(fsStrikeOut))
            continue;
        const TFont shape = FontOf(f);
        for (const char* text : texts) {
            for (const auto reading : {ResolvedFont::Reading::Natural, ResolvedFont::Reading::RightToLeft}) {
                SCOPED_TRACE(std::string(f.Name) + " " + std::to_string(f.Height) + ": \"" + text + "\" "
                    + (reading == ResolvedFont::Reading::RightToLeft ? "right to left" : "natural"));
                const auto font = ResolvedFont::For(shape);
                const ResolvedFont::ShapedText& shaped = font->Shape(text, TTextEncoding::Utf8, reading);

                QTextLayout layout(QString::fromUtf8(text), font->Font());
                QTextOption option;
                option.setWrapMode(QTextOption::NoWrap);
                if (reading == ResolvedFont::Reading::RightToLeft) {
                    option.setTextDirection(Qt::RightToLeft);
                    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
                }
                layout.setTextOption(option);
                layout.beginLayout();
                const QTextLine line = layout.createLine();
                layout.endLayout();
                QList<QGlyphRun> expected = line.glyphRuns();
                EXPECT_EQ(shaped.Advance, line.horizontalAdvance());
                EXPECT_EQ(shaped.LinesApart, expected.size() == 1);
                if (shaped.LinesApart) {
                    expected.front().setUnderline(false);
                    expected.front().setStrikeOut(false);
                }
                ASSERT_EQ(shaped.Glyphs.size(), expected.size());
                for (qsizetype g = 0; g < expected.size(); ++g)
                    ExpectSameGlyphs(shaped.Glyphs[g], expected[g]);
            }
        }
    }
}

// Words shaped within their run must be those shaped one by one: the same
// widths, glyphs and places, kerned pairs around spaces, lines and fallback
// fonts included (a run that would shape them otherwise is left alone).
TEST(ShapedText, WordsShapedInARunAreThoseShapedAlone)
{
    for (const FontCase& f : kFonts) {
        for (const RunCase& run : kRuns) {
            SCOPED_TRACE(std::string(f.Name) + " " + std::to_string(f.Height) + ": \"" + run.Run + "\"");
            // The fonts of the thread (a lined font's twin without lines among
            // them) start afresh for the words shaped alone and for the run.
            const std::vector<std::string_view> words = WordsOf(run.Run);
            std::vector<ResolvedFont::ShapedText> shapedAlone;
            ResolvedFont::ClearCaches();
            const ResolvedFont byWord(FontOf(f));
            for (const std::string_view word : words)
                shapedAlone.push_back(byWord.Shape(word, run.Encoding));
            ResolvedFont::ClearCaches();
            const ResolvedFont byRun(FontOf(f));
            const bool atOnce = byRun.ShapeWords(run.Run, run.Encoding);
            if (run.Expected != AtOnce::EitherWay) {
                EXPECT_EQ(atOnce, run.Expected == AtOnce::Yes);
            }
            for (std::size_t i = 0; i < words.size(); ++i) {
                SCOPED_TRACE("\"" + std::string(words[i]) + "\"");
                const ResolvedFont::ShapedText& inRun = byRun.Shape(words[i], run.Encoding);
                const ResolvedFont::ShapedText& alone = shapedAlone[i];
                EXPECT_EQ(inRun.Width, alone.Width);
                EXPECT_EQ(inRun.Advance, alone.Advance);
                EXPECT_EQ(inRun.Ascent, alone.Ascent);
                EXPECT_EQ(inRun.LinesApart, alone.LinesApart);
                ASSERT_EQ(inRun.Glyphs.size(), alone.Glyphs.size());
                for (qsizetype g = 0; g < inRun.Glyphs.size(); ++g)
                    ExpectSameGlyphs(inRun.Glyphs[g], alone.Glyphs[g]);
            }
        }
    }
}

// The canvas draws words shaped in their run with the pixels of the same words
// shaped alone, lines of underlined and struck-out fonts included.
TEST(ShapedText, WordsShapedInARunDrawAsShapedAlone)
{
    const auto drawWords = [](const FontCase& f, const RunCase& run, bool shapeRun) {
        ResolvedFont::ClearCaches();
        TBitmap bitmap(1400, 80);
        TCanvas& canvas = bitmap.Canvas();
        SetFont(canvas.Font(), f);
        canvas.Font().SetColor(clBlack);
        canvas.SetBackgroundTransparent(true);
        canvas.SetTextEncoding(run.Encoding);
        if (shapeRun)
            canvas.ShapeWords(run.Run);
        int x = 2;
        for (const std::string_view word : WordsOf(run.Run)) {
            TRect r{x, 5, 1400, 80};
            canvas.DrawTextEx(word, r, DT_NOCLIP);
            x += canvas.TextWidth(word);
        }
        return bitmap.Image().copy();
    };
    for (const FontCase& f : kFonts) {
        for (const RunCase& run : kRuns) {
            SCOPED_TRACE(std::string(f.Name) + " " + std::to_string(f.Height) + ": \"" + run.Run + "\"");
            EXPECT_TRUE(drawWords(f, run, true) == drawWords(f, run, false));
        }
    }
}

} // namespace
} // namespace htmlbtns
