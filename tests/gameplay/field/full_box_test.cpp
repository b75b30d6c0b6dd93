#include "content/save/local_data.h"
#include "tests/gameplay/field/field_fixture.h"

namespace velmora {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

// A full level's pile of 150 pieces on screens of three shapes, shaken twenty times.
class FullBoxTest : public FieldTest, public testing::WithParamInterface<Screen> {
protected:
    FullBoxTest() : FieldTest(GetParam().width, GetParam().height, 11) {}
};

TEST_P(FullBoxTest, NoPieceLeavesTheBoxInTwentyShakes) {
    LocalData::SetLevelIndex(5);  // no tutorial pieces
    const int kinds[] = {61, 62, 63, 82};
    for (int i = 0; i < 150; ++i) MakePiece(kinds[i % 4], i / 4);
    Seconds(3);
    for (int shake = 0; shake < 20; ++shake) {
        for (const Ref<Cell3D>& cell : data->m_cells) cell->OnUpSet();
        Seconds(1.5);
    }
    Seconds(3);
    int lost = 0;
    for (const Ref<Cell3D>& cell : data->m_cells) {
        if (!InTheBox(*cell)) {
            ++lost;
            ADD_FAILURE() << cell->Object().Name() << " at " << cell->GetTransform().Position().x << ", "
                          << cell->GetTransform().Position().y << ", " << cell->GetTransform().Position().z;
        }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(data->m_cells.size(), 150u);
}

INSTANTIATE_TEST_SUITE_P(Screens, FullBoxTest,
                         testing::Values(Screen{"3x4", 1080, 1440}, Screen{"9x16", 1080, 1920},
                                         Screen{"9x21", 1080, 2520}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmora
