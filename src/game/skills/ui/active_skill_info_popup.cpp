/*
 * Runs the popup of a skill, from opening it to equipping the skill, along with the two lesson
 * steps that use it. ShowDetails puts the chosen skill into the inner card, and from then on
 * skill() reads it back from there, so the card is the one place that knows what is shown.
 * UpdateView derives the count, its colour and the equip button from that skill and the manager's
 * item in use, and runs again on skill events. The show and hide events switch the object on and
 * off and move the gear tabs out of the way and back.
 */
#include "game/skills/ui/active_skill_info_popup.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/framework/localization_helper.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/garage/tabs/gear_tab_selection.h"
#include "game/items/item_manager_so.h"
#include "game/items/modules/presentation_modules.h"
#include "game/shop/toast_ui.h"
#include "game/skills/active_skill_caster.h"
#include "game/skills/skills_events.h"
#include "game/skills/ui/active_skill_card_offers.h"
#include "game/skills/ui/active_skill_card_ui.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillInfoPopup) {
  REQUIRED(m_SkillNameText);
  REQUIRED(m_ActiveSkillCardUI);
  REQUIRED(m_SkillDescriptionText);
  FIELD(m_ActiveSkillCardRVOffer);
  FIELD(m_ActiveSkillCardFreeOffer);
  REQUIRED(m_EquipButton);
  FIELD(m_EquipGrayscaleUI);
  REQUIRED(m_EquipText);
  FIELD(m_NormalCardQuantityTextColor);
  FIELD(m_ZeroCardQuantityTextColor);
  REQUIRED(m_CardQuantityText);
  REQUIRED(m_ActiveSkillManagerSO);
}

Ref<ActiveSkillSO> ActiveSkillInfoPopup::skill() const { return m_ActiveSkillCardUI->activeSkillSO(); }

void ActiveSkillInfoPopup::OnCreate() {
  // Has to be read before UpdateView first writes the text, or the placeholder would be lost.
  cardQuantityBlueprint = m_CardQuantityText->text();
  m_EquipButton->onClick.Add(this, &ActiveSkillInfoPopup::OnEquipButtonClicked);
  GetOnStartShowEvent().Subscribe(this, &ActiveSkillInfoPopup::OnStartShow);
  GetOnStartHideEvent().Subscribe(this, &ActiveSkillInfoPopup::OnStartHide);
  GetOnEndHideEvent().Subscribe(this, &ActiveSkillInfoPopup::OnEndHide);
  GameEventHandler::AddActionEvent(ActiveSkillManagementEventCode::OnSkillUsed, this,
                                   &ActiveSkillInfoPopup::UpdateView);
  GameEventHandler::AddActionEvent(ActiveSkillManagementEventCode::OnSkillCardChanged, this,
                                   &ActiveSkillInfoPopup::UpdateView);
  ObjectFindCache<ActiveSkillInfoPopup>::Add(this);
}

void ActiveSkillInfoPopup::OnStart() { object()->SetActive(false); }

void ActiveSkillInfoPopup::OnDestroy() {
  m_EquipButton->onClick.RemoveAll(this);
  GetOnStartShowEvent().Unsubscribe(this, &ActiveSkillInfoPopup::OnStartShow);
  GetOnStartHideEvent().Unsubscribe(this, &ActiveSkillInfoPopup::OnStartHide);
  GetOnEndHideEvent().Unsubscribe(this, &ActiveSkillInfoPopup::OnEndHide);
  GameEventHandler::RemoveActionEvent(ActiveSkillManagementEventCode::OnSkillUsed, this);
  GameEventHandler::RemoveActionEvent(ActiveSkillManagementEventCode::OnSkillCardChanged, this);
  ObjectFindCache<ActiveSkillInfoPopup>::Remove(this);
}

void ActiveSkillInfoPopup::OnStartShow() {
  object()->SetActive(true);
  if (const Ref<GearTabSelection> tabs = ObjectFindCache<GearTabSelection>::Get()) tabs->Hide();
}

void ActiveSkillInfoPopup::OnStartHide() {
  if (const Ref<GearTabSelection> tabs = ObjectFindCache<GearTabSelection>::Get()) tabs->Show();
}

// Deactivated only at the end of the hide, so that the hide can play out on an active object.
void ActiveSkillInfoPopup::OnEndHide() { object()->SetActive(false); }

void ActiveSkillInfoPopup::ShowDetails(Ref<ActiveSkillSO> chosen) {
  if (!chosen) return;
  object()->SetActive(true);
  // Comes before UpdateView, which gets its skill from this card and returns early while there is
  // none.
  m_ActiveSkillCardUI->Initialize(chosen, m_ActiveSkillManagerSO);
  m_SkillNameText->SetText(chosen->GetDisplayName());
  const auto description = chosen->GetModule<DescriptionItemModule>();
  m_SkillDescriptionText->SetText(description ? description->description : std::string());
  if (m_ActiveSkillCardRVOffer) m_ActiveSkillCardRVOffer->Initialize(chosen);
  UpdateView();
  Show();
}

void ActiveSkillInfoPopup::UpdateView() {
  const Ref<ActiveSkillSO> shown = skill();
  if (!shown) return;
  const int cards = shown->GetNumOfCards();
  std::string text = cardQuantityBlueprint;
  const std::string count = fmt::format("{}", std::min(cards, ActiveSkillCardUI::k_MaxCardQuantityDisplay));
  if (const size_t at = text.find("{value}"); at != std::string::npos) {
    text.replace(at, 7, count);
  } else {
    text = count;
  }
  m_CardQuantityText->SetText(text);
  m_CardQuantityText->SetColor(cards < 1 ? m_ZeroCardQuantityTextColor : m_NormalCardQuantityTextColor);
  m_ActiveSkillCardUI->UpdateView();
  const bool equipped = m_ActiveSkillManagerSO->currentItemInUse() == Ref<ItemSO>(shown);
  // Three looks: equipped is greyed and takes no taps; not equipped with no cards is greyed but
  // still takes taps, so that OnEquipButtonClicked can show its toast; not equipped with cards is
  // normal.
  SetEquipButtonInteractable(!equipped, equipped || cards < 1,
                             LocalizationHelper::TranslateTerm(equipped ? LocalizationTerm::Text_Equipped
                                                                        : LocalizationTerm::ButtonTitle_Equip));
}

void ActiveSkillInfoPopup::SetEquipButtonInteractable(bool interactable, bool grayscale, const std::string& text) {
  m_EquipButton->SetInteractable(interactable);
  if (m_EquipGrayscaleUI) m_EquipGrayscaleUI->SetGrayscale(grayscale);
  m_EquipText->SetText(text);
}

void ActiveSkillInfoPopup::OnEquipButtonClicked() {
  const Ref<ActiveSkillSO> shown = skill();
  if (!shown) return;
  if (shown->GetNumOfCards() < 1) {
    ToastUI::Show("Need at least 1");
    return;
  }
  // Nothing is redrawn here; UpdateView is subscribed to OnSkillUsed and OnSkillCardChanged.
  m_ActiveSkillManagerSO->Use(shown);
}

// Leaves out the claim and equip buttons, which the lessons need. It sets the enabled flag, apart
// from the interactable flag that UpdateView controls, and reaches inactive children too.
void ActiveSkillInfoPopup::SetButtonsEnabled(bool enabled) {
  const Ref<Button> claim = m_ActiveSkillCardFreeOffer ? m_ActiveSkillCardFreeOffer->button() : nullptr;
  for (const Ref<Button>& each : object()->GetAllInChildren<Button>(Inactive::Include)) {
    if (each && each != claim && each != m_EquipButton) each->SetEnabled(enabled);
  }
}

void ActiveSkillInfoPopup::DisableAllButtons() { SetButtonsEnabled(false); }
void ActiveSkillInfoPopup::EnableAllButtons() { SetButtonsEnabled(true); }

void ActiveSkillInfoPopup::StartTutorialClaimFreeSkillCard(std::function<void()> onClaimCompleted,
                                                           std::function<void()> onEquipCompleted) {
  // Without a free offer neither callback is ever run.
  if (!m_ActiveSkillCardFreeOffer) return;
  if (m_ActiveSkillCardRVOffer) m_ActiveSkillCardRVOffer->object()->SetActive(false);
  m_ActiveSkillCardFreeOffer->object()->SetActive(true);
  // The skill is taken from the inner card, so ShowDetails must have run first. Once the claim is
  // over, the video offer returns, the claim callback runs and only then is the equip step armed.
  m_ActiveSkillCardFreeOffer->Initialize(skill(), [this, onClaimCompleted, onEquipCompleted] {
    if (m_ActiveSkillCardRVOffer) m_ActiveSkillCardRVOffer->object()->SetActive(true);
    m_ActiveSkillCardFreeOffer->object()->SetActive(false);
    if (onClaimCompleted) onClaimCompleted();
    StartTutorialEquipSkillCard(onEquipCompleted);
  });
}

void ActiveSkillInfoPopup::StartTutorialEquipSkillCard(std::function<void()> onCompleted) {
  // One-time: runs after the regular equip handler, which was added first.
  auto id = std::make_shared<ListenerId>();
  *id = m_EquipButton->onClick.Add(this, [this, id, onCompleted] {
    m_EquipButton->onClick.Remove(*id);
    if (onCompleted) onCompleted();
  });
}

}  // namespace qz
