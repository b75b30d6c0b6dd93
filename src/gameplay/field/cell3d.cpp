/*
 * Carries one piece through its life: the drop into the box, the lift and drag, the flight to the
 * hole, the fall through it, the ride away and recycling. `m_state` ties the stages together:
 * touch and prop calls set it, the collision and per-frame hooks test it, and finished animations
 * call private methods that start the next stage. Whether a piece counts is left to `Data`, which
 * hears of an arrival through `DoCellAroundTarget`. A piece is moved either by physics, driven
 * toward `driveTarget_`, or by a position animation, so `driving_` is cleared before a flight
 * begins.
 */
#include "gameplay/field/cell3d.h"

#include <algorithm>

#include "common/scene/templates.h"
#include "common/widgets/widget_setters.h"
#include "content/settings/settings_assets.h"
#include "core/animation/position_animations.h"
#include "core/animation/rotation_animations.h"
#include "core/animation/scale_animations.h"
#include "core/effects/effect_objects.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/physics/physics_components.h"
#include "gameplay/field/door3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

Data& Game() {
    return *Singleton<Data>::i();
}

ScaleActData ClickScale() {
    // Without a config, or without its click entry, a default `ScaleActData` is returned by value,
    // so callers need no null check.
    const ConfigOther* config = ConfigOther::i();
    return config && config->m_clickScale ? *config->m_clickScale : ScaleActData{};
}

// Fast enough that a carried piece keeps up with any finger; the solver still sees a gentle push.
constexpr float kCarrySpeed = 1000;

}  // namespace

void Cell3D::Describe(TypeBuilder<Cell3D>& type) {
    type.Field("m_mesh", &Cell3D::m_mesh)
        .Field("m_colMesh", &Cell3D::m_colMesh)
        .Field("m_body", &Cell3D::m_body);
}

Cell3D* Cell3D::Create(SceneObject* parent) {
    Cell3D* made = Commonfun::InstancePrefab<Cell3D>("Cell3D", parent);
    i = made;
    return made;
}

void Cell3D::OnAwake() {
    listAni = {"starStaffFX", "ClockFX", "magnifierFX"};
}

// --- making a piece ---

void Cell3D::SetInit(int id, int _idx) {
    m_id = id;
    m_state = CellState::Normal;
    // This must come before the placing and scaling below: it sets `m_baseScale`, which the growth
    // animation multiplies, and it resets the local scale that is then overwritten with 0.01.
    ResetPyData(id, false);
    float y = Random::Range(1.8f, 2.5f);
    if (id > 1000) {
        y = Random::Range(2.0f, 3.0f);
        Game().InitObsTx(*this);
    }
    InitPosByLevel(y, _idx);
    GetTransform().SetEulerAngles({static_cast<float>(Random::Range(0, 360)),
                                   static_cast<float>(Random::Range(0, 360)),
                                   static_cast<float>(Random::Range(0, 360))});
    // For the first 0.15 seconds the piece can only fall straight down. It has grown to full size
    // by then (0.08 seconds at the longest), and the push toward the hole follows at 0.35, when x
    // and z are free again.
    m_body->SetConstraints(FreezePositionX | FreezePositionZ);
    GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    DoLocalScale(0.01f, m_baseScale.x * m_scaleByObs, Random::Range(0.04f, 0.08f), 0);
    SetPyEnable(true);
    DelayFunction::Static_RunFunctionForSeconds({this, &Cell3D::FreeConstraints}, &Object(), 0.15f);
    DelayFunction::Static_RunFunctionForSeconds({this, &Cell3D::PushTowardHole}, &Object(), 0.35f);
}

void Cell3D::ResetPyData(int _id, bool _isUI) {
    auto& models = Game().m_models;
    const auto found = models.find(_id);
    // A kind that is not loaded or has no mesh leaves the mesh, hull, materials and base scale as
    // they were; only the error is logged.
    if (found == models.end() || !found->second.m_mesh) {
        Log::Error("Cell3D: the look of piece kind " + std::to_string(_id) + " is not loaded");
        return;
    }
    ModelData& md = found->second;
    // Centring is done once per kind: the first piece makes the centred mesh and stores it in the
    // model data, and later pieces share it. Both branches have to set the collider hull, which
    // `ResetPivot` does in the second.
    if (md.m_centred) {
        m_mesh->mesh = md.m_centred;
        m_colMesh->SetHull(md.m_centred->data.hull);
    } else {
        m_mesh->mesh = md.m_mesh;
        ResetPivot();
        md.m_centred = m_mesh->mesh;
    }
    m_mesh->sharedMaterials = md.m_mater;
    m_mesh->ResetMaterials();
    m_baseScale = md.m_scale;
    // Only the transform gets the factor of 100 for UI use. `m_baseScale` keeps the field size, so
    // later animations must start from it knowingly: a base of 0.5 shows as 50 in the UI.
    GetTransform().SetLocalScale(_isUI ? m_baseScale * 100.0f : m_baseScale);
}

void Cell3D::ResetPivot() {
    if (!m_mesh->mesh) return;
    std::shared_ptr<MeshAsset> own = m_mesh->mesh->Centred();
    // The hull is read before the move on the next line, because `own` is empty afterwards.
    m_colMesh->SetHull(own->data.hull);
    m_mesh->mesh = std::move(own);
}

void Cell3D::InitPosByLevel(float _pos_y, int _idx) {
    const int level = Game().LevelIndex();
    // On level 1 each piece of kind 62 gets the guide position and a highlight. On levels 16, 21
    // and 31 only index 0 of the listed kind does: on level 16, kind 1001 with index 0 is guided,
    // but with index 3 it drops at a normal position.
    const bool guideKind = (level == 1 && m_id == 62) || (level == 16 && m_id == 1001) ||
                           (level == 21 && m_id == 1002) || (level == 31 && m_id == 1003);
    const bool candidate = _idx == 0 || (level == 1 && m_id == 62);
    if (candidate && guideKind) {
        InitGuidePos(_pos_y);
        if (level == 1) AddMarkTx();
    } else {
        InitNormalPos(_pos_y);
    }
}

void Cell3D::InitNormalPos(float _pos_y) {
    const Data& data = Game();
    // The lower z bound works out as 2.9 - `Max_z`, which is 1.2 inside the floor edge that
    // `AdaptGameRect` sets at 1.7 - `Max_z`. With `Max_z` 6 and `MaxBody` 0.5, z runs from -3.1 to
    // 5.5.
    GetTransform().SetPosition({Random::Range(data.MaxBody - data.Max_x, data.Max_x - data.MaxBody), _pos_y,
                                Random::Range(((0.2f - data.Max_z) + 2) + 0.7f, data.Max_z - data.MaxBody)});
}

void Cell3D::InitGuidePos(float _pos_y) {
    const Data& data = Game();
    // Differs from the normal drop only in the upper z bound of 0, which keeps the piece in the
    // half of the box nearer the hole.
    GetTransform().SetPosition({Random::Range(data.MaxBody - data.Max_x, data.Max_x - data.MaxBody), _pos_y,
                                Random::Range(((0.2f - data.Max_z) + 2) + 0.7f, 0.0f)});
}

void Cell3D::FreeConstraints() {
    m_body->SetConstraints(None);
}

void Cell3D::PushTowardHole() {
    // The hole lies at the negative z end, hence the negative force.
    m_body->AddForce({0, 0, static_cast<float>(Random::Range(-80, -40))});
}

void Cell3D::DoLocalScale(float _start, float _end, float _duration, float _delay) {
    AniBase::Shop<AniScale>(Object());
    AniScale::Create(Object(), _start, _end, _duration, _delay);
}

void Cell3D::SetPyEnable(bool _enable) {
    if (_enable) {
        m_colMesh->SetEnabled(true);
        // Uses `gravity_` rather than true, because `OnMove` switches physics on repeatedly during
        // a carry. `CellFlyUp` has cleared the flag by then, so the carried piece keeps floating.
        m_body->SetUseGravity(gravity_);
        m_body->WakeUp();
        return;
    }
    m_body->SetVelocity({0, 0, 0});
    m_body->SetAngularVelocity({0, 0, 0});
    m_body->Sleep();
    // Asleep it stays where it is: without its collider it would otherwise fall through the floor.
    m_body->SetUseGravity(false);
    m_colMesh->SetEnabled(false);
}

void Cell3D::AddMarkTx() {
    m_markTx = clearFX::Create(&Object());
    const MeshRenderer* renderer = m_mesh.Get();
    if (m_markTx && renderer && renderer->mesh) {
        m_markTx->GetTransform().SetLocalPosition(renderer->mesh->bounds.Center());
        m_markTx->FitTo(renderer->mesh->bounds);
    }
}

void Cell3D::DoMark() {
    // The flag is set here and not in `AddMarkTx`, so the highlight given to guide pieces on level
    // 1 does not count as a mark.
    m_hasMark = true;
    AddMarkTx();
}

float Cell3D::GetPosY() const {
    return GetTransform().Position().y;
}

// --- touch ---

void Cell3D::OnChoose() {
    m_state = CellState::ClickUp;
    Commonfun::PlayAudio(20);
    CellFlyUp();
}

void Cell3D::CellFlyUp() {
    // Lifts straight up: x and z are frozen, gravity is off, and `OnFixedUpdate` drives the body
    // to the height `Move_y`. `EnableGravity` undoes all of this, so each lift has to end in a
    // call to it.
    m_body->SetConstraints(FreezePositionX | FreezePositionZ);
    gravity_ = false;
    m_body->SetUseGravity(false);
    const Vec3 at = GetTransform().Position();
    driving_ = true;
    driveTarget_ = {at.x, Game().Move_y, at.z};
    driveSpeed_ = static_cast<float>(Game3D::i ? Game3D::i->UpSpeed : 50);
    m_colMesh->SetBounciness(0);
    const ScaleActData click = ClickScale();
    // Starting at the current scale avoids a jump when another scale animation is cut short. A
    // click scale of 1.2, a base of 0.5 and an enlarger factor of 1.5 give a target of 0.9.
    DoLocalScale(GetTransform().LocalScale().x, click._scale * m_baseScale.x * m_scaleByObs, click._time, 0);
    WakeNeighbours();
}

void Cell3D::OnMove(Vec3 _posMove) {
    // The incoming point is (x, depth), so its y becomes world z and the height is fixed at
    // `Move_y`.
    const Vec3 target{_posMove.x, Game().Move_y, _posMove.y};
    const bool overHole = Game3D::i && target.z < Game3D::i->m_bottomPlane->GetTransform().Position().z;
    // The target is stored over the hole too, although the disabled collider stops the drive
    // there. Once the finger is back over the floor, driving goes on from the newest point.
    driveTarget_ = target;
    driveSpeed_ = kCarrySpeed;
    // Over the hole nothing must touch it, so it is placed; elsewhere it is driven and nudges the pile.
    if (overHole) GetTransform().SetPosition(target);
    SetPyEnable(!overHole);
}

bool Cell3D::IsTouchTarget() const {
    return Game3D::i && GetTransform().Position().z < Game3D::i->m_bottomPlane->GetTransform().Position().z;
}

void Cell3D::EnableGravity() {
    driving_ = false;
    // Clearing the velocity keeps the speed of the carry from turning into a throw on release.
    m_body->SetVelocity({0, 0, 0});
    gravity_ = true;
    m_body->SetUseGravity(true);
    m_body->SetConstraints(None);
    m_colMesh->SetBounciness(0.1f);
}

// `driveSpeed_` is set to `kCarrySpeed` by `OnMove` and to the lift speed by `CellFlyUp`, so the
// exact comparison tells a carry from a plain tap. With the collider off, `OnMove` has already
// placed the piece.
void Cell3D::OnUnChoose() {
    // A release before the drive reached the finger still lets go where the finger was.
    if (driving_ && driveSpeed_ == kCarrySpeed && m_colMesh->Enabled())
        GetTransform().SetPosition(driveTarget_);
    DoLocalScale(GetTransform().LocalScale().x, m_baseScale.x * m_scaleByObs, 0.15f, 0);
    EnableGravity();
    // Tested after the jump to the finger above, so the release point decides. Over the hole
    // `Data` takes over and this method does not return the piece to `Normal`; elsewhere it can be
    // picked again.
    if (IsTouchTarget()) {
        Game().DoCellAroundTarget(*this);
        return;
    }
    SetPyEnable(true);
    m_state = CellState::Normal;
    WakeNeighbours();
}

void Cell3D::RayDirectToHall() {
    DoLocalScale(GetTransform().LocalScale().x, m_baseScale.x * m_scaleByObs, 0.15f, 0);
    m_state = CellState::ClickUp;
    EnableGravity();
    FlyToHall(0);
}

void Cell3D::FlyToHall(float _delay) {
    if (_delay > 0) {
        // The flight starts from wherever the lift has brought the piece by then.
        DelayFunction::Static_RunFunctionForSeconds([this] { FlyToHall(0); }, &Object(), _delay);
        return;
    }
    AniBase::Shop<Ani2Pos>(Object());
    AniBase::Shop<AniRotate>(Object());
    // After `AutoPick` the drive of the lift is still on; left running, `OnFixedUpdate` would pull
    // against the flight.
    driving_ = false;
    const Vec3 at = GetTransform().Position();
    const float doorZ = Game3D::i ? Game3D::i->m_door->GetTransform().Position().z : at.z;
    // The flight covers about 10 units a second: a door 5 units away takes 0.5 seconds. It stops
    // 0.5 short of the door in z, at carry height. Without a `Game3D` the distance is 0 and the
    // piece keeps its z.
    Ani2Pos::Create(Object(), Vec3{at.x, Game().Move_y, doorZ + 0.5f}, GetDistanceToTarget() / 10, 0.0f,
                    Delegate<void()>{this, &Cell3D::ArriveAtHole});
}

void Cell3D::ArriveAtHole() {
    // A flicked piece already has gravity back, but one sent by `AutoPick` still has it off from
    // `CellFlyUp`.
    EnableGravity();
    Game().DoCellAroundTarget(*this);
}

float Cell3D::GetDistanceToTarget() const {
    if (!Game3D::i) return 0;
    return std::abs(Game3D::i->m_door->GetTransform().Position().z - GetTransform().Position().z);
}

// --- the level logic's verdicts ---

void Cell3D::OnChooseFail() {
    // Special kinds are not thrown back: they fall in and set off their effect. `DoFallInHoll`
    // runs first, so the piece is already `Collecting` when `Data` starts the effect and no longer
    // passes as a normal one.
    switch (m_id) {
        case 1001:
            Commonfun::PlayAudio(18);
            DoFallInHoll();
            Game().DoLightning();
            break;
        case 1002: {
            Commonfun::PlayAudio(18);
            DoFallInHoll();
            const ConfigTime* time = ConfigTime::i();
            Game().DoAddTime(time ? time->m_addSecond : 0);
            break;
        }
        case 1003:
            Commonfun::PlayAudio(18);
            DoFallInHoll();
            Game().DoScaleCell();
            break;
        default:
            Commonfun::PlayAudio(19);
            DoFallDown();
            break;
    }
}

void Cell3D::DoFallDown() {
    // Slides the piece 2.5 units back from the hole before it is thrown. The state turns `Normal`
    // only in `EndFallDown`, so it cannot be picked during these 0.2 seconds.
    AniBase::Shop<Ani2Pos>(Object());
    const Vec3 at = GetTransform().Position();
    Ani2Pos::Create(Object(), Vec3{at.x, at.y, at.z + 2.5f}, 0.2f, 0.0f,
                    Delegate<void()>{this, &Cell3D::EndFallDown});
}

void Cell3D::EndFallDown() {
    // Physics goes on before the velocity is set, because the body may be asleep with its collider
    // off after being carried over the hole.
    SetPyEnable(true);
    m_body->SetVelocity({Random::Range(-3.5f, 5.0f), static_cast<float>(Random::Range(2, 10)),
                         static_cast<float>(Random::Range(2, 12))});
    m_state = CellState::Normal;
}

void Cell3D::DoFallInHoll() {
    // Set before `Data` is told, so code that asks `IsNormal` from there on no longer gets this
    // piece. The state also arms `OnCollisionEnter` for the "Target" contact that completes the
    // collection.
    m_state = CellState::Collecting;
    if (m_id > 1000) Game().ObsCellCollect(*this);
    Game().CollectData(*this);
    // With physics off, nothing can block the 0.05 second slide to the door; `EndFallInHoll` turns
    // it on again.
    SetPyEnable(false);
    AniBase::Shop<Ani2Pos>(Object());
    const Vec3 at = GetTransform().Position();
    const float doorZ = Game3D::i ? Game3D::i->m_door->GetTransform().Position().z : at.z;
    Ani2Pos::Create(Object(), Vec3{at.x, at.y, doorZ + Random::Range(-0.2f, 0.4f)}, 0.05f, 0.0f,
                    Delegate<void()>{this, &Cell3D::EndFallInHoll});
    ShowTutorialNext();
    WakeNeighbours();
}

void Cell3D::ShowTutorialNext() {
    PanelGuide* guide = PanelGuide::Ins.Get();
    // Only the piece the guide points at moves the tutorial on. For guide 1 the panel for step 9
    // is made 0.1 seconds later, after the event below has gone out.
    if (!Game().IsGuideNow || !guide || guide->m_targetCell.Get() != this) return;
    if (guide->m_info && guide->m_info->m_Id == 1) {
        DelayFunction::Static_RunFunctionForSeconds(
            [] {
                if (PanelGuide* next = PanelGuide::Create()) next->SetInit(9);
            },
            &Object(), 0.1f);
    }
    DispathMethod::dispathEvent("PanelGuideEventNext");
}

void Cell3D::EndFallInHoll() {
    std::string effect = "ItemRecieveFX";
    if (m_id > 1000) {
        // Kind 1002 gives index 1, "ClockFX". The kind is above 1000 here, so the subtraction
        // cannot go negative; kind 1004 gives 3, past the list, and plays no effect.
        const auto special = static_cast<size_t>(m_id - 1001);
        if (special < listAni.size()) {
            effect = listAni[special];
        } else {
            Log::Error("Cell3D: piece kind " + std::to_string(m_id) + " is no known special piece");
            effect.clear();
        }
    }
    if (Game3D::i && !effect.empty()) {
        if (ItemRecieveFX* fx = ItemRecieveFX::Create(Game3D::i->m_doorPlane.Get(), effect)) {
            const Vec3 at = GetTransform().Position();
            fx->SetInit({at.x, 0.1f, at.z}, 1);
        }
    }
    // The piece now drops under gravity until it touches the "Target" object, which starts the
    // ride away.
    SetPyEnable(true);
}

void Cell3D::OnCollisionEnter(const Collision& collision) {
    const SceneObject* other = collision.other.Get();
    if (!other) return;
    if (m_state == CellState::Normal && other->CompareTag("OutSize")) {
        OutBackNormal();
    } else if (m_state == CellState::Collecting && other->CompareTag("Target")) {
        // Changing the state first means a second "Target" contact cannot start another ride.
        m_state = CellState::Collected;
        MoveAway();
    }
}

void Cell3D::MoveAway() {
    RemoveTx();
    AniBase::Shop<Ani2Pos>(Object());
    Data& data = Game();
    // The piece moves from the box list to the belt list in one go, so it is not counted in both.
    std::erase(data.m_cells, Ref<Cell3D>(this));
    data.m_cellsSroll.push_back(this);
    Object().SetLayer(Game3D::kBeltLayer);
    const float x = GetTransform().Position().x;
    const float speed = Game3D::i ? Game3D::i->MoveAwaySpeed : 0.9f;
    // Only x is animated. From x = 1 at speed 0.9 the ride lasts 12 / 0.9, about 13.3 seconds.
    Ani2Pos::CreateOnlyX(Object(), 15.0f, (13 - x) / speed, 0.0f, Delegate<void()>{this, &Cell3D::EndRide});
}

void Cell3D::EndRide() {
    Data& data = Game();
    // Taken off the belt list before recycling, so that list does not keep a recycled piece.
    std::erase(data.m_cellsSroll, Ref<Cell3D>(this));
    data.DoRecycleCell(this);
}

void Cell3D::OutBackNormal() {
    GetTransform().SetPosition({0, 1.5f, 0});
}

void Cell3D::RemoveTx() {
    // Each reference is cleared after its effect is destroyed, so a repeated call does nothing;
    // both `MoveAway` and `DoRecycleData` call this.
    if (clearFX* mark = m_markTx.Get()) World::Current().Destroy(mark->Object());
    m_markTx = nullptr;
    m_hasMark = false;
    for (Ref<ItemRecieveFX>* fx : {&m_moguTx, &m_autoTx, &m_obsTx}) {
        if (ItemRecieveFX* live = fx->Get()) World::Current().Destroy(live->Object());
        *fx = nullptr;
    }
}

// --- props and special pieces ---

void Cell3D::AutoPick() {
    m_state = CellState::AutoChoose;
    m_autoTx = ItemRecieveFX::Create(&Object(), "magItemGlowFX");
    CellFlyUp();
    // The flight waits for as long as the click scale animation runs, which gives the lift time to
    // raise the piece clear of the pile.
    FlyToHall(ClickScale()._time);
}

void Cell3D::RemoveByShake() {
    if (Game3D::i) {
        // The effect hangs on the door, not on the piece, so it neither shrinks nor disappears
        // with it.
        if (ItemRecieveFX* fx = ItemRecieveFX::Create(&Game3D::i->m_door->Object(), "starStaff_itemFX")) {
            fx->SetInit(GetTransform().Position(), 1);
        }
    }
    SetPyEnable(false);
    AniBase::Shop<AniRotate>(Object());
    AniRotate::Create(Object(), Vec3{0, 0, 0}, 0.3f);
    AniBase::Shop<AniScaleGlobal>(Object());
    AniScaleGlobal::Create(Object(), Vec3{0, 0, 0}, 0.3f, 0.0f,
                           Delegate<void()>{this, &Cell3D::EndRemoveByShake});
}

void Cell3D::EndRemoveByShake() {
    WakeNeighbours();
    Game().RemoveCell(*this);
}

void Cell3D::OnUpSet() {
    m_body->AddForce(
        {0, static_cast<float>(Random::Range(50, 300)), static_cast<float>(Random::Range(50, 100))});
    // The sideways push comes 0.1 seconds after the upward one, when the piece has begun to rise.
    DelayFunction::Static_RunFunctionForSeconds({this, &Cell3D::PushSideways}, &Object(), 0.1f);
}

void Cell3D::PushSideways() {
    m_body->AddForce(
        {static_cast<float>(Random::Range(-500, 500)), 0, static_cast<float>(Random::Range(-750, 550))});
}

void Cell3D::DoScaleByObs() {
    const ConfigOther* config = ConfigOther::i();
    const ScaleActData obs = config && config->m_obsScale ? *config->m_obsScale : ScaleActData{};
    // Stored because `CellFlyUp` and the release methods multiply by it; otherwise the next touch
    // would shrink the piece back. A base of 0.5 with a factor of 1.5 gives 0.75.
    m_scaleByObs = obs._scale;
    DoLocalScale(GetTransform().LocalScale().x, m_baseScale.x * m_scaleByObs, obs._time, 0);
    m_moguTx = ItemRecieveFX::Create(&Object(), "enlargeFX");
}

bool Cell3D::IsNormal() const {
    return m_id < 1000 && m_state == CellState::Normal;
}

// --- recycling and the unused animations ---

void Cell3D::DoRecycleData() {
    // Leaves the piece ready for another `SetInit`. Resetting `m_scaleByObs` matters because
    // `SetInit` multiplies by it without setting it, so an enlarged piece would come back
    // enlarged.
    StopAllRoutines();
    RemoveTx();
    SetPyEnable(false);
    Object().SetActive(false);
    Object().SetParent(LayerControl::Space3D.Get());
    StopAllAction();
    m_state = CellState::Dead;
    m_scaleByObs = 1;
}

void Cell3D::StopAllAction() {
    // Covers the animation types this class starts. A new type has to be added here, or it could
    // go on moving a recycled piece.
    AniBase::Shop<AniRotate>(Object());
    AniBase::Shop<Ani2Pos>(Object());
    AniBase::Shop<AniScaleGlobal>(Object());
    AniBase::Shop<AniScale>(Object());
}

void Cell3D::DoScaleAni(float _x, float _y, float _z, float _time) {
    AniBase::Shop<AniScaleGlobal>(Object());
    AniScaleGlobal::Create(Object(), _x, _y, _z, _time);
}

// --- every step and frame ---

void Cell3D::OnFixedUpdate() {
    // A collider that is off means `OnMove` is placing the piece directly, so the body must not be
    // driven as well.
    if (driving_ && m_state != CellState::Normal && m_colMesh->Enabled())
        m_body->DriveTo(driveTarget_, driveSpeed_);
}

void Cell3D::OnUpdate() {
    if (m_state != CellState::ClickUp) return;
    const Vec3 at = GetTransform().Position();
    // Caps a held piece at carry height, so contact with the pile cannot push it higher: with
    // `Move_y` 3, a height of 3.4 becomes 3.
    if (at.y > Game().Move_y) GetTransform().SetPosition({at.x, Game().Move_y, at.z});
}

void Cell3D::WakeNeighbours() const {
    // Pieces asleep on this one would hang in the air once it goes. Only those it touches: any
    // piece woken keeps the whole pile it lies in awake until it has rested for the sleep time.
    if (m_body) m_body->WakeTouching();
}

}  // namespace velmora
