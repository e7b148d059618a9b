/*
 * Turns a TObjectNode tree back into the indented text form that ReadTextForm parses. WriteObject
 * writes the header, then the properties through WriteProperties, then the children, indenting
 * each level two spaces. WriteValue writes one value by visiting the variant, and collection items
 * call WriteProperties again one level deeper. All output is appended to a single string.
 */
#include "TextForm.h"

#include <cstdint>

namespace htmlbtns {

namespace {

// Binary data is broken into rows of 32 bytes, 64 hex digits each.
constexpr std::size_t kHexBytesPerLine = 32;

void Indent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

// Printable ASCII goes in quotes; every other byte as #nnn, so that the text
// stays ASCII whatever the string holds.
std::string QuoteString(const std::string& s)
{
    // An empty string is still written as '' so that the reader finds a value.
    if (s.empty())
        return "''";
    std::string out;
    bool quoted = false;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        const bool printable = c >= 0x20 && c < 0x7F;
        // Quotes open and close only when switching between printable and other bytes: a, CR, LF,
        // b gives 'a'#13#10'b'. Bytes from 0x80 up are written as #nnn, so the quoted text never
        // needs UTF-8.
        if (printable != quoted) {
            out += '\'';
            quoted = printable;
        }
        if (!printable)
            out += '#' + std::to_string(c);
        else
            out += (ch == '\'') ? std::string("''") : std::string(1, ch);
    }
    if (quoted)
        out += '\'';
    return out;
}

// Declared ahead because collection values write item properties, which in turn hold values.
void WriteProperties(std::string& out, const std::vector<TPropertyNode>& props, int depth);

void WriteValue(std::string& out, const TValue& value, int depth)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    struct Visitor {
        std::string& out;
        int depth;
        void operator()(TNil) const { out += "nil"; }
        void operator()(std::int64_t i) const { out += std::to_string(i); }
        void operator()(bool b) const { out += b ? "True" : "False"; }
        void operator()(const std::string& s) const { out += QuoteString(s); }
        void operator()(const TIdent& id) const { out += id.Name; }
        void operator()(const TSetValue& set) const
        {
            out += '[';
            for (std::size_t i = 0; i < set.Names.size(); ++i)
                out += (i ? ", " : "") + set.Names[i];
            out += ']';
        }
        void operator()(const TBytes& bytes) const
        {
            out += '{';
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                // A line break and indent come before every 32-byte row, the first included. The
                // '}' follows the last digit directly, and empty data is written as {}.
                if (i % kHexBytesPerLine == 0) {
                    out += '\n';
                    Indent(out, depth + 1);
                }
                out += kHex[bytes[i] >> 4];
                out += kHex[bytes[i] & 0xF];
            }
            out += '}';
        }
        void operator()(const TStringListValue& list) const
        {
            out += '(';
            for (const std::string& line : list.Lines) {
                out += '\n';
                Indent(out, depth + 1);
                out += QuoteString(line);
            }
            out += ')';
        }
        void operator()(const TCollectionValue& collection) const
        {
            out += '<';
            // Each item puts 'item' and 'end' one level in and its properties two levels in,
            // matching what the reader expects between < and >.
            for (const TItemNode& item : collection.Items) {
                out += '\n';
                Indent(out, depth + 1);
                out += "item\n";
                WriteProperties(out, item.Properties, depth + 2);
                Indent(out, depth + 1);
                out += "end";
            }
            out += '>';
        }
    };
    std::visit(Visitor{out, depth}, value);
}

void WriteProperties(std::string& out, const std::vector<TPropertyNode>& props, int depth)
{
    for (const TPropertyNode& p : props) {
        Indent(out, depth);
        out += p.Name + " = ";
        WriteValue(out, p.Value, depth);
        out += '\n';
    }
}

void WriteObject(std::string& out, const TObjectNode& node, int depth)
{
    Indent(out, depth);
    out += "object ";
    // The name and colon are left out when Name is empty, which the reader takes as a bare class
    // name.
    out += node.Name.empty() ? node.ClassName : node.Name + ": " + node.ClassName;
    out += '\n';
    // Properties are written before children; the reader accepts them interleaved but keeps each
    // in its own list.
    WriteProperties(out, node.Properties, depth + 1);
    for (const TObjectNode& child : node.Children)
        WriteObject(out, child, depth + 1);
    Indent(out, depth);
    out += "end\n";
}

} // namespace

std::string WriteTextForm(const TObjectNode& root)
{
    std::string out;
    WriteObject(out, root, 0);
    return out;
}

} // namespace htmlbtns
