/*
 * Checks how long the magnet's glow lives by watching its static reference, which turns false once
 * the glow is gone. The fixture sets the playing state first, and simulated seconds then move the
 * countdown.
 */
#include "gameplay/field/magnet_glow_fx.h"
#include "tests/gameplay/field/field_fixture.h"

namespace velmora {
namespace {

class MagnetGlowTest : public FieldTest {
protected:
    MagnetGlowTest() { data->gameState = GameState::game; }

    // As the magnet asks for it: a new glow over the hole, or the live one extended.
    void UseMagnet() {
        if (!magnetGlowFX::i) magnetGlowFX::Create(box->m_doorPlane.Get());
        magnetGlowFX::i->InitTime();
    }
};

TEST_F(MagnetGlowTest, TheGlowLastsTheLiftAndAnotherOneAndAHalfSecondsOfPlay) {
    UseMagnet();
    ASSERT_TRUE(magnetGlowFX::i);
    Seconds(1.4);
    EXPECT_TRUE(magnetGlowFX::i);
    Seconds(0.2);
    EXPECT_FALSE(magnetGlowFX::i) << "gone at its fourth half-second tick";
}

TEST_F(MagnetGlowTest, AnotherUseExtendsTheLiveGlowAndAPauseHoldsIt) {
    UseMagnet();
    const magnetGlowFX* first = magnetGlowFX::i.Get();
    Seconds(1);
    // The first countdown would end half a second from here, so the glow outlasts it below only if
    // this call starts it afresh.
    UseMagnet();
    EXPECT_EQ(magnetGlowFX::i.Get(), first) << "one glow at most";
    data->IsPausePanelOn = true;
    // Twice the glow's life passes during the pause.
    Seconds(3);
    EXPECT_TRUE(magnetGlowFX::i);
    data->IsPausePanelOn = false;
    Seconds(1);
    EXPECT_TRUE(magnetGlowFX::i) << "the whole countdown is still to run";
    Seconds(1);
    EXPECT_FALSE(magnetGlowFX::i);
}

}  // namespace
}  // namespace velmora
