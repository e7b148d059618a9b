/*
 * Formats locations for messages, names value kinds and compares description trees by content.
 */
#include "Value.h"

namespace htmlbtns {

std::string TLocation::ToString() const
{
    if (!Known)
        return {};
    if (Line > 0)
        return "line " + std::to_string(Line) + ", column " + std::to_string(Column);
    return "byte " + std::to_string(Offset);
}

std::string DescribeValue(const TValue& v)
{
    // Indexed by the variant's index, so this order must follow TValue's alternatives, from nil to
    // collection.
    static const char* const kinds[] = {"nil", "an integer", "a boolean", "a string", "a name", "a set", "binary data",
        "a list of strings", "a collection"};
    return kinds[v.index()];
}

bool operator==(const TItemNode& a, const TItemNode& b) { return a.Properties == b.Properties; }

bool operator==(const TCollectionValue& a, const TCollectionValue& b) { return a.Items == b.Items; }

bool operator==(const TPropertyNode& a, const TPropertyNode& b) { return a.Name == b.Name && a.Value == b.Value; }

bool operator==(const TObjectNode& a, const TObjectNode& b)
{
    // Children compare recursively, through vector equality calling this same operator.
    return a.ClassName == b.ClassName && a.Name == b.Name && a.Properties == b.Properties && a.Children == b.Children;
}

} // namespace htmlbtns
