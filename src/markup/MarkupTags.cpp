#include "MarkupTags.h"

#include "MarkupReading.h"

#include <array>

namespace htmlbtns {

namespace {

struct TagRow {
    std::string_view Prefix; // what follows "<" or "</", letters in any case
    MarkupTag Tag;
};

// The first row whose prefix matches wins, so longer prefixes of a letter come first.
constexpr std::array<TagRow, 20> kOpeningTags = {{
    {"A", MarkupTag::Anchor},
    {"B>", MarkupTag::Bold},
    {"BR", MarkupTag::LineBreak},
    {"BL", MarkupTag::Blink},
    {"BO", MarkupTag::Body},
    {"F", MarkupTag::Font},
    {"H", MarkupTag::Rule},
    {"I>", MarkupTag::Italic},
    {"IN", MarkupTag::Indent},
    {"IM", MarkupTag::Image},
    {"L", MarkupTag::ListItem},
    {"P", MarkupTag::Paragraph},
    {"R", MarkupTag::Rotate},
    {"S>", MarkupTag::StrikeOut},
    {"SH", MarkupTag::Shadow},
    {"SUB>", MarkupTag::Subscript}, // exactly <SUB>, not <SUBSCRIPT>
    {"SUP>", MarkupTag::Superscript},
    {"U>", MarkupTag::Underline},
    {"U", MarkupTag::ListLevel},
    {"Z", MarkupTag::Hidden},
}};

constexpr std::array<TagRow, 13> kClosingTags = {{
    {"A", MarkupTag::EndAnchor},
    {"B>", MarkupTag::EndBold},
    {"B", MarkupTag::EndBlink},
    {"F", MarkupTag::EndFont},
    {"I", MarkupTag::EndItalic},
    {"P", MarkupTag::EndParagraph},
    {"R", MarkupTag::EndRotate},
    {"SU", MarkupTag::EndSubSuperscript},
    {"SH", MarkupTag::EndShadow},
    {"S", MarkupTag::EndStrikeOut},
    {"U>", MarkupTag::EndUnderline},
    {"U", MarkupTag::EndListLevel},
    {"Z", MarkupTag::EndHidden},
}};

template <std::size_t N>
MarkupTag Lookup(const std::array<TagRow, N>& rows, std::string_view name)
{
    for (const TagRow& row : rows)
        if (StartsWithNoCase(name, row.Prefix))
            return row.Tag;
    return MarkupTag::Unknown;
}

} // namespace

MarkupTag ClassifyTag(std::string_view markup)
{
    // A closing tag needs "</" and two more characters.
    if (markup.size() >= 4 && markup[1] == '/')
        return Lookup(kClosingTags, markup.substr(2));
    return Lookup(kOpeningTags, markup.substr(1));
}

} // namespace htmlbtns
