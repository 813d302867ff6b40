/*
 * Fills one line of the battle ranking board from a match and a contestant, then makes it visible.
 * Init takes rank and victory from the match, looks up icons and colours in the shared data asset,
 * and works out coins and medals from the match's arena. It ends by storing the contestant, which
 * is how the board knows that a row is taken. Apart from the rank text and the data asset, the
 * widgets are optional and skipped when unset.
 */
#include "game/match/board/battle_royale_leaderboard_row.h"

#include "engine/core/math/random.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/visibility/animations/vorovi_visibility.h"
#include "game/items/modules/reward_modules.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/board/battle_royale_leaderboard_data_so.h"
#include "game/match/gameover/qz_pvp_game_over_ui.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/personal_info.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(BattleRoyaleLeaderboardRow::PlayerInfoUI) {
  FIELD(m_AvatarImage);
  FIELD(m_NationalFlagImage);
  FIELD(m_PlayerNameText);
  FIELD(m_NumOfTrophiesText);
}

ENGINE_DESCRIBE(BattleRoyaleLeaderboardRow) {
  FIELD(m_RankingIconImage);
  REQUIRED(m_RankingText);
  FIELD(m_PlayerInfoUI);
  FIELD(m_BoxIconImage);
  FIELD(m_CoinsText);
  FIELD(m_TrophiesText);
  FIELD(m_VoRoviVisibility);
  REQUIRED(m_DataSO);
}

void BattleRoyaleLeaderboardRow::Show() {
  object()->SetActive(true);
  if (m_VoRoviVisibility) m_VoRoviVisibility->Show();
}

void BattleRoyaleLeaderboardRow::Init(const std::shared_ptr<QZPvPMatch>& match,
                                      const std::shared_ptr<PlayerInfo>& player) {
  const auto& config = m_DataSO->config;
  const int rank = match->GetRank(player);
  const bool victory = match->CheckVictoryStatus(player);

  if (m_RankingIconImage) {
    const auto icon = config.m_RankingToIconDictionary.find(rank);
    // A rank without an authored icon clears the sprite, while the object's visibility follows
    // victory alone.
    m_RankingIconImage->SetSprite(icon != config.m_RankingToIconDictionary.end() ? icon->second : nullptr);
    m_RankingIconImage->object()->SetActive(victory);
  }
  m_RankingText->SetText(fmt::format("{}", rank));
  const auto colour = config.m_RankingToTextColorDictionary.find(rank);
  // A rank missing from the table gets alpha 0, so its number is set but cannot be seen.
  m_RankingText->SetColor(colour != config.m_RankingToTextColorDictionary.end() ? colour->second
                                                                                : Color(0.f, 0.f, 0.f, 0.f));

  const auto& identity = player ? player->personalInfo : nullptr;
  // Without an identity these three widgets keep whatever they showed before.
  if (identity) {
    if (m_PlayerInfoUI.m_AvatarImage) m_PlayerInfoUI.m_AvatarImage->SetSprite(identity->avatar());
    if (m_PlayerInfoUI.m_NationalFlagImage) m_PlayerInfoUI.m_NationalFlagImage->SetSprite(identity->nationalFlag());
    if (m_PlayerInfoUI.m_PlayerNameText) m_PlayerInfoUI.m_PlayerNameText->SetText(identity->name());
  }
  if (m_PlayerInfoUI.m_NumOfTrophiesText) {
    const auto local = match->GetLocalPlayerInfo();
    // If the local player has 1000 points, the others show between 900 and 1100; if no local
    // identity is found, own is 0 and they show 0.
    const float own = local && local->personalInfo ? local->personalInfo->GetTotalNumOfPoints() : 0.f;
    const bool isLocal = player && player->isLocal();
    // Computer contestants stand near the player: within a tenth either way, drawn anew at each fill.
    const float shown = isLocal ? own : own + own * Random().Range(-0.1f, 0.1f);
    m_PlayerInfoUI.m_NumOfTrophiesText->SetText(ToRoundedText(shown));
  }

  const Ref<QZPvPArenaSO> arena = match->arenaSO().As<QZPvPArenaSO>();
  if (m_BoxIconImage) {
    // Only rank 1 shows a box. For the local player the icon follows the pack that the game-over
    // screen returns; for anyone else it is a random one.
    const bool first = rank == 1;
    m_BoxIconImage->object()->SetActive(first);
    if (first) {
      Ref<Sprite> icon;
      if (player && player->isLocal()) {
        if (const Ref<QZPvPGameOverUI> screen = FindInScenes<QZPvPGameOverUI>(Inactive::Include))
          icon = config.GetBoxIcon(screen->GetRandomGachaPack(arena));
      } else {
        icon = config.GetRandomBoxIcon();
      }
      m_BoxIconImage->SetSprite(icon);
    }
  }
  const float coins = arena ? arena->GetBattleRoyaleCoinReward(rank) : 0.f;
  float medals = 0.f;
  // Medals come from the arena's reward on a victory and from its punishment on a defeat, each
  // scaled by mode and rank. They stay 0 when the arena has no such module.
  if (arena && victory) {
    if (const auto reward = arena->CurrencyReward(CurrencyType::Medal))
      medals = reward->amount * QZPvPGameOverUI::GetRewardMultiplier(match->mode(), CurrencyType::Medal, rank);
  } else if (arena) {
    if (const auto loss = arena->GetPunishment<CurrencyPunishmentModule>())
      medals = loss->amount * QZPvPGameOverUI::GetLoseTrophyMultiplier(match->mode(), rank);
  }
  // The sign comes from the outcome and not from the amount, so a medal loss has to arrive here as
  // a positive number.
  const auto sign = [victory](float amount) -> std::string {
    if (std::abs(amount) < 1e-6f) return "";
    return victory ? "+" : "-";
  };
  if (m_CoinsText) m_CoinsText->SetText(sign(coins) + ToRoundedText(coins));
  if (m_TrophiesText) {
    m_TrophiesText->SetText(sign(medals) + ToRoundedText(medals));
    m_TrophiesText->SetColor(victory ? config.m_WinTrophyTextColor : config.m_LoseTrophyTextColor);
  }
  m_PlayerInfo = player;
}

}  // namespace qz
