#pragma once

#include <memory>
#include <vector>

#include "app/component_list.h"
#include "app/foundation_start.h"
#include "engine/host/standard_modules.h"
#include "engine/ui/graphics.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {

// Neither measures nor draws: the content is checked, not its looks.
class NoText final : public TextRenderer {
public:
    Vec2 Measure(const TextSettings&, float) const override { return {0, 0}; }
    void AppendQuads(const TextSettings&, Color, const Rect&, float, std::vector<Quad>&) const override {}
};

// The game started on the built content as far as its foundation, without a scene.
class BuiltGame {
public:
    BuiltGame() {
        AddStandardModules(engine.Get(), {.contentFolder = VELMORA_BUILT_CONTENT,
                                          .dataFolder = data.Path(),
                                          .audio = AudioOutput::None,
                                          .text = std::make_unique<NoText>()});
        RegisterComponentTypes();
        Options options;
        options.dataFolder = data.Path();
        StartFoundation(options);
    }

    LogCapture log;
    TempFolder data;
    TestEngine engine;
};

}  // namespace velmora
