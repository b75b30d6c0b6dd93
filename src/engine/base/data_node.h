#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace velmora {

// Broken content. The message begins with the file's name and, where there is one, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of a YAML document, which remembers where it was written. Scalars stay text until they
// are asked for, so `010` and `null` are what they look like. Every `As...` throws a `ContentError`.
class DataNode {
public:
    enum class Kind { Empty, Scalar, List, Map };

    static DataNode Parse(std::string_view yaml, std::string fileName);
    static DataNode Scalar(std::string text);

    bool IsEmpty() const { return kind_ == Kind::Empty; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    // The name under which this node stands in its map.
    const std::string& Key() const { return key_; }

    // The elements of a list, or the values of a map, in order; none for an empty node.
    const std::vector<DataNode>& Items() const;
    const std::vector<DataNode>& Entries() const;
    const DataNode* Find(std::string_view key) const;
    const DataNode& At(std::string_view key) const;
    // Fails at the first key of this map that is not one of `known`.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    const std::string& AsText() const;  // "" for an empty node
    bool AsBool() const;                // true, false, 1 or 0
    int AsInt() const;
    float AsFloat() const;
    // [x, y], {x: 1, y: 2}, or one number for all components.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
    Color AsColor() const;

    // This node laid over `base`: maps merge key by key, and anything else replaces.
    DataNode MergedOver(const DataNode& base) const;
    void Set(std::string key, DataNode value);
    // A list of `items` that stands where this node stands (same key, file and line).
    DataNode WithItems(std::vector<DataNode> items) const;
    void Erase(std::string_view key);

    // "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataNodeBuilder;

    Vec4 Components(size_t count) const;

    Kind kind_ = Kind::Empty;
    int line_ = 0;
    std::string key_;
    std::string text_;
    std::vector<DataNode> children_;
    std::shared_ptr<const std::string> file_;
};

}  // namespace velmora
