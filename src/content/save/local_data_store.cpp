/*
 * Puts a memory copy for each kind of value in front of the preference store. Getters pass through
 * ReadOnce, which turns to Preferences only for a key not yet in memory; setters pass through
 * Remember, which updates the copy and the log of writes, and then store the value. Vectors travel
 * as separate floats through GetFloat and SetFloat, so their components also appear in the float
 * maps. The kinds do not see each other's memory: after a GetBool, a SetInt on the same key does
 * not change what GetBool returns.
 */
#include "content/save/local_data_store.h"

#include <algorithm>

#include "engine/host/preferences.h"

namespace velmora {
namespace {

template <class V>
void Remember(LocalDataStore::Memory<V>& log, LocalDataStore::Memory<V>& memory, std::string_view key,
              const V& value) {
    (*log)[std::string(key)] = value;
    (*memory)[std::string(key)] = value;
}

// The result is remembered even when it is only the default, so the first caller's default holds
// for the run: on an absent key, GetInt with 1 and then with 5 gives 1 both times.
template <class V, class Read>
V ReadOnce(LocalDataStore::Memory<V>& memory, std::string_view key, Read read) {
    if (const auto found = memory->find(key); found != memory->end()) return found->second;
    V value = read();
    (*memory)[std::string(key)] = value;
    return value;
}

std::string Component(std::string_view key, char axis) {
    std::string name(key);
    name += axis;
    return name;
}

// The first `N` components of a stored vector, or nothing when its "x" entry is missing.
template <class V, int N>
V ReadVector(LocalDataStore::Memory<V>& memory, std::string_view key, V defaultValue) {
    return ReadOnce(memory, key, [&] {
        if (!Preferences::HasKey(Component(key, 'x'))) return defaultValue;
        V value{};
        // The literal supplies the suffix, so i = 1 reads the "y" entry. A missing later component
        // becomes 0, not the matching part of defaultValue.
        for (int i = 0; i < N; ++i) value[i] = LocalDataStore::GetFloat(Component(key, "xyzw"[i]), 0);
        return value;
    });
}

// One call leaves a whole vector in the vector maps and N floats in the float maps: a Vec2 under
// "pos" also writes "posx" and "posy".
template <class V, int N>
void WriteVector(LocalDataStore::Memory<V>& log, LocalDataStore::Memory<V>& memory, std::string_view key,
                 V value) {
    Remember(log, memory, key, value);
    for (int i = 0; i < N; ++i) LocalDataStore::SetFloat(Component(key, "xyzw"[i]), value[i]);
}

}  // namespace

int LocalDataStore::GetInt(std::string_view key, int defaultValue) {
    return ReadOnce(MemorylInt, key, [&] {
        return Preferences::HasKey(key) ? Preferences::GetInt(key, defaultValue) : defaultValue;
    });
}

void LocalDataStore::SetInt(std::string_view key, int value) {
    Remember(LocalSaveInt, MemorylInt, key, value);
    Preferences::SetInt(key, value);
}

int LocalDataStore::GetCount(std::string_view key, int defaultValue) {
    // Only the result is limited: a stored -3 gives 0 here, while GetInt still returns -3 and the
    // save keeps it. A negative default also becomes 0.
    return std::max(GetInt(key, defaultValue), 0);
}

float LocalDataStore::GetFloat(std::string_view key, float defaultValue) {
    return ReadOnce(MemoryFloat, key, [&] {
        return Preferences::HasKey(key) ? Preferences::GetFloat(key, defaultValue) : defaultValue;
    });
}

void LocalDataStore::SetFloat(std::string_view key, float value) {
    Remember(LocalSaveFloat, MemoryFloat, key, value);
    Preferences::SetFloat(key, value);
}

std::string LocalDataStore::GetString(std::string_view key, std::string_view defaultValue) {
    return ReadOnce(MemoryString, key, [&] {
        return Preferences::HasKey(key) ? Preferences::GetString(key, defaultValue)
                                        : std::string(defaultValue);
    });
}

void LocalDataStore::SetString(std::string_view key, std::string_view value) {
    // The explicit string makes the deduced type agree with the maps, and it gives them text of
    // their own instead of a view into the caller's.
    Remember(LocalSaveString, MemoryString, key, std::string(value));
    Preferences::SetString(key, value);
}

bool LocalDataStore::GetBool(std::string_view key, bool defaultValue) {
    return ReadOnce(MemoryBool, key, [&] {
        return Preferences::HasKey(key) ? Preferences::GetInt(key, 0) == 1 : defaultValue;
    });
}

void LocalDataStore::SetBool(std::string_view key, bool value) {
    Remember(LocalSaveBool, MemoryBool, key, value);
    Preferences::SetInt(key, value ? 1 : 0);
}

void LocalDataStore::ChangeBool(std::string_view key, bool defaultValue) {
    // On a key never stored, the opposite of the default is written: a default of true stores 0.
    SetBool(key, !GetBool(key, defaultValue));
}

Vec2 LocalDataStore::GetVector2(std::string_view key, Vec2 defaultValue) {
    return ReadVector<Vec2, 2>(MemoryVector2, key, defaultValue);
}

Vec3 LocalDataStore::GetVector3(std::string_view key, Vec3 defaultValue) {
    return ReadVector<Vec3, 3>(MemoryVector3, key, defaultValue);
}

Vec4 LocalDataStore::GetVector4(std::string_view key, Vec4 defaultValue) {
    return ReadVector<Vec4, 4>(MemoryVector4, key, defaultValue);
}

void LocalDataStore::SetVector2(std::string_view key, Vec2 value) {
    // The number must match the vector's size, because the helper indexes components up to N - 1:
    // a larger one would read past the end, a smaller one would leave a component unsaved. The
    // matching getter needs the same number.
    WriteVector<Vec2, 2>(LocalSaveVector2, MemoryVector2, key, value);
}

void LocalDataStore::SetVector3(std::string_view key, Vec3 value) {
    WriteVector<Vec3, 3>(LocalSaveVector3, MemoryVector3, key, value);
}

void LocalDataStore::SetVector4(std::string_view key, Vec4 value) {
    WriteVector<Vec4, 4>(LocalSaveVector4, MemoryVector4, key, value);
}

}  // namespace velmora
