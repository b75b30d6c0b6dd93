/*
 * Hands the wait to the world's timed destroy, so no countdown is kept here.
 */
#include "core/timing/delayed_removal.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace velmora {

void DelayDestory::OnFirstFrame() {
    Object().GetWorld().Destroy(Object(), delay);
}

}  // namespace velmora
