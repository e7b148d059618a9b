/*
 * Checks a description tree against the class information of a root component before anything is
 * created, throwing EReadError at the first fault. TChecker::Run checks the root's class, records
 * the names already taken, then walks every object: first its properties, following dotted paths
 * into object properties, then its children. References are only collected during the walk and
 * matched against names once the whole tree has been seen. Counts of controls and of decoded
 * picture pixels build up over the walk and are compared with limits held in atomics that the
 * setters below change.
 */
#include "DescriptionCheck.h"

#include "ClassInfo.h"
#include "NamedPictureFiles.h"
#include "ReadError.h"

#include "platform/components/Component.h"
#include "platform/components/TextCompare.h"
#include "platform/controls/Control.h"
#include "platform/graphics/DecodedImage.h"

#include <atomic>
#include <map>
#include <optional>

namespace htmlbtns {

// Searches the fields of the root class and of each of its ancestors, trying each field's class
// and then that class's ancestors, so an ancestor of a field's class is found too. The first match
// wins, and the registry is asked only when no field class matches.
const TClassInfo* FindDescribedClass(const TClassInfo& rootClass, std::string_view name)
{
    for (const TClassInfo* c = &rootClass; c; c = c->Parent)
        for (const TPublishedField& f : c->Fields)
            for (const TClassInfo* k = &f.FieldClass(); k; k = k->Parent)
                if (SameText(k->Name, name))
                    return k;
    return FindClass(name);
}

namespace {

// Keys for names_ and existing_, so names that differ only in ASCII letter case land on the same
// entry.
std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

// "a name (taFoo)", "a string ('abc')": what a value is, with a glimpse of it.
std::string ShowValue(const TValue& v)
{
    // Only identifiers, integers and strings get a glimpse; a string longer than 30 characters
    // shows its first 30 followed by "...". Any other kind shows only what DescribeValue says of
    // it.
    std::string glimpse;
    if (const auto* id = std::get_if<TIdent>(&v))
        glimpse = id->Name;
    else if (const auto* i = std::get_if<std::int64_t>(&v))
        glimpse = std::to_string(*i);
    else if (const auto* s = std::get_if<std::string>(&v))
        glimpse = "'" + (s->size() > 30 ? s->substr(0, 30) + "..." : *s) + "'";
    return glimpse.empty() ? DescribeValue(v) : DescribeValue(v) + " (" + glimpse + ")";
}

class TChecker {
public:
    // The root's class is taken once here; every field, method and class lookup in the check goes
    // through it.
    TChecker(TComponent& root) : root_(root), rootClass_(root.ClassType()) { }

    void Run(const TObjectNode& tree)
    {
        // The description may name the root's own class or any of its ancestors, compared without
        // regard to letter case.
        if (!FindInLineage(rootClass_, tree.ClassName))
            Fail("the description is of a " + tree.ClassName + ", not of a " + rootClass_.Name, tree.Where);
        CheckName(tree);
        // The root is entered under the name it will carry after reading, so a reference to the
        // root resolves to the root's class.
        names_[Lower(tree.Name.empty() ? root_.Name() : tree.Name)] = &rootClass_;
        // Components the root already owns count as taken names: a child may not reuse them, but
        // references may name them.
        for (int i = 0; i < root_.ComponentCount(); ++i)
            existing_[Lower(root_.Components(i)->Name())] = true;
        Object(tree, rootClass_, tree.Name.empty() ? tree.ClassName : tree.Name);
        // References are matched only after the whole tree is walked, because a property may name
        // a component described further down. Described names are tried before the root's existing
        // components.
        for (const auto& ref : references_) {
            const auto it = names_.find(Lower(ref.Name));
            const TClassInfo* target = it != names_.end() ? it->second : nullptr;
            if (!target && existing_.contains(Lower(ref.Name)))
                target = &root_.FindComponent(ref.Name)->ClassType();
            if (!target)
                Fail(ref.What + " refers to " + ref.Name + ", but there is no component of that name", ref.Where);
            if (!target->InheritsFrom(*ref.Class))
                Fail(ref.What + " refers to " + ref.Name + ", a " + target->Name + ", where a " + ref.Class->Name
                        + " is needed",
                    ref.Where);
        }
    }

private:
    struct Reference {
        std::string Name;
        const TClassInfo* Class;
        std::string What;
        TLocation Where;
    };

    [[noreturn]] static void Fail(const std::string& what, const TLocation& where) { throw EReadError(what, where); }

    static bool FindInLineage(const TClassInfo& cls, std::string_view name)
    {
        for (const TClassInfo* c = &cls; c; c = c->Parent)
            if (SameText(c->Name, name))
                return true;
        return false;
    }

    // Properties are checked before children, the same order the reader applies them in; title
    // names the object in messages.
    void Object(const TObjectNode& node, const TClassInfo& cls, const std::string& title)
    {
        for (const TPropertyNode& p : node.Properties)
            Property(cls, p.Name, p.Name, p.Value, p.Where, title);
        for (const TObjectNode& child : node.Children)
            Child(child);
    }

    // The binary form can hold any bytes as a name: refuse here what SetName
    // would refuse later, without a place to point at.
    static void CheckName(const TObjectNode& node)
    {
        if (!TComponent::IsValidName(node.Name))
            Fail("\"" + node.Name + "\" is not a valid component name", node.Where);
    }

    // Checks run in a fixed order: name, known class, creatable class, control count, duplicate
    // name, then field type. Only then are the child's properties and children checked.
    void Child(const TObjectNode& child)
    {
        CheckName(child);
        const std::string title = child.Name.empty() ? "a " + child.ClassName : child.Name;
        const TClassInfo* cls = FindDescribedClass(rootClass_, child.ClassName);
        if (!cls)
            Fail("unknown class " + child.ClassName + " of " + title
                    + ": it is neither registered nor the class of a field of " + rootClass_.Name,
                child.Where);
        if (!cls->Create)
            Fail("class " + child.ClassName + " of " + title + " cannot be created from a description", child.Where);
        // Only TControl descendants are counted, because of the short-circuit. The counter rises
        // before the comparison, so with the default limit of 10000 the 10001st control fails.
        if (cls->InheritsFrom(TControl::StaticClass()) && ++controls_ > MostDescriptionControls())
            Fail("the description holds more than " + std::to_string(MostDescriptionControls()) + " controls; " + title
                    + " passes that",
                child.Where);
        // An unnamed child can neither clash with another name nor fill a field of the root.
        if (!child.Name.empty()) {
            const std::string key = Lower(child.Name);
            if (names_.contains(key) || existing_.contains(key))
                Fail("a second component named " + child.Name, child.Where);
            names_[key] = cls;
            const auto field = rootClass_.FindField(child.Name);
            // A named child that matches a published field of the root must be of the field's
            // class or a descendant, since the reader assigns it to that field.
            if (field && !cls->InheritsFrom(field.Item->FieldClass()))
                Fail(child.Name + " is a " + cls->Name + " here, but the field " + child.Name + " of " + rootClass_.Name
                        + " holds a " + field.Item->FieldClass().Name,
                    child.Where);
        }
        Object(child, *cls, title);
    }

    // Splits path at its first dot and recurses into the object's class for the rest; for
    // "Font.Style", Font must be an object property and Style is then looked up in its class.
    // fullPath and title stay unchanged for messages.
    void Property(const TClassInfo& cls, std::string_view path, const std::string& fullPath, const TValue& value,
        const TLocation& where, const std::string& title)
    {
        const std::size_t dot = path.find('.');
        const std::string_view head = path.substr(0, dot);
        const auto found = cls.FindProperty(head);
        if (!found)
            Fail("unknown property " + fullPath + " of " + title + " (" + cls.Name + " has no property "
                    + std::string(head) + ")",
                where);
        const TPropInfo& prop = *found.Item;
        const std::string what = fullPath + " of " + title;
        if (dot != std::string_view::npos) {
            if (prop.Kind != TPropKind::pkObject)
                Fail("unknown property " + fullPath + " of " + title + " (" + std::string(head)
                        + " has no properties of its own)",
                    where);
            Property(prop.ObjectClass(), path.substr(dot + 1), fullPath, value, where, title);
            return;
        }
        switch (prop.Kind) {
        // An object cannot take a value of its own. The message suggests the object's first own
        // property, or "Name" when its class has none.
        case TPropKind::pkObject:
            Fail(what + " is an object: store its properties, as in " + fullPath + "."
                    + (prop.ObjectClass().Properties.empty() ? "Name" : prop.ObjectClass().Properties.front().Name)
                    + " = ...",
                where);
        // The name is only recorded here and checked in Run. nil is accepted; any other kind of
        // value is refused.
        case TPropKind::pkReference:
            if (const auto* id = std::get_if<TIdent>(&value))
                references_.push_back({id->Name, &prop.ReferenceClass(), what, where});
            else if (!std::holds_alternative<TNil>(value))
                WrongValue(what, "a component name or nil", value, where);
            return;
        // The method must be published by the root's class or an ancestor, and its signature type
        // must equal the event's exactly.
        case TPropKind::pkEvent:
            if (const auto* id = std::get_if<TIdent>(&value)) {
                const auto method = rootClass_.FindMethod(id->Name);
                if (!method)
                    Fail(what + " names the method " + id->Name + ", which " + rootClass_.Name + " does not publish",
                        where);
                if (method.Item->Signature != prop.Signature)
                    Fail(what + " names the method " + id->Name + ", whose parameters do not fit the event", where);
            } else if (!std::holds_alternative<TNil>(value)) {
                WrongValue(what, "a method name or nil", value, where);
            }
            return;
        // Each item's properties are checked against the collection's item class. Their messages
        // name the item by its index, counting from 0.
        case TPropKind::pkCollection: {
            const auto* collection = std::get_if<TCollectionValue>(&value);
            if (!collection)
                WrongValue(what, "a collection", value, where);
            for (std::size_t i = 0; i < collection->Items.size(); ++i)
                for (const TPropertyNode& p : collection->Items[i].Properties)
                    Property(
                        *prop.ItemClass, p.Name, p.Name, p.Value, p.Where, "item " + std::to_string(i) + " of " + what);
            return;
        }
        // Values held directly pass through the property's own Check. Binary values whose header
        // declares an image size, and strings or string list lines that name files, are then added
        // to the pixel count.
        default:
            if (std::string expected = prop.Check(value); !expected.empty())
                WrongValue(what, expected, value, where);
            if (const auto* bytes = std::get_if<TBytes>(&value))
                if (const std::optional<TImageSize> size = ImageSizeOf(*bytes))
                    CountPixels(*size, what, where);
            if (const auto* text = std::get_if<std::string>(&value))
                CountFilePixels(*text, what, where);
            if (const auto* lines = std::get_if<TStringListValue>(&value))
                for (const std::string& line : lines->Lines)
                    CountFilePixels(line, what, where);
        }
    }

    // Pictures are decoded as their properties are set: what they would
    // decode to is added up from their headers first.
    void CountPixels(TImageSize size, const std::string& what, const TLocation& where)
    {
        // Widened before multiplying, and summed over the whole description. With the default
        // limit of 33,554,432, two 4096 x 4096 pictures (16,777,216 pixels each) reach the limit
        // exactly and pass, and a third fails.
        pixels_ += static_cast<long long>(size.Width) * size.Height;
        if (pixels_ > MostDescriptionPixels())
            Fail("the pictures of the description hold more than " + std::to_string(MostDescriptionPixels())
                    + " pixels in all; " + what + " (" + std::to_string(size.Width) + " x "
                    + std::to_string(size.Height) + ") passes that",
                where);
    }

    // Captions decode the files they name when drawn, each control its own
    // copy: each caption counts every file it names once.
    void CountFilePixels(const std::string& text, const std::string& what, const TLocation& where)
    {
        // The callback always asks to go on; the scan stops early only when CountPixels throws.
        // Sources longer than 80 characters are cut short in the message.
        files_.ForEach(text, [&](std::string_view source, TImageSize size) {
            CountPixels(size, what + ", picture " + std::string(source.substr(0, 80)), where);
            return true;
        });
    }

    [[noreturn]] static void WrongValue(
        const std::string& what, const std::string& expected, const TValue& value, const TLocation& where)
    {
        Fail("wrong value for " + what + ": expected " + expected + ", found " + ShowValue(value), where);
    }

    // names_ maps each lower-cased described name to its class. existing_ only marks names
    // present, and its bool is never read. files_ is shared by every string in the description, so
    // each file is read and measured once.
    TComponent& root_;
    const TClassInfo& rootClass_;
    std::map<std::string, const TClassInfo*> names_;
    std::map<std::string, bool> existing_;
    std::vector<Reference> references_;
    long long pixels_ = 0;
    TNamedPictureFiles files_;
    int controls_ = 0;
};

// Atomic, so setting a limit and reading it from different threads do not race; each check reads
// the value current at that moment.
std::atomic<long long> mostDescriptionPixels{kDefaultMostDescriptionPixels};
std::atomic<int> mostDescriptionControls{kDefaultMostDescriptionControls};

} // namespace

// A fresh checker per call, so the control and pixel counts and the collected names start empty
// each time.
void CheckDescription(const TObjectNode& tree, TComponent& root) { TChecker(root).Run(tree); }

void SetMostDescriptionPixels(long long pixels) { mostDescriptionPixels = pixels; }
long long MostDescriptionPixels() { return mostDescriptionPixels; }

void SetMostDescriptionControls(int controls) { mostDescriptionControls = controls; }
int MostDescriptionControls() { return mostDescriptionControls; }

} // namespace htmlbtns
