/*
 * Measures one broadcast of two integers to four listeners on the same message, with the listener
 * table cleared before and after because it is shared by the whole process.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "src/core/GameRoot.h"
#include "src/core/MessageManager.h"

namespace {

struct ScoreListener {
    int64_t total = 0;
    void OnScore(int32_t score, int32_t hits) { total += score + hits; }
};

void BroadMessageTwoIntsToFourListeners(benchmark::State& state) {
    const lumatrek::GameRoot root;
    const engine::Engine engine;
    lumatrek::MessageManager::ClearAllMessage();
    ScoreListener listeners[4];
    for (ScoreListener& listener : listeners) {
        lumatrek::MessageManager::AddListener(
            "OnHandleScore",
            lumatrek::MessageManager::CallBack<int32_t, int32_t>::Of<&ScoreListener::OnScore>(&listener));
    }
    int32_t score = 0;
    for (auto _ : state) {
        lumatrek::MessageManager::BroadMessage<int32_t, int32_t>("OnHandleScore", ++score, 3);
    }
    benchmark::DoNotOptimize(listeners[3].total);
    // The registered callbacks point at listeners on this stack frame, so they must be gone before
    // the function returns.
    lumatrek::MessageManager::ClearAllMessage();
}
BENCHMARK(BroadMessageTwoIntsToFourListeners);

}  // namespace
