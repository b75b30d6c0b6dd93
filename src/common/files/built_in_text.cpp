/*
 * Holds one replaceable reader function and forwards text lookups to it.
 */
#include "common/files/built_in_text.h"

#include "engine/base/run_static.h"

namespace velmora {
namespace {

RunStatic<BuiltInText::Reader> reader;

}  // namespace

void BuiltInText::SetReader(Reader value) {
    reader = std::move(value);
}

std::optional<std::string> BuiltInText::Read(std::string_view path) {
    // Calling an empty std::function would throw, so it is tested first.
    if (!*reader) return std::nullopt;
    return (*reader)(path);
}

}  // namespace velmora
