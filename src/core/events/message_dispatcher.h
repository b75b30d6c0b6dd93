#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/run_static.h"
#include "engine/scene/delegate.h"

namespace velmora {

// Messages by name between components that hold no reference to each other. A sender names a message
// and hands over one payload; its listeners run at once, in registration order. Main thread only.
//
// Listener groups are meant to be one per class ("<ClassName>EventGroup"), so removing a group when one
// instance goes also silences every other live instance of that class. Callers rely on that.
class DispathMethod {
public:
    // The payload is whatever the message carries; the listener knows its type.
    using MethodDelgate = Delegate<void(const std::any& list)>;
    using OldMethodDelgate = Delegate<void(const std::any& list, const std::any& oldList)>;
    // An ordered dictionary of payload values, as `buildMapArray` takes it.
    using ObjectMap = std::vector<std::pair<std::any, std::any>>;
    using TextMap = OrderedMap<std::string, std::any>;

    // Adds the listener at the end unless an equal one (same target and method) is listed already.
    static void registerEvent(const std::string& commandName, const MethodDelgate& funName);
    static void registerEvent(const std::string& commandName, const OldMethodDelgate& funName);
    // Registers, and records the listener under the group; one record per listener per group.
    static void registerEvent2(const std::string& TeamName, const std::string& commandName,
                               const MethodDelgate& funName);

    // Removes the last equal listener of the name; unknown names and listeners are ignored.
    static void removeEvent(const std::string& commandName, const MethodDelgate& funName);
    static void removeEvent(const std::string& commandName, const OldMethodDelgate& funName);
    // Drops every listener of the name, of both kinds, whoever registered it. Group records stay.
    static void removeEvent(const std::string& commandName);
    // Removes every listener recorded in the group, then forgets the group.
    static void removeEvent2(const std::string& TeamName);
    // Removes one grouped registration, and the group once it is empty.
    static void removeEvent3(const std::string& TeamName, const std::string& commandName,
                             const MethodDelgate& funName);

    // Calls the name's listeners over a copy of its list taken first, then the two-argument ones. A
    // listener's exception reaches the sender and ends the dispatch. `remote` is ignored.
    static void dispathEvent(std::optional<std::string_view> commandName, const std::any& list = {},
                             bool remote = false, const std::any& oldList = {});
    // Kept for callers of an older interface; they do nothing.
    static void dispathEventDelay(std::string_view commandName, float delay, const std::any& list = {},
                                  bool remote = false, const std::any& oldList = {});
    static void dispathNullParamEvent(std::string_view commandName, bool remote = false);

    // With an empty listener: whether the name was ever registered. Otherwise whether it is listed.
    static bool hasFun(const std::string& commandName, const MethodDelgate& funName);
    static bool oldHasFun(const std::string& commandName, const OldMethodDelgate& funName);

    // A dictionary as a list of typed entries [key code, key, value code, value]; codes: 4 text,
    // 3 integer, 1 bool, 5 nested dictionary (followed by an empty element, then its entries); other
    // keys and values go without a code. Empties `Params`.
    static std::vector<std::any> buildMapArray(ObjectMap& Params);
    // Reads such entries back, each value as its text form. Throws on a key met twice.
    static TextMap buildMap(const std::vector<std::any>& paramArray);

    // Listeners registered over all messages, old and new forms: what a leak check watches.
    static size_t ListenerCount();

private:
    using List = std::optional<std::vector<MethodDelgate>>;
    using OldList = std::optional<std::vector<OldMethodDelgate>>;

    template <class Listener>
    static bool hasFun(const std::optional<std::vector<Listener>>& funNames, const Listener& funName);

    static inline RunStatic<std::map<std::string, List, std::less<>>> hash;
    static inline RunStatic<std::map<std::string, OldList, std::less<>>> oldHash;
    static inline RunStatic<std::map<std::string, OrderedMap<MethodDelgate, std::string>, std::less<>>>
        m_EventTeam;
};

}  // namespace velmora
