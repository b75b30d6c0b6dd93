/*
 * Checks the static widget setters of Commonfun and its twin CommonFunction against a small world
 * of real scene objects. The fixture fills two name tables, one of sprites and one of materials,
 * and the setters are expected to find their content there by name. The tests build labels, images
 * or rows of objects, call a setter and read the component's own fields back. One test runs many
 * of the setters on null and on destroyed widgets, and the others pin down values, sizes,
 * visibility and colours. Where the twins differ, as in keeping the size of an image, the
 * difference is asserted, so the two can't be merged freely.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/widgets/widget_setters.h"
#include "tests/common/scene/scene_content_fixture.h"

namespace velmora {
namespace {

// The sprites, materials, world and engine used here come from the base fixture, and gtest builds
// a new fixture object for each test, so a test may empty or change the tables without touching
// the next.
class WidgetSettersTest : public SceneContentTest {
protected:
    // The two sprites have different sizes, so a test can tell from the rectangle alone which one
    // was applied. UI_Gray is the material that turns an image's grey flag on, and Gold stands for
    // a material that doesn't.
    void SetUp() override {
        sprites["star"] = Sprite{.name = "star", .size = {120, 80}};
        sprites["moon"] = Sprite{.name = "moon", .size = {30, 40}};
        auto grey = std::make_shared<MaterialAsset>();
        grey->name = "UI_Gray";
        materials["UI_Gray"] = grey;
        auto gold = std::make_shared<MaterialAsset>();
        gold->name = "Gold";
        materials["Gold"] = gold;
    }
    // The 10 by 10 layout matches neither sprite, so a setter that resizes the image shows. It
    // also makes the scale factors in the twin test easy to work out.
    Image& MakeImage() {
        SceneObject& object = world.CreateObject("image");
        object.AddComponent<RectLayout>().sizeDelta = {10, 10};
        return object.AddComponent<Image>();
    }
    std::vector<Ref<SceneObject>> Row(int count) {
        std::vector<Ref<SceneObject>> row;
        for (int i = 0; i < count; ++i) row.emplace_back(&world.CreateObject("item" + std::to_string(i)));
        return row;
    }
    // Reads each item's own active flag in row order, which lets a whole row be compared with one
    // list of booleans.
    static std::vector<bool> Shown(const std::vector<Ref<SceneObject>>& row) {
        std::vector<bool> shown;
        for (const Ref<SceneObject>& item : row) shown.push_back(item->ActiveSelf());
        return shown;
    }
};

TEST_F(WidgetSettersTest, SettersLeaveMissingAndDestroyedWidgetsAlone) {
    SceneObject& object = world.CreateObject("gone");
    const Ref<Label> goneLabel(&object.AddComponent<Label>());
    const Ref<Image> goneImage(&object.AddComponent<Image>());
    const Ref<Slider> goneSlider(&object.AddComponent<Slider>());
    const Ref<RectLayout> goneRect(&object.AddComponent<RectLayout>());
    // The references are taken while the components are alive, and the engine runs after Destroy,
    // so the second pass holds references to widgets that are gone, not plain nulls.
    world.Destroy(object);
    engine.Run();
    for (const bool destroyed : {false, true}) {
        const Ref<Label> label = destroyed ? goneLabel : nullptr;
        const Ref<Image> image = destroyed ? goneImage : nullptr;
        // The lambdas capture the loop's locals by reference, so the list is built anew inside
        // each pass and called before those locals go out of scope.
        const std::vector<std::function<void()>> calls = {
            [&] { Commonfun::SetLabel(label, std::string("x")); },
            [&] { Commonfun::SetLabel(label, 12); },
            [&] { Commonfun::SetLabel(label, "x", true); },
            [&] { Commonfun::SetTMPro(label, 1.5f); },
            [&] { Commonfun::SetTMPGray(label, true); },
            [&] { Commonfun::SetImageGray(image, true); },
            [&] { Commonfun::SetImageMat(image, false, "UI_Gray", "Gold"); },
            [&] { Commonfun::SetColor(image, true, Color{}, Color{}); },
            [&] { Commonfun::SetSprite(image, "star"); },
            [&] { Commonfun::SetSprite(image, true, "star", "moon"); },
            [&] { Commonfun::SetFillAmount(image, 0.5f); },
            [&] { Commonfun::SetSlider(destroyed ? goneSlider : nullptr, 0.5f); },
            [&] { Commonfun::SetBar(destroyed ? goneRect : nullptr, 3); },
            [&] { CommonFunction::SetSprite(image, "star", true); },
            [&] {
                // Both elements of the image list are unusable: the second is null in either pass,
                // while the first is null and then destroyed.
                Commonfun::SetSpriteProgressIndex({image, nullptr}, "star", "moon", 1);
            },
            [&] {
                Commonfun::SetSpriteProgressIndexGray({image, nullptr}, 0);
            },
        };
        for (size_t i = 0; i < calls.size(); ++i) EXPECT_NO_THROW(calls[i]()) << "call " << i;
    }
}

// Numbers and booleans become text: 1.5f reads "1.5" and true reads "True" with a capital. A false
// third argument empties the label instead of leaving the old text.
TEST_F(WidgetSettersTest, LabelsTakeTextFormsAndTheGreyOutlineStays) {
    Label& label = world.CreateObject("label").AddComponent<Label>();
    Commonfun::SetLabel(&label, 1.5f);
    EXPECT_EQ(label.text, "1.5");
    Commonfun::SetTMPro(&label, true);
    EXPECT_EQ(label.text, "True");
    Commonfun::SetLabel(&label, "shown", false);
    EXPECT_EQ(label.text, "");
    // Grey is a one-way change for labels: the call with false leaves the outline at the grey that
    // the call before it set. Images behave differently, since false takes their grey away.
    Commonfun::SetTMPGray(&label, true);
    Commonfun::SetTMPGray(&label, false);
    EXPECT_EQ(label.outlineColor, (Color{0.5f, 0.5f, 0.5f, 1})) << "false restores nothing";
}

TEST_F(WidgetSettersTest, ImagesTakeSpritesWithTheirSizeAndTheGreyMaterial) {
    Image& image = MakeImage();
    RectLayout& rect = *image.Object().GetComponent<RectLayout>();
    Commonfun::SetSprite(&image, "star");
    EXPECT_EQ(image.sprite.name, "star");
    EXPECT_EQ(rect.Size(), Vec2(120, 80));
    Commonfun::SetSprite(&image, "nothing");
    EXPECT_EQ(image.sprite.name, "") << "an unknown name clears the sprite";
    EXPECT_EQ(rect.Size(), Vec2(120, 80)) << "and keeps the size";
    // The flag picks between the two names, true for the first and false for the second, so false
    // applies the moon and its 30 by 40 size.
    Commonfun::SetSprite(&image, false, "star", "moon");
    EXPECT_EQ(rect.Size(), Vec2(30, 40));
    // The star measures 120 by 80, so a rectangle still at the moon's 30 by 40 proves that the
    // short form didn't resize.
    CommonFunction::SetSprite(&image, "star");
    EXPECT_EQ(rect.Size(), Vec2(30, 40)) << "the twin's short form keeps the size";

    Commonfun::SetImageGray(&image, true);
    EXPECT_TRUE(image.grey);
    // The grey flag follows the material chosen: true picks Gold and clears it, false picks
    // UI_Gray and sets it. The image is grey beforehand, so the first check needs a real change.
    Commonfun::SetImageMat(&image, true, "Gold", "UI_Gray");
    EXPECT_FALSE(image.grey);
    Commonfun::SetImageMat(&image, false, "Gold", "UI_Gray");
    EXPECT_TRUE(image.grey);
    Commonfun::SetImageGray(&image, false);
    EXPECT_FALSE(image.grey) << "false removes whatever material the image had";
    // Comes last because emptying the table takes UI_Gray away from every later lookup in this
    // test.
    materials.clear();
    Commonfun::SetImageGray(&image, true);
    EXPECT_FALSE(image.grey) << "without the material the image keeps its default look";
}

// With four items, progress 0.5 shows the first 0.5 * 4 = 2, and 1.7 shows no more than the whole
// row. The second form is the complement: 0.5 hides the first two and shows the rest. ShowItem
// counts from zero and shows a single item, or none when the index is past the end.
TEST_F(WidgetSettersTest, RowsShowAProgressOrAChoice) {
    const auto row = Row(4);
    const struct {
        const char* name;
        std::function<void()> set;
        std::vector<bool> shown;
    } cases[] = {
        {"progress 0.5", [&] { Commonfun::SetObjcetProgress(row, 0.5f); }, {true, true, false, false}},
        {"progress 1.7", [&] { Commonfun::SetObjcetProgress(row, 1.7f); }, {true, true, true, true}},
        {"progress 0", [&] { Commonfun::SetObjcetProgress(row, 0); }, {false, false, false, false}},
        {"progress2 0.5", [&] { Commonfun::SetObjcetProgress2(row, 0.5f); }, {false, false, true, true}},
        {"progress2 0", [&] { Commonfun::SetObjcetProgress2(row, 0); }, {true, true, true, true}},
        {"progress2 1", [&] { Commonfun::SetObjcetProgress2(row, 1); }, {false, false, false, false}},
        {"index 3", [&] { Commonfun::SetObjcetProgressIndex(row, 3); }, {true, true, true, false}},
        {"show 1", [&] { Commonfun::ShowItem(row, 1); }, {false, true, false, false}},
        {"show 5", [&] { Commonfun::ShowItem(row, 5); }, {false, false, false, false}},
    };
    // The cases share one row and run in order, so a setter has to switch items both on and off.
    // "progress 0", for example, starts from a row that the case before it left fully shown.
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(Shown(row), c.shown) << c.name;
    }
}

TEST_F(WidgetSettersTest, TwinSettersScaleAndRecolour) {
    Image& image = MakeImage();
    image.color = {0.2f, 0.4f, 0.6f, 1};
    CommonFunction::SetMaskableGraphicAlpha(image, 0.25f);
    EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    // The target size is reached by scale, not by a new size: 20 / 10 = 2 and 5 / 10 = 0.5. The z
    // scale becomes 0, which matters to anything that relies on depth.
    CommonFunction::SetRectTransformScale(*image.Object().GetComponent<RectLayout>(), {20, 5});
    EXPECT_EQ(image.GetTransform().LocalScale(), Vec3(2, 0.5f, 0));

    SceneObject& parent = world.CreateObject("parent");
    Label& shown = world.CreateObject("shown", &parent).AddComponent<Label>();
    SceneObject& hidden = world.CreateObject("hidden", &parent);
    Label& unseen = hidden.AddComponent<Label>();
    // The child is switched off before the recolouring, which skips inactive children. The colour
    // is given as hex digits without a hash sign and gets full alpha.
    hidden.SetActive(false);
    CommonFunction::SetChildsTextColor(parent, "ff0000");
    EXPECT_EQ(shown.color, (Color{1, 0, 0, 1}));
    EXPECT_NE(unseen.color, (Color{1, 0, 0, 1}));
}

// A click in a scene that has no sound service must pass quietly, so the check is that the call
// returns without an exception.
TEST_F(WidgetSettersTest, TheClickSoundWithoutAServicePlaysNothing) {
    EXPECT_NO_THROW(Commonfun::PlayAudio(1));
}

}  // namespace
}  // namespace velmora
