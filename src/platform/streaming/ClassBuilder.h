#pragma once

#include "ClassInfo.h"
#include "Names.h"

#include "platform/Colors.h"
#include "platform/components/Collection.h"
#include "platform/components/Component.h"
#include "platform/components/Events.h"
#include "platform/components/Set.h"
#include "platform/components/Strings.h"

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace htmlbtns {

// The class information of C: C::StaticClass() for our classes; value classes
// that are no TObject (TFont) declare an overload of ClassInfoFor(C*).
template <class C>
requires requires { C::StaticClass(); }
const TClassInfo& ClassInfoFor(C*) { return C::StaticClass(); }

template <class C>
const TClassInfo& ClassInfoOf()
{
    return ClassInfoFor(static_cast<C*>(nullptr));
}

// How a set type is stored: the names of its elements by bit position.
template <class S>
struct TSetTraits;

template <class E>
struct TSetTraits<TSet<E>> {
    static TEnumNames Names() { return EnumNames(E{}); }
    static std::uint32_t ToBits(TSet<E> s) { return s.Bits(); }
    static TSet<E> FromBits(std::uint32_t bits) { return TSet<E>::FromBits(bits); }
};

namespace detail {
template <class Event>
struct EventTraits;
template <class... Args>
struct EventTraits<TEvent<Args...>> {
    using Function = std::function<void(Args...)>;
    using Signature = void(Args...);
};

template <class P>
struct Pointee {
    using Type = P;
};
template <class P>
struct Pointee<P*> {
    using Type = P;
};

inline std::string Expect(bool ok, std::string expected) { return ok ? std::string() : std::move(expected); }
} // namespace detail

// Declares the stored properties of class T (whose ancestor is Parent) in the
// order a description stores them, and builds its TClassInfo. Accessors are
// member function pointers of T or of its ancestors, or callables taking T&.
// A property given no default is always stored.
//
//   const TClassInfo& TLabel::StaticClass()
//   {
//       static const TClassInfo info = TClassBuilder<TLabel, TControl>("TLabel")
//           .Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, taLeftJustify)
//           .String("Caption", &TLabel::Caption, &TLabel::SetCaption, "")
//           .Object("Font", &TLabel::Font, &TLabel::SetFont).StoredIf(&TLabel::IsFontStored)
//           .Event("OnClick", &TLabel::OnClick)
//           .Build();
//       return info;
//   }
template <class T, class Parent = void>
class TClassBuilder {
public:
    explicit TClassBuilder(std::string name)
    {
        info_.Name = std::move(name);
        if constexpr (!std::is_void_v<Parent>) {
            static_assert(std::is_base_of_v<Parent, T>, "Parent must be an ancestor of T");
            info_.Parent = &ClassInfoOf<Parent>();
            info_.ToParent = [](void* p) -> void* { return static_cast<Parent*>(static_cast<T*>(p)); };
        }
        if constexpr (std::is_base_of_v<TObject, T>)
            info_.FromObject = [](TObject* o) -> void* { return static_cast<T*>(o); };
        if constexpr (std::is_base_of_v<TComponent,
                          T> && !std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
            info_.Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
        if constexpr (std::is_base_of_v<TCollectionItem,
                          T> && !std::is_abstract_v<T> && std::is_constructible_v<T, TCollection*>)
            info_.CreateItem = [](TCollection& c) -> TCollectionItem* { return new T(&c); };
    }

    template <class G, class S>
    TClassBuilder& Int(std::string name, G get, S set, std::optional<int> def = std::nullopt)
    {
        TPropInfo& p = Add(std::move(name), TPropKind::pkInteger);
        p.Get = [get](void* o) -> TValue { return static_cast<std::int64_t>(std::invoke(get, Self(o))); };
        p.Check = [](const TValue& v) { return detail::Expect(IsInt32(v), "an integer"); };
        p.Set = [set](void* o, const TValue& v) {
            std::invoke(set, Self(o), static_cast<int>(std::get<std::int64_t>(v)));
        };
        if (def)
            p.Default = TValue(static_cast<std::int64_t>(*def));
        return *this;
    }

    template <class G, class S>
    TClassBuilder& Bool(std::string name, G get, S set, std::optional<bool> def = std::nullopt)
    {
        TPropInfo& p = Add(std::move(name), TPropKind::pkBoolean);
        p.Get = [get](void* o) -> TValue { return static_cast<bool>(std::invoke(get, Self(o))); };
        p.Check = [](const TValue& v) { return detail::Expect(std::holds_alternative<bool>(v), "True or False"); };
        p.Set = [set](void* o, const TValue& v) { std::invoke(set, Self(o), std::get<bool>(v)); };
        if (def)
            p.Default = TValue(*def);
        return *this;
    }

    // An enumeration stored by the names that EnumNames(E) gives.
    template <class G, class S, class D = std::nullopt_t>
    TClassBuilder& Enum(std::string name, G get, S set, D def = std::nullopt)
    {
        using E = std::remove_cvref_t<std::invoke_result_t<G&, T&>>;
        static_assert(std::is_enum_v<E>, "Enum needs a getter that returns an enumeration");
        const TEnumNames names = EnumNames(E{});
        TPropInfo& p = Add(std::move(name), TPropKind::pkEnumeration);
        p.Get = [get, names](
                    void* o) -> TValue { return TIdent{NameAt(names, static_cast<int>(std::invoke(get, Self(o))))}; };
        p.Check = [names](const TValue& v) {
            const auto* id = std::get_if<TIdent>(&v);
            return detail::Expect(id && IndexOfName(names, id->Name) >= 0, JoinNames(names));
        };
        p.Set = [set, names](void* o, const TValue& v) {
            std::invoke(set, Self(o), static_cast<E>(IndexOfName(names, std::get<TIdent>(v).Name)));
        };
        if constexpr (!std::is_same_v<D, std::nullopt_t>)
            p.Default = TValue(TIdent{NameAt(names, static_cast<int>(static_cast<E>(def)))});
        return *this;
    }

    // A set stored as the names of its elements: [fsBold, fsUnderline].
    template <class G, class S, class D = std::nullopt_t>
    TClassBuilder& Set(std::string name, G get, S set, D def = std::nullopt)
    {
        using SetType = std::remove_cvref_t<std::invoke_result_t<G&, T&>>;
        using Traits = TSetTraits<SetType>;
        TPropInfo& p = Add(std::move(name), TPropKind::pkSet);
        p.Get = [get](void* o) -> TValue { return ToSetValue<Traits>(Traits::ToBits(std::invoke(get, Self(o)))); };
        p.Check = [](const TValue& v) {
            const auto* s = std::get_if<TSetValue>(&v);
            bool ok = s != nullptr;
            for (std::size_t i = 0; ok && i < s->Names.size(); ++i)
                ok = IndexOfName(Traits::Names(), s->Names[i]) >= 0;
            return detail::Expect(ok, "a set of " + JoinNames(Traits::Names()));
        };
        p.Set = [set](void* o, const TValue& v) {
            std::uint32_t bits = 0;
            for (const std::string& n : std::get<TSetValue>(v).Names)
                bits |= 1u << IndexOfName(Traits::Names(), n);
            std::invoke(set, Self(o), Traits::FromBits(bits));
        };
        if constexpr (!std::is_same_v<D, std::nullopt_t>)
            p.Default = ToSetValue<Traits>(Traits::ToBits(SetType(def)));
        return *this;
    }

    // An integer written by name when the table names it, else as a number.
    template <class G, class S>
    TClassBuilder& NamedInt(std::string name, G get, S set, TIdentTable idents, std::optional<int> def = std::nullopt)
    {
        TPropInfo& p = Add(std::move(name), TPropKind::pkNamedInteger);
        p.Get = [get, idents](
                    void* o) -> TValue { return NamedValue(idents, static_cast<int>(std::invoke(get, Self(o)))); };
        p.Check = [idents](const TValue& v) {
            const auto* id = std::get_if<TIdent>(&v);
            return detail::Expect(IsInt32(v) || (id && FindIdent(idents, id->Name)), "a number or a known name");
        };
        p.Set = [set, idents](void* o, const TValue& v) {
            const auto* id = std::get_if<TIdent>(&v);
            std::invoke(
                set, Self(o), id ? FindIdent(idents, id->Name)->Value : static_cast<int>(std::get<std::int64_t>(v)));
        };
        if (def)
            p.Default = NamedValue(idents, *def);
        return *this;
    }

    template <class G, class S>
    TClassBuilder& Color(std::string name, G get, S set, std::optional<TColor> def = std::nullopt)
    {
        return NamedInt(std::move(name), get, set, ColorIdents(), def);
    }

    template <class G, class S>
    TClassBuilder& String(std::string name, G get, S set, std::optional<std::string> def = std::nullopt)
    {
        TPropInfo& p = Add(std::move(name), TPropKind::pkString);
        p.Get = [get](void* o) -> TValue { return std::string(std::invoke(get, Self(o))); };
        p.Check = [](const TValue& v) { return detail::Expect(std::holds_alternative<std::string>(v), "a string"); };
        p.Set = [set](void* o, const TValue& v) { std::invoke(set, Self(o), std::get<std::string>(v)); };
        if (def)
            p.Default = TValue(std::move(*def));
        return *this;
    }

    // Bytes that the object reads and writes itself (a picture's file), stored
    // while has() says there are some.
    template <class R, class W, class H>
    TClassBuilder& Binary(std::string name, R read, W write, H has)
    {
        TPropInfo& p = Add(std::move(name), TPropKind::pkBinary);
        p.Get = [write](void* o) -> TValue { return TBytes(std::invoke(write, Self(o))); };
        p.Check = [](const TValue& v) { return detail::Expect(std::holds_alternative<TBytes>(v), "binary data"); };
        p.Set = [read](void* o, const TValue& v) { std::invoke(read, Self(o), std::get<TBytes>(v)); };
        p.StoredIf = [has](void* o) { return static_cast<bool>(std::invoke(has, Self(o))); };
        return *this;
    }

    // A string list, read into the list that get returns (by its Assign), or
    // handed to set when one is given. Stored when it has lines.
    template <class G>
    TClassBuilder& Strings(std::string name, G get)
    {
        return Strings(
            std::move(name), get, [get](T& t, const TStrings& lines) { Deref(std::invoke(get, t)).Assign(&lines); });
    }
    template <class G, class S>
    TClassBuilder& Strings(std::string name, G get, S set)
    {
        TPropInfo& p = Add(std::move(name), TPropKind::pkStrings);
        p.Get = [get](void* o) -> TValue { return TStringListValue{Deref(std::invoke(get, Self(o))).Lines()}; };
        p.Check = [](const TValue& v) {
            return detail::Expect(std::holds_alternative<TStringListValue>(v), "a list of strings");
        };
        p.Set = [set](void* o, const TValue& v) {
            TStringList lines(std::get<TStringListValue>(v).Lines);
            std::invoke(set, Self(o), static_cast<const TStrings&>(lines));
        };
        p.Default = TValue(TStringListValue{});
        return *this;
    }

    // A component stored by name. References to components stored later are
    // set once the whole description has been read.
    template <class G, class S>
    TClassBuilder& Reference(std::string name, G get, S set)
    {
        using C = std::remove_pointer_t<std::remove_cvref_t<std::invoke_result_t<G&, T&>>>;
        static_assert(std::is_base_of_v<TComponent, C>, "Reference needs a getter that returns a component pointer");
        TPropInfo& p = Add(std::move(name), TPropKind::pkReference);
        p.ReferenceClass = &ClassInfoOf<C>;
        p.GetReference = [get](void* o) -> TComponent* { return std::invoke(get, Self(o)); };
        p.SetReference = [set](void* o, TComponent* c) { std::invoke(set, Self(o), dynamic_cast<C*>(c)); };
        return *this;
    }

    // An event stored by the name of the root's published method it calls.
    template <class M>
    TClassBuilder& Event(std::string name, M member)
    {
        using Ev = std::remove_cvref_t<std::invoke_result_t<M&, T&>>;
        using Traits = detail::EventTraits<Ev>;
        TPropInfo& p = Add(std::move(name), TPropKind::pkEvent);
        p.Signature = typeid(typename Traits::Signature);
        p.GetMethodName = [member](void* o) { return std::invoke(member, Self(o)).MethodName(); };
        p.SetHandler = [member](void* o, const std::string& method, const std::any& handler) {
            Ev& event = std::invoke(member, Self(o));
            if (!handler.has_value())
                event = Ev();
            else
                event = Ev(method, std::any_cast<typename Traits::Function>(handler));
        };
        return *this;
    }

    // An object owned by T whose properties are stored as "Name.Property". With
    // a getter only, get returns a reference or pointer and the object is changed
    // in place (a picture); with a setter, the value is copied, changed and set
    // back, so that T hears of the change (a font).
    template <class G>
    TClassBuilder& Object(std::string name, G get)
    {
        using N =
            std::remove_cvref_t<typename detail::Pointee<std::remove_cvref_t<std::invoke_result_t<G&, T&>>>::Type>;
        TPropInfo& p = Add(std::move(name), TPropKind::pkObject);
        p.ObjectClass = &ClassInfoOf<N>;
        p.EditObject = [get](void* o, const TPropInfo::ObjectVisitor& visit) {
            N& object = Deref(std::invoke(get, Self(o)));
            if constexpr (std::is_base_of_v<TObject, N>) {
                const TInstance i = InstanceOf(object);
                visit(i.Object, *i.Class);
            } else {
                visit(&object, ClassInfoOf<N>());
            }
        };
        p.ViewObject = p.EditObject;
        return *this;
    }
    template <class G, class S>
    TClassBuilder& Object(std::string name, G get, S set)
    {
        using N = std::remove_cvref_t<std::invoke_result_t<G&, T&>>;
        static_assert(!std::is_base_of_v<TObject, N>, "objects with a setter are copied: use a value class");
        TPropInfo& p = Add(std::move(name), TPropKind::pkObject);
        p.ObjectClass = &ClassInfoOf<N>;
        p.EditObject = [get, set](void* o, const TPropInfo::ObjectVisitor& visit) {
            N copy = std::invoke(get, Self(o));
            visit(&copy, ClassInfoOf<N>());
            std::invoke(set, Self(o), copy);
        };
        p.ViewObject = [get](void* o, const TPropInfo::ObjectVisitor& visit) {
            N copy = std::invoke(get, Self(o));
            visit(&copy, ClassInfoOf<N>());
        };
        return *this;
    }

    // A collection whose items are of itemClass, stored when it has items.
    template <class G>
    TClassBuilder& Collection(std::string name, G get, const TClassInfo& itemClass)
    {
        TPropInfo& p = Add(std::move(name), TPropKind::pkCollection);
        p.ItemClass = &itemClass;
        p.GetCollection = [get](void* o) -> TCollection& { return Deref(std::invoke(get, Self(o))); };
        return *this;
    }

    // Marks the last property as written even when it equals its default.
    TClassBuilder& StoredAlways()
    {
        info_.Properties.back().Default.reset();
        return *this;
    }

    // Writes the last property only while pred(object) is true.
    template <class P>
    TClassBuilder& StoredIf(P pred)
    {
        TPropInfo& p = info_.Properties.back();
        auto previous = std::move(p.StoredIf);
        p.StoredIf = [pred, previous](void* o) {
            return static_cast<bool>(std::invoke(pred, Self(o))) && (!previous || previous(o));
        };
        return *this;
    }

    // A method of a root class that stored events may name.
    template <class C, class... Args>
    TClassBuilder& Method(std::string name, void (C::*method)(Args...))
    {
        static_assert(std::is_base_of_v<C, T>);
        info_.Methods.push_back({std::move(name), typeid(void(Args...)), [method](void* self) -> std::any {
                                     T* object = static_cast<T*>(self);
                                     return std::function<void(Args...)>(
                                         [object, method](Args... args) { (object->*method)(args...); });
                                 }});
        return *this;
    }

    // A field of a root class that reading sets to the component of its name.
    template <class F>
    TClassBuilder& Field(std::string name, F* T::*field)
    {
        static_assert(std::is_base_of_v<TComponent, F>);
        info_.Fields.push_back({std::move(name), &ClassInfoOf<F>,
            [field](void* self, TComponent* c) { static_cast<T*>(self)->*field = dynamic_cast<F*>(c); }});
        return *this;
    }

    TClassInfo Build() { return std::move(info_); }

private:
    static T& Self(void* o) { return *static_cast<T*>(o); }

    template <class X>
    static X& Deref(X& x)
    {
        return x;
    }
    template <class X>
    static X& Deref(X* x)
    {
        return *x;
    }

    static bool IsInt32(const TValue& v)
    {
        const auto* i = std::get_if<std::int64_t>(&v);
        return i && *i >= std::numeric_limits<std::int32_t>::min() && *i <= std::numeric_limits<std::int32_t>::max();
    }

    static TValue NamedValue(TIdentTable idents, int value)
    {
        if (const TIdentName* id = FindIdent(idents, value))
            return TIdent{id->Name};
        return static_cast<std::int64_t>(value);
    }

    template <class Traits>
    static TValue ToSetValue(std::uint32_t bits)
    {
        TSetValue s;
        const TEnumNames names = Traits::Names();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (bits & (1u << i))
                s.Names.emplace_back(names[i]);
        return s;
    }

    TPropInfo& Add(std::string name, TPropKind kind)
    {
        TPropInfo& p = info_.Properties.emplace_back();
        p.Name = std::move(name);
        p.Kind = kind;
        return p;
    }

    TClassInfo info_;
};

} // namespace htmlbtns
