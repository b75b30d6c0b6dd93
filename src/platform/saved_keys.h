#pragma once

#include <string_view>

namespace velmora {

// The save-store properties the platform services read and write, by their keys ("LocalKey" and the
// property's name), with their defaults where they are read.
namespace LocalKeys {
inline constexpr std::string_view LevelIndex = "LocalKeyLevelIndex";  // 1
inline constexpr std::string_view isfreeAwardAd = "LocalKeyisfreeAwardAd";
inline constexpr std::string_view AdsNum = "LocalKeyAdsNum";
inline constexpr std::string_view ToDayAdsNum = "LocalKeyToDayAdsNum";
inline constexpr std::string_view InsAdCount = "LocalKeyInsAdCount";
inline constexpr std::string_view BannerAdCount = "LocalKeyBannerAdCount";
inline constexpr std::string_view FirstBegin = "LocalKeyFirstBegin";  // true
inline constexpr std::string_view PlayDays = "LocalKeyPlayDays";
inline constexpr std::string_view LevelBoxCount = "LocalKeyLevelBoxCount";
inline constexpr std::string_view StarBoxCount = "LocalKeyStarBoxCount";
}  // namespace LocalKeys

}  // namespace velmora
