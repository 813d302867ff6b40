/*
 * Compares the saved win counter with the value that the last animating row stored for the run,
 * then either sizes the nodes to match the counter or starts a coroutine that plays out the
 * completed row. The stored value belongs to the run and not to one component, so a row created
 * later can still tell what changed since.
 */
#include "game/shop/free_box/earn_box_progress_ui.h"

#include "engine/effects/particle_effect.h"
#include "engine/render/texture/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {

ENGINE_DESCRIBE(EarnBoxProgressUI) {
  REQUIRED(cumulatedWinMatch);
  REQUIRED(boxImg);
  FIELD(disableBoxSprite);
  FIELD(enableBoxSprite);
  FIELD(earnBoxFX);
  FIELD(progressNodes);
  FIELD(isPlayAnim);
}

ENGINE_DESCRIBE(EarnBoxProgressUINode) { FIELD(coreImg); }

namespace {
struct PreviousWins {
  int value = 0;
};
}  // namespace

int& EarnBoxProgressUI::previousCumulatedWinMatch() { return PerRun<PreviousWins>().value; }

void EarnBoxProgressUI::OnCreate() {
  const int wins = cumulatedWinMatch->value();
  if (!isPlayAnim) {
    ShowNodes();
    return;
  }
  // The row had all but one win and has been awarded since: the win that completed it.
  if (static_cast<int>(progressNodes.size()) == previousCumulatedWinMatch() + 1 && wins == 0) {
    Start(CR_PlayEarnBoxFX());
  } else {
    ShowNodes();
  }
  // Stored last, because the test above needs the old value. With five nodes, a stored 4 and a
  // counter of 0 play the effect; the 0 stored here then makes the next row show plain nodes.
  previousCumulatedWinMatch() = wins;
}

void EarnBoxProgressUI::ShowNodes() {
  const int wins = cumulatedWinMatch->value();
  for (size_t i = 0; i < progressNodes.size(); ++i) {
    // With 2 wins, nodes 0 and 1 get full scale and the rest shrink to nothing.
    if (progressNodes[i]) progressNodes[i]->object()->SetLocalScale(Vec3(static_cast<int>(i) < wins ? 1.f : 0.f));
  }
}

Routine EarnBoxProgressUI::CR_PlayEarnBoxFX() {
  playing_ = true;
  for (const auto& node : progressNodes) {
    if (node) node->object()->SetLocalScale(Vec3(1.f));
  }
  if (enableBoxSprite) boxImg->SetSprite(enableBoxSprite);
  co_await Seconds(0.25f);
  if (earnBoxFX) earnBoxFX->Play();
  co_await Seconds(0.1f);
  if (disableBoxSprite) boxImg->SetSprite(disableBoxSprite);
  // Runs from the last node back to the first. Each shrink takes 0.25 s but the next starts after
  // 0.2 s, so neighbours overlap slightly.
  for (auto node = progressNodes.rbegin(); node != progressNodes.rend(); ++node) {
    if (*node) tween::Scale((*node)->object(), Vec3(0.f), 0.25f);
    co_await Seconds(0.2f);
  }
  playing_ = false;
}

}  // namespace qz
