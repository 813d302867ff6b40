#pragma once

#include <optional>

#include "engine/core/math/curve.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace qz {

class HealthBarSpawner;
class ModeVariable;

/// Floating numbers for the hits that the local player takes or deals, from a fixed pool reused round-robin.
class DamageTextManager : public Component {
 public:
  struct DamageTextData {
    Ref<Text> text;
    Vec3 worldPos;
    float hideTime = 0.f;
    float showTime = 0.f;
    Vec3 spread;  ///< Canvas units from its point, so that numbers of quick hits stand apart.
    Rect reach;   ///< What it takes of the screen in pixels, from where it stands, when its scale was the one below.
    float measuredScale = 0.f;  ///< 0 until measured.
  };

  void ShowText(DamageTextData& data);
  void HideText(DamageTextData& data);
  /// Where a number shown at `worldPos` stands at `life` (0 to 1) of its time, in screen pixels; the rise is in canvas
  /// units, so it looks the same at any window size.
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
  /// What a number takes of the screen in pixels where it stands now.
  Rect ScreenBox(DamageTextData& data) const;
  /// Where a number whose box stands at `at` goes on its way to `to`, moved in to stand whole on the screen: there,
  /// unless a robot's bar or name, a number placed before it or a piece of the interface kept clear (`KeptClear`)
  /// stands in the way; then at the free height on the screen just below or above one that is nearest to `at`, or
  /// else, where a column of them leaves no such height, just beside one; nowhere when there is no room at all.
  std::optional<Vec3> PlaceClear(const Rect& box, Vec3 at, Vec3 to) const;

  Color m_ColorTextPlayer = kWhite;
  Color m_ColorTextOpponent = kWhite;
  Ref<ModeVariable> currentChosenModeVariable;
  float timePerText = 1.f;       ///< Seconds a number lives.
  float textFollowSpeed = 0.5f;  ///< Share of the way to its point covered each frame.
  int poolAmount = 8;            ///< Doubled in team matches.
  Ref<Text> textPrefab;
  Vec3 flyingUpOffset{0.f, 120.f, 0.f};  ///< Canvas units a number rises over its life.
  Curve flyingUpSpeedCurve;
  std::vector<Vec2> spreadSteps{Vec2(0.f)};  ///< Canvas units from the hit, taken in turn by the numbers shown.
  float popScale = 1.f;              ///< Size a number starts at, shrinking to 1 over the first tenth of its life.
  float fadeFrom = 1.f;              ///< Share of its life after which a number fades out.
  Ref<HealthBarSpawner> healthBars;  ///< Whose bars and names the numbers keep off.
  float barGap = 8.f;                ///< Canvas units between a number and a bar or number it makes way for.
  std::vector<DamageTextData> textPool;
  int poolIndex = 0;
  Ref<Camera> mainCam;
  /// The bars, the interface kept clear and the numbers placed so far this frame; kept between frames for its room.
  std::vector<Rect> taken;
  std::vector<int> order;          ///< The numbers shown, oldest first; kept for its room too.
  mutable std::vector<Rect> lane;  ///< Those of `taken` that reach into the column or row a number may move along.
};

}  // namespace qz
