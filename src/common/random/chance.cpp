/*
 * Small random decisions and values, each call drawing directly from the shared stream, so the
 * number and order of draws affect later results elsewhere.
 */
#include "common/random/chance.h"

#include "engine/base/random.h"

namespace velmora {

bool Commonfun::RandomSucceed(float f) {
    return Random::Range(0.0f, 100.0f) <= f;
}

float Commonfun::RandomSwing(float target, float swing) {
    if (swing == 0) return target;
    return target + Random::Range(-swing, swing);
}

Vec2 CommonFunction::RandomPointOnRect(const Rect& rect) {
    const float x = Random::Range(rect.Min().x, rect.Max().x);
    const float y = Random::Range(rect.Min().y, rect.Max().y);
    return {x, y};
}

Color CommonFunction::RandomColor() {
    // The upper bound is excluded, so 255 is not drawn.
    const auto r = static_cast<float>(Random::Range(0, 255));
    const auto g = static_cast<float>(Random::Range(0, 255));
    const auto b = static_cast<float>(Random::Range(0, 255));
    return {r, g, b, 255};
}

bool CommonFunction::isRandomHit(float prob, int /*magnify*/) {
    // A `prob` of 0.25 gives 2500, so the draws 0 to 2500 succeed.
    return prob * 10000 >= static_cast<float>(Random::Range(0, 10001));
}

}  // namespace velmora
