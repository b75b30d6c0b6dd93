/*
 * Finds the running engine's input state afresh on each call, so callers should not keep the
 * reference beyond that engine.
 */
#include "engine/host/input_module.h"

namespace velmora {

const InputState& Input() {
    static const InputState none;
    if (!Engine::Exists()) return none;
    const InputModule* module = Engine::Current().Module<InputModule>();
    // `State` has no const overload, hence the cast; the result goes out as const again.
    return module ? const_cast<InputModule*>(module)->State() : none;
}

}  // namespace velmora
