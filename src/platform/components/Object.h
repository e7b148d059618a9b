#pragma once

#include <htmlbtns/platform_export.h>

#include <string>

namespace htmlbtns {

struct TClassInfo;

// The root of every class that a stored description can name. Each such class
// declares its own StaticClass() and overrides ClassType() with it:
//
//   static const TClassInfo& StaticClass();
//   const TClassInfo& ClassType() const override { return StaticClass(); }
class HTMLBTNS_PLATFORM_EXPORT TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassType() const { return StaticClass(); }

    const std::string& ClassName() const;
    bool InheritsFrom(const TClassInfo& cls) const;
};

// An object whose values can be copied from another and stored.
class HTMLBTNS_PLATFORM_EXPORT TPersistent : public TObject {
public:
    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    // Copies Source's values. A class that knows Source's class overrides this;
    // otherwise Source is asked to copy itself into this object (AssignTo), and
    // when neither knows the other an EConvertError names both classes.
    virtual void Assign(const TPersistent* Source);

protected:
    virtual void AssignTo(TPersistent* Dest) const;
};

} // namespace htmlbtns
