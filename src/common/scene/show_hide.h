#pragma once

#include <array>
#include <concepts>
#include <span>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// Showing, hiding and removing objects in bulk. Missing and destroyed objects are skipped unless a
// line says the entries must exist.
namespace Commonfun {

template <class... Objects>
concept SceneObjects = (std::convertible_to<const Objects&, Ref<SceneObject>> && ...);

void SetActive(bool isActive, std::span<const Ref<SceneObject>> go);
template <class... Objects>
requires SceneObjects<Objects...>
void SetActive(bool isActive, const Objects&... go) {
    const std::array<Ref<SceneObject>, sizeof...(Objects)> list{Ref<SceneObject>(go)...};
    SetActive(isActive, std::span<const Ref<SceneObject>>(list));
}
// The same; kept for callers that hand transforms, which are their objects here.
template <class... Objects>
requires SceneObjects<Objects...>
void SetActive2(bool isActive, const Objects&... go) {
    SetActive(isActive, go...);
}
void SetActive3(bool isActive, const std::vector<Ref<SceneObject>>& list);

// `SetActive` after `delay` scaled seconds (at once for 0 or less), owned by the layer root's object:
// nothing without a timer hub, and nothing once that object is gone. The objects are looked at then.
void SetActiveDelay(float delay, bool isActive, std::vector<Ref<SceneObject>> go);
template <class... Objects>
requires SceneObjects<Objects...>
void SetActiveDelay(float delay, bool isActive, const Objects&... go) {
    SetActiveDelay(delay, isActive, std::vector<Ref<SceneObject>>{Ref<SceneObject>(go)...});
}

// Switches off the object of every component; the entries must exist.
template <class T>
void HideT(const std::vector<Ref<T>>& input) {
    for (const Ref<T>& item : input) item->Object().SetActive(false);
}

void Destroy(const Ref<SceneObject>& obj);
// Destroys every object of the list, then empties it.
void DestroyList(std::vector<Ref<SceneObject>>& list);
// Every direct child goes at the frame's end.
void DestroyChild(const Ref<SceneObject>& obj);
// Destroys the object of every live component; the list keeps its entries.
template <class T>
void Destory(const std::vector<Ref<T>>& input) {
    for (const Ref<T>& item : input) {
        if (T* live = item.Get()) Destroy(Ref<SceneObject>(live->Object()));
    }
}

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::Destory;
using Commonfun::Destroy;
using Commonfun::DestroyChild;
using Commonfun::DestroyList;
using Commonfun::SetActive;
using Commonfun::SetActive2;
using Commonfun::SetActive3;

}  // namespace CommonFunction
}  // namespace velmora
