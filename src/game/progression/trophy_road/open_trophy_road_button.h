#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/widgets/text/text_adapter.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qz {

class TrophyRoadSO;

/// The main screen's way onto the trophy road: the player's medals, how far they are towards the next arena, and a
/// badge with the number of rewards waiting. It refreshes when the road closes; the screen builds it anew after every
/// match.
class OpenTrophyRoadButton : public Component {
 public:
  virtual void UpdateView();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override { Start(Setup()); }
  /// Waits for the trophy road controller's unlock pass.
  virtual Routine Setup();

  TextAdapter currentMedalsText;  ///< Its authored text holds "{value}".
  Ref<Image> currentProgressImage;
  Ref<Image> highestAchievedProgressImage;
  Ref<TrophyRoadSO> trophyRoadSO;
  Ref<Text> claimableCountText;  ///< Inside the badge.

 private:
  ENGINE_TYPE(OpenTrophyRoadButton, Component);
};

}  // namespace qz
