#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velmora {

// A small dictionary that keeps insertion order. Assigning to a present key keeps its place.
// Lookups are linear, and adding or erasing invalidates references, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // Not a defaulted member: that would need `Value` complete where the map is declared, which a
    // tree whose nodes hold maps of themselves cannot give.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(const Key& key) { return std::find_if(begin(), end(), Matches(key)); }
    const_iterator find(const Key& key) const { return std::find_if(begin(), end(), Matches(key)); }
    bool contains(const Key& key) const { return find(key) != end(); }

    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : entries_.emplace_back(key, Value{}).second;
    }
    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("no such key");
        return entry->second;
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) return 0;
        entries_.erase(entry);
        return 1;
    }

private:
    static auto Matches(const Key& key) {
        return [&key](const value_type& entry) { return entry.first == key; };
    }

    std::vector<value_type> entries_;
};

}  // namespace velmora
