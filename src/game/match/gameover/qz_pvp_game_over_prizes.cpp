/*
 * Draws the box of an arena and carries out what the player picks on the end screen: continuing,
 * multiplying the prize by a video, or getting the battle's entry fee back. Starting the
 * multiplier video stops the arc, and the grant then reads the factor from it, recounts the labels
 * and pays the extra. The flags m_Continued and m_IsMultiplyMoney keep these paths apart, so a
 * prize is multiplied at most once and not after the player has continued.
 */
#include "game/match/gameover/qz_pvp_game_over_ui.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_item.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/battle_bet/battle_bet_arena_variable.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/localization_helper.h"
#include "game/framework/motion/vorovi_graphics.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/home/mode_variable.h"
#include "game/items/modules/reward_modules.h"
#include "game/items/requirements.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/gameover/multiplier_rewards_data_so.h"
#include "game/match/gameover/qz_multiply_reward_arc.h"
#include "game/packs/dock/pack_dock_manager.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/gacha_packs_collection.h"
#include "game/packs/model/qz_scripted_gacha_packs.h"
#include "game/shop/ads/rv_button_behavior.h"

// The end screen's prizes: the factors of rank and mode, the box, and what the player's choices pay.

namespace qz {

// --- The box ---------------------------------------------------------------------------------------------------------

Ref<GachaPack> QZPvPGameOverUI::GetRandomGachaPack(const Ref<PvPArenaSO>& arena) {
  // One draw serves the whole screen, so repeated calls name the same box. The flag, not the
  // pointer, marks the draw as done: an arena that yields no pack gives null again, while a call
  // without a QZPvPArenaSO leaves the draw open.
  if (m_PackChosen) return m_CachedGachaPack;
  const Ref<QZPvPArenaSO> qzArena = arena.As<QZPvPArenaSO>();
  if (!qzArena) return nullptr;
  m_PackChosen = true;
  // A remaining scripted pack goes before the random collection.
  if (const Ref<QZScriptedGachaPacks> scripted = qzArena->ScriptedGachaBoxes(); scripted && scripted->isRemainPack()) {
    m_CachedGachaPack = scripted->currentManualGachaPack();
  } else if (const auto module = qzArena->GetReward<RandomGachaPackRewardModule>();
             module && module->gachaPackCollection()) {
    m_CachedGachaPack = module->gachaPackCollection()->GetRandom();
  }
  return m_CachedGachaPack;
}

// --- The player's choices ------------------------------------------------------------------------------------------

void QZPvPGameOverUI::OnContinueBtnClicked() {
  // Finish ends the match and hides the screen, so a second press must not get through even if the
  // button is still clickable.
  if (m_Continued) return;
  m_Continued = true;
  m_ContinueButton->SetInteractable(false);
  if (multiplyRVButton) multiplyRVButton->SetInteractable(false);
  // Counts offers that were shown after a win and passed up. AfterBoardAnimation sets the count
  // back to zero when a promoted arc is shown.
  if (!m_IsFTUE && m_IsVictory && !m_IsMultiplyMoney && m_IsShowMultiplyRewards)
    if (const Ref<PPrefIntVariable> promoted = m_MultiplierRewardsDataSO->promotedSetCountVar())
      promoted->SetValue(promoted->value() + 1);
  Finish();
}

void QZPvPGameOverUI::OnMultiplyRVStartWatchAds() {
  SetActive(multiplyRVButton, false);
  // The arc has to stand still before the video, because the grant reads MultiplierResult after
  // it.
  if (multiplyRewardArc) multiplyRewardArc->StopRun();
}

// Takes the first two zones as upper bounds, both inclusive. With zones of 2 and 3, a factor of 2
// is easy, 2.5 medium and 4 hard. Without an arc there are no zones and the hard colour is used.
Color QZPvPGameOverUI::MultiplierColor(float multiplier) const {
  const auto& zones =
      multiplyRewardArc ? multiplyRewardArc->GetSegmentInfos() : std::vector<MultiplyRewardArc::SegmentInfo>{};
  if (!zones.empty() && multiplier <= zones[0].multiplier) return multiplierTextColorEasy;
  if (zones.size() > 1 && multiplier <= zones[1].multiplier) return multiplierTextColorMedium;
  return multiplierTextColorHard;
}

void QZPvPGameOverUI::ShowMultiplier(float factor, Color color) {
  for (const Ref<Text>& text : multiplyRewardTxtList) {
    if (!text) continue;
    text->SetText(fmt::format("x{}", factor));
    text->SetColor(color);
  }
}

void QZPvPGameOverUI::OnChangeMultiplier(float value) {
  // The list shows the arc's own result, while the colour and the two labels below follow the
  // value passed in.
  ShowMultiplier(multiplyRewardArc ? multiplyRewardArc->MultiplierResult() : value, MultiplierColor(value));
  if (m_MultiplierRewardsText) {
    m_MultiplierRewardsText->object()->SetActive(true);
    m_MultiplierRewardsText->SetText(fmt::format("x{}", value));
  }
  if (m_MultiplierText) m_MultiplierText->SetText(fmt::format("X{} Rewards", value));
}

void QZPvPGameOverUI::OnMultiplyRVRewardGranted(const RewardGrantedEventData&) {
  // A grant that arrives twice, or after the player has continued, changes nothing and pays
  // nothing.
  if (m_IsMultiplyMoney || m_Continued || !multiplyRewardArc) return;
  if (m_CanvasGroupVisibilityMultiply) m_CanvasGroupVisibilityMultiply->Hide();
  if (m_CanvasGroupVisibilitySkipAddGroup) m_CanvasGroupVisibilitySkipAddGroup->Hide();
  m_IsMultiplyMoney = true;
  const float factor = multiplyRewardArc->MultiplierResult();
  // To() is the number the label is heading for, so the product is right even if the first count
  // is still running. A prize of 25 at factor 1.5 gives 37.5, which half-even rounding turns into
  // 38.
  if (m_WinPrizeText) CountTo(m_WinPrizeText, m_WinPrizeText->To(), RoundHalfEven(m_WinPrizeText->To() * factor));
  if (m_LosePrizePlus) CountTo(m_LosePrizePlus, m_LosePrizePlus->To(), m_LosePrizePlus->To() * factor);
  ShowMultiplier(factor, MultiplierColor(factor));
  SetActive(multiplyRVButton, false);
  if (multiplyRewardAnimSequence) multiplyRewardAnimSequence->Play();
  // With the video button hidden, the continue button may stretch over the freed width.
  if (const Ref<LayoutItem> item = m_ContinueButton->object()->Get<LayoutItem>()) item->SetFlexible(kHorizontal, 1.f);
  if (m_ContinueButtonText)
    m_ContinueButtonText->SetText(LocalizationHelper::TranslateTerm(LocalizationTerm::Text_Continue));
  Start(PlayMultiplierSound());
  const std::string kind = multiplyRewardArc->IsPromoted() ? "Promoted" : "Normal";
  const Mode chosen = _currentChosenModeVariable->value();
  const std::string where = chosen == Mode::Normal ? "SinglePvP" : chosen == Mode::Battle ? "BattlePvP" : "None";
  GameEventHandler::Invoke(MonetizationEventCode::MultiplierRewards, kind, where, chosen);
  // The match's own coins were paid when the screen showed; the video adds what its factor makes of them.
  showing.result.PayVideoMultiplier(factor, kind);
}

Routine QZPvPGameOverUI::PlayMultiplierSound() {
  co_await Seconds(0.25f);
  PlaySound(SFX::Multiplier);
}

void QZPvPGameOverUI::OnBattleEnterFeeGetBackRVRewardGranted(const RewardGrantedEventData&) {
  const Ref<QZPvPArenaSO> arena = m_ArenaSO.As<QZPvPArenaSO>();
  if (!arena) return;
  const auto fee = arena->CurrencyEntryFee(CurrencyType::Standard);
  if (!fee) return;
  // A missing bet arena counts as index 0, so the event then carries 1, the same as for the first
  // arena.
  const Ref<QZPvPArenaSO> bet = m_BattleBetArenaVariable ? m_BattleBetArenaVariable->value() : nullptr;
  GameEventHandler::Invoke(MonetizationEventCode::GetBack, (bet ? bet->index() : 0) + 1, std::string("GameOverUI"));
  // Warns without stopping: the fee is still paid back below.
  if (m_GetBackResourceProvider.GetLocation() == ResourceLocation::None ||
      m_GetBackResourceProvider.GetItemId().empty())
    LogWarning("GetBack ResourceProvider Is Null");
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  if (!wallet) return;
  const float amount = fee->requiredAmountOfCurrency;
  // The fee is credited here, before the animation, which therefore just shows coins that the
  // wallet already has.
  wallet->Acquire(CurrencyType::Standard, amount, m_GetBackResourceProvider.GetLocation(),
                  m_GetBackResourceProvider.GetItemId());
  const Vec3 from = m_BattleEntryFeeGetBackButton ? m_BattleEntryFeeGetBackButton->object()->Position() : Vec3(0.f);
  const Vec3 to = m_LosePrizeText ? m_LosePrizeText->object()->Position() : from;
  // The total has to outlive this method and carry over from one animation step to the next, hence
  // the shared pointer. Parts of 100 and 50 count the label from 0 to 100 and then from 100 to
  // 150.
  auto running = std::make_shared<float>(0.f);
  wallet->PlayAcquireAnimation(
      CurrencyType::Standard, amount, from, to,
      [this] {
        // Undoes the arrangement Show made for a lost battle, where the fee group stands in place
        // of the continue button.
        SetActive(m_BattleEntryFeeGetBackGroup, false);
        SetActive(m_ContinueButton, true);
      },
      {},
      [this, running](float part) {
        SetActive(m_LosePrizeText, false);
        SetActive(m_LosePrizePlus, true);
        CountTo(m_LosePrizePlus, *running, *running + part);
        *running += part;
      });
}

}  // namespace qz
