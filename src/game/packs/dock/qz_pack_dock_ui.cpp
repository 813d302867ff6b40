/*
 * Draws the dock on the home screen: a row of slots, each slot's box with its state and countdown,
 * and the popup that offers ways to open it. The dock manager holds the truth; slots and popup
 * read it again every frame, and taps are turned into calls on it. The row listens for dock
 * changes, plays the arrival of new boxes one after another, and runs the mode in which a tap
 * picks the box to replace. Slots also carry the box lessons, whose progress is kept in step flags
 * and which are announced as events.
 */
#include "game/packs/dock/qz_pack_dock_ui.h"

#include "engine/audio/sound_source.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/packs/dock/pack_dock_open_by_gem_button.h"
#include "game/packs/model/pack_extension_methods.h"
#include "game/tutorial/main_screen/home_screen_idle.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(QZPackDockSlotUI) {
  FIELD(slotIndex);
  REQUIRED(button);
  REQUIRED(emptyGroup);
  REQUIRED(boxGroup);
  REQUIRED(boxImage);
  REQUIRED(stateText);
  FIELD(stateBack);
  FIELD(clockIcon);
  FIELD(readyGlow);
  FIELD(replaceMark);
  FIELD(fillSound);
  FIELD(timeFormat);
  FIELD(waitingColor);
  FIELD(unlockingColor);
  FIELD(readyColor);
  FIELD(ftueHand);
  FIELD(clickOpenBoxSlotFTUE);
  FIELD(startUnlockBoxSlot);
  FIELD(lootBoxSlotFTUE);
  FIELD(activeBoxSlotTheFirstTime);
  FIELD(clickOpenBoxSlotTheFirstTimeFTUE);
  FIELD(startUnlockBoxTheFirstTimeSlot);
  FIELD(lootBoxSlotTheFirstTimeFTUE);
  FIELD(m_BCFTUESO);
  ACTION(HandleBtnClicked);
}

void QZPackDockSlotUI::OnCreate() {
  button->onClick.Add(this, &QZPackDockSlotUI::HandleBtnClicked);
  if (ftueHand) ftueHand->SetActive(false);
}

bool QZPackDockSlotUI::HasBox() const {
  const auto dock = PackDockManager::Instance();
  // The range check stands before GetSlot, which throws for an index past the end.
  return dock && slotIndex < dock->slotCount() && !dock->GetSlot(slotIndex).IsEmpty();
}

// A missing dock or slot reads as Empty, so the lesson code needs no checks of its own.
PackDockSlotState QZPackDockSlotUI::State() const {
  return HasBox() ? PackDockManager::Instance()->GetSlot(slotIndex).state : PackDockSlotState::Empty;
}

// Without an m_BCFTUESO there is no shooter step to wait for, and that condition counts as met.
bool QZPackDockSlotUI::SecondLessonAllowed() const {
  // Only the first slot teaches, and only once the shooter tutorial has ended: never two blockers at once.
  const bool shooterDone = !m_BCFTUESO || IsStepDone(m_BCFTUESO->FTUENewWeapon);
  return slotIndex == 0 && shooterDone && IsStepDone(activeBoxSlotTheFirstTime);
}

void QZPackDockSlotUI::ShowHand(bool shown) {
  if (ftueHand) ftueHand->SetActive(shown);
}

Routine QZPackDockSlotUI::StartLessons() {
  co_await Seconds(0.05f);
  co_await Until([] { return static_cast<bool>(PackDockManager::Instance()); });
  // Subscribed before the wait for an idle screen, so that dock changes during the wait are not
  // missed.
  PackDockManager::Instance()->onChanged.Add(this, &QZPackDockSlotUI::OnDockChangedForLessons);
  // One lesson at a time: a lesson already up (the season's entry) goes first.
  for (HomeScreenIdleWatch idle; !idle.HeldFor(0.3f);) co_await NextFrame();
  const Ref<SceneObject> self = object();
  // Only the first step not yet done is taught. Each lesson has two steps, the tap on the box and
  // the start of its unlock; if the player left between them, the same event is raised again to
  // resume there.
  if (State() == PackDockSlotState::WaitingToUnlock) {
    if (!IsStepDone(clickOpenBoxSlotFTUE)) {
      ShowHand(true);
      GameEventHandler::Invoke(LogFTUEEventCode::StartOpenBox1);
      GameEventHandler::Invoke(FTUEEventCode::OnOpenBoxSlotFTUE, self);
    } else if (!IsStepDone(startUnlockBoxSlot)) {
      ShowHand(true);
      GameEventHandler::Invoke(FTUEEventCode::OnOpenBoxSlotFTUE, self);
    } else if (SecondLessonAllowed() && !IsStepDone(clickOpenBoxSlotTheFirstTimeFTUE)) {
      ShowHand(true);
      GameEventHandler::Invoke(LogFTUEEventCode::StartOpenBox2);
      GameEventHandler::Invoke(FTUEEventCode::OnClickBoxTheFisrtTime, self);
    } else if (SecondLessonAllowed() && !IsStepDone(startUnlockBoxTheFirstTimeSlot)) {
      ShowHand(true);
      GameEventHandler::Invoke(FTUEEventCode::OnClickBoxTheFisrtTime, self);
    }
  }
  // Covers a second box whose unlock had been started in an earlier run: no dock change need come
  // to trigger this lesson, so it is asked for here. The flag keeps the later checks from asking
  // again.
  if (SecondLessonAllowed() && IsStepDone(clickOpenBoxSlotTheFirstTimeFTUE) &&
      IsStepDone(startUnlockBoxTheFirstTimeSlot) && !IsStepDone(lootBoxSlotTheFirstTimeFTUE) &&
      State() != PackDockSlotState::WaitingToUnlock && State() != PackDockSlotState::Empty && !askedSecondOpen_) {
    askedSecondOpen_ = true;
    ShowHand(true);
    GameEventHandler::Invoke(FTUEEventCode::OnClickOpenBoxTheFirstTime, self);
  }
  co_await CheckFirstOpenNextFrame();
}

// Each change starts its own routine, so several may overlap; the asked flags keep the events from
// being repeated.
void QZPackDockSlotUI::OnDockChangedForLessons() { Start(CheckSecondOpenNextFrame()); }

Routine QZPackDockSlotUI::CheckSecondOpenNextFrame() {
  // A frame later: the popup's start of the unlock changes the dock before its lesson piece records the step.
  co_await NextFrame();
  if (SecondLessonAllowed() && IsStepDone(clickOpenBoxSlotTheFirstTimeFTUE) &&
      IsStepDone(startUnlockBoxTheFirstTimeSlot) && !IsStepDone(lootBoxSlotTheFirstTimeFTUE)) {
    if (State() == PackDockSlotState::Unlocking && !askedSecondOpen_) {
      askedSecondOpen_ = true;
      ShowHand(true);
      GameEventHandler::Invoke(FTUEEventCode::OnClickOpenBoxTheFirstTime, object());
    } else if (State() == PackDockSlotState::Unlocked) {
      ShowHand(true);
    }
  }
  co_await CheckFirstOpenNextFrame();
}

// The frame's wait lets step flags set in answer to the same change be recorded first. The lesson
// needs the first two steps done, the loot step open and a box that is ready.
Routine QZPackDockSlotUI::CheckFirstOpenNextFrame() {
  co_await NextFrame();
  if (askedFirstOpen_ || !IsStepDone(clickOpenBoxSlotFTUE) || IsStepDone(lootBoxSlotFTUE) ||
      State() != PackDockSlotState::Unlocked)
    co_return;
  askedFirstOpen_ = true;
  ShowHand(true);
  GameEventHandler::Invoke(FTUEEventCode::OnClickOpenBoxSlotFTUE, object());
}

// Answers a tap by raising the event of the first unfinished step, this time without the slot's
// object that StartLessons sends along. The order of the branches is the order of the lessons and
// must match the one there.
void QZPackDockSlotUI::LessonsOnTap() {
  ShowHand(false);
  if (!IsStepDone(clickOpenBoxSlotFTUE)) {
    GameEventHandler::Invoke(FTUEEventCode::OnOpenBoxSlotFTUE);
  } else if (!IsStepDone(startUnlockBoxSlot)) {
    GameEventHandler::Invoke(FTUEEventCode::OnOpenBoxSlotFTUE);
  } else if (!IsStepDone(lootBoxSlotFTUE)) {
    GameEventHandler::Invoke(LogFTUEEventCode::EndOpenBox1);
    GameEventHandler::Invoke(LogFTUEEventCode::StartEquip_1);
    GameEventHandler::Invoke(FTUEEventCode::OnClickOpenBoxSlotFTUE);
  } else if (SecondLessonAllowed() && !IsStepDone(clickOpenBoxSlotTheFirstTimeFTUE)) {
    GameEventHandler::Invoke(FTUEEventCode::OnClickBoxTheFisrtTime);
  } else if (SecondLessonAllowed() && !IsStepDone(startUnlockBoxTheFirstTimeSlot)) {
    GameEventHandler::Invoke(FTUEEventCode::OnClickBoxTheFisrtTime);
  } else if (SecondLessonAllowed() && !IsStepDone(lootBoxSlotTheFirstTimeFTUE)) {
    GameEventHandler::Invoke(LogFTUEEventCode::EndOpenBox2);
    GameEventHandler::Invoke(FTUEEventCode::OnClickOpenBoxTheFirstTime);
  }
}

void QZPackDockSlotUI::Refresh() {
  const auto dock = PackDockManager::Instance();
  // The dock may not exist yet, or may have fewer slots than the screen; such a slot is drawn as
  // empty.
  if (!dock || slotIndex >= dock->slotCount()) {
    emptyGroup->SetActive(true);
    boxGroup->SetActive(false);
    return;
  }
  const PackDockSlot& slot = dock->GetSlot(slotIndex);
  emptyGroup->SetActive(slot.IsEmpty());
  boxGroup->SetActive(!slot.IsEmpty());
  if (readyGlow) readyGlow->SetActive(slot.state == PackDockSlotState::Unlocked);
  if (replaceMark) replaceMark->SetActive(replacing_ && !slot.IsEmpty());
  // An empty slot has no pack, and everything below reads it.
  if (slot.IsEmpty()) return;
  boxImage->SetSprite(slot.pack->boxImage());
  std::string text;
  Color back = waitingColor;
  switch (slot.state) {
    case PackDockSlotState::WaitingToUnlock:
      // While another box unlocks this one cannot be started, so it shows its full duration
      // instead of the invitation to tap.
      text = dock->IsAnyUnlocking() ? timeFormat.Convert(TimeSpan::FromSeconds(slot.pack->UnlockedDuration()))
                                    : Localization::Translate("Packs_Dock_TapToUnlock");
      break;
    case PackDockSlotState::Unlocking:
      // Rounded up, so that 0.4 seconds left still reads as 1 and not as 0 before the box is
      // ready.
      text = timeFormat.Convert(TimeSpan::FromSeconds(std::ceil(dock->SecondsLeft(slotIndex))));
      back = unlockingColor;
      break;
    default:
      text = Localization::Translate("Packs_Dock_Open");
      back = readyColor;
      break;
  }
  if (stateBack) stateBack->SetColor(back);
  // True exactly when the text above is a time, so the clock icon never stands beside a word.
  const bool counting = slot.state == PackDockSlotState::Unlocking ||
                        (slot.state == PackDockSlotState::WaitingToUnlock && dock->IsAnyUnlocking());
  if (clockIcon) clockIcon->SetActive(counting);
  // The countdown makes room for the clock.
  if (const auto label = stateText->object()->Get<UiRect>())
    label->SetOffsetMin({counting ? 52.f : 8.f, label->offsetMin().y});
  // This runs every frame, so the label is touched only when its text differs.
  if (text != shownText_) stateText->SetText(shownText_ = text);
}

void QZPackDockSlotUI::OnFrame() { Refresh(); }

void QZPackDockSlotUI::SetReplacing(bool replacing) {
  replacing_ = replacing;
  Refresh();
}

void QZPackDockSlotUI::HandleBtnClicked() {
  const auto dock = PackDockManager::Instance();
  if (!dock) return;
  // In replace mode a tap only chooses the slot; it neither opens the box nor moves a lesson on.
  if (replacing_) {
    if (const auto row = GetInParents<QZPackDockUI>()) row->ReplaceWith(slotIndex);
    return;
  }
  const PackDockSlot& slot = dock->GetSlot(slotIndex);
  if (slot.IsEmpty()) return;
  if (slot.state == PackDockSlotState::Unlocked) {
    dock->OpenSlot(slotIndex);
  } else if (const auto info = QZPackDockSlotInfoUI::Instance()) {
    info->Show(slotIndex);
  } else {
    dock->StartUnlock(slotIndex);
  }
  // Comes after the action, so the dock has already changed when the lesson events go out.
  LessonsOnTap();
}

Routine QZPackDockSlotUI::PlayFillAnim() {
  // Puts the right picture in the box and makes it visible before it is shrunk to nothing for the
  // entrance.
  Refresh();
  const auto box = boxGroup;
  box->SetLocalScale(Vec3(0.f));
  if (fillSound) {
    if (const auto sounds = GetInParents<SoundSource>()) sounds->PlayOnce(fillSound);
  }
  co_await tween::Scale(box, 1.f, 0.45f).Ease(Ease::OutBack);
  co_await tween::PunchScale(box, Vec3{0.12f, -0.12f, 0}, 0.25f, 5);
  // Marked only after both tweens, about 0.7 seconds in all; an arrival that is cut short is
  // therefore played again next time.
  if (const auto dock = PackDockManager::Instance()) dock->MarkFillAnimPlayed(slotIndex);
}

ENGINE_DESCRIBE(QZPackDockUI) {
  FIELD(slots);
  FIELD(replaceBar);
  ACTION(CancelReplace);
}

Event<bool>& QZPackDockUI::OnCheckFillAnimCompleted() {
  struct Holder {
    Event<bool> event;
  };
  return PerRun<Holder>().event;
}

void QZPackDockUI::OnEnable() {
  // On the first enabling the dock may be missing, and Begin subscribes once it is there. Later
  // enablings subscribe here, to match the removal in OnDisable.
  if (started_) {
    if (const auto dock = PackDockManager::Instance()) dock->onChanged.Add(this, &QZPackDockUI::OnDockChanged);
  }
  GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnShowReplaceUI, this, &QZPackDockUI::OnShowReplaceUI);
  if (replaceBar) replaceBar->SetActive(false);
}

void QZPackDockUI::OnDisable() {
  GameEventHandler::RemoveActionEvent(GachaPackDockEventCode::OnShowReplaceUI, this, &QZPackDockUI::OnShowReplaceUI);
  if (const auto dock = PackDockManager::Instance()) dock->onChanged.Remove(this, &QZPackDockUI::OnDockChanged);
  // Leaving the screen ends replace mode and drops the pack that was offered.
  CancelReplace();
}

void QZPackDockUI::OnShowReplaceUI(const EventParams& parameters) {
  replacing_ = parameters.Find<GachaPack>(0);
  if (!replacing_) return;
  if (replaceBar) replaceBar->SetActive(true);
  for (const auto& slot : slots) {
    if (slot) slot->SetReplacing(true);
  }
}

void QZPackDockUI::ReplaceWith(int slotIndex) {
  const auto dock = PackDockManager::Instance();
  // Copied first, because CancelReplace clears the field. Cancelling before the dock changes also
  // means that the redraw it causes shows no replace marks.
  const Ref<GachaPack> pack = replacing_;
  CancelReplace();
  if (dock && pack) dock->ReplacePack(slotIndex, pack);
}

void QZPackDockUI::CancelReplace() {
  replacing_ = nullptr;
  if (replaceBar) replaceBar->SetActive(false);
  for (const auto& slot : slots) {
    if (slot) slot->SetReplacing(false);
  }
}

void QZPackDockUI::OnStart() { Start(Begin()); }

Routine QZPackDockUI::Begin() {
  // The dock is one of the game's services, which may come a little after the first screen.
  co_await Until([] { return static_cast<bool>(PackDockManager::Instance()); });
  const auto dock = PackDockManager::Instance();
  dock->onChanged.Add(this, &QZPackDockUI::OnDockChanged);
  started_ = true;
  bool arriving = false;
  for (const auto& slot : slots) {
    if (!slot) continue;
    slot->Refresh();
    if (dock && slot->slotIndex < dock->slotCount()) {
      const PackDockSlot& state = dock->GetSlot(slot->slotIndex);
      // One occupied slot whose arrival has not been shown is enough.
      arriving = arriving || (!state.IsEmpty() && !state.hasPlayedFillAnim);
    }
  }
  // Raised before any animation starts, so listeners learn whether to wait for arrivals.
  OnCheckFillAnimCompleted().Raise(arriving);
  co_await LandNew();
}

// Goes over the slots until a whole pass finds nothing to play. If a box lands in slot 0 while
// slot 2 is animating, the next pass picks it up. The loop ends because PlayFillAnim marks each
// slot as played.
Routine QZPackDockUI::LandNew() {
  landing_ = true;
  for (bool again = true; again;) {
    again = false;
    const auto dock = PackDockManager::Instance();
    for (const auto& slot : slots) {
      if (!dock || !slot || slot->slotIndex >= dock->slotCount()) continue;
      const PackDockSlot& state = dock->GetSlot(slot->slotIndex);
      if (state.IsEmpty() || state.hasPlayedFillAnim) continue;
      co_await slot->PlayFillAnim();
      again = true;
    }
  }
  landing_ = false;
}

void QZPackDockUI::OnDockChanged() {
  for (const auto& slot : slots) {
    if (slot) slot->Refresh();
  }
  // A running LandNew finds new boxes by itself, and a second one would animate the same box
  // twice. Marking an arrival as played raises no dock change, so this is not called back from
  // there.
  if (!landing_ && object()->IsActive()) Start(LandNew());
}

ENGINE_DESCRIBE(RarityGuaranteedCardInfo) {
  FIELD(rarityCardAmountTxt);
  FIELD(groupGO);
}

ENGINE_DESCRIBE(QZPackDockSlotInfoUI) {
  REQUIRED(popup);
  REQUIRED(titleText);
  REQUIRED(boxImage);
  FIELD(coinRangeAmountTxt);
  FIELD(gemRangeAmountTxt);
  FIELD(cardRangeAmountTxt);
  FIELD(durationText);
  FIELD(gemRow);
  FIELD(rarityGuaranteedCardInfoDictionary);
  REQUIRED(unlockBtn);
  REQUIRED(openNowBtn);
  REQUIRED(openByGemBtn);
  FIELD(openByAdsBtn);
  FIELD(waitText);
  FIELD(timeFormat);
  ACTION(Hide);
  ACTION(OnStartUnlockClicked);
  ACTION(OnOpenNowButtonClicked);
}

void QZPackDockSlotInfoUI::OnCreateInstance() {
  unlockBtn->onClick.Add(this, &QZPackDockSlotInfoUI::OnStartUnlockClicked);
  openNowBtn->onClick.Add(this, &QZPackDockSlotInfoUI::OnOpenNowButtonClicked);
  // Raised only after a successful payment and opening; with too few gems the popup stays.
  openByGemBtn->OnEnoughGemClicked.Add(this, &QZPackDockSlotInfoUI::Hide);
  if (openByAdsBtn) {
    openByAdsBtn->SetLocation(AdsLocation::RV_Open_Now_Box_Slot_UI);
    openByAdsBtn->OnRewardGranted.Add(this, &QZPackDockSlotInfoUI::OnRewardGranted);
  }
  // Only the popup object is hidden, while this component lives on to answer Show.
  popup->SetActive(false);
}

void QZPackDockSlotInfoUI::Show(int slotIndex) {
  const auto dock = PackDockManager::Instance();
  // Fill and the gem button take the slot as given, so a missing dock, a bad index or an empty
  // slot is turned away here.
  if (!dock || slotIndex < 0 || slotIndex >= dock->slotCount() || dock->GetSlot(slotIndex).IsEmpty()) return;
  slotIndex_ = slotIndex;
  openByGemBtn->SetupSlot(slotIndex);
  Fill();
  popup->SetActive(true);
}

void QZPackDockSlotInfoUI::Hide() {
  popup->SetActive(false);
  // With -1 the frame update and the button handlers do nothing until the next Show.
  slotIndex_ = -1;
}

// Needs a dock and an occupied slot at slotIndex_. Called on showing and again whenever the slot's
// state changes under the open popup.
void QZPackDockSlotInfoUI::Fill() {
  const auto dock = PackDockManager::Instance();
  const PackDockSlot& slot = dock->GetSlot(slotIndex_);
  const Ref<GachaPack> pack = slot.pack;
  // The title comes from the original pack, but picture, amounts and card counts come from the
  // docked pack itself.
  const Ref<GachaPack> shown = QZExtensionMethods::GetOriginalPack(pack);
  titleText->SetText(shown->GetDisplayName());
  boxImage->SetSprite(pack->boxImage());
  // Fractions are cut off before the comparison, so 50 and 50.9 read as "50", while 10 and 25 read
  // as "10-25".
  const auto range = [](std::pair<float, float> amounts) {
    const int low = static_cast<int>(amounts.first), high = static_cast<int>(amounts.second);
    return low == high ? fmt::format("{}", low) : fmt::format("{}-{}", low, high);
  };
  if (coinRangeAmountTxt) coinRangeAmountTxt->SetText(range(pack->moneyAmountRange()));
  if (gemRangeAmountTxt) gemRangeAmountTxt->SetText(range(pack->gemAmountRange()));
  if (gemRow) gemRow->SetActive(pack->gemAmountRange().second > 0);
  if (cardRangeAmountTxt) cardRangeAmountTxt->SetText(fmt::format("x{}", pack->TotalCardsCount()));
  for (const auto& [rarity, info] : rarityGuaranteedCardInfoDictionary) {
    const int count = pack->GetGuaranteedCardsCount(rarity);
    if (info.groupGO) info.groupGO->SetActive(count > 0);
    if (info.rarityCardAmountTxt) info.rarityCardAmountTxt->SetText(fmt::format("x{}", count));
  }
  // Must be set before the OnFrame call at the end: OnFrame calls Fill when the states differ, and
  // the two would call each other without end.
  shownState_ = slot.state;
  const bool waiting = slot.state == PackDockSlotState::WaitingToUnlock;
  // A waiting pack shows the unlock button if nothing else unlocks, and the wait text otherwise.
  // The gem button is there in both cases, the video button only once the unlock runs.
  const bool canStart = waiting && !dock->IsAnyUnlocking();
  unlockBtn->object()->SetActive(canStart);
  openNowBtn->object()->SetActive(slot.state == PackDockSlotState::Unlocked);
  openByGemBtn->object()->SetActive(slot.state != PackDockSlotState::Unlocked);
  if (openByAdsBtn) openByAdsBtn->object()->SetActive(slot.state == PackDockSlotState::Unlocking);
  if (waitText) waitText->object()->SetActive(waiting && !canStart);
  OnFrame();
}

void QZPackDockSlotInfoUI::OnFrame() {
  if (slotIndex_ < 0 || !popup->IsActiveSelf()) return;
  const auto dock = PackDockManager::Instance();
  // The slot can be emptied while the popup is open, by any of the ways to open a box.
  if (!dock || dock->GetSlot(slotIndex_).IsEmpty()) return Hide();
  // Swaps the buttons when the countdown ends in front of the player.
  if (dock->GetSlot(slotIndex_).state != shownState_) Fill();
  if (durationText)
    durationText->SetText(timeFormat.Convert(TimeSpan::FromSeconds(std::ceil(dock->SecondsLeft(slotIndex_)))));
}

void QZPackDockSlotInfoUI::OnStartUnlockClicked() {
  // StartUnlock checks the state again and may refuse; the popup closes either way.
  if (const auto dock = PackDockManager::Instance(); dock && slotIndex_ >= 0) dock->StartUnlock(slotIndex_);
  Hide();
}

void QZPackDockSlotInfoUI::OnOpenNowButtonClicked() {
  if (const auto dock = PackDockManager::Instance(); dock && slotIndex_ >= 0) dock->OpenSlot(slotIndex_);
  Hide();
}

void QZPackDockSlotInfoUI::OnRewardGranted(const RewardGrantedEventData&) {
  // The video has been watched by now, so the box opens even if its state changed meanwhile.
  if (const auto dock = PackDockManager::Instance(); dock && slotIndex_ >= 0) dock->OpenNowByRV(slotIndex_, "BoxPopup");
  Hide();
}

}  // namespace qz
