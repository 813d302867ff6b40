/*
 * Shows a single league reward as an icon in one of three slots with a quantity text, and reads
 * the reward back from those same widgets. Picking the best of a bundle ranks its items by a
 * shared priority and hands the winner to the plain update. The widgets are the only state, so the
 * getters answer for whatever was shown last.
 */
#include "game/progression/league/screens/league_reward_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_manager.h"

namespace qz {

ENGINE_DESCRIBE(LeagueRewardUI) {
  FIELD(m_CurrencyRewardIconImage);
  FIELD(m_BoxRewardIconImage);
  FIELD(m_PrebuiltBotRewardIconImage);
  FIELD(m_RewardQuantityText);
}

int LeagueRewardPriority(const Ref<ItemSO>& item) {
  if (item.As<QZChassisSO>()) return 100;
  if (const auto pack = item.As<QZGachaPack>()) {
    const auto league = LeagueManager::leagueDataSO();
    const auto packs = league ? league->gachaPackManagerSO() : nullptr;
    // The robot's 100 stays on top only while rarity values are below it. Without league data or a
    // pack manager a box still gets 0 and beats the -1 of other items.
    return packs ? static_cast<int>(packs->GetGachaPackRarity(pack)) : 0;
  }
  return -1;
}

void LeagueRewardUI::UpdateView(Ref<Sprite> icon, int quantity, RewardType type) {
  // The order must match LeagueRewardType, whose value is the index.
  const std::array<Ref<Image>, 3> images{m_CurrencyRewardIconImage, m_BoxRewardIconImage, m_PrebuiltBotRewardIconImage};
  if (const auto& shown = images[static_cast<int>(type)]) shown->SetSprite(icon);
  for (int i = 0; i < 3; ++i) {
    if (images[i]) images[i]->object()->SetActive(i == static_cast<int>(type));
  }
  if (m_RewardQuantityText) {
    m_RewardQuantityText->SetText(fmt::format("x{}", quantity));
    m_RewardQuantityText->object()->SetActive(quantity > 1);
  }
}

void LeagueRewardUI::UpdateViewWithBestReward(const RewardGroupInfo& info) {
  Ref<ItemSO> best;
  float value = 0;
  int priority = std::numeric_limits<int>::min();
  for (const auto& [item, amount] : info.generalItems) {
    const int rank = LeagueRewardPriority(item);
    // Strictly greater, so the first of equal items wins: ranks 2, 100, 100 keep the second item.
    if (rank > priority) {
      best = item;
      value = amount.value;
      priority = rank;
    }
  }
  // A bundle without general items leaves the view as it was.
  if (!best) return;
  if (const auto pack = best.As<QZGachaPack>()) {
    UpdateView(pack->miniThumbnailImage(), static_cast<int>(value), RewardType::Box);
  } else {
    UpdateView(best->GetThumbnailImage(), static_cast<int>(value), RewardType::PrebuiltBot);
  }
}

LeagueRewardUI::RewardType LeagueRewardUI::rewardType() const {
  if (m_CurrencyRewardIconImage && m_CurrencyRewardIconImage->object()->IsActiveSelf()) return RewardType::Currency;
  if (m_BoxRewardIconImage && m_BoxRewardIconImage->object()->IsActiveSelf()) return RewardType::Box;
  return RewardType::PrebuiltBot;
}

Ref<Sprite> LeagueRewardUI::rewardIcon() const {
  const std::array<Ref<Image>, 3> images{m_CurrencyRewardIconImage, m_BoxRewardIconImage, m_PrebuiltBotRewardIconImage};
  const auto& shown = images[static_cast<int>(rewardType())];
  return shown ? shown->sprite() : nullptr;
}

int LeagueRewardUI::rewardQuantity() const {
  if (!m_RewardQuantityText) return 0;
  // The text is set even when it is hidden for a quantity of 1, so x1 still reads back as 1.
  std::string digits = m_RewardQuantityText->text();
  std::erase(digits, 'x');
  try {
    return std::stoi(digits);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace qz
