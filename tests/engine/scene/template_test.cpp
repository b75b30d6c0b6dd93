/*
 * Builds object trees from YAML templates and checks the result: a base template, a nested one,
 * edits, bound fields, handlers, error messages and clones. Panel has fields of several kinds for
 * the loader to fill, and notes in OnCreated whether they were already filled. The fixture
 * registers Panel and two templates, with Dialog extending Frame. The tests instantiate these or
 * add templates of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

struct Timing {
    float _scale = 1;
    // Dialog gives only _scale, so this initial value must come through the loading untouched.
    float _time = 0.1f;
    static void Describe(RecordBuilder<Timing>& record) {
        record.Field("_scale", &Timing::_scale).Field("_time", &Timing::_time);
    }
};

class Panel : public Component {
public:
    int count = 0;
    std::string title;
    std::vector<int> levels;
    Timing timing;
    Ref<SceneObject> closeButton;
    Ref<Panel> other;
    Delegate<void()> onClick;
    int clicks = 0;
    bool createdWithFields = false;

    // The strings are the keys a template may use. clicks and createdWithFields are left out,
    // since they are results that the tests read.
    static void Describe(TypeBuilder<Panel>& type) {
        type.Field("count", &Panel::count)
            .Field("title", &Panel::title)
            .Field("levels", &Panel::levels)
            .Field("timing", &Panel::timing)
            .Field("closeButton", &Panel::closeButton)
            .Field("other", &Panel::other)
            .Field("onClick", &Panel::onClick)
            .Handler("Clicked", &Panel::Clicked);
    }
    // Checks a reference as well as a number, so it is true only if object paths were resolved
    // before this call. The 3 has to match the count in Dialog.
    void OnCreated() override { createdWithFields = closeButton && count == 3; }
    void Clicked() { ++clicks; }
};

class TemplateTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterComponent<Panel>("Panel");
        world.AddTemplate("Frame", DataNode::Parse(R"(
children:
  - name: Title
    position: [0, 10, 0]
  - name: Close
)",
                                                   "Frame.yaml"));
        world.AddTemplate("Dialog", DataNode::Parse(R"(
extends: Frame
components:
  - type: Panel
    count: 3
    title: "010"
    levels: [1, 2]
    timing: {_scale: 1.5}
    closeButton: Close
    onClick: {target: ., handler: Clicked}
children:
  - use: Frame
    name: Inner
edit:
  Title: {active: false}
)",
                                                    "Dialog.yaml"));
    }

    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
};

TEST_F(TemplateTest, BuildsTheTreeBindsFieldsThenRunsCreation) {
    SceneObject& dialog = world.Instantiate("Dialog");
    EXPECT_EQ(dialog.Name(), "Dialog");
    // Title and Close come from Frame, and Inner is Dialog's own child.
    ASSERT_EQ(dialog.ChildCount(), 3);
    EXPECT_FALSE(dialog.Find("Title")->ActiveSelf()) << "an edit reaches a child of the base";
    EXPECT_EQ(dialog.Find("Inner/Title")->GetTransform().LocalPosition().y, 10);
    auto* panel = dialog.GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->createdWithFields);
    EXPECT_EQ(panel->title, "010") << "numbers-looking text stays text";
    EXPECT_EQ(panel->levels, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(panel->timing._scale, 1.5f);
    EXPECT_FLOAT_EQ(panel->timing._time, 0.1f);
    // Inner has a Close too; the plain path must pick the one directly under the dialog.
    EXPECT_EQ(panel->closeButton.Get(), dialog.Find("Close"));
}

TEST_F(TemplateTest, HandlersCallTheNamedMethod) {
    world.AddTemplate("Simple", DataNode::Parse(R"(
components:
  - type: Panel
    onClick: {target: "", handler: Clicked}
)",
                                                "Simple.yaml"));
    auto* panel = world.Instantiate("Simple").GetComponent<Panel>();
    panel->onClick();
    panel->onClick();
    EXPECT_EQ(panel->clicks, 2);
}

TEST_F(TemplateTest, BrokenTemplatesNameFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"components:\n  - type: Nothing\n", "Bad.yaml:2: unknown component type \"Nothing\""},
        {"components:\n  - type: Panel\n    colour: 3\n", "Bad.yaml:3: \"Panel\" has no field \"colour\""},
        {"components:\n  - type: Panel\n    closeButton: Missing\n", "Bad.yaml:3: no object at \"Missing\""},
        {"components:\n  - type: Panel\n    count: many\n", "Bad.yaml:3"},
        {"components:\n  - type: Panel\n    other: .\n  - type: Panel\n    other: Child\nchildren:\n  - "
         "name: Child\n",
         "Bad.yaml:5: the object named here has no component"},
        {"use: Bad\n", "nest too deep"},
        {"children:\n  - use: Absent\n", "no template or scene named \"Absent\""},
    };
    for (const auto& [yaml, message] : cases) {
        // The same name is added again in each round, and the new text has to take the place of
        // the last.
        world.AddTemplate("Bad", DataNode::Parse(yaml, "Bad.yaml"));
        try {
            world.Instantiate("Bad");
            // Unlike a fatal assertion, this records the failure and lets the remaining cases run.
            ADD_FAILURE() << "no error for " << yaml;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    engine.Run();
    EXPECT_TRUE(world.Roots().empty()) << "a failed build leaves nothing behind";
}

TEST_F(TemplateTest, ACloneOfAPartReferencesItsOwnCopy) {
    // The path is "Item/Close" although the panel sits on Item itself, so it starts at the root of
    // the template and not at the component's object.
    world.AddTemplate("List", DataNode::Parse(R"(
children:
  - name: Item
    active: false
    components:
      - type: Panel
        closeButton: Item/Close
    children:
      - name: Close
)",
                                              "List.yaml"));
    SceneObject& list = world.Instantiate("List");
    // The list now holds the original and the copy. A reference carried over unchanged would still
    // point at the original's Close.
    SceneObject& copy = world.Clone(*list.Find("Item"), &list);
    EXPECT_EQ(copy.GetComponent<Panel>()->closeButton.Get(), copy.Find("Close"));
}

}  // namespace
}  // namespace velmora
