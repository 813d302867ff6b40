/*
 * Grants the contents of packs and loose cards at once and then plays a show of them.
 * OnUnpackStart draws, groups, grants and records a request, and queues it; a single Run routine
 * takes the queue in order, showing each stage's box and cards and then one summary. Buttons only
 * set flags that the routines poll, so each routine has to test them after its waits. Requests not
 * yet shown to the end stay in a stored list, from which ResumeOnMainScreen rebuilds them without
 * granting again.
 */
#include "game/packs/opening/open_pack_animation_sm.h"

#include "engine/audio/sound_source.h"
#include "engine/core/reflection/data_node.h"
#include "engine/effects/particle_effect.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/skins/skin_so.h"
#include "game/packs/opening/bonus_card_data_so.h"
#include "game/packs/opening/gacha_card_ui.h"

namespace qz {

ENGINE_DESCRIBE(OpenPackAnimationSM) {
  REQUIRED(screen);
  REQUIRED(titleText);
  REQUIRED(hintText);
  REQUIRED(skipButton);
  REQUIRED(box);
  REQUIRED(boxImage);
  FIELD(boxCounter);
  FIELD(rays);
  FIELD(flash);
  REQUIRED(card);
  FIELD(cardBack);
  REQUIRED(summary);
  REQUIRED(summaryGrid);
  REQUIRED(summaryCellTemplate);
  REQUIRED(collectButton);
  FIELD(bonusButton);
  FIELD(openBurst);
  FIELD(confetti);
  FIELD(legendaryGlow);
  FIELD(sounds);
  FIELD(dropSound);
  FIELD(shakeSound);
  FIELD(openSound);
  FIELD(flipSound);
  FIELD(flipEpicSound);
  FIELD(flipLegendarySound);
  FIELD(newCardSound);
  FIELD(summarySound);
  FIELD(tapToOpenTerm);
  FIELD(tapToContinueTerm);
  FIELD(cardsLeftTerm);
  FIELD(summaryTitleTerm);
  ACTION(Tap);
  ACTION(Skip);
  ACTION(Collect);
}

// StoreKept writes these records as JSON and LoadKept reads them back. Keep fills in the card, the
// item or the currency with its amount, whichever is enough to make the card again.
ENGINE_DESCRIBE(OpenPackAnimationSM::KeptCard) {
  FIELD(card);
  FIELD(item);
  FIELD(currency);
  FIELD(amount);
  FIELD(count);
  FIELD(groupType);
  FIELD(cardsBefore);
}

ENGINE_DESCRIBE(OpenPackAnimationSM::KeptStage) {
  FIELD(pack);
  FIELD(cards);
}

ENGINE_DESCRIBE(OpenPackAnimationSM::KeptRequest) {
  FIELD(id);
  FIELD(stages);
}

namespace {

/// Loose cards first, then currency before parts, and the rarest last, so that the best comes at the end.
void SortForReveal(DuplicateGachaCardsGroups& groups) {
  // A stable sort leaves groups of equal rank in the order in which they came.
  std::ranges::stable_sort(groups, [](const DuplicateGachaCardsGroup& a, const DuplicateGachaCardsGroup& b) {
    const bool aCurrency = static_cast<bool>(a.card.As<GachaCard_Currency>());
    const bool bCurrency = static_cast<bool>(b.card.As<GachaCard_Currency>());
    if (aCurrency != bCurrency) return aCurrency;
    // Two currencies rank as equal in both directions, so their rarity plays no part and the
    // ordering stays consistent.
    return !aCurrency && a.card->Rarity() < b.card->Rarity();
  });
}

}  // namespace

void OpenPackAnimationSM::OnCreateInstance() {
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, &OpenPackAnimationSM::OnUnpackStart);
  skipButton->onClick.Add(this, &OpenPackAnimationSM::Skip);
  collectButton->onClick.Add(this, &OpenPackAnimationSM::Collect);
  // The template is only a source for copies; ShowSummary switches each copy on after making it.
  summaryCellTemplate->SetActive(false);
  if (bonusButton) {
    bonusButton->OnRewardGranted.Add(this, &OpenPackAnimationSM::OnBonusGranted);
    bonusButton->object()->SetActive(false);
  }
  screen->SetActive(false);
  if (rays) {
    tween::RotateLocal(rays, Vec3{0, 0, -360}, 48.f, RotateMode::Beyond360).Loops(kForever).Ease(Ease::Linear);
  }
  LoadKept();
  if (!kept_.empty()) Start(ResumeOnMainScreen());
}

void OpenPackAnimationSM::OnDestroy() {
  // Whoever waits for the end of an opening is not left waiting.
  const auto unfinished = std::ranges::count_if(queue_, [](const Request& each) { return !each.resumed; });
  // The stored entries are not forgotten here, so an opening cut short can still be shown by a
  // later instance.
  for (const auto& request : queue_) {
    ReleaseCards(request.madeCards);
    ReleaseCards(request.givenCards);
  }
  // The queue is emptied before the announcements, and the count of those to announce was taken
  // before that.
  queue_.clear();
  for (int i = 0; i < unfinished; ++i) GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone);
}

// Slot 0 holds loose cards, slots 1 and 2 hold packs, which are joined in that order, and slot 3
// tells whether to offer a bonus card. All of them become one request with one summary.
void OpenPackAnimationSM::OnUnpackStart(const EventParams& parameters) {
  Request request;
  // A list of another type would be lost without a word: say so.
  const auto readPacks = [&](int slot) {
    const auto packs = parameters.TryGet<GachaPackList>(slot);
    if (!packs && parameters.Has(slot)) LogError("OnUnpackStart takes a list of GachaPack in slot {}", slot);
    return packs.value_or(GachaPackList{});
  };
  GachaPackList packs = readPacks(1);
  const GachaPackList offers = readPacks(2);
  packs.insert(packs.end(), offers.begin(), offers.end());

  // Everything is granted now, in the order in which it is shown, and reaches the disk in one commit; the show only
  // tells of it.
  GachaCardList granted;
  const auto cards = parameters.TryGet<GachaCardList>(0);
  if (!cards && parameters.Has(0)) LogError("OnUnpackStart takes a list of GachaCard in slot 0");
  if (cards && !cards->empty()) {
    Stage stage{nullptr, GachaSystemExtension::GroupDuplicate(*cards)};
    // Empty entries are left out here because the grant below calls each card without a check.
    for (const auto& each : *cards) {
      if (each) granted.push_back(each);
    }
    request.givenCards = *cards;
    SortForReveal(stage.groups);
    request.stages.push_back(std::move(stage));
  }

  for (const auto& pack : packs) {
    if (!pack) continue;
    GachaCardList drawn = pack->GenerateCards();
    // Grouped before the grant, since the groups carry the card counts from before it, where the
    // bar starts.
    Stage stage{pack, GachaSystemExtension::GroupDuplicate(drawn)};
    granted.insert(granted.end(), drawn.begin(), drawn.end());
    // The drawn cards belong to the caller of GenerateCards, so the request keeps them until Run
    // has shown them and releases them.
    request.madeCards.insert(request.madeCards.end(), drawn.begin(), drawn.end());
    SortForReveal(stage.groups);
    request.stages.push_back(std::move(stage));
  }
  Wallet::Transaction grant(ResourceLocation::Box, "");
  // The callback refers to two locals, and Keep writes the entry's id into the request. The commit
  // therefore has to come before the request is moved into the queue.
  grant.Then([this, &granted, &request] {
    for (const auto& each : granted) each->GrantReward();
    Keep(request);
  });
  grant.Commit();
  request.offerBonusCard = parameters.TryGet<bool>(3).value_or(false);
  queue_.push_back(std::move(request));
  // One Run at a time drives the shared box, card and summary. A request that comes while it is
  // running only joins the queue, and its loop picks it up.
  if (!showing_) {
    showing_ = true;
    Start(Run());
  }
}

void OpenPackAnimationSM::Tap() {
  tapped_ = true;
  OnMouseClicked.Raise();
}

void OpenPackAnimationSM::Collect() {
  collected_ = true;
  OnMouseClicked.Raise();
}

// The flag stays set until the summary or the next request clears it, so one press passes over all
// the boxes and cards that are left, but not the summary.
void OpenPackAnimationSM::Skip() {
  skipped_ = true;
  OnSkipButtonClicked.Raise();
}

void OpenPackAnimationSM::Play(Ref<SoundClip> clip, float volume) {
  if (sounds && clip) sounds->PlayOnce(clip, volume);
}

void OpenPackAnimationSM::Buzz(HapticTypes type) {
  if (const auto haptics = HapticManager::Instance()) haptics->PlayFlashHaptic(type);
}

void OpenPackAnimationSM::Burst(Ref<ParticleEffect> effect) {
  if (effect) effect->Restart();
}

// Ends on a tap or on a skip without telling which, so the caller tests skipped_ afterwards. With
// an earliest of 0.2, a tap at 0.1 seconds is dropped, while a skip at 0.1 is kept and ends the
// wait as soon as the delay is over.
Routine OpenPackAnimationSM::WaitForTap(float earliest, std::string hintTerm) {
  // Taps that came while it was still moving do not count, and the hint shows only once a tap does.
  co_await Seconds(earliest);
  tapped_ = false;
  hintText->SetText(Localization::Translate(hintTerm));
  co_await Until([this] { return tapped_ || skipped_; });
  hintText->SetText("");
  tapped_ = false;
}

Routine OpenPackAnimationSM::Run() {
  co_await NextFrame();  // The end is never announced inside the call that asked for the opening.
  while (!queue_.empty()) {
    screen->SetActive(true);
    skipped_ = false;
    tapped_ = false;
    // A copy, because bonus cards are added to its counts for the summary while the queued request
    // stays as it was.
    std::vector<Stage> stages = queue_.front().stages;
    // Minus one matches no stage, so no card gets the offer.
    bonusStage_ = -1;
    if (queue_.front().offerBonusCard) {
      // The offer goes with the last part card shown, which is the rarest.
      for (int i = static_cast<int>(stages.size()) - 1; i >= 0 && bonusStage_ < 0; --i) {
        const auto& groups = stages[i].groups;
        for (int g = static_cast<int>(groups.size()) - 1; g >= 0; --g) {
          if (groups[g].card.As<GachaCard_Part>()) {
            bonusStage_ = i;
            bonusGroupIndex_ = g;
            break;
          }
        }
      }
    }
    bonusAdded_ = 0;
    // A skip ends the stages early, but the summary below still shows all of them, including those
    // never reached.
    for (size_t i = 0; i < stages.size() && !skipped_; ++i) {
      currentStage_ = static_cast<int>(i);
      co_await ShowStage(stages[i], i, stages.size());
    }
    // ShowCard works on its own copy of the group, so the bonus has to be added here for the
    // summary to count it. With 2 cards and a bonus of 3, the summary shows 5.
    if (bonusStage_ >= 0 && bonusAdded_ > 0) stages[bonusStage_].groups[bonusGroupIndex_].count += bonusAdded_;
    if (!stages.empty()) co_await ShowSummary(stages);

    Request& shown = queue_.front();
    // Released only now, as the card views and the summary use these cards up to this point.
    ReleaseCards(shown.madeCards);
    ReleaseCards(shown.givenCards);
    // Forgotten only after the summary has closed; if the game ends before that, the entry remains
    // and is shown again.
    Forget(shown);
    // Read before the pop, which destroys the request that the reference points to.
    const bool resumed = shown.resumed;
    queue_.pop_front();
    screen->SetActive(queue_.empty() ? false : true);
    // A resumed request has no one waiting for it in this run, so its end is not announced.
    if (!resumed) GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone);
  }
  screen->SetActive(false);
  // There is no wait between the last test of the queue and this line. A request made by a
  // listener of the announcement above is thus either seen by the loop or finds the flag cleared
  // and starts a new Run.
  showing_ = false;
}

Routine OpenPackAnimationSM::ShowStage(Stage stage, int stageIndex, int stageCount) {
  summary->SetActive(false);
  card->object()->SetActive(false);
  skipButton->object()->SetActive(true);
  int cardCount = 0;
  // A currency group counts as one card whatever its size. Coins, 3 of one part and 2 of another
  // make 6, and the counter then falls to 5, 2 and 0.
  for (const auto& group : stage.groups) cardCount += group.card.As<GachaCard_Currency>() ? 1 : group.count;
  // The front of the queue is the request being shown, since Run removes it only after its
  // summary.
  if (stage.pack && !queue_.front().resumed) {
    GameEventHandler::Invoke(UnpackEventCode::OnOpenSubPackStart);
    co_await ShowBox(stage.pack, cardCount);
  } else if (stage.pack) {
    // Opened in an earlier run: its cards come out of it again at once.
    box->SetActive(false);
    if (rays) rays->SetActive(true);
    titleText->SetText(stage.pack->GetDisplayName());
  } else {
    // Cards given without a box turn over before the same rays as a box's.
    box->SetActive(false);
    if (rays) rays->SetActive(true);
    titleText->SetText(Localization::Translate(summaryTitleTerm));
  }
  int left = cardCount;
  for (int g = 0; g < static_cast<int>(stage.groups.size()) && !skipped_; ++g) {
    const auto& group = stage.groups[g];
    left -= group.card.As<GachaCard_Currency>() ? 1 : group.count;
    // Stage and group both have to match, as each stage numbers its groups from 0.
    co_await ShowCard(group, left, currentStage_ == bonusStage_ && g == bonusGroupIndex_);
  }
  card->object()->SetActive(false);
  if (rays) rays->SetActive(false);
}

Routine OpenPackAnimationSM::ShowBox(Ref<GachaPack> pack, int cardCount) {
  titleText->SetText(pack->GetDisplayName());
  boxImage->SetSprite(pack->boxImage());
  if (boxCounter) boxCounter->SetText(fmt::format("{}", cardCount));
  hintText->SetText("");
  box->SetActive(true);
  if (rays) rays->SetActive(true);
  const auto rect = box->Get<UiRect>();
  rect->SetAnchoredPosition({0, 1400});
  // The box before this one was left enlarged to 1.25 and perhaps turned, so scale and angle are
  // set back.
  box->SetLocalScale(Vec3(1.f));
  box->SetLocalEuler(Vec3(0.f));

  // It falls in and lands with a bump.
  co_await tween::MoveAnchored(rect, Vec2{0, -120}, 0.55f).Ease(Ease::InQuad);
  Play(dropSound);
  Buzz(HapticTypes::LightImpact);
  co_await tween::PunchScale(box, Vec3{0.18f, -0.18f, 0}, 0.35f, 6, 0.6f);
  // The box may stay visible on a skip; ShowSummary hides it.
  if (skipped_) co_return;

  // Loops without being awaited, to draw the eye while the routine waits for a tap.
  tween::PunchRotation(box, Vec3{0, 0, 4}, 0.6f, 8).Loops(kForever).Delay(0.4f);
  co_await WaitForTap(0.15f, tapToOpenTerm);
  // The endless wobble has to stop here, or it would go on turning the box against the shake that
  // follows.
  tween::Kill(box);
  if (skipped_) co_return;

  // It shakes harder and harder, then bursts.
  Play(shakeSound);
  co_await tween::ShakeRotation(box, 0.55f, {.strength = Vec3{0, 0, 14}, .vibrato = 18});
  Play(openSound);
  Buzz(HapticTypes::HeavyImpact);
  Burst(openBurst);
  if (flash) {
    flash->SetAlpha(0.9f);
    // Not awaited, so the flash fades while the box swells and the first card comes out.
    tween::Fade(flash, 0.f, 0.45f);
  }
  co_await tween::Scale(box, 1.25f, 0.12f).Ease(Ease::OutQuad);
  box->SetActive(false);
}

// Plays one group from the box to the tap that dismisses it. The group is a copy, so a bonus
// granted meanwhile changes bonusTarget_ and the view but not this parameter.
Routine OpenPackAnimationSM::ShowCard(DuplicateGachaCardsGroup group, int left, bool offerBonus) {
  const auto view = card;
  const auto rect = view->object()->Get<UiRect>();
  view->Setup(group, false);
  if (boxCounter) boxCounter->SetText(fmt::format("{}", left));

  // Out of the box, face down, and turned over in mid-air.
  view->object()->SetActive(true);
  if (cardBack) cardBack->SetActive(true);
  // Position, scale and angle are all set afresh, because the card before left the view off to the
  // side and turned by 25 degrees.
  rect->SetAnchoredPosition({0, -160});
  view->object()->SetLocalScale(Vec3(0.2f));
  view->object()->SetLocalEuler(Vec3(0.f));
  // Not awaited: it lasts as long as the scaling below, 0.32 seconds, so both end together.
  tween::MoveAnchored(rect, Vec2{0, 80}, 0.32f).Ease(Ease::OutBack);
  co_await tween::Scale(view->object(), 1.f, 0.32f).Ease(Ease::OutBack);
  // The card narrows to nothing, the back is taken away while no width is visible, and the
  // widening below then looks like the other side.
  co_await tween::ScaleX(view->object(), 0.f, 0.11f).Ease(Ease::InQuad);
  if (cardBack) cardBack->SetActive(false);
  const RarityType rarity = group.card->Rarity();
  const bool isCurrency = static_cast<bool>(group.card.As<GachaCard_Currency>());
  // Currency takes the plain sound whatever its rarity.
  Play(isCurrency || rarity < RarityType::Epic ? flipSound
       : rarity < RarityType::Legendary        ? flipEpicSound
                                               : flipLegendarySound);
  co_await tween::ScaleX(view->object(), 1.f, 0.16f).Ease(Ease::OutBack);
  if (!isCurrency && rarity >= RarityType::Legendary) {
    Burst(legendaryGlow);
    Buzz(HapticTypes::Success);
  }
  if (group.groupType == DrawCardGroupType::NewAvailable) {
    Play(newCardSound);
    if (openBurst) Burst(openBurst);
  }
  tween::PunchScale(view->object(), Vec3{0.08f}, 0.3f, 5);
  // Started only after the turn, so that the bar is seen moving.
  view->UpdateView(0.6f);
  if (offerBonus && bonusButton) {
    // A filled target means that the offer is open; OnBonusGranted does nothing without one.
    bonusTarget_ = group;
    bonusButton->object()->SetActive(true);
    tween::PunchScale(bonusButton->object(), Vec3{0.15f}, 0.4f, 6).Delay(0.3f);
  }
  co_await WaitForTap(0.2f, tapToContinueTerm);
  // The tap closes the offer, so a reward that arrives later is not added to a card that has gone.
  bonusTarget_.reset();
  if (bonusButton) bonusButton->object()->SetActive(false);
  if (legendaryGlow) legendaryGlow->Stop();
  if (skipped_) co_return;
  // Off it goes, to make room for the next.
  tween::MoveAnchored(rect, Vec2{-900, 260}, 0.22f).Ease(Ease::InQuad);
  // Takes the same 0.22 seconds as the slide above, so the view is hidden only once both are done.
  co_await tween::RotateLocal(view->object(), Vec3{0, 0, 25}, 0.22f);
  view->object()->SetActive(false);
}

void OpenPackAnimationSM::OnBonusGranted(const RewardGrantedEventData&) {
  if (!bonusTarget_ || !bonusTarget_->card) return;
  const auto data = BonusCardDataSO::Instance();
  const int extra = data ? data->DrawNumOfCards() : 1;
  // One grant for each extra card, made now and apart from the transaction that granted the
  // request.
  for (int i = 0; i < extra; ++i) bonusTarget_->card->GrantReward();
  GameEventHandler::Invoke(MonetizationEventCode::BonusCard_OpenBoxUI, std::string("OpenBoxUI"),
                           bonusTarget_->groupType);
  // Counted twice on purpose: this total reaches the summary through Run, while the target's own
  // count updates the card on screen.
  bonusAdded_ += extra;
  bonusTarget_->count += extra;
  // Setup puts the bar back to the count from before the opening, so the animation runs over the
  // whole new total. With 4 cards before, 2 drawn and 3 extra, it goes from 4 to 9.
  card->Setup(*bonusTarget_, false);
  card->UpdateView(0.6f);
  Play(newCardSound);
  Burst(openBurst);
  tween::PunchScale(card->object(), Vec3{0.12f}, 0.35f, 6);
  bonusTarget_.reset();  // One bonus for each opening.
  // Needs no check, as ShowCard sets a target only when there is a button.
  bonusButton->object()->SetActive(false);
}

void OpenPackAnimationSM::ClearSummary() {
  for (const auto& child : summaryGrid->Children()) {
    // The template is a child of the same grid, and the next summary still has to copy it.
    if (child != summaryCellTemplate) Destroy(child);
  }
}

namespace {
constexpr int kMostSummaryColumns = 4;  ///< A card's name, 40 at full size, stays at 30 or more.
}  // namespace

Routine OpenPackAnimationSM::ShowSummary(std::vector<Stage> stages) {
  // A skip that led here has done its work; left set, it would cut short the stages of nothing
  // else but remain for later tests of the flag.
  skipped_ = false;
  tapped_ = false;
  box->SetActive(false);
  card->object()->SetActive(false);
  if (rays) rays->SetActive(true);
  if (legendaryGlow) legendaryGlow->Stop();
  skipButton->object()->SetActive(false);
  hintText->SetText("");
  titleText->SetText(Localization::Translate(summaryTitleTerm));

  // Equal cards of several boxes are counted together.
  DuplicateGachaCardsGroups all;
  for (const auto& stage : stages) {
    for (const auto& group : stage.groups) {
      auto same = std::ranges::find_if(all, [&](const auto& each) { return each.card->IsSameAs(*group.card); });
      if (same == all.end()) {
        all.push_back(group);
      } else {
        // The first group found keeps its place and takes in the rest: 2 from one box and 3 from
        // another become one cell with x5.
        same->count += group.count;
        // A part that is new in one of the boxes is marked new in the joined cell, whichever box
        // came first.
        if (group.groupType == DrawCardGroupType::NewAvailable) same->groupType = group.groupType;
      }
    }
  }
  SortForReveal(all);
  ClearSummary();
  summary->SetActive(true);
  // Many kinds of card get more columns of smaller cards, so that all of them fit above the button, down to four
  // columns, whose names are still readable; beyond that the rows scroll. A cell holds its card at full size and
  // scales it, so that words and badges keep their proportions.
  const auto grid = summaryGrid->Get<GridLayout>();
  const Ref<SceneObject> viewport = summaryGrid->Parent();
  // The parent's size is the visible area; without a parent that has a rectangle, the grid's own
  // size stands in.
  const auto area =
      (viewport && viewport->Get<UiRect>() ? viewport->Get<UiRect>() : summaryGrid->Get<UiRect>())->size();
  // Read only once, because the calls below overwrite the grid's values. Reading them again after
  // a summary at 0.75 would shrink the next one to 0.5625.
  if (!fullCellSize_) fullCellSize_ = grid->cellSize();
  if (!fullSpacing_) fullSpacing_ = grid->spacing();
  const int count = static_cast<int>(all.size());
  int columns = 3;
  float cellScale = 1.f;
  for (; columns < kMostSummaryColumns; ++columns) {
    cellScale = std::min(1.f, 3.f / static_cast<float>(columns));
    // Rounds up, so that a part-filled row counts: 10 cards in 3 columns need 4 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cell = *fullCellSize_ * cellScale, gap = *fullSpacing_ * cellScale;
    const bool fits =
        rows * cell.y + (rows - 1) * gap.y <= area.y && columns * cell.x + (columns - 1) * gap.x <= area.x;
    if (fits) break;
  }
  // Worked out again because the loop can end by its limit, with columns raised to 4 and the scale
  // still that of 3. Four columns give 3/4, or 0.75.
  cellScale = std::min(1.f, 3.f / static_cast<float>(columns));
  grid->SetColumns(columns);
  grid->SetCellSize(*fullCellSize_ * cellScale);
  grid->SetSpacing(*fullSpacing_ * cellScale);
  float delay = 0.f;
  for (const auto& group : all) {
    const auto cell = Instantiate(summaryCellTemplate, summaryGrid);
    cell->SetActive(true);
    const auto view = cell->GetInChildren<GachaCardUI>();
    view->Setup(group, true);
    view->object()->SetLocalScale(Vec3(0.f));
    tween::Scale(view->object(), cellScale, 0.25f).Ease(Ease::OutBack).Delay(delay);
    // Smaller cells follow one another faster: 0.05 seconds apart at full size, 0.0375 at 0.75,
    // and at least 0.02.
    delay += std::max(0.02f, 0.05f * cellScale);
  }
  if (const auto scroll = viewport ? viewport->Get<ScrollView>() : nullptr) {
    // The cells have only just been added, so the layout is brought up to date before the scroll
    // position is set.
    RebuildLayoutNow(summaryGrid->Get<UiRect>());
    scroll->SetVerticalPosition(1.f);
  }
  Play(summarySound);
  Burst(confetti);
  // The button collects at once; a tap elsewhere only after a moment, so that one meant for the last card does not
  // close the summary unseen.
  const float tapsCountFrom = Time::Now() + 0.5f;
  tapped_ = collected_ = false;
  co_await Until([this, tapsCountFrom] {
    if (tapped_ && Time::Now() < tapsCountFrom) tapped_ = false;
    return tapped_ || collected_;
  });
  // Cleared so that the tap that closed this summary does not count in the next opening.
  tapped_ = collected_ = false;
  ClearSummary();
  summary->SetActive(false);
  if (rays) rays->SetActive(false);
}

// Writes down what is needed to show the request again. It runs inside the grant's transaction,
// after the cards have been granted.
void OpenPackAnimationSM::Keep(Request& request) {
  KeptRequest entry{.id = nextKeptId_++};
  for (const auto& stage : request.stages) {
    // A pack without a path cannot be found again by a later run, so its cards are kept without it
    // and are shown like loose cards.
    KeptStage& kept =
        entry.stages.emplace_back(KeptStage{.pack = stage.pack && !stage.pack->path().empty() ? stage.pack : nullptr});
    for (const auto& group : stage.groups) {
      KeptCard card{.count = group.count, .groupType = group.groupType, .cardsBefore = group.cardsBefore};
      if (!group.card) continue;
      // A card with a path is kept as itself. A generated one is reduced to its currency and
      // amount or to the item it grants, from which an equal card can be made.
      if (!group.card->path().empty()) {
        card.card = group.card;
      } else if (const auto currency = group.card.As<GachaCard_Currency>()) {
        card.currency = currency->currencyType;
        card.amount = currency->amount;
      } else if (const auto item = group.card->TargetItem(); item && !item->path().empty()) {
        card.item = item;
      } else {
        continue;  // Nothing that a later run could show again.
      }
      kept.cards.push_back(std::move(card));
    }
  }
  // Ties the request to its entry, so that Forget can remove the right one after the show.
  request.keptAs = entry.id;
  kept_.push_back(std::move(entry));
  StoreKept();
}

void OpenPackAnimationSM::Forget(const Request& request) {
  // Writes to the store only when an entry was really removed.
  if (std::erase_if(kept_, [&](const KeptRequest& each) { return each.id == request.keptAs; }) > 0) StoreKept();
}

void OpenPackAnimationSM::StoreKept() {
  // An empty list is stored as no key at all, which LoadKept takes as nothing to show.
  if (kept_.empty()) {
    Preferences::DeleteKey(kUnshownKey);
    return;
  }
  try {
    Preferences::SetString(kUnshownKey, WriteValue(kept_).ToJson());
  } catch (const std::exception& failure) {
    // The cards are granted all the same; only their showing after a restart is lost.
    LogWarning("The cards still to be shown could not be kept: {}", failure.what());
    // The old text is removed too, as it may list cards that have been shown since.
    Preferences::DeleteKey(kUnshownKey);
  }
}

void OpenPackAnimationSM::LoadKept() {
  const std::string text = Preferences::GetString(kUnshownKey);
  if (text.empty()) return;
  try {
    kept_ = ReadValue<std::vector<KeptRequest>>(DataNode::ParseJson(text, kUnshownKey));
  } catch (const std::exception& failure) {
    LogWarning("The cards still to be shown from the last run could not be read: {}", failure.what());
    kept_.clear();
    // Without this, the same unreadable text would be tried at the next start.
    Preferences::DeleteKey(kUnshownKey);
  }
  // Numbered afresh from this instance's counter, so that a stored id cannot equal one that Keep
  // gives out later.
  for (auto& entry : kept_) entry.id = nextKeptId_++;
}

Routine OpenPackAnimationSM::ResumeOnMainScreen() {
  // Not over a loading screen or a fight: on the main screen, once it is shown.
  co_await Until([] {
    return Scenes::Find("MainScene") && LoadingScreenUI::IS_LOADING_COMPLETE() && !LoadingScreenUI::IsLoading();
  });
  // A copy, because Forget erases from kept_ inside the loop.
  const std::vector<KeptRequest> entries = kept_;
  for (const auto& entry : entries) {
    // Only the show is rebuilt, and nothing is granted here. The id lets Run forget the entry
    // afterwards, and the mark leaves out the box and the announcement of the end.
    Request request{.keptAs = entry.id, .resumed = true};
    for (const auto& kept : entry.stages) {
      Stage stage{kept.pack, {}};
      for (const auto& each : kept.cards) {
        Ref<GachaCard> card = each.card;
        if (!card && each.currency) {
          const auto currency = GachaCard::Make<GachaCard_Currency>();
          currency->currencyType = *each.currency;
          currency->amount = each.amount;
          card = currency;
        } else if (!card && each.item) {
          if (const auto part = each.item.As<QZPartSO>()) {
            const auto made = GachaCard::Make<GachaCard_Part>();
            made->partSO = part;
            card = made;
          } else if (const auto skin = each.item.As<SkinSO>()) {
            const auto made = GachaCard::Make<GachaCard_Skin>();
            made->skinSO = skin;
            card = made;
          } else {
            // An item that is neither a part nor a skin is taken to be a skill.
            const auto made = GachaCard::Make<GachaCard_ActiveSkill>();
            made->skillSO = each.item;
            card = made;
          }
        }
        // Content that can no longer be found leaves no card, and its group is passed over while
        // the others are still shown.
        if (!card || each.count <= 0) continue;
        // Only generated cards are handed over for release; a card that is itself content is not
        // the request's to give up.
        if (card->IsGenerated()) request.madeCards.push_back(card);
        stage.groups.push_back({card, each.count, each.groupType, each.cardsBefore});
      }
      if (!stage.groups.empty()) request.stages.push_back(std::move(stage));
    }
    if (request.stages.empty()) {
      // An entry with nothing left to show never reaches Run, which would otherwise forget it, so
      // it is dropped here.
      Forget(request);
      continue;
    }
    queue_.push_back(std::move(request));
  }
  // A show started in the meantime takes these requests from the queue itself.
  if (!queue_.empty() && !showing_) {
    showing_ = true;
    Start(Run());
  }
}

}  // namespace qz
