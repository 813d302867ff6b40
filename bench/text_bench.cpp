/*
 * Measures text at three levels: adding single glyphs to an atlas, running and drawing a screen
 * full of labelled buttons, and changing one label.
 */
#include "benchmark.h"
#include "engine/render/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/text/shaping/glyph_atlas.h"
#include "engine/text/text.h"
#include "engine/text/text_style.h"

namespace {

using namespace engine;

/// 200 of the kit's buttons, each with a label and a badge: 1,000 elements, 400 of them texts.
constexpr const char* kScreen = R"(
canvas: 0
children:
  - rect: fill
    grid: {cellSize: [124, 68], spacing: 8, columns: 8}
    children:
      - {use: ui/button, repeat: 200, with: {text: $(n)<sprite=0>}, children: [{use: ui/badge}]}
)";

}  // namespace

BENCHMARK(Text) {
  GlyphAtlas atlas;
  uint32_t glyph = 1;
  const Typeface& face = TextStyle::Default()->font->face();
  // Each run asks for the next glyph index, so none is already in this atlas.
  bench.Report("text_new_glyph_ms", bench.MedianMs(100, [&] { atlas.Find(face, glyph++); }));

  const Ref<SceneObject> screen = Instantiate(bench.Template(kScreen));
  bench.Report("kit_1000_unchanged_frame_ms", bench.MedianMs(500, [&] { bench.Frame(); }));
  bench.Report("kit_1000_drawing_ms", bench.MedianMs(30, DrawFrame));
  bench.Report("kit_1000_draw_calls", LastDrawStats().drawCalls);

  const Ref<Text> counter = screen->GetInChildren<Text>();
  int count = 10000;
  // Counts from 10001 to 10501, so the text is new each time but stays five digits long. Asking
  // for the mesh puts the work of building it inside the timing.
  const auto change = [&] {
    counter->SetText(std::to_string(++count));
    counter->MeshAt(1.f);
  };
  bench.Report("text_change_ms", bench.MedianMs(500, change));
}
