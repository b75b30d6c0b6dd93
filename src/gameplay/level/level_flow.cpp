// The road of a level: entry, pieces, target waves, the drop test, counting, combo stars and the win
// test.
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/random/list_draws.h"
#include "common/text/text_parsing.h"
#include "common/widgets/widget_setters.h"
#include "content/catalogue/load_manager.h"
#include "content/tables/LevelMap.h"
#include "content/tables/Model.h"
#include "core/events/message_dispatcher.h"
#include "core/timing/delay_function.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_fly_star.h"
#include "gameplay/bars/item_ice_buff.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/economy/amounts.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/cylinder_code.h"
#include "gameplay/level/data.h"
#include "gameplay/level/other_settings.h"
#include "platform/ads/advertising.h"
#include "platform/analytics/game_events.h"

namespace velmora {

namespace {

// Seconds from the end of a wave to the target strip showing the next one.
constexpr float kWaveSwitchDelay = 0.3f;
// Seconds from the entry to the special pieces.
constexpr float kSpecialPiecesDelay = 0.8f;
// Most stars one piece can bring: the fourth piece of a combo brings 4, the ninth still 6.
constexpr int kMaxComboBonus = 6;
constexpr int kCollectSound = 18;

}  // namespace

// The count rises before the event goes out, so listeners see the new total.
void TargetInfo::Collect(int _num) {
    m_collectNum = AddClamped(m_collectNum, _num);
    DispathMethod::dispathEvent("ItemTargetEventOnCollect", *this);
}

void Data::SetStar(int value) {
    star = value;
    DispathMethod::dispathEvent("ItemUpdataStarUpdata");
}

// Without a level row the bars and the `CylinderCode` object already exist, but the create event
// is not sent.
void Data::EnterLevel() {
    CylinderCode::Create();
    LogEventLogin::Start_Begin_Game();
    if (ItemBottomBar* bar = ItemBottomBar::Create()) bar->SetInit();
    if (ItemTopBar* bar = ItemTopBar::Create()) bar->SetInit();
    LevelInfo* row = LevelMapInfo::getLevelInfo(LevelIndex());
    if (!row) {
        Log::Error("找不到关卡 " + std::to_string(LevelIndex()));
        return;
    }
    DispathMethod::dispathEvent(CylinderCode::EventCreateItemByInfo, row);
}

// Needs `LevelInit` to have run for this entry and `CurrLevel` to be set; with a null `CurrLevel`
// neither pieces nor targets are made.
void Data::StartGame() {
    DispathMethod::dispathEvent("ItemUpdataTipsUpdata");
    DispathMethod::dispathEvent("ItemUpdataBackUpdata");
    DispathMethod::dispathEvent("ItemUpdataProp3Updata");
    if (Game3D* box = Game3D::i.Get()) box->StartGame();
    CreateCells();
    InitData();
    // The serial is captured by value. `LevelInit` and `CleanData` both raise it, so if the level
    // is left within the delay, a step that captured 4 finds 5 and does nothing.
    const int entry = m_levelEntry;
    DelayFunction::Static_RunFunctionForSeconds(
        [this, entry] {
            if (IsLevelEntry(entry)) CreateObs();
        },
        &Object(), kSpecialPiecesDelay);
    DispathMethod::dispathEvent("EventSetUpCd");
    if (ItemBottomBar* bar = ItemBottomBar::i.Get()) bar->KeepClearOfBanner(Fun::BannerAllowed());
    Fun::ShowBanner();
}

void Data::LevelInit() {
    ++m_levelEntry;
    DestoryObj();
    m_IceOn = false;
    m_Skill1On = false;
    m_isDown = false;
    CleanAllCells();
    SetStar(0);
    m_combo = 0;
    isHelp = false;
    levelDuration = 0;
    // `InitTargetByStr` adds to this total and `InitTargetInfo` does not reset it, so without the
    // zero here the last level's targets would be counted again.
    ModelNum = 0;
    Item_0 = Item_1 = Item_2 = Item_3 = 0;
    m_listCombos.clear();
    DispathMethod::dispathEvent("ItemComboEventHide");
}

void Data::InitData() {
    m_IceOn = false;
    // Targets are parsed before the two top events, so whoever handles those finds the new wave in
    // place. The `false` marks level start; a wave switch sends `true`.
    InitTargetInfo();
    DispathMethod::dispathEvent("EventInitTop", false);
    DispathMethod::dispathEvent("EventRefreshTop");
}

// A target that is not a kind and a positive count, or an empty wave, is content the level table
// must not hold; it is logged and left out, so the rest of the level can still be played and won.
void Data::InitTargetInfo() {
    m_listTargetNow.clear();
    m_listTargetNext.clear();
    m_targetIds.clear();
    if (!CurrLevel) return;
    const std::string text = CurrLevel->GetTargetStr();
    bool first = true;
    // Waves are split by ";", targets by "," and kind from count by "_". "3_10,5_6;3_4" gives a
    // current wave of 10 of kind 3 and 6 of kind 5, one later wave, `m_targetIds` {3, 5, 3} and
    // `ModelNum` 20.
    for (const std::string& waveText : Commonfun::SplitFromStringList(text, ";")) {
        std::vector<TargetInfo> wave;
        for (const std::string& targetText : Commonfun::SplitFromStringList(waveText, ",")) {
            TargetInfo target;
            InitTargetByStr(targetText, target);
            if (target.m_id <= 0 || target.m_targetNum <= 0) {
                Log::Error("关卡 " + std::to_string(CurrLevel->m_Id) + " 的目标有误: \"" + targetText + "\"");
                continue;
            }
            m_targetIds.push_back(target.m_id);
            wave.push_back(target);
        }
        if (wave.empty()) {
            Log::Error("关卡 " + std::to_string(CurrLevel->m_Id) + " 有一波空目标: \"" + text + "\"");
            continue;
        }
        // `first` follows accepted waves, not positions: if the opening wave is left out, the next
        // good one becomes the current wave.
        if (first) {
            m_listTargetNow = std::move(wave);
            first = false;
        } else {
            m_listTargetNext.push_back(std::move(wave));
        }
    }
}

void Data::InitTargetByStr(const std::string& _str, TargetInfo& _tInfo) {
    const std::vector<int> numbers = Commonfun::SplitFromList(_str, "_");
    _tInfo = TargetInfo{};
    // Too few numbers leave the target zeroed, which `InitTargetInfo` then rejects.
    if (numbers.size() < 2) return;
    _tInfo.m_id = numbers[0];
    _tInfo.m_targetNum = numbers[1];
    if (_tInfo.m_id > 0 && _tInfo.m_targetNum > 0) ModelNum = AddClamped(ModelNum, _tInfo.m_targetNum);
}

void Data::CreateCells() {
    if (!CurrLevel) return;
    const std::vector<int> kinds = CurrLevel->GetTidList();
    const std::vector<int>& counts = CurrLevel->m_knums;
    // Kinds and counts pair up by index, and the shorter list sets the limit.
    const size_t n = std::min(kinds.size(), counts.size());
    for (size_t i = 0; i < n; ++i) {
        LoadMesh(kinds[i]);
        if (!m_models.contains(kinds[i])) continue;
        for (int idx = 0; idx < counts[i]; ++idx) CreateCellById(kinds[i], idx);
    }
    // The queries by kind return the first match in this list, so its order decides which piece
    // the magnet or the hint takes.
    m_cells = Commonfun::RandomDisturbList(m_cells);
}

// A kind without a model row is logged and gets no pieces.
void Data::LoadMesh(int _id) {
    // Looks outlive the level, as `CleanAllCells` leaves `m_models` alone. A missing row is not
    // remembered, so it is looked up and logged again next time.
    if (m_models.contains(_id)) return;
    const ModelInfo* row = ModelInfo::GetInfoById(_id);
    if (!row) {
        Log::Error("没有种类 " + std::to_string(_id) + " 的模型");
        return;
    }
    ModelData model;
    model.m_mesh = LoadManager::LoadMeshFilter(row->m_model);
    for (const std::string& material : row->m_mat)
        model.m_mater.push_back(LoadManager::LoadMaterial(material));
    model.m_scale = row->m_scale;
    m_models.emplace(_id, std::move(model));
}

void Data::CreateCellById(int _id, int _idx) {
    SceneObject* root = CylinderCode::i ? &CylinderCode::i->Object() : nullptr;
    Cell3D* cell = Cell3D::Create(root);
    if (!cell) return;
    cell->Object().SetName(std::to_string(_id) + "_" + std::to_string(_idx));
    m_cells.emplace_back(cell);
    cell->SetInit(_id, _idx);
}

// Index of the first unfinished target of this kind in the current wave, or -1; later waves are
// not searched. The index holds only until `DoCollect` erases a finished target.
int Data::CheckInNowTarget(int _id) const {
    for (size_t i = 0; i < m_listTargetNow.size(); ++i) {
        const TargetInfo& target = m_listTargetNow[i];
        if (target.m_id == _id && !target.IsColleted()) return static_cast<int>(i);
    }
    return -1;
}

void Data::DoCellAroundTarget(Cell3D& _cell) {
    const int i = CheckInNowTarget(_cell.m_id);
    if (i < 0) {
        _cell.OnChooseFail();
        return;
    }
    // This may switch the wave or win the level before the piece starts to fall.
    DoCollect(i);
    _cell.DoFallInHoll();
    Commonfun::PlayAudio(kCollectSound);
}

void Data::DoCollect(int _idx) {
    if (_idx < 0 || static_cast<size_t>(_idx) >= m_listTargetNow.size()) return;
    m_listTargetNow[_idx].Collect(1);
    // A copy, because the erase below destroys the element while its id is still needed for the
    // event.
    const TargetInfo target = m_listTargetNow[_idx];
    if (!target.IsColleted()) return;
    // Removes one entry only, since a kind wanted in two waves is listed twice: {3, 5, 3} becomes
    // {5, 3}.
    if (const auto kind = std::find(m_targetIds.begin(), m_targetIds.end(), target.m_id);
        kind != m_targetIds.end()) {
        m_targetIds.erase(kind);
    }
    const bool lastOfWave = m_listTargetNow.size() == 1;
    m_listTargetNow.erase(m_listTargetNow.begin() + _idx);
    DispathMethod::dispathEvent("ItemTargetEventOnHideTarget", target.m_id);
    if (!lastOfWave) return;
    if (m_listTargetNext.empty()) {
        DoJudgeGame();
        return;
    }
    // The next wave counts at once and only the strip waits, so a piece dropped during the delay
    // is already matched against the new targets.
    m_listTargetNow = std::move(m_listTargetNext.front());
    m_listTargetNext.erase(m_listTargetNext.begin());
    const int entry = m_levelEntry;
    DelayFunction::Static_RunFunctionForSeconds(
        [this, entry] {
            if (IsLevelEntry(entry)) DispathMethod::dispathEvent("EventInitTop", true);
        },
        &Object(), kWaveSwitchDelay);
}

// Stars that a piece brings after the level is won are banked at once, since the win has already
// added the level's stars to the total and the win panel shows them too.
void Data::CollectData(Cell3D& _cell) {
    if (m_listCombos.empty()) m_listCombos.push_back(1);
    // The bonus grows with the run: from a combo of 0, three pieces bring 1 + 2 + 3 = 6 stars.
    m_combo = AddClamped(m_combo, 1);
    const int bonus = std::min(m_combo, kMaxComboBonus);
    SetStar(AddClamped(star, bonus));
    if (gameState == GameState::win) {
        commonreason = reason::LevelWin;
        SetTotalStar(AddClamped(TotalStar(), bonus));
    }
    // Show only: the stars are already counted, so a flying star that cannot be created costs
    // nothing.
    for (int i = 0; i < bonus; ++i) {
        if (ItemFlyStar* fly = ItemFlyStar::Create(_cell.GetTransform())) fly->SetInit(nullptr);
    }
    DispathMethod::dispathEvent("ItemComboEventCombo");
}

// An empty current wave counts as collected, which is the state `DoCollect` leaves after erasing
// the last target.
bool Data::CheckSucc() const {
    if (!m_listTargetNext.empty()) return false;
    return std::all_of(m_listTargetNow.begin(), m_listTargetNow.end(),
                       [](const TargetInfo& target) { return target.IsColleted(); });
}

void Data::DoJudgeGame() {
    if (gameState != GameState::game || !CheckSucc()) return;
    // Set before the win sequence, so a repeated call stops at the test above and cannot award the
    // win twice.
    gameState = GameState::win;
    DoGameSucc();
}

void Data::CleanAllCells() {
    // Uses `DoRecycleCell`, not `RemoveCell`, which would erase from the list being walked.
    for (const Ref<Cell3D>& cell : m_cells) DoRecycleCell(cell.Get());
    for (const Ref<Cell3D>& cell : m_cellsSroll) DoRecycleCell(cell.Get());
    m_cells.clear();
    m_cellsSroll.clear();
    m_targetIds.clear();
    m_obsTxNum = 0;
    m_cellsEmptyObs.clear();
}

void Data::DestoryObj() {
    if (ItemIceBuff* ice = m_iceObj.Get()) World::Current().Destroy(ice->Object());
    m_iceObj = nullptr;
}

// Accepts null and leaves pieces already being destroyed alone, so callers can pass `Ref::Get()`
// unchecked.
void Data::DoRecycleCell(Cell3D* _cell) {
    if (_cell && !_cell->Object().IsDestroying()) World::Current().Destroy(_cell->Object());
}

void Data::RemoveCell(Cell3D& _cell) {
    const Ref<Cell3D> removed(_cell);
    // Only `m_cells` is searched; the piece is destroyed whether or not it was found there.
    if (const auto found = std::find(m_cells.begin(), m_cells.end(), removed); found != m_cells.end()) {
        m_cells.erase(found);
    }
    DoRecycleCell(&_cell);
}

// A prop whose unlock level the settings do not give stays closed.
bool Data::CheckPropOpen(int i) const {
    const std::vector<int>& levels = OtherSettings().m_openPropLv;
    if (i < 0 || static_cast<size_t>(i) >= levels.size()) return false;
    // The unlock level itself counts: with levels {3, 5, 8}, prop 1 opens on level 5.
    return LevelIndex() >= levels[i];
}

int Data::CalcLeftTargetNum() const {
    // Summed in 64 bits, so large targets cannot overflow before the clamp. With 4 of 10 collected
    // and a later wave of 4, the result is 10.
    int64_t left = 0;
    for (const TargetInfo& target : m_listTargetNow) left += target.LeftNum();
    for (const std::vector<TargetInfo>& wave : m_listTargetNext) {
        for (const TargetInfo& target : wave) left += target.LeftNum();
    }
    return ClampToInt(left);
}

int Data::CalcCombo() const {
    if (m_listCombos.empty()) return 0;
    int64_t sum = 0;
    for (const int combo : m_listCombos) sum += combo;
    // Integer mean, rounded down: {1, 4, 5} gives 10 / 3 = 3.
    return ClampToInt(sum / static_cast<int64_t>(m_listCombos.size()));
}

void Data::DoCollectNext(int /*_idx*/) {
    DispathMethod::dispathEvent("EventRefreshTop");
    // No target can have this id, as `InitTargetInfo` keeps positive ones only.
    DispathMethod::dispathEvent("ItemTargetEventOnHideTarget", -2);
}

// Counts the piece without the fall, the sound or the fail reaction of `DoCellAroundTarget`; an
// unwanted kind is ignored.
void Data::ForceCollect(Cell3D& _cell) {
    const int i = CheckInNowTarget(_cell.m_id);
    if (i >= 0) DoCollect(i);
}

}  // namespace velmora
