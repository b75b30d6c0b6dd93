// The live value labels: each draws its value at creation where it should, redraws on its message, and
// stops listening once gone.

#include <gtest/gtest.h>

#include "content/settings/settings_assets.h"
#include "content/tables/Toasks.h"
#include "engine/scene/time.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/labels/value_labels.h"

namespace velmora {
namespace {

// Builds each label from a small template and compares its text before and after a message. A test
// sets a value in LocalData or Data, instantiates the label under the game UI layer, then sends
// the redraw message by name through DispathMethod. Setting a value is expected to redraw nothing
// by itself, so set, check and dispatch must stay in that order. The stores and the message hub
// are reached statically, while the world belongs to the fixture's DialogEngine.
class ValueLabelsTest : public testing::Test {
protected:
    // An object with a label and the value label `type` drawing into it.
    SceneObject& Make(const std::string& type, const std::string& extra = "") {
        // The counter gives every call its own template name, Label0, Label1 and so on, because
        // one test may build several labels in the same world.
        const std::string name = "Label" + std::to_string(made++);
        // The text "template" is a marker: a label that still shows it has never drawn its value.
        game.GetWorld().AddTemplate(name, DataNode::Parse("components:\n"
                                                          "  - {type: RectLayout}\n"
                                                          "  - {type: Label, text: template}\n"
                                                          "  - {type: " +
                                                              type + ", m_text: ." + extra + "}\n",
                                                          name + ".yaml"));
        return game.GetWorld().Instantiate(name, LayerControl::LayerGameUI.Get());
    }
    static std::string Text(const SceneObject& object) { return object.GetComponent<Label>()->text; }

    // Declared before the engine, so it is destroyed after it and is still there while the engine
    // shuts down.
    LogCapture log;
    DialogEngine game;
    int made = 0;
};

TEST_F(ValueLabelsTest, TextLabelsDrawAtCreationAndRedrawOnTheirMessage) {
    struct Case {
        const char* type;
        const char* message;
        void (*set)(int);
        int first;
        int second;
    };
    // The lambdas capture nothing, so they convert to plain function pointers, and one table can
    // hold setters for LocalData and for Data. In each row the two numbers share no digit: after
    // 12 the search for 34 cannot be met by leftovers of the old figure.
    for (const Case& c : {
             Case{"ItemUpdataDiamond", "ItemUpdataDiamondUpdata", [](int v) { LocalData::SetDiamond(v); }, 12,
                  34},
             Case{"ItemUpdataPower", "ItemUpdataPowerUpdata", [](int v) { LocalData::Setpower(v); }, 3, 5},
             Case{"ItemUpdataTotalStar", "ItemUpdataTotalStarUpdata",
                  [](int v) { LocalData::SetTotalStar(v); }, 7, 8},
             Case{"ItemUpdataStar", "ItemUpdataStarUpdata", [](int v) { Data::i()->star = v; }, 1, 3},
             Case{"ItemUpdataLevelDes", "ItemUpdataLevelDesUpdata",
                  [](int v) { LocalData::SetLevelIndex(v); }, 4, 5},
         }) {
        c.set(c.first);
        SceneObject& label = Make(c.type);
        const std::string drawn = Text(label);
        EXPECT_NE(drawn, "template") << c.type;
        // Searches for the number instead of comparing the whole text, so wording around the
        // figure does not matter.
        EXPECT_NE(drawn.find(std::to_string(c.first)), std::string::npos) << c.type << ": " << drawn;
        c.set(c.second);
        EXPECT_EQ(Text(label), drawn) << c.type << " waits for its message";
        DispathMethod::dispathEvent(c.message);
        EXPECT_NE(Text(label).find(std::to_string(c.second)), std::string::npos)
            << c.type << ": " << Text(label);
    }
}

TEST_F(ValueLabelsTest, TheGoldLabelShowsTheRollingFigureItIsSent) {
    LocalData::SetGold(40);
    SceneObject& gold = Make("ItemUpdataGold");
    EXPECT_EQ(Text(gold), Data::i()->GoldDes());
    // The message carries the text to show. The stored gold is still 40 here, so "1,234" can only
    // have come from the message.
    DispathMethod::dispathEvent("ItemUpdataGoldUpdata", std::string("1,234"));
    EXPECT_EQ(Text(gold), "1,234");
}

TEST_F(ValueLabelsTest, PropLabelsShowFreeOnTheirUnlockLevelAndPlusWhenEmpty) {
    const std::vector<int>& unlock = ConfigOther::i()->m_openPropLv;
    // The loop below indexes this list with 1 to 3, so a list of another size must stop the test
    // before it reads past the end.
    ASSERT_EQ(unlock.size(), 4u);
    LocalData::SetProp1(0);
    LocalData::SetProp2(2);
    LocalData::SetProp3(0);
    struct Case {
        const char* type;
        int prop;
        const char* elsewhere;
    };
    for (const Case& c : {Case{"ItemUpdataProp1", 1, "+"}, Case{"ItemUpdataProp2", 2, "2"},
                          Case{"ItemUpdataProp3", 3, "+"}}) {
        // On the unlock level itself the label says FREE whatever the stock, even for prop 2 with
        // two in hand. One level later it shows the stock, or a plus for zero. Each check makes a
        // new label, so no message is needed.
        LocalData::SetLevelIndex(unlock[c.prop]);
        EXPECT_EQ(Text(Make(c.type)), "FREE") << c.type;
        LocalData::SetLevelIndex(unlock[c.prop] + 1);
        EXPECT_EQ(Text(Make(c.type)), c.elsewhere) << c.type;
    }
}

TEST_F(ValueLabelsTest, ThePiggyLabelSaysFullOnceTheBankIsAtCapacity) {
    const int full = ConfigOther::i()->m_pigPer2;
    // One below capacity is still written as a number; FULL begins at exactly the capacity.
    LocalData::SetPigGold(full - 1);
    SceneObject& piggy = Make("ItemUpdataPiggyGold");
    EXPECT_EQ(Text(piggy), std::to_string(full - 1));
    LocalData::SetPigGold(full);
    // The message is named after PigGold, not after the component ItemUpdataPiggyGold, so it
    // cannot be derived from the type name as in the table of text labels.
    DispathMethod::dispathEvent("ItemUpdataPigGoldUpdata");
    EXPECT_EQ(Text(piggy), "FULL");
}

TEST_F(ValueLabelsTest, TheLevelTimeLabelKeepsItsTemplateText) {
    SceneObject& time = Make("ItemUpdataLevelTime");
    DispathMethod::dispathEvent("ItemUpdataLevelTimeUpdata");
    EXPECT_EQ(Text(time), "template");
}

TEST_F(ValueLabelsTest, ARankNameThatLooksLikeMarkupIsShownAsTyped) {
    const std::string name = "<color=red>Bo</color><b>b";
    LocalData::SetrankName(name);
    // The label starts with richText on, so finding it off at the end proves that it was switched
    // off and not merely left at a default.
    game.GetWorld().AddTemplate("NameRow", DataNode::Parse(R"(
components:
  - {type: RectLayout}
  - {type: TextInput, label: Text}
  - {type: ItemUpdataRankName, m_input: .}
children:
  - name: Text
    components: [{type: RectLayout}, {type: Label, richText: true}]
)",
                                                           "name_row.yaml"));
    SceneObject& row = game.GetWorld().Instantiate("NameRow", LayerControl::LayerGameUI.Get());
    game.Run();
    EXPECT_EQ(row.GetComponent<TextInput>()->text, name);
    const Label& shown = *row.Find("Text")->GetComponent<Label>();
    EXPECT_FALSE(shown.richText) << "tags in a name are shown, never applied";
}

TEST_F(ValueLabelsTest, APulseSwellsOnceForABurstAndSettlesAfterTheLastMessage) {
    game.GetWorld().AddTemplate("Pulse", DataNode::Parse("components:\n  - {type: RectLayout}\n"
                                                         "  - {type: ItemUpdataStarHL}\n",
                                                         "pulse.yaml"));
    SceneObject& pulse = game.GetWorld().Instantiate("Pulse", LayerControl::LayerGameUI.Get());
    EXPECT_EQ(pulse.GetTransform().LocalScale().x, 1) << "no pulse at creation";
    DispathMethod::dispathEvent("ItemUpdataStarUpdata");
    game.RunFor(0.25);
    // Sent 0.25 s after the first. The check at 0.4 s finds a scale of 1.15, so the second message
    // neither adds to the swelling nor lets it end early; by 0.8 s the scale is back to 1.
    DispathMethod::dispathEvent("ItemUpdataStarUpdata");
    game.RunFor(0.15);
    EXPECT_NEAR(pulse.GetTransform().LocalScale().x, 1.15f, 0.01f) << "still swollen after the second";
    game.RunFor(0.4);
    EXPECT_NEAR(pulse.GetTransform().LocalScale().x, 1, 0.01f);
}

TEST_F(ValueLabelsTest, AGoneLabelHearsNothing) {
    SceneObject& diamonds = Make("ItemUpdataDiamond");
    World::Current().Destroy(diamonds);
    // Lets the destruction finish before the message goes out. A listener left behind would then
    // be called for a label that no longer exists.
    game.Run();
    LocalData::SetDiamond(99);
    DispathMethod::dispathEvent("ItemUpdataDiamondUpdata");
    EXPECT_TRUE(game.GetWorld().FindAll<ItemUpdataDiamond>().empty());
}

TEST_F(ValueLabelsTest, ToastsRiseWithoutCatchingTouchesAndGoInRealTime) {
    bool pressed = false;
    SceneObject& below = game.GetWorld().CreateObject("Below", LayerControl::LayerGameUI.Get());
    auto& rect = below.AddComponent<RectLayout>();
    // Anchors from corner to corner with no extra size stretch the button over its whole parent,
    // so it lies under the toast wherever that appears.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    below.AddComponent<Image>();
    below.AddComponent<Button>().onClick.push_back(Delegate<void()>([&pressed] { pressed = true; }));
    Toask::Show(3);
    Toask::Show(3);
    Toask::Show(999);
    game.Run();
    EXPECT_EQ(game.Toasts(), 2) << "two of a known row, none of an unknown one";
    Toask& toast = *game.GetWorld().FindFirst<Toask>();
    game.Tap(toast.Object());
    EXPECT_TRUE(pressed) << "the toast lets the touch through";
    EXPECT_EQ(toast.m_Des->text, ToasksInfo::GetInfoById(3)->m_Tips);
    // Stops the scaled clock only; RunFor still moves real time on, which is what the toasts must
    // be counting.
    Time::SetTimeScale(0);
    game.RunFor(1.3);
    EXPECT_EQ(game.Toasts(), 0) << "gone while the game clock stands";
    // The scale is global state and would otherwise stay at zero for whatever runs next. The
    // checks before it are EXPECTs, so a failure there still reaches this line.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace velmora
