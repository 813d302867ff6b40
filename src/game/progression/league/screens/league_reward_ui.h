#pragma once

#include "engine/core/reflection/enum.h"
#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qz {

struct RewardGroupInfo;

ENGINE_ENUM(LeagueRewardType, Currency, Box, PrebuiltBot);

/// One reward of the league with its quantity: a currency, a box or a ready-built robot.
class LeagueRewardUI : public Component {
 public:
  using RewardType = LeagueRewardType;

  void UpdateView(Ref<Sprite> rewardIcon, int rewardQuantity, RewardType rewardType);
  /// The best item of the bundle: a robot first, then the rarest box; currencies are not considered.
  void UpdateViewWithBestReward(const RewardGroupInfo& bestRewardInfo);
  RewardType rewardType() const;
  Ref<Sprite> rewardIcon() const;
  int rewardQuantity() const;

 private:
  ENGINE_TYPE(LeagueRewardUI, Component);

  Ref<Image> m_CurrencyRewardIconImage;
  Ref<Image> m_BoxRewardIconImage;
  Ref<Image> m_PrebuiltBotRewardIconImage;
  Ref<Text> m_RewardQuantityText;
};

/// The priority of a reward item when a row or a card shows the best: a robot 100, a box its rarity, anything else -1.
int LeagueRewardPriority(const Ref<class ItemSO>& item);

}  // namespace qz
