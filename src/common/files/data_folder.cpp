/*
 * Stores the folder text as given; the getter returns a reference, so a later set shows through
 * it.
 */
#include "common/files/data_folder.h"

#include "engine/base/run_static.h"

namespace velmora {
namespace {

RunStatic<std::string> path;

}  // namespace

void DataFolder::SetPath(std::string value) {
    path = std::move(value);
}

const std::string& DataFolder::Path() {
    return *path;
}

}  // namespace velmora
