/*
 * Runs an HttpClient against servers on the loopback address and checks which answers count as
 * success, when a downloaded file is replaced, and how requests are limited, cancelled and
 * refused. A request returns an id at once and its answer comes through a callback during Poll, so
 * tests poll until a callback has set what they wait for. The fixture's server gives quick
 * answers, a SilentServer keeps requests hanging for the timeout and cancel tests, and special
 * cases add a route or a server of their own.
 */
#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/base/file_io.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// A socket that takes connections into its backlog and never answers.
class SilentServer {
public:
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is still 0 from the zeroed address, so bind picks a free one and getsockname
        // reads back which. Until listen succeeds a client would be refused instead of left
        // waiting.
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket_, 8) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~SilentServer() { ::close(socket_); }
    const std::string& Url() const { return url_; }

private:
    int socket_;
    std::string url_;
};

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server_.Route("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hi there", "text/plain");
        });
        server_.Route("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        // The length matters: the size limit test sets its limit to exactly these 100000 bytes, so
        // the two must change together.
        server_.Route("/file", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(100000, 'f'), "application/octet-stream");
        });
        server_.Route("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        // Sends the request's Content-Type back as the body, so that a test can see which header
        // reached the server.
        server_.Route("/type", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type"), "text/plain");
        });
        server_.Start();
    }

    // Polls until `done`; a test that never gets there fails instead of hanging.
    template <class Done>
    void PollUntil(Done done) {
        // Sleeping 2 ms a round, this gives up after at least 40 seconds.
        for (int round = 0; round < 20000 && !done(); ++round) {
            client_.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done()) << "gave up waiting";
    }

    HttpResult GetNow(const std::string& url, HttpOptions options = {}) {
        std::optional<HttpResult> result;
        client_.Get(url, options, [&](const HttpResult& answer) { result = answer; });
        PollUntil([&] { return result.has_value(); });
        // A failed ASSERT leaves only PollUntil, not its caller, so the result can still be empty
        // here and a default one stands in.
        return result.value_or(HttpResult{});
    }

    LoopbackServer server_;
    HttpClient client_;
    TempFolder folder_;
};

TEST_F(HttpClientTest, GetHandsOverOnlySuccessfulAnswers) {
    SilentServer silent;
    struct Case {
        std::string url;
        HttpOptions options;
        bool ok;
        long status;
        std::string body;
        std::string error;
    };
    // A redirect is followed and reports the final 200. A 404 keeps its status but loses its body,
    // and where no HTTP answer came at all the status is 0. The last two rows ask the same silent
    // server but end by different limits, the stall time and the total time, which the error tells
    // apart. "imed out" leaves out the first letter so that either case matches.
    const Case cases[] = {
        {server_.Url("/hello"), {}, true, 200, "hi there", ""},
        {server_.Url("/moved"), {}, true, 200, "hi there", ""},
        {server_.Url("/missing"), {}, false, 404, "", "HTTP status 404"},
        {"http://127.0.0.1:1/", {}, false, 0, "", "127.0.0.1"},
        {"file:///etc/hostname", {}, false, 0, "", "file"},
        {silent.Url(), {.stallSeconds = 0.3}, false, 0, "", "no data for 0.3 s"},
        {silent.Url(), {.timeoutSeconds = 0.3}, false, 0, "", "imed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResult result = GetNow(c.url, c.options);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.body, c.body);
        if (c.ok) {
            EXPECT_EQ(result.error, "");
        } else {
            EXPECT_THAT(result.error, HasSubstr(c.error));
        }
    }
    // Failed and timed out requests must leave the client as finished ones do.
    EXPECT_EQ(client_.Pending(), 0);
}

TEST_F(HttpClientTest, ADownloadReplacesTheFileOnlyWhenItSucceeds) {
    const auto destination = folder_ / "bundle.zip";
    // The old content lets the test tell a file left alone from one replaced by an empty or
    // partial download.
    ReplaceFile(destination, "old");
    const auto download = [&](const std::string& path) {
        std::optional<HttpResult> result;
        client_.Download(server_.Url(path), destination, {},
                         [&](const HttpResult& answer) { result = answer; });
        PollUntil([&] { return result.has_value(); });
        return result.value_or(HttpResult{});
    };
    // Counting the folder's entries catches a temporary file left beside the destination, after a
    // failure or a success.
    const auto files = [&] {
        return std::distance(std::filesystem::directory_iterator(folder_.Path()),
                             std::filesystem::directory_iterator());
    };

    const HttpResult missing = download("/missing");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(ReadFile(destination), "old");
    EXPECT_EQ(files(), 1);

    const HttpResult found = download("/file");
    EXPECT_TRUE(found.ok) << found.error;
    EXPECT_EQ(ReadFile(destination), std::string(100000, 'f'));
    EXPECT_EQ(files(), 1);

    // A folder that does not exist fails through the callback, not at the call.
    std::optional<HttpResult> nowhere;
    // The folder "no" is missing, so there is nowhere to write. The caller still gets its error in
    // the one usual way, during a later poll.
    client_.Download(server_.Url("/file"), folder_ / "no" / "file", {},
                     [&](const HttpResult& answer) { nowhere = answer; });
    EXPECT_FALSE(nowhere);
    PollUntil([&] { return nowhere.has_value(); });
    EXPECT_FALSE(nowhere->ok);
    EXPECT_THAT(nowhere->error, HasSubstr("cannot write"));
}

// The server sends a piece at a time with pauses well below the stall time, for longer than it.
TEST_F(HttpClientTest, ASlowDownloadThatMovesIsNotCutOff) {
    // Twelve pieces 100 ms apart take at least 1.2 s, longer than the 0.8 s stall time below,
    // while each single pause stays well under it. Changing the counts or the pause must keep both
    // true.
    constexpr size_t kPiece = 1000;
    constexpr size_t kPieces = 12;
    server_.Route("/slow", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            kPiece * kPieces, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // Each piece has its own letter: offset 0 gives 'a' and offset 11000, the last,
                // gives 'l'.
                const std::string piece(kPiece, static_cast<char>('a' + offset / kPiece));
                return sink.write(piece.data(), piece.size());
            });
    });
    std::optional<HttpResult> result;
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    client_.Download(
        server_.Url("/slow"), folder_ / "slow", {.stallSeconds = 0.8},
        [&](const HttpResult& answer) { result = answer; },
        [&](std::int64_t received, std::int64_t expected) { reports.emplace_back(received, expected); });
    PollUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result->ok) << result->error;
    EXPECT_EQ(ReadFile(folder_ / "slow").size(), kPiece * kPieces);
    ASSERT_GE(reports.size(), 3u);
    // Reports may repeat an amount but not go back. The loop starts at 1 because each is compared
    // with the one before it.
    for (size_t at = 1; at < reports.size(); ++at) EXPECT_GE(reports[at].first, reports[at - 1].first);
    EXPECT_EQ(reports.back(), std::make_pair(std::int64_t{kPiece * kPieces}, std::int64_t{kPiece * kPieces}));
    // The server announces the length up front, so a report from the middle of the download
    // already knows the full 12000.
    EXPECT_EQ(reports[reports.size() / 2].second, std::int64_t{kPiece * kPieces});
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    SilentServer silent;
    int calls = 0;
    const auto count = [&](const HttpResult&) { ++calls; };
    const HttpRequestId get = client_.Get(silent.Url(), {}, count);
    const HttpRequestId download = client_.Download(silent.Url(), folder_ / "never", {}, count);
    client_.Get("http://127.0.0.1:1/", {}, count);
    // Waiting for this one also polls the two silent requests, so they are under way, not merely
    // queued, when they are cancelled.
    PollUntil([&] { return calls == 1; });  // the refused one

    // Queued but not yet run.
    const HttpRequestId later = client_.Later([&] { ++calls; });
    // The last id was not handed out by this test; cancelling an unknown request must do nothing.
    for (const HttpRequestId id : {get, download, later, HttpRequestId{12345}}) client_.Cancel(id);
    EXPECT_EQ(client_.Pending(), 0);
    // These rounds give a callback that was wrongly kept the chance to run, and the unchanged
    // count then shows that none did.
    for (int round = 0; round < 20; ++round) client_.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));

    {
        // Destroying a client must drop its callbacks too. One poll puts the Get and the Download
        // under way, while the Later is added after it and so is still queued at the end of the
        // block.
        HttpClient doomed;
        doomed.Get(silent.Url(), {}, count);
        doomed.Download(silent.Url(), folder_ / "never", {}, count);
        doomed.Poll();
        doomed.Later([&] { ++calls; });
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

TEST_F(HttpClientTest, CallbacksMayStartAndCancelRequests) {
    SilentServer silent;
    std::vector<std::string> seen;
    // The callback below reads this id by reference. It runs during Poll, after the assignment is
    // done, so it cancels the right request.
    HttpRequestId hanging =
        client_.Get(silent.Url(), {}, [&](const HttpResult&) { seen.push_back("hanging"); });
    client_.Get(server_.Url("/hello"), {}, [&](const HttpResult& first) {
        seen.push_back(first.body);
        client_.Cancel(hanging);
        client_.Later([&] { seen.push_back("later"); });
        client_.Get(server_.Url("/hello"), {},
                    [&](const HttpResult& second) { seen.push_back(second.body); });
    });
    PollUntil([&] { return seen.size() == 3; });
    // "later" needs only another poll, while the second Get has to go to the server and back, so
    // it comes last. The cancelled request adds nothing, although the client was in the middle of
    // a callback when it was cancelled.
    EXPECT_THAT(seen, testing::ElementsAre("hi there", "later", "hi there"));
    EXPECT_EQ(client_.Pending(), 0);
}

// A server whose certificate no authority signed must be refused.
TEST_F(HttpClientTest, AnUnverifiedCertificateIsRefused) {
    using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
    using Certificate = std::unique_ptr<X509, void (*)(X509*)>;
    // The owners free the key and certificate on each way out, also when an ASSERT returns early.
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Certificate certificate(X509_new(), X509_free);
    ASSERT_TRUE(key && certificate);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from an hour ago to an hour ahead, so the dates give no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer is the subject itself and the signature is made with the certificate's own key,
    // so no authority stands behind it. Signing comes last because the signature covers the fields
    // set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    // Binding before the thread starts makes the port known for the URL, whatever the thread has
    // got to.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    const HttpResult result = GetNow("https://127.0.0.1:" + std::to_string(port) + "/hello");
    // listen_after_bind returns only once the server is stopped, and a std::thread still joinable
    // when destroyed ends the program, so stop and join come before the checks.
    server.stop();
    thread.join();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.body, "");
    // The text proves that the certificate was the reason; a server that could not be reached
    // would fail as well.
    EXPECT_THAT(result.error, HasSubstr("certificate"));
}

TEST_F(HttpClientTest, RequestHeadersAreSentAndABrokenOneIsRefused) {
    HttpOptions options;
    // Each entry is a whole header line, name and value together. The echoed body shows that the
    // value arrives unchanged, semicolon included.
    options.headers = {"Content-Type: application/json;charset=utf-8"};
    const HttpResult typed = GetNow(server_.Url("/type"), options);
    EXPECT_TRUE(typed.ok);
    EXPECT_EQ(typed.body, "application/json;charset=utf-8");
    // The line break would turn one entry into two headers, so the request is refused with an
    // error that names the header.
    options.headers = {"X-One: 1\r\nX-Two: 2"};
    const HttpResult broken = GetNow(server_.Url("/type"), options);
    EXPECT_FALSE(broken.ok);
    EXPECT_NE(broken.error.find("header"), std::string::npos);
}

TEST_F(HttpClientTest, ABodyPastItsLimitIsStoppedAndNeverKept) {
    std::atomic<int64_t> sent = 0;
    // Chunked sending announces no length, so the client can only notice the limit by counting
    // what arrives. `sent` is atomic because the provider runs on the server's thread.
    server_.Route("/endless", [&sent](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [&sent](size_t, httplib::DataSink& sink) {
                                                  // A piece is 65536 bytes, so the limit of 100000
                                                  // used below is passed within the second, at 131072.
                                                  const std::string piece(64 << 10, 'e');
                                                  // Bounded, so that a client that never stops cannot keep
                                                  // the test's server busy.
                                                  if (sent > (int64_t{64} << 20)) return false;
                                                  sent += static_cast<int64_t>(piece.size());
                                                  return sink.write(piece.data(), piece.size());
                                              });
    });
    // Nothing of the part already received is handed over; the body is empty, not cut to the
    // limit.
    const HttpResult got = GetNow(server_.Url("/endless"), {.maxBytes = 100000});
    EXPECT_FALSE(got.ok);
    EXPECT_THAT(got.error, HasSubstr("more than 100000 bytes"));
    EXPECT_EQ(got.body, "");

    const auto destination = folder_ / "bundle.zip";
    ReplaceFile(destination, "old");
    std::optional<HttpResult> result;
    // The same limit on a download: the old file must survive and the partial one must be gone.
    // `sent` runs on from the request before, so both share the server's bound.
    client_.Download(server_.Url("/endless"), destination, {.maxBytes = 100000},
                     [&](const HttpResult& answer) { result = answer; });
    PollUntil([&] { return result.has_value(); });
    EXPECT_FALSE(result->ok);
    EXPECT_THAT(result->error, HasSubstr("more than 100000 bytes"));
    EXPECT_EQ(ReadFile(destination), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                            std::filesystem::directory_iterator()),
              1);
    // The limit is inclusive: /file sends exactly 100000 bytes and passes.
    EXPECT_TRUE(GetNow(server_.Url("/file"), {.maxBytes = 100000}).ok)
        << "a body of the limit itself is whole";
}

}  // namespace
}  // namespace velmora
