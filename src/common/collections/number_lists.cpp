/*
 * Builds sums, shares, step tables and split lists from plain numbers and texts. The splitting
 * functions share one dealing helper and differ in the rule that maps an item's index to its list.
 * The difference tables share a subtraction and a padding helper, and the second also draws on the
 * threshold sums of the stages code. Integer results are worked out in 64 bits where they could
 * leave the int range, then narrowed.
 */
#include "common/collections/number_lists.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "common/collections/stages.h"

namespace velmora {
namespace {

// Item i goes to list `ListOf(i)`.
template <class T, class ListOf>
std::vector<std::vector<T>> Deal(const std::vector<T>& input, int count, ListOf listOf) {
    // A negative count makes zero lists; cast unclamped, it would ask for a huge size.
    std::vector<std::vector<T>> lists(static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < input.size(); ++i) {
        const int64_t target = listOf(static_cast<int64_t>(i));
        // Checked per item, so empty input passes with a count of 0 and yields no lists.
        if (target < 0 || target >= count) throw std::out_of_range("an item has no list to go to");
        lists[static_cast<size_t>(target)].push_back(input[i]);
    }
    return lists;
}

template <class T>
std::vector<std::vector<T>> DealRoundRobin(const std::vector<T>& input, int count) {
    // Must come before the dealing, since `i % count` with a count of 0 is undefined.
    if (!input.empty() && count < 1) throw std::out_of_range("no list to deal into");
    return Deal(input, count, [count](int64_t i) { return i % count; });
}

int Difference(int key, int value) {
    // Subtracting in 64 bits avoids signed overflow; the cast then wraps.
    return static_cast<int>(int64_t{key} - value);
}

// Only lengthens: a list already at or past `length` keeps its size.
void RepeatLast(std::vector<int>& list, int last, int length) {
    while (static_cast<int>(list.size()) < length) list.push_back(last);
}

}  // namespace

int Commonfun::GetSumList(const std::vector<int>& _list) {
    int64_t sum = 0;
    for (int value : _list) sum += value;
    return static_cast<int>(sum);
}

std::vector<int> Commonfun::Average(int tatal, int count) {
    std::vector<int> shares;
    if (count < 1) return shares;
    const int q = tatal / count;
    const int r = tatal % count;
    // For -7 in 3, q is -2 and r is -1, so no index is below r and the shares are -2, -2, -2,
    // adding up to -6.
    for (int i = 0; i < count; ++i) shares.push_back(i < r ? q + 1 : q);
    return shares;
}

std::vector<float> Commonfun::AverageFloat(float tatal, int count) {
    if (count < 1) return {};
    return std::vector<float>(static_cast<size_t>(count), tatal / static_cast<float>(count));
}

std::vector<int> Commonfun::ListOrderbyDescending(const std::vector<int>& _list) {
    std::vector<int> sorted = _list;
    std::stable_sort(sorted.begin(), sorted.end(), [](int a, int b) { return a > b; });
    return sorted;
}

std::vector<float> Commonfun::ReMoveListTips(const std::vector<float>& list0, const std::vector<float>& list1,
                                             float range) {
    std::vector<float> kept;
    for (float x : list0) {
        // Both comparisons are strict: with a range of 1 and a y of 5, an x of 4 or 6 is kept and
        // 4.5 is dropped.
        const bool near =
            std::any_of(list1.begin(), list1.end(), [&](float y) { return y - range < x && x < y + range; });
        if (!near) kept.push_back(x);
    }
    return kept;
}

std::vector<int> Commonfun::ChangeList(const std::vector<int>& list, int length) {
    std::vector<int> steps;
    if (list.empty()) return steps;
    size_t i = 0;
    for (int j = 0; j < length; ++j) {
        // Moves on by at most one threshold per entry. Thresholds 2, 5 with length 7 give 2, 2, 2,
        // 5, 5, 5, 5; with the repeated thresholds 1, 1, 4, entry 2 is still 1, because the second
        // 1 takes a step of its own.
        if (i < list.size() && list[i] < j) ++i;
        steps.push_back(i < list.size() ? list[i] : list.back());
    }
    return steps;
}

std::vector<int> Commonfun::ChangeList2(const OrderedMap<int, int>& dic, int length) {
    std::vector<int> list;
    int last = 0;
    for (const auto& [key, value] : dic) {
        last = Difference(key, value);
        list.push_back(last);
    }
    RepeatLast(list, last, length);
    return list;
}

std::vector<int> Commonfun::ChangeList3(const OrderedMap<int, int>& dic, const OrderedMap<int, int>& dic2,
                                        int length) {
    std::vector<int> list;
    int last = 0;
    for (const auto& [key, value] : dic) {
        last = Difference(key, value);
        // `last` stays without the raise, as the tail repeats it. The pair 10 → 4 with `dic2`
        // holding 6 → 2 gives the entry 6 + 2 = 8, yet a tail of 6.
        list.push_back(static_cast<int>(int64_t{last} + AcrossStep(value, key, dic2)));
    }
    RepeatLast(list, last, length);
    return list;
}

std::vector<std::vector<int>> Commonfun::SplitListInt(const std::vector<int>& input, int count) {
    return DealRoundRobin(input, count);
}

std::vector<std::vector<std::string>> Commonfun::SplitListString2(const std::vector<std::string>& input,
                                                                  int count) {
    return DealRoundRobin(input, count);
}

std::vector<std::vector<std::string>> Commonfun::SplitListString(const std::vector<std::string>& input,
                                                                 int count, int lenght) {
    // Guards the division below. Five items in runs of 2 need three lists; with a count of 2 the
    // item at index 4 maps to list 2 and throws.
    if (!input.empty() && lenght == 0) throw std::out_of_range("runs of no items");
    return Deal(input, count, [lenght](int64_t i) { return i / lenght; });
}

std::vector<std::string> Commonfun::GetElementByList(const std::vector<std::string>& list, int index) {
    // An index of 0 would never advance the loop, and a negative one would turn into a huge
    // unsigned step.
    if (!list.empty() && index < 1) throw std::out_of_range("a step below 1");
    std::vector<std::string> picked;
    for (size_t i = 0; i < list.size(); i += static_cast<size_t>(index)) picked.push_back(list[i]);
    return picked;
}

}  // namespace velmora
