/*
 * Registers the root classes and answers class name and ancestry through the virtual ClassType, so
 * an object reports its most derived class. Assign hands a non-null source to that source's
 * AssignTo. The base AssignTo refuses, so when neither side overrides, the call ends in an
 * EConvertError naming both classes.
 */
#include "Object.h"

#include "Exceptions.h"
#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

const TClassInfo& TObject::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TObject>("TObject").Build();
    return info;
}

const std::string& TObject::ClassName() const { return ClassType().Name; }

bool TObject::InheritsFrom(const TClassInfo& cls) const { return ClassType().InheritsFrom(cls); }

const TClassInfo& TPersistent::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TPersistent, TObject>("TPersistent").Build();
    return info;
}

void TPersistent::Assign(const TPersistent* Source)
{
    if (Source) {
        Source->AssignTo(this);
        return;
    }
    throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* Dest) const
{
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + Dest->ClassName());
}

} // namespace htmlbtns
