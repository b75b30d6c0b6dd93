#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/ref.h"

namespace velmora {

// Lists of components, compared by identity. A destroyed component is the same as a missing one, so
// it matches every other destroyed or missing entry.
namespace Commonfun {

namespace detail {
template <class T>
bool Holds(const std::vector<Ref<T>>& list, const Ref<T>& item) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<T>& entry) { return entry.Get() == item.Get(); });
}
}  // namespace detail

// Appends `item` when it is alive and not yet listed.
template <class T>
void AddList(std::vector<Ref<T>>& list, const Ref<T>& item) {
    if (item && !detail::Holds(list, item)) list.push_back(item);
}

// Makes `list2` a new list: its old items, then those of `list1` as `AddList` takes them.
template <class T>
void MergeList(const std::vector<Ref<T>>& list1, std::vector<Ref<T>>& list2) {
    std::vector<Ref<T>> merged = list2;
    for (const Ref<T>& item : list1) AddList(merged, item);
    list2 = std::move(merged);
}

// The items of `list1`, repeats included, that `list2` does not hold.
template <class T>
std::vector<Ref<T>> RemoveList(const std::vector<Ref<T>>& list1, const std::vector<Ref<T>>& list2) {
    std::vector<Ref<T>> kept;
    for (const Ref<T>& item : list1) {
        if (!detail::Holds(list2, item)) kept.push_back(item);
    }
    return kept;
}

// The items that are not `item`.
template <class T>
std::vector<Ref<T>> RemoveListTiem(const std::vector<Ref<T>>& list, const Ref<T>& item) {
    return RemoveList(list, std::vector<Ref<T>>{item});
}

// Some item of `list1` is in `list2`.
template <class T>
bool IsContainsListList(const std::vector<Ref<T>>& list1, const std::vector<Ref<T>>& list2) {
    return std::any_of(list1.begin(), list1.end(),
                       [&](const Ref<T>& item) { return detail::Holds(list2, item); });
}

// Every item of `list2` is in `list1`.
template <class T>
bool IsContainsListList2(const std::vector<Ref<T>>& list1, const std::vector<Ref<T>>& list2) {
    return std::all_of(list2.begin(), list2.end(),
                       [&](const Ref<T>& item) { return detail::Holds(list1, item); });
}

// Adds `t` to the list under `k`, made on first use, unless it is there already.
template <class K, class T>
void AddDicList(const K& k, const T& t, OrderedMap<K, std::vector<T>>& dic) {
    std::vector<T> list = dic.contains(k) ? dic.at(k) : std::vector<T>{};
    if (std::find(list.begin(), list.end(), t) != list.end()) return;
    list.push_back(t);
    dic[k] = std::move(list);
}

// Removes the first `t` from the list under `k`; an emptied list stays under its key.
template <class K, class T>
void RemoveDicList(const K& k, const T& t, OrderedMap<K, std::vector<T>>& dic) {
    if (!dic.contains(k)) return;
    std::vector<T>& list = dic.at(k);
    const auto found = std::find(list.begin(), list.end(), t);
    if (found != list.end()) list.erase(found);
}

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::AddDicList;
using Commonfun::AddList;
using Commonfun::IsContainsListList;
using Commonfun::IsContainsListList2;
using Commonfun::MergeList;
using Commonfun::RemoveDicList;
using Commonfun::RemoveList;
using Commonfun::RemoveListTiem;

}  // namespace CommonFunction
}  // namespace velmora
