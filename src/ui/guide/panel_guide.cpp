#include "ui/guide/panel_guide.h"

#include "gameplay/field/door3d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/screen/screen_mapping.h"
#include "core/layers/layer_control.h"
#include "core/log/my_debug.h"
#include "core/screen/canvas_width.h"
#include "engine/scene/engine.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/field_mapping.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "ui/dialogs/local_placement.h"
#include "ui/dialogs/rect_moves.h"

namespace velmora {

using dialogs::LocalOf;
using dialogs::PlaceLocal;

namespace {

constexpr Vec3 kFingerFromPiece{50, -100, 0};
constexpr float kFingerBelowHole = 100;
constexpr float kFingerSpeed = 400;  // canvas units a second
constexpr float kFingerWait = 1;
constexpr float kFingerGone = 0.5f;
// Canvas units kept between the window's frame and the target strip above it.
constexpr float kUnderTheStrip = 24;

bool IsFirstOrLastDrag(int step) {
    return step == 1 || step == 9;
}

void SendAll(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) DispathMethod::dispathEvent(message);
}

// Moves an element and those above it to where their layout places them now: an element shown in
// this very frame (the prop buttons come on with the tutorial) has not been through the layout pass.
void SettleLayout(SceneObject& object) {
    if (SceneObject* parent = object.Parent()) SettleLayout(*parent);
    if (RectLayout* rect = object.GetComponent<RectLayout>()) rect->Apply();
}

// Where a framed button's middle is, as a share of the screen: a button's pivot need not be its middle
// (the prop buttons stand on their bottom edge). The window and the finger frame the middle.
Vec2 MiddleOnScreen(SceneObject& target) {
    SettleLayout(target);
    Vec2 at = Commonfun::ScreenPos(target.GetTransform());
    if (const auto* rect = target.GetComponent<RectLayout>()) {
        const std::array<Vec2, 4> corners = rect->WorldCorners();
        const Vec3 pivot = target.GetTransform().Position();
        const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        at += ((corners[0] + corners[2]) * 0.5f - Vec2{pivot.x, pivot.y}) / screen;
    }
    return at;
}

SceneObject* FindTarget(const std::string& name) {
    return World::Current().Find(name);
}

}  // namespace

void PanelGuide::Describe(TypeBuilder<PanelGuide>& type) {
    type.Field("m_rect", &PanelGuide::m_rect)
        .Field("m_finger", &PanelGuide::m_finger)
        .Field("desPos", &PanelGuide::desPos)
        .Field("des", &PanelGuide::des)
        .Field("_objJt", &PanelGuide::_objJt)
        .Handler("Btn_Close", &PanelGuide::Btn_Close);
}

PanelGuide* PanelGuide::Create() {
    Data::i()->IsGuideNow = true;
    PanelGuide* made = Instantiate(LayerControl::Overlay);
    Ins = made;
    return made;
}

void PanelGuide::RegistEvent() {
    Panel::RegistEvent();
    DispathMethod::registerEvent2(EventGroup(), std::string(EventNext), {this, &PanelGuide::OnEventNext});
}

void PanelGuide::Destroy() {
    if (Data* data = Data::i()) data->IsGuideNow = false;
    Ins = nullptr;
}

void PanelGuide::EndGuide() {
    m_info = nullptr;
    World::Current().Destroy(Object());
}

void PanelGuide::SetInit(int i) {
    m_info = GuideInfo::GetInfoById(i);
    if (!m_info) {
        EndGuide();
        return;
    }
    if (m_finger) AniBase::Shop<AniRectMove>(m_finger->Object());
    if (_objJt) _objJt->SetActive(IsFirstOrLastDrag(i));
    if (Data::i()->IsGuideMove(i)) {
        Init3DMoveGuide();
    } else if (FindTarget(m_info->target)) {
        RefreshGuideByAd();
    } else {
        MyDebug::LogOrange("指令找不到目标" + m_info->target);
    }
}

Vec2 PanelGuide::DragWindowSize() {
    Vec2 size = Commonfun::GetGameUIRect();
    // The play area is a fixed 7.6 units wide. On a squarer screen the box is wider than that, and a
    // tutorial piece dropped near a side wall would lie outside the window, where the overlay refuses
    // every touch: the step could never be done. There the window takes in the whole box.
    const Data& data = *Data::i();
    if (data.m_gameWidth > 0) {
        const float box = 2 * data.Max_x / data.m_gameWidth * *CanvasWidth::width;
        size.x = std::min(std::max(size.x, box), static_cast<float>(*CanvasWidth::width));
    }
    return size;
}

// Where the top bar hangs lower than the box reaches (below a notch), the window gives up the top of
// its frame, keeping its bottom edge, so that the frame never lies over the strip's counts.
void PanelGuide::KeepUnderTheStrip(RectLayout& window) {
    const ItemTopBar* bar = ItemTopBar::i.Get();
    const RectLayout* strip =
        bar && bar->m_Targetpos ? bar->m_Targetpos->GetComponent<RectLayout>() : nullptr;
    if (!strip || Screen::Height() <= 0) return;
    SettleLayout(window.Object());
    SettleLayout(strip->Object());
    float stripBottom = strip->WorldCorners()[0].y;
    for (const Vec2& corner : strip->WorldCorners()) stripBottom = std::min(stripBottom, corner.y);
    float windowTop = window.WorldCorners()[0].y;
    for (const Vec2& corner : window.WorldCorners()) windowTop = std::max(windowTop, corner.y);
    const float perPixel = *CanvasWidth::height / static_cast<float>(Screen::Height());
    const float over = (windowTop - stripBottom) * perPixel + kUnderTheStrip;
    if (over <= 0) return;
    const Vec2 size = window.Size();
    window.SetSize({size.x, std::max(0.0f, size.y - over)});
    PlaceLocal(window.Object(), {0, -over / 2, 0});
}

void PanelGuide::Init3DMoveGuide() {
    SceneObject* target = FindTarget(m_info->target);
    if (!target) return;
    m_targetCell = target->GetComponent<Cell3D>();
    if (IsFirstOrLastDrag(m_info->m_Id)) {
        if (SceneObject* anchor = FindTarget("guidetargetPos"); anchor && desPos) {
            dialogs::PlaceAtWorld(*desPos, anchor->GetTransform().Position());
        }
    } else {
        if (Cell3D* cell = m_targetCell.Get()) cell->AddMarkTx();
        if (desPos) PlaceLocal(*desPos, {m_info->desPos.x, m_info->desPos.y, 0});
    }
    Commonfun::SetLabel(des, m_info->des);
    if (RectLayout* window = m_rect.Get()) {
        PlaceLocal(window->Object(), {0, 0, 0});
        window->SetSize(DragWindowSize());
        KeepUnderTheStrip(*window);
    }
    DoFingerMove();
}

Vec3 PanelGuide::GetCellUIPos() const {
    const Cell3D* cell = m_targetCell.Get();
    if (!cell) return kFingerFromPiece;
    const Vec3 world = cell->GetTransform().Position();
    return Commonfun::GetUIPostionByGamePos({world.x, world.z, 0}) + kFingerFromPiece;
}

void PanelGuide::DoFingerMove() {
    SkeletonPlayer* finger = m_finger.Get();
    if (!finger) return;
    AniBase::Shop<AniRectMove>(finger->Object());
    PlaceLocal(finger->Object(), GetCellUIPos());
    if (m_info) finger->SetAnimation(0, m_info->fingerAni, false);
    MoveAct(finger->Object());
}

void PanelGuide::MoveAct(SceneObject& finger) {
    const Vec3 start = LocalOf(finger);
    float holeZ = start.y;
    if (Game3D* box = Game3D::i.Get(); box && box->m_door) {
        const Cell3D* cell = m_targetCell.Get();
        const float pieceX = cell ? cell->GetTransform().LocalPosition().x : 0;
        const float doorZ = box->m_door->GetTransform().LocalPosition().z;
        holeZ = Commonfun::GetUIPostionByGamePos({pieceX, doorZ, 0}).y - kFingerBelowHole;
    }
    const Vec3 goal{start.x, holeZ, start.z};
    AniBase::Shop<AniRectMove>(finger);
    const float slide = std::abs(goal.y - start.y) / kFingerSpeed;
    AniRectMove::Create(finger, start, goal, slide, kFingerWait,
                        Delegate<void()>{this, &PanelGuide::HideFinger});
    AniRectMove::Create(finger, goal, start, slide, slide + kFingerWait + kFingerGone,
                        Delegate<void()>{this, &PanelGuide::ShowFingerAndRepeat});
}

void PanelGuide::HideFinger() {
    if (m_finger) m_finger->Object().SetActive(false);
}

void PanelGuide::ShowFingerAndRepeat() {
    if (m_finger) m_finger->Object().SetActive(true);
    DoFingerMove();
}

void PanelGuide::RefreshGuideByAd() {
    SceneObject* target = FindTarget(m_info->target);
    if (!target) return;
    SendAll(m_info->startEvent);
    if (desPos) PlaceLocal(*desPos, {m_info->desPos.x, m_info->desPos.y, 0});
    Commonfun::SetLabel(des, m_info->des);
    const Vec2 canvas{*CanvasWidth::width, *CanvasWidth::height};
    const Vec2 goal = MiddleOnScreen(*target);
    const auto moveOnto = [&](SceneObject& object, Vec2 offset) {
        SettleLayout(object);
        const Vec2 own = Commonfun::ScreenPos(object.GetTransform());
        const Vec3 at = LocalOf(object);
        const Vec2 shift = (goal - own) * canvas + offset;
        PlaceLocal(object, {at.x + shift.x, at.y + shift.y, at.z});
    };
    if (RectLayout* window = m_rect.Get()) {
        moveOnto(window->Object(), m_info->offset);
        window->SetSize(m_info->size);
    }
    if (SkeletonPlayer* finger = m_finger.Get()) {
        moveOnto(finger->Object(), m_info->fingeroffset);
        finger->SetAnimation(1, m_info->fingerAni, true);
    }
}

void PanelGuide::OnEventNext(const std::any& o) {
    if (!m_info) return;
    if (o.has_value()) {
        const std::string* key = std::any_cast<std::string>(&o);
        const std::string text = key ? *key : std::string();
        if (text != m_info->nextKey) return;
    }
    SendAll(m_info->endEvent);
    if (!m_info) {
        EndGuide();
        return;
    }
    SetInit(m_info->next);
}

void PanelGuide::Btn_Close() {
    ClickSound();
    Close();
}

}  // namespace velmora
