#pragma once

#include <string>

namespace velmora::DataFolder {

// The persistent data folder's path text, without a closing "/". The app sets it after making the
// engine; names are appended to it as they stand, so "/name" lies inside it and "name" beside it.
void SetPath(std::string path);
const std::string& Path();

}  // namespace velmora::DataFolder
