// An engine reading the resources the content build made (build/data/Resources), with its log recorded,
// and helpers to instantiate the generated templates and look inside them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/LogCapture.h"

namespace testsupport {

inline const std::filesystem::path kBuiltResources =
    std::filesystem::path(LUMATREK_BUILD_DIR) / "data/Resources";

class BuiltResources : public ::testing::Test {
protected:
    BuiltResources() { engine.GetResources().SetRoot(kBuiltResources); }

    // The template's instance; fails the test when it is missing, damaged or logs an error on the way.
    engine::SceneObject* Make(const std::string& path) {
        capture.Clear();
        const engine::Result<engine::SceneObject*> made = engine.GetTemplates().Instantiate(path);
        EXPECT_TRUE(made.Ok()) << path << ": " << made.Error();
        EXPECT_TRUE(capture.errors.empty()) << path << ": " << capture.errors.front();
        return made.Ok() ? made.Value() : nullptr;
    }

    static std::vector<engine::SceneObject*> Children(engine::SceneObject& object) {
        std::vector<engine::SceneObject*> children;
        const engine::Transform& transform = object.GetTransform();
        for (size_t i = 0; i < transform.ChildCount(); ++i) children.push_back(&transform.ChildAt(i).Owner());
        return children;
    }

    static engine::SceneObject* Child(engine::SceneObject& object, const std::string& path) {
        engine::Transform* found = object.GetTransform().FindByPath(path);
        return found != nullptr ? &found->Owner() : nullptr;
    }

    // Every object of the tree, the root first.
    static std::vector<engine::SceneObject*> Tree(engine::SceneObject& root) {
        std::vector<engine::SceneObject*> all{&root};
        for (size_t i = 0; i < all.size(); ++i) {
            for (engine::SceneObject* child : Children(*all[i])) all.push_back(child);
        }
        return all;
    }

    engine::Engine engine;
    LogCapture capture{engine.GetLog()};
};

}  // namespace testsupport
