#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/component/my_behaviour.h"
#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

class MeshRenderer;
class MeshCollider;
class Rigidbody;
class clearFX;
class ItemRecieveFX;

// What a piece is doing. Only `Normal` pieces can be picked, or chosen by a prop or a special piece.
enum class CellState : int32_t {
    Normal = 0,
    ClickUp = 1,     // held under the finger, or flicked toward the hole
    AutoChoose = 2,  // flying to the hole by the magnet
    Lightning = 3,   // marked for removal by the lightning piece
    Collecting = 4,  // falling through the hole
    Collected = 5,   // riding away under the hole
    Dead = 6,        // recycled
};

// One physical piece in the box (template "Cell3D"): its kind, its look, and what happens to it from
// the drop into the box to the ride away under the hole. Kinds above 1000 are special pieces: 1001
// lightning, 1002 clock, 1003 enlarger.
class Cell3D : public MyBehaviour {
public:
    static inline Ref<Cell3D> i;  // the piece made last

    Ref<MeshRenderer> m_mesh;
    Ref<MeshCollider> m_colMesh;
    Ref<Rigidbody> m_body;
    Vec3 m_baseScale{0, 0, 0};
    float m_scaleByObs = 1;  // the enlarger's factor; kept for later lifts and releases
    bool m_hasMark = false;
    Ref<clearFX> m_markTx;
    Ref<ItemRecieveFX> m_moguTx;
    Ref<ItemRecieveFX> m_obsTx;
    Ref<ItemRecieveFX> m_autoTx;
    int m_id = 0;
    std::vector<std::string> listAni;  // fall-in effects of the special kinds, by kind - 1001
    CellState m_state = CellState::Normal;

    static void Describe(TypeBuilder<Cell3D>& type);
    // A new piece of the template "Cell3D" under `parent`; also kept in `i`.
    static Cell3D* Create(SceneObject* parent);

    void OnAwake() override;

    // Gives the piece its kind, look, drop position and physics; the kind's look must be loaded into
    // `Data.m_models` first.
    void SetInit(int id, int _idx);
    void ResetPyData(int _id, bool _isUI);
    // Re-centres the mesh on its bounds, so the piece turns about the middle of its shape.
    void ResetPivot();
    void InitPosByLevel(float _pos_y, int _idx);
    void InitGuidePos(float _pos_y);
    void InitNormalPos(float _pos_y);
    // A uniform scale animation that replaces a running one.
    void DoLocalScale(float _start, float _end, float _duration, float _delay);
    // On: the body awake and its collider touching; off: still, asleep and passing through everything.
    void SetPyEnable(bool _enable);
    void AddMarkTx();
    void DoMark();
    float GetPosY() const;

    // Touch: lift, carry to the field point (x, z) given as (x, y), release, flick.
    void OnChoose();
    void CellFlyUp();
    void OnMove(Vec3 _posMove);
    // Over the hole: nearer than the floor's near edge.
    bool IsTouchTarget() const;
    void EnableGravity();
    void OnUnChoose();
    void RayDirectToHall();
    void FlyToHall(float _delay);
    float GetDistanceToTarget() const;

    // The level logic's verdicts.
    void OnChooseFail();
    void DoFallDown();
    void DoFallInHoll();

    void MoveAway();
    void OutBackNormal();
    void RemoveTx();

    // Props and special pieces.
    void AutoPick();
    void RemoveByShake();
    void OnUpSet();
    void DoScaleByObs();
    // A plain piece lying in the box: what props and special pieces may choose.
    bool IsNormal() const;

    void DoRecycleData();
    void StopAllAction();
    void DoScaleAni(float _x, float _y, float _z, float _time);
    void ShowOutLine() {}
    void CellDownByGra([[maybe_unused]] float _forceZ) {}

    void OnCollisionEnter(const Collision& collision) override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    void ArriveAtHole();
    void EndFallDown();
    void EndFallInHoll();
    void EndRide();
    void EndRemoveByShake();
    void FreeConstraints();
    void PushTowardHole();
    void PushSideways();
    void ShowTutorialNext();
    void WakeNeighbours() const;

    // Where the body is driven each step while it is lifted or carried with its physics on.
    bool gravity_ = true;  // what the body gets whenever its physics is on
    bool driving_ = false;
    Vec3 driveTarget_{0};
    float driveSpeed_ = 0;
};

}  // namespace velmora
