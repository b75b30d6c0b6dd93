#pragma once

namespace velmora {

// Reads the tables that entering a level looks up (level map, levels, models, skins), so that the
// frame which builds the level does not pay for reading them. Each table is read once a run, at its
// first lookup, whoever makes it.
void ReadLevelTables();

}  // namespace velmora
