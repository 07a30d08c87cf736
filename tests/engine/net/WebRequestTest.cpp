#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/net/TestHttpsServer.h"
#include "support/ScratchFolder.h"

namespace {

class WebRequestTest : public ::testing::Test {
protected:
    WebRequestTest() {
        std::filesystem::create_directories(root);
        std::ofstream(root / "song.mp3", std::ios::binary) << payload;
        options.extraCaFile = trusted.CaFile();
    }

    // Polls as a frame loop would; the bound only keeps a broken transfer from hanging the test.
    static void Finish(engine::WebRequest& request) {
        for (int i = 0; i < 20000 && !request.IsDone(); ++i) {
            request.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    testsupport::ScratchFolder folder;
    std::filesystem::path root = folder.Path() / "www";
    std::string payload = std::string(200000, 'a') + "end";
    testsupport::TestAuthority trusted{folder.Path() / "trusted", "Lumatrek Test CA"};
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

TEST_F(WebRequestTest, AMissingFileOnTheServerFinishesWithItsResponseCode) {
    ASSERT_TRUE(server.Ok());
    engine::WebRequest request(server.Base() + "/nothing.mp3", options);
    Finish(request);
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.HasError());
    EXPECT_EQ(request.ResponseCode(), 404);
}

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
        EXPECT_NE(request.Error().find(each.errorPart), std::string::npos) << request.Error();
        EXPECT_NE(request.Body().size(), payload.size());
    }
}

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
    EXPECT_NE(missing.Error().find("gone.mp3"), std::string::npos);
}

TEST_F(WebRequestTest, AnAbortedRequestIsDoneWithAnErrorAndStaysSo) {
    ASSERT_TRUE(server.Ok());
    engine::WebRequest request(server.Base() + "/song.mp3", options);
    request.Poll();
    request.Abort();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), "aborted");
    request.Poll();
    EXPECT_EQ(request.Error(), "aborted");
}

}  // namespace
