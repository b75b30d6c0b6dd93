#pragma once

#include "engine/scene/fields.h"

namespace velmora {

// A scale factor and the seconds a change to it takes; settings assets hold such pairs.
struct ScaleActData {
    float _scale = 1;
    float _time = 0.1f;

    static void Describe(RecordBuilder<ScaleActData>& record) {
        record.Field("_scale", &ScaleActData::_scale).Field("_time", &ScaleActData::_time);
    }
};

}  // namespace velmora
