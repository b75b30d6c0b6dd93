/*
 * Holds the run's single set of game callbacks and wraps it in readings that test a callback
 * before calling it, since calling an empty std::function throws. The save readings choose between
 * the game's store and the engine's preferences anew on each call.
 */
#include "platform/game_link.h"

#include "engine/host/preferences.h"

namespace velmora {

namespace {
RunStatic<GameLink> game;
}

GameLink& Game() {
    return *game;
}

namespace GameRead {

bool IsDebug() {
    return Game().IsDebug && Game().IsDebug();
}
int LevelIndex() {
    return Game().LevelIndex ? Game().LevelIndex() : 1;
}
bool isNewUsed() {
    return Game().isNewUsed && Game().isNewUsed();
}
int64_t Now() {
    return Game().Now ? Game().Now() : 0;
}
int Int(const std::function<int()>& reading) {
    return reading ? reading() : 0;
}

// The four save callbacks are tested one by one, so they belong together: with GetInt filled in
// alone, reads would use the game's store and writes Preferences.
int GetInt(std::string_view key, int defaultValue) {
    return Game().GetInt ? Game().GetInt(key, defaultValue) : Preferences::GetInt(key, defaultValue);
}
void SetInt(std::string_view key, int value) {
    if (Game().SetInt) {
        Game().SetInt(key, value);
    } else {
        Preferences::SetInt(key, value);
    }
}
// Stored as 1 or 0, and true only for 1, as the save store keeps bools.
bool GetBool(std::string_view key, bool defaultValue) {
    return Game().GetBool ? Game().GetBool(key, defaultValue)
                          : Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetBool(std::string_view key, bool value) {
    if (Game().SetBool) {
        Game().SetBool(key, value);
    } else {
        Preferences::SetInt(key, value ? 1 : 0);
    }
}

}  // namespace GameRead
}  // namespace velmora
