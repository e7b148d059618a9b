// Text written without spaces (Chinese, Japanese) wraps where the Unicode line
// breaking rules allow; text written with spaces wraps at its spaces alone.

#include "PixelProbes.h"

#include "markup/DrawMarkup.h"
#include "markup/MarkupAnchors.h"
#include "platform/LineBreaks.h"

#include <htmlbtns/widgets/MarkupLabel.h>

#include <QLabel>

#include <gtest/gtest.h>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

const std::string kJapanese = "日本語のテキストは空白なしで折り返します";

TEST(WrapPointsInsideWords, OnlyWhereTextIsWrittenWithoutSpaces)
{
    struct Case {
        std::string Text;
        std::vector<std::size_t> Points;
    };
    const Case cases[] = {
        {"日本語", {3, 6}},
        {"日本。語", {3, 9}}, // never before a full stop
        {"well-known", {}},
        {"Gr\u00FC\u00DFe-und/K\u00FCsse", {}},
        {"Hello", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapPointsInsideWords(c.Text), c.Points) << c.Text;
}

class LineBreakTest : public ::testing::Test {
protected:
    TBitmap bitmap{200, 300};
    TCanvas& canvas = bitmap.Canvas();

    void SetUp() override
    {
        canvas.Brush().SetColor(clWhite);
        canvas.Font().SetColor(clBlack);
        canvas.SetTextEncoding(TTextEncoding::Utf8);
    }
    MarkupRequest Request(int width, TTextEncoding encoding = TTextEncoding::Utf8) const
    {
        MarkupRequest request;
        request.Bounds = {0, 0, width, 300};
        request.Encoding = encoding;
        return request;
    }
    MarkupResult Measure(const std::string& markup, int width, TTextEncoding encoding = TTextEncoding::Utf8)
    {
        MarkupRequest request = Request(width, encoding);
        request.MeasureOnly = true;
        return DrawMarkup(canvas, markup, request);
    }
    int LineHeight() { return canvas.TextHeight("gh"); }
};

TEST_F(LineBreakTest, TextWithoutSpacesWrapsIntoLinesNoWiderThanTheRectangle)
{
    const int character = canvas.TextWidth("日");
    const int width = 3 * character + character / 2 + 1; // three characters a line
    const MarkupResult measured = Measure(kJapanese, width);
    EXPECT_EQ(measured.PlainText, kJapanese);
    EXPECT_LT(measured.MeasuredWidth, width);
    const int lines = measured.MeasuredHeight / LineHeight();
    EXPECT_GE(lines, 6);

    // Every character on one of the lines, each line inside the rectangle:
    // an anchor around the text has one piece a line.
    const std::vector<TMarkupAnchor> anchors =
        MarkupAnchors(canvas, "<A href=\"t\">" + kJapanese + "</A>", Request(width));
    ASSERT_EQ(anchors.size(), 1u);
    std::string text = anchors[0].Text;
    std::erase(text, ' ');
    EXPECT_EQ(text, kJapanese);
    EXPECT_EQ(static_cast<int>(anchors[0].Pieces.size()), lines);
    for (const TRect& piece : anchors[0].Pieces)
        EXPECT_LE(piece.Right, width);

    // Each line drawn, inside the rectangle.
    DrawMarkup(canvas, kJapanese, Request(width));
    for (int line = 0; line < lines; ++line) {
        const TRect band{0, line * LineHeight(), 200, (line + 1) * LineHeight()};
        const TRect ink = InkBounds(bitmap, band);
        EXPECT_LT(ink.Left, ink.Right) << "line " << line;
        EXPECT_LE(ink.Right, width) << "line " << line;
    }
    EXPECT_EQ(CountPixels(bitmap, {0, lines * LineHeight(), 200, 300}, IsInk), 0);
}

TEST_F(LineBreakTest, WrappedTextFillsWhatTheLineLeaves)
{
    // After a Latin word, as many characters as fit stay on its line.
    const std::string caption = "Hello " + kJapanese;
    const int width = canvas.TextWidth("Hello 日本") + canvas.TextWidth("語") / 2 + 1;
    const std::vector<TMarkupAnchor> anchors =
        MarkupAnchors(canvas, "<A href=\"t\">" + caption + "</A>", Request(width));
    ASSERT_EQ(anchors.size(), 1u);
    ASSERT_GE(anchors[0].Pieces.size(), 2u);
    const TRect first = anchors[0].Pieces[0];
    EXPECT_NEAR(first.Right - first.Left, canvas.TextWidth("Hello 日本"), 1);

    // A line too narrow for one character keeps one and goes on.
    const MarkupResult narrow = Measure(kJapanese, 4);
    EXPECT_EQ(narrow.MeasuredHeight / LineHeight(), 20);
}

TEST_F(LineBreakTest, TextWithSpacesWrapsAtSpacesAlone)
{
    struct Case {
        std::string Text;
        TTextEncoding Encoding;
    };
    const Case cases[] = {
        {"well-known", TTextEncoding::Utf8},
        {"Gr\u00FC\u00DFe-und/K\u00FCsse", TTextEncoding::Utf8},
        {"Gr\xFC\xDF"
         "e-und/K\xFCsse",
            TTextEncoding::Windows1252},
    };
    for (const Case& c : cases) {
        // Narrower than the word: it stays whole on one line, as it always has.
        const MarkupResult r = Measure(c.Text, 20, c.Encoding);
        EXPECT_EQ(r.MeasuredHeight, LineHeight()) << c.Text;
        EXPECT_GT(r.MeasuredWidth, 20) << c.Text;
    }
}

TEST(MarkupLabelWrap, LeastWidthIsTheWidestPieceAsQLabelHas)
{
    const QString caption = QString::fromStdString(kJapanese);
    MarkupLabel label(caption);
    QLabel qt(caption);
    qt.setWordWrap(true);
    const QFontMetrics metrics(label.font());
    const int character = metrics.horizontalAdvance(QString::fromUtf8("日"));
    EXPECT_LE(label.minimumSizeHint().width(), 2 * character + 4);
    EXPECT_LE(label.minimumSizeHint().width(), qt.minimumSizeHint().width() + character);
    // At that width the caption wraps into lines that all fit.
    const int least = label.minimumSizeHint().width();
    EXPECT_GT(label.heightForWidth(least), 5 * label.minimumSizeHint().height());
}

} // namespace
} // namespace htmlbtns
