/*
 * Drives the league entry on the main screen through three states: locked, running with the
 * player's rank and reward, and waiting for the next league. A start-up routine waits for the
 * unlock, then connects the click, the player and crown changes and a one-second timer; the
 * changes refresh the whole view, the timer only its times. Rank and crown changes are kept in the
 * league data under this button's key, so a climb or a win made elsewhere is played when the
 * player is back, then zeroed.
 */
#include "game/progression/league/screens/open_league_button.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_material.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/tween_helpers.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/helpers/qz_extension_methods.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/home/home_events.h"
#include "game/packs/model/gacha_pack.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_manager.h"
#include "game/progression/league/screens/league_leaderboard_ui.h"

namespace qz {

ENGINE_DESCRIBE(OpenLeagueButton) {
  FIELD(m_BelowPromotionZoneTextColor);
  FIELD(m_AbovePromotionZoneTextColor);
  REQUIRED(m_LeagueDataSO);
  REQUIRED(m_OpenButton);
  REQUIRED(m_AvailableGroup);
  REQUIRED(m_UnavailableGroup);
  FIELD(m_HasRewardGroup);
  FIELD(m_NoRewardGroup);
  FIELD(m_TimeBox);
  FIELD(m_DailyTrophyAnimPoint);
  FIELD(unlockTxt);
  REQUIRED(m_CurrentRewardImage);
  FIELD(m_ArrowImage);
  FIELD(m_ArrowCanvasGroup);
  FIELD(m_RewardQuantityText);
  FIELD(m_NextInText);
  REQUIRED(m_RankText);
  REQUIRED(m_RankText_NoReward);
  FIELD(m_TimeLeftToResetLeague);
  FIELD(m_TimeLeftToNextLeague);
  FIELD(m_MaskColorOnlyMaterial);
  FIELD(thumbnailImageSizeDict);
}

void OpenLeagueButton::OnDestroy() {
  // Each main screen makes its button again, and each button its own flash.
  if (!flash) return;
  // The flash tween writes into this material, so it is stopped before the material is destroyed.
  tween::Kill(flash);
  DestroyAsset(flash);
}

Ref<Text> OpenLeagueButton::rankText() const { return m_HasReward ? m_RankText : m_RankText_NoReward; }

void OpenLeagueButton::OnCreate() {
  // The arrow's resting place is kept now, because a later reading could catch it in the middle of
  // a climb.
  if (m_ArrowImage) m_OriginalArrowAnchoredPos = UiRect::Of(m_ArrowImage)->anchoredPosition();
  if (m_ArrowCanvasGroup) m_ArrowCanvasGroup->SetAlpha(0);
  // Inactive children are included because the groups are switched on and off later. Texts are
  // left out, so they keep their look during the flash.
  for (const Ref<Graphic>& graphic : object()->GetAllInChildren<Graphic>(Inactive::Include)) {
    if (!graphic.As<Text>()) graphics.emplace_back(graphic, graphic->material());
  }
  GetOnStartShowEvent().Subscribe(this, [this] { m_IsShowing = true; });
  GetOnStartHideEvent().Subscribe(this, [this] { m_IsShowing = false; });
  GameEventHandler::AddActionEvent(PlayModePopup::Enable, this, [this] { Hide(); });
  GameEventHandler::AddActionEvent(PlayModePopup::Disable, this, [this] { Show(); });
}

Routine OpenLeagueButton::StartUp() {
  if (!m_LeagueDataSO->IsUnlocked()) {
    EnableLockedUI(true);
    // Nothing below is connected while the league is locked: the click, the timer and the
    // listeners all wait here.
    co_await Until([this] { return m_LeagueDataSO->IsUnlocked(); });
    EnableLockedUI(false);
  }
  // The key is registered before the changes are read under it further down.
  m_LeagueDataSO->AddCrownAndRankChangedDataKey(k_RankChangedDataKey);
  m_OpenButton->onClick.Add(this, &OpenLeagueButton::OnClick);
  UpdateView(!m_LeagueDataSO->IsLeagueOver());
  Every(0, 1, [this] {
    if (m_IsShowing) UpdateTimeLeftText(!m_LeagueDataSO->IsLeagueOver());
  });
  if (const auto manager = CurrencyManager::Instance()) {
    manager->GetCurrencySO(CurrencyType::Crown)->onValueChanged.Add(this, [this](const auto&) {
      // Once the league is over, a crown change must not bring back the running view.
      if (!m_LeagueDataSO->IsLeagueOver()) UpdateView(true);
    });
  }
  m_LeagueDataSO->onPlayerDataChanged.Add(this, &OpenLeagueButton::OnPlayerDataChanged);
  if (!m_LeagueDataSO->IsLeagueOver()) {
    const ValueDataChanged<int> rank = m_LeagueDataSO->GetRankChangedData(k_RankChangedDataKey);
    const ValueDataChanged<float> crowns = m_LeagueDataSO->GetCrownChangedData(k_RankChangedDataKey);
    // A smaller rank is better: from 5 to 3 is a climb. The {0, 0} written after an animation is
    // neither a climb nor a win, so nothing plays twice.
    const bool rankUp = rank.newValue < rank.oldValue;
    const bool won = crowns.newValue > crowns.oldValue;
    if (rankUp || won) {
      float onScreen = 0;
      // Asks for 0.4 seconds on the main screen without a break: after 0.3 seconds and a moment
      // elsewhere, the count starts at zero again.
      while (onScreen < 0.4f) {
        co_await NextFrame();
        onScreen = LeagueDataSO::IsOnMainScreen() ? onScreen + Time::Delta() : 0.f;
      }
      if (rankUp) PlayRankupAnim(50, 0.5f, 3, 1);
      if (won) PlayCrownAcquisitionAnim(8);
    }
  }
  LogEventLeagueRank();
}

void OpenLeagueButton::OnClick() {
  m_LeagueDataSO->RefreshBotOnlineStatus(false, true);
  const auto board = LeagueManager::leagueLeaderboardUI();
  if (!board) return;
  board->isAutoUpdateView = true;
  LeagueManager::ShowAndStackLeaguePopup(board, this);
}

void OpenLeagueButton::OnPlayerDataChanged() {
  if (!m_LeagueDataSO->IsLeagueOver()) UpdateView(true);
}

void OpenLeagueButton::UpdateView(bool isAvailable) {
  if (isAvailable) {
    const int rank = m_LeagueDataSO->GetPlayerRank(m_LeagueDataSO->localPlayer());
    const LeagueDivision* division = m_LeagueDataSO->GetCurrentDivision(false);
    const RewardGroupInfo* info = division ? division->GetRewardInfoByRank(rank) : nullptr;
    // Decides which text rankText returns, so it is set before that call. Both texts are then
    // hidden, because the previous update may have shown the other one.
    m_HasReward = info != nullptr;
    m_RankText->object()->SetActive(false);
    m_RankText_NoReward->object()->SetActive(false);
    const Ref<Text> shown = rankText();
    shown->SetText(m_HasReward ? fmt::format("#{}", rank)
                               : Localization::Translate("League_RankNoReward", {{"Rank", std::to_string(rank)}}));
    // The last promoted rank still counts as inside: with a count of 10, rank 10 gets the zone's
    // colour and rank 11 the other. Without a division the zone's colour is used.
    shown->SetColor(division && rank > division->m_PlayerGetPromotedCount ? m_BelowPromotionZoneTextColor
                                                                          : m_AbovePromotionZoneTextColor);
    shown->object()->SetActive(true);
    if (m_NextInText) m_NextInText->object()->SetActive(false);
    if (m_HasReward) {
      Ref<Sprite> icon;
      // Stays -1 when the reward holds neither items nor currencies, which keeps the quantity text
      // hidden.
      int quantity = -1;
      int key = -1;
      // Items go before currencies, and just the first entry is shown, without ranking the rest.
      if (!info->generalItems.empty()) {
        const auto& [item, amount] = *info->generalItems.begin();
        if (const auto pack = item.As<QZGachaPack>()) {
          icon = pack->miniThumbnailImage();
          key = 3;
        } else {
          icon = item->GetThumbnailImage();
          key = 2;
        }
        quantity = static_cast<int>(amount.value);
      } else if (!info->currencyItems.empty()) {
        const auto& [type, amount] = *info->currencyItems.begin();
        icon = m_LeagueDataSO->configLeaderboardUI().GetIconByCurrencyType(type);
        key = 0;
        quantity = static_cast<int>(amount.value);
      }
      // A key without an entry leaves the icon at its present size.
      if (const float* edge = thumbnailImageSizeDict.Find(key)) m_CurrentRewardImage->rect()->SetSize({*edge, *edge});
      m_CurrentRewardImage->object()->SetActive(true);
      m_CurrentRewardImage->SetSprite(icon);
      if (m_RewardQuantityText) {
        m_RewardQuantityText->SetText(fmt::format("x{}", quantity));
        m_RewardQuantityText->object()->SetActive(quantity > 1);
      }
    } else {
      m_CurrentRewardImage->object()->SetActive(false);
    }
    m_OpenButton->SetInteractable(true);
    m_AvailableGroup->SetActive(true);
    m_UnavailableGroup->SetActive(false);
    if (m_HasRewardGroup) m_HasRewardGroup->SetActive(m_HasReward);
    if (m_NoRewardGroup) m_NoRewardGroup->SetActive(!m_HasReward);
  } else {
    rankText()->object()->SetActive(false);
    if (m_NextInText) m_NextInText->object()->SetActive(true);
    m_CurrentRewardImage->object()->SetActive(false);
    m_OpenButton->SetInteractable(false);
    if (m_TimeBox) m_TimeBox->SetActive(true);
    if (unlockTxt) unlockTxt->object()->SetActive(false);
    m_AvailableGroup->SetActive(false);
    m_UnavailableGroup->SetActive(true);
  }
  UpdateTimeLeftText(isAvailable);
}

void OpenLeagueButton::UpdateTimeLeftText(bool isAvailable) {
  // The two times share the box: only the one of the state shows.
  if (m_TimeLeftToResetLeague) m_TimeLeftToResetLeague->object()->SetActive(isAvailable);
  if (m_TimeLeftToNextLeague) m_TimeLeftToNextLeague->object()->SetActive(!isAvailable);
  if (isAvailable && m_TimeLeftToResetLeague) {
    m_TimeLeftToResetLeague->SetText(
        QZExtensionMethods::GetRemainingTimeInShort(*m_LeagueDataSO->timeLeftUntilDivisionEnds()));
  } else if (!isAvailable && m_TimeLeftToNextLeague) {
    m_TimeLeftToNextLeague->SetText(QZExtensionMethods::ToRemainingTime(*m_LeagueDataSO->timeLeftUntilLeagueEnds(), 2));
  }
}

void OpenLeagueButton::EnableLockedUI(bool isEnable) {
  m_OpenButton->SetInteractable(!isEnable);
  m_AvailableGroup->SetActive(!isEnable);
  m_UnavailableGroup->SetActive(isEnable);
  // UpdateView doesn't switch the time box on in the running state, so leaving the locked state
  // has to do it here.
  if (m_TimeBox) m_TimeBox->SetActive(!isEnable);
  if (!unlockTxt) return;
  unlockTxt->object()->SetActive(isEnable);
  if (!isEnable) return;
  std::string medal;
  if (const auto manager = CurrencyManager::Instance())
    medal = manager->GetCurrencySO(CurrencyType::Medal)->InlineSprite();
  // The threshold and the medal go in as one value; the tags size and lower only the sprite that
  // follows the number.
  unlockTxt->SetValue(
      "Value", fmt::format("{}<size=45><voffset=-5>{}", m_LeagueDataSO->configLeague().m_UnlockTrophyThreshold, medal));
}

void OpenLeagueButton::PlayRankupAnim(float distance, float arrowMovingDuration, int loops, float fadeOutDuration) {
  if (m_ArrowCanvasGroup && m_ArrowImage) {
    m_ArrowCanvasGroup->SetAlpha(1);
    const Ref<UiRect> arrow = UiRect::Of(m_ArrowImage);
    tween::Kill(m_ArrowImage);
    // Back to rest first, so a repeated climb covers the full distance. With the values of StartUp
    // the arrow rises 50 in half a second, three times over, and then fades for one second.
    arrow->SetAnchoredPosition(m_OriginalArrowAnchoredPos);
    const Ref<UiGroup> group = m_ArrowCanvasGroup;
    tween::MoveAnchored(arrow, m_OriginalArrowAnchoredPos + Vec2{0, distance}, arrowMovingDuration)
        .Ease(Ease::OutQuad)
        .Loops(loops)
        .OnComplete(this, [group, fadeOutDuration] { FadeOut(group, fadeOutDuration); });
  }
  const Ref<SceneObject> rank = rankText()->object();
  // The rank shrinks from 2.5 times its size to normal in half a second.
  rank->SetLocalScale({2.5f, 2.5f, 0});
  tween::Scale(rank, 1.f, 0.5f);
  // Marks the climb as shown, even when there is no arrow to move.
  m_LeagueDataSO->SetRankChangedData(k_RankChangedDataKey, {0, 0});
}

void OpenLeagueButton::PlayCrownAcquisitionAnim(float numOfCrowns) {
  const auto manager = CurrencyManager::Instance();
  if (manager && m_DailyTrophyAnimPoint) {
    // One copy for each button, made on first use, so changing its colour weight leaves the shared
    // material alone.
    if (!flash && m_MaskColorOnlyMaterial) flash = CloneAsset(m_MaskColorOnlyMaterial);
    const Vec3 from{Screen::Size().x * 0.5f, Screen::Size().y * 0.5f, 0};
    // The crowns may still be flying when the main screen, and this button with it, is gone.
    const Ref<OpenLeagueButton> self(this);
    manager->PlayAcquireAnimation(
        CurrencyType::Crown, numOfCrowns, from, m_DailyTrophyAnimPoint->Position(),
        [self] {
          if (!self) return;
          // All landed: each graphic wears its own material again.
          for (const auto& [graphic, material] : self->graphics) {
            if (graphic) graphic->SetMaterial(material);
          }
        },
        [self](float) {
          if (!self || !self->flash) return;
          // Weight 0 first, so that putting the material on causes no flash by itself; the
          // callback below raises it.
          self->flash->colorWeight = 0;
          for (const auto& [graphic, material] : self->graphics) {
            if (graphic) graphic->SetMaterial(self->flash);
          }
        },
        [self](float) {
          if (!self) return;
          if (const auto sounds = SoundManager::Instance()) sounds->PlaySFX(GeneralSFX::UIFillUpPremiumCurrency, 1.f);
          if (const auto haptics = HapticManager::Instance()) haptics->PlayFlashHaptic(HapticTypes::HeavyImpact);
          // Crowns can land closer together than the quarter second a punch lasts, so the running
          // punch is ended before the next begins and the scales don't pile up.
          tween::Kill(self->object(), true);
          tween::PunchScale(self->object(), Vec3(0.1f), 0.25f, 5, 1.f);
          if (!self->flash) return;
          tween::Kill(self->flash, true);
          // The tween works on the material alone and doesn't need the button: the weight jumps to
          // 0.5 and falls to 0 in a quarter second.
          const Ref<UiMaterial> material = self->flash;
          tween::Value(material, 0.5f, 0.f, 0.25f, [material](float weight) { material->colorWeight = weight; });
        });
  }
  // Cleared even when the animation can't run, so an old win isn't kept for the next showing.
  m_LeagueDataSO->SetCrownChangedData(k_RankChangedDataKey, {0, 0});
}

void OpenLeagueButton::LogEventLeagueRank() {
  const int rank = m_LeagueDataSO->GetPlayerRank(m_LeagueDataSO->localPlayer());
  auto& table = m_LeagueDataSO->LeaguePlayedTimeToReachRankTable();
  // A rank without an entry in the table is not recorded, nor is anything once the division is
  // over.
  if (!table.Find(rank) || m_LeagueDataSO->IsDivisionOver()) return;
  const DateTime now = LeagueDataSO::GetCurrentTime();
  const auto stamp = [&](int r) {
    if (auto* entry = table.Find(r); entry && entry->PlayedTimeToReachRank) entry->PlayedTimeToReachRank->SetValue(now);
  };
  // First place also counts as reaching 2 and 3, and second as reaching 3; other ranks stamp just
  // their own entry.
  if (rank == 1) {
    stamp(1), stamp(2), stamp(3);
  } else if (rank == 2) {
    stamp(2), stamp(3);
  } else {
    stamp(rank);
  }
}

}  // namespace qz
