#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// What the player owns, as the save holds it.
struct Holdings {
    int gold = 0;
    int diamond = 0;
    int power = 0;
    int props[3] = {0, 0, 0};
    int totalStar = 0;
    int level = 0;
    int pigGold = 0;
    int levelChest = 0;
    int videosWatched = 0;

    // Whether any of gold, props, power or diamonds is above `before`.
    bool GainedOver(const Holdings& before) const;
    // The first value below zero, by name; empty when there is none.
    std::string Negative() const;
    static Holdings Read();
    // The integer saved under `key` in the save file itself, as a killed game would leave it.
    static std::optional<int> SavedInt(const std::filesystem::path& folder, const char* key);
};

}  // namespace velmora
