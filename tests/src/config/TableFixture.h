// An engine whose streaming-assets folder receives enciphered table files written by the test, with the
// table loader, the request manager and the save emptied before and after each case.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "src/config/ConfigData.h"
#include "src/config/ConfigManager.h"
#include "src/config/TableFile.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/GameTools.h"
#include "src/core/MessageManager.h"
#include "src/save/UserDataManager.h"
#include "support/GameFixture.h"

namespace configtest {

class TableFixture : public testsupport::GameFixture {
protected:
    // Forgets the loaded tables, the record and the listeners, as a case that starts over needs.
    static void Reset() {
        lumatrek::AssetBundleManager::Instance().Dispose();
        lumatrek::ConfigManager::Instance().Dispose();
        if (lumatrek::UserDataManager::Exists()) lumatrek::UserDataManager::Instance().Dispose();
        lumatrek::MessageManager::ClearAllMessage();
    }

    [[nodiscard]] std::filesystem::path TableFile(std::string_view sheet) const {
        return data.Path() / "streaming" / "Configs" / (std::string(sheet) + ".bytes");
    }
    void WriteFile(std::string_view sheet, const std::vector<uint8_t>& bytes) const {
        std::filesystem::create_directories(TableFile(sheet).parent_path());
        std::ofstream(TableFile(sheet), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    template <class T>
    void WriteTable(const std::vector<T>& records) const {
        WriteFile(T::excelInfo.Sheet, lumatrek::MakeTableFile(records).Value());
    }

    // Frame steps of the request manager until `done` holds; bounded so a lost request fails, not hangs.
    template <class Done>
    void PumpUntil(Done done) {
        for (int i = 0; i < 200 && !done(); ++i) lumatrek::AssetBundleManager::Instance().OnUpdaten();
    }
    void PumpFor(int steps) {
        for (int i = 0; i < steps; ++i) lumatrek::AssetBundleManager::Instance().OnUpdaten();
    }
};

}  // namespace configtest
