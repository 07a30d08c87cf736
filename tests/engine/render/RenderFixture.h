// An engine whose built-in resources live in a scratch folder, with its log captured, for the tests of
// the render data components.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace testsupport {

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() { engine.GetResources().SetRoot(folder.Path()); }

    // Writes the JSON resource at `path` ("Blocks/Block1" -> <folder>/Blocks/Block1.json).
    void Write(const std::string& path, const std::string& json) {
        WriteFile(folder.Path() / (path + ".json"), json);
    }
    // An instance of the template at `path`; fails the test when there is none.
    engine::SceneObject& Instantiate(const std::string& path) {
        engine::Result<engine::SceneObject*> made = engine.GetTemplates().Instantiate(path);
        if (!made) ADD_FAILURE() << path << ": " << made.Error();
        return made ? *made.Value() : engine.GetScene().Create("missing " + path);
    }
    // An object made from a new template holding one component entry (resources are cached by path, so
    // each call writes its own).
    engine::SceneObject& FromEntry(const std::string& componentJson) {
        const std::string path = "Entries/" + std::to_string(++entries);
        Write(path, R"({"name": "Entry", "components": [)" + componentJson + "]}");
        return Instantiate(path);
    }
    void Ticks(int count, double seconds) {
        for (int i = 0; i < count; ++i) engine.Tick(seconds);
    }

    int entries = 0;
    ScratchFolder folder;
    engine::Engine engine;
    LogCapture capture{engine.GetLog()};
};

}  // namespace testsupport
