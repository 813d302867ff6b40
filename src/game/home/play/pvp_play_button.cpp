/*
 * Draws the duel and battle buttons of the mode chooser as locked or unlocked, and runs the hand
 * that points at them during a lesson. The base class compares the highest medals with the
 * required number and calls the virtual UpdateView at start and on each medal change. Lesson
 * events reach StartHand, which checks the conditions and starts DelayHand, the routine that
 * blocks the button for the delay. Both derived classes keep their label's first text as a
 * template, since each update fills in "{Value}" afresh.
 */
#include "game/home/play/pvp_play_button.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/home_events.h"
#include "game/home/mode_variable.h"
#include "game/progression/progression_events.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(PvPPlayButton) {
  REQUIRED(m_PlayButton);
  FIELD(m_CurrentChosenModeVariable);
  FIELD(imageMode);
  FIELD(m_RequiredNumOfMedalsToUnlockVariable);
  FIELD(m_HighestAchievedMedalsVariable);
  FIELD(_handFTUE);
}
ENGINE_DESCRIBE(PVPPlayDuelModeButton) {
  FIELD(_unlockTrophyGroup);
  FIELD(_requiredMedalsText);
  FIELD(_pPrefBoolFTUEDuel);
}
ENGINE_DESCRIBE(PvPPlayBattleModeButton) {
  FIELD(unlockTrophyGroup);
  FIELD(lockedTrophyAmountTxt);
  FIELD(backGroundMode);
  FIELD(DescTxt);
  FIELD(EnableBackGround);
  FIELD(DisableBackGround);
  FIELD(_pPrefBoolFTUEBattleRoyal);
}

namespace {
std::string Replace(std::string text, std::string_view what, const std::string& with) {
  // The search goes on behind the inserted text, so a `with` that contains `what` is not replaced
  // again. `what` must not be empty, as an empty one is found at every position.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}
}  // namespace

void PvPPlayButton::OnCreate() {
  if (imageMode && m_CurrentChosenModeVariable) {
    const auto it = m_CurrentChosenModeVariable->SpriteMode.find(mode());
    if (it != m_CurrentChosenModeVariable->SpriteMode.end() && it->second) imageMode->SetSprite(it->second);
  }
  // Show and Hide change nothing on screen: they set _isShow, which StartHand checks before it
  // lets a lesson begin.
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this, &PvPPlayButton::Show);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this, &PvPPlayButton::Hide);
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this, &PvPPlayButton::Show);
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, this, [this] { DelayFTUE.Stop(); });
}

void PvPPlayButton::OnStart() {
  m_PlayButton->onClick.Add(this, &PvPPlayButton::OnPlayButtonClicked);
  if (m_HighestAchievedMedalsVariable)
    m_HighestAchievedMedalsVariable->onValueChanged.Add(this, &PvPPlayButton::UpdateView);
  // Runs the derived class's UpdateView, which needs the label template that its OnCreate has
  // stored.
  UpdateView();
}

void PvPPlayButton::OnDestroy() { m_PlayButton->onClick.Remove(this, &PvPPlayButton::OnPlayButtonClicked); }

bool PvPPlayButton::IsUnlocked() const {
  // With either variable unset the mode counts as locked. The bound itself unlocks: with 100
  // required, 99 medals are too few and 100 are enough.
  if (!m_RequiredNumOfMedalsToUnlockVariable || !m_HighestAchievedMedalsVariable) return false;
  return m_HighestAchievedMedalsVariable->value() >= static_cast<float>(m_RequiredNumOfMedalsToUnlockVariable->value());
}

void PvPPlayButton::ShowHand(bool shown) {
  if (_handFTUE) _handFTUE->SetActive(shown);
}

void PvPPlayButton::StartHand(float delay, const Ref<PPrefBoolVariable>& lessonDone) {
  // A mode that needs no medals gets no hand from here, even though IsUnlocked is true for it:
  // with 0 required, the second test already returns.
  if (!m_RequiredNumOfMedalsToUnlockVariable || m_RequiredNumOfMedalsToUnlockVariable->value() <= 0 || !_isShow ||
      !IsUnlocked() || !lessonDone)
    return;
  // One handle serves both kinds of lesson, so a new request replaces the one still waiting.
  DelayFTUE.Stop();
  DelayFTUE = Start(DelayHand(delay, lessonDone));
}

Routine PvPPlayButton::DelayHand(float delay, Ref<PPrefBoolVariable> lessonDone) {
  if (lessonDone->value()) co_return;
  // A battle's hand shows before the wait and a duel's after it. The duel button doesn't override
  // mode(), so it takes the Mode::Normal branch below.
  if (mode() == Mode::Battle) {
    GameEventHandler::Invoke(LogFTUEEventCode::StartPlayBattle);
    ShowHand(true);
  }
  m_PlayButton->SetEnabled(false);
  co_await Seconds(delay);
  m_PlayButton->SetEnabled(true);
  if (mode() == Mode::Normal) ShowHand(true);
  m_PlayButton->onClick.Add(this, [this] { ShowHand(false); });
}

void PVPPlayDuelModeButton::OnCreate() {
  Base::OnCreate();
  // Kept because the shown text loses its placeholder at the first update: a template "Get
  // {Value}" with 100 required shows "Get 100", and a later update could find nothing to replace
  // in that.
  if (_requiredMedalsText) original_ = _requiredMedalsText->text();
  GameEventHandler::AddActionEvent(FTUEEventCode::OnDuelModeFTUE, this, [this] {
    FTUEDuelMode(0.f);
    ShowHand(true);
  });
}

void PVPPlayDuelModeButton::UpdateView() {
  const bool unlocked = IsUnlocked();
  const int required = m_RequiredNumOfMedalsToUnlockVariable ? m_RequiredNumOfMedalsToUnlockVariable->value() : 0;
  if (_requiredMedalsText) _requiredMedalsText->SetText(Replace(original_, "{Value}", fmt::format("{}", required)));
  m_PlayButton->SetInteractable(unlocked);
  if (_unlockTrophyGroup) _unlockTrophyGroup->SetActive(!unlocked);
}

void PVPPlayDuelModeButton::FTUEDuelMode(float delay) { StartHand(delay, _pPrefBoolFTUEDuel); }

void PvPPlayBattleModeButton::OnCreate() {
  Base::OnCreate();
  if (lockedTrophyAmountTxt) originalLockedTrophyAmountString = lockedTrophyAmountTxt->text();
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this, [this] { FTUEBattleRoyalMode(0.f); });
  GameEventHandler::AddActionEvent(FTUEEventCode::OnRoyalModeFTUE, this, [this](const EventParams& p) {
    // The event without an argument ends the lesson's pointing; with one, it starts it.
    if (!p.Has(0)) {
      ShowHand(false);
      return;
    }
    FTUEBattleRoyalMode(0.f);
    // Lifted by the lesson it points the way, also where battles need no medals and the hand above stays out.
    if (_pPrefBoolFTUEBattleRoyal && !_pPrefBoolFTUEBattleRoyal->value()) {
      ShowHand(true);
      m_PlayButton->onClick.Add(this, [this] { ShowHand(false); });
    }
  });
  GameEventHandler::AddActionEvent(FTUEEventCode::OnChoosenModeButton, this, [this] {
    if (!_pPrefBoolFTUEBattleRoyal || !_pPrefBoolFTUEBattleRoyal->value())
      m_PlayButton->onClick.Add(this, [this] { ShowHand(false); });
  });
}

bool PvPPlayBattleModeButton::IsUnlockedMode() const { return IsUnlocked(); }

int PvPPlayBattleModeButton::RequiredNumOfTrophyToUnlock() const {
  return m_RequiredNumOfMedalsToUnlockVariable ? m_RequiredNumOfMedalsToUnlockVariable->value() : 0;
}

void PvPPlayBattleModeButton::UpdateView() {
  // The lock changes only pictures and texts here; unlike the duel's UpdateView, this one leaves
  // the button's interactable state alone.
  const bool unlocked = IsUnlocked();
  if (backGroundMode) {
    const Ref<Sprite> sprite = unlocked ? EnableBackGround : DisableBackGround;
    // A missing sprite leaves the present background in place.
    if (sprite) backGroundMode->SetSprite(sprite);
  }
  if (DescTxt) DescTxt->SetActive(unlocked);
  if (unlockTrophyGroup) unlockTrophyGroup->SetActive(!unlocked);
  if (lockedTrophyAmountTxt)
    lockedTrophyAmountTxt->SetText(
        Replace(originalLockedTrophyAmountString, "{Value}", fmt::format("{}", RequiredNumOfTrophyToUnlock())));
}

void PvPPlayBattleModeButton::FTUEBattleRoyalMode(float delay) { StartHand(delay, _pPrefBoolFTUEBattleRoyal); }

}  // namespace qz
