/*
 * Declares static registration of event listeners under a team name and a command name.
 */
#pragma once

#include <any>
#include <string>

#include "engine/scene/delegate.h"

namespace velmora {

class DispathMethod {
public:
    using MethodDelgate = Delegate<void(const std::any& list)>;
    static void registerEvent2(const std::string& TeamName, const std::string& commandName,
                               const MethodDelgate& funName);
    // Takes no command name, so removal addresses a team as a whole.
    static void removeEvent2(const std::string& TeamName);
};

}  // namespace velmora
