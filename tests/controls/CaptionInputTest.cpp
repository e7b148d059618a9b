/*
 * Runs table checks over free functions: the accelerator found in a raw caption and a character
 * tested against it, whether an anchor target counts as web or mail, and where LayOutGlyph puts a
 * glyph and the caption beside it in a client 98 pixels wide. Each row runs in a loop, and a
 * failure names its caption, target or row index.
 */
#include "controls/CaptionInput.h"
#include "controls/GlyphLayout.h"

#include <gtest/gtest.h>

#include <optional>

namespace htmlbtns::testing {
namespace {

TEST(CaptionAccelerator, IsTheCharacterAfterTheFirstAmpersandOfTheRawMarkup)
{
    const struct {
        const char* Caption;
        std::optional<char> Accelerator;
    } cases[] = {
        {"&Accept <B>terms</B>", 'A'},
        {"<B>Bold</B> &check", 'c'},
        {"Save &amp; &close", 'a'}, // an entity's first letter, not decoded first
        {"Tom &&Jerry &go", '&'}, // a doubled "&" is its own accelerator
        {"no accelerator", std::nullopt},
        {"ends with &", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionAccelerator(c.Caption), c.Accelerator) << c.Caption;

    // The test ignores case: 'a' matches the accelerator A and 'C' matches c.
    EXPECT_TRUE(IsCaptionAccelerator('a', "&Accept"));
    EXPECT_TRUE(IsCaptionAccelerator('C', "&check"));
    EXPECT_FALSE(IsCaptionAccelerator('b', "&Accept"));
    // A trailing ampersand gives no accelerator, so nothing matches, not even '&'.
    EXPECT_FALSE(IsCaptionAccelerator('&', "ends with &"));
}

TEST(AnchorTarget, WebOrMailWhenItHoldsASchemeSeparatorOrTheMailPrefix)
{
    const struct {
        const char* Target;
        bool WebOrMail;
    } cases[] = {
        {"https://example.org", true},
        {"see ftp://x", true},
        {"mailto:a@b.c", true},
        {"write to mailto:a@b.c", true},
        {"MAILTO:a@b.c", false},
        {"Help Topic", false},
        {"http:/example.org", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWebOrMailTarget(c.Target), c.WebOrMail) << c.Target;
}

// Check box geometry: the 13 x 13 frame, the square one pixel in, the 20 x 20
// bitmap, on either side and at three heights.
TEST(GlyphLayout, PlacesTheGlyphAndTheCaptionBesideIt)
{
    const TGlyphMetrics frame{13, 13, 0, 0, 4, 4, 17};
    const TGlyphMetrics square{13, 13, 1, 0, 4, 3, 17};
    const TGlyphMetrics bitmap{20, 20, 0, 1, 0, 0, 22};
    const struct {
        const TGlyphMetrics& Metrics;
        TLeftRight Alignment;
        TTextLayout Vertical;
        int Height;
        TRect Glyph;
        TRect Caption;
    } cases[] = {
        {frame, taLeftJustify, tlTop, 20, {0, 4, 13, 17}, {17, 4, 98, 20}},
        {frame, taRightJustify, tlTop, 20, {85, 4, 98, 17}, {0, 4, 81, 20}},
        {frame, taCenter, tlTop, 20, {0, 4, 13, 17}, {17, 4, 98, 20}}, // anything but right is left
        {frame, taLeftJustify, tlCenter, 36, {0, 12, 13, 25}, {17, 4, 98, 36}},
        {frame, taLeftJustify, tlBottom, 20, {0, 3, 13, 16}, {17, 4, 98, 20}},
        {square, taLeftJustify, tlCenter, 36, {1, 12, 14, 25}, {17, 4, 98, 36}},
        {square, taLeftJustify, tlBottom, 20, {1, 4, 14, 17}, {17, 4, 98, 20}},
        {square, taRightJustify, tlTop, 20, {85, 4, 98, 17}, {0, 4, 81, 20}},
        {bitmap, taLeftJustify, tlCenter, 36, {0, 8, 20, 28}, {22, 4, 98, 36}},
        {bitmap, taLeftJustify, tlBottom, 20, {0, 0, 20, 20}, {22, 4, 98, 20}},
        {bitmap, taRightJustify, tlTop, 20, {77, 0, 97, 20}, {0, 4, 76, 20}},
        {frame, taLeftJustify, tlCenter, 7, {0, -3, 13, 10}, {17, 4, 98, 7}}, // halves toward zero
    };
    for (const auto& c : cases) {
        // The width 98 is the same for every row; only the metrics, alignments and height change.
        const TGlyphLayout layout = LayOutGlyph(c.Metrics, c.Alignment, c.Vertical, 98, c.Height);
        // &c - cases is the row's index, so a failure names the row.
        EXPECT_EQ(layout.Glyph, c.Glyph) << &c - cases;
        EXPECT_EQ(layout.Caption, c.Caption) << &c - cases;
    }
}

} // namespace
} // namespace htmlbtns::testing
