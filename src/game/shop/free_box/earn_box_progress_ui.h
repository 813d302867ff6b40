#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class ParticleEffect;
class Sprite;
}  // namespace engine

namespace qz {

class PPrefIntVariable;

/// The home screen's row of duel wins counted towards the next earned box. Back from the win that completed the row,
/// the animating row fills, lights its box with a burst, and empties again node by node.
class EarnBoxProgressUI : public Component {
 public:
  /// The counter seen by the last animating row of the run.
  static int& previousCumulatedWinMatch();

  bool IsPlayingEarnBoxFX() const { return playing_; }

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(EarnBoxProgressUI, Component);
  void ShowNodes();
  Routine CR_PlayEarnBoxFX();

  Ref<PPrefIntVariable> cumulatedWinMatch;
  Ref<Image> boxImg;
  Ref<Sprite> disableBoxSprite;
  Ref<Sprite> enableBoxSprite;
  Ref<ParticleEffect> earnBoxFX;
  std::vector<Ref<Image>> progressNodes;
  bool isPlayAnim = false;
  bool playing_ = false;
};

/// One node of the row.
class EarnBoxProgressUINode : public Component {
 private:
  ENGINE_TYPE(EarnBoxProgressUINode, Component);

  Ref<Image> coreImg;
};

}  // namespace qz
