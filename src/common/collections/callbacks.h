#pragma once

#include <string>

#include "common/collections/callback_chain.h"
#include "engine/scene/delegate.h"

namespace velmora {

namespace Commonfun {

// Appends `fun` to `action` unless `action` already calls a function named `name`.
void AddAction(const CallbackChain& fun, const std::string& name, CallbackChain& action);
// Takes the last occurrence of `fun` out of `action`.
void RemoveAction(const CallbackChain& fun, CallbackChain& action);
// Calls `func` when it is set and its target lives. Takes the timer hub's `DelayFunction::VoidDelegate`,
// which is `Delegate<void()>`.
void InvokeVoidDelegate(const Delegate<void()>& func);
// Calls `fun1` when `isbool`, else `fun2`. Throws std::bad_function_call when the chosen one is unset.
void InvokeAction(bool isbool, const CallbackChain& fun1, const CallbackChain& fun2);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::AddAction;
using Commonfun::InvokeVoidDelegate;
using Commonfun::RemoveAction;

}  // namespace CommonFunction
}  // namespace velmora
