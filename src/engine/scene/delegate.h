#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/entity.h"

namespace velmora {

namespace detail {
uint64_t NextLambdaId();
bool IsAliveEntity(EntityId id);
}  // namespace detail

template <class Signature>
class Delegate;

// A callback that compares by what it calls: a bound method equals any other binding of the same
// method to the same target, and a lambda equals only its own copies. A delegate whose target has
// been destroyed is not called.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A lambda or other function object; it is alive for as long as it exists.
    template <class F>
    requires(!std::same_as<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F function)
        : call_(std::make_shared<std::function<R(Args...)>>(std::move(function))) {
        lambda_ = detail::NextLambdaId();
    }

    // A method of a scene object or component.
    template <class T, class Base>
    requires std::derived_from<T, Base> && std::derived_from<T, Entity> Delegate(T* target,
                                                                                 R (Base::*method)(Args...)) {
        target_ = target->Id();
        std::memcpy(method_.data(), &method, std::min(sizeof(method), method_.size()));
        call_ = std::make_shared<std::function<R(Args...)>>([target, method](Args... args) -> R {
            return (static_cast<Base*>(target)->*method)(std::forward<Args>(args)...);
        });
    }

    explicit operator bool() const { return call_ != nullptr; }
    // True when there is something to call and its target lives.
    bool CanCall() const { return call_ && (!target_ || detail::IsAliveEntity(target_)); }

    // Does nothing (and gives R{}) when empty or when the target is gone.
    R operator()(Args... args) const {
        if (!CanCall()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return (*call_)(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (!call_ || !other.call_) return !call_ && !other.call_;
        if (lambda_ || other.lambda_) return lambda_ == other.lambda_;
        return target_ == other.target_ && method_ == other.method_;
    }

    EntityId Target() const { return target_; }

private:
    std::shared_ptr<std::function<R(Args...)>> call_;
    EntityId target_;
    uint64_t lambda_ = 0;
    std::array<unsigned char, 16> method_{};
};

}  // namespace velmora
