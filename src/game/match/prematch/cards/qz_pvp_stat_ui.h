#pragma once

#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qz {

class QZStatIconMappingSO;

/// One stat of the player beside the opponent's; the side that is not behind wears the higher colour.
class QZPvPStatUI : public Component {
 public:
  float PlayerStatValue() const { return playerStatValue; }
  void SetPlayerStatValue(float value) {
    playerStatValue = value;
    UpdateView();
  }
  float OpponentStatValue() const { return opponentStatValue; }
  void SetOpponentStatValue(float value) {
    opponentStatValue = value;
    UpdateView();
  }
  void UpdateView();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(QZPvPStatUI, Component);

  QZStatID statID = QZStatID::Health;
  Ref<Text> playerStat;
  Ref<Text> opponentStat;
  Ref<Image> statIcon;
  Color higherStatColor = kWhite;
  Color lowerStatColor = kWhite;
  Ref<QZStatIconMappingSO> statIconMappingSO;
  float playerStatValue = 0.f;
  float opponentStatValue = 0.f;
};

}  // namespace qz
