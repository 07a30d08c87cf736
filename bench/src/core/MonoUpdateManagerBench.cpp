#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "src/core/GameRoot.h"
#include "src/core/MonoUpdateManager.h"

namespace {

struct Step {
    int64_t count = 0;
    void OnUpdaten() { ++count; }
};

// A whole engine frame tick whose only component is the dispatcher, walking ten registered steps.
void MonoUpdateManagerTickWithTenSteps(benchmark::State& state) {
    const lumatrek::GameRoot root;
    engine::Engine engine;
    Step steps[10];
    for (Step& step : steps)
        lumatrek::MonoUpdateManager::RegisterUpdate(lumatrek::CallBack::Of<&Step::OnUpdaten>(&step));
    engine.Tick(1.0 / 90.0);
    for (auto _ : state) engine.Tick(1.0 / 90.0);
    benchmark::DoNotOptimize(steps[9].count);
}
BENCHMARK(MonoUpdateManagerTickWithTenSteps);

}  // namespace
