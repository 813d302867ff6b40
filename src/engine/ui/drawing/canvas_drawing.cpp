// Joins the canvases to the drawing of a frame.
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/ui_painter.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

class CanvasDrawing : public Object {
 public:
  /// Lays the screen's canvases out and batches them, while the driver still draws the world.
  void PrepareScreen() {
    Canvas::FitAllToScreen();
    FlushLayout();
    const Vec2 size = Screen::Size();
    screenBatcher_.Build(CollectLayers(CanvasSpace::Screen, CanvasQuery::Visible), {0.f, 0.f, size.x, size.y}, true);
    prepared_ = true;
  }

  void DrawScreen() {
    if (!prepared_) PrepareScreen();
    prepared_ = false;
    const Vec2 size = Screen::Size();
    Painter().Paint(screenBatcher_.batches(), ComposeMatrix({-1.f, -1.f, 0.f}, kNoRotation, {2.f / size, 1.f}), false);
  }

  void AddWorldCanvases(DrawList& list) {
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
      const SceneObject& object = *canvas->object();
      if (canvas->space() != CanvasSpace::World || !list.view().layers.Contains(object.layer())) continue;
      list.SortAs(object.Position(), canvas->sortingOrder());
      list.AddCustom([this, canvas](const View& view) { DrawInWorld(canvas, view); });
    }
  }

 private:
  void DrawInWorld(Ref<Canvas> canvas, const View& view) {
    batcher_.Build(CollectLayers(canvas, CanvasQuery::Visible), canvas->rect()->LocalRect(), false);
    const Mat4& toWorld = canvas->object()->WorldMatrix();
    // Children may lie far outside the canvas's rectangle, so the quads themselves decide whether it is in sight.
    const bool inSight = std::ranges::any_of(batcher_.batches(), [&](const UiBatcher::Batch& batch) {
      const Rect area = BoundsOf(batch.quads);
      return view.frustum.Touches(Bounds{{area.Center(), 0.f}, {area.Size(), 0.f}}.Transformed(toWorld));
    });
    if (inSight) Painter().Paint(batcher_.batches(), view.viewProjection * toWorld, !canvas->showsThroughWalls());
  }

  UiPainter& Painter() { return painter_ ? *painter_ : painter_.emplace(); }

  UiBatcher batcher_;        ///< For canvases in the world, each in turn.
  UiBatcher screenBatcher_;  ///< For the screen's, from `PrepareScreen` to `DrawScreen`.
  bool prepared_ = false;
  std::optional<UiPainter> painter_;
};

void JoinDrawing() {
  CanvasDrawing& drawing = PerRun<CanvasDrawing>();
  DrawEvents::OnBeforeOverlay().Add(&drawing, &CanvasDrawing::PrepareScreen);
  DrawEvents::OnOverlay().Add(&drawing, &CanvasDrawing::DrawScreen);
  DrawEvents::OnCollect().Add(&drawing, &CanvasDrawing::AddWorldCanvases);
}

ENGINE_PHASE_HOOK(Phase::Open, 100, JoinDrawing);

}  // namespace
}  // namespace engine
