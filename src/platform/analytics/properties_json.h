#pragma once

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/analytics/analytics_sdk.h"

namespace velmora {

// Adds each property to the JSON object in its order: numbers as numbers, truth values as true and
// false, texts as strings. Only the platform's own sources include this.
// A float goes out as the number its shortest text names (4.99, not 4.989999771118164): what a table
// or a caller wrote, not the binary neighbour that widening it to a double would show.
inline void AppendProperties(nlohmann::ordered_json& object, const AnalyticsProperties& properties) {
    for (const auto& entry : properties) {
        const std::string& key = entry.first;
        std::visit(
            [&object, &key](const auto& held) {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, float>) {
                    object[key] = std::isfinite(held) ? std::strtod(fmt::format("{}", held).c_str(), nullptr)
                                                      : static_cast<double>(held);
                } else {
                    object[key] = held;
                }
            },
            entry.second);
    }
}

}  // namespace velmora
