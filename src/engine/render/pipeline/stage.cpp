/*
 * Works out which renderers the cameras have in view and tells the components that listen for it.
 * A hook in the Present phase runs the update, which takes the views of the drawing cameras, tests
 * the renderers in `heard_` against them and makes the callbacks once the tests are over. The
 * views are then kept, so that `Sees` can test an unheard renderer when somebody asks.
 */
#include "engine/render/pipeline/stage.h"

#include "engine/core/guard.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void UpdateRendererVisibility() { PerRun<Stage>().UpdateVisibility(); }
ENGINE_PHASE_HOOK(Phase::Present, 1000, UpdateRendererVisibility);

}  // namespace

std::vector<Ref<Camera>> Stage::DrawingCameras() const {
  std::vector<Ref<Camera>> drawing;
  for (const Ref<Camera>& camera : cameras) {
    // An empty target with a default handle was never given, and such a camera still draws. An
    // empty one with any other handle pointed at something that is gone.
    const bool lostItsTarget = !camera->target && camera->target.handle() != Handle();
    if (!lostItsTarget) drawing.push_back(camera);
  }
  // The sort must be stable: cameras of orders 1, 0, 1 come out as second, first, third, so equals
  // keep the order of `cameras`.
  std::ranges::stable_sort(drawing, {}, [](const Ref<Camera>& camera) { return camera->order; });
  return drawing;
}

void Stage::UpdateVisibility() {
  std::vector<View> views;
  for (const Ref<Camera>& camera : DrawingCameras()) views.push_back(camera->CurrentView());

  // Most renderers have no one to tell, and testing them would cost every moving one its world pose each frame, drawn
  // or not. The callbacks may enable and destroy renderers, so they run once the list has been walked.
  if (heardAtChange_ != World::Get().VisibilityListenerChanges()) FindHeard();
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  for (const Ref<Renderer>& renderer : heard_) {
    // `Add` leaves this flag alone, so a new renderer is tested on demand by `Sees` until its
    // first update.
    renderer->heard_ = true;
    const bool visible = InView(*renderer, views);
    if (visible != renderer->visible_) changes.emplace_back(renderer, visible);
  }
  for (const auto& [renderer, visible] : changes) {
    // An earlier callback may have destroyed or disabled this one, and then the result of its test
    // no longer holds.
    if (renderer && renderer->IsRunning()) SetVisible(*renderer, visible);
  }
  lastViews_ = std::move(views);
}

// The renderers that are heard keep their `visible_`, so a new search does not repeat callbacks to
// them.
void Stage::FindHeard() {
  heard_.clear();
  for (const Ref<Renderer>& renderer : renderers) {
    if (Listens(*renderer)) {
      heard_.push_back(renderer);
    } else {
      renderer->heard_ = false;
      renderer->visible_ = false;  // So that a listener added later hears of it.
    }
  }
  heardAtChange_ = World::Get().VisibilityListenerChanges();
}

void Stage::Add(Renderer& renderer) {
  renderers.push_back(&renderer);
  if (Listens(renderer)) heard_.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
  std::erase(renderers, Ref<Renderer>(&renderer));
  std::erase(heard_, Ref<Renderer>(&renderer));
}

bool Stage::Listens(const Renderer& renderer) {
  return std::ranges::any_of(renderer.object()->components(),
                             [](const auto& component) { return component->Overrides(Callback::Visibility); });
}

bool Stage::Sees(const Renderer& renderer) const {
  if (renderer.heard_) return renderer.visible_;
  return renderer.IsRunning() && InView(renderer, lastViews_);
}

bool Stage::InView(const Renderer& renderer, const std::vector<View>& views) {
  if (views.empty()) return false;
  const int layer = renderer.object()->layer();
  const Bounds bounds = renderer.WorldBounds();
  return std::ranges::any_of(
      views, [&](const View& view) { return view.layers.Contains(layer) && view.frustum.Touches(bounds); });
}

void Stage::SetVisible(Renderer& renderer, bool visible) {
  // The flag is stored before any callback, so a nested call with the same value ends here. While
  // quitting it still changes, but silently.
  if (std::exchange(renderer.visible_, visible) == visible || App::IsQuitting()) return;
  for (const Ref<Component>& listener : renderer.GetAll<Component>()) {
    // A callback may destroy a component further down the list, hence the test of each reference.
    if (listener) Guard([&] { visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
  }
}

bool Stage::CastsShadows(const Renderer& renderer) { return renderer.CastsShadows(); }

}  // namespace engine
