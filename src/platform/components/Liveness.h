#pragma once

#include <htmlbtns/platform_export.h>

#include <memory>

namespace htmlbtns {

// Whether an object still exists, asked after running code that may have
// destroyed it: a handler of one of its events, which may delete the object,
// its parent or its owner. Taken before the code runs; reads false from the
// moment the object starts being destroyed.
//
//   const TLiveness alive = Liveness();
//   Click();
//   if (!alive)
//       return;
class HTMLBTNS_PLATFORM_EXPORT TLiveness {
public:
    TLiveness() = default;
    explicit operator bool() const { return !token_.expired(); }

private:
    friend class TLifeToken;
    explicit TLiveness(std::weak_ptr<const bool> token) : token_(std::move(token)) { }

    std::weak_ptr<const bool> token_;
};

// What an object holds to hand out TLiveness: alive until Expire, or until the
// object (and so the token) is destroyed.
class HTMLBTNS_PLATFORM_EXPORT TLifeToken {
public:
    TLiveness Liveness() const { return TLiveness(token_); }
    void Expire() { token_.reset(); }

private:
    std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};

} // namespace htmlbtns
