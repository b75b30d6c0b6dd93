#include "gameplay/bars/award_flights.h"

#include <string_view>

#include "gameplay/bars/fly_anchors.h"
#include "gameplay/bars/item_fly_star.h"

namespace velmora {
namespace {

struct Flight {
    std::string_view icon;  // the flying icon's template
    Transform* counter;
};

Flight FlightOf(int goods) {
    switch (goods) {
        case 1:
            return {"ItemFlyGold", ItemPositionGold::GetTrf()};
        case 2:
            return {"ItemFlyTips", ItemPositionTips::GetTrf()};
        case 3:
            return {"ItemFlyBack", ItemPositionBack::GetTrf()};
        case 4:
            return {"ItemFlyLife", ItemPositionLife::GetTrf()};
        case 6:
            // The freeze has no anchor of its own; its counter carries the generic one.
            return {"ItemFlyProp3", ItemFlyPosBase::GetTrf()};
        default:
            return {{}, nullptr};
    }
}

}  // namespace

void FlyAwards(const std::vector<MatInfo>& list) {
    for (const MatInfo& item : list) {
        const Flight flight = FlightOf(item.m_Id);
        if (flight.counter && item.count > 0) ItemFly::Create(flight.icon, *flight.counter, item.count);
    }
}

}  // namespace velmora
