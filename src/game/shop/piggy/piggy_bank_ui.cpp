/*
 * Two components present one piggy bank whose gems, level and timers live in a shared manager
 * asset. The screen polls that asset each frame, reduces it to one of three states, and reloads
 * when the state changes: it points the buy button at the current level's product, repaints, and
 * raises a Load event that makes the small shortcut reload too. Both also listen to the gem value,
 * so a change repaints them without waiting for a new state. A purchase alters the bank through
 * grants registered at creation, while the purchase event separately drives analytics and the
 * level-up animation. The shortcut opens the screen by raising an event, so neither holds a
 * reference to the other.
 */
#include "game/shop/piggy/piggy_bank_ui.h"

#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/home/home_events.h"
#include "game/home/play/selecting_mode_ui_flow.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/iap/qz_pack_iap_handler.h"
#include "game/shop/piggy/piggy_bank_manager_so.h"
#include "game/shop/shop_events.h"

namespace qz {

// The REQUIRED fields are used below without a null check. The optional references are tested
// first, so a layout may leave them out.
ENGINE_DESCRIBE(PiggyBankUI) {
  FIELD(m_SliderAnimationDuration).Note("Seconds.");
  FIELD(m_AnimationLeveUpDuration).Note("Seconds.");
  REQUIRED(m_CanvasGroupMain);
  FIELD(m_CloseButton);
  FIELD(m_Avatar);
  FIELD(m_LevelText);
  FIELD(m_SavedGemText);
  FIELD(m_SliderCurrentGems);
  FIELD(m_CurrentGemBubbleText);
  FIELD(m_ClaimText);
  FIELD(m_Sunburnt);
  FIELD(m_LoseItButton);
  FIELD(m_BuyButton);
  FIELD(m_IAPBuyButton);
  FIELD(m_BuyButtonGrayScale);
  FIELD(m_BoxTextStatus);
  FIELD(m_StatusTexts);
  FIELD(m_DescriptionText);
  REQUIRED(m_PiggyBankManagerSO);
  ACTION(OnHide);
  ACTION(OnCloseClick);
  ACTION(OnLoseItClick);
}

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Starts from the blueprint text, not the text now on show, because the placeholder is gone once a
// value has been written. A blueprint of "+{value}" with "3" gives "+3", and the next call can
// fill it again.
std::string Fill(TextAdapter& text, std::string_view key, const std::string& value) {
  return ReplaceAll(text.blueprintText(), key, value);
}

}  // namespace

void PiggyBankUI::OnCreate() {
  HideGroupUntilShown(m_CanvasGroupMain->object());
  GameEventHandler::AddActionEvent(PiggyBankAction::Show, this, &PiggyBankUI::OnShow);
  GameEventHandler::AddActionEvent(PiggyBankAction::Hide, this, &PiggyBankUI::OnHide);
  GameEventHandler::AddActionEvent(IAPEventCode::OnProcessPurchase, this, &PiggyBankUI::OnProcessPurchase);
  m_PiggyBankManagerSO->CurrentGem()->onValueChanged.Add(this, &PiggyBankUI::CurrentGem_OnValueChanged);
  if (m_CloseButton) m_CloseButton->onClick.Add(this, &PiggyBankUI::OnCloseClick);
  if (m_LoseItButton) m_LoseItButton->onClick.Add(this, &PiggyBankUI::OnLoseItClick);
  // Breaking the bank is part of the purchase itself, so that a purchase pays one fill, once.
  for (const auto& [number, levelSO] : m_PiggyBankManagerSO->Levels()) {
    if (!levelSO || !levelSO->IAPProductSO) continue;
    // The grant captures the manager rather than the screen, so breaking the bank touches no
    // widget. The screen learns of it through the gem listener and its own polling.
    QZPackIAPHandler::AddGrant(levelSO->IAPProductSO, this, [manager = m_PiggyBankManagerSO] {
      manager->UpgradeLevel();
      manager->ResetDeault();
    });
  }
}

void PiggyBankUI::OnDestroy() {
  // EnumValue lets codes of different enum types share one list. A code added in OnCreate must be
  // added here as well, or its handler outlives the component.
  for (const EnumValue code : {EnumValue(PiggyBankAction::Show), EnumValue(PiggyBankAction::Hide),
                               EnumValue(IAPEventCode::OnProcessPurchase)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  m_PiggyBankManagerSO->CurrentGem()->onValueChanged.Remove(this, &PiggyBankUI::CurrentGem_OnValueChanged);
}

void PiggyBankUI::OnStart() {
  // Read before any tween runs, since LevelUp scales relative to this size and returns to it.
  if (m_Avatar) m_AvatarOriginalScale = m_Avatar->object()->LocalScale();
  // Seeds the state without reloading. UpdateState then refines it: a full bank whose countdown is
  // over moves from Full to Timeout here.
  m_PiggyBankState = m_PiggyBankManagerSO->IsEnoughReward() ? PiggyBankState::Full : PiggyBankState::NotFull;
  UpdateState();
  // SetState does nothing when the seeded state was already right, so the first load has to be
  // asked for explicitly.
  OnLoad();
}

// Brings everything in line with the current level. The product is set again on each load because
// the level may have moved up since the last one. The Load event goes out after the screen's own
// repaint, and a timed-out bank then opens the screen.
void PiggyBankUI::OnLoad() {
  const auto level = m_PiggyBankManagerSO->GetPiggyBankCurrent();
  if (m_IAPBuyButton && level && level->IAPProductSO) m_IAPBuyButton->OverrideSetup(level->IAPProductSO);
  UpdateView();
  GameEventHandler::Invoke(PiggyBankAction::Load);
  if (m_PiggyBankState == PiggyBankState::Timeout) ShowFrom(AUTOMATICALLY_ACTION);
}

void PiggyBankUI::OnFrame() {
  // The state is refreshed first so that the buttons and the status text drawn in the same frame
  // agree with it.
  UpdateState();
  UpdateButtonGroup();
  UpdateStatusText();
  PiggyHandle();
}

void PiggyBankUI::SetState(PiggyBankState state) {
  // OnFrame gets here each frame. Without this test, each frame would restart the slider tween and
  // raise Load again, which in turn restarts the shortcut's count.
  if (state == m_PiggyBankState) return;
  // Stored before OnLoad, which reads the field to choose colours, texts and whether to open the
  // screen.
  m_PiggyBankState = state;
  OnLoad();
}

void PiggyBankUI::UpdateState() {
  const bool full = m_PiggyBankManagerSO->IsEnoughReward();
  const bool timedOut = m_PiggyBankManagerSO->IsTimeOutReward();
  // Fullness is tested first, so a bank below capacity is NotFull whatever its timer says. Timeout
  // then takes precedence over Full.
  SetState(!full ? PiggyBankState::NotFull : timedOut ? PiggyBankState::Timeout : PiggyBankState::Full);
}

void PiggyBankUI::UpdateButtonGroup() {
  const PiggyBankState state = m_PiggyBankState;
  if (m_LoseItButton) m_LoseItButton->object()->SetActive(state == PiggyBankState::Timeout);
  // Despite its name, m_IsAnimationBuyComplete is true from the purchase until the midpoint of the
  // level-up animation. It keeps the button from taking a second tap during that time.
  if (m_BuyButton) m_BuyButton->SetInteractable(state != PiggyBankState::NotFull && !m_IsAnimationBuyComplete);
  if (m_BuyButtonGrayScale) m_BuyButtonGrayScale->SetGrayscale(state == PiggyBankState::NotFull);
  if (m_CloseButton) m_CloseButton->object()->SetActive(state != PiggyBankState::Timeout);
}

// Runs each frame so that the countdown keeps moving, and also from UpdateView so that a newly
// shown text is filled at once. A state without a configured text is tolerated: the size falls
// back to 0 and nothing is written.
void PiggyBankUI::UpdateStatusText() {
  TextAdapter* text = m_StatusTexts.Find(m_PiggyBankState);
  // The countdown's numbers and letters stand at the size of the status text that holds them.
  const int size = text ? text->tagSize() : 0;
  std::string value;
  switch (m_PiggyBankState) {
    case PiggyBankState::Timeout:
      value = m_PiggyBankManagerSO->GetRemainingTimeout(size, size);
      break;
    case PiggyBankState::Full:
      value = m_PiggyBankManagerSO->GetRemainingTimeHandle(size, size);
      break;
    case PiggyBankState::NotFull: {
      const auto level = m_PiggyBankManagerSO->GetPiggyBankCurrent();
      value = std::to_string(level ? level->PerKill : 0);
      break;
    }
  }
  if (text) text->SetText(Fill(*text, "{value}", value));
}

// Polled each frame, so the manager's stored flags are what make its effects happen once per fill.
void PiggyBankUI::PiggyHandle() {
  if (!m_PiggyBankManagerSO->IsEnoughReward() || !m_PiggyBankManagerSO->IsDisplayed()) return;
  // Comes before the early return below, so the countdown is started even if this fill has already
  // opened the screen.
  m_PiggyBankManagerSO->ActiveTime();
  if (m_PiggyBankManagerSO->IsOpenFullPiggy()) return;
  // Marked before showing, so the next frame finds the flag set and does not open the screen again
  // after the player closes it.
  m_PiggyBankManagerSO->ActiveShowOpenPiggy();
  ShowFrom(AUTOMATICALLY_ACTION);
}

void PiggyBankUI::UpdateView() {
  const auto level = m_PiggyBankManagerSO->GetPiggyBankCurrent();
  const int capacity = level ? level->SavedGems() : 0;
  const int gems = m_PiggyBankManagerSO->CurrentGem()->value();
  const int number = m_PiggyBankManagerSO->CurrentLevel()->value();
  const PiggyBankState state = m_PiggyBankState;
  if (m_Avatar && level) m_Avatar->SetSprite(level->Avatar);
  if (m_LevelText) m_LevelText->SetText(FormatText("LV. {0}", number));
  if (m_SavedGemText) m_SavedGemText->SetText(FormatText("{0}", capacity));
  m_CurrentGemBubbleText.SetText(Fill(m_CurrentGemBubbleText, "{value}", std::to_string(gems)));
  if (m_SliderCurrentGems) {
    // The upper bound is at least 1, so a missing level or a zero capacity does not collapse the
    // range to 0..0.
    m_SliderCurrentGems->SetRange(0, static_cast<float>(std::max(capacity, 1)));
    // The first load starts at the target, so the bar appears in place without moving. Later loads
    // start from wherever the bar stands: at 30 with 45 gems held, it runs from 30 to 45, even if
    // an earlier tween was cut short.
    const float from = m_Loaded ? m_SliderCurrentGems->value() : static_cast<float>(gems);
    tween::Value(m_SliderCurrentGems, from, static_cast<float>(gems), m_SliderAnimationDuration,
                 [slider = m_SliderCurrentGems](float value) { slider->SetValue(value); });
    if (const auto fill = m_SliderCurrentGems->fillRect()) {
      if (const auto image = fill->object()->Get<Image>()) {
        image->SetColor(state == PiggyBankState::NotFull ? m_PiggyBankManagerSO->SliderNotFullColor()
                                                         : m_PiggyBankManagerSO->SliderFullColor());
      }
    }
  }
  // Set after the starting value has been chosen, so that from the next call on the slider is
  // animated.
  m_Loaded = true;
  SetActive(m_Sunburnt, state != PiggyBankState::NotFull);
  if (const auto bubble = m_CurrentGemBubbleText.gameObject()) bubble->SetActive(state == PiggyBankState::NotFull);
  if (const auto claim = m_ClaimText.gameObject()) claim->SetActive(state != PiggyBankState::NotFull);
  for (auto& [each, text] : m_StatusTexts) {
    if (const auto shown = text.gameObject()) shown->SetActive(each == state);
  }
  for (const auto& [each, box] : m_BoxTextStatus) SetActive(box, each == state);
  UpdateStatusText();
  const auto next = m_PiggyBankManagerSO->GetPiggyBankNextLevel();
  std::string description = m_DescriptionText.blueprintText();
  description = ReplaceAll(description, "{savedgems}", std::to_string(capacity));
  // The description speaks of the level after this one: at level 2 the placeholder becomes 3. The
  // two replacements below take their numbers from that next level.
  description = ReplaceAll(description, "{level}", std::to_string(number + 1));
  description = ReplaceAll(description, "{nextsavedgems}", std::to_string(next ? next->SavedGems() : 0));
  description = ReplaceAll(description, "{nextperkill}", std::to_string(next ? next->PerKill : 0));
  if (m_PiggyBankManagerSO->IsMaxLevel()) {
    // At the top level there is no further level to announce, so the text ends before its first
    // break: "A<br>B" becomes "A". Text without a break is left whole.
    if (const size_t cut = description.find("<br>"); cut != std::string::npos) description.resize(cut);
  }
  m_DescriptionText.SetText(description);
  PiggyBankProgressionEvent("Start");
}

// Reports a status once per level across sessions by storing a key built from the status and the
// level's own key. UpdateView calls this on each repaint, so the stored key is what prevents
// repeats. While the bank is not displayed nothing is stored, so the event can still go out later.
void PiggyBankUI::PiggyBankProgressionEvent(const std::string& status) {
  if (!m_PiggyBankManagerSO->IsDisplayed()) return;
  const auto level = m_PiggyBankManagerSO->GetPiggyBankCurrent();
  if (!level) return;
  const std::string key = status + "-KeyPiggyBankProgressionEvent-" + level->m_Key;
  if (Preferences::HasKey(key)) return;
  GameEventHandler::Invoke(ProgressionEvent::PiggyBank, status, m_PiggyBankManagerSO->GetLevelPiggyBank(level));
  Preferences::SetInt(key, 1);
}

void PiggyBankUI::ShowFrom(std::string_view source) { OnShow(EventParams::Of(std::string(source))); }

void PiggyBankUI::OnShow(const EventParams& parameters) {
  if (!m_PiggyBankManagerSO->IsDisplayed()) return;
  // A source is recorded only when the screen goes from hidden to shown. Showing it again while it
  // is open sends no second Start and keeps the original source for the matching Complete.
  if (const auto source = parameters.TryGet<std::string>(0); source && !m_IsShow) {
    m_ActionPopupName = *source;
    GameEventHandler::Invoke(DesignEvent::PopupGroup, std::string("PiggyBank"), *source, std::string("Start"));
  }
  m_IsShow = true;
  m_CanvasGroupMain->Show();
}

void PiggyBankUI::OnHide() {
  if (!m_PiggyBankManagerSO->IsDisplayed()) return;
  // Tested before m_IsShow is cleared below, so hiding a screen that is not open reports nothing.
  if (!m_ActionPopupName.empty() && m_IsShow) {
    GameEventHandler::Invoke(DesignEvent::PopupGroup, std::string("PiggyBank"), m_ActionPopupName,
                             std::string("Complete"));
  }
  m_IsShow = false;
  m_CanvasGroupMain->Hide();
}

void PiggyBankUI::OnCloseClick() {
  // Repeats the rule behind hiding the close button, so a click that still arrives in Timeout has
  // no effect.
  if (m_PiggyBankState != PiggyBankState::Timeout) OnHide();
}

void PiggyBankUI::OnLoseItClick() {
  m_PiggyBankManagerSO->ResetDeault();
  // Repaints without hiding the screen. The state field itself moves at the next UpdateState,
  // which reloads again once the bank reads as below capacity.
  OnLoad();
}

void PiggyBankUI::OnProcessPurchase(const EventParams& parameters) {
  const auto button = parameters.Find<KV_IAPButton>(1);
  // Purchase events are broadcast, so those made with other buttons, or carrying no button, are
  // ignored here.
  if (!button || button != m_IAPBuyButton) return;
  PiggyBankProgressionEvent("Complete");
  m_IsAnimationBuyComplete = true;
  Start(LevelUp());
}

// The purchase has already broken the bank and moved it up; the picture swells, takes the new level's look at its
// largest, and settles.
Routine PiggyBankUI::LevelUp() {
  // Each half takes half the configured time: with the default 0.5 seconds, 0.25 to swell and 0.25
  // to settle.
  const float half = m_AnimationLeveUpDuration / 2;
  // The target is a multiple of the stored original scale, not of the current one, so repeated
  // purchases do not make the picture grow further each time.
  if (m_Avatar) tween::Scale(m_Avatar->object(), m_AvatarOriginalScale * 1.2f, half).Ease(Ease::OutQuad);
  if (m_LevelText) tween::Scale(m_LevelText->object(), 1.2f, half);
  co_await Seconds(half);
  // Cleared at the midpoint, so from here the state alone decides whether the buy button responds.
  m_IsAnimationBuyComplete = false;
  OnLoad();
  if (const auto sounds = SoundManager::Instance()) sounds->PlaySFX(QZSFX::UIUpgrade, 1.f);
  if (m_Avatar) tween::Scale(m_Avatar->object(), m_AvatarOriginalScale, half).Ease(Ease::InQuad);
  if (m_LevelText) tween::Scale(m_LevelText->object(), 1.f, half);
}

// Repaints but leaves the state alone. If this change filled or emptied the bank, the next OnFrame
// notices and does the full reload.
void PiggyBankUI::CurrentGem_OnValueChanged(const ValueDataChanged<int>& change) { UpdateView(); }

ENGINE_DESCRIBE(PiggyBankShortcut) {
  FIELD(m_IsMainScene);
  FIELD(m_Avatar);
  FIELD(m_Button);
  FIELD(m_CurrentGemSlider);
  FIELD(m_TimeReward);
  FIELD(m_GetFull);
  FIELD(m_BubbleTextValue);
  FIELD(m_Sunburnt);
  REQUIRED(m_CanvasGroupVisibility);
  REQUIRED(m_PiggyBankManagerSO);
  ACTION(OnClick);
  ACTION(OnLoad);
  ACTION(HandleOnEnablePlayModePopup);
  ACTION(HandleOnDisablePlayModePopup);
}

void PiggyBankShortcut::OnCreate() {
  HideGroupUntilShown(object());
  if (m_Button) m_Button->onClick.Add(this, &PiggyBankShortcut::OnClick);
  // The screen raises Load at the end of its own repaint, which is how the shortcut follows state
  // changes such as a countdown running out.
  GameEventHandler::AddActionEvent(PiggyBankAction::Load, this, &PiggyBankShortcut::OnLoad);
  GameEventHandler::AddActionEvent(PiggyAction::CalcPerKill, this, &PiggyBankShortcut::PiggyActionCalcPerKill);
  GameEventHandler::AddActionEvent(PlayModePopup::Enable, this, &PiggyBankShortcut::HandleOnEnablePlayModePopup);
  GameEventHandler::AddActionEvent(PlayModePopup::Disable, this, &PiggyBankShortcut::HandleOnDisablePlayModePopup);
  SelectingModeUIFlow::OnCheckFlowCompleted().Add(this, &PiggyBankShortcut::TrackSelectMode);
  m_PiggyBankManagerSO->CurrentGem()->onValueChanged.Add(this, &PiggyBankShortcut::CurrentGem_OnValueChanged);
  m_PiggyBankManagerSO->CurrentLevel()->onValueChanged.Add(this, &PiggyBankShortcut::CurrentLevel_OnValueChanged);
}

void PiggyBankShortcut::OnDestroy() {
  for (const EnumValue code : {EnumValue(PiggyBankAction::Load), EnumValue(PiggyAction::CalcPerKill),
                               EnumValue(PlayModePopup::Enable), EnumValue(PlayModePopup::Disable)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  m_PiggyBankManagerSO->CurrentGem()->onValueChanged.Remove(this, &PiggyBankShortcut::CurrentGem_OnValueChanged);
  m_PiggyBankManagerSO->CurrentLevel()->onValueChanged.Remove(this, &PiggyBankShortcut::CurrentLevel_OnValueChanged);
}

void PiggyBankShortcut::OnStart() {
  // Seeds the start of the count, so the first load does not climb up from 0.
  m_CurrentGems = static_cast<float>(m_PiggyBankManagerSO->CurrentGem()->value());
  if (m_IsMainScene && m_PiggyBankManagerSO->IsDisplayed()) {
    if (!m_PiggyBankManagerSO->IsShowTheFirstTime()) {
      // The first time the bank is shown on the main scene it starts empty, so gems counted before
      // then are dropped. The flag set next keeps later starts from emptying it again.
      m_PiggyBankManagerSO->CurrentGem()->SetValue(0);
      m_PiggyBankManagerSO->ActiveShowTheFirstTime();
      GameEventHandler::Invoke(PiggyBankAction::Show, std::string(PiggyBankUI::AUTOMATICALLY_ACTION));
    }
    Show();
  }
  OnLoad();
}

void PiggyBankShortcut::Show() {
  if (m_PiggyBankManagerSO->IsDisplayed()) m_CanvasGroupVisibility->Show();
}

void PiggyBankShortcut::Hide() { m_CanvasGroupVisibility->Hide(); }

void PiggyBankShortcut::TrackSelectMode(Ref<SelectingModeUIFlow> flow) {
  if (!m_PiggyBankManagerSO->IsDisplayed()) return Hide();
  const auto& flags = SelectingModeUIFlow::RunFlags();
  // True when the player left the scene with one of the three mode windows open and no box-slot
  // animation is due. With HasPlayAnimBoxSlot set, the shortcut shows whatever the other flags
  // say.
  const bool chooserBack = !flags.HasPlayAnimBoxSlot &&
                           (flags.HasExitedSceneWithPlayModeUIShowing || flags.HasExitedSceneWithBossUIShowing ||
                            flags.HasExitedSceneWithBattleBetUIShowing);
  if (chooserBack) {
    Hide();
  } else {
    Show();
  }
  // Makes the start of the count equal to its end, so the reload below shows the current number
  // without climbing to it.
  m_CurrentGems = static_cast<float>(m_PiggyBankManagerSO->CurrentGem()->value());
  OnLoad();
}

void PiggyBankShortcut::OnLoad() {
  const bool full = m_PiggyBankManagerSO->IsEnoughReward();
  const bool timedOut = m_PiggyBankManagerSO->IsTimeOutReward();
  const auto level = m_PiggyBankManagerSO->GetPiggyBankCurrent();
  if (m_Sunburnt) m_Sunburnt->SetActive(full);
  if (m_Avatar && level) m_Avatar->SetSprite(level->SmallAvatar);
  const int capacity = level ? level->SavedGems() : 0;
  const auto gems = static_cast<float>(m_PiggyBankManagerSO->CurrentGem()->value());
  if (m_CurrentGemSlider) {
    m_CurrentGemSlider->SetRange(0, static_cast<float>(std::max(capacity, 1)));
    if (const auto fill = m_CurrentGemSlider->fillRect()) {
      if (const auto image = fill->object()->Get<Image>()) {
        Color color = m_PiggyBankManagerSO->SliderNotFullColor();
        // The timed-out colour is used on the main scene only. Elsewhere a full bank has the full
        // colour even after its countdown.
        if (m_IsMainScene && full) {
          color = timedOut ? m_PiggyBankManagerSO->SliderTimeOutColor() : m_PiggyBankManagerSO->SliderFullColor();
        } else if (full) {
          color = m_PiggyBankManagerSO->SliderFullColor();
        }
        image->SetColor(color);
      }
    }
  }
  // Two counts running together would fight over the same slider and text. Stopping the old one
  // also drops its pending Hide, and the new count decides that afresh.
  counting_.Stop();
  // m_CurrentGems moves only when a count finishes. If a count from 10 to 20 is stopped halfway
  // and the gems become 25, the new one runs from 10 to 25.
  counting_ = Start(CountUp(m_CurrentGems, gems, m_IsMainScene ? 0.f : 1.f));
}

Routine PiggyBankShortcut::CountUp(float from, float to, float duration) {
  const auto show = [this](float value) {
    // The slider takes the fraction while the text takes the nearest whole number, with halves
    // going to the even one in the default rounding mode. Going from 10 to 20 over 1 second, at
    // 0.25 the slider is at 12.5 and the text says 12.
    const int whole = static_cast<int>(std::nearbyint(value));
    if (m_CurrentGemSlider) m_CurrentGemSlider->SetValue(value);
    m_BubbleTextValue.SetText(ReplaceAll(m_BubbleTextValue.blueprintText(), "{value}", std::to_string(whole)));
    // Asks the manager, not the animated number, so the full mark appears from the first step of
    // the count.
    const bool full = m_PiggyBankManagerSO->IsEnoughReward();
    if (m_GetFull) m_GetFull->SetActive(full && !m_IsMainScene);
    if (m_TimeReward) m_TimeReward->object()->SetActive(full && m_IsMainScene);
  };
  // A duration of 0, used on the main scene, skips the loop and with it the division by duration.
  for (float t = 0; t < duration; t += Time::Delta()) {
    show(from + (to - from) * (t / duration));
    co_await NextFrame();
  }
  // The loop ends before the fraction reaches 1, so the exact final value is written here.
  show(to);
  m_CurrentGems = to;
  // Off the main scene the shortcut is a brief notice: it counts, shakes, stays one more second
  // and hides itself.
  if (!m_IsMainScene && duration > 0) {
    tween::ShakeScale(object(), 0.5f, {.strength = Vec3(0.5f, 0.5f, 0.f), .vibrato = 10, .randomness = 90.f});
    co_await Seconds(1.f);
    Hide();
  }
}

void PiggyBankShortcut::OnFrame() {
  if (!m_TimeReward) return;
  // Adding 0.5 before the cast rounds to the nearest whole size, so 23.6 becomes 24 rather than
  // 23.
  const int size = static_cast<int>(m_TimeReward->fontSize() + 0.5f);
  m_TimeReward->SetText(m_PiggyBankManagerSO->GetRemainingTimeHandle(size, size));
}

void PiggyBankShortcut::OnClick() {
  GameEventHandler::Invoke(PiggyBankAction::Show, std::string(PiggyBankUI::MANUALY_ACTION));
}

void PiggyBankShortcut::CurrentGem_OnValueChanged(const ValueDataChanged<int>& change) { OnLoad(); }

// Decides visibility from the kills reported: 0 hides the shortcut, 3 shows it. Off the main scene
// it also stays hidden until the bank has had its first showing. An event without a number leaves
// the visibility as it was.
void PiggyBankShortcut::PiggyActionCalcPerKill(const EventParams& parameters) {
  if (!m_PiggyBankManagerSO->IsDisplayed() || (!m_PiggyBankManagerSO->IsShowTheFirstTime() && !m_IsMainScene)) {
    return Hide();
  }
  if (const auto kills = parameters.TryGet<int>(0)) {
    if (*kills < 1) {
      Hide();
    } else {
      Show();
    }
  }
}

void PiggyBankShortcut::HandleOnEnablePlayModePopup() {
  if (m_PiggyBankManagerSO->IsDisplayed()) Hide();
}

void PiggyBankShortcut::HandleOnDisablePlayModePopup() {
  if (m_PiggyBankManagerSO->IsDisplayed()) Show();
}

}  // namespace qz
