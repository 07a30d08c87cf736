// Test helpers for real HTTPS: a certificate authority with a server certificate for 127.0.0.1 made with
// the openssl tool, and a static HTTPS server (https_test_server.py) on a free loopback port.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// An authority (ca.pem) and a server key and certificate it signed, in `folder`.
class TestAuthority {
public:
    TestAuthority(const std::filesystem::path& folder, const std::string& name) : folder(folder) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "server.ext") << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                                                "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n";
        const std::string at = "cd '" + folder.string() + "' && ";
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        ok = Run(at + "openssl req -x509" + ec + " -keyout ca.key -out ca.pem -days 2 -subj '/CN=" + name +
                 "' -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign") &&
             Run(at + "openssl req" + ec + " -keyout server.key -out server.csr -subj /CN=127.0.0.1") &&
             Run(at +
                 "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2"
                 " -out server.pem -extfile server.ext");
    }

    [[nodiscard]] bool Ok() const { return ok; }
    [[nodiscard]] std::filesystem::path CaFile() const { return folder / "ca.pem"; }
    [[nodiscard]] std::filesystem::path CertFile() const { return folder / "server.pem"; }
    [[nodiscard]] std::filesystem::path KeyFile() const { return folder / "server.key"; }

private:
    static bool Run(const std::string& command) {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }

    std::filesystem::path folder;
    bool ok = false;
};

// Serves `root` over HTTPS with the authority's server certificate until destroyed.
class TestHttpsServer {
public:
    TestHttpsServer(const std::filesystem::path& root, const TestAuthority& authority) {
        int output[2];
        if (::pipe(output) != 0) return;
        const std::string script =
            std::string(LUMATREK_SOURCE_DIR) + "/tests/engine/net/https_test_server.py";
        const std::string rootText = root.string();
        const std::string cert = authority.CertFile().string();
        const std::string key = authority.KeyFile().string();
        pid = ::fork();
        if (pid == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::close(output[0]);
            ::close(output[1]);
            ::execlp("python3", "python3", script.c_str(), "--root", rootText.c_str(), "--cert", cert.c_str(),
                     "--key", key.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(output[1]);
        // The server prints its port once it listens; nothing printed means it did not start.
        std::string line;
        char c = 0;
        while (::read(output[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(output[0]);
        if (!line.empty()) port = std::stoi(line);
    }
    ~TestHttpsServer() {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    [[nodiscard]] bool Ok() const { return port > 0; }
    [[nodiscard]] std::string Base() const { return "https://127.0.0.1:" + std::to_string(port); }

private:
    pid_t pid = -1;
    int port = 0;
};

}  // namespace testsupport
