/*
 * Chooses an index or key at random in proportion to weights. The common method is to build
 * running totals, draw one number and take the first entry whose total passes it. Some functions
 * scale the totals to fractions first, others compare integers, and RandomIndexByWeight expects
 * its caller to pass running totals already. Each function makes a single draw per choice.
 */
#include "common/random/weighted_choice.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace velmora {
namespace {

// Integer totals wrap around as 32-bit sums do.
int WrappedSum(const std::vector<int>& values) {
    // Summed in 64 bits because overflow of a signed `int` is undefined; the cast then does the
    // wrapping.
    int64_t sum = 0;
    for (int value : values) sum += value;
    return static_cast<int>(sum);
}

int SaturatedInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The key of the first fraction above a draw from 0 to the last fraction, else the first key.
int KeyByWeights(const std::vector<int>& keys, const std::vector<int>& weights) {
    const std::vector<float> fractions = Commonfun::ListIntToProgress(weights);
    if (fractions.empty()) throw std::out_of_range("no key to choose from");
    // Weights 10, 30 and 60 give fractions 0.1, 0.4 and 1, so a draw of 0.25 picks the second key.
    // The float range includes its upper end, and a draw equal to the last fraction falls through
    // to the first key.
    const float r = Random::Range(0.0f, fractions.back());
    for (size_t i = 0; i < fractions.size(); ++i) {
        if (r < fractions[i]) return keys[i];
    }
    return keys.front();
}

}  // namespace

std::vector<float> Commonfun::ListIntToProgress(const std::vector<int>& _list) {
    const auto total = static_cast<float>(WrappedSum(_list));
    std::vector<float> fractions;
    float reached = 0;
    for (int weight : _list) {
        reached += static_cast<float>(weight);
        fractions.push_back(reached / total);
    }
    return fractions;
}

int Commonfun::RandomIndexByProgress(const std::vector<float>& list) {
    const float r = Random::Range(0.0f, 1.0f);
    for (size_t i = 0; i < list.size(); ++i) {
        if (r < list[i]) return static_cast<int>(i);
    }
    return 0;
}

int Commonfun::RandomIndexByWeight2(const std::vector<int>& _list) {
    return RandomIndexByProgress(ListIntToProgress(_list));
}

// The list is read as running totals, not single weights: in {10, 40, 100} a draw of 25 gives
// index 1, and the last entry sets the range.
int Commonfun::RandomIndexByWeight(const std::vector<int>& _list) {
    if (_list.empty()) throw std::out_of_range("no weight to choose from");
    const float r = Random::Range(0.0f, static_cast<float>(_list.back()));
    for (size_t i = 0; i < _list.size(); ++i) {
        if (r < static_cast<float>(_list[i])) return static_cast<int>(i);
    }
    return 0;
}

int Commonfun::RandomKeyByWeight(const OrderedMap<int, int>& dic) {
    std::vector<int> keys, weights;
    for (const auto& [key, weight] : dic) {
        // Dropping these keeps the fractions strictly growing in exact arithmetic and keeps such
        // keys out of the fallback. If no entry is left, KeyByWeights throws.
        if (weight <= 0) continue;
        keys.push_back(key);
        weights.push_back(weight);
    }
    return KeyByWeights(keys, weights);
}

int CommonFunction::RandomKeyByWeight(const OrderedMap<int, int>& dic) {
    std::vector<int> keys, weights;
    for (const auto& [key, weight] : dic) {
        keys.push_back(key);
        weights.push_back(weight);
    }
    return KeyByWeights(keys, weights);
}

int CommonFunction::RandomIdxByDict(const OrderedMap<int, float>& dict, int ProbMax) {
    // Shares are scaled by 100000 to compare with a whole-number draw; the product is held to the
    // `int` range so a large `ProbMax` can't wrap.
    const int a = Random::Range(0, SaturatedInt(int64_t{ProbMax} * 100000));
    const int count = static_cast<int>(dict.size());
    float reached = 0;
    // Looks entries up by number, so the keys must run from 1 to the size without gaps.
    for (int key = 1; key <= count; ++key) {
        const float share = dict.at(key) * 100000;
        // With `ProbMax` 1 and shares 0.2 and 0.8, key 1 owns 0 up to 20000 and key 2 the rest, so
        // a draw of 50000 gives 2.
        if (reached <= static_cast<float>(a) && static_cast<float>(a) < reached + share) return key;
        reached += share;
    }
    // Draws beyond the sum of the shares go to the highest key; an empty dictionary gives 0.
    return count;
}

int CommonFunction::detail::IndexByWeights(const std::vector<int64_t>& weights) {
    int64_t total = 0;
    for (int64_t weight : weights) total += weight;
    const int sum = static_cast<int>(total);
    // The 1 makes the sum itself drawable, and adding it in 64 bits avoids overflow. Weights 1 and
    // 3 draw from 0 to 4: 0 and 1 give index 0, 2 to 4 give index 1.
    const int a = Random::Range(0, SaturatedInt(int64_t{sum} + 1));
    int reached = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        reached = static_cast<int>(int64_t{reached} + weights[i]);
        if (reached >= a) return static_cast<int>(i);
    }
    // Reached when no running total gets up to the draw, as with an empty list; the caller still
    // receives index 0.
    Log::Error("未能成功随机");
    return 0;
}

}  // namespace velmora
