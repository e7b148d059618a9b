/*
 * Parses the text form into a TObjectNode tree in one forward pass of recursive descent over a
 * string_view. TTextReader tracks the position, the current line and the offset where that line
 * starts, so every node and property records a line and column, and every failure throws
 * EReadError at the place it was found. ReadObject loops over properties, nested objects and
 * 'end'. ReadProperty hands off to ReadValue, which picks a reader by the value's first character.
 * Depth is passed down through objects and collections and checked against kMaxDescriptionDepth,
 * so deep nesting fails instead of recursing without bound.
 */
#include "TextForm.h"

#include "ReadError.h"

#include "platform/Ansi.h"
#include "platform/components/TextCompare.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace htmlbtns {

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Maps every byte to its hex value, or -1 for a non-digit, accepting both cases of A to F. The
// table is built at compile time, so HexDigit is a single lookup.
constexpr std::array<signed char, 256> kHexDigits = [] {
    std::array<signed char, 256> digits{};
    digits.fill(-1);
    for (int i = 0; i < 10; ++i)
        digits['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i)
        digits['A' + i] = digits['a' + i] = static_cast<signed char>(10 + i);
    return digits;
}();
// The cast to unsigned char keeps bytes from 0x80 up from indexing below zero.
int HexDigit(char c) { return kHexDigits[static_cast<unsigned char>(c)]; }

class TTextReader {
public:
    explicit TTextReader(std::string_view text) : text_(text)
    {
        if (text_.starts_with("\xEF\xBB\xBF")) // a byte order mark from an editor
            pos_ = 3, lineStart_ = 3;
    }

    TObjectNode ReadRoot()
    {
        TObjectNode root = ReadObject(0);
        SkipSpace();
        // Only spaces and line breaks may follow the root's 'end'; anything else is reported with
        // up to 20 characters of it.
        if (!AtEnd())
            Fail("unexpected text after the last 'end': " + Shown());
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw EReadError(what, Here()); }
    [[noreturn]] void Fail(const std::string& what, TLocation where) const { throw EReadError(what, where); }

    // Columns are 1-based: a position equal to lineStart_ is column 1.
    TLocation Here() const { return TLocation::AtText(line_, static_cast<int>(pos_ - lineStart_) + 1); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    // What stands at the current place, for messages.
    std::string Shown() const
    {
        if (AtEnd())
            return "the end of the text";
        std::size_t end = pos_;
        // Stops at 20 characters or at a line break. If the current character is itself a line
        // break, the excerpt would be empty, so the max with 1 still shows that one character.
        while (end < text_.size() && end - pos_ < 20 && text_[end] != '\n' && text_[end] != '\r')
            ++end;
        return "\"" + std::string(text_.substr(pos_, std::max<std::size_t>(end - pos_, 1))) + "\"";
    }

    // Only spaces, tabs, CR and LF count as space; there are no comments. Each LF advances the
    // line count and resets lineStart_, so a CRLF ending counts as one line.
    void SkipSpace()
    {
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++pos_;
                ++line_;
                lineStart_ = pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else {
                break;
            }
        }
    }

    // An identifier; dots join the parts of a property path.
    std::string ReadIdent(bool allowDots, const char* what)
    {
        SkipSpace();
        if (!IsIdentStart(Peek()))
            Fail(std::string("expected ") + what + ", found " + Shown());
        const std::size_t start = pos_;
        // A dot joins only when an identifier start follows it, so Font.Style is one word, while
        // the dot in 'Font.' or 'Font.1' is left unread.
        while (!AtEnd()
            && (IsIdentChar(text_[pos_])
                || (allowDots && text_[pos_] == '.' && pos_ + 1 < text_.size() && IsIdentStart(text_[pos_ + 1]))))
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    void Expect(char c, const char* what)
    {
        SkipSpace();
        if (Peek() != c)
            Fail(std::string("expected ") + what + ", found " + Shown());
        ++pos_;
    }

    void CheckDepth(int depth) const
    {
        if (depth > kMaxDescriptionDepth)
            Fail("objects and collections are nested too deeply");
    }

    TObjectNode ReadObject(int depth)
    {
        CheckDepth(depth);
        SkipSpace();
        TObjectNode node;
        node.Where = Here();
        // node.Where is taken after the leading space, so it points at the keyword itself, and a
        // wrong first word is reported there.
        if (!SameText(ReadIdent(false, "'object'"), "object"))
            Fail("expected 'object'", node.Where);
        const std::string first = ReadIdent(false, "a component name or class name");
        SkipSpace();
        // Accepts either 'Name: Class' or a bare class name; without the colon the first word
        // becomes the class and Name stays empty.
        if (Peek() == ':') {
            ++pos_;
            node.Name = first;
            node.ClassName = ReadIdent(false, "a class name after ':'");
        } else {
            node.ClassName = first;
        }
        const std::string title = node.Name.empty() ? node.ClassName : node.Name;
        for (;;) {
            SkipSpace();
            // Running out of text inside an object names the object and where it began, since the
            // missing 'end' has no place of its own.
            if (AtEnd())
                Fail("the text ends before the 'end' of " + title + " (begun at " + node.Where.ToString() + ")");
            const std::size_t mark = pos_;
            const TLocation where = Here();
            const std::string word = ReadIdent(true, "a property, 'object' or 'end'");
            if (SameText(word, "end"))
                return node;
            if (SameText(word, "object")) {
                // Rewinds to the keyword so the nested ReadObject reads it again, records its own
                // Where and checks its own depth.
                pos_ = mark;
                node.Children.push_back(ReadObject(depth + 1));
                continue;
            }
            // Any other word, dotted or not, is a property name, and ReadProperty then requires
            // '='.
            node.Properties.push_back(ReadProperty(word, where, depth));
        }
    }

    TPropertyNode ReadProperty(std::string name, TLocation where, int depth)
    {
        Expect('=', ("'=' after " + name).c_str());
        // The node is built with nil first, so the name already moved into it can be passed to
        // ReadValue for messages.
        TPropertyNode p{std::move(name), TNil{}, where};
        p.Value = ReadValue(depth, p.Name);
        return p;
    }

    TValue ReadValue(int depth, const std::string& property)
    {
        SkipSpace();
        const char c = Peek();
        if (AtEnd())
            Fail("the text ends where the value of " + property + " should be");
        // The first character picks the kind: '-', '$' or a digit starts an integer, a quote or
        // '#' a string, each bracket its container; otherwise it must be a name.
        if (c == '-' || c == '$' || IsDigit(c))
            return ReadInteger();
        if (c == '\'' || c == '#')
            return ReadString();
        if (c == '[')
            return ReadSet();
        if (c == '(')
            return ReadStringList();
        if (c == '<')
            return ReadCollection(depth);
        if (c == '{')
            return ReadBinary();
        if (IsIdentStart(c)) {
            const TLocation where = Here();
            std::string name = ReadIdent(true, "a value");
            // A value left out: the next line's keyword is no value.
            for (const char* keyword : {"end", "object", "item"})
                if (SameText(name, keyword))
                    Fail("expected a value for " + property + ", found '" + name + "'", where);
            // True, False and nil become typed values; every other name stays a TIdent, for
            // whoever reads the tree to interpret.
            if (SameText(name, "True"))
                return true;
            if (SameText(name, "False"))
                return false;
            if (SameText(name, "nil"))
                return TNil{};
            return TIdent{std::move(name)};
        }
        Fail("expected a value for " + property + ", found " + Shown());
    }

    std::int64_t ReadInteger()
    {
        const TLocation where = Here();
        // A sign may only come before '$', as in -$10. A letter or dot right after the digits
        // fails the whole token, so 12px and 1.5 are errors rather than an integer followed by
        // other text.
        const bool negative = Peek() == '-';
        if (negative)
            ++pos_;
        const bool hex = Peek() == '$';
        if (hex)
            ++pos_;
        const std::size_t start = pos_;
        while (!AtEnd() && (hex ? HexDigit(text_[pos_]) >= 0 : IsDigit(text_[pos_])))
            ++pos_;
        if (pos_ == start)
            Fail("expected digits", where);
        if (!AtEnd() && (IsIdentChar(Peek()) || Peek() == '.'))
            Fail("not an integer: " + Shown(), where);
        std::uint64_t magnitude = 0;
        const auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, magnitude, hex ? 16 : 10);
        (void)end;
        // Hexadecimal values may give all 32 bits (system colours are $80000008).
        const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
        // Limits per form: decimal up to 2147483647, or 2147483648 when negated; hex up to
        // $FFFFFFFF. More digits than 64 bits can hold make from_chars fail, which ec catches.
        if (ec != std::errc() || magnitude > limit)
            Fail("the integer does not fit in 32 bits", where);
        // Hex is read as a 32-bit two's complement pattern: $80000008 is 2147483656, which as
        // int32 is -2147483640. Decimal -2147483648 reads magnitude 2147483648 and negates it
        // within int64.
        std::int64_t value = hex ? static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude))
                                 : static_cast<std::int64_t>(magnitude);
        return negative ? -value : value;
    }

    // 'quoted'#13#10'parts' + 'more'
    std::string ReadString()
    {
        std::string out;
        for (;;) {
            ReadStringParts(out);
            // The position and line are saved before looking for '+' and restored when none
            // follows, so the space after the string stays unread, as if no look-ahead had
            // happened.
            const std::size_t mark = pos_;
            const int line = line_;
            const std::size_t lineStart = lineStart_;
            SkipSpace();
            if (Peek() != '+') {
                pos_ = mark, line_ = line, lineStart_ = lineStart;
                return out;
            }
            ++pos_;
            SkipSpace();
            // After '+' another string part must follow, so a trailing '+' fails.
            if (Peek() != '\'' && Peek() != '#')
                Fail("expected a string after '+', found " + Shown());
        }
    }

    void ReadStringParts(std::string& out)
    {
        // Adjacent parts join without '+': 'a'#13#10'b' reads as one string.
        while (Peek() == '\'' || Peek() == '#') {
            if (Peek() == '#') {
                const TLocation where = Here();
                ++pos_;
                const std::size_t start = pos_;
                while (!AtEnd() && IsDigit(text_[pos_]))
                    ++pos_;
                // code starts above 255 because from_chars leaves it unchanged when the digits are
                // too large for unsigned. Such a run then fails just as #256 does, and #300 fails
                // on the range check.
                unsigned code = 256;
                std::from_chars(text_.data() + start, text_.data() + pos_, code);
                if (pos_ == start || code > 255)
                    Fail("expected a character code from #0 to #255", where);
                out += static_cast<char>(code);
                continue;
            }
            const TLocation opened = Here();
            ++pos_;
            std::string utf8;
            for (;;) {
                // A string may not span lines; the error points at its opening quote.
                if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                    Fail("the string has no closing quote", opened);
                if (Peek() == '\'') {
                    // Two quotes inside a quoted part stand for one quote character.
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                        utf8 += '\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                utf8 += text_[pos_++];
            }
            // Only the quoted text is UTF-8 and goes through Utf8ToAnsi; #nnn codes were added as
            // raw bytes.
            out += Utf8ToAnsi(utf8);
        }
    }

    TSetValue ReadSet()
    {
        ++pos_; // [
        TSetValue set;
        SkipSpace();
        // [] is the empty set. Otherwise names are separated by commas, and a trailing comma fails
        // because a name is then expected.
        if (Peek() == ']') {
            ++pos_;
            return set;
        }
        for (;;) {
            set.Names.push_back(ReadIdent(false, "an element name"));
            SkipSpace();
            if (Peek() == ']') {
                ++pos_;
                return set;
            }
            Expect(',', "',' or ']'");
        }
    }

    TStringListValue ReadStringList()
    {
        ++pos_; // (
        TStringListValue list;
        for (;;) {
            SkipSpace();
            if (Peek() == ')') {
                ++pos_;
                return list;
            }
            if (AtEnd())
                Fail("the text ends inside a list of strings");
            if (Peek() != '\'' && Peek() != '#')
                Fail("expected a string or ')' in the list, found " + Shown());
            // Strings follow each other with only space between them. A string followed by '+'
            // joins the next one into a single line, because ReadString consumes the '+'.
            list.Lines.push_back(ReadString());
        }
    }

    TCollectionValue ReadCollection(int depth)
    {
        // A collection counts one level deeper than its property, and item properties are read at
        // that depth, so a collection inside an item checks deeper again.
        CheckDepth(depth + 1);
        ++pos_; // <
        TCollectionValue collection;
        for (;;) {
            SkipSpace();
            if (Peek() == '>') {
                ++pos_;
                return collection;
            }
            TItemNode item;
            item.Where = Here();
            if (!SameText(ReadIdent(false, "'item' or '>'"), "item"))
                Fail("expected 'item' or '>'", item.Where);
            for (;;) {
                SkipSpace();
                if (AtEnd())
                    Fail("the text ends before the 'end' of the item begun at " + item.Where.ToString());
                const TLocation where = Here();
                std::string word = ReadIdent(true, "a property or 'end'");
                if (SameText(word, "end"))
                    break;
                item.Properties.push_back(ReadProperty(std::move(word), where, depth + 1));
            }
            collection.Items.push_back(std::move(item));
        }
    }

    TBytes ReadBinary()
    {
        const TLocation opened = Here();
        ++pos_; // {
        // Two digits a byte at most: the bytes are sized once and cut to those read.
        const std::size_t close = std::min(text_.find('}', pos_), text_.size());
        TBytes bytes((close - pos_) / 2);
        std::size_t count = 0;
        // high holds a first digit whose partner comes after space. For '{0A1 F}', ReadDigitPairs
        // takes 0A and stops at '1 ', high becomes 1, and F then completes 0x1F, giving two bytes.
        int high = -1;
        for (;;) {
            SkipSpace();
            // The pair scan runs only when no half byte is pending; otherwise the pairs would be
            // misaligned.
            if (high < 0)
                count += ReadDigitPairs(bytes.data() + count);
            SkipSpace();
            if (AtEnd())
                Fail("the binary data has no closing '}'", opened);
            const char c = text_[pos_];
            if (c == '}') {
                ++pos_;
                if (high >= 0)
                    Fail("the binary data has an odd number of hex digits", opened);
                // The result is cut to the bytes actually read, since spaces made the first
                // estimate larger.
                bytes.resize(count);
                return bytes;
            }
            const int digit = HexDigit(c);
            if (digit < 0)
                Fail("expected a hex digit or '}', found " + Shown());
            ++pos_;
            if (high < 0) {
                high = digit;
            } else {
                bytes[count++] = static_cast<std::uint8_t>(high << 4 | digit);
                high = -1;
            }
        }
    }

    // Rows of digit pairs make most of binary data: they are read straight
    // into out, up to the first character that is no pair of digits.
    std::size_t ReadDigitPairs(std::uint8_t* out)
    {
        // Stops at the first character, space included, that does not start a full pair, or with
        // one character left. pos_ is then moved past the pairs read.
        const char* p = text_.data() + pos_;
        const char* const end = text_.data() + text_.size();
        std::size_t count = 0;
        while (end - p >= 2) {
            const int first = HexDigit(p[0]), second = HexDigit(p[1]);
            if (first < 0 || second < 0)
                break;
            out[count++] = static_cast<std::uint8_t>(first << 4 | second);
            p += 2;
        }
        pos_ = static_cast<std::size_t>(p - text_.data());
        return count;
    }

    // A view into the caller's text, which ReadTextForm keeps alive for the whole life of the
    // reader.
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;
};

} // namespace

// Each call uses a fresh reader, so nothing carries over from one text to the next.
TObjectNode ReadTextForm(std::string_view text) { return TTextReader(text).ReadRoot(); }

} // namespace htmlbtns
