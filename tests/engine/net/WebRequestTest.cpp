/*
 * Runs web requests against real HTTPS servers on the loopback address and against local files. A
 * request is built from an address and options and moves on only as Poll is called, until IsDone;
 * then its error, response code and body are read. The tests cover trust in certificates, broken
 * transfers, the limit on the body's size, redirects and aborting. A server that answers with an
 * error code is no failure of the request, while a transfer that breaks is.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/net/TestHttpsServer.h"
#include "support/ScratchFolder.h"

namespace {

// Each test gets a scratch folder, two unrelated authorities and a running server. The server
// starts while the members are built, before the constructor's body writes the song it is to
// serve; the requests come after that.
class WebRequestTest : public ::testing::Test {
protected:
    WebRequestTest() {
        std::filesystem::create_directories(root);
        std::ofstream(root / "song.mp3", std::ios::binary) << payload;
        // The test authority is unknown to the system, so its certificates pass only through this
        // option.
        options.extraCaFile = trusted.CaFile();
    }

    // Polls as a frame loop would; the bound only keeps a broken transfer from hanging the test.
    static void Finish(engine::WebRequest& request) {
        // At least a millisecond per round, so it gives up after 20 seconds or a little more. The
        // callers then check IsDone themselves.
        for (int i = 0; i < 20000 && !request.IsDone(); ++i) {
            request.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The order matters: the paths below are built from this folder, and the server needs the root
    // and the trusted authority. In destruction the server stops first and the folder goes last.
    testsupport::ScratchFolder folder;
    std::filesystem::path root = folder.Path() / "www";
    // 200003 bytes, with an ending unlike the rest, so a body that lost its tail can't pass for
    // the whole.
    std::string payload = std::string(200000, 'a') + "end";
    testsupport::TestAuthority trusted{folder.Path() / "trusted", "Lumatrek Test CA"};
    // Its certificate file is not put into the options, so a server that uses it must be refused.
    testsupport::TestAuthority stranger{folder.Path() / "stranger", "Unknown CA"};
    testsupport::TestHttpsServer server{root, trusted};
    engine::RequestOptions options;
};

TEST_F(WebRequestTest, DownloadsFromATrustedServerWithProgressAndSize) {
    ASSERT_TRUE(trusted.Ok() && server.Ok());
    engine::WebRequest request(server.Base() + "/song.mp3", options);
    EXPECT_FALSE(request.IsDone());
    Finish(request);
    ASSERT_TRUE(request.IsDone());
    EXPECT_FALSE(request.HasError()) << request.Error();
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.ExpectedBytes(), static_cast<int64_t>(payload.size()));
    EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
    EXPECT_EQ(request.Body(), payload);
}

// The exchange itself worked, so HasError stays false and the caller has to look at the response
// code.
TEST_F(WebRequestTest, AMissingFileOnTheServerFinishesWithItsResponseCode) {
    ASSERT_TRUE(server.Ok());
    engine::WebRequest request(server.Base() + "/nothing.mp3", options);
    Finish(request);
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.HasError());
    EXPECT_EQ(request.ResponseCode(), 404);
}

// Each case fails at another point: the certificate check, the middle of the body, the setup of
// the authority file, and an address that is taken for a local path.
TEST_F(WebRequestTest, TransportFailuresEndInAnError) {
    ASSERT_TRUE(stranger.Ok() && server.Ok());
    testsupport::TestHttpsServer untrusted{root, stranger};
    ASSERT_TRUE(untrusted.Ok());
    engine::RequestOptions missingAuthority = options;
    missingAuthority.extraCaFile = folder.Path() / "no-such-ca.pem";
    const struct {
        const char* what;
        std::string url;
        engine::RequestOptions options;
        std::string errorPart;
    } cases[] = {
        {"certificate signed by an authority the client does not trust", untrusted.Base() + "/song.mp3",
         options, "certificate"},
        {"connection closed in the middle of the body", server.Base() + "/cut/100000", options, ""},
        {"extra authority file missing", server.Base() + "/song.mp3", missingAuthority, "no-such-ca.pem"},
        {"unsupported scheme read as a file", "ftp://127.0.0.1/song.mp3", options, "cannot be read"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        engine::WebRequest request(each.url, each.options);
        Finish(request);
        ASSERT_TRUE(request.IsDone());
        EXPECT_TRUE(request.HasError());
        EXPECT_FALSE(request.Error().empty());
        // An empty errorPart is found in any text, so the cut connection may be worded freely; the
        // check before still asks for some message.
        EXPECT_NE(request.Error().find(each.errorPart), std::string::npos) << request.Error();
        EXPECT_NE(request.Body().size(), payload.size());
    }
}

// The address of a 302 redirect to `target` on the same server.
std::string RedirectTo(std::string_view target) {
    // Percent-encodes everything but letters, digits and four plain marks, so that the target
    // travels as one query. "/song.mp3" becomes "/to?%2Fsong.mp3". Calls can be nested: the inner
    // "%" is encoded again as "%25", and each redirect strips one layer.
    std::string encoded;
    for (const char c : target) {
        static constexpr std::string_view plain = "-._~";
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char may hold.
        if (std::isalnum(static_cast<unsigned char>(c)) || plain.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            constexpr std::string_view hex = "0123456789ABCDEF";
            // The high four bits and then the low four: "/" is 0x2F, which gives "%2F".
            encoded +=
                {'%', hex[static_cast<unsigned char>(c) >> 4], hex[static_cast<unsigned char>(c) & 15]};
        }
    }
    return "/to?" + encoded;
}

// An announced size over the limit is enough for a refusal, or the terabyte that never comes would
// keep the request waiting. A chunked answer announces no size, so there the arriving bytes are
// counted. A body of exactly the limit, 200003 bytes, still passes.
TEST_F(WebRequestTest, ABodyOverTheLimitIsRefusedAsSoonAsItsAnnouncedSizeOrItsBytesShowIt) {
    ASSERT_TRUE(server.Ok());
    const struct {
        const char* what;
        std::string path;
        int64_t limit;
        bool refused;
    } cases[] = {
        {"a terabyte announced and never sent", "/announce/1099511627776", options.maxBodyBytes, true},
        {"a file whose announced size passes the limit", "/song.mp3", 100000, true},
        {"chunked bytes passing the limit", "/chunked/300000", 100000, true},
        {"chunked bytes within the limit", "/chunked/60000", 100000, false},
        {"a file of exactly the limit", "/song.mp3", static_cast<int64_t>(payload.size()), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        engine::RequestOptions limited = options;
        limited.maxBodyBytes = each.limit;
        engine::WebRequest request(server.Base() + each.path, limited);
        Finish(request);
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(request.HasError(), each.refused) << request.Error();
        // Holds for refused downloads too: what was kept before the refusal must not exceed the
        // limit.
        EXPECT_LE(static_cast<int64_t>(request.Body().size()), each.limit);
        if (each.refused) {
            EXPECT_EQ(request.Error(),
                      "the download is larger than the limit of " + std::to_string(each.limit) + " bytes");
        } else {
            EXPECT_EQ(request.ResponseCode(), 200);
        }
    }
}

// Following a redirect must not loosen the rules of the first address: the new server's
// certificate is checked as well, and a step from HTTPS down to HTTP is refused. Three redirects
// are within the allowed five, while the loop runs past them.
TEST_F(WebRequestTest, AFewRedirectsToTheSameSchemeAreFollowedWithCertificatesCheckedAndALoopIsRefused) {
    ASSERT_TRUE(stranger.Ok() && server.Ok());
    testsupport::TestHttpsServer untrusted{root, stranger};
    ASSERT_TRUE(untrusted.Ok());
    // Cuts the five letters of "https" off the address and puts "http" in front, keeping host and
    // port.
    const std::string plainHttp = "http" + server.Base().substr(5) + "/song.mp3";
    const struct {
        const char* what;
        std::string path;
        std::string errorPart;  // empty: the song arrives
    } cases[] = {
        {"one redirect", RedirectTo("/song.mp3"), ""},
        {"three redirects in a row", RedirectTo(RedirectTo(RedirectTo("/song.mp3"))), ""},
        {"a redirect to itself", "/loop", "redirects more than 5 times"},
        {"a redirect from HTTPS to plain HTTP", RedirectTo(plainHttp), "http"},
        {"a redirect to a server whose certificate is not trusted",
         RedirectTo(untrusted.Base() + "/song.mp3"), "certificate"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        engine::WebRequest request(server.Base() + each.path, options);
        Finish(request);
        ASSERT_TRUE(request.IsDone());
        if (each.errorPart.empty()) {
            EXPECT_FALSE(request.HasError()) << request.Error();
            EXPECT_EQ(request.ResponseCode(), 200);
            EXPECT_EQ(request.Body(), payload);
            EXPECT_EQ(request.ExpectedBytes(), static_cast<int64_t>(payload.size()))
                << "the size announced by the last answer, not by a redirect";
        } else {
            EXPECT_TRUE(request.HasError());
            EXPECT_NE(request.Error().find(each.errorPart), std::string::npos) << request.Error();
        }
    }
}

// A local file needs no server, yet it reports code 200 like a download, so callers can treat both
// alike. It is read in the first Poll and not in the constructor, which is why IsDone is still
// false before it.
TEST_F(WebRequestTest, ReadsLocalFilesByFileAddressAndPlainPathOnTheFirstPoll) {
    const std::string path = (root / "song.mp3").string();
    for (const std::string& address : {"file://" + path, path}) {
        SCOPED_TRACE(address);
        engine::WebRequest request(address, options);
        EXPECT_FALSE(request.IsDone());
        request.Poll();
        ASSERT_TRUE(request.IsDone());
        EXPECT_FALSE(request.HasError());
        EXPECT_EQ(request.ResponseCode(), 200);
        EXPECT_EQ(request.Body(), payload);
    }
    engine::WebRequest missing("file://" + (root / "gone.mp3").string(), options);
    missing.Poll();
    EXPECT_TRUE(missing.HasError());
    // The message must name the file, so that a reader of the log can tell which one is missing.
    EXPECT_NE(missing.Error().find("gone.mp3"), std::string::npos);
}

TEST_F(WebRequestTest, AnAbortedRequestIsDoneWithAnErrorAndStaysSo) {
    ASSERT_TRUE(server.Ok());
    engine::WebRequest request(server.Base() + "/song.mp3", options);
    // Polled once first, so that the abort meets a request already under way.
    request.Poll();
    request.Abort();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), "aborted");
    // A Poll after the abort must neither take the transfer up again nor replace the error.
    request.Poll();
    EXPECT_EQ(request.Error(), "aborted");
}

}  // namespace
