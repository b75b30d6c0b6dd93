// YAML as the content reads it: any document walked with every typed read, and read as each settings
// asset, as an index container and as a sheet table's asset. Curves read from settings must give
// numbers.

#include <cmath>
#include <initializer_list>

#include "common/text/sheet_asset.h"
#include "content/catalogue/index_containers.h"
#include "content/settings/settings_assets.h"
#include "engine/animation/curve.h"
#include "engine/base/data_node.h"
#include "tests/fuzz/fuzz_support.h"

namespace velmora {
namespace {

// Runs one read and swallows only ContentError, so content that is refused counts as a normal
// outcome while any other exception still escapes and stops the fuzzer. Each read needs its own
// call, because a refusal skips whatever is left in the same one.
template <class Read>
void Try(Read read) {
    try {
        read();
    } catch (const ContentError&) {
    }
}

// Reads every node as every type, whatever it holds. A node at depth 64 still gets its typed reads
// but its children are not visited, which bounds the recursion on deeply nested input.
void Walk(const DataNode& node, int depth = 0) {
    Try([&] { node.AsText(); });
    Try([&] { node.AsBool(); });
    Try([&] { node.AsInt(); });
    Try([&] { node.AsFloat(); });
    Try([&] { node.AsVec2(); });
    Try([&] { node.AsVec4(); });
    Try([&] { node.AsColor(); });
    if (node.IsMap()) {
        for (const DataNode& entry : node.Entries()) FUZZ_EXPECT(node.Find(entry.Key()), "an entry is found");
        Try([&] { node.MergedOver(node); });
    }
    if (depth < 64 && (node.IsMap() || node.IsList())) {
        for (const DataNode& child : node.IsList() ? node.Items() : node.Entries()) Walk(child, depth + 1);
    }
}

bool Moderate(const Curve& curve) {
    for (const Keyframe& key : curve.Keys()) {
        for (const float value : {key.time, key.value, key.inTangent, key.outTangent}) {
            // The test is negated so that NaN is refused as well: comparisons with NaN are false,
            // so a plain "greater than" would let it through.
            if (!(std::fabs(value) <= 1e6f)) return false;
        }
    }
    return true;
}

void CheckCurve(const DataNode& node) {
    Try([&] {
        const Curve curve = ReadCurve(node);
        if (!Moderate(curve)) return;
        // The times include one before zero and one at 2.5, so for keys lying between 0 and 1 the
        // reads beyond both ends are covered too.
        for (const float time : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.5f}) {
            FUZZ_EXPECT(std::isfinite(curve.Evaluate(time)), "a curve of moderate keys gives a number");
        }
    });
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const std::string text = fuzz::Text(data, size);
    try {
        const DataNode root = DataNode::Parse(text, "fuzz.yaml");
        Walk(root);
        if (root.IsMap()) {
            for (const DataNode& entry : root.Entries()) CheckCurve(entry);
        }
    } catch (const ContentError&) {
        // Text that does not parse ends here, so the typed readers below get only text that
        // DataNode accepted.
        return 0;
    }
    Try([&] { ReadSettings<ConfigOther>(text, "ConfigOther"); });
    Try([&] { ReadSettings<ConfigTime>(text, "ConfigTime"); });
    Try([&] { ReadSettings<ConfigCurve>(text, "ConfigCurve"); });
    Try([&] { ReadSettings<ConfigDev>(text, "ConfigDev"); });
    Try([&] { ReadSettings<ConfigLayout>(text, "ConfigLayout"); });
    Try([&] { ReadSettings<ConfigSpeed>(text, "ConfigSpeed"); });
    Try([&] { ReadSettings<ConfigString>(text, "ConfigString"); });
    Try([&] { ReadSettings<LColor>(text, "LColor"); });
    Try([&] { ReadIndexContainer(text, "Fuzz", "AbIndex/Fuzz.asset"); });
    Try([&] { ReadSheetAsset(text, "Fuzz.asset"); });
    return 0;
}
