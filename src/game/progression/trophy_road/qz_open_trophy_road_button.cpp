/*
 * Extends the trophy road button with a picture of the next reward, the arena's number and a road
 * that opens by itself. Setup draws the button at once, lets the base draw it again after its
 * wait, and then raises OnSetupCompleted. UpdateView reads the road and the highest arena, and
 * compares that arena's index with a stored preference to decide whether to open the road. Taps
 * and automatic opening take the same path, through the button's click event.
 */
#include "game/progression/trophy_road/qz_open_trophy_road_button.h"

#include "engine/render/texture/sprite.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/widgets/progress/progress_bar.h"
#include "game/foundation/widgets/text/value_text_ui.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/packs/model/gacha_pack.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"

namespace qz {

ENGINE_DESCRIBE(QZTrophyRoadButtonNextRewardGroup) {
  FIELD(currencyNextReward);
  REQUIRED(partNextReward);
  REQUIRED(partNextRewardRarityOutline);
  REQUIRED(partNextRewardIcon);
  REQUIRED(boxNextReward);
  REQUIRED(unknownNextReward);
  FIELD(rarityMaterials);
  FIELD(currencySprites);
}

void QZTrophyRoadButtonNextRewardGroup::Show(Ref<Image> image) {
  // The pictures exclude one another, so all four go off before the chosen one comes on.
  for (const auto& each : {unknownNextReward, currencyNextReward, partNextReward, boxNextReward}) {
    if (each) each->object()->SetActive(false);
  }
  if (image) image->object()->SetActive(true);
}

void QZTrophyRoadButtonNextRewardGroup::SetReward() { Show(unknownNextReward); }

void QZTrophyRoadButtonNextRewardGroup::SetReward(Ref<QZPartSO> part) {
  Show(partNextReward);
  // A rarity without an entry leaves the outline's colour as it was.
  if (const Color* color = rarityMaterials.Find(part->GetRarityType())) partNextRewardRarityOutline->SetColor(*color);
  partNextRewardIcon->SetSprite(part->GetThumbnailImage());
}

void QZTrophyRoadButtonNextRewardGroup::SetReward(Ref<GachaPack> pack) {
  Show(boxNextReward);
  boxNextReward->SetSprite(pack->GetThumbnailImage());
}

void QZTrophyRoadButtonNextRewardGroup::SetReward(CurrencyType currency) {
  // A currency is drawn in the box picture, with its own sprite in place of the pack's.
  Show(boxNextReward);
  const Ref<Sprite>* sprite = currencySprites.Find(currency);
  boxNextReward->SetSprite(sprite ? *sprite : nullptr);
}

ENGINE_DESCRIBE(QZOpenTrophyRoadButton) {
  REQUIRED(trophyRoadButtonNextRewardGroup);
  REQUIRED(openButton);
  REQUIRED(roundedProgressBar);
  REQUIRED(currentHighestArenaVariable);
  FIELD(arenaTxtParamsManager);
  REQUIRED(m_QZTrophyRoadSO);
  ACTION(OnOpenTrophyRoad);
}

namespace {

struct SetupCompleted {
  Event<> event;
};

}  // namespace

int32_t StableNameHash(std::string_view text) {
  // Over UTF-16 code units; the names this reads are plain ASCII, where bytes and code units agree.
  uint32_t h1 = 5381, h2 = 5381;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<uint32_t>(static_cast<unsigned char>(text[i]));
    // Even positions feed h1 and odd ones h2. For "abc", 'a' and 'c' take h1 to 5860903 and 'b'
    // takes h2 to 177607; 5860903 + 177607 * 1566083941, cut to 32 bits, is 1099313834. The sums
    // are unsigned because they rely on wrapping round. A changed result would change the key, and
    // the stored index would no longer be found.
    uint32_t& h = i % 2 == 0 ? h1 : h2;
    h = (h * 33u) ^ c;
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

Event<>& TrophyRoadButtonSetupCompleted() { return PerRun<SetupCompleted>().event; }

Event<>& QZOpenTrophyRoadButton::OnSetupCompleted() { return TrophyRoadButtonSetupCompleted(); }

std::string QZOpenTrophyRoadButton::AutoOpenKey() const {
  // The name is that of the variable and not of the arena, so one key serves the whole ladder and
  // its value tells the arenas apart.
  return fmt::format("AutoOpenTrophyRoad-{}", StableNameHash(currentHighestArenaVariable->name()));
}

void QZOpenTrophyRoadButton::OnCreate() {
  Base::OnCreate();
  openButton->onClick.Add(this, &QZOpenTrophyRoadButton::OnOpenTrophyRoad);
}

Routine QZOpenTrophyRoadButton::Setup() {
  // Fills the button without waiting for the base's delay. The base then calls this same override
  // again, so listeners of the event find a view drawn after the wait.
  UpdateView();
  co_await Base::Setup();
  OnSetupCompleted().Raise();
}

void QZOpenTrophyRoadButton::OnOpenTrophyRoad() { GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened); }

// Replaces the base version without calling it: progress goes to the rounded bar, and the base's
// two progress images are not touched.
void QZOpenTrophyRoadButton::UpdateView() {
  UpdateNextRewardDisplay();
  float current = 0, highest = 0;
  trophyRoadSO->TryGetHighestArenaProgressValues(current, highest);
  roundedProgressBar->SetFillAmount(current);
  currentMedalsText.SetText(
      FillValueTemplate(currentMedalsText.blueprintText(), ToRoundedText(trophyRoadSO->CurrentMedals())));
  const Ref<PvPArenaSO> arena = currentHighestArenaVariable->value();
  // No unlocked arena counts as index 0, like the first arena, so both show the number 1 and
  // neither opens the road.
  const int index = arena ? arena->index() : 0;
  if (arenaTxtParamsManager) arenaTxtParamsManager->SetValue("Index", std::to_string(index + 1));
  // The badge shows exactly while something waits: a claim since the last refresh brings it back.
  const int count = trophyRoadSO->GetClaimableCount();
  claimableCountText->object()->Parent()->SetActive(count >= 1);
  if (count >= 1) claimableCountText->SetText(std::to_string(count));
  const std::string key = AutoOpenKey();
  // With 1 stored, reaching index 2 opens the road and stores 2; the next refresh finds them equal
  // and leaves the road closed.
  if (index >= 1 && index != Preferences::GetInt(key)) {
    openButton->onClick.Raise();
    Preferences::SetInt(key, index);
  }
}

void QZOpenTrophyRoadButton::UpdateNextRewardDisplay() {
  if (!m_QZTrophyRoadSO) return;
  const TrophyRoadSO::Milestone* next = m_QZTrophyRoadSO->GetNextMilestoneCurrent();
  // With all milestones reached, or no reward on the next one, the question mark is shown.
  if (!next || !next->reward) return trophyRoadButtonNextRewardGroup->SetReward();
  const auto& reward = *next->reward;
  if (!reward.generalItems.empty()) {
    // Parts are searched through the whole list before packs, so a part wins even when a pack
    // stands ahead of it. Currencies count only for a reward without items, premium before
    // standard.
    for (const auto& [item, value] : reward.generalItems) {
      if (const auto part = item.As<QZPartSO>()) return trophyRoadButtonNextRewardGroup->SetReward(part);
    }
    for (const auto& [item, value] : reward.generalItems) {
      if (const auto pack = item.As<GachaPack>()) return trophyRoadButtonNextRewardGroup->SetReward(pack);
    }
    return;
  }
  if (reward.currencyItems.contains(CurrencyType::Premium)) {
    return trophyRoadButtonNextRewardGroup->SetReward(CurrencyType::Premium);
  }
  if (reward.currencyItems.contains(CurrencyType::Standard)) {
    trophyRoadButtonNextRewardGroup->SetReward(CurrencyType::Standard);
  }
}

}  // namespace qz
