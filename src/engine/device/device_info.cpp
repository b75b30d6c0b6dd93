/*
 * Collects what the game may ask about its device from system files, system calls and the data
 * folder. Most readers answer a failed query with a fallback such as "PC", "" or -1. The
 * identifier is the exception: it is kept on disk, and failing to store a new one throws.
 */
#include "engine/device/device_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <random>
#include <vector>

#include "engine/base/file_io.h"

namespace velmora {
namespace {

constexpr size_t kIdentifierLength = 32;
constexpr const char* kIdentifierFile = "device_id";

// The first line of a small system file, or "" when it cannot be read.
std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    // If the file did not open, this leaves `line` empty.
    std::getline(file, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

bool IsIdentifier(std::string_view text) {
    return text.size() == kIdentifierLength && std::ranges::all_of(text, [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// Each draw is padded to eight hex digits, so four draws make the 32 that `IsIdentifier` demands.
// Without the padding, small numbers would shift the length.
std::string NewIdentifier() {
    std::random_device device;
    std::string id;
    while (id.size() < kIdentifierLength) id += fmt::format("{:08x}", device());
    return id;
}

std::string Model() {
    std::string model = FirstLine("/sys/class/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

std::string OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return SDL_GetPlatform();
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string HostName() {
    // Zero-filled, with the last byte withheld from the call, so the name ends in a zero even if
    // it was cut short.
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0) return "";
    return name.data();
}

}  // namespace

// Returns the stored identifier if it is well formed. A missing or damaged file is replaced by a
// new identifier, which later calls then find.
std::string DeviceIdentifier(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / kIdentifierFile;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        const std::string kept = FirstLine(path);
        if (IsIdentifier(kept)) return kept;
    }
    std::string id = NewIdentifier();
    std::filesystem::create_directories(dataFolder);
    // `FirstLine` strips this line break again when the identifier is read back.
    ReplaceFile(path, id + "\n");
    return id;
}

// The plain mean over all batteries with a readable charge, from 0 to 1, or -1 if there is none.
// Charges of 80 and 40 percent give 0.6, whatever the batteries' sizes.
float BatteryLevel() {
    const std::filesystem::path supplies = "/sys/class/power_supply";
    std::error_code error;
    std::vector<float> levels;
    // With an error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(supplies, error)) {
        if (FirstLine(entry.path() / "type") != "Battery") continue;
        const std::string capacity = FirstLine(entry.path() / "capacity");
        char* end = nullptr;
        const long percent = std::strtol(capacity.c_str(), &end, 10);
        // The test for "" is needed because `strtol` would report 0 percent with nothing left
        // over. Trailing text or a value outside 0..100 skips this battery only.
        if (capacity.empty() || *end != '\0' || percent < 0 || percent > 100) continue;
        levels.push_back(static_cast<float>(percent) / 100);
    }
    if (levels.empty()) return -1;
    float sum = 0;
    for (const float level : levels) sum += level;
    return sum / static_cast<float>(levels.size());
}

// Looks only at the state of the network interfaces and contacts nobody, so `LocalNetwork` says
// nothing about a way to the internet.
NetworkReachability Reachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::None;
    bool local = false;
    for (const ifaddrs* entry = list; entry != nullptr && !local; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // An entry may come without an address, so the pointer is tested before the family is
        // read.
        const bool hasAddress = entry->ifa_addr != nullptr && (entry->ifa_addr->sa_family == AF_INET ||
                                                               entry->ifa_addr->sa_family == AF_INET6);
        // One interface that is up, running and not loopback is enough, and the loop ends there.
        local =
            hasAddress && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    // Frees the whole list from its head, which is why the loop walks with a pointer of its own.
    freeifaddrs(list);
    return local ? NetworkReachability::LocalNetwork : NetworkReachability::None;
}

// A snapshot: battery and network are not updated afterwards. The call may create `dataFolder` and
// the identifier file, and it throws if that fails.
DeviceInfo ReadDeviceInfo(const std::filesystem::path& dataFolder, DevicePermissions permissions) {
    return DeviceInfo{
        .model = Model(),
        .operatingSystem = OperatingSystem(),
        .deviceName = HostName(),
        .deviceType = DeviceType::Desktop,
        .uniqueIdentifier = DeviceIdentifier(dataFolder),
        .batteryLevel = BatteryLevel(),
        .reachability = Reachability(),
        .cameraGranted = permissions.camera,
        .microphoneGranted = permissions.microphone,
    };
}

}  // namespace velmora
