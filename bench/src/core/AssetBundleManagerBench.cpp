#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/GameRoot.h"
#include "tests/engine/net/TestHttpsServer.h"
#include "tests/support/ScratchFolder.h"

extern char** environ;

namespace {

constexpr size_t fileBytes = 5 * 1024 * 1024;

// One loopback HTTPS server for every benchmark of this file, so the game's client and the curl tool
// fetch the same 5 MB file over the same TLS set-up.
struct SongServer {
    SongServer() {
        std::filesystem::create_directories(www);
        std::vector<char> bytes(fileBytes);
        uint32_t seed = 12345;
        for (char& each : bytes) {
            seed = seed * 1664525u + 1013904223u;
            each = static_cast<char>(seed >> 24);
        }
        std::ofstream(www / "song.bin", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    [[nodiscard]] bool Ok() const { return authority.Ok() && server.Ok(); }
    [[nodiscard]] std::string Url() const { return server.Base() + "/song.bin"; }

    testsupport::ScratchFolder data;
    std::filesystem::path www = data.Path() / "www";
    testsupport::TestAuthority authority{data.Path() / "ca", "Lumatrek Bench CA"};
    testsupport::TestHttpsServer server{www, authority};
};

SongServer& Server() {
    static SongServer server;
    return server;
}

// The game's path: a shared request polled by the frame step until its listener has the bytes. The step
// runs back to back rather than at a frame rate, so the figure is the transfer's own cost.
void DownLoadAssetFiveMegabytes(benchmark::State& state) {
    SongServer& server = Server();
    if (!server.Ok()) {
        state.SkipWithError("the HTTPS test server did not start");
        return;
    }
    const lumatrek::GameRoot root;
    engine::Engine engine;
    engine.GetSettings().Set("net.extraCaFile", server.authority.CaFile().string());
    lumatrek::AssetBundleManager& manager = lumatrek::AssetBundleManager::Instance();
    for (auto _ : state) {
        size_t received = 0;
        bool ended = false;
        manager.DownLoadAsset<std::vector<uint8_t>>(
            server.Url(),
            [&](const std::vector<uint8_t>& bytes) {
                received = bytes.size();
                ended = true;
            },
            {}, [&](const std::string&) { ended = true; });
        while (!ended) manager.OnUpdaten();
        // Forget the cached result, so the next round downloads again.
        manager.Dispose();
        if (received != fileBytes) {
            state.SkipWithError("the download failed or came short");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileBytes));
}
BENCHMARK(DownLoadAssetFiveMegabytes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The same file with the curl tool and the same authority file: a whole process per round, as a person
// would run it, so the figure includes its start-up.
void CurlFiveMegabytes(benchmark::State& state) {
    SongServer& server = Server();
    if (!server.Ok()) {
        state.SkipWithError("the HTTPS test server did not start");
        return;
    }
    const std::string ca = server.authority.CaFile().string();
    const std::string url = server.Url();
    std::vector<std::string> arguments = {"curl", "--silent", "--show-error", "--fail", "--cacert",
                                          ca,     "--output", "/dev/null",    url};
    std::vector<char*> argv;
    for (std::string& each : arguments) argv.push_back(each.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (::posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0 ||
            ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileBytes));
}
BENCHMARK(CurlFiveMegabytes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
