#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "gameplay/field/door3d.h"

namespace velmora {

// The box of the play field: walls, floor and hole, fitted to the visible field at every level start.
// It sits outside `m_objPlane`, at unit scale; the level root and its pieces are made under it.
class Game3D : public Component {
public:
    static inline Ref<Game3D> i;  // the live box; set at creation and never cleared
    // Collected pieces ride the belt on this layer, set apart from the box's pieces (layer 0): the
    // barrier stands between them, and met they would keep the whole pile awake for the ride.
    static constexpr int kBeltLayer = 8;

    Ref<SceneObject> m_objPlane;     // the whole field: shown from a level's start until leaving
    Ref<SceneObject> m_upPlane;      // the far wall
    Ref<SceneObject> m_bottomPlane;  // the floor's near edge: a piece nearer than it is over the hole
    Ref<SceneObject> m_leftPlane;
    Ref<SceneObject> m_rightPlane;
    Ref<SceneObject> m_doorPlane;     // the hole's plane, parent of the fall-in effects
    Ref<SceneObject> m_planeCenter;   // the floor
    Ref<Door3d> m_door;               // the hole; its z is where pieces drop
    int UpSpeed = 50;                 // lift speed of a picked piece, units a second
    int DownSpeed = 20;               // reserved
    float MoveAwaySpeed = 0.9f;       // divides the time of a collected piece's ride
    float MoveToScrollOffset = 0.1f;  // reserved
    float m_topH = 2;                 // reserved
    float m_bottomH = 5;              // reserved
    float m_gameLeftHeigth = 8;       // depth of the box, refitted at every level start

    static void Describe(TypeBuilder<Game3D>& type);
    void OnCreated() override;

    // Shows the field, fits it and starts the hole's belt.
    void StartGame();
    // Fits the walls, floor and hole to `Data.m_gameWidth` and `m_gameHeight`; sets `Data.Max_z`.
    void AdaptGameRect();
    void LevaeGame();
};

}  // namespace velmora
