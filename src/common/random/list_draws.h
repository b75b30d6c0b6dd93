#pragma once

#include <stdexcept>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/random.h"

namespace velmora {

// Draws of items from lists and dictionaries, on the shared random stream. The inputs are never
// changed. Items are not looked into.
namespace Commonfun {

// `count` whole numbers from `star` up to `star + length - 1`, no two neighbours equal; none when
// `length` is 1 or less.
std::vector<int> RandomIntList(int star, int length, int count);

// The items in a random order: each step takes a remaining item chosen uniformly.
template <class T>
std::vector<T> RandomDisturbList(const std::vector<T>& _list) {
    std::vector<T> remaining = _list;
    std::vector<T> shuffled;
    shuffled.reserve(remaining.size());
    while (!remaining.empty()) {
        const auto k = static_cast<size_t>(Random::Range(0, static_cast<int>(remaining.size())));
        shuffled.push_back(std::move(remaining[k]));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return shuffled;
}

// `count` items at distinct places, in the order drawn; the whole list in its own order when `count`
// is at least its length.
template <class T>
std::vector<T> RandomListByList(const std::vector<T>& _list, int count) {
    if (count >= static_cast<int>(_list.size())) return _list;
    std::vector<T> remaining = _list;
    std::vector<T> drawn;
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<size_t>(Random::Range(0, static_cast<int>(remaining.size())));
        drawn.push_back(std::move(remaining[k]));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return drawn;
}

// Throws std::out_of_range for an empty list.
template <class T>
const T& RandomItemByList(const std::vector<T>& _list) {
    if (_list.empty()) throw std::out_of_range("no item to choose from");
    return _list[static_cast<size_t>(Random::Range(0, static_cast<int>(_list.size())))];
}

// The value of a key chosen uniformly. Throws std::out_of_range for an empty dictionary.
template <class K, class V>
const V& RandomDicValue(const OrderedMap<K, V>& dic) {
    if (dic.empty()) throw std::out_of_range("no value to choose from");
    const auto k = Random::Range(0, static_cast<int>(dic.size()));
    return (dic.begin() + k)->second;
}

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::RandomDicValue;
using Commonfun::RandomDisturbList;
using Commonfun::RandomItemByList;
using Commonfun::RandomListByList;

}  // namespace CommonFunction
}  // namespace velmora
