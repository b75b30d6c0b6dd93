/*
 * Free-function wrappers that add to, trim and run callback chains and delegates owned by the
 * caller.
 */
#include "common/collections/callbacks.h"

namespace velmora {

void Commonfun::AddAction(const CallbackChain& fun, const std::string& name, CallbackChain& action) {
    // Compares `name` alone; the names carried inside `fun` play no part.
    if (action.Names(name)) return;
    action.Append(fun);
}

void Commonfun::RemoveAction(const CallbackChain& fun, CallbackChain& action) {
    action.RemoveLast(fun);
}

void Commonfun::InvokeVoidDelegate(const Delegate<void()>& func) {
    func();
}

void Commonfun::InvokeAction(bool isbool, const CallbackChain& fun1, const CallbackChain& fun2) {
    (isbool ? fun1 : fun2)();
}

}  // namespace velmora
