/*
 * Publishes a star anchor's position once; later moves leave `pos` unchanged.
 */
#include "gameplay/bars/fly_anchors.h"

namespace velmora {

void ItemPositionStar::OnFirstFrame() {
    pos = GetTransform().Position();
    trf = &Object();
}

}  // namespace velmora
