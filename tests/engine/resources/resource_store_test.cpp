/*
 * Checks how mounted sources combine into one set of addresses, and when asynchronous loads
 * answer. The first test works on a bare store; the second goes through the engine, whose run
 * delivers the callbacks.
 */
#include <gtest/gtest.h>

#include "engine/base/file_io.h"
#include "engine/resources/resource_module.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

TEST(ResourceStoreTest, BundlesLieOverTheBuiltInFilesAndAddressesStayInside) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "content/AbIndex");
    ReplaceFile(folder / "content/AbIndex/A.asset", "built-in a");
    ReplaceFile(folder / "content/AbIndex/B.asset", "built-in b");
    // A real file just above the mounted folder, so that an address climbing out would find
    // something to read.
    ReplaceFile(folder / "secret.txt", "outside");
    ResourceStore store;
    store.MountFolder(folder / "content");
    // B is in both sources and A only in the folder, which shows that a bundle hides single files
    // and not the whole folder.
    store.MountArchive(
        "bundle", std::make_shared<Archive>(Archive::Pack({{"AbIndex/B.asset", "bundle b"}}), "bundle.zip"));
    EXPECT_EQ(store.Read("AbIndex/A.asset"), "built-in a");
    EXPECT_EQ(store.Read("AbIndex/B.asset"), "bundle b");
    // B is listed once, though two sources hold it.
    EXPECT_EQ(store.List("AbIndex/"), (std::vector<std::string>{"AbIndex/A.asset", "AbIndex/B.asset"}));
    for (const char* address :
         {"../secret.txt", "AbIndex/../../secret.txt", "/etc/passwd", "", "AbIndex//A.asset"}) {
        EXPECT_FALSE(store.Read(address)) << address;
        EXPECT_FALSE(store.Contains(address)) << address;
    }
    // The folder's own B shows again, so mounting only covered it.
    store.Unmount("bundle");
    EXPECT_EQ(store.Read("AbIndex/B.asset"), "built-in b");
}

TEST(ResourceStoreTest, AsynchronousLoadsFinishOnALaterFrame) {
    LogCapture log;
    TempFolder folder;
    ReplaceFile(folder / "a.txt", "a");
    TestEngine engine;
    auto& resources = engine.Get().AddModule(std::make_unique<ResourceModule>());
    resources.Store().MountFolder(folder.Path());
    std::vector<std::optional<std::string>> answers;
    Resources::LoadAsync("a.txt",
                         [&answers](const std::optional<std::string>& bytes) { answers.push_back(bytes); });
    Resources::LoadAsync("missing.txt",
                         [&answers](const std::optional<std::string>& bytes) { answers.push_back(bytes); });
    // Neither callback may run inside LoadAsync itself, not even the one for the missing file.
    EXPECT_TRUE(answers.empty());
    engine.Run();
    // Stops here on a wrong count, as the lines below index into answers.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], "a");
    EXPECT_FALSE(answers[1]);
}

}  // namespace
}  // namespace velmora
