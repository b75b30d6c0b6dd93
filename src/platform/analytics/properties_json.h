#pragma once

#include <nlohmann/json.hpp>

#include "platform/analytics/analytics_sdk.h"

namespace velmora {

// Adds each property to the JSON object in its order: numbers as numbers, truth values as true and
// false, texts as strings. Only the platform's own sources include this.
inline void AppendProperties(nlohmann::ordered_json& object, const AnalyticsProperties& properties) {
    for (const auto& entry : properties) {
        const std::string& key = entry.first;
        std::visit([&object, &key](const auto& held) { object[key] = held; }, entry.second);
    }
}

}  // namespace velmora
