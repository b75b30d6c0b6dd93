#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/run_static.h"

namespace velmora {

// The typed road to the preference store, with a caller-supplied default. Each key's value of each
// kind is read from the preferences at most once a run: the first read or write puts it into a
// memory copy that stays in force for the rest of the run, even if the preferences are wiped.
// Defaults are never written. A bool is stored as the integer 1 or 0 and reads true only for 1;
// a vector is one float per component under the key followed by "x", "y", "z", "w", and counts as
// stored when its "x" entry exists.
class LocalDataStore {
public:
    template <class V>
    using Memory = RunStatic<std::map<std::string, V, std::less<>>>;

    static inline Memory<int> MemorylInt;
    static inline Memory<float> MemoryFloat;
    static inline Memory<std::string> MemoryString;
    static inline Memory<bool> MemoryBool;
    static inline Memory<Vec2> MemoryVector2;
    static inline Memory<Vec3> MemoryVector3;
    static inline Memory<Vec4> MemoryVector4;

    // Every value written during the run, by kind.
    static inline Memory<int> LocalSaveInt;
    static inline Memory<float> LocalSaveFloat;
    static inline Memory<std::string> LocalSaveString;
    static inline Memory<bool> LocalSaveBool;
    static inline Memory<Vec2> LocalSaveVector2;
    static inline Memory<Vec3> LocalSaveVector3;
    static inline Memory<Vec4> LocalSaveVector4;

    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    // A balance or a stock: an int that is never below 0, whatever the save holds.
    static int GetCount(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    // Stores the opposite of what `GetBool` gives.
    static void ChangeBool(std::string_view key, bool defaultValue);

    static Vec2 GetVector2(std::string_view key, Vec2 defaultValue);
    static Vec3 GetVector3(std::string_view key, Vec3 defaultValue);
    static Vec4 GetVector4(std::string_view key, Vec4 defaultValue);
    static void SetVector2(std::string_view key, Vec2 value);
    static void SetVector3(std::string_view key, Vec3 value);
    static void SetVector4(std::string_view key, Vec4 value);

    // Does nothing: the engine saves each frame's writes at the frame's end.
    static void Save() {}
};

// Keys of the game clock.
class LocalKey {
public:
    static constexpr std::string_view isServerTimeBefore = "LocalKeyisServerTimeBefore";
    static constexpr std::string_view ServerTimeBefore = "LocalKeyServerTimeBefore";
    static constexpr std::string_view LastWeekClearTime = "LocalLastWeekClearTime";
};

}  // namespace velmora
