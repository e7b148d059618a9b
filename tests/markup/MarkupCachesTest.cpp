// The caches that DrawMarkup keeps per thread (shaped words, kept layouts)
// stay within their limits in bytes whatever the captions, answer as a fresh
// layout would, and give their memory back when cleared.

#include "markup/DrawMarkup.h"
#include "markup/RetainedLayout.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace htmlbtns {
namespace {

class MarkupCaches : public testing::Test {
protected:
    void SetUp() override
    {
        ClearMarkupCaches();
        SetMarkupCacheLimits({kLimit, kLimit});
    }
    void TearDown() override
    {
        SetMarkupCacheLimits(saved_);
        ClearMarkupCaches();
    }

    static constexpr std::size_t kLimit = 256 << 10;

    MarkupResult Measure(const std::string& caption)
    {
        MarkupRequest request;
        request.Bounds = {0, 0, 300, 100000};
        request.MeasureOnly = true;
        return DrawMarkup(bitmap_.Canvas(), caption, request);
    }

private:
    const MarkupCacheLimits saved_ = CurrentMarkupCacheLimits();
    TBitmap bitmap_{10, 10};
};

// A caption of one long word, or of many short ones, in several fonts.
std::string Caption(int n)
{
    const std::string letters(1 + n % 26, static_cast<char>('a' + n % 26));
    if (n % 3 == 0)
        return std::string(8000 + n, static_cast<char>('a' + n % 26));
    std::string words = n % 2 ? "<B>" : "<I>";
    for (int i = 0; i < 150; ++i)
        words += letters + std::to_string(n * 1000 + i) + ' ';
    return words;
}

TEST_F(MarkupCaches, StayWithinTheirLimitsAndAnswerAsAFreshLayout)
{
    for (int n = 0; n < 40; ++n) {
        const MarkupResult warm = Measure(Caption(n));
        EXPECT_LE(TCanvas::TextCacheBytes(), kLimit);
        EXPECT_LE(RetainedLayoutBytes(), kLimit);
        if (n % 10 == 0) {
            ClearMarkupCaches();
            const MarkupResult fresh = Measure(Caption(n));
            EXPECT_EQ(warm.MeasuredWidth, fresh.MeasuredWidth);
            EXPECT_EQ(warm.MeasuredHeight, fresh.MeasuredHeight);
        }
    }
    EXPECT_GT(TCanvas::TextCacheBytes(), 0u);
    ClearMarkupCaches();
    EXPECT_EQ(TCanvas::TextCacheBytes(), 0u);
    EXPECT_EQ(RetainedLayoutBytes(), 0u);
}

} // namespace
} // namespace htmlbtns
