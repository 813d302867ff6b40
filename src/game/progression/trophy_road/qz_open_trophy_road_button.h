#pragma once

#include "engine/text/locale/localized_text.h"
#include "game/economy/currency_type.h"
#include "game/items/rarity_type.h"
#include "game/progression/trophy_road/open_trophy_road_button.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace qz {

class CurrentHighestArenaVariable;
class GachaPack;
class QZPartSO;
class QZTrophyRoadSO;
class RoundedProgressBar;

/// The picture of the next milestone's reward on the trophy road button: a part on its rarity's colour, a pack, a
/// currency, or a question mark.
class QZTrophyRoadButtonNextRewardGroup : public Component {
 public:
  void Show(Ref<Image> image);
  void SetReward();
  void SetReward(Ref<QZPartSO> part);
  void SetReward(Ref<GachaPack> pack);
  void SetReward(CurrencyType currency);

 private:
  ENGINE_TYPE(QZTrophyRoadButtonNextRewardGroup, Component);

  Ref<Image> currencyNextReward;
  Ref<Image> partNextReward;
  Ref<Image> partNextRewardRarityOutline;
  Ref<Image> partNextRewardIcon;
  Ref<Image> boxNextReward;
  Ref<Image> unknownNextReward;
  OrderedMap<RarityType, Color> rarityMaterials;  ///< The outline's colour for each rarity.
  OrderedMap<CurrencyType, Ref<Sprite>> currencySprites;
};

/// The main screen's trophy road button: medals, the way through the highest arena, its number, the rewards waiting
/// and a look at the next one. It opens the road when tapped, and by itself once for every new highest arena.
class QZOpenTrophyRoadButton : public OpenTrophyRoadButton {
 public:
  /// After the first views, once the road's unlock pass has run.
  static Event<>& OnSetupCompleted();

  void UpdateView() override;
  void OnOpenTrophyRoad();
  void UpdateNextRewardDisplay();
  /// The preference that remembers the highest arena the road opened itself for.
  std::string AutoOpenKey() const;

 protected:
  void OnCreate() override;
  Routine Setup() override;

 private:
  ENGINE_TYPE(QZOpenTrophyRoadButton, OpenTrophyRoadButton);

  Ref<QZTrophyRoadButtonNextRewardGroup> trophyRoadButtonNextRewardGroup;
  Ref<Button> openButton;
  Ref<RoundedProgressBar> roundedProgressBar;
  Ref<CurrentHighestArenaVariable> currentHighestArenaVariable;
  Ref<TermParameters> arenaTxtParamsManager;
  Ref<QZTrophyRoadSO> m_QZTrophyRoadSO;
};

/// The platform's string hash of a name, which the auto-open key carries: 1099313834 for "abc".
int32_t StableNameHash(std::string_view text);

}  // namespace qz
