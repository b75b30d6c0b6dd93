/*
 * Checks the name-to-element containers first by themselves, filled in memory or parsed from text,
 * and then through LoadManager and the preloads that fill its m_abIndex. The preload tests copy
 * the built containers into the test's own content folder, change some of them, start a load and
 * run engine frames so that the results can arrive. They then compare the counters, the map and
 * the order of log lines. Files have to be written before the load starts, and nothing has arrived
 * until frames have run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/catalogue/index_containers.h"
#include "content/catalogue/load_addressables.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/resource_info.h"
#include "core/log/my_debug.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"
#include "tests/content/content_fixture.h"

namespace velmora {
namespace {

using IndexContainerTest = ContentTest;

// The map is built in list order, so a later index overwrites an earlier one: sky stands at 0 and
// 2 and gives the colour at 2, and three ids leave two keys.
TEST_F(IndexContainerTest, ANameListedTwiceGivesTheLaterElement) {
    ResourceColor colors;
    colors.ids = {"sky", "grass", "sky"};
    colors.color = {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 1, 0}};
    EXPECT_EQ(colors.GetColor("sky"), (Color{1, 1, 1, 0}));
    EXPECT_EQ(colors.GetColor("grass"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(colors.m_dic.size(), 2u);
}

TEST_F(IndexContainerTest, LookupsFailForUnlistedNamesAndShortLists) {
    ResourceColor empty;
    EXPECT_THROW(empty.GetColor("sky"), IndexLookupError);
    EXPECT_TRUE(empty.m_dic.empty());

    // Two ids share one colour. Even sky, which has a colour at index 0, must throw, so a short
    // list fails as a whole and not just past its end.
    ResourceColor shorter;
    shorter.ids = {"sky", "grass"};
    shorter.color = {{0, 0, 1, 1}};
    // The second round shows that the failed first lookup left no half-filled map behind that
    // could answer for sky.
    for (int again = 0; again < 2; ++again) {
        EXPECT_THROW(shorter.GetColor("sky"), IndexLookupError) << again;
        EXPECT_THROW(shorter.GetColor("grass"), IndexLookupError) << again;
    }
}

// A preloaded container stays for the run, so its second lookup must fail as its first did.
TEST_F(IndexContainerTest, AShortPreloadedListFailsEveryRequestInTheLoader) {
    WriteCatalogue({{"sky", "Color", "Color"}, {"grass", "Color", "Color"}});
    auto shorter = std::make_shared<ResourceColor>();
    shorter->name = "Color";
    shorter->ids = {"sky", "grass"};
    shorter->color = {{0, 0, 1, 1}};
    // Putting the container into the map by hand takes the place of a finished preload, and m_type
    // 1 makes the loader look there.
    LoadManager::i()->m_abIndex["Color"] = shorter;
    ResourceLoadType::m_type = 1;
    // The loader turns the lookup error into a zero colour and one log line per request, so
    // callers see no exception.
    EXPECT_EQ(LoadManager::LoadColor("sky"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(LoadManager::LoadColor("grass"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(log.Count("加载 id = sky 失败"), 1);
    EXPECT_EQ(log.Count("加载 id = grass 失败"), 1);
}

TEST_F(IndexContainerTest, MissingElementsAreTracedOnceAndReadAsNothing) {
    MyDebug::isLog = true;
    Write("P/Box.yaml", "name: Box\n");
    ResourcePrefabs prefabs;
    prefabs.name = "PrefabsItem";
    prefabs.ids = {"Box", "Empty", "Gone"};
    // The three cases in order: a file that exists, an element that names no file, and a path at
    // which nothing was written.
    prefabs.prefabs = {FileElement("P/Box.yaml"), FileElement(), FileElement("P/Gone.yaml")};

    EXPECT_NE(prefabs.GetPrefabs("Box"), nullptr);
    EXPECT_EQ(prefabs.GetPrefabs("Empty"), nullptr);
    EXPECT_EQ(prefabs.GetPrefabs("Gone"), nullptr);
    EXPECT_EQ(log.Count("id = Empty  在index表 PrefabsItem 异常"), 1);
    EXPECT_EQ(log.Count("id = Gone  在index表 PrefabsItem 异常"), 1);
    // The total of two also shows that Box, which was found, left no trace.
    EXPECT_EQ(log.Count("异常"), 2);
}

TEST_F(IndexContainerTest, ContainerFilesNameTheirClass) {
    // The group name passed in becomes the container's name. The entry without a file still takes
    // a place in images, which keeps both lists the same length; a shorter list would fail its
    // lookups.
    const auto container = ReadIndexContainer(
        "class: ResourceSprite\nentries:\n  - {id: star, file: S/star.yaml}\n  - {id: hole}\n", "SpriteUI",
        "AbIndex/SpriteUI.asset");
    auto* sprites = dynamic_cast<ResourceSprite*>(container.get());
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(sprites->name, "SpriteUI");
    EXPECT_EQ(sprites->ids, (std::vector<std::string>{"star", "hole"}));
    EXPECT_EQ(sprites->images, (std::vector<FileElement>{FileElement("S/star.yaml"), FileElement()}));
    EXPECT_THROW(ReadIndexContainer("class: ResourceWidget\n", "X", "AbIndex/X.asset"), ContentError);
    // A colour entry without its colour is refused while reading, whereas the sprite entry without
    // a file above is accepted as a missing element.
    EXPECT_THROW(
        ReadIndexContainer("class: ResourceColor\nentries:\n  - {id: sky}\n", "X", "AbIndex/X.asset"),
        ContentError);
}

// The groups that the preload starts, each with the container that the build made for it.
class PreloadTest : public ContentTest {
protected:
    // Members are initialised before this body runs, so groups is already filled here. Working on
    // copies lets a test delete or overwrite a container without touching the build's output.
    PreloadTest() {
        MyDebug::isLog = true;
        for (const std::string& group : groups)
            Write("AbIndex/" + group + ".asset", ReadFile(BuiltContent() / "AbIndex" / (group + ".asset")));
    }
    // Must stay declared above groupCount, which is computed from it.
    const std::vector<std::string> groups = BuiltGroups();
    const int groupCount = static_cast<int>(groups.size());
    int finished = 0;
    // Logs as well as counts, so that a test can find its place among the other log lines.
    Delegate<void()> finish = [this] {
        ++finished;
        Log::Info("finished");
    };
};

TEST_F(PreloadTest, TheActionRunsOnceRightAfterTheLastGroupArrives) {
    // With a single group, running after the last arrival could not be told from running after the
    // first.
    ASSERT_GE(groupCount, 2);
    LoadAddressables::Load(finish);
    // The groups are counted as soon as they are requested, while arrivals wait for the engine's
    // frames.
    EXPECT_EQ(*LoadAddressables::count, groupCount);
    EXPECT_EQ(*LoadAddressables::Finishcount, 0);
    EXPECT_EQ(finished, 0);
    engine.Run(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(*LoadAddressables::Finishcount, groupCount);
    EXPECT_EQ(LoadManager::i()->m_abIndex.size(), groups.size());
    EXPECT_EQ(log.Count("LoadAddressables Finishcount = "), groupCount);

    const std::vector<std::string>& lines = log.Lines();
    const std::string lastArrival =
        "LoadAddressables Finishcount = " + std::to_string(groupCount) + "   time = ";
    const auto last = std::ranges::find_if(
        lines, [&](const std::string& line) { return line.find(lastArrival) != std::string::npos; });
    ASSERT_NE(last, lines.end());
    // Guards the read of the following line, since the arrival could be the last thing logged.
    ASSERT_NE(last + 1, lines.end());
    // Being the very next line shows that the action ran with no other log output in between.
    EXPECT_EQ(*(last + 1), "finished");

    // A second preload counts on from the first.
    LoadAddressables::Load(finish);
    EXPECT_EQ(*LoadAddressables::count, 2 * groupCount);
    engine.Run(2);
    EXPECT_EQ(finished, 2);
}

TEST_F(PreloadTest, FailedGroupsStillCountAndLeaveNothingBehind) {
    ASSERT_TRUE(std::ranges::count(groups, "AudioClip") == 1);
    // Picks a group other than AudioClip, which is needed for the wrong-class case. If AudioClip
    // sorts first, the last group is taken instead.
    const std::string missing = groups.front() == "AudioClip" ? groups.back() : groups.front();
    std::filesystem::remove(content / ("AbIndex/" + missing + ".asset"));
    WriteContainer("AudioClip", "ResourceSprite", {});  // of another class
    WriteCatalogue({{"Click", "AudioClip", "AudioClip"}});
    LoadAddressables::Load(finish);
    engine.Run(2);
    // Just the container of the wrong class is reported as a failure; the deleted file is not in
    // the list.
    EXPECT_EQ(log.TakeFailures(),
              std::vector<std::string>{"AbIndex/AudioClip.asset: a container of another class"});

    EXPECT_EQ(finished, 1);
    LoadManager& manager = *LoadManager::i();
    // Checked before the index operator is used, because that operator inserts a null entry for an
    // absent key and would hide a group that was not recorded.
    ASSERT_TRUE(manager.m_abIndex.contains(missing));
    EXPECT_EQ(manager.m_abIndex[missing], nullptr);
    EXPECT_EQ(manager.m_abIndex["AudioClip"], nullptr);
    ResourceLoadType::m_type = 1;
    // A null container makes the request fail with a log line and a null result.
    EXPECT_EQ(LoadManager::LoadAudioClip("Click"), nullptr);
    EXPECT_EQ(log.Count("加载 id = Click 失败"), 1);
}

TEST_F(PreloadTest, ALaterPanelPreloadReplacesTheEarlierOne) {
    WriteContainer("PrefabsPanel", "ResourcePrefabs", {{"PanelWin"}});
    LoadAddressables1::Load();
    engine.Run(2);
    // The panel preload leaves the counters of the main preload alone, so it cannot bring that
    // one's finishing action forward.
    EXPECT_EQ(*LoadAddressables::count, 0);
    ASSERT_NE(LoadManager::i()->m_abIndex["PrefabsPanel"], nullptr);
    EXPECT_EQ(LoadManager::i()->m_abIndex["PrefabsPanel"]->ids, std::vector<std::string>{"PanelWin"});

    // The file changes between the two loads, so PanelFail can appear only if the second load
    // reads it again and replaces the map entry.
    WriteContainer("PrefabsPanel", "ResourcePrefabs", {{"PanelFail"}});
    LoadAddressables1::Load();
    engine.Run(2);
    EXPECT_EQ(LoadManager::i()->m_abIndex["PrefabsPanel"]->ids, std::vector<std::string>{"PanelFail"});
    EXPECT_EQ(*LoadAddressables::Finishcount, 0);
}

TEST_F(PreloadTest, TheStartSceneSwitchesToThePreloadedContainersAndLoadsItsSceneOnceAllAreIn) {
    WriteCatalogue({{"Box", "Prefabs", "PrefabsItem"}});
    // Replaces any copied PrefabsItem container and has to be in place before the first frame, in
    // which the preload begins.
    WriteContainer("PrefabsItem", "ResourcePrefabs", {{"Box", "P/Box.yaml"}});
    Write("P/Box.yaml", "name: Box\n");
    engine.GetWorld().AddTemplate("Next", DataNode::Parse("objects:\n  - name: InNext\n", "Next"));
    MyDebug::isLog = false;
    AsynchAddressables& start = engine.GetWorld().CreateObject("start").AddComponent<AsynchAddressables>();
    start.newScene = "Next";
    engine.Run(1);
    // One frame is enough to switch the loader, turn logging on and request the groups, but the
    // next scene has to wait for the arrivals.
    EXPECT_EQ(*ResourceLoadType::m_type, 1);
    EXPECT_TRUE(*MyDebug::isLog);
    EXPECT_EQ(*LoadAddressables::count, groupCount);
    EXPECT_EQ(engine.GetWorld().Find("InNext"), nullptr);

    engine.Run(2);
    EXPECT_EQ(*LoadAddressables::Finishcount, groupCount);
    EXPECT_EQ(log.Count("异步加载完成"), 1);
    // Logging was off before the start, on while the groups loaded, and is off again once they are
    // in.
    EXPECT_FALSE(*MyDebug::isLog);
    EXPECT_EQ(engine.GetWorld().SceneName(), "Next");
    EXPECT_NE(engine.GetWorld().Find("InNext"), nullptr);
    // Follows the whole path: the catalogue row names PrefabsItem, the preloaded container gives
    // P/Box.yaml, and that file is read.
    EXPECT_NE(LoadManager::Load("Box"), nullptr);
}

}  // namespace
}  // namespace velmora
