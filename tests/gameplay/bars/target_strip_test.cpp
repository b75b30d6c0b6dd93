/*
 * Checks the strip of targets in the top bar: which slot each cell stands in, what number it shows
 * and when the box for the waiting waves is there. The tests set the current and the waiting waves
 * in the game state and then send the strip its events, in the order the level uses. Slot 0
 * belongs to the box while a wave is waiting, so the cells stand from slot 1 on and move to slot 0
 * only in the last wave. The slots are read back from the cells' positions, which makes unfinished
 * movement visible.
 */
#include <string>
#include <vector>

#include "core/events/message_dispatcher.h"
#include "engine/animation/animation_clip.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/bars/target_strip.h"
#include "tests/gameplay/bars/bars_fixture.h"

namespace velmora {
namespace {

// Every target wants 3 pieces and has none collected, so a fresh cell shows 3.
std::vector<TargetInfo> Wave(std::vector<int> kinds) {
    std::vector<TargetInfo> wave;
    for (int kind : kinds) wave.push_back({kind, 3, 0});
    return wave;
}

class TargetStripTest : public BarsTest {
protected:
    void SetUp() override {
        ItemTopBar* bar = ItemTopBar::Create();
        ASSERT_NE(bar, nullptr);
        strip = bar->Object().GetComponentInChildren<ItemTargetTop>();
        ASSERT_NE(strip, nullptr);
    }
    // Needs at least one wave. The first becomes the current one and the rest wait in order, and
    // both lists must be filled before the events, since the strip reads them then.
    void StartLevel(std::vector<std::vector<int>> waves) {
        Game().m_listTargetNow = Wave(waves.front());
        Game().m_listTargetNext.clear();
        for (size_t i = 1; i < waves.size(); ++i) Game().m_listTargetNext.push_back(Wave(waves[i]));
        DispathMethod::dispathEvent("EventInitTop", false);
        DispathMethod::dispathEvent("EventRefreshTop");
    }
    // The last target of the wave is done and the next wave starts 0.3 s later, as the level does it.
    void NextWave(int doneKind) {
        // The finished cell starts to leave before the lists change, and the new wave is announced
        // only after 0.3 s, when the cell is free to be used again. A wave must be waiting,
        // because front on an empty list is undefined.
        DispathMethod::dispathEvent("ItemTargetEventOnHideTarget", doneKind);
        Game().m_listTargetNow = Game().m_listTargetNext.front();
        Game().m_listTargetNext.erase(Game().m_listTargetNext.begin());
        Run(0.3);
        // True marks a wave that follows another one, false the start of a level.
        DispathMethod::dispathEvent("EventInitTop", true);
    }
    // The slots of the shown cells, in cell order; -1 for a cell between slots.
    std::vector<int> Slots() const {
        std::vector<int> slots;
        for (const Ref<ItemTarget>& cell : strip->m_listTarget) {
            // Hidden cells are left out, so the length of the result is the number of cells on
            // show.
            if (!cell->Object().ActiveSelf()) continue;
            const float x = cell->GetTransform().LocalPosition().x;
            int slot = -1;
            for (size_t s = 0; s < strip->m_listPosX.size(); ++s) {
                // Positions within half a unit count as being in the slot, which allows for
                // rounding at the end of a movement. A cell still on its way matches none and
                // stays at -1.
                if (std::abs(strip->m_listPosX[s] - x) < 0.5f) slot = static_cast<int>(s);
            }
            slots.push_back(slot);
        }
        return slots;
    }
    bool BoxShown() const { return strip->m_whTarget->ActiveSelf(); }

    ItemTargetTop* strip = nullptr;
};

TEST_F(TargetStripTest, WavesTakeTheSlotsBesideTheBoxUntilTheLastWave) {
    StartLevel({{61, 62, 63}, {64, 65}, {66, 67}});
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(strip->m_listTarget[0]->_txtNum->text, "3");

    NextWave(63);
    Run(0.5);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(BoxShown());

    NextWave(65);
    // The last wave arrives in two stages: after 0.3 s it still stands beside the box, and by 0.65
    // s the box has gone and the cells have closed up to slot 0.
    Run(0.3);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2})) << "first beside the box";
    Run(0.35);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1})) << "then closing up where the box stood";
    EXPECT_FALSE(BoxShown());
    const auto shown = [&](int cell) { return strip->m_listTarget[cell]->Object().ActiveSelf(); };
    EXPECT_TRUE(shown(0) && shown(1) && !shown(2));
    // Cell 1 held target 65 in the wave before, so 67 shows that the cell was filled anew and not
    // merely shown again.
    EXPECT_EQ(strip->m_listTarget[1]->m_info.m_id, 67);
}

TEST_F(TargetStripTest, ASingleWaveShowsNoBoxAndStartsAtTheFirstSlot) {
    StartLevel({{62}});
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Slots(), (std::vector<int>{0}));
}

TEST_F(TargetStripTest, CountsDownAndAFinishedTargetLeavesWhileTheOthersCloseUp) {
    StartLevel({{61, 62, 63}, {64}});
    // Two of three collected leaves 3 - 2 = 1 on the cell of kind 62 and touches no other.
    TargetInfo counted{62, 3, 2};
    DispathMethod::dispathEvent("ItemTargetEventOnCollect", counted);
    EXPECT_EQ(strip->m_listTarget[1]->_txtNum->text, "1");
    EXPECT_EQ(strip->m_listTarget[0]->_txtNum->text, "3") << "other kinds keep their count";

    DispathMethod::dispathEvent("ItemTargetEventOnHideTarget", 62);
    Run(0.4);
    EXPECT_FALSE(strip->m_listTarget[1]->Object().ActiveSelf());
    // Kinds 61 and 63 remain. The second moves from slot 3 to slot 2, and slot 0 stays with the
    // box because a wave is waiting.
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2}));
}

TEST_F(TargetStripTest, TheClipsLeaveTheCellRootsToTheCodeAndTheOutClipIsQuick) {
    // There is one position more than there are cells, since the box takes one of them.
    EXPECT_EQ(strip->m_listPosX.size(), strip->m_listTarget.size() + 1);
    const auto out = AnimationClips::Find("itemTargetOut");
    ASSERT_TRUE(out);
    EXPECT_LT(out->length, 0.3f) << "it must end before the next wave reuses the cell";
    for (const char* name :
         {"itemTargetIn", "itemTargetOut", "itemTargetNumDown", "boxIn", "boxShoot", "boxOut"}) {
        const auto clip = AnimationClips::Find(name);
        ASSERT_TRUE(clip) << name;
        // An empty path would bind to the animated object itself. The code places the cell roots,
        // and a clip writing to the same object would fight with it over the position.
        for (const ClipBinding& binding : clip->bindings) EXPECT_NE(binding.path, "") << name;
    }
    // What the In clips restore: every property an Out clip moves ends where the In clip leaves it.
    for (const auto& [in, outName] :
         {std::pair{"itemTargetIn", "itemTargetOut"}, std::pair{"boxIn", "boxOut"}}) {
        const auto inClip = AnimationClips::Find(in);
        for (const ClipBinding& moved : AnimationClips::Find(outName)->bindings) {
            bool restored = false;
            for (const ClipBinding& back : inClip->bindings) {
                if (back.path == moved.path && back.property == moved.property) {
                    // The resting value is 1 for each of these properties, so the In clip must end
                    // there. A property the In clip lacks leaves the flag false and fails, since a
                    // reused cell would keep what the Out clip left.
                    restored = std::abs(back.curve.Evaluate(inClip->length) - 1) < 1e-4f;
                }
            }
            EXPECT_TRUE(restored) << in << " " << moved.path << " " << moved.property;
        }
    }
}

}  // namespace
}  // namespace velmora
