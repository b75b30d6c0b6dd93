/*
 * Collects the touches of one step and merges them with those of the step before to give begin,
 * stay and end events; Finish must follow the last Add of a step.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

namespace velmora {

void ContactTracker::Add(const ContactEvent& touch, float distance) {
    current_.push_back({(uint64_t{touch.a.index} << 32) | touch.b.index, distance, touch});
}

const std::vector<ContactEvent>& ContactTracker::Finish() {
    std::sort(current_.begin(), current_.end(), [](const Touch& x, const Touch& y) {
        return x.key != y.key ? x.key < y.key : x.distance < y.distance;
    });
    auto same = [](const Touch& x, const Touch& y) { return x.key == y.key; };
    // The sort put the deepest touch of a pair first, and unique keeps the first.
    current_.erase(std::unique(current_.begin(), current_.end(), same), current_.end());

    events_.clear();
    auto add = [this](ContactEvent event, ContactPhase phase) {
        event.phase = phase;
        events_.push_back(event);
    };
    auto past = touching_.begin();
    for (const Touch& touch : current_) {
        // Both lists are sorted, so one pass does it: with (1,2), (1,4) before and (1,4), (1,5)
        // now, the events are End, Stay, Begin.
        for (; past != touching_.end() && past->key < touch.key; ++past) add(past->event, ContactPhase::End);
        bool stays = past != touching_.end() && past->key == touch.key;
        if (stays) ++past;
        add(touch.event, stays ? ContactPhase::Stay : ContactPhase::Begin);
    }
    for (; past != touching_.end(); ++past) add(past->event, ContactPhase::End);
    std::swap(touching_, current_);
    current_.clear();
    return events_;
}

void ContactTracker::Forget(uint32_t index) {
    std::erase_if(touching_, [index](const Touch& touch) {
        return touch.event.a.index == index || touch.event.b.index == index;
    });
}

}  // namespace velmora
