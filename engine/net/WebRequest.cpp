/*
 * Carries out one GET request in small steps driven by Poll. An http or https address gets its
 * libcurl handles in the constructor; Poll then moves the transfer on while Receive gathers the
 * body under the size limit. Any other address counts as a local file, which Poll reads whole in a
 * single call. Both ways end in Finished or Failed, after which Poll returns at once. Failure,
 * success and the destructor all give the handles back through Release, so it has to bear repeated
 * calls.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

constexpr std::string_view filePrefix = "file://";

bool IsNetworkAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

// A redirect may lead only where the first address went: never from HTTPS down to plain HTTP.
const char* SchemeOf(std::string_view url) {
    return url.starts_with("https://") ? "https" : "http";
}

// 0.5 gives 500, and a negative time counts as 0.
long Milliseconds(float seconds) {
    return static_cast<long>(std::max(0.0f, seconds) * 1000.0f);
}

// The system's certificate folder, where each authority is looked up only when a chain needs it; null
// when libcurl has none.
const char* SystemAuthorityFolder(CURL* easy) {
    const char* folder = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder) != CURLE_OK || folder == nullptr) return nullptr;
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored) ? folder : nullptr;
}

// The system's bundle followed by the extra authorities, so that both are trusted at once.
std::string TrustedAuthorities(CURL* easy, const std::string& extra) {
    const char* systemBundle = nullptr;
    std::string authorities;
    if (curl_easy_getinfo(easy, CURLINFO_CAINFO, &systemBundle) == CURLE_OK && systemBundle != nullptr) {
        if (Result<std::string> system = ReadWholeFile(systemBundle)) authorities = std::move(system).Value();
    }
    // The newline keeps the last line of a bundle without a final line break apart from the first
    // line of the extra file, since PEM markers need lines of their own.
    authorities += "\n" + extra;
    return authorities;
}

}  // namespace

WebRequest::WebRequest(std::string url, const RequestOptions& options) : url(std::move(url)) {
    if (IsNetworkAddress(this->url)) {
        StartTransfer(options);
    } else {
        isFile = true;
    }
}

WebRequest::~WebRequest() {
    Release();
}

void WebRequest::StartTransfer(const RequestOptions& options) {
    easy = curl_easy_init();
    multi = curl_multi_init();
    if (easy == nullptr || multi == nullptr) {
        Fail("the network library cannot start a request");
        return;
    }
    // The library writes here for as long as the easy handle lives, so the request owns the
    // buffer. A leading zero means "no text" to TransferError.
    errorBuffer = std::make_unique<char[]>(CURL_ERROR_SIZE);
    errorBuffer[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    maxRedirects = options.maxRedirects;
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, SchemeOf(url));
    maxBodyBytes = options.maxBodyBytes;
    // Refuses an announced size above the limit before any of the body is taken.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    // The library takes whole seconds and reads 0 as "no check": 0.5 would be cut to 0 and switch
    // the limit off, so it is raised to 1.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(options.lowSpeedSeconds)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.extraCaFile.empty()) {
        // Read in both cases below: with a system folder the text itself goes unused, but an
        // unreadable file is still reported here.
        const Result<std::string> extra = ReadWholeFile(options.extraCaFile);
        if (!extra) {
            Fail("the certificate authority file cannot be read: " + options.extraCaFile.string());
            return;
        }
        if (SystemAuthorityFolder(easy) != nullptr) {
            // The folder keeps the system's store trusted beside the file. Parsing the whole system bundle
            // instead cost more than the TLS transfer of a 5 MB song.
            curl_easy_setopt(easy, CURLOPT_CAINFO, options.extraCaFile.c_str());
        } else {
            trustedAuthorities = TrustedAuthorities(easy, extra.Value());
            // NOCOPY makes the library read straight from trustedAuthorities, so that member must
            // stay unchanged until the handle is released.
            curl_blob blob{trustedAuthorities.data(), trustedAuthorities.size(), CURL_BLOB_NOCOPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        }
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) Fail("the network library cannot start a request");
}

size_t WebRequest::Receive(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const size_t bytes = size * count;
    // A body of no announced size (chunked, or ended by closing) is stopped once it passes the limit;
    // answering fewer bytes than given makes the library abandon the transfer.
    if (static_cast<int64_t>(request->body.size() + bytes) > request->maxBodyBytes) {
        // With a limit of 1000 and 900 bytes held, a chunk of 100 is taken and one of 101 ends up
        // here. The flag tells TransferError the cause, because the library reports just a write
        // error.
        request->tooLarge = true;
        return 0;
    }
    request->body.append(data, bytes);
    return bytes;
}

void WebRequest::Poll() {
    if (state != State::Running) return;
    if (isFile) {
        ReadLocalFile();
        return;
    }
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
        Fail("the network library failed");
        return;
    }
    curl_off_t announced = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK) {
        expectedBytes = announced;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out before Fail or Release, which end the life of the message.
        const CURLcode result = message->data.result;
        if (result != CURLE_OK) {
            Fail(TransferError(result));
            return;
        }
        // Must come before Release, which frees the handle asked here. A status such as 404 also
        // arrives this way, since the transfer itself succeeded.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
        state = State::Finished;
        Release();
        return;
    }
}

std::string WebRequest::TransferError(int result) const {
    if (tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return "the download is larger than the limit of " + std::to_string(maxBodyBytes) + " bytes";
    if (result == CURLE_TOO_MANY_REDIRECTS)
        return "the server redirects more than " + std::to_string(maxRedirects) + " times (a loop?)";
    if (errorBuffer[0] != '\0') return errorBuffer.get();
    return curl_easy_strerror(static_cast<CURLcode>(result));
}

void WebRequest::ReadLocalFile() {
    const std::string_view address = url;
    const std::filesystem::path path(address.starts_with(filePrefix) ? address.substr(filePrefix.size())
                                                                     : address);
    Result<std::string> content = ReadWholeFile(path);
    if (!content) {
        Fail("the file cannot be read: " + path.string());
        return;
    }
    body = std::move(content).Value();
    expectedBytes = static_cast<int64_t>(body.size());
    responseCode = 200;
    state = State::Finished;
}

void WebRequest::Abort() {
    if (state == State::Running) Fail("aborted");
}

float WebRequest::Progress() const {
    if (state == State::Finished) return 1.0f;
    // Catches an unknown size (-1) and a size of 0, which would divide by zero. With 250 of 1000
    // bytes held the result is 0.25.
    if (expectedBytes <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(expectedBytes));
}

void WebRequest::Fail(std::string text) {
    state = State::Failed;
    error = std::move(text);
    Release();
}

void WebRequest::Release() {
    if (multi != nullptr && easy != nullptr) curl_multi_remove_handle(multi, easy);
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (multi != nullptr) curl_multi_cleanup(multi);
    // Cleared so that a second call, such as the destructor's after Fail, finds nothing left to
    // free.
    easy = nullptr;
    multi = nullptr;
}

}  // namespace engine
