/*
 * Draws one milestone's reward on the road and grants it when claimed. Setup makes the card list,
 * builds a view for each card group or random item, listens for the claim and then settles the
 * look. One routine draws the locked, claimable and claimed states, either over a duration or
 * straight to its end, and finishes by moving the card views to the side that fits the state. The
 * card list is shared by drawing and claiming: what was made in Setup is what a claim hands over,
 * after which the list is emptied so that the node does not release it. The derived node adds a
 * pack picture, state sprites and its own draw of random parts.
 */
#include "game/progression/trophy_road/screen/trophy_road_reward_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/parts/qz_part_so.h"
#include "game/packs/cards/duplicate_gacha_cards_group.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/opening/gacha_card_ui.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"

namespace qz {

ENGINE_DESCRIBE(RandomCardUI::RarityBackgroundMapping) {
  FIELD(rarity);
  FIELD(backgroundImage);
}

ENGINE_DESCRIBE(RandomCardUI) {
  FIELD(rarityBackgroundMappings);
  REQUIRED(amountText);
  FIELD(currentBackgroundImage);
}

// With no mapping for the rarity, the background shown before stays. The loop does not stop at a
// match, so of two mappings for one rarity the later one ends up shown.
void RandomCardUI::Setup(RarityType rarity, int amount) {
  for (const RarityBackgroundMapping& mapping : rarityBackgroundMappings) {
    if (mapping.rarity != rarity || !mapping.backgroundImage) continue;
    // The old background goes off before the new one comes on: when both are the same image, the
    // other order would leave it hidden.
    if (currentBackgroundImage) currentBackgroundImage->object()->SetActive(false);
    mapping.backgroundImage->object()->SetActive(true);
    currentBackgroundImage = mapping.backgroundImage;
  }
  amountText->SetText(fmt::format("x{}", amount));
}

ENGINE_DESCRIBE(TrophyRoadRewardUI::ColorsSetup) {
  FIELD(backgroundColor);
  FIELD(leftColor);
}

// Members described with FIELD may be left unset, and the references among them are tested before
// use; those under REQUIRED are used without a test.
ENGINE_DESCRIBE(TrophyRoadRewardUI) {
  FIELD(backgroundImage);
  FIELD(leftBackgroundImage);
  REQUIRED(lockImage);
  REQUIRED(claimText);
  REQUIRED(canvasGroup);
  REQUIRED(checkImage);
  FIELD(lockedColorsSetup);
  FIELD(unlockedColorsSetup);
  FIELD(claimedColorsSetup);
  REQUIRED(cardControllerPrefab);
  FIELD(randomCardPrefab);
  FIELD(cardScale);
  REQUIRED(leftCardAnchorBase);
  REQUIRED(rightCardAnchorBase);
  FIELD(lockedCardColor);
  FIELD(updateUIAnimDuration);
  FIELD(PPrefFTUEClaimReward);
  FIELD(tutorialHandPrefab);
  FIELD(handContainer);
  ACTION(Claim);
}

// Turns the road-wide index into a place within a section by taking off the size of each section
// passed. With sections of 5 and 4 milestones, index 6 becomes 1 after the first and gives the
// second section's milestone 1. Null without a road, for a negative index and for one past the
// end.
TrophyRoadSO::Milestone* TrophyRoadRewardUI::milestone() const {
  if (!road || milestoneIndex < 0) return nullptr;
  int i = milestoneIndex;
  for (auto& section : road->ArenaSections()) {
    if (i < section.MilestonesCount()) return &section.milestones[i];
    i -= section.MilestonesCount();
  }
  return nullptr;
}

// A claimed milestone counts as unlocked too, so the look has three states: neither, unlocked
// alone (claimable), and claimed.
bool TrophyRoadRewardUI::Unlocked() const {
  const auto* shown = milestone();
  return shown && (shown->Unlocked() || shown->Claimed());
}

bool TrophyRoadRewardUI::Claimed() const {
  const auto* shown = milestone();
  return shown && shown->Claimed();
}

void TrophyRoadRewardUI::OnCreate() {
  // The two bases are templates: they stay inactive, and CreateAnchorsBothSides switches on the
  // clones.
  leftCardAnchorBase->object()->SetActive(false);
  rightCardAnchorBase->object()->SetActive(false);
  // Until Setup has given a milestone, both state queries answer false and the node is drawn
  // locked.
  UpdateUIImmediately();
}

void TrophyRoadRewardUI::OnDestroy() {
  UnsubEvents();
  ReleaseOwnCards();
}

// Emptying the list after the release lets Setup and OnDestroy both call this without releasing a
// card twice.
void TrophyRoadRewardUI::ReleaseOwnCards() {
  ReleaseCards(cards);
  cards.clear();
}

void TrophyRoadRewardUI::UnsubEvents() {
  if (auto* shown = milestone()) shown->OnClaimed.RemoveAll(this);
}

void TrophyRoadRewardUI::HandleClaimed() { UpdateUIImmediately(); }

GachaCardList TrophyRoadRewardUI::MakeCards() const { return milestone()->GetCards(); }

// Leaves packs and random parts out of the generated group. A pack is shown as a picture and sent
// by the claim itself, and random parts are drawn in TryGenerateRandomCardsInfo; generated here as
// well, they would be granted twice.
GachaCardList QZTrophyRoadRewardUI::MakeCards() const {
  const auto* shown = milestone();
  const auto generator = GachaCardGenerator::Instance();
  if (!shown || !shown->reward || !generator) return {};
  RewardGroupInfo group{shown->reward->currencyItems, {}, shown->reward->consumableItems};
  for (const auto& [item, value] : shown->reward->generalItems) {
    if (!item.As<GachaCard_RandomPart>() && !item.As<GachaPack>()) group.generalItems[item] = value;
  }
  return generator->Generate(group);
}

// The index must name a milestone of the road. The cards are made before their views, which are
// grouped from them, and the look comes last because it tints and places those views.
void TrophyRoadRewardUI::Setup(Ref<TrophyRoadSO> roadSO, int index) {
  UnsubEvents();
  ReleaseOwnCards();
  road = std::move(roadSO);
  milestoneIndex = index;
  cards = MakeCards();
  milestone()->OnClaimed.Add(this, &TrophyRoadRewardUI::HandleClaimed);
  GenerateCardsUI();
  UpdateUIImmediately();
}

// Adds one cell on the left and one on the right for a single view, so that entry i of both anchor
// lists belongs to entry i of cardControllers. PlaceCards relies on this: call it once for each
// view added.
void TrophyRoadRewardUI::CreateAnchorsBothSides() {
  for (auto [base, list] :
       {std::pair{leftCardAnchorBase, &leftCardAnchors}, {rightCardAnchorBase, &rightCardAnchors}}) {
    const Ref<UiRect> clone = Instantiate(base, base->object()->Parent());
    clone->object()->SetActive(true);
    list->push_back(clone->object());
  }
}

Ref<SceneObject> TrophyRoadRewardUI::AddCardView(Ref<SceneObject> view) {
  view->SetLocalPosition({});
  view->SetLocalScale(Vec3(cardScale));
  cardControllers.push_back(view);
  return view;
}

void TrophyRoadRewardUI::GenerateCardsUI() {
  // Explicit cards come first. The random pass may add the cards it draws to the same list, and
  // grouped afterwards they would get a second view here.
  GenerateExplicitCards();
  GenerateRandomCards();
}

void TrophyRoadRewardUI::GenerateExplicitCards() {
  if (cards.empty()) return;
  for (const DuplicateGachaCardsGroup& group : GachaSystemExtension::GroupDuplicate(cards)) {
    CreateAnchorsBothSides();
    // Views start out on the left; PlaceCards moves them across once the milestone is claimed.
    const auto view = Instantiate(cardControllerPrefab, leftCardAnchors.back());
    view->Setup(group, true);
    AddCardView(view->object());
  }
}

void TrophyRoadRewardUI::GenerateRandomCards() {
  const auto* shown = milestone();
  if (!shown || !shown->reward || !randomCardPrefab) return;
  for (const auto& [item, value] : shown->reward->generalItems) {
    RarityType rarity = RarityType::Common;
    int count = 0;
    // Tested before the cells are made, so that an item with no random card leaves no empty cell
    // in the row.
    if (!TryGenerateRandomCardsInfo(item, value.value, rarity, count)) continue;
    CreateAnchorsBothSides();
    const auto view = Instantiate(randomCardPrefab, leftCardAnchors.back());
    view->Setup(rarity, count);
    AddCardView(view->object());
  }
}

// The base accepts any item. An override can call it for the rounded count and then decide for
// itself.
bool TrophyRoadRewardUI::TryGenerateRandomCardsInfo(Ref<ItemSO> item, float value, RarityType& rarity, int& count) {
  rarity = item->GetRarityType();
  count = static_cast<int>(RoundHalfEven(value));
  return true;
}

// Reaches the tween of CRPlayStateChange because that one is bound to this same object.
void TrophyRoadRewardUI::ClearTweens() { tween::Kill(object()); }

RoutineHandle TrophyRoadRewardUI::CRUpdateUIAnimation() {
  // The former run is stopped first; otherwise two routines would set the same colours and scales
  // in turn.
  animation.Stop();
  animation = Start(CRPlayUpdatingUIAnimation(updateUIAnimDuration));
  return animation;
}

void TrophyRoadRewardUI::UpdateUIImmediately() {
  animation.Stop();
  // A zero duration skips the tween, so the routine goes straight to its final step and settles
  // the node.
  animation = Start(CRPlayUpdatingUIAnimation(0));
}

// At k = 0 a picture has the locked tint, at 1 it is white. With the default tint's red of 0.45, k
// = 0.5 gives 0.725. Inactive pictures are tinted too, so one switched on later already matches.
void TrophyRoadRewardUI::TintCards(float k) {
  const Color tint = Lerp(lockedCardColor, Color{1, 1, 1, 1}, Clamp(k, 0.f, 1.f));
  for (const auto& view : cardControllers) {
    for (const auto& image : view->GetAllInChildren<Image>(Inactive::Include)) {
      // Images without a sprite, and those under a text, keep their own colour.
      if (!image->sprite() || image->GetInParents<Text>()) continue;
      image->SetColor(tint);
    }
  }
}

void TrophyRoadRewardUI::PlaceCards(bool right) {
  const auto& anchors = right ? rightCardAnchors : leftCardAnchors;
  for (size_t i = 0; i < cardControllers.size() && i < anchors.size(); ++i) {
    // The local pose is kept across the change of parent and then reset, so the view sits at its
    // new cell's origin at the card scale.
    cardControllers[i]->SetParent(anchors[i], Keep::LocalPose);
    cardControllers[i]->SetLocalPosition({});
    cardControllers[i]->SetLocalRotation(Quat{1, 0, 0, 0});
    cardControllers[i]->SetLocalScale(Vec3(cardScale));
  }
}

// The flag is set as soon as the hand appears, not when the reward is claimed, so the first
// claimable node to settle gets the hand and later ones do not. The hand goes when its node
// settles in a state that is not claimable.
void TrophyRoadRewardUI::UpdateHand(bool claimable) {
  if (claimable && PPrefFTUEClaimReward && !PPrefFTUEClaimReward->value() && tutorialHandPrefab) {
    handInstance = Instantiate(tutorialHandPrefab, handContainer ? handContainer : object());
    PPrefFTUEClaimReward->SetValue(true);
    return;
  }
  if (!claimable && handInstance) {
    Destroy(handInstance);
    handInstance = nullptr;
  }
}

// The state is read once at the start and copied into the step, so a change of medals halfway does
// not switch the target. Colours run from what is on screen now, while the scales run between
// fixed ends: for a claimed node at t = 0.25 the lock and the claim text both stand at 0.75, on
// their way to 0.
Routine TrophyRoadRewardUI::CRPlayUpdatingUIAnimation(float duration) {
  ClearTweens();
  const bool unlocked = Unlocked(), claimed = Claimed();
  const bool claimable = unlocked && !claimed;
  const Color fromBack = backgroundImage ? backgroundImage->color() : Color{};
  const Color fromLeft = leftBackgroundImage ? leftBackgroundImage->color() : Color{};
  // Claimed is tested first, since a claimed milestone also answers as unlocked.
  const ColorsSetup& target = claimed ? claimedColorsSetup : unlocked ? unlockedColorsSetup : lockedColorsSetup;
  const auto step = [=, this](float t) {
    const float s = Clamp(t, 0.f, 1.f);
    if (backgroundImage) backgroundImage->SetColor(Lerp(fromBack, target.backgroundColor, s));
    if (leftBackgroundImage) leftBackgroundImage->SetColor(Lerp(fromLeft, target.leftColor, s));
    TintCards(unlocked ? t : 1 - t);
    lockImage->SetLocalScale(Vec3(unlocked ? 1 - s : s));
    claimText->SetLocalScale(Vec3(claimable ? s : 1 - s));
  };
  co_await CRPlayStateChange(step, duration, claimable, claimed);
}

Routine TrophyRoadRewardUI::CRPlayStateChange(std::function<void(float)> step, float duration, bool claimable,
                                              bool claimed) {
  if (duration > 0) {
    const Tween running = tween::Value(object(), 0.f, 1.f, duration, step);
    co_await Until([running] { return !running.IsActive(); });
  }
  // Needed without a duration, where no tween ran, and it also lands the look on its end if the
  // tween was killed.
  step(1);
  canvasGroup->SetInteractable(claimable);
  checkImage->SetEnabled(claimed);
  // The check mark was set just above, so claimed cards go to the right and others to the left.
  PlaceCards(checkImage->IsEnabled());
  UpdateHand(claimable);
}

void TrophyRoadRewardUI::Claim() {
  auto* shown = milestone();
  // A refused claim leaves the list with the node, which goes on showing the cards and releases
  // them later.
  if (shown && shown->TryClaimCards(cards)) cards.clear();  // The opening shows them last and releases them.
}

ENGINE_DESCRIBE(QZTrophyRoadRewardUI) {
  FIELD(claimedBGSprite);
  FIELD(claimableBGSprite);
  FIELD(lockedBGSprite);
  FIELD(leftBoxImg);
  FIELD(rightBoxImg);
  REQUIRED(m_QZTrophyRoadSO);
  ACTION(QZClaim);
}

void QZTrophyRoadRewardUI::Setup(Ref<TrophyRoadSO> roadSO, int index) {
  // The pack is looked up through these two, and it must be known before the base setup, whose
  // last step shows or hides the boxes by it.
  road = roadSO;
  milestoneIndex = index;
  gachaPack = nullptr;
  const auto* shown = milestone();
  if (shown && shown->reward) {
    for (const auto& [item, value] : shown->reward->generalItems) {
      if (const auto pack = item.As<GachaPack>()) {
        gachaPack = pack;
        // The first pack in the reward is the one shown and sent.
        break;
      }
    }
  }
  if (gachaPack) {
    for (const auto& box : {leftBoxImg, rightBoxImg}) {
      if (box) box->SetSprite(gachaPack->GetThumbnailImage());
    }
  }
  Base::Setup(std::move(roadSO), index);
}

// The pack's picture stands on the left until the claim and on the right after it, as the cards
// do. The boxes are switched here and not in the animated change.
void QZTrophyRoadRewardUI::UpdateUIImmediately() {
  Base::UpdateUIImmediately();
  if (leftBoxImg) leftBoxImg->object()->Parent()->SetActive(gachaPack && !Claimed());
  if (rightBoxImg) rightBoxImg->object()->Parent()->SetActive(gachaPack && Claimed());
}

// Has a side effect: the parts drawn here join the node's card list, so the claim grants exactly
// this draw. A second call for the same item would draw and grant again.
bool QZTrophyRoadRewardUI::TryGenerateRandomCardsInfo(Ref<ItemSO> item, float value, RarityType& rarity, int& count) {
  Base::TryGenerateRandomCardsInfo(item, value, rarity, count);
  const auto random = item.As<GachaCard_RandomPart>();
  if (!random) return false;
  rarity = random->Rarity();
  if (const auto part = random->PartSO(); part && GachaCardGenerator::Instance()) {
    const GachaCardList drawn =
        GachaCardGenerator::Instance()->GenerateRepeat<GachaCard_Part>(count, EventParams::Of(part));
    cards.insert(cards.end(), drawn.begin(), drawn.end());
  }
  return true;
}

void QZTrophyRoadRewardUI::GenerateCardsUI() {
  Base::GenerateCardsUI();
  for (auto [anchors, base] :
       {std::pair{&leftCardAnchors, leftCardAnchorBase}, {&rightCardAnchors, rightCardAnchorBase}}) {
    // Moving each cell to the front in turn reverses them: A, B, C become C, B, A ahead of the
    // row's other children. The nearest row above is then laid out backwards, which gives the
    // others first and then A, B, C.
    for (const auto& anchor : *anchors) anchor->MoveToFirst();
    for (Ref<SceneObject> above = base->object()->Parent(); above; above = above->Parent()) {
      if (const auto row = above->Get<LineLayout>()) {
        row->SetReversed(true);
        break;
      }
    }
  }
}

Routine QZTrophyRoadRewardUI::CRPlayUpdatingUIAnimation(float duration) {
  ClearTweens();
  const bool unlocked = Unlocked(), claimed = Claimed();
  const bool claimable = unlocked && !claimed;
  const auto step = [=, this](float t) {
    if (backgroundImage) {
      backgroundImage->SetSprite(claimed ? claimedBGSprite : unlocked ? claimableBGSprite : lockedBGSprite);
    }
    const float k = Clamp(unlocked ? t : 1 - t, 0.f, 1.f);
    TintCards(k);
    // The right box needs no tint, as it shows only for a claimed reward, whose pictures end up
    // white.
    if (leftBoxImg) leftBoxImg->SetColor(Lerp(lockedCardColor, Color{1, 1, 1, 1}, k));
    lockImage->SetLocalScale(Vec3(Clamp(unlocked ? 1 - t : t, 0.f, 1.f)));
    claimText->SetLocalScale(Vec3(Clamp(claimable ? t : 1 - t, 0.f, 1.f)));
  };
  co_await CRPlayStateChange(step, duration, claimable, claimed);
}

void QZTrophyRoadRewardUI::QZClaim() {
  TrophyRoadSO::Milestone* shown = milestone();
  if (!shown || !shown->Unlocked() || shown->Claimed()) return;
  const std::string itemId = std::to_string(m_QZTrophyRoadSO->GetCurrentMilestoneIndex());
  for (const Ref<GachaCard>& card : cards) {
    // Currency cards are told their source before the transaction, because the opening grants them
    // while it commits.
    if (const auto currency = card.As<GachaCard_Currency>()) {
      currency->SetResourceLocationProvider(ResourceLocationProvider(ResourceLocation::TrophyRoad, itemId));
    }
  }
  // The opening grants the cards and the pack's contents inside the claim, so they reach the disk with its key; a key
  // paid before (a claim that a kill cut off before the road saved its record) pays nothing and only marks the node.
  Wallet::Transaction claim(ResourceLocation::TrophyRoad, itemId);
  claim.Then([this] {
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards,
                             gachaPack ? GachaPackList{gachaPack} : GachaPackList{}, nullptr);
  });
  if (claim.Claim(shown->ClaimKey()).Commit()) {
    // Emptied only after the commit, since the step queued above reads this same list when it
    // runs.
    cards.clear();  // The opening shows them last and releases them.
    if (gachaPack) GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, gachaPack, std::string("free"));
    GameEventHandler::Invoke(QZTrophyRoadEventCode::OnClaimReward);
  }
  shown->SetClaimed(true);
}

}  // namespace qz
