/*
 * Checks how page addresses are taken from the settings and handed to the desktop opener. A small
 * script named xdg-open is put first on the search path; it writes down the arguments it gets, and
 * the test reads that record back. An address reaches the opener only if it is a web address,
 * opening is turned on and a display is set. In the other cases it is logged and no record file
 * may appear.
 */
#include "src/core/ExternalPages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "support/GameFixture.h"

namespace {

// Sets an environment variable for the test's lifetime and puts back what was there.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const std::string& value) : name(name) {
        // The old value is copied into a string before the variable is overwritten, since the
        // pointer from getenv may not stay valid after setenv.
        if (const char* held = std::getenv(name)) previous = held;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentValue() {
        // A variable that did not exist before is removed again, which is not the same as leaving
        // it set to an empty text.
        if (previous) {
            ::setenv(name, previous->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A copy would put the old value back a second time, perhaps after another object had changed
    // the variable.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    // Only the pointer is kept, so the name has to outlive this object, as the string literals
    // used here do.
    const char* name;
    std::optional<std::string> previous;
};

class ExternalPagesTest : public testsupport::GameFixture {
protected:
    // A stand-in desktop opener on the search path that writes its argument count and arguments down.
    void InstallOpener() {
        const std::filesystem::path opener = data.Path() / "bin" / "xdg-open";
        std::filesystem::create_directories(opener.parent_path());
        // The script prints the argument count and then each argument on its own line. It writes
        // to a .part file and renames it when done, so a reader waiting for the record never sees
        // half of it.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string()
                              << ".part'\nmv '" << record.string() << ".part' '" << record.string() << "'\n";
        ::chmod(opener.c_str(), 0755);
    }
    // What the opener wrote, once it has run (it runs on its own; a bounded wait).
    [[nodiscard]] std::string Recorded() const {
        // Waits at most about 500 x 10 ms = 5 seconds. If the opener never ran, the text is empty
        // and the caller's comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path record = data.Path() / "opened.txt";
};

TEST_F(ExternalPagesTest, TheAddressesComeFromTheSettings) {
    engine.GetSettings().Set("pages.privacyHost", "https://pages.example.org");
    engine.GetSettings().Set("pages.storePage", "https://store.example.org/app/7");
    EXPECT_EQ(lumatrek::PrivacyPageUrl(), "https://pages.example.org/privacy/privacy_kmrt.html");
    EXPECT_EQ(lumatrek::StorePageUrl(), "https://store.example.org/app/7");
}

TEST_F(ExternalPagesTest, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    InstallOpener();
    const EnvironmentValue path("PATH", (data.Path() / "bin").string() + ":/usr/bin:/bin");
    const EnvironmentValue display("DISPLAY", ":99");
    // A shell would act on $( ), the ampersand, the backticks and the semicolon, so the address
    // comes back unchanged only if it was passed as a plain argument.
    const std::string url = "https://pages.example.org/a?b=$(touch%20x)&c=`id`;d";
    lumatrek::OpenPage(url);
    EXPECT_EQ(Recorded(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "x"))
        << "nothing was run by a shell";
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(ExternalPagesTest, WithoutADisplayOrWhenTurnedOffTheAddressIsOnlyLogged) {
    InstallOpener();
    const EnvironmentValue path("PATH", (data.Path() / "bin").string() + ":/usr/bin:/bin");
    {
        // Inside this block both display variables are empty. They are restored at its end, so the
        // second address has a display and is held back by the setting alone.
        const EnvironmentValue display("DISPLAY", "");
        const EnvironmentValue wayland("WAYLAND_DISPLAY", "");
        lumatrek::OpenPage("https://pages.example.org/one");
    }
    const EnvironmentValue display("DISPLAY", ":99");
    engine.GetSettings().Set("pages.openInBrowser", false);
    lumatrek::OpenPage("https://pages.example.org/two");
    EXPECT_EQ(capture.lines, (std::vector<std::string>{
                                 "the page is not opened here, its address: https://pages.example.org/one",
                                 "the page is not opened here, its address: https://pages.example.org/two"}));
    // The opener runs on its own, so one started by mistake needs a moment to write its record
    // before the absence check means anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(record));
}

TEST_F(ExternalPagesTest, AnythingButAWebAddressIsRefused) {
    InstallOpener();
    const EnvironmentValue path("PATH", (data.Path() / "bin").string() + ":/usr/bin:/bin");
    const EnvironmentValue display("DISPLAY", ":99");
    // The list covers an empty text, a command-line option, other schemes, a scheme with no host,
    // and a space or line break after a valid beginning.
    for (const std::string bad : {"", "--help", "file:///etc/passwd", "https://", "https://a.example/x y",
                                  "https://a.example/\n--new-window", "javascript:alert(1)"}) {
        capture.Clear();
        lumatrek::OpenPage(bad);
        EXPECT_EQ(capture.errors, std::vector<std::string>{"the page address is not a web address" + bad})
            << bad;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(record));
}

}  // namespace
