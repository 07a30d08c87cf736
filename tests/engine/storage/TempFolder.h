// A unique folder under the system temp directory, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

class TempFolder : public ::testing::Test {
    // Declared first, since `folder` is taken from it.
    testsupport::ScratchFolder scratch;

protected:
    void SetUp() override { ASSERT_FALSE(folder.empty()); }

    // Names in the folder, so tests can prove no temporary file was left behind.
    [[nodiscard]] std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder = scratch.Path();
};
