/*
 * Supplies a resource name constant of the kind panel code passes to InstancePrefab.
 */
#pragma once

namespace velmora::ResourceId {

inline constexpr const char* PanelDemo = "PanelDemo";

}  // namespace velmora::ResourceId
