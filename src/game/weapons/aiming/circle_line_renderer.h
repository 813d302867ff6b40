#pragma once

#include "engine/effects/lines/line_renderer.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A flat circle in its object's XY plane: the reach of a gun, drawn round the player's robot.
class CircleLineRenderer : public Component {
 public:
  void SetRadius(float value);
  void SetColor(Color color);
  float Radius() const { return radius; }

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CircleLineRenderer, Component);
  void Rebuild();

  int vertexCount = 40;
  float lineWidth = 0.2f;
  float radius = 0.f;
  Ref<LineRenderer> lineRenderer;
};

/// Draws a weapon's aiming line from its muzzle to the first thing ahead.
class AimingLine : public Component {
 public:
  void OnAimLine();
  void OffAimLine();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(AimingLine, Component);
  /// Stretches the line to the first thing ahead.
  void Measure();

  Ref<LineRenderer> _lineRenderer;
  float _rayDistance = 50.f;
  LayerMask _hitLayers;
};

/// Every named layer but `own`.
LayerMask AllOtherNamedLayers(int own);

}  // namespace qz
