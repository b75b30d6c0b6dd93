#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/tables/Level.h"
#include "content/tables/Mat.h"
#include "content/tables/ShopInfo.h"
#include "content/tables/SpecialPack.h"
#include "core/component/singleton.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/economy/reason.h"
#include "gameplay/level/level_types.h"

namespace velmora {

class Cell3D;
class ItemIceBuff;

// The one game-state object: the running level, its waves, pieces, combo and stars, and every value the
// player owns as a property over the save store. Reached through `Singleton<Data>::i()`.
//
// Its operations are defined by topic: the level flow in gameplay/level, the economy and the offer
// rotation in gameplay/economy, the props and special pieces in gameplay/props, and the end of a level
// in gameplay/level/level_outcome.cpp.
class Data : public Singleton<Data> {
public:
    // --- fields, in the order the game state declares them ---
    bool isHelp = false;  // props usable in the running level
    int m_combo = 0;
    bool isAdStatus = false;  // a scene value, shown by the developer panel
    // The object from whose world position the time-bonus stars fly; set by the top bar. A transform
    // is reached through its object, which `Ref` can follow.
    Ref<SceneObject> m_TimePos;
    const LevelInfo* CurrLevel = nullptr;
    GameState gameState = GameState::main;
    bool IsPausePanelOn = false;  // the pause panel or the buy-props dialog is open
    bool IsSpePanelOn = false;    // the special-packs dialog is open
    bool IsSkill1On = false;      // reserved
    bool IsDebug = false;         // a scene value: the developer build switch
    bool IsAAb = true;            // reserved
    int levelDuration = 0;        // seconds of play in the running level
    int ModelNum = 0;             // pieces the level asks for over all waves
    int Item_0 = 0;               // uses of prop 0 (shake) in the running level
    int Item_1 = 0;
    int Item_2 = 0;
    int Item_3 = 0;
    std::vector<int> m_listCombos;  // lengths of the finished combos of the running level
    int m_nowLayer = 0;             // reserved
    float m_gameWidth = 0;          // visible play field, world units; set by the camera fit
    float m_gameHeight = 0;
    float m_worldBase = 0.9f;  // world scale of the level root
    float Max_x = 3.3f;        // half width of the box for placing and dragging pieces
    float Max_y = -4.86f;      // reserved
    float Max_z = 3.5f;        // half depth of the box
    float Move_y = 1.6f;       // carrying height of a lifted piece
    float MaxBody = 1.0f;      // margin between a piece's centre and the side and far walls
    bool LayerHasAward = false;
    bool IsPlayVedio = false;  // a rewarded video is playing
    bool IsGuideNow = false;   // the tutorial overlay is open
    std::vector<TargetInfo> m_listTargetNow;
    std::vector<std::vector<TargetInfo>> m_listTargetNext;
    std::vector<int> m_CurIds;  // reserved
    Ref<ItemIceBuff> m_iceObj;
    bool m_IceOn = false;  // the freeze prop runs
    bool m_Skill1On = false;
    bool m_isDown = false;
    std::vector<Ref<Cell3D>> m_cells;          // the pieces in the box
    std::vector<Ref<Cell3D>> m_cellsSroll;     // collected pieces riding away under the hole
    std::vector<Ref<Cell3D>> m_cellsEmptyObs;  // special pieces waiting for a hint effect
    int m_obsTxNum = 0;
    std::map<int, ModelData> m_models;        // by piece kind, kept for the whole run
    std::vector<Ref<Cell3D>> m_cellsRecycle;  // reserved
    std::vector<int> m_targetIds;             // kinds of every unfinished target over all waves
    int star = 0;
    int levelTimeOver = 0;
    reason commonreason = reason::BarFull;
    int m_showPigGold = 0;
    std::string PayOpenType;
    // Serial of the running level entry, raised by every entry and by leaving: a timed step of the
    // level remembers it and stands down when it has changed, so it never acts on a later level.
    int m_levelEntry = 0;

    static void Describe(TypeBuilder<Data>& type);
    void OnApplicationFocus(bool focused) override;

    // --- level flow ---
    int Star() const { return star; }
    void SetStar(int value);  // sends "ItemUpdataStarUpdata"

    void EnterLevel();
    void StartGame();
    void LevelInit();
    void InitData();
    void InitTargetInfo();
    void InitTargetByStr(const std::string& _str, TargetInfo& _tInfo);
    void CreateCells();
    void LoadMesh(int _id);
    void CreateCellById(int _id, int _idx);
    int CheckInNowTarget(int _id) const;
    void DoCellAroundTarget(Cell3D& _cell);
    void DoCollect(int _idx);
    void CollectData(Cell3D& _cell);
    bool CheckSucc() const;
    void DoJudgeGame();
    void CleanAllCells();
    void DestoryObj();
    void DoRecycleCell(Cell3D* _cell);
    void RemoveCell(Cell3D& _cell);
    bool CheckPropOpen(int i) const;
    int CalcLeftTargetNum() const;
    int CalcCombo() const;
    void DoCollectNext(int _idx);
    void ForceCollect(Cell3D& _cell);
    // Whether `entry` (a value of `m_levelEntry`) is still the running level entry.
    bool IsLevelEntry(int entry) const { return entry == m_levelEntry; }

    // --- props and special pieces ---
    void CreateObs();
    void DoUpsetCells();
    void AutoPickCell();
    Cell3D* GetGameNormalCellById(int id);
    Cell3D* GetGameCellById(int id);
    void DoLightning();
    void GetCellListByShake(std::vector<Ref<Cell3D>>& list);
    Routine LightningOneByOne(std::vector<Ref<Cell3D>> list);
    void DoAddTime(float seconds);
    void DoHelpMark();
    void DoScaleCell();
    void InitObsTx(Cell3D& cell);
    void ObsCellCollect(Cell3D& cell);
    bool IsGuideMove(int gid) const;

    // --- the end of a level ---
    void DoGameSucc();
    void ForceSucc();
    void TimeAwardStar();
    void PigAwardData();
    void ShowWin(float _delay);
    void GameFail();
    void ShowFail();
    void ContinueGame();
    void DoTimeChange(float _time);
    bool CheckFail() const { return false; }
    void CleanData();

    // --- the economy: every getter reads the save store, every setter writes through it ---
    int Gold() const;
    void SetGold(int v);
    int Diamond() const;
    void SetDiamond(int v);
    int Power() const;
    void SetPower(int v);
    int Prop1() const;
    void SetProp1(int v);
    int Prop2() const;
    void SetProp2(int v);
    int Prop3() const;
    void SetProp3(int v);
    int TotalStar() const;
    void SetTotalStar(int v);
    int LevelIndex() const;
    void SetLevelIndex(int v);
    int LevelChestBoxIndex() const;
    void SetLevelChestBoxIndex(int v);
    int Pig_Gold() const;
    void SetPig_Gold(int v);
    int LevelTimeOver() const { return levelTimeOver; }
    void SetLevelTimeOver(int v);
    bool DayFirstBegin() const;
    void SetDayFirstBegin(bool b);
    int GameDay() const;
    bool isNewUsed() const { return GameDay() == 1; }
    bool isInfinitePower() const;
    bool isfreePower() const;
    bool isPiggyCanBuy() const;
    bool isPiggyShowFull() const;
    float PiggyValueBar() const;
    bool isReadyLevelChestBox() const;
    bool isGetStarChest() const;
    int LevelBoxValue1() const;
    int LevelBoxValue2() const;
    float LevelBoxDesBar() const;
    float StarChestBoxStarBar() const;
    bool isReadyReward() const;
    bool isReadyInterstitial() const;
    bool isShopTips() const { return true; }
    int Skin_Idx() const;

    std::string GoldDes() const;
    std::string DiamondDes() const;
    std::string TotalStarDes() const;
    std::string PowerDes() const;
    std::string PowerTimeDes() const;
    std::string LevelIndexDes() const;
    std::string LevelBoxDes() const;
    std::string StarChestBoxStarDes() const;

    void Award(const std::vector<MatInfo>& list, bool isDouble, reason _reason);
    // The same for an award list as the tables build it.
    void Award(const std::vector<MatInfo*>& list, bool isDouble, reason _reason);
    void AddInfinitePower(int count);
    void OnCountDown();  // the 1 s game tick
    void SendFirstData();
    bool CheckPigOpen() const;
    void TomorrowData();

    int GetSkinIdxByLvl(int lv) const;
    bool GetIsUnlockSkin() const;
    bool GetIsSkinOver() const;
    int GetSkinPer() const;
    std::vector<int> GetSkinNumByGroups(int kinds) const;
    void InitIdsBySkinList(std::vector<int>& skins, std::vector<int>& retIds) const;
    void ShowPanelCubleUnlock();

    // --- the special-offer rotation ---
    int GetGiftInfoById(int id, const std::string& key, int defaultValue) const;
    void SetGiftInfoById(int id, const std::string& key, int value);
    bool CheckGiftPointIOpen(int pid) const;
    void PopGiftLayer(int pid);
    bool CheckGiftHasPay(int giftId) const;
    void OpenPointGift(int pid);
    void ChangeGift(int pid);
    bool CheckGiftNeedBack(int pid) const;
    void ChangeGiftByBack(int pid);
    void ChangeGiftByUp(int pid);
    void NormalChangeGift(int pid);
    void OnGiftPaySucc(int pid, int realId);
};

}  // namespace velmora
