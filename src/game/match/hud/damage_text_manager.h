#pragma once

#include "engine/core/curve.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace qz {

class ModeVariable;

/// Floating numbers for the hits that the local player takes or deals, from a fixed pool reused round-robin.
class DamageTextManager : public Component {
 public:
  struct DamageTextData {
    Ref<Text> text;
    Vec3 worldPos;
    float hideTime = 0.f;
    float showTime = 0.f;
  };

  void ShowText(DamageTextData& data);
  void HideText(DamageTextData& data);
  /// Where a number shown at `worldPos` stands at `life` (0 to 1) of its time.
  Vec3 GetTextScreenPos(Vec3 worldPos, float life) const;
  const std::vector<DamageTextData>& Pool() const { return textPool; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(DamageTextManager, Component);
  void InitPool();
  void HandleRobotDamaged(const EventParams& parameters);

  Color m_ColorTextPlayer = kWhite;
  Color m_ColorTextOpponent = kWhite;
  Ref<ModeVariable> currentChosenModeVariable;
  float timePerText = 1.f;       ///< Seconds a number lives.
  float textFollowSpeed = 0.5f;  ///< Share of the way to its point covered each frame.
  int poolAmount = 8;            ///< Doubled in team matches.
  Ref<Text> textPrefab;
  Vec3 flyingUpOffset{0.f, 120.f, 0.f};  ///< Screen pixels a number rises over its life.
  Curve flyingUpSpeedCurve;
  std::vector<DamageTextData> textPool;
  int poolIndex = 0;
  Ref<Camera> mainCam;
};

}  // namespace qz
