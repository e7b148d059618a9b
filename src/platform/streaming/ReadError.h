#pragma once

#include "Value.h"

#include "platform/components/Exceptions.h"

#include <string>

namespace htmlbtns {

// A stored description that cannot be read: what is wrong, and where.
class EReadError : public Exception {
public:
    EReadError(const std::string& what, TLocation where, const std::string& source = {})
        : Exception(Compose(what, where, source)), what_(what), where_(where)
    {
    }
    const TLocation& Where() const { return where_; }
    // The same error, said of a named source ("MainForm.txt, line 3, ...").
    EReadError In(const std::string& source) const { return EReadError(what_, where_, source); }

private:
    static std::string Compose(const std::string& what, const TLocation& where, const std::string& source)
    {
        std::string place = source;
        if (where.Known)
            place += (place.empty() ? "" : ", ") + where.ToString();
        return place.empty() ? what : place + ": " + what;
    }
    std::string what_;
    TLocation where_;
};

// A tree that cannot be written in a form (a name too long for the binary form).
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// Descriptions nest objects and collections no deeper than this.
constexpr int kMaxDescriptionDepth = 64;

} // namespace htmlbtns
