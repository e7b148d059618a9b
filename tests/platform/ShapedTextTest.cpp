// Text is shaped once, when it is measured, and drawn from those glyphs: the
// widths and pixels must be those of QFontMetrics and QPainter::drawText.

#include "PixelProbes.h"
#include "platform/Ansi.h"
#include "platform/Bitmap.h"
#include "platform/ResolvedFont.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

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
    "style ", "checkbox", "AVATAR Tea WAVE Yo, ", "  two  spaces  ", " ", "ff fi fl", "1.5%",
    "\x80 \x85 \x91q\x92 \x93\x94 \x96\x97 \x99\xa9\xae", "\xc0\xc5\xc9\xd0\xd8\xdf\xe6\xf0\xfe\xff",
    "soft\xadhyphen", "bell\x07", "non\xa0" "breaking",
};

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
            EXPECT_EQ(canvas.TextWidth(text), metrics.horizontalAdvance(QString::fromStdString(AnsiToUtf8(text))));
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
            painter.drawText(QPoint(3, 5 + QFontMetrics(painter.font()).ascent()),
                QString::fromStdString(AnsiToUtf8(text)));

            EXPECT_EQ(testing::DifferingPixels(drawn, expected, {0, 0, 400, 60}), 0);
        }
    }
}

} // namespace
} // namespace htmlbtns
