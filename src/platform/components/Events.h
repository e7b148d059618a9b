#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace htmlbtns {

class TObject;

// An event: a handler that is called only when one is assigned. A handler bound
// from a stored description remembers the name of the method it came from, so
// that writing the description again names the same method.
//
// A handler may destroy the object whose event it handles, and with it the
// event: the call keeps the handler itself alive until it returns.
template <class... Args>
class TEvent {
public:
    using Handler = std::function<void(Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) { }
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, TEvent>) TEvent(F handler)
        : bound_(Share(Handler(std::move(handler)), {}))
    {
    }
    TEvent(std::string methodName, Handler handler) : bound_(Share(std::move(handler), std::move(methodName))) { }

    explicit operator bool() const { return bound_ && bound_->Call; }
    void operator()(Args... args) const
    {
        if (const std::shared_ptr<const Bound> running = bound_; running && running->Call)
            running->Call(args...);
    }
    // The published method this handler was bound to by name; empty otherwise.
    const std::string& MethodName() const
    {
        static const std::string none;
        return bound_ ? bound_->MethodName : none;
    }

private:
    // The handler and its method's name live together, behind one pointer: a
    // control has a score of events and most of them stay unassigned.
    struct Bound {
        Handler Call;
        std::string MethodName;
    };

    static std::shared_ptr<const Bound> Share(Handler handler, std::string methodName)
    {
        if (!handler && methodName.empty())
            return nullptr;
        return std::make_shared<const Bound>(Bound{std::move(handler), std::move(methodName)});
    }

    std::shared_ptr<const Bound> bound_;
};

// The common event: only the object that raised it.
using TNotifyEvent = TEvent<TObject*>;

// A handler that calls a member function of one object.
template <class C, class... Args>
TEvent<Args...> MethodEvent(C* object, void (C::*method)(Args...))
{
    return TEvent<Args...>([object, method](Args... args) { (object->*method)(args...); });
}

} // namespace htmlbtns
