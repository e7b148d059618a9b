/*
 * Works on the chains of TClassInfo records linked through Parent. It provides ancestry tests,
 * pointer upcasts, lookups of properties, methods and fields by name, and a process-wide registry
 * for finding a class by name.
 */
#include "ClassInfo.h"

#include "platform/components/Object.h"
#include "platform/components/TextCompare.h"

#include <algorithm>

namespace htmlbtns {

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const
{
    for (const TClassInfo* c = this; c; c = c->Parent)
        if (c == &ancestor)
            return true;
    return false;
}

// Converts one step at a time, applying each class's ToParent where one is set and passing the
// pointer through unchanged where not. Returns nullptr when ancestor is not in the chain.
void* TClassInfo::Upcast(void* p, const TClassInfo& ancestor) const
{
    const TClassInfo* c = this;
    while (c && c != &ancestor) {
        p = c->ToParent ? c->ToParent(p) : p;
        c = c->Parent;
    }
    return c ? p : nullptr;
}

std::vector<const TClassInfo*> TClassInfo::Lineage() const
{
    std::vector<const TClassInfo*> out;
    for (const TClassInfo* c = this; c; c = c->Parent)
        out.push_back(c);
    // Reversed so the outermost ancestor comes first and this class last.
    std::reverse(out.begin(), out.end());
    return out;
}

namespace {
// Searches the class's own list before its ancestors' lists, so a member redeclared in a
// descendant is found there first. The result also names the class that declared the member.
template <class Member>
TClassInfo::Found<Member> FindIn(const TClassInfo* cls, std::string_view name, std::vector<Member> TClassInfo::*list)
{
    for (const TClassInfo* c = cls; c; c = c->Parent)
        for (const Member& m : c->*list)
            if (SameText(m.Name, name))
                return {&m, c};
    return {};
}

std::vector<const TClassInfo*>& Registry()
{
    // Created on first use, so RegisterClass may run during static initialization whatever order
    // the statics are built in.
    static std::vector<const TClassInfo*> classes;
    return classes;
}
} // namespace

TClassInfo::Found<TPropInfo> TClassInfo::FindProperty(std::string_view name) const
{
    return FindIn(this, name, &TClassInfo::Properties);
}

TClassInfo::Found<TPublishedMethod> TClassInfo::FindMethod(std::string_view name) const
{
    return FindIn(this, name, &TClassInfo::Methods);
}

TClassInfo::Found<TPublishedField> TClassInfo::FindField(std::string_view name) const
{
    return FindIn(this, name, &TClassInfo::Fields);
}

TInstance InstanceOf(TObject& object)
{
    const TClassInfo& cls = object.ClassType();
    return {cls.FromObject(&object), &cls};
}

void RegisterClass(const TClassInfo& cls)
{
    auto& classes = Registry();
    // Registration is by address, so registering the same record twice keeps one entry.
    if (std::find(classes.begin(), classes.end(), &cls) == classes.end())
        classes.push_back(&cls);
}

void UnRegisterClass(const TClassInfo& cls) { std::erase(Registry(), &cls); }

const TClassInfo* FindClass(std::string_view name)
{
    // When two registered classes share a name, the one registered first is returned.
    for (const TClassInfo* c : Registry())
        if (SameText(c->Name, name))
            return c;
    return nullptr;
}

} // namespace htmlbtns
