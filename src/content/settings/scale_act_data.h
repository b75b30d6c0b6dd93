#pragma once

#include "engine/base/data_node.h"
#include "engine/scene/fields.h"

namespace velmora {

// A scale factor and how long the scaling takes.
struct ScaleActData {
    float _scale = 1;
    float _time = 0.1f;  // seconds
};

// Written as {_scale: 1.2, _time: 0.15}; either may be left out.
template <>
struct FieldTraits<ScaleActData> {
    static void Read(const DataNode& node, BindContext&, ScaleActData& value) {
        node.AllowOnly({"_scale", "_time"});
        if (const DataNode* scale = node.Find("_scale")) value._scale = scale->AsFloat();
        if (const DataNode* time = node.Find("_time")) value._time = time->AsFloat();
    }
};

}  // namespace velmora
