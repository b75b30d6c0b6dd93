/*
 * Carries a level from its table row to the moment the player may act. The entry handler puts the
 * row in `Data`, clears and prepares the level, scales the root, starts the game and schedules
 * Opening, which brings the controls back and may open the tutorial. The steps share their state
 * through `Data`, so their order matters.
 */
#include "gameplay/level/cylinder_code.h"

#include <string>

#include "common/scene/templates.h"
#include "content/settings/settings_assets.h"
#include "content/tables/Level.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/message_channels.h"
#include "core/timing/delay_function.h"
#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "gameplay/level/other_settings.h"
#include "platform/analytics/game_events.h"
#include "ui/guide/panel_guide.h"

namespace velmora {

namespace {

// The pointer form of any_cast matches the exact type only and gives null instead of throwing, so
// the const and non-const rows are tried in turn. An empty value or a stored null pointer also
// ends as null.
const LevelInfo* RowOf(const std::any& obj) {
    if (const auto* row = std::any_cast<LevelInfo*>(&obj)) return *row;
    if (const auto* row = std::any_cast<const LevelInfo*>(&obj)) return *row;
    return nullptr;
}

}  // namespace

void CylinderCode::Describe(TypeBuilder<CylinderCode>& type) {
    type.Field("m_scaleDefault", &CylinderCode::m_scaleDefault);
}

CylinderCode* CylinderCode::Create() {
    // The box has to exist first for the root to be placed under it; otherwise the parent passed
    // on is null.
    SceneObject* parent = Game3D::i ? &Game3D::i->Object() : nullptr;
    CylinderCode* root = Commonfun::InstancePrefab<CylinderCode>("CylinderCode", parent);
    i = root;
    return root;
}

void CylinderCode::DestroyInstance() {
    if (CylinderCode* root = i.Get()) World::Current().Destroy(root->Object());
}

void CylinderCode::RegistEvent() {
    DispathMethod::registerEvent2(std::string(EventGroup), std::string(EventCreateItemByInfo),
                                  {this, &CylinderCode::OnEventCreateItemByInfo});
}

void CylinderCode::RemoveEvent() {
    DispathMethod::removeEvent2(std::string(EventGroup));
}

void CylinderCode::OnEventCreateItemByInfo(const std::any& obj) {
    const LevelInfo* row = RowOf(obj);
    if (!row) {
        Log::Error("关卡入口没有关卡数据");
        return;
    }
    Data& data = *Data::i();
    // Set before the steps below, which take no row and can reach it only through `Data`.
    data.CurrLevel = row;
    EntryLevelPart1();
    DispathMethod::dispathEvent("ItemTopBarEventCDTime", row->m_time);
    // A row scale of 1.2 on a world base of 0.95 gives 1.14. The base comes from the camera fit,
    // so that should have run by now.
    m_scaleDefault = row->m_Scale * data.m_worldBase;
    GetTransform().SetLocalScale({m_scaleDefault, m_scaleDefault, m_scaleDefault});
    data.StartGame();
    EntryLevelEnd();
}

void CylinderCode::EntryLevelPart1() {
    Data& data = *Data::i();
    data.CleanAllCells();
    // The controls stay off from here until Opening sends the same event with true.
    HideObjectManager::DispathEvent(HideEvent::Control, false);
    DispathMethod::dispathEvent("ItemBottomBarEventLock");
    data.LevelInit();
    LogEventGold::Level_Start();
}

void CylinderCode::EntryLevelEnd() {
    Data& data = *Data::i();
    data.gameState = GameState::game;
    DispathMethod::dispathEvent("ItemBottomBarEventTipsMask");
    // Copied into the callback by value, so Opening can compare it with the serial that is current
    // when the delay ends.
    const int entry = data.m_levelEntry;
    DelayFunction::Static_RunFunctionForSeconds([this, entry] { Opening(entry); }, &Object(), GetDelaySec());
}

float CylinderCode::GetDelaySec() const {
    const int level = Data::i()->LevelIndex();
    return level == 16 || level == 21 || level == 31 ? 2.0f : 1.0f;
}

void CylinderCode::SetInit() {
    LogEventLogin::Start_Begin_Game();
}

// An opening left over from an entry that a replay has replaced would open a second tutorial.
void CylinderCode::Opening(int entry) {
    Data& data = *Data::i();
    if (!data.IsLevelEntry(entry)) return;
    // Done before the tutorial step is looked up, so that levels without one get their props and
    // controls too.
    data.isHelp = true;
    HideObjectManager::DispathEvent(HideEvent::Control, true);
    const int step = GuideStep(data.LevelIndex(), OtherSettings().m_openPropLv);
    if (step == 0) return;
    if (PanelGuide* guide = PanelGuide::Create()) guide->SetInit(step);
}

int CylinderCode::GuideStep(int level, const std::vector<int>& openPropLv) {
    if (level == 1) return 1;
    for (size_t prop = 0; prop < 4 && prop < openPropLv.size(); ++prop) {
        // Props take steps 2 to 5: with unlock levels {3, 5, 8, 12}, level 5 matches index 1 and
        // gives step 3. This runs before the fixed levels below, so a prop unlocked at 16 wins
        // over step 6.
        if (level == openPropLv[prop]) return static_cast<int>(prop) + 2;
    }
    if (level == 16) return 6;
    if (level == 21) return 7;
    if (level == 31) return 8;
    return 0;
}

}  // namespace velmora
