/*
 * Serializes an object tree into the binary form that ReadBinaryForm parses. WriteBinaryForm
 * starts the buffer with the signature and calls Object on the root. Object writes the node's
 * names, then its properties, then its children. Value dispatches each TValue alternative to the
 * matching Put overload. Every list is closed by a zero byte or a vaNull tag, and anything the
 * format cannot hold throws EWriteError.
 */
#include "BinaryForm.h"

#include "ReadError.h"

#include <cstdint>
#include <limits>
#include <string>

namespace htmlbtns {

namespace {

class TByteWriter {
public:
    TBytes Bytes;

    void U8(std::uint8_t b) { Bytes.push_back(b); }
    void Tag(TValueTag t) { U8(static_cast<std::uint8_t>(t)); }
    void LittleEndian(std::uint32_t v, int count)
    {
        for (int i = 0; i < count; ++i)
            U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Raw(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const std::uint8_t*>(data);
        Bytes.insert(Bytes.end(), p, p + size);
    }
    // A length byte and the bytes; names are never empty or longer than 255.
    void Name(const std::string& s, const char* what)
    {
        if (s.size() > 255)
            throw EWriteError(std::string(what) + " \"" + s.substr(0, 40) + "...\" is longer than 255 bytes");
        U8(static_cast<std::uint8_t>(s.size()));
        Raw(s.data(), s.size());
    }

    void Value(const TValue& value)
    {
        std::visit([this](const auto& v) { Put(v); }, value);
    }

    void Properties(const std::vector<TPropertyNode>& props)
    {
        for (const TPropertyNode& p : props) {
            // An empty name would be written as a zero byte, which is the end marker of a property
            // list, so it is refused.
            if (p.Name.empty())
                throw EWriteError("a property without a name cannot be written");
            Name(p.Name, "the property name");
            Value(p.Value);
        }
        // This zero byte, an empty name, ends the property list.
        U8(0);
    }

    void Object(const TObjectNode& node)
    {
        if (node.ClassName.empty())
            throw EWriteError("an object without a class name cannot be written");
        Name(node.ClassName, "the class name");
        // The component name may be empty; only the class name must not be.
        Name(node.Name, "the component name");
        Properties(node.Properties);
        for (const TObjectNode& child : node.Children)
            Object(child);
        // The zero byte after the children ends the object, matching the reader's peek for a zero
        // byte.
        U8(0);
    }

private:
    void Put(TNil) { Tag(TValueTag::vaNil); }
    void Put(bool b) { Tag(b ? TValueTag::vaTrue : TValueTag::vaFalse); }
    // Picks the narrowest tag that holds the value. 100 goes as vaInt8 0x64. 200 exceeds 127 and
    // goes as vaInt16 with bytes 0xC8 0x00. -1 goes as vaInt8 0xFF, because the cast to uint32
    // keeps the two's-complement low bytes.
    void Put(std::int64_t i)
    {
        if (i >= std::numeric_limits<std::int8_t>::min() && i <= std::numeric_limits<std::int8_t>::max()) {
            Tag(TValueTag::vaInt8);
            LittleEndian(static_cast<std::uint32_t>(i), 1);
        } else if (i >= std::numeric_limits<std::int16_t>::min() && i <= std::numeric_limits<std::int16_t>::max()) {
            Tag(TValueTag::vaInt16);
            LittleEndian(static_cast<std::uint32_t>(i), 2);
        } else if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
            Tag(TValueTag::vaInt32);
            LittleEndian(static_cast<std::uint32_t>(i), 4);
        } else {
            throw EWriteError("the integer " + std::to_string(i) + " does not fit in 32 bits");
        }
    }
    void Put(const std::string& s)
    {
        // Strings of up to 255 bytes fit the one-byte length of vaString; longer strings use
        // vaLString with a four-byte length.
        if (s.size() <= 255) {
            Tag(TValueTag::vaString);
            U8(static_cast<std::uint8_t>(s.size()));
        } else {
            Tag(TValueTag::vaLString);
            LittleEndian(Count32(s.size()), 4);
        }
        Raw(s.data(), s.size());
    }
    void Put(const TIdent& id)
    {
        Tag(TValueTag::vaIdent);
        Name(id.Name, "the name");
    }
    void Put(const TSetValue& set)
    {
        Tag(TValueTag::vaSet);
        for (const std::string& n : set.Names)
            Name(n, "the set element");
        U8(0);
    }
    void Put(const TBytes& bytes)
    {
        Tag(TValueTag::vaBinary);
        LittleEndian(Count32(bytes.size()), 4);
        Raw(bytes.data(), bytes.size());
    }
    void Put(const TStringListValue& list)
    {
        Tag(TValueTag::vaList);
        for (const std::string& line : list.Lines)
            Put(line);
        // The vaNull tag closes the list of lines, just as it closes a collection after its last
        // item.
        Tag(TValueTag::vaNull);
    }
    void Put(const TCollectionValue& collection)
    {
        Tag(TValueTag::vaCollection);
        for (const TItemNode& item : collection.Items) {
            Tag(TValueTag::vaList);
            Properties(item.Properties);
        }
        Tag(TValueTag::vaNull);
    }

    // Lengths are stored in four bytes, so a size above 4294967295 is refused rather than
    // truncated.
    static std::uint32_t Count32(std::size_t n)
    {
        if (n > std::numeric_limits<std::uint32_t>::max())
            throw EWriteError("a value of more than 4 GiB cannot be written");
        return static_cast<std::uint32_t>(n);
    }
};

} // namespace

TBytes WriteBinaryForm(const TObjectNode& root)
{
    TByteWriter w;
    w.Bytes.assign(kBinaryFormSignature.begin(), kBinaryFormSignature.end());
    w.Object(root);
    return std::move(w.Bytes);
}

} // namespace htmlbtns
