#pragma once

#include <string>
#include <string_view>

#include "content/save/local_data_store.h"

namespace velmora {

// The save store: the typed operations of `LocalDataStore` and the game's saved state as named
// properties, each over the key "LocalKey" followed by its name.
//
// Hand-written for now with the properties that the foundation reads; the generator will write
// this file from the save-store sheet with every property, in the same one-line-each form.
class LocalData : public LocalDataStore {
public:
    static bool isMusic() { return GetBool("LocalKeyisMusic", true); }
    static void SetisMusic(bool value) { SetBool("LocalKeyisMusic", value); }
    static bool IsSound() { return GetBool("LocalKeyIsSound", true); }
    static void SetIsSound(bool value) { SetBool("LocalKeyIsSound", value); }
    // The game-clock second of the first server answer ever received; 0 until then.
    static int LaunchTime() { return GetInt("LocalKeyLaunchTime", 0); }
    static void SetLaunchTime(int value) { SetInt("LocalKeyLaunchTime", value); }
};

}  // namespace velmora
