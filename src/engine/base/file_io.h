#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// Both throw `std::filesystem::filesystem_error`.
std::string ReadFile(const std::filesystem::path& path);
// Writes a new file and renames it over the old one, so a reader finds one or the other, whole.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace velmora
