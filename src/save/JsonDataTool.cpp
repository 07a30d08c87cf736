#include "src/save/JsonDataTool.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "src/core/AppConstant.h"
#include "src/core/GameTools.h"

namespace lumatrek {

namespace {

engine::Log& GameLog() {
    return engine::Engine::Current().GetLog();
}

// Deciphers and parses `text` into the caller's record, or fails saying where and why.
engine::Result<void> Decode(const std::string& text, const std::string& where,
                            const std::function<engine::Result<void>(const nlohmann::ordered_json&)>& parse) {
    if (text.empty()) return engine::Failure(where + " is empty");
    const std::optional<std::string> json = GameTools::Decrypt(text);
    if (!json) return engine::Failure(where + " cannot be deciphered");
    nlohmann::ordered_json parsed;
    try {
        parsed = nlohmann::ordered_json::parse(*json);
    } catch (const nlohmann::ordered_json::exception& error) {
        return engine::Failure(where + " is not JSON: " + error.what());
    }
    if (const engine::Result<void> filled = parse(parsed); !filled)
        return engine::Failure(where + " does not hold a record: " + filled.Error());
    return {};
}

// The save's name + ".damaged-" + local date and time, with "-2", "-3", ... when that is taken.
std::filesystem::path AsidePath(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".damaged-" + stamp;
    std::filesystem::path aside = base;
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ignored)); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    return aside;
}

// Moves the unusable file and writes the unusable key-value copy beside it, so a new record destroys
// nothing the player had; returns the names they were kept under.
std::vector<std::string> KeepAside(const std::filesystem::path& file, bool fileExists,
                                   const std::string& fileText, const std::string& copy) {
    std::vector<std::string> kept;
    if (fileExists) {
        const std::filesystem::path aside = AsidePath(file);
        std::error_code error;
        std::filesystem::rename(file, aside, error);
        if (error) {
            GameLog().Error("the damaged save cannot be kept aside: " + error.message() + " " +
                            file.string());
        } else {
            kept.push_back(aside.string());
        }
    }
    if (!copy.empty() && copy != fileText) {
        const std::filesystem::path aside = AsidePath(file);
        if (const engine::Result<void> written = engine::WriteFileAtomically(aside, copy); !written) {
            GameLog().Error("the damaged key-value copy cannot be kept aside: " + written.Error());
        } else {
            kept.push_back(aside.string());
        }
    }
    return kept;
}

}  // namespace

void JsonDataTool::StoreText(const std::string& path, const std::string& json) {
    const std::string text = GameTools::Encrypt(json);
    const std::string folder = AppConstant::JsonDataPath();
    if (const engine::Result<void> made = engine::CreateFolders(folder); !made) {
        GameLog().Error(made.Error());
    } else if (const engine::Result<void> written = engine::WriteFileAtomically(folder + path, text);
               !written) {
        GameLog().Error(written.Error());
    }
    if (engine::KeyValueStore* prefs = engine::Engine::Current().Prefs()) {
        if (const engine::Result<void> put = prefs->Put(path, text); !put) GameLog().Error(put.Error());
    }
}

JsonDataTool::Outcome JsonDataTool::LoadText(const std::string& path, const Parse& parse) {
    const std::filesystem::path file = AppConstant::JsonDataPath() + path;
    // What a write cut off by a crash left behind; the save itself is whole either way.
    engine::RemoveStaleTemporaries(file.parent_path());
    std::error_code ignored;
    const bool fileExists = std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
    std::string fileText;
    std::string failure;
    if (!fileExists) {
        failure = "the save file is missing: " + file.string();
    } else if (const engine::Result<std::string> read = engine::ReadWholeFile(file)) {
        fileText = read.Value();
        const engine::Result<void> decoded = Decode(fileText, "the save file " + file.string(), parse);
        if (decoded) return Outcome::FromFile;
        failure = decoded.Error();
    } else {
        failure = "the save file cannot be read: " + file.string();
    }

    const engine::KeyValueStore* prefs = engine::Engine::Current().Prefs();
    const std::string copy = prefs != nullptr ? prefs->Get(path) : std::string();
    // A first start: nothing stored anywhere.
    if (!fileExists && copy.empty()) return Outcome::Default;
    // Only the copy's size: its text is the whole enciphered save, and the lines below say where the
    // damaged text is kept.
    GameLog().Info(failure + "; parsing the key-value copy of " + std::to_string(copy.size()) +
                   " characters");
    const engine::Result<void> fromCopy = Decode(copy, "the key-value copy " + path, parse);
    if (fromCopy) {
        // The restored record is stored over the file next: what was there is kept aside first.
        for (const std::string& kept : KeepAside(file, fileExists, fileText, std::string())) {
            GameLog().Warning("the damaged save file is kept as " + kept);
        }
        return Outcome::FromCopy;
    }

    std::string names;
    for (const std::string& each : KeepAside(file, fileExists, fileText, copy)) {
        names += (names.empty() ? "" : ", ") + each;
    }
    GameLog().Error("the save cannot be read (" + failure + "; " + fromCopy.Error() +
                    "), a new record starts" +
                    (names.empty() ? std::string() : "; the damaged save is kept as " + names));
    return Outcome::Default;
}

}  // namespace lumatrek
