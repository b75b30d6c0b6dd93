#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

class SceneObject;

// The numbers a clip can drive. Built in, relative to the object: "position.x|y|z" and "euler.x|y|z"
// and "scale.x|y|z" (all local), and "active" (on above 0.5). Other layers add their own, such as
// "CanvasGroup.alpha"; they go with each new engine, so register them after creating it.
namespace AnimatedProperties {

using Setter = std::function<void(SceneObject& object, float value)>;

// Replaces an earlier setter of the same name.
void Register(std::string name, Setter setter);
// A registered setter, or null; the built-in names are not listed here.
const Setter* Find(std::string_view name);

}  // namespace AnimatedProperties
}  // namespace velmora
