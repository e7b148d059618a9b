// The reading helpers and the entity decoding on any bytes, checked against
// the plain definitions they must agree with.

#include "FuzzApplication.h"

#include "markup/Entities.h"
#include "markup/MarkupReading.h"
#include "markup/MarkupTags.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace htmlbtns {
namespace {

// Above this size the sweeps below, quadratic by nature, would slow the run
// without finding more.
constexpr std::size_t kSweepLimit = 4096;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Decoding as it is defined: sweep the table replacing first occurrences until
// a sweep replaces nothing.
std::string DecodeBySweeps(std::string text)
{
    for (bool replaced = true; replaced;) {
        replaced = false;
        for (const Entity& e : kEntities)
            replaced = ReplaceFirstNoCase(e.Name, e.Replacement, text) || replaced;
    }
    return text;
}

bool SameNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && UpperCaseAscii(a) == UpperCaseAscii(b);
}

void CheckSearch(std::string_view sub, std::string_view text)
{
    const int p = PosNoCase(sub, text);
    Require(p >= 0 && static_cast<std::size_t>(p) <= text.size());
    if (p > 0)
        Require(SameNoCase(text.substr(static_cast<std::size_t>(p - 1), sub.size()), sub));
    if (!sub.empty() && text.size() <= kSweepLimit) {
        int first = 0;
        for (std::size_t i = 0; first == 0 && i + sub.size() <= text.size(); ++i)
            if (SameNoCase(text.substr(i, sub.size()), sub))
                first = static_cast<int>(i + 1);
        Require(p == first);
    }

    std::string replaced(text);
    const bool did = ReplaceFirstNoCase(sub, "#", replaced);
    Require(did == (p > 0));
    if (did)
        Require(replaced.size() == text.size() - sub.size() + 1);
}

void CheckValues(std::string_view text, int from)
{
    const std::string quoted = QuotedValue(text, from);
    Require(quoted.find('"') == std::string::npos && quoted.size() <= text.size());

    std::string unwrapped;
    UnwrapHashTag(text, unwrapped);
    const std::size_t shrink = text.size() - unwrapped.size();
    Require(text.find("<#") == std::string_view::npos ? unwrapped == text : (shrink == 1 || shrink == 2));

    Require(UpperCaseAscii(text).size() == text.size() && LowerCaseAscii(text).size() == text.size());
    (void)IntFromText(text);
    (void)HexByteValue(text);
    (void)ColorFromValue(text);
    (void)ColorFromName(text);
    if (!text.empty() && text.front() == '<')
        (void)ClassifyTag(text);
}

} // namespace
} // namespace htmlbtns

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    htmlbtns::EnsureFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace htmlbtns;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string decoded = DecodeEntities(text);
    Require(decoded.size() <= text.size()); // every entity is longer than what it stands for
    if (size <= kSweepLimit)
        Require(decoded == DecodeBySweeps(std::string(text)));

    // The first byte chooses where the text splits into a pattern and a subject.
    const std::size_t split = size == 0 ? 0 : data[0] % (std::min<std::size_t>(size, 32));
    const std::string_view sub = text.substr(size == 0 ? 0 : 1, split);
    const std::string_view subject = text.substr(std::min(size, 1 + split));
    CheckSearch(sub, subject);
    CheckValues(subject, size == 0 ? 0 : static_cast<int>(data[0]) - 8);
    return 0;
}
