/*
 * Small value tests: a comparison picked at run time, and a length check on an untyped list.
 */
#include "common/collections/checks.h"

#include <cstdint>
#include <vector>

namespace velmora {

bool Commonfun::HehaviorTreeCompare(CompareType type, float current, float target) {
    switch (type) {
        case CompareType::Greater:
            return current > target;
        case CompareType::Less:
            return current < target;
        case CompareType::Equal:
            return current == target;
        case CompareType::GreaterEqual:
            return current >= target;
        case CompareType::LessEqual:
            return current <= target;
        case CompareType::NotEqual:
            return current != target;
    }
    // Reached when an integer outside the enumerators was cast to the type.
    return false;
}

bool Commonfun::IsObjectLength(const std::any& obj, int length) {
    // The pointer form of any_cast gives null on another type instead of throwing.
    const auto* list = std::any_cast<std::vector<std::any>>(&obj);
    // Signed comparison, so a negative length accepts even an empty list.
    return list && static_cast<int64_t>(list->size()) >= length;
}

}  // namespace velmora
