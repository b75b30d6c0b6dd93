/*
 * Parses YAML into a tree of nodes that remember their file and line, and reads typed values out
 * of it. The parser sends events to the builder, which keeps a stack of open lists and maps and
 * hangs each finished node into the one that encloses it. Accessors check the kind of node and
 * throw an error with its place when the data does not fit. Trees can also be changed or laid over
 * one another, and nodes keep their places through that, so later errors still point at the text
 * they came from.
 */
#include "engine/base/data_node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace velmora {

// Turns the parser's events into a tree.
class DataNodeBuilder final : public YAML::EventHandler {
public:
    DataNodeBuilder(std::string_view source, std::string fileName)
        : source_(source), file_(std::make_shared<const std::string>(std::move(fileName))) {}

    // A text without a document raises no event that makes a node, so the root is given its file
    // here for later messages.
    DataNode TakeRoot() {
        root_.file_ = file_;
        return std::move(root_);
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    // The parser reports the words for "nothing" as no value; here they are texts like any other.
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Clamped because `substr` throws for a start beyond the end.
        const std::string_view rest = source_.substr(std::min<size_t>(mark.pos, source_.size()));
        // The event carries no text, so the source is looked at where the mark points. `a: ~`
        // becomes the text "~", while `a:` with nothing after it stays empty. A word counts only
        // if a delimiter or the end of the input follows it.
        for (const std::string_view word : {"null", "Null", "NULL", "~"}) {
            const bool ends =
                rest.size() == word.size() || rest.find_first_of(" ,]}\r\n", word.size()) == word.size();
            if (rest.starts_with(word) && ends) return OnScalar(mark, "", anchor, std::string(word));
        }
        Add(Make(DataNode::Kind::Empty, mark), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchored list or map is recorded only when it closes, so an alias within it finds
        // nothing.
        const auto found = anchors_.find(anchor);
        if (found == anchors_.end()) Make(DataNode::Kind::Empty, mark).Fail("an alias inside its own anchor");
        // Aliases of aliases double the tree with every line.
        aliasedNodes_ += CountNodes(found->second);
        // Checked before the copy is made. Each alias adds the full size of its target: two
        // aliases of a list of ten texts add 2 * 11 = 22.
        if (aliasedNodes_ > kMostAliasedNodes) found->second.Fail("too many aliases");
        Add(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        DataNode node = Make(DataNode::Kind::Scalar, mark);
        node.text_ = value;
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({Make(DataNode::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({Make(DataNode::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    static constexpr size_t kMostAliasedNodes = 100'000;

    // A list or map whose end has not come yet. In a map, `key` is empty while a key is due, and
    // holds that key until its value is complete.
    struct Open {
        DataNode node;
        YAML::anchor_t anchor;
        DataNode key;
    };

    static size_t CountNodes(const DataNode& node) {
        size_t count = 1;
        for (const DataNode& child : node.children_) count += CountNodes(child);
        return count;
    }

    DataNode Make(DataNode::Kind kind, const YAML::Mark& mark) const {
        DataNode node;
        node.kind_ = kind;
        node.line_ = mark.line + 1;
        node.file_ = file_;
        return node;
    }

    void Close() {
        // Popped before it is added, so that `Add` finds the enclosing node on top.
        Open closed = std::move(open_.back());
        open_.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    // Places a finished node by what is open: as the root, a key, a map value or a list item. For
    // `a: [1, 2]`, "a" becomes the pending key, 1 and 2 join the open list, and the closed list
    // then joins the map under "a".
    void Add(DataNode node, YAML::anchor_t anchor) {
        // Stored before key and line are set below, so an alias used as a map value takes both
        // from the place where it is used.
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        if (open_.empty()) {
            root_ = std::move(node);
            return;
        }
        Open& parent = open_.back();
        if (parent.node.IsMap() && parent.key.IsEmpty()) {
            if (!node.IsScalar()) node.Fail("a key must be a text");
            if (parent.node.Find(node.text_)) node.Fail(fmt::format("\"{}\" is given twice", node.text_));
            parent.key = std::move(node);
            return;
        }
        if (parent.node.IsMap()) {
            node.key_ = parent.key.text_;
            // Errors about a value then point at the line of its key, even when a nested block
            // starts further down.
            node.line_ = parent.key.line_;
            parent.key = {};
        }
        parent.node.children_.push_back(std::move(node));
    }

    std::string_view source_;
    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, DataNode> anchors_;
    size_t aliasedNodes_ = 0;
    DataNode root_;
};

namespace {

// The number must fill the whole text: "12px", " 12" and an empty text fail, as does a value too
// large for the type. `from_chars` accepts no leading plus, so one is cut off first.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

DataNode DataNode::Parse(std::string_view yaml, std::string fileName) {
    // The builder keeps a view of `yaml`, which must outlive it, and a copy of the name, which the
    // handler below still needs.
    DataNodeBuilder builder(yaml, fileName);
    try {
        std::istringstream stream{std::string(yaml)};
        // Reads one document; later ones in the same text are not looked at.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return builder.TakeRoot();
}

// An empty node passes as a list without items, so a key left blank is no error.
const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsEmpty()) Fail("expected a list");
    return children_;
}

const std::vector<DataNode>& DataNode::Entries() const {
    if (!IsMap() && !IsEmpty()) Fail("expected a map");
    return children_;
}

// Fails on a list or a single value, and finds nothing in an empty node. The pointer leads into
// `children_`, so adding or erasing entries can invalidate it.
const DataNode* DataNode::Find(std::string_view key) const {
    for (const DataNode& entry : Entries()) {
        if (entry.key_ == key) return &entry;
    }
    return nullptr;
}

const DataNode& DataNode::At(std::string_view key) const {
    const DataNode* entry = Find(key);
    if (!entry) Fail(fmt::format("\"{}\" is missing", key));
    return *entry;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const DataNode& entry : Entries()) {
        if (std::find(known.begin(), known.end(), entry.key_) == known.end()) {
            entry.Fail(fmt::format("unknown key \"{}\"", entry.key_));
        }
    }
}

const std::string& DataNode::AsText() const {
    if (!IsScalar() && !IsEmpty()) Fail("expected a single value");
    return text_;
}

bool DataNode::AsBool() const {
    // `AsText` turns lists and maps away, so the tests after it can use `text_` directly. A blank
    // value is not false: it fails.
    if (AsText() == "true" || text_ == "1") return true;
    if (text_ == "false" || text_ == "0") return false;
    Fail(fmt::format("\"{}\" is neither true nor false", text_));
}

int DataNode::AsInt() const {
    int number = 0;
    if (!ParseWhole(AsText(), number)) Fail(fmt::format("\"{}\" is not a whole number", text_));
    return number;
}

float DataNode::AsFloat() const {
    float number = 0;
    // `from_chars` also reads "inf" and "nan", which the finite check refuses.
    if (!ParseWhole(AsText(), number) || !std::isfinite(number)) {
        Fail(fmt::format("\"{}\" is not a number", text_));
    }
    return number;
}

Vec4 DataNode::Components(size_t count) const {
    // A single number is accepted whatever the count.
    if (IsScalar()) return Vec4(AsFloat());
    if (children_.size() != count) Fail(fmt::format("expected {} numbers", count));
    Vec4 vector;
    for (size_t i = 0; i < count; ++i) {
        // A map is read by name, so `{y: 2, x: 1}` gives x 1 and y 2. As the count already
        // matches, a wrong name shows up as a missing component.
        const DataNode& component = IsMap() ? At(std::string_view("xyzw").substr(i, 1)) : children_[i];
        vector[static_cast<int>(i)] = component.AsFloat();
    }
    return vector;
}

Vec2 DataNode::AsVec2() const {
    return Vec2(Components(2));
}

Vec3 DataNode::AsVec3() const {
    return Vec3(Components(3));
}

Vec4 DataNode::AsVec4() const {
    return Components(4);
}

Color DataNode::AsColor() const {
    if (IsList()) {
        // A list of three has no alpha and is given 1.
        const Vec4 channels = children_.size() == 3 ? Vec4(AsVec3(), 1) : AsVec4();
        return {channels.x, channels.y, channels.z, channels.w};
    }
    // Six digits get full alpha: "#ffcc00" becomes "#ffcc00ff" and gives 1, 0.8, 0 and 1. Without
    // quotes, YAML takes the # for the start of a comment and the value arrives empty, hence the
    // hint in the message.
    const std::string digits = AsText().size() == 7 ? text_ + "ff" : text_;
    uint32_t bits = 0;
    if (digits.size() != 9 || digits[0] != '#' || !ParseWhole(digits.substr(1), bits, 16)) {
        Fail("expected a colour such as \"#ffcc00\", in quotes");
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Lays this node over `base`. Maps merge key by key, while a list or single value replaces the
// base's whole: `{b: {c: 5}}` over `{a: 1, b: {c: 2, d: 3}}` gives `{a: 1, b: {c: 5, d: 3}}`. An
// empty node over a map leaves the map's entries as they are. Inherited entries keep their own
// file and line.
DataNode DataNode::MergedOver(const DataNode& base) const {
    if (!base.IsMap() || (!IsMap() && !IsEmpty())) return *this;
    DataNode merged = base;
    merged.key_ = key_;
    merged.line_ = line_;
    merged.file_ = file_;
    for (const DataNode& entry : children_) {
        const DataNode* inherited = base.Find(entry.key_);
        merged.Set(entry.key_, inherited ? entry.MergedOver(*inherited) : entry);
    }
    return merged;
}

void DataNode::Set(std::string key, DataNode value) {
    // Looked up before `key` is moved from, and before the kind changes, so that a list or single
    // value fails while an empty node turns into a map. A replaced entry keeps its position; a new
    // one goes last.
    const DataNode* present = Find(key);
    kind_ = Kind::Map;
    value.key_ = std::move(key);
    if (present) {
        children_[present - children_.data()] = std::move(value);
    } else {
        children_.push_back(std::move(value));
    }
}

DataNode DataNode::Scalar(std::string text) {
    DataNode scalar;
    scalar.kind_ = Kind::Scalar;
    scalar.text_ = std::move(text);
    return scalar;
}

// The new list keeps this node's key and place, so errors about it still point at the original
// text.
DataNode DataNode::WithItems(std::vector<DataNode> items) const {
    DataNode list;
    list.kind_ = Kind::List;
    list.key_ = key_;
    list.line_ = line_;
    list.file_ = file_;
    list.children_ = std::move(items);
    return list;
}

void DataNode::Erase(std::string_view key) {
    // A key that is not there changes nothing.
    std::erase_if(children_, [key](const DataNode& entry) { return entry.key_ == key; });
}

std::string DataNode::Where() const {
    // A node made by `Scalar` has no file, so the name is left blank.
    return fmt::format("{}:{}", file_ ? *file_ : "", line_);
}

void DataNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace velmora
