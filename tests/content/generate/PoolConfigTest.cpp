// The pool configuration: every object and effect kind the game asks for names a template that exists and
// instantiates; the block kinds follow scenes 1 to 4; pooled effects wait to be played and show something
// when they are.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "content/generate/BuiltResources.h"
#include "engine/render/ParticleSystem.h"

namespace testsupport {
namespace {

class PoolConfigTest : public BuiltResources {
protected:
    // Kind -> template path of one array of the configuration.
    std::map<int, std::string> Entries(const char* array, const char* kind) {
        const engine::Result<std::shared_ptr<const nlohmann::json>> config =
            engine.GetResources().LoadJson("Configs/PoolConfig");
        EXPECT_TRUE(config.Ok()) << config.Error();
        std::map<int, std::string> entries;
        if (!config.Ok()) return entries;
        for (const nlohmann::json& entry : config.Value()->at(array)) {
            const bool added =
                entries.emplace(entry.at(kind).get<int>(), entry.at("path").get<std::string>()).second;
            EXPECT_TRUE(added) << "kind " << entry.at(kind) << " is configured twice";
        }
        return entries;
    }
};

TEST_F(PoolConfigTest, ObjectPoolsNameTheirTemplates) {
    const std::map<int, std::string> expected = {
        {1, "Blocks/Block1"}, {3, "Blocks/Diamond"}, {4, "Blocks/UIDiamond"}, {5, "Blocks/Block2"},
        {6, "Blocks/Block3"}, {7, "Blocks/Block4"},  {8, "Blocks/Obstacle"},
    };
    EXPECT_EQ(Entries("configArr", "poolType"), expected);
    for (const auto& [kind, path] : expected) EXPECT_NE(Make(path), nullptr) << kind;
}

TEST_F(PoolConfigTest, EveryEffectKindIsAParticleBurstPlayedOnCue) {
    const std::map<int, std::string> effects = Entries("effectArr", "effectType");
    const std::map<int, std::string> names = {
        {1, "BlockEffect1a"},  {2, "BlockEffect1b"},   {3, "BlockEffect1c"}, {5, "RoadLightEffect"},
        {6, "TransferEffect"}, {7, "CelebrateEffect"}, {8, "StarEffect"},    {9, "ObstacleBomb"},
        {20, "CoinEffect"},    {21, "BlockBomb1"},     {22, "BlockBomb2"},   {23, "BlockBomb3"},
    };
    ASSERT_EQ(effects.size(), names.size());
    for (const auto& [kind, name] : names) {
        ASSERT_EQ(effects.count(kind), 1u) << kind;
        EXPECT_EQ(effects.at(kind), "Effects/" + name);
        engine::SceneObject* effect = Make(effects.at(kind));
        ASSERT_NE(effect, nullptr) << name;
        const std::vector<engine::ParticleSystem*> systems = effect->GetAllInTree<engine::ParticleSystem>();
        ASSERT_FALSE(systems.empty()) << name;
        for (engine::ParticleSystem* system : systems) {
            // A parked effect must stay quiet until the game plays it, and stop by itself.
            EXPECT_FALSE(system->playOnAwake) << name;
            EXPECT_FALSE(system->looping) << name;
            EXPECT_GT(system->burst, 0) << name;
        }
        systems.front()->Play();
        EXPECT_FALSE(systems.front()->Particles().empty()) << name;
    }
}

}  // namespace
}  // namespace testsupport
