#include "markup/Entities.h"
#include "markup/MarkupReading.h"

#include <gtest/gtest.h>

#include <random>

namespace htmlbtns {
namespace {

// The rule as stated: sweep the table, replacing each entity's first occurrence,
// until a sweep replaces nothing.
std::string DecodeBySweeps(std::string text)
{
    if (text.find('&') == std::string::npos)
        return text;
    for (bool replaced = true; replaced;) {
        replaced = false;
        for (const Entity& e : kEntities)
            replaced = ReplaceFirstNoCase(e.Name, e.Replacement, text) || replaced;
    }
    return text;
}

TEST(Entities, DecodesTheTableInAnyCase)
{
    struct Case {
        std::string In;
        std::string Out;
    };
    const Case cases[] = {
        {"&lt;B&gt;", "<B>"},
        {"a &AMP; b", "a && b"},
        {"&permil;", "\x89"},
        {"&euro;&trade;&copy;&reg;&sect;&para;&quot;", "\x80\x99\xA9\xAE\xA7\xB6\""},
        {"&NBSP;&nbsp;", "&NBSP;&nbsp;"}, // handled per text run, not here
        {"&amp;lt;", "&<"}, // the second "&" of "&&" starts a new entity
        {"&amp;amp;lt;", "&&<"},
        {"&&lt;", "&<"},
        {"&unknown; & &", "&unknown; & &"},
        {"&lt", "&lt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeEntities(c.In), c.Out) << c.In;
        EXPECT_EQ(DecodeBySweeps(c.In), c.Out) << c.In;
    }
}

TEST(Entities, OnePassEqualsRepeatedSweepsOnRandomCaptions)
{
    // Captions built from entity fragments, so that entities meet, nest and split.
    const std::string pieces[] = {"&", "amp;", "lt;", "&lt;", "&AMP;", "gt;", "&quot;", "a", " ", "<", ">", "&eUro;",
        "permil;", "&copy", ";", "&nbsp;", "&&", "L", "T"};
    std::mt19937 random(20261216);
    for (int round = 0; round < 5000; ++round) {
        std::string caption;
        const int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i)
            caption += pieces[random() % std::size(pieces)];
        ASSERT_EQ(DecodeEntities(caption), DecodeBySweeps(caption)) << caption;
    }
}

} // namespace
} // namespace htmlbtns
