/*
 * Describes a live component tree as a TObjectNode tree, ready to be written in either form.
 * TDescriber records each component's class and name, walks its class info from the oldest
 * ancestor down for properties, and asks the component for its children, passing the root along.
 * Property decides per kind what is stored: nested objects flatten into dotted paths, references
 * and events are stored by name, collections item by item, and plain values only when they differ
 * from their default.
 */
#include "Writer.h"

#include "ClassInfo.h"

#include "platform/components/Collection.h"
#include "platform/components/Component.h"
#include "platform/components/TextCompare.h"

#include <algorithm>

namespace htmlbtns {

namespace {

class TDescriber {
public:
    explicit TDescriber(TComponent& root) : root_(root) { }

    TObjectNode Component(TComponent& c)
    {
        TObjectNode node;
        node.ClassName = c.ClassName();
        node.Name = c.Name();
        const TInstance i = InstanceOf(c);
        Properties(i.Object, *i.Class, "", node.Properties);
        c.GetChildren([&](TComponent& child) { node.Children.push_back(Component(child)); }, root_);
        return node;
    }

private:
    // Ancestors' properties first. A property that a descendant declares again
    // is stored once, in its first place, as the descendant declares it.
    void Properties(void* object, const TClassInfo& cls, const std::string& prefix, std::vector<TPropertyNode>& out)
    {
        std::vector<std::string> done;
        for (const TClassInfo* level : cls.Lineage()) {
            for (const TPropInfo& declared : level->Properties) {
                if (std::any_of(
                        done.begin(), done.end(), [&](const std::string& n) { return SameText(n, declared.Name); }))
                    continue;
                done.push_back(declared.Name);
                // The lookup goes through FindProperty on the full class, so a redeclared name
                // resolves to the entry it returns. The object pointer is upcast to that entry's
                // owner before its accessors run, and the stored path uses that entry's spelling.
                const auto found = cls.FindProperty(declared.Name);
                Property(cls.Upcast(object, *found.Owner), *found.Item, prefix + found.Item->Name, out);
            }
        }
    }

    void Property(void* p, const TPropInfo& prop, const std::string& path, std::vector<TPropertyNode>& out)
    {
        // When StoredIf says no, the property is dropped along with all its sub-properties.
        if (prop.StoredIf && !prop.StoredIf(p))
            return;
        switch (prop.Kind) {
        case TPropKind::pkObject:
            prop.ViewObject(
                p, [&](void* sub, const TClassInfo& subClass) { Properties(sub, subClass, path + ".", out); });
            return;
        case TPropKind::pkReference:
            // A missing or unnamed target is left out, since a name is all that can be stored for
            // it.
            if (const TComponent* target = prop.GetReference(p); target && !target->Name().empty())
                out.push_back({path, TIdent{target->Name()}, {}});
            return;
        case TPropKind::pkEvent:
            if (std::string method = prop.GetMethodName(p); !method.empty())
                out.push_back({path, TIdent{std::move(method)}, {}});
            return;
        case TPropKind::pkCollection: {
            const TCollection& collection = prop.GetCollection(p);
            // An empty collection is left out rather than stored as <>.
            if (collection.Count() == 0)
                return;
            TCollectionValue value;
            for (int i = 0; i < collection.Count(); ++i) {
                const TInstance item = InstanceOf(*collection.Items(i));
                // Item properties start with no prefix, because their names are relative to the
                // item.
                Properties(item.Object, *item.Class, "", value.Items.emplace_back().Properties);
            }
            out.push_back({path, std::move(value), {}});
            return;
        }
        default: {
            TValue value = prop.Get(p);
            // With no Default, every value is stored.
            if (!prop.Default || value != *prop.Default)
                out.push_back({path, std::move(value), {}});
        }
        }
    }

    TComponent& root_;
};

} // namespace

TObjectNode DescribeComponent(TComponent& root) { return TDescriber(root).Component(root); }

} // namespace htmlbtns
