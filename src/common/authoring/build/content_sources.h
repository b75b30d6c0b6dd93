#pragma once

#include <string>
#include <vector>

// The C++ headers that the content build writes from the asset tree.
namespace velmora::authoring {

struct ResourceConstant {
    std::string name;   // the row's unique identifier
    std::string value;  // the row's id
    std::string file;   // where it comes from, for messages
};

// `ResourceId`: one text constant a catalogue row. Throws a `ContentError` naming the file whose
// identifier cannot be a C++ name.
std::string ResourceIdSource(const std::vector<ResourceConstant>& constants);

// `ResourceFolder`: one constant a folder below the root ("Prefabs/Panel" gives `Prefabs_Panel`),
// each equal to its own name.
std::string ResourceFolderSource(const std::vector<std::string>& folders);

struct LoaderGroup {
    std::string containerClass;
    std::string path;  // the group's folder, or "<root>/SpriteAtlas/<atlas>.spriteatlas"
};

// The generated half of `LoadAddressables`: one loader a group, listed in the order given.
std::string LoadAddressablesSource(const std::vector<LoaderGroup>& groups);

}  // namespace velmora::authoring
