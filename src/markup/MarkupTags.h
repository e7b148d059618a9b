#pragma once

#include <string_view>

namespace htmlbtns {

// The tags the line renderer acts on. A tag is known by the letter after "<"
// (after "</" when closing) and for some letters by the character after it; the
// rest of its name is not checked.
enum class MarkupTag {
    Unknown, // removed and ignored
    Anchor,
    EndAnchor,
    Bold,
    LineBreak,
    Blink,
    Font,
    Italic,
    Paragraph,
    Rotate,
    StrikeOut,
    Shadow,
    Subscript,
    Superscript,
    Underline,
    Hidden,
    Body,
    Rule,
    Indent,
    Image,
    ListItem,
    ListLevel, // any U tag other than <U>
    EndBold,
    EndBlink, // any closing B tag other than </B>: the font colour comes back
    EndFont,
    EndItalic,
    EndParagraph,
    EndRotate,
    EndSubSuperscript,
    EndShadow,
    EndStrikeOut,
    EndUnderline,
    EndHidden,
    EndListLevel, // any closing U tag other than </U>
};

// Classifies the tag at the front of markup, which starts with "<".
MarkupTag ClassifyTag(std::string_view markup);

} // namespace htmlbtns
