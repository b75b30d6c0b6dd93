/*
 * Composes the text of three generated headers and returns it as strings, without writing files.
 * `ResourceIdSource` and `ResourceFolderSource` collect one line for each constant and hand them
 * to `Constants` for the shared frame, while `LoadAddressablesSource` joins pieces from the
 * `Commonfun` writers. Names that cannot stand in C++ are refused for ids but reshaped for
 * folders.
 */
#include "common/authoring/build/content_sources.h"

#include <fmt/core.h>

#include <cctype>
#include <set>
#include <stdexcept>

#include "common/authoring/cell_text.h"
#include "common/authoring/scaffold_generator.h"
#include "common/authoring/staged_files.h"
#include "engine/base/data_node.h"

namespace velmora::authoring {

namespace {

// Letters, digits and "_", not starting with a digit; bytes above ASCII are letters of UTF-8 names,
// which the compiler takes.
bool IsIdentifier(const std::string& name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (const char c : name) {
        // A plain `char` may be negative, which `std::isalnum` must not be given.
        const auto byte = static_cast<unsigned char>(c);
        if (!(std::isalnum(byte) || c == '_' || byte >= 0x80)) return false;
    }
    return true;
}

std::string Constants(const std::string& space, const std::vector<std::string>& lines) {
    std::string text =
        "// Made by velmora-author build from the asset tree: change the assets, not this file.\n"
        "#pragma once\n\nnamespace velmora::" +
        space + " {\n\n";
    for (const std::string& line : lines) text += line + "\n";
    return text + "\n}  // namespace velmora::" + space + "\n";
}

}  // namespace

std::string ResourceIdSource(const std::vector<ResourceConstant>& constants) {
    std::vector<std::string> lines;
    for (const ResourceConstant& constant : constants) {
        if (!IsIdentifier(constant.name)) {
            throw ContentError(
                fmt::format("{}: the file name gives the constant \"{}\", which is no C++ name",
                            constant.file, constant.name));
        }
        lines.push_back(
            fmt::format("inline constexpr const char* {} = {};", constant.name, CppString(constant.value)));
    }
    return Constants("ResourceId", lines);
}

std::string ResourceFolderSource(const std::vector<std::string>& folders) {
    std::vector<std::string> lines;
    std::set<std::string> taken;
    for (const std::string& folder : folders) {
        std::string name;
        for (const char c : folder) {
            const auto byte = static_cast<unsigned char>(c);
            // Each byte is judged alone; those above ASCII are kept, so a UTF-8 letter is not torn
            // into underscores.
            name += std::isalnum(byte) || byte >= 0x80 ? c : '_';
        }
        // A name must not start with a digit: `3D/Props` becomes `3D_Props`, then `_3D_Props`.
        if (!name.empty() && name[0] >= '0' && name[0] <= '9') name.insert(name.begin(), '_');
        // `A-B` and `A_B` both give `A_B`; since each constant equals its own name, the second
        // would only repeat the first and is dropped.
        if (name.empty() || !taken.insert(name).second) continue;
        lines.push_back(fmt::format("inline constexpr const char* {} = {};", name, CppString(name)));
    }
    return Constants("ResourceFolder", lines);
}

std::string LoadAddressablesSource(const std::vector<LoaderGroup>& groups) {
    Commonfun::Lines lines = Commonfun::WirthLoadAddressables1();
    // Shared by all groups and then passed to `WriteLoadAddressablesEnd`, so the end can only be
    // written after the loop.
    std::vector<std::string> calls;
    for (const LoaderGroup& group : groups) {
        try {
            const Commonfun::Lines methods =
                Commonfun::WirthLoadAddressables2(group.containerClass, group.path, calls);
            lines.insert(lines.end(), methods.begin(), methods.end());
        } catch (const std::invalid_argument& error) {
            // Adds the group's path, so that the error tells which folder caused it.
            throw ContentError(fmt::format("{}: {}", group.path, error.what()));
        }
    }
    const Commonfun::Lines end = Commonfun::WriteLoadAddressablesEnd(calls);
    lines.insert(lines.end(), end.begin(), end.end());
    return JoinLines(lines);
}

}  // namespace velmora::authoring
