/*
 * Declares the prefab template without a body: callers compile, but linking needs a definition.
 */
#pragma once

#include <string_view>

#include "engine/scene/transform.h"

namespace velmora::Commonfun {

template <class T>
T* InstancePrefab(std::string_view name, Transform* parent);

}  // namespace velmora::Commonfun
