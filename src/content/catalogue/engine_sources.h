#pragma once

namespace velmora {

// Makes the running engine find its named content (templates, sprites, meshes, materials,
// textures, clips, skeletons, sounds, built-in texts) through the asset catalogue. A name that the
// catalogue lacks is simply unknown to the engine: it is not logged as a failed load. Call it once
// after each new engine is made; a new engine forgets it.
void InstallCatalogueSources();

}  // namespace velmora
