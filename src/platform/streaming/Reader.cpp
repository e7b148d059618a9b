/*
 * Reads a description tree into an existing root component. It first runs CheckDescription, so the
 * lookups below do not test for missing classes, properties or methods. While the root and the
 * components it creates are marked as loading and reading, ReadProperties and ReadChildren apply
 * the node held in current_. References to components not yet created are deferred and resolved
 * once every component exists. Then reading is cleared on all of them before each gets Loaded. On
 * any exception, the components this reading created are deleted and the error is passed on.
 */
#include "Reader.h"

#include "ClassInfo.h"
#include "DescriptionCheck.h"
#include "ReadError.h"

#include "platform/components/Collection.h"
#include "platform/components/Component.h"
#include "platform/components/TextCompare.h"

#include <algorithm>

namespace htmlbtns {

// Only a reference to the tree is kept, so the tree must outlive the reader.
TReader::TReader(const TObjectNode& tree) : tree_(tree) { }

void TReader::ReadRootComponent(TComponent& root)
{
    // Runs before any state changes, so a faulty description leaves the root as it was.
    CheckDescription(tree_, root);
    root_ = &root;
    try {
        root.state_.Include(csLoading).Include(csReading);
        loaded_.push_back(&root);
        // The root is renamed only when the name differs beyond letter case; a clash within the
        // owner keeps the old name.
        if (!tree_.Name.empty() && !SameText(root.Name(), tree_.Name)) {
            try {
                root.SetName(tree_.Name);
            } catch (const EComponentError&) {
                // Another component of the root's owner has the name: keep the root's own.
            }
        }
        // ReadProperties and ReadChildren read the node in current_, which starts at the tree's
        // top node.
        current_ = &tree_;
        root.ReadState(*this);
        ResolveReferences();
        // Reading is cleared on every component before any Loaded runs, so each Loaded sees the
        // others out of reading. Loaded runs in the order the components were read, root first.
        for (TComponent* c : loaded_)
            c->state_.Exclude(csReading);
        for (TComponent* c : loaded_)
            c->Loaded();
    } catch (...) {
        Abandon();
        throw;
    }
}

// What the reading created goes again; the root keeps the values its own setters
// stored, and the error says what went wrong.
void TReader::Abandon()
{
    // Walks backwards and deletes only components in created_, so children the root had before
    // reading survive. Deleting can shrink the list past i, so such indexes are skipped.
    for (int i = root_->ComponentCount() - 1; i >= 0; --i) {
        if (i >= root_->ComponentCount())
            continue;
        TComponent* c = root_->Components(i);
        if (std::find(created_.begin(), created_.end(), c) != created_.end())
            delete c;
    }
    root_->state_.Exclude(csLoading).Exclude(csReading);
}

void TReader::ReadProperties(TComponent& component)
{
    const TInstance i = InstanceOf(component);
    const std::string title = component.Name().empty() ? component.ClassName() : component.Name();
    for (const TPropertyNode& p : current_->Properties)
        Apply(i.Object, *i.Class, p.Name, p, title);
}

void TReader::ReadChildren(TComponent& parent)
{
    for (const TObjectNode& child : current_->Children)
        ReadChild(child, parent);
}

// The child is owned by the root whatever its parent. It is named before the root's field is set
// and before its parent is set. current_ is swapped for the child's node while it reads and then
// restored, so the parent's own reading goes on with its node.
void TReader::ReadChild(const TObjectNode& node, TComponent& parent)
{
    const TClassInfo* cls = FindDescribedClass(root_->ClassType(), node.ClassName);
    TComponent* c = cls->Create(root_);
    created_.push_back(c);
    c->state_.Include(csLoading).Include(csReading);
    loaded_.push_back(c);
    c->SetName(node.Name);
    if (!node.Name.empty()) {
        const TClassInfo& rootClass = root_->ClassType();
        if (const auto field = rootClass.FindField(node.Name))
            field.Item->Assign(rootClass.Upcast(rootClass.FromObject(root_), *field.Owner), c);
    }
    c->SetParentComponent(&parent);
    const TObjectNode* saved = current_;
    current_ = &node;
    c->ReadState(*this);
    current_ = saved;
}

void TReader::Apply(
    void* object, const TClassInfo& cls, std::string_view path, const TPropertyNode& p, const std::string& title)
{
    const std::size_t dot = path.find('.');
    const auto found = cls.FindProperty(path.substr(0, dot));
    const TPropInfo& prop = *found.Item;
    // Accessors take the part of the object belonging to the class that declares the property.
    void* target = cls.Upcast(object, *found.Owner);
    if (dot != std::string_view::npos) {
        // Dotted paths go through EditObject, so a value object is changed on a copy and set back;
        // "Font.Style" edits the font and then applies "Style" to it.
        prop.EditObject(target,
            [&](void* sub, const TClassInfo& subClass) { Apply(sub, subClass, path.substr(dot + 1), p, title); });
        return;
    }
    switch (prop.Kind) {
    // nil clears the reference and a component already read is set at once. Otherwise the setter
    // and target are kept until ResolveReferences, which runs before this reading returns.
    case TPropKind::pkReference: {
        const auto* id = std::get_if<TIdent>(&p.Value);
        if (!id) {
            prop.SetReference(target, nullptr);
        } else if (TComponent* c = FindNamed(id->Name)) {
            prop.SetReference(target, c);
        } else {
            auto set = prop.SetReference;
            deferred_.push_back({[set, target](TComponent* resolved) { set(target, resolved); }, id->Name,
                p.Name + " of " + title, p.Where});
        }
        return;
    }
    case TPropKind::pkEvent: {
        const auto* id = std::get_if<TIdent>(&p.Value);
        // nil clears the handler; a named method exists because the check ran first.
        if (!id) {
            prop.SetHandler(target, {}, {});
            return;
        }
        const TClassInfo& rootClass = root_->ClassType();
        const auto method = rootClass.FindMethod(id->Name);
        void* self = rootClass.Upcast(rootClass.FromObject(root_), *method.Owner);
        prop.SetHandler(target, method.Item->Name, method.Item->Bind(self));
        return;
    }
    case TPropKind::pkCollection: {
        TCollection& collection = prop.GetCollection(target);
        // EndUpdate runs from the destructor, so it is called even when an item's Apply throws.
        // The collection is cleared first, so stored items replace old ones.
        struct Update {
            TCollection& c;
            ~Update() { c.EndUpdate(); }
        } update{collection};
        collection.BeginUpdate();
        collection.Clear();
        const auto& items = std::get<TCollectionValue>(p.Value).Items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TInstance item = InstanceOf(*collection.Add());
            const std::string itemTitle = "item " + std::to_string(i) + " of " + p.Name + " of " + title;
            for (const TPropertyNode& ip : items[i].Properties)
                Apply(item.Object, *item.Class, ip.Name, ip, itemTitle);
        }
        return;
    }
    default: prop.Set(target, p.Value);
    }
}

// The root matches by its own name first; other names are looked up among the root's components.
TComponent* TReader::FindNamed(std::string_view name) const
{
    if (SameText(root_->Name(), name))
        return root_;
    return root_->FindComponent(name);
}

// Throws, with the property's place, for a name still missing once every component exists. The
// list is emptied afterwards.
void TReader::ResolveReferences()
{
    for (const Deferred& d : deferred_) {
        TComponent* c = FindNamed(d.Name);
        if (!c)
            throw EReadError(d.What + " refers to " + d.Name + ", but there is no component of that name", d.Where);
        d.Assign(c);
    }
    deferred_.clear();
}

} // namespace htmlbtns
