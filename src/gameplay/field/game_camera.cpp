/*
 * Everything is worked out from the camera's height over the plane at height 0. PerspectiveFix
 * goes from the view angle to the field's size, while AdaptByWidth starts from a wanted width and
 * solves for the angle. Both read the transform's y, so the camera must be in place before
 * FixScreen runs.
 */
#include "gameplay/field/game_camera.h"

#include <cmath>

#include "engine/graphics/scene_graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/data.h"

namespace velmora {
namespace {

// Degrees to radians and back, as a single-precision factor.
constexpr float kDegToRad = 0.017453292f;

}  // namespace

void GameCamera::Describe(TypeBuilder<GameCamera>& type) {
    type.Field("designHeight", &GameCamera::designHeight)
        .Field("designWidth", &GameCamera::designWidth)
        .Field("designAspect", &GameCamera::designAspect);
}

void GameCamera::FixScreen() {
    _camera = Object().GetComponent<SceneCamera>();
    designAspect = 0.5625f;
    designHeight = 1920;
    designWidth = 1080;
    PerspectiveFix(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
}

void GameCamera::PerspectiveFix(float aspect) {
    SceneCamera* camera = _camera.Get();
    if (!camera) return;
    Data& data = *Singleton<Data>::i();
    const float camY = GetTransform().Position().y;
    if (aspect >= designAspect) {
        // Half the angle spans half the height: 60 degrees at y 10 gives 2 * tan(30) * 10, about
        // 11.55.
        data.m_gameHeight = 2 * std::tan(camera->fieldOfView * kDegToRad * 0.5f) * camY;
        data.m_gameWidth = data.m_gameHeight * aspect;
        data.m_worldBase = 1;
    } else {
        AdaptByWidth(8.6f, aspect);
    }
    data.Max_x = data.m_gameWidth * 0.5f - 0.4f;
}

void GameCamera::AdaptByWidth(float _width, float aspect) {
    Data& data = *Singleton<Data>::i();
    const float camY = GetTransform().Position().y;
    data.m_gameWidth = _width;
    data.m_gameHeight = _width / aspect;
    if (SceneCamera* camera = _camera.Get())
        camera->fieldOfView = 2 * std::atan((data.m_gameHeight * 0.5f) / camY) / kDegToRad;
    // An aspect of 0.46 gives (0.5625 - 0.46) * 1.5 + 0.95, about 1.104.
    data.m_worldBase = aspect < designAspect ? (designAspect - aspect) * 1.5f + 0.95f : 0.95f;
}

}  // namespace velmora
