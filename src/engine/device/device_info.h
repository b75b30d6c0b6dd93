#pragma once

#include <filesystem>
#include <string>

namespace velmora {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

enum class NetworkReachability {
    None,
    LocalNetwork,  // Wi-Fi, cable and the like
    Carrier,       // a phone network
};

// This machine, as the game may ask about it.
struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string deviceName;
    DeviceType deviceType = DeviceType::Unknown;
    // Made once at random and kept in the data folder, so it stays the same from run to run.
    std::string uniqueIdentifier;
    // The renderer fills these in.
    int graphicsDeviceId = 0;
    std::string graphicsDeviceName;
    int graphicsShaderLevel = 0;
    float batteryLevel = -1;  // 0..1, or -1 when unknown
    NetworkReachability reachability = NetworkReachability::None;
    bool cameraGranted = false;
    bool microphoneGranted = false;
};

// On a desktop nobody is asked for the camera or microphone; settings may grant them.
struct DevicePermissions {
    bool camera = false;
    bool microphone = false;
};

// Reads everything but the graphics fields. Throws `std::filesystem::filesystem_error` only when the
// data folder cannot hold the identifier.
DeviceInfo ReadDeviceInfo(const std::filesystem::path& dataFolder, DevicePermissions permissions = {});

// The identifier kept in `dataFolder`; a missing or damaged one is made anew and written.
std::string DeviceIdentifier(const std::filesystem::path& dataFolder);

// These change while the game runs, so they are read afresh on each call.
float BatteryLevel();
NetworkReachability Reachability();

}  // namespace velmora
