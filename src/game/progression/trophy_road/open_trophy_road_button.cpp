/*
 * Fills the trophy road button from TrophyRoadSO: the medals, two progress images and the badge
 * with the claimable count. Setup draws it for the first time after a short wait, and the closing
 * of the road draws it again through UpdateView.
 */
#include "game/progression/trophy_road/open_trophy_road_button.h"

#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/widgets/text/value_text_ui.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace qz {

ENGINE_DESCRIBE(OpenTrophyRoadButton) {
  FIELD(currentMedalsText);
  REQUIRED(currentProgressImage);
  REQUIRED(highestAchievedProgressImage);
  REQUIRED(trophyRoadSO);
  REQUIRED(claimableCountText);
  ACTION(UpdateView);
}

void OpenTrophyRoadButton::OnCreate() {
  currentMedalsText.Init();
  // UpdateView is virtual, so this one registration also refreshes a derived button through its
  // own override.
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this, &OpenTrophyRoadButton::UpdateView);
}

void OpenTrophyRoadButton::OnDestroy() {
  GameEventHandler::RemoveActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this, &OpenTrophyRoadButton::UpdateView);
}

Routine OpenTrophyRoadButton::Setup() {
  co_await Seconds(0.1f);
  co_await NextFrame();
  UpdateView();
}

void OpenTrophyRoadButton::UpdateView() {
  // If the road writes no values, both images stay empty.
  float current = 0, highest = 0;
  trophyRoadSO->TryGetHighestArenaProgressValues(current, highest);
  currentProgressImage->SetFillAmount(current);
  highestAchievedProgressImage->SetFillAmount(highest);
  // The text is filled from the blueprint and not from what is shown, so "{value}" is still there
  // at the next refresh.
  currentMedalsText.SetText(
      FillValueTemplate(currentMedalsText.blueprintText(), ToRoundedText(trophyRoadSO->CurrentMedals())));
  // The badge shows exactly while something waits, also when a reward was reached since the last refresh.
  const int count = trophyRoadSO->GetClaimableCount();
  claimableCountText->object()->Parent()->SetActive(count >= 1);
  if (count >= 1) claimableCountText->SetText(std::to_string(count));
}

}  // namespace qz
