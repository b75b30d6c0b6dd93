/*
 * Exercises the component bases that keep shared per-class state: two kinds of scene singleton, a
 * plain single instance, the recycling lists and the list of drop targets. Each test builds
 * objects in the TestEngine's world and then reads the static members or lookups of the class
 * concerned. A last test, which needs no engine, covers the event parameter and the delegate type.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/component/my_delegate.h"
#include "core/component/pooled_bases.h"
#include "core/component/scene_singletons.h"
#include "core/screen/canvas_width.h"
#include "engine/ui/rect_layout.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

class Keeper : public SceneSingleton<Keeper> {};

class Lazy : public Utils::SceneSingleton<Lazy> {
public:
    // Counts the Init calls, so that a second initialisation of the same object would show as 2.
    int inits = 0;
    void Init() override { ++inits; }
};

struct Plain {
    int value = 0;
};

class Piece : public MyBehaviourLoop<Piece> {};
class Slot : public MyBehaviourDragEnd<Slot> {};

class ComponentBasesTest : public testing::Test {
protected:
    LogCapture log;
    // The drop target test gives CanvasWidth the same 1000 by 2000, so its positions and sizes can
    // be read in one unit.
    TestEngine engine{1000, 2000};
    World& world = engine.GetWorld();
};

TEST_F(ComponentBasesTest, ASceneSingletonKeepsTheFirstAndComplainsAboutLaterOnes) {
    EXPECT_EQ(SceneSingleton<Keeper>::Instance(), nullptr);
    EXPECT_TRUE(world.Roots().empty()) << "it makes none";
    Keeper& first = world.CreateObject("first").AddComponent<Keeper>();
    world.CreateObject("second").AddComponent<Keeper>();
    EXPECT_EQ(log.Count("Get a second instance of this classKeeper"), 1);
    EXPECT_EQ(SceneSingleton<Keeper>::Instance(), &first);
}

TEST_F(ComponentBasesTest, TheLockedSceneSingletonFindsOrMakesOneAndInitialisesItOnce) {
    Lazy* made = Utils::SceneSingleton<Lazy>::GetInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), "Lazy");
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(Utils::SceneSingleton<Lazy>::instance(), made);
    world.CreateObject("later").AddComponent<Lazy>();
    EXPECT_EQ(Utils::SceneSingleton<Lazy>::GetInstance(), made) << "only the first initialises";

    SceneObject& named = Utils::SceneSingleton<Lazy>::FindSceneObjectOrCreate("Holder");
    EXPECT_TRUE(named.KeptAcrossLoads());
    EXPECT_EQ(&Utils::SceneSingleton<Lazy>::FindSceneObjectOrCreate("Holder"), &named);

    Plain* plain = Utils::SingleInstance<Plain>::GetInstance();
    plain->value = 3;
    EXPECT_EQ(Utils::SingleInstance<Plain>::instance()->value, 3);
    Utils::SingleInstance<Plain>::Release();
    // The value written through the earlier pointer was 3; reading the default 0 shows that
    // Release dropped that object and this access made another.
    EXPECT_EQ(Utils::SingleInstance<Plain>::GetInstance()->value, 0);
}

TEST_F(ComponentBasesTest, RecyclingListsItemsIdleByName) {
    // Both objects share the name "piece", which is the key their idle list is kept under.
    Piece& a = world.CreateObject("piece").AddComponent<Piece>();
    Piece& b = world.CreateObject("piece").AddComponent<Piece>();
    Piece::RecycleItem(&a);
    Piece::RecycleItem(&a);
    EXPECT_FALSE(a.Object().ActiveSelf());
    EXPECT_EQ((*Piece::m_dic)["piece"].size(), 2u) << "repeats are not looked for";
    (*Piece::m_sceneItem)["piece(Clone)"] = {&a, &b};
    // The scene list was filled by hand under "piece(Clone)", yet b is filed under "piece". Unlike
    // RecycleItem, this call looks for an item that is already listed: a is there twice and is
    // skipped, b is appended, giving 2 + 1 = 3.
    Piece::RecycleAll();
    EXPECT_FALSE(b.Object().ActiveSelf());
    EXPECT_EQ((*Piece::m_dic)["piece"].size(), 3u) << "b added once, a already listed";
    EXPECT_EQ(Piece::GetComponentLoop(b.Object()), &b);
}

TEST_F(ComponentBasesTest, TheNearestEnabledDropTargetWinsWhenThePointLiesOnIt) {
    *CanvasWidth::width = 1000;
    *CanvasWidth::height = 2000;
    // The order of these calls matters, because of two equally near targets the one created first
    // is chosen.
    auto slot = [this](const char* name, Vec2 pixel, Vec2 size) -> Slot& {
        SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition({pixel.x, pixel.y, 0});
        object.AddComponent<RectLayout>().sizeDelta = size;
        return object.AddComponent<Slot>();
    };
    SceneObject& dragged = world.CreateObject("dragged");
    const auto nearest = [&](Vec2 pixel) {
        dragged.GetTransform().SetPosition({pixel.x, pixel.y, 0});
        return Slot::GetNearest(dragged.GetTransform(), DragCanvasType::overlay, DragCanvasType::overlay);
    };
    EXPECT_EQ(nearest({0, 0}), nullptr) << "no targets";
    Slot& left = slot("left", {200, 1000}, {100, 100});
    Slot& right = slot("right", {400, 1000}, {100, 100});
    Slot& twin = slot("twin", {400, 1000}, {300, 300});
    // The nearest target is chosen first, and only that one is tested for holding the point. At x
    // = 460 right and twin are both 60 away and right wins as the earlier; it spans 350 to 450, so
    // the result is null although twin, spanning 250 to 550, would hold the point. At x = 300 all
    // three are 100 away, and left ends at 250.
    const struct {
        Vec2 at;
        Slot* expected;
    } cases[] = {
        {{210, 1010}, &left},   {{390, 990}, &right},  // the earlier of two at the same place
        {{440, 1000}, &right},                         // inside its 100-wide rectangle
        {{460, 1000}, nullptr},  // nearest is still the small one, and the point lies outside it
        {{300, 1000}, nullptr},  // as near to both: the earlier, left, does not hold it
    };
    for (const auto& c : cases) EXPECT_EQ(nearest(c.at), c.expected) << c.at.x << ", " << c.at.y;
    // With right out of the list, twin is the nearest at 60 away and holds the point; left and
    // twin are the two items that remain.
    right.SetEnabled(false);
    EXPECT_EQ(nearest({460, 1000}), &twin) << "a disabled target is not listed";
    EXPECT_EQ(Slot::m_Items->size(), 2u);
}

TEST(EventParam, KeepsItsBodyAndKind) {
    const MyEventParam param({std::any(3), std::any(std::string("x"))}, "mixed");
    EXPECT_EQ(param.getValueTypeString(), "mixed");
    ASSERT_EQ(param.getBody().size(), 2u);
    EXPECT_EQ(std::any_cast<int>(param.getBody()[0]), 3);
    MyDelegate::IntDelegate paged = [](int) {};
    EXPECT_TRUE(static_cast<bool>(paged));
}

}  // namespace
}  // namespace velmora
