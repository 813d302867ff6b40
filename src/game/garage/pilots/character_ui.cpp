/*
 * Runs the pilot screen: a stage filmed into a picture, a row of cards, and the button that opens
 * it. A card works out whether its pilot is unlocked, bought with gems or earned with videos, and
 * raises select and preview events. CharacterUI answers them: it puts the pilot on the stage,
 * fills the info box, stores the choice and brings the other cards in line. The stored choice,
 * read through ChosenPilot, decides which card is selected when the list is built, when the screen
 * opens and when the back button closes it.
 */
#include "game/garage/pilots/character_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture/render_texture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/texture_image.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/motion/vorovi_sequence.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/garage_events.h"
#include "game/garage/pilots/character_so.h"
#include "game/garage/pilots/character_system.h"
#include "game/home/shell/main_screen_ui.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/requirements.h"

namespace qz {

// The stage.

ENGINE_DESCRIBE(CharacterMainScene) {
  REQUIRED(m_CameraRenderer);
  REQUIRED(m_HolderModel);
  FIELD(m_CharacterManagerSO);
}

void CharacterMainScene::OnCreate() {
  // Square, as the picture that shows it; enough for the stage's share of the tallest screen.
  m_RenderTextureCharacter = RenderTexture::Create(900, 900);
  m_CameraRenderer->target = m_RenderTextureCharacter;
  // The camera stays off until CharacterUI::OnShow turns it on, so nothing is filmed for a closed
  // screen.
  m_CameraRenderer->SetEnabled(false);
}

void CharacterMainScene::OnDestroy() {
  // The texture was created by this component, so it is released here as well.
  if (m_RenderTextureCharacter) DestroyAsset(m_RenderTextureCharacter);
}

void CharacterMainScene::SetCameraEnable(bool enable) { m_CameraRenderer->SetEnabled(enable); }

// Replaces the figure on the stage. The old one goes first, so a null pilot, or one without a
// model, leaves the stage empty.
void CharacterMainScene::SpawnCharacter(Ref<CharacterSO> character) {
  if (m_CurrentCharacter) DestroyNow(m_CurrentCharacter->object());
  m_CurrentCharacter = nullptr;
  const Ref<SceneObject> model = character ? character->GetModelTemplateAsSceneObject() : nullptr;
  if (!model) return;
  const Ref<SceneObject> spawned = Instantiate(model, m_HolderModel);
  spawned->SetLocalScale(Vec3(0.8f));
  spawned->SetLocalPosition(Vec3(0.f, 0.05f, 0.f));
  spawned->SetLocalEuler(Vec3(0.f, 30.f, 0.f));
  spawned->SetLayerWithChildren(object()->layer());
  m_CurrentCharacter = spawned->Get<CharacterSystem>();
  // The pilot greets with its ready pose. SetActivePVP is not called here, so when that animation
  // ends CharacterSystem falls back to Idle and not to Control.
  if (m_CurrentCharacter) m_CurrentCharacter->SetCurrentState(CharacterState::ReadyFight);
}

// A cell.

ENGINE_DESCRIBE(CharacterCell) {
  FIELD(m_Avatar);
  FIELD(m_ButtonGroupRect);
  FIELD(m_PreviewButton);
  FIELD(m_SelectButton);
  FIELD(m_CurrentcyButton);
  FIELD(m_SelectButtonGrayScale);
  FIELD(m_UnlockButtonGrayScale);
  FIELD(m_RVBehavior);
  FIELD(m_RequiredGemText);
  FIELD(m_RequiredGemShadowText);
  FIELD(m_SelectText);
  FIELD(m_SelectedText);
  FIELD(m_LockPanel);
  FIELD(m_CurrencyLabel);
  FIELD(m_RVLabel);
  FIELD(m_OutlineNomal);
  FIELD(m_OutlineButton);
  FIELD(m_RequiredRVParamsManager);
  FIELD(m_SinkResourceLocation);
  ACTION(OnSelectButton);
  ACTION(OnPreviewButton);
  ACTION(OnBuyButton);
}

namespace {

// The name under which the screen reports itself to the main screen. Adding and removing must use
// the same one, or the main screen would go on counting the popup as open.
constexpr const char* kCovering = "PilotUI";

void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ScaleTo(const Ref<Button>& button, float scale, float duration) {
  if (!button) return;
  // A tween still running from an earlier call would go on writing the scale over the new one, so
  // it is ended first. A duration of zero then takes effect within this call, which lets
  // UpdateButton hide a button and OnPreview grow it straight after.
  tween::Kill(button->object());
  if (duration <= 0.f) {
    button->object()->SetLocalScale(Vec3(scale));
  } else {
    tween::Scale(button->object(), scale, duration);
  }
}

}  // namespace

void CharacterCell::OnCreate() {
  if (m_PreviewButton) m_PreviewButton->onClick.Add(this, &CharacterCell::OnPreviewButton);
  if (m_SelectButton) m_SelectButton->onClick.Add(this, &CharacterCell::OnSelectButton);
  if (m_CurrentcyButton) m_CurrentcyButton->onClick.Add(this, &CharacterCell::OnBuyButton);
  if (m_RVBehavior) m_RVBehavior->OnRewardGranted.Add(this, &CharacterCell::OnRewardGranted);
}

// Names the one-time claim of this pilot's unlocking; a key of "x" gives "pilot/x". The gem
// purchase and the video unlock both use it, so whichever commits first uses up the claim for
// both. Two pilots must therefore not share a key.
std::string CharacterCell::ClaimKey() const { return "pilot/" + (m_CharacterSO ? m_CharacterSO->m_Key : ""); }

void CharacterCell::InitData(Ref<CharacterSO> character) {
  m_CharacterSO = character;
  if (!m_CharacterSO) return;
  // A teaser card stops here: its buttons are hidden and Load is not run for it.
  // CharacterUI::OnShow skips such cards for the same reason, since Load would set up buttons for
  // a pilot that cannot be had.
  if (m_CharacterSO->IsFakeLock) {
    if (m_ButtonGroupRect) m_ButtonGroupRect->object()->SetActive(false);
    if (m_PreviewButton) m_PreviewButton->object()->SetActive(false);
    SetActive(m_LockPanel, true);
    return;
  }
  SetActive(m_LockPanel, false);
  Load();
}

void CharacterCell::Load() {
  // The state has to be worked out first, because UpdateButton chooses the buttons by m_State.
  UpdateState();
  UpdateAvatar();
  UpdateButton();
  // Reloading the buttons takes the outlines off; the chosen pilot's card keeps showing that it is the one.
  if (m_IsSelected && m_State == CharacterCellState::Unlocked) ShowSelected();
}

void CharacterCell::UpdateState() {
  m_State = m_CharacterSO && m_CharacterSO->IsUnlocked() ? CharacterCellState::Unlocked : CharacterCellState::Lock;
}

void CharacterCell::UpdateAvatar() {
  if (m_Avatar && m_CharacterSO) m_Avatar->SetSprite(m_CharacterSO->GetThumbnailImage());
}

void CharacterCell::SetButtonGroupHeight(float height, float duration) {
  if (!m_ButtonGroupRect) return;
  const Ref<UiRect> group = m_ButtonGroupRect;
  tween::Kill(group->object());
  // The width is read once and written back with the new height at every step, so the tween
  // changes the height alone.
  const float width = group->sizeDelta().x;
  if (duration <= 0.f) {
    group->SetSizeDelta({width, height});
    return;
  }
  tween::To(
      group->object(), [group] { return group->sizeDelta().y; },
      [group, width](float h) { group->SetSizeDelta({width, h}); }, height, duration);
}

void CharacterCell::UpdateButton() {
  if (!m_CharacterSO) return;
  // Whatever the state, the buttons start from scale zero and the group folds shut. The rest of
  // this method just prepares the one that fits; it becomes visible when OnPreview scales it up.
  ScaleTo(m_RVBehavior ? m_RVBehavior->object()->Get<Button>() : nullptr, 0.f, 0.f);
  ScaleTo(m_CurrentcyButton, 0.f, 0.f);
  ScaleTo(m_SelectButton, 0.f, 0.f);
  SetButtonGroupHeight(0.f, 0.2f);
  if (m_State == CharacterCellState::Unlocked) {
    if (m_CurrentcyButton) m_CurrentcyButton->SetInteractable(false);
    if (m_RVBehavior) m_RVBehavior->SetInteractable(false);
    SetActive(m_CurrencyLabel, false);
    SetActive(m_RVLabel, false);
    SetActive(m_OutlineNomal, false);
    SetActive(m_OutlineButton, false);
    if (m_SelectButton) m_SelectButton->object()->SetActive(true);
    return;
  }
  // A gem price is looked for first, so a pilot with both requirements is offered for gems. With
  // neither, m_Type stays as it was and no unlock button is prepared.
  if (const auto price = m_CharacterSO->GetUnlockRequirement<Requirement_Currency>()) {
    SetType(CharacterCellType::Currency);
    if (m_CurrentcyButton) m_CurrentcyButton->object()->SetActive(true);
    SetActive(m_CurrencyLabel, true);
    const std::string text = ToRoundedText(price->requiredAmountOfCurrency);
    if (m_RequiredGemText) m_RequiredGemText->SetText(text);
    if (m_RequiredGemShadowText) m_RequiredGemShadowText->SetText(text);
    // Depends on the balance at this moment: a price that cannot be paid leaves the button grey
    // and dead until the card is loaded again.
    const bool met = price->IsMeetRequirement();
    if (m_UnlockButtonGrayScale) m_UnlockButtonGrayScale->SetGrayscale(!met);
    if (m_CurrentcyButton) m_CurrentcyButton->SetInteractable(met);
  } else if (const auto videos = m_CharacterSO->GetUnlockRequirement<Requirement_RewardedAd>()) {
    SetType(CharacterCellType::RV);
    if (m_RVBehavior) {
      m_RVBehavior->object()->SetActive(true);
      m_RVBehavior->SetInteractable(true);
    }
    SetActive(m_RVLabel, true);
    if (m_RequiredRVParamsManager) {
      m_RequiredRVParamsManager->SetValue("WatchedRV", std::to_string(videos->progressRewardedAd()), false);
      m_RequiredRVParamsManager->SetValue("RequiredRV", std::to_string(videos->requiredRewardedAd));
    }
  }
}

// A toggle. The second press folds the card without raising an event, so the stage and the info
// box go on showing this pilot. On the first press the card opens before the event goes out, and
// CharacterUI::OnPreviewCell then folds the others.
void CharacterCell::OnPreviewButton() {
  if (m_IsPreview) {
    UnPreview();
    return;
  }
  OnPreview();
  OnPreviewAction.Raise(this);
}

// Opens the card's button group. The chosen pilot gets the "selected" text and a grey button that
// cannot be pressed; this is also where a card that lost the selection gets its live button back,
// as UnSelect touches just the outlines.
void CharacterCell::OnPreview() {
  m_IsPreview = true;
  SetActive(m_SelectText, !m_IsSelected);
  SetActive(m_SelectedText, m_IsSelected);
  SetActive(m_OutlineButton, m_IsSelected);
  SetButtonGroupHeight(125.f, 0.2f);
  if (m_SelectButton) m_SelectButton->SetInteractable(!m_IsSelected);
  if (m_SelectButtonGrayScale) m_SelectButtonGrayScale->SetGrayscale(m_IsSelected);
  const Ref<Button> video = m_RVBehavior ? m_RVBehavior->object()->Get<Button>() : nullptr;
  // One button is grown: Select for an unlocked pilot, otherwise the one matching the m_Type that
  // UpdateButton settled on.
  if (m_State == CharacterCellState::Unlocked) {
    ScaleTo(m_SelectButton, 1.f, 0.2f);
    ScaleTo(m_CurrentcyButton, 0.f, 0.f);
    ScaleTo(video, 0.f, 0.f);
  } else if (m_Type == CharacterCellType::RV) {
    ScaleTo(video, 1.f, 0.2f);
  } else if (m_Type == CharacterCellType::Currency) {
    ScaleTo(m_CurrentcyButton, 1.f, 0.2f);
  }
}

// Folds the card but leaves m_OutlineNomal lit, so the chosen pilot stays marked among the folded
// cards. Calling it on a card that is already folded changes nothing visible.
void CharacterCell::UnPreview() {
  m_IsPreview = false;
  SetButtonGroupHeight(0.f, 0.2f);
  ScaleTo(m_CurrentcyButton, 0.f, 0.2f);
  ScaleTo(m_RVBehavior ? m_RVBehavior->object()->Get<Button>() : nullptr, 0.f, 0.2f);
  ScaleTo(m_SelectButton, 0.f, 0.2f);
  SetActive(m_OutlineButton, false);
}

void CharacterCell::OnSelectButton() {
  if (m_IsSelected) {
    UnSelect();
  } else {
    Select();
  }
}

void CharacterCell::Select() {
  m_IsSelected = true;
  // The flag is set before the event because CharacterUI::OnSelectCell reads IsSelected() to
  // decide on the badge. The event goes out for a locked pilot too: it is then shown on the stage,
  // but neither stored nor given the selected look.
  OnSelectAction.Raise(this);
  if (!m_CharacterSO || !m_CharacterSO->IsUnlocked()) return;
  if (m_CharacterSO->IsNew()) {
    // Clearing the mark first means the analytics event is sent once for a new pilot, and not at
    // later selections.
    m_CharacterSO->SetNewItem(false);
    GameEventHandler::Invoke(LogFirebaseEventCode::NewDriverSelected);
  }
  ShowSelected();
}

void CharacterCell::ShowSelected() {
  if (m_SelectButton) m_SelectButton->SetInteractable(false);
  if (m_SelectButtonGrayScale) m_SelectButtonGrayScale->SetGrayscale(true);
  SetActive(m_OutlineNomal, true);
  SetActive(m_OutlineButton, true);
  SetActive(m_SelectText, false);
  SetActive(m_SelectedText, true);
}

void CharacterCell::UnSelect() {
  m_IsSelected = false;
  SetActive(m_OutlineNomal, false);
  SetActive(m_OutlineButton, false);
}

// Load comes first so that the card is in its unlocked state with the unlock buttons folded away.
// Select then makes the new pilot the chosen one through CharacterUI::OnSelectCell, without a
// further press from the player.
void CharacterCell::AfterUnlock() {
  Load();
  Select();
  // Select lit both outlines, but Load has just folded the button group, so the outline belonging
  // to the button goes off again.
  SetActive(m_OutlineButton, false);
  // A new pilot is a prize, and rings as a room won does.
  PlaySound(QZSFX::UIUnlockArena);
}

void CharacterCell::OnBuyButton() {
  if (!m_CharacterSO || m_CharacterSO->IsUnlocked()) return;
  const auto price = m_CharacterSO->GetUnlockRequirement<Requirement_Currency>();
  if (!price) return;
  // The gems and the pilot in one commit, once ever; a refused payment changes nothing.
  const Ref<CharacterSO> pilot = m_CharacterSO;
  // The card's place in the row, counted from one, identifies the purchase: the first card gives
  // "1".
  Wallet::Transaction buy(m_SinkResourceLocation, std::to_string(object()->SiblingIndex() + 1));
  buy.Spend(CurrencyType::Premium, price->requiredAmountOfCurrency);
  buy.Then([pilot] { pilot->TryUnlockIgnoreRequirement(true, true); }).Claim(ClaimKey());
  if (!buy.Commit()) return;
  AfterUnlock();
}

void CharacterCell::OnRewardGranted(RewardGrantedEventData) {
  if (!m_CharacterSO || m_CharacterSO->IsUnlocked()) return;
  const auto videos = m_CharacterSO->GetUnlockRequirement<Requirement_RewardedAd>();
  if (!videos) return;
  // The count joins the video's own commit, and so does the pilot once enough are watched.
  m_CharacterSO->UpdateRVWatched(1);
  // Read after the update above, so the new video is included.
  const int watched = videos->progressRewardedAd();
  if (m_RequiredRVParamsManager) {
    m_RequiredRVParamsManager->SetValue("WatchedRV", std::to_string(watched), false);
    m_RequiredRVParamsManager->SetValue("RequiredRV", std::to_string(videos->requiredRewardedAd));
  }
  // With three videos required, the first two grants just refresh the counter and the third opens
  // the unlock transaction.
  if (watched >= videos->requiredRewardedAd) {
    const Ref<CharacterSO> pilot = m_CharacterSO;
    Wallet::Transaction unlock(ResourceLocation::RV, std::to_string(object()->SiblingIndex() + 1));
    videos->AddPriceTo(unlock);
    unlock.Then([pilot] { pilot->TryUnlockIgnoreRequirement(true, true); }).Claim(ClaimKey());
    if (unlock.Commit()) AfterUnlock();
  }
  // Sent for every counted video, also for the one that unlocks the pilot. The second video on the
  // third card reports 3 and 2.
  GameEventHandler::Invoke(MonetizationEventCode::BuyCharacter, object()->SiblingIndex() + 1, watched);
}

// The screen.

ENGINE_DESCRIBE(CharacterUI) {
  FIELD(m_ScrollRect);
  REQUIRED(m_Content);
  FIELD(m_BackButton);
  FIELD(m_SelectedImage);
  FIELD(m_EZSelectedImageScale);
  FIELD(m_VORoviSequenceInfoBox);
  REQUIRED(m_MainCanvasGroup);
  FIELD(m_CharacterRaw);
  FIELD(m_NameText);
  FIELD(m_DescriptionText);
  FIELD(m_OutlineDescriptionText);
  FIELD(m_OutlineNameText);
  FIELD(m_GenderText);
  FIELD(m_AgeText);
  FIELD(m_HeightText);
  REQUIRED(m_CharacterCellPrefab);
  REQUIRED(m_CharacterManagerSO);
  FIELD(m_CharacterMainScene);
  FIELD(m_RotateSpeed);
  ACTION(OnShow);
  ACTION(OnHide);
  ACTION(OnBackButton);
  ACTION(EnableCanDrag);
  ACTION(DisableCanDrag);
}

void CharacterUI::OnCreate() {
  GameEventHandler::AddActionEvent(CharacterUIEvent::Show, this, &CharacterUI::OnShow);
  GameEventHandler::AddActionEvent(CharacterUIEvent::Hide, this, &CharacterUI::OnHide);
  if (m_BackButton) m_BackButton->onClick.Add(this, &CharacterUI::OnBackButton);
}

void CharacterUI::OnStart() {
  FindStage();
  BuildList();
}

void CharacterUI::OnDestroy() {
  // A screen destroyed while open has not been through OnHide, so its popup entry must be taken
  // off here.
  if (m_IsShown) {
    if (const Ref<MainScreenUI> screen = MainScreenUI::Instance()) screen->RemovePopup(kCovering);
  }
  GameEventHandler::RemoveActionEvent(CharacterUIEvent::Show, this);
  GameEventHandler::RemoveActionEvent(CharacterUIEvent::Hide, this);
}

// The stage is searched for across the scenes and may not be there yet when this screen starts.
// OnShow and OnHide therefore call this again; once the stage is found, the search is skipped and
// just the texture is assigned anew.
void CharacterUI::FindStage() {
  if (!m_CharacterMainScene) m_CharacterMainScene = FindInScenes<CharacterMainScene>();
  if (m_CharacterMainScene && m_CharacterRaw)
    m_CharacterRaw->SetTexture(m_CharacterMainScene->RenderTextureCharacter());
}

Ref<CharacterSO> CharacterUI::ChosenPilot() const {
  const auto chosen = m_CharacterManagerSO->PlayerCharacterSO();
  return chosen ? chosen->value().As<CharacterSO>() : nullptr;
}

// Can run a second time, from OnShow when the stage was missing, so the earlier cards are
// destroyed before new ones are made.
void CharacterUI::BuildList() {
  for (const Ref<CharacterCell>& cell : m_CharacterCells) {
    if (cell) DestroyNow(cell->object());
  }
  m_CharacterCells.clear();
  for (const Ref<ItemSO>& item : m_CharacterManagerSO->value()) {
    const Ref<CharacterCell> cell = Instantiate(m_CharacterCellPrefab, m_Content->object());
    cell->object()->SetActive(true);
    m_CharacterCells.push_back(cell);
    cell->InitData(item.As<CharacterSO>());
    // These handlers must be in place before the Select below: it is through OnSelectCell that the
    // chosen pilot first reaches the stage and the info box.
    cell->OnSelectAction.Add(this, &CharacterUI::OnSelectCell);
    cell->OnPreviewAction.Add(this, &CharacterUI::OnPreviewCell);
  }
  const Ref<CharacterSO> chosen = ChosenPilot();
  for (const Ref<CharacterCell>& cell : m_CharacterCells) {
    if (cell->characterSO() != chosen) continue;
    cell->Select();
    // Select lights the button's outline as well; folding the card turns it off and leaves the
    // plain outline.
    cell->UnPreview();
    break;
  }
}

void CharacterUI::OnShow() {
  if (!m_CharacterMainScene) {
    FindStage();
    BuildList();
  }
  // The gem buttons follow the balance as it is now, not as it was when the list was built.
  for (const Ref<CharacterCell>& cell : m_CharacterCells) {
    if (cell && cell->characterSO() && !cell->characterSO()->IsFakeLock) cell->Load();
  }
  // Runs after the reload, so the selected look and the folded state are applied to cards whose
  // buttons are up to date.
  SetCurrrentCharacter();
  if (m_CharacterMainScene) {
    m_CharacterMainScene->SetCameraEnable(true);
    // The stage usually holds a pilot already, put there by a selection or by OnBackButton;
    // respawning it would restart its animation for nothing.
    if (!m_CharacterMainScene->CurrentCharacter()) SpawnCharacter(ChosenPilot());
  }
  LoadInfo(ChosenPilot());
  m_MainCanvasGroup->Show();
  // A repeated show event must not add the popup twice, because OnHide removes it once.
  if (!m_IsShown) {
    if (const Ref<MainScreenUI> screen = MainScreenUI::Instance()) screen->AddPopup(kCovering);
  }
  m_IsShown = true;
  // With no card selected this stays at -1, which SnapToIndex clamps to the first card.
  int selected = -1;
  for (size_t i = 0; i < m_CharacterCells.size(); ++i) {
    if (m_CharacterCells[i]->IsSelected()) {
      selected = static_cast<int>(i);
      break;
    }
  }
  SnapToIndex(selected);
  GameEventHandler::Invoke(LogFirebaseEventCode::DriversMenuReached);
}

void CharacterUI::OnHide() {
  FindStage();
  if (m_CharacterMainScene) m_CharacterMainScene->SetCameraEnable(false);
  m_MainCanvasGroup->Hide();
  if (m_IsShown) {
    if (const Ref<MainScreenUI> screen = MainScreenUI::Instance()) screen->RemovePopup(kCovering);
  }
  m_IsShown = false;
  // Forgetting the previewed card makes the next preview count as a new one, so the info box plays
  // its entrance again even for the same pilot.
  m_CurrentCharacterCellPreview = nullptr;
}

void CharacterUI::OnBackButton() {
  OnHide();
  // Drops whatever was being previewed: the cards go back to the stored choice, all folded.
  SetCurrrentCharacter();
  // The stage shows the chosen pilot when the screen opens again.
  SpawnCharacter(ChosenPilot());
}

void CharacterUI::SpawnCharacter(Ref<CharacterSO> character) {
  if (m_CharacterMainScene) m_CharacterMainScene->SpawnCharacter(character);
}

void CharacterUI::LoadInfo(Ref<CharacterSO> character) {
  if (!character) return;
  if (const Ref<CharacterModule> info = character->GetModule<CharacterModule>()) {
    const std::string name = character->GetDisplayName();
    if (m_NameText) m_NameText->SetText(name);
    if (m_OutlineNameText) m_OutlineNameText->SetText(name);
    if (m_GenderText) m_GenderText->SetText(info->Gender());
    if (m_AgeText) m_AgeText->SetText(std::to_string(info->Age()));
    // The module holds the bare number, so "1.8" is shown as "1.8m".
    if (m_HeightText) m_HeightText->SetText(info->Height() + "m");
  }
  if (const Ref<DescriptionItemModule> description = character->GetModule<DescriptionItemModule>()) {
    if (m_DescriptionText) m_DescriptionText->SetText(description->description);
    if (m_OutlineDescriptionText) m_OutlineDescriptionText->SetText(description->description);
  }
}

void CharacterUI::OnPreviewCell(Ref<CharacterCell> characterCell) {
  // A different card replays the info box and replaces the figure. Opening the same card again
  // skips both, so the pilot keeps its pose and the angle it was turned to; just the selected
  // badge is played, and that when it is still at scale zero.
  if (characterCell != m_CurrentCharacterCellPreview) {
    if (m_VORoviSequenceInfoBox) {
      m_VORoviSequenceInfoBox->SetToStart();
      m_VORoviSequenceInfoBox->Play();
    }
    if (m_EZSelectedImageScale) {
      if (characterCell->IsSelected()) {
        m_EZSelectedImageScale->Play();
      } else {
        m_EZSelectedImageScale->SetToStart();
      }
    }
    m_CurrentCharacterCellPreview = characterCell;
    SpawnCharacter(characterCell->characterSO());
    LoadInfo(characterCell->characterSO());
  } else if (characterCell->IsSelected() && m_EZSelectedImageScale &&
             m_EZSelectedImageScale->object()->LocalScale().x == 0.f) {
    m_EZSelectedImageScale->Play();
  }
  // Keeps one card open at a time. UnPreview raises no event, so this does not lead back here.
  for (const Ref<CharacterCell>& cell : m_CharacterCells) {
    if (cell != characterCell) cell->UnPreview();
  }
}

// Answers a selection by the player as well as one made in code by BuildList, AfterUnlock or
// SetCurrrentCharacter. A locked pilot is shown and described, but the stored choice stays with
// the earlier one.
void CharacterUI::OnSelectCell(Ref<CharacterCell> characterCell) {
  SpawnCharacter(characterCell->characterSO());
  const Ref<CharacterSO> pilot = characterCell->characterSO();
  if (pilot && pilot->IsUnlocked()) {
    // Back to its start first, so the badge plays in full when the choice moves from one card to
    // another.
    if (m_EZSelectedImageScale) m_EZSelectedImageScale->SetToStart();
    if (const auto chosen = m_CharacterManagerSO->PlayerCharacterSO()) chosen->SetValue(pilot);
    if (m_EZSelectedImageScale && characterCell->IsSelected()) m_EZSelectedImageScale->Play();
  }
  LoadInfo(pilot);
  for (const Ref<CharacterCell>& cell : m_CharacterCells) {
    if (cell != characterCell) cell->UnSelect();
  }
}

void CharacterUI::SetCurrrentCharacter() {
  const Ref<CharacterSO> chosen = ChosenPilot();
  for (const Ref<CharacterCell>& cell : m_CharacterCells) {
    // Quietly: choosing again must not start the selection's own round of events.
    if (cell->characterSO() == chosen) {
      // A card that is already selected is left alone, since Select would raise its event and
      // spawn the figure once more.
      if (!cell->IsSelected()) cell->Select();
    } else {
      cell->UnSelect();
    }
    cell->UnPreview();
  }
}

void CharacterUI::SnapToIndex(int index) {
  if (m_CharacterCells.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(m_CharacterCells.size()) - 1);
  const Ref<UiRect> first = m_CharacterCells.front()->object()->Get<UiRect>();
  const Ref<UiRect> viewport = m_ScrollRect ? m_ScrollRect->viewport() : nullptr;
  // How far the content can slide before its end meets the viewport's edge; zero when all the
  // cards fit.
  const float room = std::max(0.f, m_Content->size().x - (viewport ? viewport->size().x : 0.f));
  // A step is one card's width plus 50. With cards 300 wide, index 3 asks for 1050; if the content
  // is 2000 wide and the viewport 1200, there is room for 800 and the offset stops there. The
  // content then moves to -800, as sliding left brings later cards into view.
  const float offset = std::clamp(((first ? first->size().x : 0.f) + 50.f) * static_cast<float>(index), 0.f, room);
  tween::MoveAnchoredX(m_Content, -offset, 0.5f).Ease(Ease::InOutQuad);
}

void CharacterUI::EnableCanDrag() {
  const Vec2 pointer = Input::PointerPosition();
  // Starting from the present pointer position keeps the pilot from jumping by the distance
  // between this press and the end of the last drag.
  m_LastMousePosition = Vec3(pointer, 0.f);
  m_CanDrag = true;
}

void CharacterUI::OnFrame() {
  if (!m_CanDrag || !m_CharacterMainScene || !m_CharacterMainScene->CurrentCharacter()) return;
  const Vec2 pointer = Input::PointerPosition();
  const Ref<SceneObject> pilot = m_CharacterMainScene->CurrentCharacter()->object();
  // Turns by the pointer's movement since the last frame, against its direction: 10 pixels to the
  // right in a frame of 0.02 seconds give -0.2 times m_RotateSpeed about the vertical axis.
  pilot->Rotate(Vec3(0.f, m_RotateSpeed * -(pointer.x - m_LastMousePosition.x) * Time::RealDelta(), 0.f));
  m_LastMousePosition = Vec3(pointer, 0.f);
}

// The button.

ENGINE_DESCRIBE(CharacterUIButton) {
  REQUIRED(m_Button);
  REQUIRED(m_SingleFTUE);
  FIELD(m_Icon);
  FIELD(m_ChosenPilot);
  ACTION(OnClick);
}

void CharacterUIButton::OnCreate() { m_Button->onClick.Add(this, &CharacterUIButton::OnClick); }

void CharacterUIButton::OnEnable() {
  if (!m_ChosenPilot) return;
  m_ChosenPilot->onValueChanged.Add(this, [this](const auto&) { ShowChosenPilot(); });
  // The choice may have changed while the button was disabled and not listening, so the icon is
  // brought up to date at once.
  ShowChosenPilot();
}

void CharacterUIButton::OnDisable() {
  if (m_ChosenPilot) m_ChosenPilot->onValueChanged.RemoveAll(this);
}

// Expects m_ChosenPilot to be set; OnEnable checks that before it calls this or adds the handler
// that does. Without a chosen pilot or a thumbnail the icon keeps its present picture.
void CharacterUIButton::ShowChosenPilot() {
  if (!m_Icon) return;
  if (const Ref<ItemSO> pilot = m_ChosenPilot->value()) {
    if (const Ref<Sprite> face = pilot->GetThumbnailImage()) m_Icon->SetSprite(face);
  }
}

void CharacterUIButton::OnClick() {
  // The press does nothing until m_SingleFTUE holds true. The screen is opened by event, so the
  // button needs no reference to it.
  if (m_SingleFTUE->value()) GameEventHandler::Invoke(CharacterUIEvent::Show);
}

ENGINE_DESCRIBE(CharacterStageInput) { REQUIRED(characterUI); }

// The stage's input just switches the drag on and off; CharacterUI::OnFrame does the turning.
void CharacterStageInput::OnPointerDown(const PointerEvent&) { characterUI->EnableCanDrag(); }
void CharacterStageInput::OnPointerUp(const PointerEvent&) { characterUI->DisableCanDrag(); }

ENGINE_DESCRIBE(CharacterListView) {}

}  // namespace qz
