#pragma once

#include "engine/core/math/curve.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class RPSCalculatorSO;

/// The bar of the versus screen that tells how the two robots compare: both scores, a word for the odds, and an
/// arrow placed along the bar.
class RPSBarUI : public Component {
 public:
  void OnMatchPrepared(const EventParams& parameters);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(RPSBarUI, Component);

  Ref<Text> m_ScoreTextOfPlayer;
  Ref<Text> m_ScoreTextOfOpponent;
  Ref<Text> m_RPSStateText;
  Ref<UiRect> m_Arrow;
  Curve m_CurveX = Curve::Linear();  ///< From the comparison, 0 to 1, to the arrow's place across the bar.
  Curve m_CurveY = Curve::Constant(0.f);
  Ref<RPSCalculatorSO> m_RPSCalculatorSO;
};

}  // namespace qz
