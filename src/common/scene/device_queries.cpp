/*
 * Turns device readings into the values the game works with: network state, battery percentage and
 * granted permissions.
 */
#include "common/scene/device_queries.h"

#include <charconv>
#include <string>

#include "core/log/text_form.h"

namespace velmora {

EnumNetWorkState Commonfun::GetNetWorkState() {
    switch (Reachability()) {
        case NetworkReachability::None:
            return EnumNetWorkState::No;
        case NetworkReachability::LocalNetwork:
            return EnumNetWorkState::Wif;
        case NetworkReachability::Carrier:
            return EnumNetWorkState::Mobile;
    }
    // Reached only by a value outside the cases above, which therefore reads as `None` and not as
    // `No`.
    return EnumNetWorkState::None;
}

bool Commonfun::GetNetWorkIsOpen() {
    const EnumNetWorkState state = GetNetWorkState();
    return state == EnumNetWorkState::Wif || state == EnumNetWorkState::Mobile;
}

float Commonfun::GetBatteryLevel() {
    // Through the text form, as the level is shown, so the percentage matches what was written.
    const std::string text = TextForm(BatteryLevel());
    float level = 0;
    // On text that is no number from_chars leaves `level` at 0.
    std::from_chars(text.data(), text.data() + text.size(), level);
    // A level of 0.5 gives 50.
    return level * 100;
}

bool Commonfun::GetUserAuthorization(UserAuthorization kind) {
    // Every kind other than `WebCam` gets the microphone's answer.
    return kind == UserAuthorization::WebCam ? grantedPermissions->camera : grantedPermissions->microphone;
}

}  // namespace velmora
