/*
 * Hands out cards of one skill in two ways: after a rewarded video, renewed daily, or as a single
 * free claim. Both offers get their skill through Initialize and end in GrantSkillCards, which
 * turns a skill and a count into generated cards and passes them to the unpack event. The video
 * offer keeps its next due time in Preferences under the skill's item ID, and its view is derived
 * from that stored time and the clock. The free offer grants inside a Wallet transaction and then
 * tells its owner through a callback.
 */
#include "game/skills/ui/active_skill_card_offers.h"

#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/economy/resource_location_provider.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/helpers/date_time_extensions.h"
#include "game/items/reward_group_info.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/packs_events.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/shop/ads/rv_ticket_state_handle.h"
#include "game/skills/active_skill_caster.h"

namespace qz {

namespace {

// Fills the first "{value}" only, and works on a copy, so the caller's blueprint keeps its
// placeholder for the next fill. "x{value}" with 5 gives "x5"; a text without the placeholder is
// dropped and plain "5" is returned.
std::string WithValue(std::string text, int value) {
  if (const size_t at = text.find("{value}"); at != std::string::npos) {
    text.replace(at, 7, fmt::format("{}", value));
    return text;
  }
  return fmt::format("{}", value);
}

// Month first and zero-padded, the same layout as the default in GetUpcomingRewardTime, because
// the text written here is parsed back there.
std::string InvariantText(DateTime t) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.Month(), t.Day(), t.Year(), t.Hour(), t.Minute(),
                     t.Second());
}

void SetActiveIfChanged(const Ref<SceneObject>& target, bool active) {
  if (target && target->IsActiveSelf() != active) target->SetActive(active);
}

}  // namespace

ENGINE_DESCRIBE(ActiveSkillCardRVOffer) {
  FIELD(m_CardQuantity);
  FIELD(m_IconImage);
  FIELD(m_CardQuantityText);
  FIELD(m_RemainingTimeToRefillText);
  FIELD(m_RefillPanelGO);
  FIELD(m_EnabledRVButtonGO);
  FIELD(m_DisabledRVButtonGO);
  FIELD(m_RVButton);
  FIELD(m_Button);
  FIELD(m_RVIconImage);
  FIELD(m_RVTicketStateHandle);
}

ENGINE_DESCRIBE(ActiveSkillCardFreeOffer) {
  FIELD(m_CardQuantity);
  FIELD(m_IconImage);
  FIELD(m_CardQuantityText);
  REQUIRED(m_ClaimButton);
}

// With no skill or no generator this returns silently and raises nothing. Otherwise the cards are
// only handed on with OnUnpackStart; no card count is changed here.
void GrantSkillCards(const Ref<ActiveSkillSO>& skill, int quantity) {
  const auto generator = GachaCardGenerator::Instance();
  if (!skill || !generator) return;
  RewardGroupInfo group;
  group.generalItems[skill] = DiscountableValue{static_cast<float>(quantity), 0.f};
  const auto cards = generator->Generate(group);
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, nullptr, nullptr);
}

void ActiveSkillCardRVOffer::OnCreate() {
  // Keeps the authored text with its placeholder, since Initialize writes the filled text over it.
  if (m_CardQuantityText) quantityBlueprint = m_CardQuantityText->text();
  if (m_RVButton) m_RVButton->OnRewardGranted.Add(this, &ActiveSkillCardRVOffer::OnRewardGranted);
  if (m_RVTicketStateHandle && m_RVIconImage)
    m_RVTicketStateHandle->StartFrom(UiRect::Of(m_RVIconImage->object())->anchoredPosition());
}

void ActiveSkillCardRVOffer::OnEnable() { m_UpdateViewCoroutine = Start(RefreshEverySecond()); }

// Each enable starts a new loop, so without this stop the loops would add up.
void ActiveSkillCardRVOffer::OnDisable() { m_UpdateViewCoroutine.Stop(); }

Routine ActiveSkillCardRVOffer::RefreshEverySecond() {
  for (;;) {
    UpdateView();
    co_await Seconds(1.f);
  }
}

void ActiveSkillCardRVOffer::Initialize(Ref<ActiveSkillSO> skill) {
  m_ActiveSkillSO = skill;
  if (m_IconImage && skill) m_IconImage->SetSprite(skill->GetThumbnailImage());
  if (m_CardQuantityText) m_CardQuantityText->SetText(WithValue(quantityBlueprint, m_CardQuantity));
  UpdateView();
}

DateTime ActiveSkillCardRVOffer::GetUpcomingRewardTime(const ActiveSkillSO& skill) {
  const std::string text =
      Preferences::GetString(skill.GetItemID() + "_RVPack_UpcomingRewardTime", "01/01/0001 00:00:00");
  // Text that can't be parsed counts like a missing entry: the smallest time, which leaves the
  // offer open.
  return DateTime::Parse(text).value_or(DateTime::Min());
}

void ActiveSkillCardRVOffer::SetUpcomingRewardTime(const ActiveSkillSO& skill, DateTime time) {
  Preferences::SetString(skill.GetItemID() + "_RVPack_UpcomingRewardTime", InvariantText(time));
}

void ActiveSkillCardRVOffer::UpdateView() {
  if (!m_ActiveSkillSO) return;
  const DateTime due = GetUpcomingRewardTime(*m_ActiveSkillSO);
  const DateTime now = DateTime::Now();
  // Strictly later, so at the due time itself the offer is still closed.
  const bool available = now > due;
  if (m_Button && m_Button->interactable() != available) m_Button->SetInteractable(available);
  SetActiveIfChanged(m_RefillPanelGO, !available);
  SetActiveIfChanged(m_DisabledRVButtonGO, !available);
  SetActiveIfChanged(m_EnabledRVButtonGO, available);
  if (m_CardQuantityText) SetActiveIfChanged(m_CardQuantityText->object(), available);
  if (!available && m_RemainingTimeToRefillText)
    m_RemainingTimeToRefillText->SetText(DateTimeExtensions::ToReadableTimeSpan(now, due, 2));
}

void ActiveSkillCardRVOffer::OnRewardGranted(const RewardGrantedEventData&) {
  if (!m_ActiveSkillSO) return;
  GrantSkillCards(m_ActiveSkillSO, m_CardQuantity);
  // Due at the next local midnight, not 24 hours later: a video watched at 23:50 opens the offer
  // again just after 00:00. It has to be stored before UpdateView below, which reads it back to
  // show the refill time.
  SetUpcomingRewardTime(*m_ActiveSkillSO, DateTime::Today().AddDays(1));
  RaiseAnalytics(LogSinkSource::SkillCard, static_cast<float>(m_CardQuantity),
                 ResourceLocationProvider(ResourceLocation::RV, "FreeSkill"));
  RaiseAnalytics(MonetizationEventCode::FreesSkill);
  UpdateView();
}

void ActiveSkillCardFreeOffer::OnStart() { m_ClaimButton->onClick.Add(this, &ActiveSkillCardFreeOffer::Claim); }

void ActiveSkillCardFreeOffer::Initialize(Ref<ActiveSkillSO> skill, std::function<void()> onClaimCompleted) {
  // Read once, before the text is first overwritten. Without the empty check a second Initialize
  // would take the filled text, say "x1", as its blueprint.
  if (m_CardQuantityText && quantityBlueprint.empty()) quantityBlueprint = m_CardQuantityText->text();
  m_ActiveSkillSO = skill;
  m_OnClaimCompleted = std::move(onClaimCompleted);
  if (m_IconImage && skill) m_IconImage->SetSprite(skill->GetThumbnailImage());
  if (m_CardQuantityText) m_CardQuantityText->SetText(WithValue(quantityBlueprint, m_CardQuantity));
}

void ActiveSkillCardFreeOffer::Claim() {
  if (!m_ActiveSkillSO) return;
  // The free cards are given once, ever, and what follows the claim is saved with them.
  Wallet::Transaction claim(ResourceLocation::None, m_ActiveSkillSO->GetItemID());
  claim.Then([this] {
    GrantSkillCards(m_ActiveSkillSO, m_CardQuantity);
    if (m_OnClaimCompleted) m_OnClaimCompleted();
  });
  // The claim key holds the skill's guid, so each skill has a claim of its own. When Commit
  // returns false the callback is still run, so a lesson waiting for it can move on.
  if (!claim.Claim("free_skill_cards/" + m_ActiveSkillSO->guid()).Commit() && m_OnClaimCompleted) m_OnClaimCompleted();
}

}  // namespace qz
