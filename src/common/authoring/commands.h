#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora::authoring {

// The authoring program: `args` without the program's name. Reports go to `out`, problems to `err`
// (each naming file, sheet, row and column where there are such). Returns the exit code: 0, or 1
// when nothing was written because of an error. Outputs appear together or not at all.
//
//   table FILE --out DIR [--members HEADER]   NAME.h, NAME.h.meta and NAME.asset (NAME: FILE's stem)
//   localdata FILE --out DIR                  local_data_properties.h
//   loader --out DIR [--root DIR] CLASS=PATH...   load_addressables.h
//   panel NAME --out DIR [--parts LIST] [--create]   a new panel's sources; never over existing ones
//   images list FOLDER                        sizes and visible areas, folder by folder
//   images pad FOLDER --out DIR [--common]    padded copies as PNG; never over the originals
//   build --assets DIR --out DIR --generated DIR [--jobs N]   the game's content (content_build.h)
//   content-server --bundles DIR --out DIR [--time TEXT]   a content server's files (content_server_files.h)
int RunAuthor(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmora::authoring
