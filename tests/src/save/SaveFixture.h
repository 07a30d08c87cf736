// An engine with a scratch data folder and no save loaded yet, plus ways to look at what is really stored:
// the save file and the key-value copy, read back independently of the live manager.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonFields.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "src/core/GameTools.h"
#include "src/core/MessageManager.h"
#include "src/save/UserDataManager.h"
#include "support/GameFixture.h"

namespace savetest {

inline constexpr const char* storageName = "lumatrek.tavimo";

class SaveFixture : public testsupport::GameFixture {
protected:
    // Forgets the record read and the listeners, so that the next use reads the files again.
    static void Reset() {
        if (lumatrek::UserDataManager::Exists()) lumatrek::UserDataManager::Instance().Dispose();
        lumatrek::MessageManager::ClearAllMessage();
    }

    // The manager with its record read, as on the game's first use of it.
    static lumatrek::UserDataManager& Manager() {
        lumatrek::UserDataManager& manager = lumatrek::UserDataManager::Instance();
        (void)manager.Record();
        return manager;
    }

    [[nodiscard]] std::filesystem::path JsonFolder() const { return data.Path() / "persistent" / "json"; }
    [[nodiscard]] std::filesystem::path SaveFile() const { return JsonFolder() / storageName; }

    [[nodiscard]] std::string FileText() const { return engine::ReadWholeFile(SaveFile()).ValueOr(""); }
    // The copy as a second connection to the store's database sees it, so it is really on disk.
    [[nodiscard]] std::string CopyText() const {
        const auto opened =
            engine::KeyValueStore::Open((data.Path() / "persistent" / "prefs.sqlite").string());
        return opened ? opened.Value()->Get(storageName) : std::string();
    }
    void PutCopy(const std::string& text) { ASSERT_TRUE(engine.Prefs()->Put(storageName, text).Ok()); }
    void PutFile(const std::string& text) {
        ASSERT_TRUE(engine::CreateFolders(JsonFolder()).Ok());
        ASSERT_TRUE(engine::WriteFileAtomically(SaveFile(), text).Ok());
    }

    // The JSON a stored text deciphers to; null when it does not decipher or parse.
    [[nodiscard]] static nlohmann::ordered_json Deciphered(const std::string& text) {
        const std::optional<std::string> json = lumatrek::GameTools::Decrypt(text);
        if (!json) return nullptr;
        return nlohmann::ordered_json::parse(*json, nullptr, false);
    }
    [[nodiscard]] static nlohmann::ordered_json RecordJson() {
        return engine::ToJson(lumatrek::UserDataManager::Instance().Record());
    }

    // Files beside the save other than the save itself and temporaries.
    [[nodiscard]] std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> found;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(JsonFolder(), ignored)) {
            if (entry.path().filename().string().starts_with(std::string(storageName) + ".damaged-"))
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};

}  // namespace savetest
