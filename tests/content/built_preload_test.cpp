// The preload over the content that the build made, then every catalogue row loaded from the
// preloaded table.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_addressables.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/load_vo.h"
#include "content/catalogue/resource_info.h"
#include "engine/host/standard_modules.h"
#include "tests/content/catalogue_rows.h"
#include "tests/content/content_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

TEST(BuiltPreloadTest, EveryGroupArrivesThenEveryRowLoadsFromTheTable) {
    LogCapture log;
    TempFolder data;
    TestEngine engine;
    AddStandardModules(
        engine.Get(),
        {.contentFolder = BuiltContent(), .dataFolder = data.Path(), .audio = AudioOutput::None});
    InstallCatalogueSources();

    const std::vector<std::string> list = BuiltGroups();
    // The set drops repeated names, so its size can be compared with the number of loaded
    // containers. At least two groups are required, or the preload would prove little.
    const std::set<std::string> groups(list.begin(), list.end());
    ASSERT_GE(groups.size(), 2u);
    int finished = 0;
    // The table's size is taken inside the callback, which shows that the groups were in place
    // when completion was announced, not merely some frames later.
    size_t arrivedByThen = 0;
    LoadAddressables::Load([&] {
        ++finished;
        arrivedByThen = LoadManager::i()->m_abIndex.size();
    });
    // The count is checked before the engine runs a frame, so Load must set it at once.
    EXPECT_EQ(*LoadAddressables::count, static_cast<int>(groups.size()));
    engine.Run(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(arrivedByThen, groups.size());
    std::set<std::string> preloaded;
    for (const auto& [group, container] : LoadManager::i()->m_abIndex) {
        EXPECT_NE(container, nullptr) << group;
        preloaded.insert(group);
    }
    // Comparing whole sets catches a group that is missing as well as one that nobody asked for.
    EXPECT_EQ(preloaded, groups);

    // Source 1 reads from the preloaded table. It is switched before the rows are loaded, because
    // an entry already cached keeps what it holds.
    ResourceLoadType::m_type = 1;
    ASSERT_NE(ResourceInfo::GetId("Sound"), nullptr) << "the catalogue holds the sound table";
    int rows = 0;
    for (const auto& [id, row] : *ResourceInfo::ListDic) {
        EXPECT_TRUE(groups.contains(row.AddressablePath)) << id;
        // Passing false keeps prefab rows to a check of their template, with no object built.
        EXPECT_TRUE(testing_rows::Loads(row, false)) << row.type << " " << id;
        ++rows;
    }
    // Without a lower bound, an empty catalogue would skip the loop and still pass.
    EXPECT_GT(rows, 5);
    engine.Run();
    EXPECT_EQ(log.Count("失败"), 0) << "no load failed";
    EXPECT_GT(log.Count("协程热更新资源    =    "), 5) << "the rows came through the preloaded table";
}

}  // namespace
}  // namespace velmora
