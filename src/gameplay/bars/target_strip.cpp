/*
 * Shows the current wave of targets as a row of cells, leaving the first slot to a box while
 * further waves wait in Data. The strip reacts to messages: one fills and places the cells, one
 * shows or hides the box, one removes a target and closes the gap. Each cell listens for itself,
 * from SetInit on, to count down its number or reload its entry. Positions come from m_listPosX,
 * shifted by one slot while the box is there.
 */
#include "gameplay/bars/target_strip.h"

#include "common/scene/show_hide.h"
#include "common/widgets/widget_setters.h"
#include "content/catalogue/load_manager.h"
#include "content/tables/Model.h"
#include "core/animation/position_animations.h"
#include "core/events/message_dispatcher.h"
#include "core/playback/clip_sequences.h"
#include "core/timing/delay_function.h"
#include "engine/scene/world.h"
#include "gameplay/bars/layout_follows_transform.h"
#include "gameplay/level/data.h"

namespace velmora {
namespace {

constexpr const char* kStripGroup = "ItemTargetTopEventGroup";
constexpr const char* kCellGroup = "ItemTargetEventGroup";
constexpr float kSlideSeconds = 0.3f;
constexpr float kWaveSlideDelay = 0.1f;

void PlayOnce(SceneObject& object, std::string clip, Delegate<void()> then = {}) {
    MyAnimation::Create(object, false, std::move(then), {std::move(clip)});
}

// The target a collect message carries, whether it comes as a value or by address.
const TargetInfo* CountedTarget(const std::any& obj) {
    if (const auto* value = std::any_cast<TargetInfo>(&obj)) return value;
    // any_cast matches the exact type, so a plain pointer and a pointer to const need a test each.
    // The result points into the message or at the sender's object and should not be kept.
    if (const auto* pointer = std::any_cast<TargetInfo*>(&obj)) return *pointer;
    if (const auto* constant = std::any_cast<const TargetInfo*>(&obj)) return *constant;
    return nullptr;
}

void Slide(ItemTarget& cell, Vec3 to, float delay) {
    SceneObject& object = cell.Object();
    // The running slide is stopped and the new one starts from where the cell now stands, so an
    // interrupted move goes on without a jump.
    AniBase::Shop<AniLp2Lp>(object);
    AniLp2Lp::Create(object, object.GetTransform().LocalPosition(), to, kSlideSeconds, delay);
}

}  // namespace

// --- a cell ---

void ItemTarget::Describe(TypeBuilder<ItemTarget>& type) {
    type.Field("_txtNum", &ItemTarget::_txtNum)
        .Field("_uiRoller", &ItemTarget::_uiRoller)
        .Field("m_listIdx", &ItemTarget::m_listIdx)
        .Handler("Btn_Close", &ItemTarget::Btn_Close);
}

void ItemTarget::SetInit(const TargetInfo& info, int idx) {
    m_info = info;
    m_listIdx = idx;
    DispathMethod::registerEvent2(kCellGroup, "ItemTargetEventOnCollect", {this, &ItemTarget::OnCollect});
    DispathMethod::registerEvent2(kCellGroup, "ItemTargetEventRefreshItem",
                                  {this, &ItemTarget::OnRefreshItem});
    RefreshShow();
}

void ItemTarget::RefreshShow() {
    if (_uiRoller) {
        if (const ModelInfo* row = ModelInfo::GetInfoById(m_info.m_id)) {
            // Without a table row or sprite the cell keeps its previous picture, while the number
            // below is set regardless.
            if (std::optional<Sprite> icon = LoadManager::LoadSprite(row->m_icon)) _uiRoller->sprite = *icon;
        }
    }
    Commonfun::SetLabel(_txtNum, std::to_string(m_info.LeftNum()));
}

void ItemTarget::Btn_Close() {
    Commonfun::PlayAudio(1);
    PanelClose();
}

void ItemTarget::RemoveEvent() {
    DispathMethod::removeEvent2(kCellGroup);
}

void ItemTarget::OnCollect(const std::any& obj) {
    const TargetInfo* counted = CountedTarget(obj);
    if (!counted || counted->m_id != m_info.m_id) return;
    // The new count goes to the label alone; m_info is reloaded by SetInit and OnRefreshItem.
    Commonfun::SetLabel(_txtNum, std::to_string(counted->LeftNum()));
    PlayOnce(Object(), "itemTargetNumDown");
}

void ItemTarget::OnRefreshItem(const std::any& obj) {
    const int* index = std::any_cast<int>(&obj);
    if (!index || *index != m_listIdx) return;
    const std::vector<TargetInfo>& wave = Data::i()->m_listTargetNow;
    // The wave may be shorter than the row of cells, and then the message is ignored.
    if (*index < 0 || static_cast<size_t>(*index) >= wave.size()) return;
    m_info = wave[*index];
    RefreshShow();
    if (m_info.IsColleted()) {
        // The clip ends later, when the cell may be gone, so the callback holds a Ref and not
        // `this`.
        const Ref<SceneObject> self = &Object();
        PlayOnce(Object(), "itemTargetOut", [self] { Commonfun::SetActive(false, self); });
    } else {
        Object().SetActive(true);
        PlayOnce(Object(), "itemTargetIn");
    }
}

// --- the strip ---

void ItemTargetTop::Describe(TypeBuilder<ItemTargetTop>& type) {
    type.Field("m_listTarget", &ItemTargetTop::m_listTarget)
        .Field("m_whTarget", &ItemTargetTop::m_whTarget)
        .Field("m_nextNum", &ItemTargetTop::m_nextNum)
        .Field("_listParent", &ItemTargetTop::_listParent)
        .Field("m_listPosX", &ItemTargetTop::m_listPosX)
        .Handler("Btn_Close", &ItemTargetTop::Btn_Close);
}

void ItemTargetTop::DestroyInstance() {
    if (ItemTargetTop* live = i.Get()) World::Current().Destroy(live->Object());
}

void ItemTargetTop::Btn_Close() {
    Commonfun::PlayAudio(1);
    PanelClose();
}

void ItemTargetTop::RegistEvent() {
    DispathMethod::registerEvent2(kStripGroup, "EventInitTop", {this, &ItemTargetTop::OnInitTop});
    DispathMethod::registerEvent2(kStripGroup, "EventRefreshTop", {this, &ItemTargetTop::OnRefreshTop});
    DispathMethod::registerEvent2(kStripGroup, "ItemTargetEventOnHideTarget",
                                  {this, &ItemTargetTop::OnHideTarget});
}

void ItemTargetTop::RemoveEvent() {
    DispathMethod::removeEvent2(kStripGroup);
}

// 1 while the box takes slot 0, which pushes cell i to slot i + 1; 0 once no wave waits.
int ItemTargetTop::NextOffset() {
    return Data::i()->m_listTargetNext.empty() ? 0 : 1;
}

float ItemTargetTop::SlotX(size_t slot) const {
    if (m_listPosX.empty()) return 0;
    // Slots past the end share the last position: with {0, 100, 200}, slot 5 gives 200.
    return m_listPosX[std::min(slot, m_listPosX.size() - 1)];
}

// Cells beyond the wave's length are hidden. A true isInit asks for the animated change to a later
// wave, false for plain placement at once.
void ItemTargetTop::InitAllTarget(bool isInit) {
    const std::vector<TargetInfo>& wave = Data::i()->m_listTargetNow;
    for (size_t idx = 0; idx < m_listTarget.size(); ++idx) {
        ItemTarget* cell = m_listTarget[idx].Get();
        if (!cell) continue;
        if (idx < wave.size()) {
            cell->Object().SetActive(true);
            cell->SetInit(wave[idx], static_cast<int>(idx));
        } else {
            cell->Object().SetActive(false);
        }
    }
    // Remembered from the unanimated call only, and set before InitPos reads it: it tells a level
    // that had several waves from one that started without any waiting.
    if (!isInit) m_hasNext = !Data::i()->m_listTargetNext.empty();
    InitPos(isInit);
}

void ItemTargetTop::InitPos(bool isShowAct) {
    const int s = NextOffset();
    const bool lastOfSeveral = isShowAct && s == 0 && m_hasNext;
    delayedIn_.clear();
    for (size_t i = 0; i < m_listTarget.size(); ++i) {
        ItemTarget* cell = m_listTarget[i].Get();
        if (!cell) continue;
        SceneObject& object = cell->Object();
        if (!isShowAct) {
            AniBase::Shop<AniLp2Lp>(object);
            object.GetTransform().SetLocalPosition({SlotX(i + s), 0, 0});
            PinLayoutToTransform(object);
            PlayOnce(object, "itemTargetIn");
        } else if (!lastOfSeveral) {
            Slide(*cell, {SlotX(i + s), 0, 0}, kWaveSlideDelay);
            delayedIn_.push_back(cell);
        } else {
            // The box leaves: the cells first take the slots they had beside it, then close up.
            const Vec3 besideBox{SlotX(i + 1), 0, 0};
            Slide(*cell, besideBox, 0);
            // Created directly, since Slide would stop the move just started. With slots {0, 100,
            // 200}, cell 0 goes to 100 by 0.3 s and back to 0 by 0.6 s.
            AniLp2Lp::Create(object, besideBox, Vec3{SlotX(i), 0, 0}, kSlideSeconds, kSlideSeconds);
            PlayOnce(object, "itemTargetIn");
        }
    }
    if (!isShowAct || !m_whTarget) return;
    if (lastOfSeveral) {
        const Ref<SceneObject> box = m_whTarget;
        // Data is read when the clips end, so the box stays visible if another wave has been
        // queued meanwhile.
        MyAnimation::Create(*m_whTarget, false,
                            [box] { Commonfun::SetActive(!Data::i()->m_listTargetNext.empty(), box); },
                            {"boxShoot", "boxOut"});
    } else {
        PlayOnce(*m_whTarget, "boxShoot");
        // The wait equals the slide's delay, so the cells' entry clips start as they begin to
        // move.
        DelayFunction::Static_RunFunctionForSeconds({this, &ItemTargetTop::PlayCellsIn}, &Object(),
                                                    kWaveSlideDelay);
    }
}

void ItemTargetTop::PlayCellsIn() {
    for (const Ref<ItemTarget>& cell : delayedIn_) {
        if (ItemTarget* live = cell.Get()) PlayOnce(live->Object(), "itemTargetIn");
    }
    delayedIn_.clear();
}

void ItemTargetTop::DoHideAct(int id) {
    const int s = NextOffset();
    std::vector<ItemTarget*> staying;
    for (const Ref<ItemTarget>& ref : m_listTarget) {
        ItemTarget* cell = ref.Get();
        if (!cell || !cell->Object().ActiveSelf()) continue;
        if (cell->m_info.m_id != id) {
            staying.push_back(cell);
            continue;
        }
        const Ref<SceneObject> leaving = &cell->Object();
        const float firstSlot = SlotX(0);
        // Once hidden, the cell is put back at slot 0, so a later wave that reuses it slides it
        // out from there.
        PlayOnce(cell->Object(), "itemTargetOut", [leaving, firstSlot] {
            if (SceneObject* object = leaving.Get()) {
                object->SetActive(false);
                object->GetTransform().SetLocalPosition({firstSlot, 0, 0});
                PinLayoutToTransform(*object);
            }
        });
    }
    // Cells 7, 8 and 9 losing 8 leave 7 and 9, which move to slots 0 and 1, or to 1 and 2 with the
    // box present.
    for (size_t j = 0; j < staying.size(); ++j) Slide(*staying[j], {SlotX(j + s), 0, 0}, 0);
}

void ItemTargetTop::OnInitTop(const std::any& obj) {
    // A message without a bool counts as unanimated.
    const bool* animated = std::any_cast<bool>(&obj);
    InitAllTarget(animated && *animated);
}

void ItemTargetTop::OnRefreshTop(const std::any& /*obj*/) {
    if (!m_whTarget) return;
    if (Data::i()->m_listTargetNext.empty()) {
        m_whTarget->SetActive(false);
        return;
    }
    m_whTarget->SetActive(true);
    PlayOnce(*m_whTarget, "boxIn");
}

void ItemTargetTop::OnHideTarget(const std::any& obj) {
    if (const int* kind = std::any_cast<int>(&obj)) DoHideAct(*kind);
}

}  // namespace velmora
