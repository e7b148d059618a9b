/*
 * Parses a binary form description into a tree of object nodes, each holding a class name, a
 * component name, properties and child objects. ReadBinaryForm hands the bytes to a TByteReader.
 * The reader's single cursor pos_ only moves forward as ReadRoot checks the signature and
 * ReadObject, ReadProperties and ReadValue recurse down the tree. Each node records the byte
 * offset where it began, and every failure throws EReadError at an offset.
 */
#include "BinaryForm.h"

#include "ReadError.h"

#include <cstdint>
#include <limits>
#include <string>

namespace htmlbtns {

namespace {

// Every read checks the bytes left first, so that no count in the input can
// make the reader look past its end or allocate more than the input holds.
class TByteReader {
public:
    explicit TByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) { }

    // The input must hold exactly one root object and nothing after it, so trailing bytes are an
    // error rather than ignored.
    TObjectNode ReadRoot()
    {
        Need(kBinaryFormSignature.size(), "the signature");
        if (std::string_view(reinterpret_cast<const char*>(bytes_.data()), kBinaryFormSignature.size())
            != kBinaryFormSignature)
            Fail("the data does not begin with the signature TPF0");
        pos_ += kBinaryFormSignature.size();
        TObjectNode root = ReadObject(0);
        if (pos_ != bytes_.size())
            Fail(std::to_string(bytes_.size() - pos_) + " bytes follow the end of the description");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw EReadError(what, TLocation::AtByte(pos_)); }
    [[noreturn]] void Fail(const std::string& what, std::size_t at) const
    {
        throw EReadError(what, TLocation::AtByte(at));
    }

    void Need(std::size_t n, const std::string& what) const
    {
        const std::size_t left = bytes_.size() - pos_;
        if (n > left)
            Fail("the data ends inside " + what + " (" + std::to_string(n) + " bytes needed, " + std::to_string(left)
                + " left)");
    }

    std::uint8_t U8(const std::string& what)
    {
        Need(1, what);
        return bytes_[pos_++];
    }

    // Assembles count bytes, lowest first: bytes 0x34 0x12 give 0x1234. count is 1, 2 or 4 in the
    // calls shown, so the result fits 32 bits.
    std::uint32_t LittleEndian(int count, const std::string& what)
    {
        Need(static_cast<std::size_t>(count), what);
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i)
            v |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
        return v;
    }

    std::string Raw(std::size_t n, const std::string& what)
    {
        Need(n, what);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }

    // A name is one length byte followed by that many bytes, so it holds at most 255 bytes. A zero
    // length gives an empty string, which callers treat as an end marker.
    std::string Name(const std::string& what)
    {
        const std::size_t n = U8(what);
        return Raw(n, what);
    }

    void CheckDepth(int depth) const
    {
        if (depth > kMaxDescriptionDepth)
            Fail("objects and collections are nested too deeply");
    }

    // Objects are read depth-first. depth counts nested objects and collections and is checked
    // against kMaxDescriptionDepth, so deep input fails with an error instead of recursing
    // further.
    TObjectNode ReadObject(int depth)
    {
        CheckDepth(depth);
        TObjectNode node;
        node.Where = TLocation::AtByte(pos_);
        node.ClassName = Name("a class name");
        // An empty class name is refused because a zero length byte in this position is what ends
        // a parent's list of children.
        if (node.ClassName.empty())
            Fail("an object has an empty class name", node.Where.Offset);
        node.Name = Name("the name of a " + node.ClassName);
        const std::string title = node.Name.empty() ? node.ClassName : node.Name;
        node.Properties = ReadProperties(depth, "the properties of " + title);
        for (;;) {
            // Peeks one byte: zero ends the children, and anything else is the length byte of a
            // child's class name. The cursor steps back so the child's ReadObject reads that byte
            // again.
            if (U8("the components of " + title) == 0)
                return node;
            --pos_;
            node.Children.push_back(ReadObject(depth + 1));
        }
    }

    std::vector<TPropertyNode> ReadProperties(int depth, const std::string& what)
    {
        std::vector<TPropertyNode> props;
        for (;;) {
            // Each property is a name followed by a tagged value; the list ends at an empty name,
            // that is, a single zero byte.
            const std::size_t at = pos_;
            std::string name = Name(what);
            if (name.empty())
                return props;
            TPropertyNode p{std::move(name), TNil{}, TLocation::AtByte(at)};
            p.Value = ReadValue(depth, "the value of " + p.Name);
            props.push_back(std::move(p));
        }
    }

    TValue ReadValue(int depth, const std::string& what)
    {
        const std::size_t at = pos_;
        const auto tag = static_cast<TValueTag>(U8(what));
        switch (tag) {
        case TValueTag::vaNil: return TNil{};
        case TValueTag::vaFalse: return false;
        case TValueTag::vaTrue: return true;
        // Values are sign-extended from their stored width: a vaInt8 byte 0xFF is read as 255,
        // becomes -1 as int8 and stays -1 as int64.
        case TValueTag::vaInt8: return static_cast<std::int64_t>(static_cast<std::int8_t>(LittleEndian(1, what)));
        case TValueTag::vaInt16: return static_cast<std::int64_t>(static_cast<std::int16_t>(LittleEndian(2, what)));
        case TValueTag::vaInt32: return static_cast<std::int64_t>(static_cast<std::int32_t>(LittleEndian(4, what)));
        case TValueTag::vaString:
        case TValueTag::vaLString: return ReadStringAfterTag(tag, what);
        case TValueTag::vaIdent: {
            std::string name = Name(what);
            if (name.empty())
                Fail("an empty name in " + what, at);
            return TIdent{std::move(name)};
        }
        case TValueTag::vaSet: {
            TSetValue set;
            for (std::string n = Name(what); !n.empty(); n = Name(what))
                set.Names.push_back(std::move(n));
            return set;
        }
        case TValueTag::vaBinary: {
            const std::uint32_t count = LittleEndian(4, what);
            const std::string raw = Raw(count, what);
            return TBytes(raw.begin(), raw.end());
        }
        // A string list may hold only vaString or vaLString lines, and it ends at a vaNull tag.
        case TValueTag::vaList: {
            TStringListValue list;
            for (;;) {
                const std::size_t lineAt = pos_;
                const auto lineTag = static_cast<TValueTag>(U8(what));
                if (lineTag == TValueTag::vaNull)
                    return list;
                if (lineTag != TValueTag::vaString && lineTag != TValueTag::vaLString)
                    Fail("a list of strings holds a value of tag " + std::to_string(static_cast<int>(lineTag)), lineAt);
                list.Lines.push_back(ReadStringAfterTag(lineTag, what));
            }
        }
        // A collection adds one level of depth. Each item starts with a vaList tag followed by a
        // property list ending at an empty name, and the collection ends at vaNull.
        case TValueTag::vaCollection: {
            CheckDepth(depth + 1);
            TCollectionValue collection;
            for (;;) {
                const std::size_t itemAt = pos_;
                const auto itemTag = static_cast<TValueTag>(U8(what));
                if (itemTag == TValueTag::vaNull)
                    return collection;
                if (itemTag != TValueTag::vaList)
                    Fail("a collection item does not begin with the list tag", itemAt);
                TItemNode item;
                item.Where = TLocation::AtByte(itemAt);
                item.Properties = ReadProperties(depth + 1, "an item of " + what);
                collection.Items.push_back(std::move(item));
            }
        }
        // vaNull is only valid as a terminator inside lists and collections. Standing alone, it
        // falls through to the unknown-tag failure, as does any byte that matches no case.
        case TValueTag::vaNull: break;
        }
        Fail("unknown value tag " + std::to_string(static_cast<int>(tag)) + " in " + what, at);
    }

    // vaString carries a one-byte length; vaLString carries a four-byte little-endian length.
    std::string ReadStringAfterTag(TValueTag tag, const std::string& what)
    {
        const std::uint32_t n = tag == TValueTag::vaString ? U8(what) : LittleEndian(4, what);
        return Raw(n, what);
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

} // namespace

TObjectNode ReadBinaryForm(std::span<const std::uint8_t> bytes) { return TByteReader(bytes).ReadRoot(); }

} // namespace htmlbtns
