/*
 * AniRectMove works out each place afresh from its two end points, while AniRectOffset adds a
 * share of its offset to wherever the element stands.
 */
#include "ui/dialogs/rect_moves.h"

#include "ui/dialogs/local_placement.h"

namespace velmora {

void AniRectMove::MyUpdata(float value) {
    dialogs::PlaceLocal(Object(), m_start + (m_end - m_start) * value);
}

void AniRectOffset::MyUpdata(float value) {
    dialogs::PlaceLocal(Object(), dialogs::LocalOf(Object()) + m_offset * value);
}

}  // namespace velmora
