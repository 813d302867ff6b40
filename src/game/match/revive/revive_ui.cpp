/*
 * Shows the revive offer and turns whichever comes first, a button, a video or the end of the
 * countdown, into a single yes or no. `Show` stores the callback and starts the countdown, and
 * `Decide` hands over the answer and empties the callback. `Hide` and `Close` are separate steps:
 * the first ends the countdown and reports the popup as complete, the second takes the panel off
 * the screen.
 */
#include "game/match/revive/revive_ui.h"

#include <cmath>

#include "engine/core/strings.h"
#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/revive/revive_data_so.h"

namespace qz {

ENGINE_DESCRIBE(ReviveUI) {
  FIELD(m_CountdownProgressImage);
  FIELD(m_CountdownText);
  REQUIRED(m_NoThanksButton);
  FIELD(m_GemToReviveText);
  REQUIRED(m_ReviveByGemButton);
  FIELD(m_ReviveByRVButton);
  FIELD(m_RevivesLeftParams);
  REQUIRED(m_UIVisibility);
  FIELD(m_ShowHidePanelAnim);
  REQUIRED(m_ReviveDataSO);
  FIELD(m_BossMapSO);
}

namespace {}  // namespace

// Used for analytics only; the name is empty when the boss, its chassis or the name module is
// absent.
std::string ReviveUI::CurrentBossChassisName() const {
  const Ref<BossSO> boss = m_BossMapSO ? m_BossMapSO->currentBossSO() : nullptr;
  if (!boss || !boss->chassisSO) return {};
  const Ref<NameItemModule> name = boss->chassisSO->GetModule<NameItemModule>();
  return name ? name->displayName() : std::string();
}

int ReviveUI::GetCurrentBossID() const {
  return m_BossMapSO ? m_BossMapSO->BossNumber(m_BossMapSO->currentBossSO()) : 0;
}

void ReviveUI::OnCreate() {
  // `Show` fills in the price only once this text is initialized.
  m_GemToReviveText.Init();
  m_NoThanksButton->onClick.Add(this, &ReviveUI::OnNoThanksClicked);
  m_ReviveByGemButton->onClick.Add(this, &ReviveUI::OnReviveByGemClicked);
  if (m_ReviveByRVButton) {
    m_ReviveByRVButton->OnStartWatchAds.Add(this, &ReviveUI::OnStartWatchAds);
    m_ReviveByRVButton->OnFailedWatchAds.Add(this, &ReviveUI::OnFailedWatchAds);
    m_ReviveByRVButton->OnRewardGranted.Add(this, &ReviveUI::OnRewardGranted);
  }
}

void ReviveUI::Show(std::function<void(bool)> callback) {
  const int price = m_ReviveDataSO->requiredNumOfGemsToRevive();
  const auto currencies = CurrencyManager::Instance();
  const bool affordable = currencies && currencies->IsAffordable(CurrencyType::Premium, static_cast<float>(price));
  // This reflects the balance at opening time; the payment itself is still checked when the button
  // is tapped.
  m_ReviveByGemButton->SetInteractable(affordable);
  if (const Ref<GrayscaleUI> grey = m_ReviveByGemButton->object()->Get<GrayscaleUI>()) grey->SetGrayscale(!affordable);
  // Hidden anew at each opening; the countdown brings it back after its delay.
  m_NoThanksButton->object()->SetActive(false);
  if (m_RevivesLeftParams) {
    m_RevivesLeftParams->SetValue("RemainedReviveTimes", std::to_string(m_ReviveDataSO->remainedReviveTimes()), false);
    m_RevivesLeftParams->SetValue("MaxReviveTimes", std::to_string(m_ReviveDataSO->maxReviveTimes()));
  }
  if (m_GemToReviveText.isInitialized()) {
    // The text is built from the blueprint, not from what was last shown, so the placeholder is
    // still there at the next opening. A price of 30 turns "{value}" into "30".
    m_GemToReviveText.SetText(ReplaceAll(m_GemToReviveText.blueprintText(), "{value}", std::to_string(price)));
  }
  m_ReviveCallback = std::move(callback);
  // A countdown left from an earlier opening would go on counting from its old start and could
  // decline the new offer.
  m_StartCountdownCoroutine.Stop();
  m_StartCountdownCoroutine =
      Start(StartCountdown(m_ReviveDataSO->countdownTime(), m_ReviveDataSO->timeToShowNoThanksButton()));
  m_UIVisibility->ShowImmediately();
  if (m_ShowHidePanelAnim) m_ShowHidePanelAnim->Play();
  GameEventHandler::Invoke(DesignEvent::RevivePopup, CurrentBossChassisName(), std::string("Start"));
  GameEventHandler::Invoke(DesignEvent::RVShow, fmt::format("Revive_Boss{}", GetCurrentBossID()),
                           std::string("InMatch"));
}

// The panel stays visible and the callback stays pending, which lets a video run without the
// countdown.
void ReviveUI::Hide() {
  m_StartCountdownCoroutine.Stop();
  m_StartCountdownCoroutine = {};
  GameEventHandler::Invoke(DesignEvent::RevivePopup, CurrentBossChassisName(), std::string("Complete"));
}

void ReviveUI::Close() { m_UIVisibility->Hide(); }

// Real time: the fight stands still while the offer is open.
Routine ReviveUI::StartCountdown(int countdownTime, float timeToShowNoThanksButton) {
  const float startedAt = Time::RealNow();
  bool noThanksShown = false;
  for (;;) {
    const float elapsed = Time::RealNow() - startedAt;
    // With 10 seconds, 2.5 elapsed give a ratio of 0.25 and a fill of 0.75. A countdown of zero
    // counts as run out, which avoids the division.
    const float ratio = countdownTime > 0 ? elapsed / static_cast<float>(countdownTime) : 1.f;
    if (m_CountdownProgressImage)
      m_CountdownProgressImage->SetFillAmount(ratio < 0.f ? 1.f : 1.f - std::min(ratio, 1.f));
    if (m_CountdownText) {
      // Rounding up shows 8 when 7.5 seconds are left and keeps 1 on screen until the last second
      // is over; the clamp stops a late frame from showing a negative number.
      const int left =
          Clamp(static_cast<int>(std::ceil(static_cast<float>(countdownTime) - elapsed)), 0, countdownTime);
      m_CountdownText->SetText(std::to_string(left));
    }
    // The flag lets the button be activated just once in each countdown.
    if (!noThanksShown && elapsed >= timeToShowNoThanksButton) {
      noThanksShown = true;
      m_NoThanksButton->object()->SetActive(true);
    }
    if (elapsed > static_cast<float>(countdownTime)) {
      Decide(false);
      // Its own handle is cleared by `Hide`; the routine ends right after.
      Hide();
      co_return;
    }
    co_await NextFrame();
  }
}

// One decision for each opening: a second tap, a late video or the end of the countdown after a decision do nothing.
void ReviveUI::Decide(bool isRevive) {
  // Emptied before the call, so an answer that arrives while the callback runs finds nothing to
  // call.
  if (auto callback = std::exchange(m_ReviveCallback, nullptr)) callback(isRevive);
}

void ReviveUI::OnNoThanksClicked() {
  if (!IsWaitingForDecision()) return;
  Decide(false);
  Hide();
}

void ReviveUI::OnReviveByGemClicked() {
  if (!IsWaitingForDecision()) return;
  // The gems are the price of the decision: a refused payment revives nothing and the offer stays open.
  Wallet::Transaction revive(ResourceLocation::BossFight, "Revive");
  revive.Spend(CurrencyType::Premium, static_cast<float>(m_ReviveDataSO->requiredNumOfGemsToRevive()));
  // The answer must come after the commit, since a yes starts the revive at once.
  if (!revive.Commit()) return;
  Decide(true);
  Hide();
}

void ReviveUI::OnStartWatchAds() {
  // Ends the countdown so that it cannot decline the offer during the video. The decision stays
  // open for the video's result.
  if (IsWaitingForDecision()) Hide();
}

void ReviveUI::OnFailedWatchAds() {
  if (IsWaitingForDecision()) Start(DeclineAfterFailedVideo());
}

Routine ReviveUI::DeclineAfterFailedVideo() {
  // Real time is needed because the game's time scale is zero under the offer. If another answer
  // comes in during the wait, the `Decide` below has no effect.
  co_await RealSeconds(0.5f);
  Decide(false);
  // Starting a video has already run `Hide`; the check avoids reporting the popup as complete a
  // second time.
  if (IsCountingDown()) Hide();
}

void ReviveUI::OnRewardGranted(RewardGrantedEventData) {
  if (!IsWaitingForDecision()) return;
  // No `Hide` is needed here, as the start of the video has done it.
  Decide(true);
  GameEventHandler::Invoke(MonetizationEventCode::ReviveBoss, std::string("InMatch"), GetCurrentBossID());
}

}  // namespace qz
