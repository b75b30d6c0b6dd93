#pragma once

#include <any>
#include <cstddef>

#include "engine/scene/ref.h"

namespace velmora {

enum class CompareType : int {
    Greater = 0,
    Less = 1,
    Equal = 2,
    GreaterEqual = 3,
    LessEqual = 4,
    NotEqual = 5,
};

namespace Commonfun {

namespace detail {
template <class T>
bool IsSet(const T* target) {
    return target != nullptr;
}
// Set means it was given a target, alive or not.
template <class T>
bool IsSet(const Ref<T>& target) {
    return static_cast<bool>(target.Id());
}
inline bool IsSet(std::nullptr_t) {
    return false;
}
}  // namespace detail

// `current` compared with `target` as `type` says; false for a value outside the kinds.
bool HehaviorTreeCompare(CompareType type, float current, float target);
// `obj` holds a list of untyped values with at least `length` items; a list of anything narrower
// does not count.
bool IsObjectLength(const std::any& obj, int length);
// No argument is missing; true for none. A destroyed component still counts as given.
template <class... Targets>
bool IsTargetNotNull(const Targets&... target) {
    return (detail::IsSet(target) && ...);
}

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::HehaviorTreeCompare;
using Commonfun::IsObjectLength;
using Commonfun::IsTargetNotNull;

}  // namespace CommonFunction
}  // namespace velmora
