/*
 * Runs a BundleCache against a loopback HTTP server and a temporary folder, and checks which file
 * is current after good, broken, refused and repeated fetches. Answers arrive while the HttpClient
 * is polled, so the helpers start a fetch and then poll until the callback has filled in an
 * Answer. The server's request count tells an answer from the cache apart from a download, and the
 * folder listing shows what is really on disk: one file for each bundle beside bundles.txt.
 */
#include "engine/net/bundle_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include "engine/base/archive.h"
#include "engine/base/file_io.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// What a fetch's callback was given: `text` is the bundle's path on success and the error on
// failure.
struct Answer {
    bool ok = false;
    std::string text;
};

class BundleCacheTest : public testing::Test {
protected:
    BundleCacheTest() {
        const std::string second = Archive::Pack({{"a.txt", "two"}});
        // The returned handler keeps its own copy of the bytes, as it goes on being called long
        // after this constructor has returned.
        const auto serve = [this](std::string bytes) {
            return [this, bytes](const httplib::Request&, httplib::Response& response) {
                ++requests_;
                response.set_content(bytes, "application/zip");
            };
        };
        server_.Route("/v1", serve(Archive::Pack({{"a.txt", "one"}})));
        server_.Route("/v2", serve(second));
        // Ten bytes short, this is sent as an ordinary successful answer, so only looking into the
        // archive can show that it is broken.
        server_.Route("/truncated", serve(second.substr(0, second.size() - 10)));
        server_.Route("/garbage", serve("not a zip at all"));
        // The body is a whole archive on purpose: nothing but the status gives a reason to refuse
        // it. This route does not add to the request count.
        server_.Route("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content(Archive::Pack({{"a.txt", "error page"}}), "application/zip");
        });
        server_.Start();
    }

    // Fetches and polls until the answer, which never comes during the call itself.
    Answer Fetch(BundleCache& cache, const std::string& path, const std::string& name,
                 const std::string& version) {
        std::optional<Answer> answer;
        cache.Fetch(server_.Url(path), name, version, [&](bool ok, const std::string& text) {
            answer = Answer{ok, text};
        });
        EXPECT_FALSE(answer) << "answered inside the call";
        // With 2 ms between polls this waits at least 40 seconds before giving up, so a lost
        // callback fails the test instead of hanging it.
        for (int round = 0; round < 20000 && !answer; ++round) {
            http_.Poll();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(answer) << "gave up waiting";
        return answer.value_or(Answer{});
    }

    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    static std::string Contents(const std::filesystem::path& bundle) {
        return Archive(ReadFile(bundle), bundle.string()).Read("a.txt");
    }

    LoopbackServer server_;
    // Atomic because the server's handlers add to it on their own thread while the test reads it.
    std::atomic<int> requests_ = 0;
    // The caches are locals of the tests and refer to this client, so it has to outlive them, as a
    // fixture member does.
    HttpClient http_;
    TempFolder folder_;
};

TEST_F(BundleCacheTest, ABadDownloadNeverReplacesTheCurrentVersion) {
    BundleCache cache(folder_.Path(), http_);
    EXPECT_EQ(cache.CachedPath("levels"), "");
    const Answer first = Fetch(cache, "/v1", "levels", "1");
    ASSERT_TRUE(first.ok) << first.text;
    EXPECT_EQ(first.text, cache.CachedPath("levels").string());
    EXPECT_EQ(Contents(first.text), "one");

    // The same name and version again: the path comes back unchanged and the server sees no second
    // request.
    const Answer again = Fetch(cache, "/v1", "levels", "1");
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.text, first.text);
    EXPECT_EQ(requests_, 1);  // from the cache

    // Asking for version 2 keeps the cached version 1 from answering, so each path really is
    // downloaded. The listing afterwards shows that no partial file is left and that version 1 is
    // still the current one.
    for (const char* path : {"/truncated", "/garbage", "/missing"}) {
        SCOPED_TRACE(path);
        const Answer bad = Fetch(cache, path, "levels", "2");
        EXPECT_FALSE(bad.ok);
        EXPECT_THAT(bad.text, HasSubstr(path));
        EXPECT_EQ(cache.CachedVersion("levels"), "1");
        EXPECT_EQ(Contents(cache.CachedPath("levels")), "one");
        EXPECT_EQ(Files(), (std::set<std::string>{"bundles.txt", "levels@1"}));
    }

    const Answer second = Fetch(cache, "/v2", "levels", "2");
    ASSERT_TRUE(second.ok) << second.text;
    EXPECT_EQ(Contents(second.text), "two");
    // Files are named by bundle and version. Once version 2 is current, the file of version 1 is
    // gone.
    EXPECT_EQ(Files(), (std::set<std::string>{"bundles.txt", "levels@2"}));

    // A second cache on the same folder has only the disk to learn from, so this proves that the
    // current version was written down.
    BundleCache restarted(folder_.Path(), http_);
    EXPECT_EQ(restarted.CachedVersion("levels"), "2");
    EXPECT_EQ(Contents(restarted.CachedPath("levels")), "two");
}

TEST_F(BundleCacheTest, NamesAndVersionsThatCouldLeaveTheFolderAreRefused) {
    BundleCache cache(folder_ / "cache", http_);
    struct Case {
        std::string name;
        std::string version;
    };
    // The names fail for being empty, for a slash or backslash, for their dots, or for a newline
    // or tab. The versions here fail for being empty or for a newline or tab; slashes in a version
    // are accepted further down.
    const Case cases[] = {{"", "1"},    {"a/b", "1"},  {"a\\b", "1"}, {"..", "1"},   {"../up", "1"},
                          {"x..", "1"}, {".", "1"},    {"a\nb", "1"}, {"a\tb", "1"}, {"/abs", "1"},
                          {"ok", ""},   {"ok", "1\n"}, {"ok", "1\t2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.version);
        const Answer answer = Fetch(cache, "/v1", c.name, c.version);
        EXPECT_FALSE(answer.ok);
        EXPECT_FALSE(answer.text.empty());
    }
    // A refusal comes before any request, yet still through the callback on a later poll, as the
    // Fetch helper checks. The cache's folder stays empty, without even a bundles.txt.
    EXPECT_EQ(requests_, 0);
    EXPECT_EQ(Files(), (std::set<std::string>{"cache"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "cache"));

    // Odd but plain names and versions are kept apart and stay inside the folder.
    EXPECT_TRUE(Fetch(cache, "/v1", "pack@1", "2").ok);
    // Joined plainly with an @, this pair and the one before would both be "pack@1@2" and share a
    // file. The contents read below, "one" and "two", show that they do not.
    EXPECT_TRUE(Fetch(cache, "/v2", "pack", "1@2").ok);
    EXPECT_TRUE(Fetch(cache, "/v2", "levels", "../../x").ok);
    EXPECT_EQ(Contents(cache.CachedPath("pack@1")), "one");
    EXPECT_EQ(Contents(cache.CachedPath("pack")), "two");
    // The version "../../x" must not act as steps in a path, or the file would land above the
    // cache's folder.
    EXPECT_EQ(cache.CachedPath("levels").parent_path(), folder_ / "cache");
}

TEST_F(BundleCacheTest, ADestroyedCacheNeverCallsBack) {
    int calls = 0;
    {
        BundleCache cache(folder_.Path(), http_);
        cache.Fetch(server_.Url("/v1"), "levels", "1", [&](bool, const std::string&) { ++calls; });
        // The first fetch waits on the network, while this one has a refused name and only an
        // answer waiting to be delivered. Destroying the cache must drop both kinds.
        cache.Fetch(server_.Url("/v1"), "a/b", "1", [&](bool, const std::string&) { ++calls; });
    }
    for (int round = 0; round < 50; ++round) http_.Poll();
    EXPECT_EQ(calls, 0);
    // The client outlives the cache, so nothing pending means that the cache withdrew what it had
    // started there.
    EXPECT_EQ(http_.Pending(), 0);
}

// The check runs on another thread, before a download becomes current and again on a kept file.
TEST_F(BundleCacheTest, AFileThatFailsItsCheckIsNeverCurrent) {
    BundleCache cache(folder_.Path(), http_);
    ASSERT_TRUE(Fetch(cache, "/v1", "group.zip", "1").ok);
    // A check returns what is wrong with the file, and an empty string when it passes. This one
    // refuses every file.
    const auto refuse = [](const std::filesystem::path&) { return std::string("its md5 is wrong"); };
    const auto fetch = [&](const std::string& path, const std::string& version) {
        std::optional<Answer> answer;
        cache.Fetch(
            server_.Url(path), "group.zip", version,
            [&](bool ok, const std::string& text) {
                answer = Answer{ok, text};
            },
            {}, refuse);
        for (int round = 0; round < 20000 && !answer; ++round) {
            http_.Poll();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answer.value_or(Answer{});
    };
    // The download itself is a good archive; the check alone keeps it from becoming current, and
    // version 1 stays in place.
    const Answer second = fetch("/v2", "2");
    EXPECT_FALSE(second.ok);
    EXPECT_THAT(second.text, HasSubstr("its md5 is wrong"));
    EXPECT_EQ(cache.CachedVersion("group.zip"), "1");
    EXPECT_EQ(Contents(cache.CachedPath("group.zip")), "one");

    // Version 1 is the one kept, so the check is turned on the kept file. Its failure leaves the
    // name with no version at all, unlike the failed download above, which left the kept file
    // alone.
    const Answer kept = fetch("/v1", "1");
    EXPECT_FALSE(kept.ok) << "a kept file that fails is dropped";
    EXPECT_EQ(cache.CachedVersion("group.zip"), "");
    EXPECT_TRUE(cache.CachedPath("group.zip").empty());
    EXPECT_EQ(BundleCache(folder_.Path(), http_).CachedVersion("group.zip"), "") << "and stays dropped";
}

TEST_F(BundleCacheTest, AKeptFileOfTheAskedBytesServesAnyVersionAndAnotherIsFetchedBehindIt) {
    BundleCache cache(folder_.Path(), http_);
    ASSERT_TRUE(Fetch(cache, "/v1", "group.zip", "1").ok);
    // The check tells the bytes asked for, as a listed md5 does.
    const auto holds = [](std::string wanted) {
        // `wanted` is captured by value because the check outlives this call. An archive that
        // cannot be read becomes a failure text here, so no exception leaves the check.
        return [wanted](const std::filesystem::path& file) {
            try {
                return Contents(file) == wanted ? std::string() : "holds something else";
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
        };
    };
    // Unlike the helper in the test above, this one lets a kept file of another version answer,
    // provided that it passes the check.
    const auto fetch = [&](const std::string& path, const std::string& version, const std::string& wanted) {
        std::optional<Answer> answer;
        cache.Fetch(
            server_.Url(path), "group.zip", version,
            [&](bool ok, const std::string& text) {
                answer = Answer{ok, text};
            },
            {}, holds(wanted), BundleCache::OtherVersion::ServeWhenItPasses);
        EXPECT_FALSE(answer) << "answered inside the call";
        for (int round = 0; round < 20000 && !answer; ++round) {
            http_.Poll();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answer.value_or(Answer{});
    };

    // Version 7 is asked for and version 1 is kept, but it holds "one" as wanted, so it is served
    // without a request and keeps its own version.
    const Answer same = fetch("/v1", "7", "one");
    ASSERT_TRUE(same.ok) << same.text;
    EXPECT_EQ(Contents(same.text), "one");
    EXPECT_EQ(requests_, 1) << "served as kept";
    EXPECT_EQ(cache.CachedVersion("group.zip"), "1") << "under its own version";

    // The kept file holds "one", not "two", so this goes to the server, whose answer is no
    // archive. Failing the check does not drop the kept file here, because it is not the version
    // asked for.
    const Answer refused = fetch("/garbage", "2", "two");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(requests_, 2);
    EXPECT_EQ(Contents(cache.CachedPath("group.zip")), "one") << "a failed fetch leaves the kept one";

    const Answer changed = fetch("/v2", "2", "two");
    ASSERT_TRUE(changed.ok) << changed.text;
    EXPECT_EQ(requests_, 3);
    EXPECT_EQ(Contents(changed.text), "two");
    // The good download replaces the kept file, and the file of version 1 is removed with it.
    EXPECT_EQ(Files(), (std::set<std::string>{"bundles.txt", "group.zip@2"}));
}

}  // namespace
}  // namespace velmora
