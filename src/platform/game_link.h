#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/run_static.h"

namespace velmora {

// What the platform services read and write of the game: the level state, the save store, the game
// clock and the tunables. The game fills it in at start-up (see docs/architecture.md); each reading
// left empty gives the neutral value named beside it, so the services run on their own in tests.
struct GameLink {
    // --- the level object (`Data`) ---
    std::function<bool()> IsDebug;             // false; stops every analytics send
    std::function<void(bool)> SetIsPlayVedio;  // a rewarded video is on screen
    std::function<int()> LevelIndex;           // 1; the level played next, the running one in a level
    std::function<bool()> isNewUsed;           // false; the player's first game day
    std::function<int()> Gold;                 // 0
    std::function<int()> Power;                // 0
    std::function<bool()> isInfinitePower;     // false
    std::function<std::string()> PayOpenType;  // ""
    std::function<void(std::string)> SetPayOpenType;
    std::function<int()> levelDuration;      // 0; whole seconds the level has run
    std::function<int()> ModelNum;           // 0; the level's total target count
    std::function<int()> CalcLeftTargetNum;  // 0
    std::function<int()> star;               // 0
    std::function<int()> CalcCombo;          // 0
    std::function<int(int prop)> ItemUses;   // 0; uses of prop 0..3 in the running level
    std::function<int()> LeftTime;           // 0; seconds left on the level timer
    std::function<bool()> DayFirstBegin;     // false
    std::function<void(bool)> SetDayFirstBegin;
    std::function<int()> GameDay;  // 1

    // --- the save store (`LocalData`); empty: the engine's preference store ---
    std::function<int(std::string_view key, int defaultValue)> GetInt;
    std::function<void(std::string_view key, int value)> SetInt;
    std::function<bool(std::string_view key, bool defaultValue)> GetBool;
    std::function<void(std::string_view key, bool value)> SetBool;

    // --- the game clock and the tunables ---
    std::function<int64_t()> Now;                    // 0; `NetworkTime.Now`
    std::function<std::vector<int>()> m_openPropLv;  // none; the prop-unlock levels

    // --- the device ---
    std::function<std::string()> DeviceUniqueIdentifier;  // ""
};

// The link of this run (a new engine empties it).
GameLink& Game();

// The readings with their neutral values.
namespace GameRead {
bool IsDebug();
int LevelIndex();
bool isNewUsed();
int64_t Now();
int Int(const std::function<int()>& reading);
// The save store, under the key as it stands.
int GetInt(std::string_view key, int defaultValue);
void SetInt(std::string_view key, int value);
bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);
}  // namespace GameRead

}  // namespace velmora
