#pragma once

#include <stdexcept>
#include <string>

namespace htmlbtns {

// The platform's errors. Callers that do not care which one catch Exception.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside a list: "List index out of bounds (5)".
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A component rule broken: a duplicate or malformed name.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// An object of the wrong class handed over: "Invalid class typecast".
class EInvalidCast : public Exception {
public:
    EInvalidCast() : Exception("Invalid class typecast") { }
};

// An assignment between persistent objects that do not know each other.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

[[noreturn]] inline void ListIndexError(long long index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace htmlbtns
