#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"

namespace velmora {

// A 64-bit digest of everything a draw list shows, bit for bit: equal lists give equal digests, and
// lists that differ give equal ones only by a chance too small to meet.
uint64_t FrameDigest(const DrawList& list);

}  // namespace velmora
