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
    TEvent(std::nullptr_t) {}
    template <class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, TEvent>)
    TEvent(F handler) : handler_(Share(Handler(std::move(handler))))
    {
    }
    TEvent(std::string methodName, Handler handler)
        : handler_(Share(std::move(handler))), methodName_(std::move(methodName))
    {
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()(Args... args) const
    {
        if (const std::shared_ptr<const Handler> running = handler_)
            (*running)(args...);
    }
    // The published method this handler was bound to by name; empty otherwise.
    const std::string& MethodName() const { return methodName_; }

private:
    static std::shared_ptr<const Handler> Share(Handler handler)
    {
        return handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
    }

    std::shared_ptr<const Handler> handler_;
    std::string methodName_;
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
