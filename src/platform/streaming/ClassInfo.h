#pragma once

#include "Value.h"

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace htmlbtns {

class TObject;
class TComponent;
class TCollection;
class TCollectionItem;
struct TClassInfo;

enum class TPropKind {
    pkInteger,
    pkBoolean,
    pkEnumeration,
    pkSet,
    pkNamedInteger, // an integer written by name where it has one (colours, cursors)
    pkString,
    pkBinary,
    pkStrings,
    pkReference, // a component, stored by name
    pkEvent, // a handler, stored by the name of a method of the root
    pkObject, // an object whose own properties are stored as "Name.Sub"
    pkCollection,
};

// One published property with type-erased access. The object pointer handed to
// these functions points to an object of the class that declares the property
// (TClassInfo::Upcast gives it). Which functions are set depends on Kind.
struct TPropInfo {
    std::string Name;
    TPropKind Kind = TPropKind::pkInteger;
    // A value equal to the default is not written; without one, always written.
    std::optional<TValue> Default;
    // When set, the property is written only while it returns true.
    std::function<bool(void*)> StoredIf;

    // Values held directly: integers, booleans, enumerations, sets, named
    // integers, strings, binary data and string lists.
    std::function<TValue(void*)> Get;
    // Set is only given values that Check accepted.
    std::function<void(void*, const TValue&)> Set;
    // Empty when v suits the property, else what the property expects.
    std::function<std::string(const TValue&)> Check;

    // Classes are given as functions, looked up when needed: a class may refer
    // to components of its own class.
    using ClassGetter = const TClassInfo& (*)();
    ClassGetter ReferenceClass = nullptr;
    std::function<TComponent*(void*)> GetReference;
    std::function<void(void*, TComponent*)> SetReference;

    // Events: the handler is a std::function of Signature in a std::any, or an
    // empty std::any to clear the event.
    std::type_index Signature = typeid(void);
    std::function<std::string(void*)> GetMethodName;
    std::function<void(void*, const std::string&, const std::any&)> SetHandler;

    // Objects. EditObject lets a reader change the object (a value object is
    // copied, changed and set back); ViewObject only looks.
    using ObjectVisitor = std::function<void(void*, const TClassInfo&)>;
    ClassGetter ObjectClass = nullptr;
    std::function<void(void*, const ObjectVisitor&)> EditObject;
    std::function<void(void*, const ObjectVisitor&)> ViewObject;

    const TClassInfo* ItemClass = nullptr;
    std::function<TCollection&(void*)> GetCollection;
};

// A method of a root class that stored events may name.
struct TPublishedMethod {
    std::string Name;
    std::type_index Signature = typeid(void);
    // A std::function of Signature that calls the method on self.
    std::function<std::any(void* self)> Bind;
};

// A pointer field of a root class that is set to the component of the same name
// when a description is read.
struct TPublishedField {
    std::string Name;
    const TClassInfo& (*FieldClass)() = nullptr;
    std::function<void(void* self, TComponent*)> Assign;
};

// What a stored description needs to know about a class. Made once per class by
// TClassBuilder.
struct TClassInfo {
    std::string Name;
    const TClassInfo* Parent = nullptr;
    void* (*ToParent)(void*) = nullptr;
    void* (*FromObject)(TObject*) = nullptr; // null for classes that are no TObject
    TComponent* (*Create)(TComponent* owner) = nullptr;
    TCollectionItem* (*CreateItem)(TCollection&) = nullptr;
    std::vector<TPropInfo> Properties; // this class's own, in the order they are stored
    std::vector<TPublishedMethod> Methods;
    std::vector<TPublishedField> Fields;

    bool InheritsFrom(const TClassInfo& ancestor) const;
    // p points to an object of this class; the result to its ancestor part.
    void* Upcast(void* p, const TClassInfo& ancestor) const;
    // From the first ancestor down to this class.
    std::vector<const TClassInfo*> Lineage() const;

    template <class Member>
    struct Found {
        const Member* Item = nullptr;
        const TClassInfo* Owner = nullptr;
        explicit operator bool() const { return Item != nullptr; }
    };
    // Looked up in this class first, then its ancestors; letter case ignored.
    Found<TPropInfo> FindProperty(std::string_view name) const;
    Found<TPublishedMethod> FindMethod(std::string_view name) const;
    Found<TPublishedField> FindField(std::string_view name) const;
};

// An object seen through the information of its class.
struct TInstance {
    void* Object = nullptr;
    const TClassInfo* Class = nullptr;
};
TInstance InstanceOf(TObject& object);

// Classes that descriptions may name beside those of the root's fields.
void RegisterClass(const TClassInfo& cls);
void UnRegisterClass(const TClassInfo& cls);
const TClassInfo* FindClass(std::string_view name);

} // namespace htmlbtns
