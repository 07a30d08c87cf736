// Cost of one frame tick of the tween manager with many running float tweens.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void TweenManagerAdvanceFloats(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    engine::Log log;
    engine::TweenManager tweens(log);
    for (std::size_t i = 0; i < count; ++i) {
        // Endless yoyo keeps every tween running however long the benchmark lasts.
        tweens.Add(engine::MakeTween([&values, i] { return values[i]; },
                                     [&values, i](float v) { values[i] = v; }, 1.0f,
                                     0.5f + 0.001f * static_cast<float>(i), engine::Ease::OutQuad,
                                     {.loops = -1, .loopMode = engine::LoopMode::Yoyo}));
    }
    tweens.Advance(kFrame, kFrame);
    for (auto _ : state) {
        tweens.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

}  // namespace

BENCHMARK(TweenManagerAdvanceFloats)->Arg(1000)->Unit(benchmark::kMicrosecond);
