/*
 * Measures what one pointer hit test costs on a crowded canvas. The scene is built once and ticked
 * once before timing, then the same screen point is tested in every iteration. After the loop the
 * result is compared with the expected image, so a walk that stopped early at another graphic is
 * reported as an error instead of as a fast figure.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace {

// 500 raycast-target images in 50 rows of 10 under one canvas; the pointer lands on the bottom-most,
// so the walk visits every one of them.
void HitTestOverFiveHundredGraphics(benchmark::State& state) {
    engine::Engine engine;
    engine.App().SetScreen({1080, 1920});
    engine::SceneObject& canvas = engine.GetScene().Create("Canvas");
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::CanvasScaler>();
    for (int row = 0; row < 50; ++row) {
        engine::SceneObject& line = engine.GetScene().Create("Row", &canvas.GetTransform());
        line.Add<engine::RectTransform>().SetSizeOffset({1080.0f, 30.0f});
        // Offsets run from 900 for row 0 down to -864 for row 49; rows are 30 high with a step of
        // 36, so they never overlap.
        line.Get<engine::RectTransform>()->SetAnchoredPosition(
            {0.0f, 900.0f - 36.0f * static_cast<float>(row)});
        for (int column = 0; column < 9; ++column) {
            engine::SceneObject& cell = engine.GetScene().Create("Cell", &line.GetTransform());
            auto& rect = cell.Add<engine::RectTransform>();
            rect.SetSizeOffset({100.0f, 30.0f});
            rect.SetAnchoredPosition({-480.0f + 110.0f * static_cast<float>(column), 0.0f});
            cell.Add<engine::Image>();
        }
        line.Add<engine::Image>();
    }
    engine::SceneObject& bottom = engine.GetScene().Create("Bottom", &canvas.GetTransform());
    bottom.Add<engine::RectTransform>().SetSizeOffset({1080.0f, 1920.0f});
    // It was created last, so it has to become the first sibling to lie beneath the rows and be
    // reached after them.
    bottom.GetTransform().MoveToFirst();
    bottom.Add<engine::Image>();
    engine.Tick(1.0 / 90.0);
    const glm::vec2 point{540.0f, 1900.0f};
    for (auto _ : state) benchmark::DoNotOptimize(engine.Pointer().HitTest(point));
    if (engine.Pointer().HitTest(point) != &bottom)
        state.SkipWithError("the hit test missed the bottom image");
}
BENCHMARK(HitTestOverFiveHundredGraphics);

}  // namespace
