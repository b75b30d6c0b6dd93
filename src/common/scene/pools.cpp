/*
 * Places pooled items, parenting first because the local position and scale are relative to the
 * parent.
 */
#include "common/scene/pools.h"

namespace velmora {

void Commonfun::detail::PlaceInPool(SceneObject& object, SceneObject* parent) {
    if (parent) object.SetParent(parent, true);
    object.GetTransform().SetLocalPosition({0, 0, 0});
    object.GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace velmora
