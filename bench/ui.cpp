// Cost of a UI frame: layout and draw list of a canvas with 500 elements (rows of images, texts, buttons).
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// 100 rows in a fitted vertical list; each row: a background, an icon, a label, a button with a caption.
struct UiWorld {
    // Declared before `canvas`, whose initializer needs it: members are initialized in declaration
    // order, and all of them before the constructor body runs.
    Scene scene;
    Canvas& canvas = Canvas::Create(scene, "Canvas");
    // The label texts in row order, without the captions, so that a benchmark can change them
    // without searching the tree.
    std::vector<Text*> labels;
    int elements = 0;

    UiWorld() {
        canvas.SetScreenSize({540, 960});
        std::shared_ptr<Font> font = Font::Default();
        RectTransform& list = RectTransform::CreateChild(canvas.GetObject(), "List");
        // The anchors span the full width and share y 1, so the list is as wide as the canvas.
        // With the pivot at y 1 too, the height set by the fitter grows away from that one edge.
        list.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
        auto& group = list.GetObject().AddComponent<VerticalLayoutGroup>();
        // At the preferred row height of 60, 100 rows and 99 gaps of 4 come to 6396, far more than
        // the 960 of the screen.
        group.SetSpacing(4).SetChildForceExpand(true, false);
        list.GetObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 100; ++i) {
            RectTransform& row = RectTransform::CreateChild(list.GetObject(), "Row");
            row.GetObject().AddComponent<UiImage>().SetColor({0.2f, 0.2f, 0.3f, 1});
            row.GetObject().AddComponent<HorizontalLayoutGroup>().SetSpacing(8).SetChildForceExpand(false,
                                                                                                    true);
            row.GetObject().AddComponent<LayoutElement>().SetPreferredSize({-1, 60});
            RectTransform& icon = RectTransform::CreateChild(row.GetObject(), "Icon");
            icon.GetObject().AddComponent<UiImage>();
            icon.GetObject().AddComponent<LayoutElement>().SetPreferredSize({60, 60});
            RectTransform& label = RectTransform::CreateChild(row.GetObject(), "Label");
            auto& text = label.GetObject().AddComponent<Text>();
            // The colour tag makes each label rich text, so the markup is part of the measured
            // work.
            text.SetFont(font).SetFontSize(28).SetText("Row " + std::to_string(i) +
                                                       " <color=green>+5</color>");
            // The one child of the row with a flexible width. In a row 540 wide, the icon's 60,
            // the button's 160 and two gaps of 8 leave 304 for it.
            label.GetObject().AddComponent<LayoutElement>().SetFlexibleSize({1, -1});
            labels.push_back(&text);
            RectTransform& button = RectTransform::CreateChild(row.GetObject(), "Button");
            button.GetObject().AddComponent<UiImage>().SetColor({0.3f, 0.7f, 0.3f, 1});
            button.GetObject().AddComponent<Button>();
            button.GetObject().AddComponent<LayoutElement>().SetPreferredSize({160, 60});
            RectTransform& caption = RectTransform::CreateChild(button.GetObject(), "Caption");
            caption.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
            caption.GetObject()
                .AddComponent<Text>()
                .SetFont(font)
                .SetFontSize(24)
                .SetText("Upgrade")
                .SetAlignment(UiAlignment::MiddleCenter);
            // Row, icon, label, button and caption; the canvas and the list itself are not
            // counted, so 100 rows make 500.
            elements += 5;
        }
        scene.CreateObject("EventSystem").AddComponent<UiEventSystem>();
        // Builds once before any timing, so the first build of the tree stays out of the loops.
        // The hit test needs it as well, because its own loop never builds.
        canvas.BuildDrawList();
    }
};

// Nothing changes between iterations, so this is the cost of a frame on an unchanged canvas, the
// baseline for the variant with changing texts.
void BM_UiFrame(benchmark::State& state) {
    UiWorld world;
    for (auto _ : state) {
        const UiDrawList& list = world.canvas.BuildDrawList();
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // The counters are set after the timed loop and describe the list built last; they show
    // whether a change in time comes from a change in the amount of output.
    state.counters["elements"] = world.elements;
    state.counters["vertices"] = static_cast<double>(world.canvas.DrawList().vertices.size());
    state.counters["batches"] = static_cast<double>(world.canvas.DrawList().batches.size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// Every label changes each frame, so every text is laid out again.
void BM_UiFrameChangingTexts(benchmark::State& state) {
    UiWorld world;
    int frame = 0;
    for (auto _ : state) {
        // The number grows on each iteration, so no label ever receives the text it already has:
        // \"Score 1\" is followed by \"Score 2\".
        ++frame;
        for (Text* label : world.labels) {
            label->SetText("Score " + std::to_string(frame) + " <color=green>+5</color>");
        }
        const UiDrawList& list = world.canvas.BuildDrawList();
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(BM_UiFrameChangingTexts)->Unit(benchmark::kMicrosecond);

// Measures a single raycast per iteration against the layout built by the constructor.
void BM_UiPointerHitTest(benchmark::State& state) {
    UiWorld world;
    auto* events = UiEventSystem::Of(world.scene);
    float y = 0;
    for (auto _ : state) {
        // Sweeps the pointer down the screen height in steps of 7, so the hits spread over gaps
        // and different rows: 7, 14 and so on up to 966, the first value above 960, then 0 again.
        y = y > 960 ? 0 : y + 7;
        // With the widths authored above, the button column starts at 60 + 8 + 304 + 8 = 380, so x
        // 400 falls in it.
        benchmark::DoNotOptimize(events->Raycast({400, y}).HitGraphic);
    }
}
BENCHMARK(BM_UiPointerHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
