/*
 * Shows the hole and keeps the textures of its belt planes scrolling from `StartGame` until
 * `EndGame`.
 */
#include "gameplay/field/door3d.h"

#include <memory>

#include "core/animation/widget_animations.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/scene/scene_object.h"

namespace velmora {

void Door3d::Describe(TypeBuilder<Door3d>& type) {
    type.Field("_plane1", &Door3d::_plane1)
        .Field("_plane2", &Door3d::_plane2)
        .Field("_plane3", &Door3d::_plane3);
}

void Door3d::StartGame() {
    EndGame();
    Object().SetActive(true);
    for (const Ref<SceneObject>& plane : {_plane1, _plane2, _plane3}) {
        SceneObject* object = plane.Get();
        MeshRenderer* renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
        MaterialAsset* own = renderer ? renderer->MaterialInstance(0) : nullptr;
        // A plane that is unset, or has no renderer or material, is skipped and the others still
        // scroll.
        if (!own) continue;
        // The plane's own copy, which lives as long as its renderer and so outlasts the scroll on it.
        std::shared_ptr<MaterialAsset> material(std::shared_ptr<MaterialAsset>{}, own);
        // `material` shares ownership with an empty pointer, so it counts no references and does
        // not delete the material that the renderer owns.
        AniUVOffect::Create(*object, material, 1.0f, 4.0f, 0.0f, Delegate<void()>{}, nullptr, true);
    }
}

void Door3d::EndGame() {
    Object().SetActive(false);
    for (const Ref<SceneObject>& plane : {_plane1, _plane2, _plane3}) {
        if (SceneObject* object = plane.Get()) AniBase::Shop<AniUVOffect>(*object);
    }
}

}  // namespace velmora
