/*
 * Keeps the process-wide tables that connect message names to listeners, and converts payload
 * dictionaries to and from typed lists. One-argument and two-argument listeners live in separate
 * tables that share the templates `Register`, `Remove` and `CallCopy`. Groups are a third table
 * that only records which listener was registered under which name, so that removing a group can
 * go back through the ordinary removal. The conversion pair `buildMapArray` and `buildMap` does
 * not touch these tables.
 */
#include "core/events/message_dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/log/text_form.h"

namespace velmora {
namespace {

template <class Listener>
void Register(std::optional<std::vector<Listener>>& funNames, const Listener& funName) {
    // The list is absent for a name that is new or was cleared by the name-only `removeEvent`.
    if (!funNames) funNames.emplace();
    // Searched from the end, as removal does; the first registration keeps its place.
    if (std::find(funNames->rbegin(), funNames->rend(), funName) == funNames->rend())
        funNames->push_back(funName);
}

template <class Table, class Listener>
void Remove(Table& table, const std::string& commandName, const Listener& funName) {
    const auto entry = table.find(commandName);
    if (entry == table.end() || !entry->second) return;
    auto& funNames = *entry->second;
    const auto last = std::find(funNames.rbegin(), funNames.rend(), funName);
    // A reverse iterator's `base()` points one element further on, hence the `next`. In [A, B, C],
    // `last` at B has its base at C, and `std::next(last).base()` is B, the one to erase.
    if (last != funNames.rend()) funNames.erase(std::next(last).base());
}

template <class Table, class... Args>
void CallCopy(Table& table, std::string_view commandName, const Args&... args) {
    const auto entry = table.find(commandName);
    if (entry == table.end() || !entry->second) return;
    // Listeners may register and remove during the dispatch; the copy decides who is called.
    const auto funNames = *entry->second;
    // If A removes B during this loop, B is still called this time; a listener that A adds to the
    // same list waits for the next dispatch.
    for (const auto& fun : funNames) fun(args...);
}

// The stored type must match exactly, so a bool does not count as an integer here and can get its
// own code in `buildMapArray`.
bool IsInteger(const std::any& value) {
    const auto& type = value.type();
    return type == typeid(int) || type == typeid(long) || type == typeid(long long) ||
           type == typeid(int64_t) || type == typeid(short) || type == typeid(unsigned) ||
           type == typeid(uint64_t);
}

bool IsText(const std::any& value) {
    const auto& type = value.type();
    return type == typeid(std::string) || type == typeid(const char*) || type == typeid(std::string_view);
}

// The text form of a boxed value; what is not a known scalar gives "".
std::string AnyText(const std::any& value) {
    // The pointer form of `any_cast` gives null on another type instead of throwing, which lets
    // the types be tried in turn.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? *text : "";
    if (const auto* text = std::any_cast<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::any_cast<int>(&value)) return TextForm(*number);
    if (const auto* number = std::any_cast<long>(&value)) return TextForm(*number);
    if (const auto* number = std::any_cast<long long>(&value)) return TextForm(*number);
    if (const auto* number = std::any_cast<short>(&value)) return TextForm(*number);
    if (const auto* number = std::any_cast<unsigned>(&value)) return TextForm(*number);
    if (const auto* number = std::any_cast<unsigned long>(&value)) return TextForm(*number);
    if (const auto* number = std::any_cast<float>(&value)) return TextForm(*number);
    if (const auto* number = std::any_cast<double>(&value)) return TextForm(*number);
    if (const auto* flag = std::any_cast<bool>(&value)) return TextForm(*flag);
    return "";
}

// Strips spaces, tabs and line ends from both sides; a text of nothing else becomes "".
std::string Trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    return text.substr(start);
}

}  // namespace

void DispathMethod::registerEvent(const std::string& commandName, const MethodDelgate& funName) {
    // Indexing creates the entry when the name is new, and the removals below never erase it;
    // `hasFun` with an empty listener relies on that.
    Register((*hash)[commandName], funName);
}

void DispathMethod::registerEvent(const std::string& commandName, const OldMethodDelgate& funName) {
    Register((*oldHash)[commandName], funName);
}

void DispathMethod::registerEvent2(const std::string& TeamName, const std::string& commandName,
                                   const MethodDelgate& funName) {
    // The record is keyed by listener: registering the same one in this group under a second name
    // replaces the recorded name, while both registrations stand.
    registerEvent(commandName, funName);
    (*m_EventTeam)[TeamName][funName] = commandName;
}

void DispathMethod::removeEvent(const std::string& commandName, const MethodDelgate& funName) {
    Remove(*hash, commandName, funName);
}

void DispathMethod::removeEvent(const std::string& commandName, const OldMethodDelgate& funName) {
    Remove(*oldHash, commandName, funName);
}

void DispathMethod::removeEvent(const std::string& commandName) {
    // Only the list is dropped and the key stays. `find` is used so that clearing an unknown name
    // does not create it.
    if (const auto entry = hash->find(commandName); entry != hash->end()) entry->second.reset();
    if (const auto entry = oldHash->find(commandName); entry != oldHash->end()) entry->second.reset();
}

void DispathMethod::removeEvent2(const std::string& TeamName) {
    const auto group = m_EventTeam->find(TeamName);
    if (group == m_EventTeam->end()) return;
    const OrderedMap<MethodDelgate, std::string> records = group->second;
    // Groups hold one-argument listeners alone, so the two-argument table is not involved. A
    // listener that was already removed on its own is passed over.
    for (const auto& [funName, commandName] : records) removeEvent(commandName, funName);
    m_EventTeam->erase(TeamName);
}

void DispathMethod::removeEvent3(const std::string& TeamName, const std::string& commandName,
                                 const MethodDelgate& funName) {
    const auto group = m_EventTeam->find(TeamName);
    if (group == m_EventTeam->end()) return;
    // The loop walks a copy because it erases from the group itself.
    const std::vector<std::pair<MethodDelgate, std::string>> records(group->second.begin(),
                                                                     group->second.end());
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        // Both listener and name must match; a listener recorded under another name keeps its
        // record and its registration.
        if (record->first == funName && record->second == commandName) {
            removeEvent(record->second, record->first);
            group->second.erase(record->first);
        }
    }
    // `group` is still valid here, as the loop changes the group's contents but not the outer
    // table.
    if (group->second.empty()) m_EventTeam->erase(group);
}

void DispathMethod::dispathEvent(std::optional<std::string_view> commandName, const std::any& list,
                                 bool /*remote*/, const std::any& oldList) {
    if (!commandName) return;
    CallCopy(*hash, *commandName, list);
    // This copy is taken after the first round has ended, so a two-argument listener registered by
    // a one-argument one is still called in the same dispatch.
    CallCopy(*oldHash, *commandName, list, oldList);
}

void DispathMethod::dispathEventDelay(std::string_view, float, const std::any&, bool, const std::any&) {}

void DispathMethod::dispathNullParamEvent(std::string_view, bool) {}

template <class Listener>
bool DispathMethod::hasFun(const std::optional<std::vector<Listener>>& funNames, const Listener& funName) {
    // An absent list, as left by the name-only `removeEvent`, counts as not holding the listener.
    return funNames && std::find(funNames->begin(), funNames->end(), funName) != funNames->end();
}

bool DispathMethod::hasFun(const std::string& commandName, const MethodDelgate& funName) {
    const auto entry = hash->find(commandName);
    if (entry == hash->end()) return false;
    if (!funName) return true;
    return hasFun(entry->second, funName);
}

bool DispathMethod::oldHasFun(const std::string& commandName, const OldMethodDelgate& funName) {
    const auto entry = oldHash->find(commandName);
    if (entry == oldHash->end()) return false;
    if (!funName) return true;
    return hasFun(entry->second, funName);
}

// For example, {"a": 7, "b": {"c": true}} becomes [4, "a", 3, 7] and [4, "b", 5, empty, [[4, "c",
// 1, true]]]. The recursion works on the nested dictionary in place, so that one is emptied too.
std::vector<std::any> DispathMethod::buildMapArray(ObjectMap& Params) {
    std::vector<std::any> entries;
    for (auto& [key, value] : Params) {
        std::vector<std::any> entry;
        if (IsText(key)) {
            entry.emplace_back(4);
        } else if (IsInteger(key)) {
            entry.emplace_back(3);
        }
        entry.push_back(key);
        if (auto* nested = std::any_cast<ObjectMap>(&value)) {
            entry.emplace_back(5);
            entry.emplace_back();
            entry.emplace_back(buildMapArray(*nested));
        } else {
            if (IsText(value)) {
                entry.emplace_back(4);
            } else if (IsInteger(value)) {
                entry.emplace_back(3);
            } else if (value.type() == typeid(bool)) {
                entry.emplace_back(1);
            }
            // A value of another type, such as a double, gets no code and leaves three elements,
            // [4, key, value]; `buildMap` accepts no entry shorter than four.
            entry.push_back(value);
        }
        entries.emplace_back(std::move(entry));
    }
    Params.clear();
    return entries;
}

DispathMethod::TextMap DispathMethod::buildMap(const std::vector<std::any>& paramArray) {
    TextMap map;
    for (const std::any& item : paramArray) {
        // The reference form of `any_cast` throws `std::bad_any_cast` if the item is not itself a
        // list.
        const auto& entry = std::any_cast<const std::vector<std::any>&>(item);
        if (entry.size() < 4) throw std::invalid_argument("a typed entry needs a key, a code and a value");
        // Keys are compared after trimming, so "a" and " a " count as the same key and the second
        // one throws. Values are not trimmed.
        const std::string key = Trimmed(AnyText(entry[1]));
        if (map.contains(key)) throw std::invalid_argument("the key \"" + key + "\" is met twice");
        const std::any* code = &entry[2];
        // The type is tested first because casting a code of another type would throw.
        if (code->type() == typeid(int) && std::any_cast<int>(*code) == 5) {
            // The writer puts an empty element before the nested entries; the nested list is the last one.
            map[key] = buildMap(std::any_cast<const std::vector<std::any>&>(entry.back()));
        } else {
            map[key] = AnyText(entry[3]);
        }
    }
    return map;
}

// A listener registered under two names counts twice; a name whose list was dropped counts as 0.
size_t DispathMethod::ListenerCount() {
    size_t count = 0;
    for (const auto& entry : *hash) count += entry.second ? entry.second->size() : 0;
    for (const auto& entry : *oldHash) count += entry.second ? entry.second->size() : 0;
    return count;
}

}  // namespace velmora
