// A full level's box of 150 pieces drawn by the real renderer on a 9:16 and a 9:21 phone screen, with
// one piece lifted under the finger and two riding away on the belt. The pictures are written beside
// the test binary for a person to look at.

#include <cstdlib>

#include "content/save/local_data.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "tests/gameplay/field/field_fixture.h"

namespace velmora {
namespace {

struct Phone {
    const char* name;
    int width, height;
};

// The drawing context, made before the engine that draws into it.
struct OffscreenSurface {
    explicit OffscreenSurface(const Phone& phone) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.Open({.size = {phone.width, phone.height}});
        renderer = std::make_unique<Renderer>(RendererOptions{.size = {phone.width, phone.height}});
    }
    Window window;
    std::unique_ptr<Renderer> renderer;
};

class FullBoxPictureTest : public testing::WithParamInterface<Phone>,
                           private OffscreenSurface,
                           public FieldTest {
protected:
    FullBoxPictureTest()
        : OffscreenSurface(GetParam()), FieldTest(GetParam().width, GetParam().height, 5, renderer.get()) {}

    Bitmap Shoot(const char* name) {
        engine.Get().RunFrame(true);
        Bitmap frame = renderer->ReadPixels();
        WritePng(std::filesystem::path(::testing::TempDir()).parent_path() / name, frame);
        return frame;
    }
};

TEST_P(FullBoxPictureTest, AFullBoxOnAPhoneScreen) {
    LocalData::SetLevelIndex(5);
    SetTarget(82, 5);
    const int kinds[] = {61, 62, 65, 66, 82, 102, 103, 109, 121, 161};
    for (int i = 0; i < 150; ++i) MakePiece(kinds[i % 10], i / 10);
    Seconds(4);

    // Two doughnuts dropped in a moment ago, and a duck held up under the finger.
    int dropped = 0;
    for (const Ref<Cell3D>& cell : std::vector<Ref<Cell3D>>(data->m_cells)) {
        if (cell->m_id != 82 || dropped == 2) continue;
        cell->OnChoose();
        Frames(2);
        cell->OnMove({-1.5f + 2.5f * static_cast<float>(dropped), FloorEdgeZ() - 0.3f, 0});
        cell->OnUnChoose();
        ++dropped;
        Seconds(0.8);
    }
    for (const Ref<Cell3D>& cell : data->m_cells) {
        if (cell->m_id != 102 || cell->GetTransform().Position().z < 0) continue;
        cell->OnChoose();
        Frames(3);
        cell->OnMove({0.8f, 0.6f, 0});
        break;
    }
    Seconds(0.5);
    const Bitmap frame = Shoot((std::string("field_full_box_") + GetParam().name + ".png").c_str());
    EXPECT_EQ(frame.width, GetParam().width);
    EXPECT_EQ(data->m_cellsSroll.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Phones, FullBoxPictureTest,
                         testing::Values(Phone{"9x16", 1080, 1920}, Phone{"9x21", 1080, 2520}),
                         [](const testing::TestParamInfo<Phone>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmora
