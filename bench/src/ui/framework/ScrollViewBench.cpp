/*
 * Times one update of a recycling list that shows ten row objects for a million entries. The scene
 * is built by hand: a canvas, a view with a scroll area, a content object and ten labelled rows
 * under it. Each pass places the content from the list's current start index and then asks the
 * list to update, which refills the labels through the callback.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/framework/ScrollView.h"

namespace {

// One scroll event that recycles the first of ten rows and refills every row; the content is moved back
// and forth so that each event steps the list forward or backward.
void ScrollEventRecyclingOneOfTenSlots(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::SceneObject& canvas = scene.Create("Canvas");
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::CanvasScaler>();
    engine::SceneObject& view = scene.Create("View", &canvas.GetTransform());
    view.Add<engine::RectTransform>().SetSizeOffset({600.0f, 1000.0f});
    view.Add<engine::ScrollArea>();
    engine::SceneObject& contentObject = scene.Create("Content", &view.GetTransform());
    auto& content = contentObject.Add<engine::RectTransform>();
    content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeOffset({600.0f, 0.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    for (int k = 0; k < 10; ++k) {
        engine::SceneObject& row = scene.Create("Row", &contentObject.GetTransform());
        auto& rect = row.Add<engine::RectTransform>();
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeOffset({600.0f, 100.0f});
        // Rows hang downwards from the content's top edge, one row height apart: row 3 sits at
        // -300.
        rect.SetAnchoredPosition({0.0f, -100.0f * static_cast<float>(k)});
        row.Add<engine::Image>();
        scene.Create("Label", &row.GetTransform()).Add<engine::Text>();
    }
    lumatrek::ScrollView list(
        view.Get<engine::RectTransform>(), &content, 100.0f, 10, 1000000, lumatrek::ScrollType::BottomToTop,
        [](engine::RectTransform* rows, int32_t start) {
            // Child k shows entry start + k, so with a start of 7 the third child reads "entry 9".
            // The labels are right only while the child order matches the order on screen.
            engine::Transform& parent = rows->OwnerTransform();
            for (size_t k = 0; k < parent.ChildCount(); ++k) {
                parent.ChildAt(k).FindByPath("Label")->Owner().Get<engine::Text>()->SetValue(
                    "entry " + std::to_string(start + static_cast<int>(k)));
            }
        });
    for (auto _ : state) {
        // Move the top row just past the leading edge, then recycle it.
        content.SetAnchoredPosition({0.0f, 100.0f * static_cast<float>(list.StartIndex()) + 120.0f});
        // The offset follows the start index, so it keeps 20 units beyond the first row's 100:
        // index 0 gives 120, index 3 gives 420.
        list.UpdateListView();
    }
    // An index still at 0 means no row was recycled, and the time would describe an idle update.
    if (list.StartIndex() == 0) state.SkipWithError("the list never stepped");
}
BENCHMARK(ScrollEventRecyclingOneOfTenSlots);

}  // namespace
