/*
 * Measures a large scrolling interface that does not change: the frame, the batching alone, and
 * the drawing as a whole. The screen is built once and shared by all figures, so batching can be
 * compared with the drawing time.
 */
#include "benchmark.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/ui_batcher.h"

namespace {

using namespace engine;

/// 200 cards of five graphics each, all in view, in a scroll view with a mask.
constexpr const char* kScreen = R"(
canvas: 0
components: [{ScrollView: $Cards}, {UiMask: {}}]
children:
  - name: Cards
    rect: fillTop
    grid: {cellSize: [98, 86], spacing: 10, columns: 10}
    components: [{SizeFitter: Height}]
    children:
      - repeat: 200
        canvas: 0
        group: 1
        image: {color: steel, shape: {radius: 14, gradient: 0.15, lip: 6, outline: 2}}
        components: [{Button: {}}]
        children:
          - rect: {anchor: top, size: 56}
            image: {sprite: {svg: '<svg width="64" height="64"><circle cx="32" cy="32" r="28" fill="gold"/></svg>'}}
          - {rect: {anchor: topRight, size: 24}, image: {color: red, shape: 12}}
          - rect: {anchor: fillBottom, height: 12, margin: 10}
            image: {color: night, shape: 6}
            children: [{image: {color: green, fill: Right, fillAmount: 0.6}}]
)";

}  // namespace

// Each card holds its own panel, the coin, the red dot, the dark bar and its green filling, which
// gives 200 × 5 = 1,000 graphics.
BENCHMARK(Interface) {
  Instantiate(bench.Template(kScreen));
  bench.Report("ui_1000_unchanged_frame_ms", bench.MedianMs(500, [&] { bench.Frame(); }));

  // Kept across runs, so whatever it allocates in the warm-up can serve the timed ones.
  UiBatcher batcher;
  const auto batch = [&] {
    // Layers are collected anew in each run, so that is part of the figure.
    batcher.Build(CollectLayers(CanvasSpace::Screen, CanvasQuery::Visible), Rect::FromMinMax({}, Screen::Size()), true);
  };
  bench.Report("ui_1000_batching_ms", bench.MedianMs(100, batch));
  bench.Report("ui_1000_drawing_ms", bench.MedianMs(30, DrawFrame));
  bench.Report("ui_1000_draw_calls", LastDrawStats().drawCalls);
}
