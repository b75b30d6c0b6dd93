#pragma once

#include "engine/base/run_static.h"
#include "engine/device/device_info.h"

namespace velmora {

enum class EnumNetWorkState {
    None = -1,  // a reachability nobody recognised
    No = 0,
    Wif = 1,     // a local network: Wi-Fi or cable
    Mobile = 2,  // a carrier's data network
};

// The two permissions the game may ask about.
enum class UserAuthorization { WebCam, Microphone };

namespace Commonfun {

// What the user has granted; the platform layer fills it in at start-up.
inline RunStatic<DevicePermissions> grantedPermissions;

EnumNetWorkState GetNetWorkState();
// Reachable through a local or a carrier network.
bool GetNetWorkIsOpen();
// The battery as a percentage; -100 when unknown.
float GetBatteryLevel();
bool GetUserAuthorization(UserAuthorization kind);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::GetBatteryLevel;
using Commonfun::GetNetWorkIsOpen;
using Commonfun::GetNetWorkState;
using Commonfun::GetUserAuthorization;

}  // namespace CommonFunction
}  // namespace velmora
