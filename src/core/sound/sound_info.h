#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/run_static.h"

namespace velmora {

// One row of the sound table (data asset "Sound").
struct SoundInfo {
    int m_Id = 0;
    std::string m_clip;   // catalogue name of the clip
    bool m_type = false;  // true: a music track; false: a sound effect
    float m_Volume = 1;   // volume factor
    bool m_loop = false;
    int m_overlapCount = 0;  // most copies of the clip sounding at once
    float dealy = 0;         // seconds before the sound starts
    std::string m_Note;      // a remark; the sound service does not read it

    // Sheets numbered from 1; sheet 0 is an empty placeholder.
    using Sheets = std::vector<std::vector<std::shared_ptr<const SoundInfo>>>;
    static inline RunStatic<Sheets> sheets;

    // The first row of that id, searching the sheets in order; null, with a cyan trace, when none has it.
    static std::shared_ptr<const SoundInfo> GetInfoById(int id);
};

}  // namespace velmora
