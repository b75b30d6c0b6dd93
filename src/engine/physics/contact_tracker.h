#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics_types.h"

namespace velmora {

// Tells begin, stay and end apart by comparing the pairs touching after a step with those of the step
// before.
class ContactTracker {
public:
    // A pair touching now, `a` the lower index. Of several touches of one pair, the deepest (least
    // `distance`) counts.
    void Add(const ContactEvent& touch, float distance);
    // Ends the step: the events, ordered by (a, b) index; `End` keeps the pair's last point and normal.
    const std::vector<ContactEvent>& Finish();
    // A destroyed body's pairs go without an `End`, so a reused index cannot end them later.
    void Forget(uint32_t index);

private:
    struct Touch {
        uint64_t key;
        float distance;
        ContactEvent event;
    };

    // Both sorted by key once a step is finished.
    std::vector<Touch> touching_, current_;
    std::vector<ContactEvent> events_;
};

}  // namespace velmora
