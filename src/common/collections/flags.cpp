#include "common/collections/flags.h"

#include <algorithm>

namespace velmora {

// Flags live in an optional list searched linearly; setting is the test-and-set call with its
// answer dropped.
void Commonfun::SetListFlag(const std::string& flag, FlagList& list) {
    IsSetListFlag(flag, list);
}

bool Commonfun::IsSetListFlag(const std::string& flag, FlagList& list) {
    if (!list) list.emplace();
    // Returning before the push keeps the flag from being listed twice.
    if (IsListFlag(flag, list)) return true;
    list->push_back(flag);
    return false;
}

bool Commonfun::IsListFlag(const std::string& flag, const FlagList& list) {
    return list && std::find(list->begin(), list->end(), flag) != list->end();
}

}  // namespace velmora
