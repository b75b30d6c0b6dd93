/*
 * Declares the typed getters and setters that generated save-store properties forward to, one pair
 * for each supported kind of value.
 */
#pragma once

#include <string>

#include "engine/base/math.h"

namespace velmora::LocalData {

// In the getters value is the default. A generated Gold() passes "LocalKeyGold" and 300, so the
// default lives in the generated code.
int GetInt(const std::string& key, int value);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float value);
void SetFloat(const std::string& key, float value);
std::string GetString(const std::string& key, const std::string& value);
void SetString(const std::string& key, const std::string& value);
bool GetBool(const std::string& key, bool value);
void SetBool(const std::string& key, bool value);
Vec2 GetVector2(const std::string& key, const Vec2& value);
void SetVector2(const std::string& key, const Vec2& value);
Vec3 GetVector3(const std::string& key, const Vec3& value);
void SetVector3(const std::string& key, const Vec3& value);
Vec4 GetVector4(const std::string& key, const Vec4& value);
void SetVector4(const std::string& key, const Vec4& value);

}  // namespace velmora::LocalData
