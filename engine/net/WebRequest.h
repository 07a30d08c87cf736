// One GET request that never blocks: HTTPS (and HTTP) through libcurl's multi interface, following a few
// redirects and refusing a body over the size limit, or a local file for "file://" addresses and plain
// paths. Nothing happens in the background; the owner calls
// Poll once per frame tick and reads the state afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/RequestOptions.h"

namespace engine {

class WebRequest {
public:
    // Starts the request; a damaged address or set-up failure shows as an error after the first Poll.
    WebRequest(std::string url, const RequestOptions& options);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Moves the transfer on as far as it can without waiting.
    void Poll();
    // Stops the transfer for good; it then counts as done with the error "aborted".
    void Abort();

    [[nodiscard]] const std::string& Url() const { return url; }
    // Finished (any response code) or failed.
    [[nodiscard]] bool IsDone() const { return state != State::Running; }
    [[nodiscard]] bool HasError() const { return state == State::Failed; }
    [[nodiscard]] const std::string& Error() const { return error; }
    // The HTTP status; 200 for a file that was read; 0 before a response.
    [[nodiscard]] long ResponseCode() const { return responseCode; }
    // 0..1; 1 once finished. Unknown sizes show 0 until the end.
    [[nodiscard]] float Progress() const;
    // Size the server announced, or -1 when it did not.
    [[nodiscard]] int64_t ExpectedBytes() const { return expectedBytes; }
    [[nodiscard]] const std::string& Body() const { return body; }
    [[nodiscard]] std::string TakeBody() { return std::move(body); }

private:
    enum class State { Running, Finished, Failed };

    void StartTransfer(const RequestOptions& options);
    void ReadLocalFile();
    void Fail(std::string text);
    void Release();
    // The reason a transfer ended with the library's `result` code, in words of this layer where it can.
    [[nodiscard]] std::string TransferError(int result) const;
    static size_t Receive(char* data, size_t size, size_t count, void* self);

    std::string url;
    State state = State::Running;
    bool isFile = false;
    std::string error;
    long responseCode = 0;
    int64_t expectedBytes = -1;
    std::string body;
    int64_t maxBodyBytes = 0;
    long maxRedirects = 0;
    bool tooLarge = false;
    std::string trustedAuthorities;
    std::unique_ptr<char[]> errorBuffer;
    void* multi = nullptr;
    void* easy = nullptr;
};

}  // namespace engine
