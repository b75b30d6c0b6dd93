/*
 * Chains variables together as they are constructed, so that `ResetAll` can reach them, newest
 * first.
 */
#include "engine/base/run_static.h"

namespace velmora {
namespace {

// Set before any constructor runs, so no registration is lost.
constinit RunStaticBase* newest = nullptr;

}  // namespace

RunStaticBase::RunStaticBase() : next_(newest) {
    newest = this;
}

void RunStaticBase::ResetAll() {
    for (RunStaticBase* variable = newest; variable; variable = variable->next_) variable->Reset();
}

}  // namespace velmora
