#pragma once

#include "engine/base/math.h"

namespace velmora {

// Draws come from the game's shared random stream: integer ranges exclude their upper bound, float
// ranges include both.
namespace Commonfun {

// True with `f` percent chance: 100 or more always, a negative `f` never.
bool RandomSucceed(float f);
// `target` moved by up to `swing` either way; a swing of 0 draws nothing.
float RandomSwing(float target, float swing);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::RandomSucceed;
using Commonfun::RandomSwing;

// A point of the rectangle, edges included; x is drawn first.
Vec2 RandomPointOnRect(const Rect& rect);
// Red, green and blue each a whole number in 0..254 and alpha 255: components on a 0..255 scale.
Color RandomColor();
// True when `prob` × 10000 reaches a whole number drawn from 0..10000; `magnify` is not read.
bool isRandomHit(float prob, int magnify);

}  // namespace CommonFunction
}  // namespace velmora
