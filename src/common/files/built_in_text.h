#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::BuiltInText {

// The content layer hands in how a built-in text resource is read, after the engine is made.
// Until then, and for a path it does not know, there is no text.
using Reader = std::function<std::optional<std::string>(std::string_view path)>;

void SetReader(Reader reader);
std::optional<std::string> Read(std::string_view path);

}  // namespace velmora::BuiltInText
