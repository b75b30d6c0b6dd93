/*
 * Fits the box to the visible field and switches it on and off with a level. `StartGame` shows the
 * planes, sizes them, then starts the door's scroll. `AdaptGameRect` derives the depth from the
 * height in `Data` and writes it back as `Max_z`, which drop positions and pointer limits depend
 * on, so it must run before pieces are placed. It computes each value from scratch, so running it
 * again does not add up.
 */
#include "gameplay/field/game3d.h"

#include <string>

#include "engine/base/log.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "gameplay/field/door3d.h"
#include "gameplay/level/data.h"

namespace velmora {
namespace {

void SetWorldZ(SceneObject& object, float z) {
    const Vec3 at = object.GetTransform().Position();
    object.GetTransform().SetPosition({at.x, at.y, z});
}

void SetWorldX(SceneObject& object, float x) {
    const Vec3 at = object.GetTransform().Position();
    object.GetTransform().SetPosition({x, at.y, at.z});
}

}  // namespace

void Game3D::Describe(TypeBuilder<Game3D>& type) {
    type.Field("m_objPlane", &Game3D::m_objPlane)
        .Field("m_upPlane", &Game3D::m_upPlane)
        .Field("m_bottomPlane", &Game3D::m_bottomPlane)
        .Field("m_leftPlane", &Game3D::m_leftPlane)
        .Field("m_rightPlane", &Game3D::m_rightPlane)
        .Field("m_doorPlane", &Game3D::m_doorPlane)
        .Field("m_planeCenter", &Game3D::m_planeCenter)
        .Field("m_door", &Game3D::m_door)
        .Field("UpSpeed", &Game3D::UpSpeed)
        .Field("DownSpeed", &Game3D::DownSpeed)
        .Field("MoveAwaySpeed", &Game3D::MoveAwaySpeed)
        .Field("MoveToScrollOffset", &Game3D::MoveToScrollOffset)
        .Field("m_topH", &Game3D::m_topH)
        .Field("m_bottomH", &Game3D::m_bottomH)
        .Field("m_gameLeftHeigth", &Game3D::m_gameLeftHeigth);
}

void Game3D::OnCreated() {
    i = this;
    // Pieces riding away are put on `kBeltLayer`, so they no longer collide with what is on layer
    // 0.
    Physics::SetLayersApart(0, kBeltLayer);
}

void Game3D::StartGame() {
    m_objPlane->SetActive(true);
    AdaptGameRect();
    m_door->StartGame();
}

void Game3D::AdaptGameRect() {
    Data& data = *Singleton<Data>::i();
    const float width = data.m_gameWidth;
    const float height = data.m_gameHeight;
    // A field height of 19.2 gives a depth of 11.6 and a `Max_z` of 5.8.
    const float depth = (height - 3.6f) - 4;
    m_gameLeftHeigth = depth;
    data.Max_z = depth * 0.5f;
    Log::Info("dd Data.i.m_gameHeight = " + std::to_string(height) + "leftH = " + std::to_string(depth) +
              "Screen Height =" + std::to_string(Screen::Height()));

    SetWorldZ(*m_upPlane, depth * 0.5f);

    Transform& left = m_leftPlane->GetTransform();
    left.SetLocalScale({1, 20, depth * 0.1f + 0.6f});
    SetWorldX(*m_leftPlane, width * -0.5f + 0.6f);

    Transform& right = m_rightPlane->GetTransform();
    right.SetLocalScale({1, 20, depth * 0.1f});
    const Vec3 rightAt = right.Position();
    right.SetPosition({width * 0.5f - 0.6f, rightAt.y, 1.36f});

    // At depth 11.6 the floor edge lies at z = -4.1 and the hole at -5.3. `Cell3D` compares
    // against this plane to decide whether a piece is over the hole, so moving it shifts where a
    // release counts.
    SetWorldZ(*m_bottomPlane, (depth * -0.5f + 1) + 0.7f);
    const float holeZ = (depth * -0.5f - 0.2f) + 0.7f;
    SetWorldZ(*m_doorPlane, holeZ);
    SetWorldZ(m_door->Object(), holeZ);

    Transform& floor = m_planeCenter->GetTransform();
    // Only z follows the depth; x and y keep the scale they already have.
    const Vec3 floorScale = floor.LocalScale();
    floor.SetLocalScale({floorScale.x, floorScale.y, depth + 10});
}

void Game3D::LevaeGame() {
    m_objPlane->SetActive(false);
    m_door->EndGame();
}

}  // namespace velmora
