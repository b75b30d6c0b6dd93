#pragma once

// The save store: the typed operations of `LocalDataStore` and the game's saved state as named
// properties, each over the key "LocalKey" followed by its name. The properties are written by the
// content build from the save-store sheet (assets/Authoring/LocalData.tsv).
#include "content/save/local_data_properties.h"
