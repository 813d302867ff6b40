#include "game/weapons/aiming/circle_line_renderer.h"

#include <numbers>

#include "engine/physics/physics.h"

namespace qz {

ENGINE_DESCRIBE(CircleLineRenderer) {
  FIELD(vertexCount);
  FIELD(lineWidth);
  FIELD(radius);
  FIELD(lineRenderer);
}
ENGINE_DESCRIBE(AimingLine) {
  REQUIRED(_lineRenderer);
  FIELD(_rayDistance);
}

LayerMask AllOtherNamedLayers(int own) {
  LayerMask mask;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (!LayerName(layer).empty() && layer != own) mask |= LayerMask::Of(layer);
  }
  return mask;
}

void CircleLineRenderer::OnCreate() {
  if (!lineRenderer) lineRenderer = object()->Get<LineRenderer>();
  if (radius > 0.f) Rebuild();
}

void CircleLineRenderer::SetRadius(float value) {
  radius = value;
  Rebuild();
}

void CircleLineRenderer::SetColor(Color color) {
  if (lineRenderer) lineRenderer->SetColor(color);
}

void CircleLineRenderer::Rebuild() {
  if (!lineRenderer) return;
  lineRenderer->SetWidth(lineWidth);
  lineRenderer->points.resize(std::max(vertexCount, 0));
  for (int i = 0; i < vertexCount; ++i) {
    const float a = static_cast<float>(i) * 2.f * std::numbers::pi_v<float> / static_cast<float>(vertexCount);
    lineRenderer->points[i] = Vec3(std::cos(a) * radius, std::sin(a) * radius, 0.f);
  }
}

void AimingLine::OnStart() { _hitLayers = AllOtherNamedLayers(object()->layer()); }

void AimingLine::OnAimLine() {
  // A line that was hidden has not looked ahead since: it does so now, before it is drawn.
  const bool hidden = !_lineRenderer->IsEnabled();
  _lineRenderer->SetEnabled(true);
  if (hidden && IsRunning()) Measure();
}

void AimingLine::OffAimLine() { _lineRenderer->SetEnabled(false); }

// A line that is not drawn keeps no length: it would be measured again before it shows.
void AimingLine::OnFrame() {
  if (_lineRenderer->IsEnabled()) Measure();
}

void AimingLine::Measure() {
  const Vec3 forward = object()->Forward();
  if (Length(forward) == 0.f) return;
  const auto hit =
      Physics::Raycast(object()->Position(), Normalized(forward), _rayDistance, _hitLayers, Triggers::Ignore);
  if (!hit) return;  // Nothing ahead: the line keeps its last length.
  if (_lineRenderer->points.size() < 2) _lineRenderer->points.resize(2);
  _lineRenderer->points[1] = Vec3(0.f, 0.f, Distance(object()->Position(), hit->point));
}

}  // namespace qz
