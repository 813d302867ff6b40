/*
 * Runs the claim of a boss's robot from opening to closing. OnUnlockBoss picks the boss into
 * shownBoss, which the later steps read, then spawns the robot, drops the box and sets up the lock
 * and the buttons. Enough videos, a gem payment or the free button all lead to ActionClaimBoss,
 * which breaks the lock and starts Reveal. The robot and its cards are paid through a Wallet
 * transaction; PayCardsWith leaves the cards in claimedCards and TryGetPart takes them out to show
 * them, so paying has to come before revealing. OnNextButton closes the scene.
 */
#include "game/match/boss/unlock/unlock_boss_scene.h"

#include "engine/effects/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/instantiate.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_events.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_claim_by_rv_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/widgets/placement/grid_sizers.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/boss/unlock/chain_controller.h"
#include "game/match/prematch/preview/qz_model_renderer.h"
#include "game/match/record/qz_pvp_state_game_controller.h"
#include "game/packs/cards/duplicate_gacha_cards_group.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/opening/gacha_card_ui.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/shop/offers/exchange_rate_table_so.h"
#include "game/shop/screen/pack_popups.h"

namespace qz {

ENGINE_DESCRIBE(UnlockBossScene) {
  REQUIRED(claimRVButton);
  REQUIRED(bossClaimByRVSO);
  REQUIRED(container);
  REQUIRED(modelContainer);
  REQUIRED(nextBtn);
  REQUIRED(claimByRVBtn);
  REQUIRED(claimByPremium);
  REQUIRED(skipBtn);
  FIELD(claimNotAdsBtn);
  FIELD(claimByRVAmountTxt);
  FIELD(claimByPremiumAmountTxt);
  FIELD(scaleGridLayoutGroup);
  FIELD(boxModel);
  FIELD(boxDropStart);
  FIELD(boxDropEnd);
  FIELD(boxLandingFX);
  FIELD(camera);
  FIELD(cameraStartRotation);
  FIELD(cameraCenterRotation);
  FIELD(dropDuration);
  FIELD(bagDroppingCurve);
  FIELD(camFollowingCurve);
  REQUIRED(opponentModelPrefab);
  REQUIRED(bossSelectLock);
  FIELD(infoOfBoss);
  FIELD(infoBossLockSelect);
  FIELD(nonInteractiveVisibility);
  FIELD(interactiveVisibility);
  FIELD(cardControllers);
  FIELD(cellScaleAnimationCurve);
  FIELD(resourceLocationProvider);
  FIELD(lockedChainControllerPrefab);
  FIELD(cardGridCanvasGroup);
  FIELD(nextButtonCanvasGroup);
  FIELD(backGroundUnlocked);
  FIELD(unlockedtxt);
  FIELD(hightLightVFX);
  FIELD(unlockBossVFX);
  FIELD(darkenImage);
  ACTION(OnNextButton);
  ACTION(OnSkipButton);
  ACTION(OnClaimByPremiumButton);
  ACTION(ActionClaimBoss);
}

namespace {

// Holds the event behind the static OnSkipClicked, so listeners can subscribe without having a
// scene instance.
struct SkipListeners {
  Event<> onSkip;
};

Ref<BossFightManager> Manager() { return BossFightManager::Instance(); }

// Accepts null because claimNotAdsBtn is an optional field.
void Show(const Ref<Button>& button, bool shown) {
  if (button) button->object()->SetActive(shown);
}

// The visibility groups are optional fields too; a null one is skipped.
void Fade(const Ref<CanvasGroupVisibility>& visibility, bool in) {
  if (!visibility) return;
  in ? visibility->Show() : visibility->Hide();
}

}  // namespace

Event<>& UnlockBossScene::OnSkipClicked() { return PerRun<SkipListeners>().onSkip; }

void UnlockBossScene::OnCreate() {
  // Registered here rather than on opening, because this event is what opens the scene.
  GameEventHandler::AddActionEvent(BossFightEventCode::OnUnlockBoss, this, &UnlockBossScene::OnUnlockBoss);
  nextBtn->onClick.Add(this, &UnlockBossScene::OnNextButton);
  skipBtn->onClick.Add(this, &UnlockBossScene::OnSkipButton);
  claimByPremium->onClick.Add(this, &UnlockBossScene::OnClaimByPremiumButton);
  if (claimNotAdsBtn) claimNotAdsBtn->onClick.Add(this, &UnlockBossScene::ActionClaimBoss);
  claimRVButton->OnRewardGranted.Add(this, &UnlockBossScene::OnRewardGrantedClaim);
  // Starts closed; the container's active flag is the open state that IsOpen reports.
  container->SetActive(false);
  if (scaleGridLayoutGroup) {
    // Kept before TryGetPart first rescales the grid, so that each later rescale starts from the
    // authored values.
    originalScale = scaleGridLayoutGroup->CellScale();
    originalSpacing = scaleGridLayoutGroup->Spacing();
  }
}

// The handler is registered with this, so it must go before the object does.
void UnlockBossScene::OnDestroy() { GameEventHandler::RemoveActionEvent(BossFightEventCode::OnUnlockBoss, this); }

bool UnlockBossScene::IsOpen() const { return container->IsActiveSelf(); }

Ref<BossSO> UnlockBossScene::bossSO() const { return shownBoss; }

// The chassis being claimed. From character selection it is the one locked in the manager's
// selection, null if there is no manager or the item is not a chassis; after a win it is the shown
// boss's own.
Ref<QZChassisSO> UnlockBossScene::ModeChassis() const {
  if (isSelectCharacterUI) {
    const Ref<BossFightManager> manager = Manager();
    const Ref<ItemSO> chassis =
        manager && manager->select_bossChassisLock ? manager->select_bossChassisLock->value() : nullptr;
    return chassis.As<QZChassisSO>();
  }
  return shownBoss ? shownBoss->chassisSO : nullptr;
}

// Gives 0 when the manager or its map is missing. The number labels the wallet transactions and
// the analytics events.
int UnlockBossScene::GetBossId(const Ref<BossSO>& boss) {
  const Ref<BossFightManager> manager = Manager();
  return manager && manager->bossMapSO ? manager->bossMapSO->BossNumber(boss) : 0;
}

// Builds the preference key that remembers one way of claiming one boss: a bot named Rex claimed
// by video gives "Rex-TrackingClaimRVBoss". The bot's name and the enumerator's name are both part
// of the saved key, so renaming either loses the flags already stored. A null boss or bot info
// gives an empty key, which the callers treat as nothing to read or write.
std::string UnlockBossScene::GetTrackingKey(const Ref<BossSO>& boss, ClaimType claimType) {
  if (!boss || !boss->botInfo) {
    LogError("BossSO is null");
    return {};
  }
  return fmt::format("{}-TrackingClaim{}Boss", boss->botInfo->name(), EnumName(claimType));
}

bool UnlockBossScene::HasClaimedBoss(const Ref<BossSO>& boss, ClaimType claimType) {
  const std::string key = GetTrackingKey(boss, claimType);
  return !key.empty() && Preferences::HasKey(key);
}

// Writes the flag only the first time; HasClaimedBoss tests that the key exists, not its value.
void UnlockBossScene::TrackClaimBoss(const Ref<BossSO>& boss, ClaimType claimType) {
  const std::string key = GetTrackingKey(boss, claimType);
  if (!key.empty() && !Preferences::HasKey(key)) Preferences::SetInt(key, 1);
}

// Tells analytics how the boss was paid for, from the flags left by TrackClaimBoss. One flag alone
// names its way; both together, or none, give "Mixed". One video followed by gems for the rest is
// therefore "Mixed".
std::string UnlockBossScene::GetClaimType(const Ref<BossSO>& boss) {
  const bool rv = HasClaimedBoss(boss, ClaimType::RV);
  const bool gem = HasClaimedBoss(boss, ClaimType::Gem);
  if (rv && !gem) return "RV";
  if (gem && !rv) return "Gem";
  return "Mixed";
}

// The gem price of a number of videos: at a rate of 10 gems a video, 3 videos cost 30.
float UnlockBossScene::CalculateRVToGemExchange(int rv) {
  return ExchangeRateTableSO::GetExchangeRateOfOtherItems(exchange::ItemType::RV, exchange::ArenaFlags::All) *
         static_cast<float>(rv);
}

// The two prefixes keep the robot's claim apart from the cards' claim, so one can be settled while
// the other is still open. Changing either string would make claims already recorded look
// unclaimed.
std::string UnlockBossScene::ClaimKey(const Ref<BossSO>& boss) { return "boss_robot/" + (boss ? boss->Key() : ""); }
std::string UnlockBossScene::RewardClaimKey(const Ref<BossSO>& boss) {
  return "boss_reward/" + (boss ? boss->Key() : "");
}

// The video count is stored under the boss's own key, so each boss keeps its own progress. It is 0
// when no boss is shown.
int UnlockBossScene::Watched() const {
  return shownBoss ? bossClaimByRVSO->data()[shownBoss->ClaimByRVAmountKey()] : 0;
}

void UnlockBossScene::SetWatched(int count) {
  if (shownBoss) bossClaimByRVSO->data().Set(shownBoss->ClaimByRVAmountKey(), count);
}

// With 5 videos required and 2 watched, the first text reads "2/5" and the second shows the gem
// price of the 3 missing ones. The price uses the same formula as OnClaimByPremiumButton, so the
// two must change together or the player is charged something other than what is shown.
void UnlockBossScene::RefreshTexts() {
  const int required = shownBoss ? shownBoss->claimByRVAmount : 0;
  const int watched = Watched();
  if (claimByRVAmountTxt) claimByRVAmountTxt->SetText(fmt::format("{}/{}", watched, required));
  if (claimByPremiumAmountTxt) {
    claimByPremiumAmountTxt->SetText(
        fmt::format("{}{}", premiumIcon, CalculateRVToGemExchange(std::abs(required - watched))));
  }
}

// Opens the scene. Only the presence of the first event argument is checked, not its value:
// present means character selection, absent means a fight was just won.
void UnlockBossScene::OnUnlockBoss(const EventParams& payload) {
  // Set back to 0 on every opening; ActionClaimBoss sets it to 1.
  Preferences::SetInt("Firebase_BossFightMenu", 0);
  isSelectCharacterUI = payload.Has(0);
  const Ref<BossFightManager> manager = Manager();
  if (!manager) return;
  if (isSelectCharacterUI) {
    shownBoss = manager->bossSOSelected;
  } else {
    // The boss of the fight just won, not whichever is current now that the ladder has moved on.
    shownBoss = manager->lastDefeatedBossSO ? manager->lastDefeatedBossSO
                                            : (manager->bossMapSO ? manager->bossMapSO->previousBossSO() : nullptr);
  }
  // Must follow the choice of mode and boss above, since ModeChassis reads both.
  const Ref<QZChassisSO> chassis = ModeChassis();
  if (!shownBoss || !chassis) return;
  // After a win over a boss whose robot is already the player's there is nothing to claim again.
  if (!isSelectCharacterUI && (chassis->IsIgnoreClaimRV || chassis->IsClaimedRV())) {
    if (chassis->IsIgnoreClaimRV) chassis->TryUnlockIgnoreRequirement(true, true);
    // Goes through the normal close although the container was never opened, so the match is still
    // left and the listeners still hear that the scene is done.
    OnNextButton();
    return;
  }
  // Puts back what an earlier Reveal left visible: the card grid, the next button, the unlocked
  // text and its background.
  Fade(cardGridCanvasGroup, false);
  Fade(nextButtonCanvasGroup, false);
  if (unlockedtxt) unlockedtxt->SetAlpha(0.f);
  if (backGroundUnlocked) backGroundUnlocked->SetActive(false);
  if (darkenImage) darkenImage->SetAlpha(0.f);
  claimRVButton->SetLocation(isSelectCharacterUI ? AdsLocation::RV_Claim_Boss_Inventory_UI
                                                 : AdsLocation::RV_Claim_Boss_Win_Boss_UI);
  container->SetActive(true);
  SpawnBossModelRenderer(isSelectCharacterUI ? infoBossLockSelect : infoOfBoss,
                         isSelectCharacterUI ? bossSelectLock : opponentModelPrefab);
  // The interface fades in only once the box has landed, or at once when there is no box to drop.
  DropBox([self = Ref<UnlockBossScene>(this)] {
    if (!self) return;
    Fade(self->nonInteractiveVisibility, true);
    Fade(self->interactiveVisibility, true);
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(GeneralSFX::UIDropBox, 0.5f);
  });
  GetAndShowCards();
  // A lock from an earlier opening may already be broken, so each opening gets a new one and the
  // old one is destroyed first.
  if (lockedChainController) DestroyNow(lockedChainController->object());
  lockedChainController = lockedChainControllerPrefab ? Instantiate(lockedChainControllerPrefab, container) : nullptr;
  // The free button and the paid ones exclude each other: while IsAbleToClaimBossByRV is true, the
  // video, gem and skip buttons show and the free one stays hidden.
  Show(claimNotAdsBtn, !IsAbleToClaimBossByRV);
  Show(claimByRVBtn, IsAbleToClaimBossByRV);
  Show(claimByPremium, IsAbleToClaimBossByRV);
  Show(skipBtn, IsAbleToClaimBossByRV);
  RefreshTexts();
  GameEventHandler::Invoke(DesignEvent::RVShow, EventParams());
}

// Moves the box and turns the camera together over dropDuration, then plays the landing effect and
// calls onComplete. If the box or either end point is not set, onComplete runs immediately, as the
// caller waits for it to show its controls.
void UnlockBossScene::DropBox(std::function<void()> onComplete) {
  if (!boxModel || !boxDropStart || !boxDropEnd) {
    if (onComplete) onComplete();
    return;
  }
  boxModel->SetActive(true);
  boxModel->SetPosition(boxDropStart->Position());
  if (camera) camera->SetEuler(cameraStartRotation);
  // Stops an earlier drop, so that two sequences do not move the same box.
  sequence.Kill();
  const tween::Sequence drop(this);
  if (camera) drop.Join(tween::Rotate(camera, cameraCenterRotation, dropDuration).Ease(camFollowingCurve));
  drop.Join(tween::Move(boxModel, boxDropEnd->Position(), dropDuration).Ease(bagDroppingCurve));
  const Ref<ParticleEffect> landing = boxLandingFX;
  drop.OnComplete(this, [landing, onComplete] {
    if (landing) landing->Play();
    if (onComplete) onComplete();
  });
  sequence = drop;
}

// Replaces the previewed robot with a fresh one built from the given template and player info.
void UnlockBossScene::SpawnBossModelRenderer(Ref<PlayerInfoVariable> info, Ref<QZModelRenderer> templ) {
  if (objectPreview) DestroyNow(objectPreview);
  const Ref<QZModelRenderer> robot = Instantiate(templ, modelContainer);
  robot->object()->SetLocalPosition(Vec3(0.f));
  // The local transform is reset so that the robot stands exactly where modelContainer does;
  // Reveal later scales this same object and ends at scale 1.
  robot->object()->SetLocalRotation(kNoRotation);
  robot->object()->SetLocalScale(Vec3(1.f));
  if (info) robot->SetInfo(info);
  robot->BuildRobot(false);
  if (const Ref<SceneObject> body = robot->ChassisInstanceTransform()) {
    // A kinematic body is not moved by gravity or contacts, so the robot keeps its place on
    // display.
    if (const Ref<RigidBody> rigid = body->Get<RigidBody>()) rigid->SetKinematic(true);
  }
  objectPreview = robot->object();
  modelPreview = robot->object();
}

// Touches no cards itself: it only asks the chassis to try its unlock. Cards are paid in
// PayCardsWith and shown in TryGetPart.
void UnlockBossScene::GetAndShowCards() {
  if (const Ref<QZChassisSO> chassis = ModeChassis()) chassis->TryUnlockIgnoreRequirement(true, true);
}

// Counts one watched video and claims the robot when the count reaches the boss's requirement:
// with 3 required and 2 stored, this video makes 3 and triggers the claim. Rewards that arrive
// with no boss or while the scene is closed are not counted.
void UnlockBossScene::OnRewardGrantedClaim(RewardGrantedEventData) {
  if (!shownBoss || !IsOpen()) return;
  // Flagged before the claim, because ActionClaimBoss reports GetClaimType, which reads this flag.
  TrackClaimBoss(shownBoss, ClaimType::RV);
  const int watched = Watched() + 1;
  SetWatched(watched);
  RefreshTexts();
  if (watched >= shownBoss->claimByRVAmount) ActionClaimBoss();
  GameEventHandler::Invoke(isSelectCharacterUI ? EnumValue(MonetizationEventCode::ClaimBoss_InventoryUI)
                                               : EnumValue(MonetizationEventCode::ClaimBoss_WinBossUI),
                           std::string(isSelectCharacterUI ? "BuildUI" : "WinBossUI"), GetBossId(shownBoss), watched);
}

// Sells the videos still missing for gems. If the player cannot afford them, the gem pack popup
// opens and nothing is spent.
void UnlockBossScene::OnClaimByPremiumButton() {
  if (!shownBoss) return;
  // Videos already watched lower the price: 5 required and 2 watched leaves 3 to pay for.
  const float price = CalculateRVToGemExchange(std::abs(shownBoss->claimByRVAmount - Watched()));
  const auto currencies = CurrencyManager::Instance();
  if (!currencies || !currencies->IsAffordable(CurrencyType::Premium, price)) {
    if (const auto popup = IAPGemPackPopup::Instance()) popup->Show();
    return;
  }
  // The gems and the claim in one commit, once ever; a refused one claims nothing.
  const Ref<BossSO> boss = shownBoss;
  const Ref<QZChassisSO> chassis = ModeChassis();
  Wallet::Transaction claim(ResourceLocation::BossFight, fmt::format("ClaimBoss_{}", GetBossId(boss)));
  claim.Spend(CurrencyType::Premium, price);
  // Boss and chassis are captured by value, so the callback does not depend on what the scene
  // shows when it runs.
  claim.Then([boss, chassis] {
    TrackClaimBoss(boss, ClaimType::Gem);
    if (chassis) chassis->SetIsClaimedRV(true);
  });
  claim.Claim(ClaimKey(boss));
  PayCardsWith(claim);
  // The commit has marked the chassis as claimed, so ActionClaimBoss skips its own transaction and
  // goes straight to the presentation.
  if (claim.Commit()) ActionClaimBoss();
}

// The common end of all three ways to claim: pays if that has not happened yet, breaks the lock,
// hides the claim buttons and starts the reveal.
void UnlockBossScene::ActionClaimBoss() {
  if (!shownBoss) return;
  Preferences::SetInt("Firebase_BossFightMenu", 1);
  const Ref<QZChassisSO> chassis = ModeChassis();
  // The video claim, or the free one, is paid here; the gems' came with their spend.
  if (chassis && !chassis->IsClaimedRV()) {
    Wallet::Transaction claim(ResourceLocation::BossFight, fmt::format("ClaimBoss_{}", GetBossId(shownBoss)));
    claim.Then([chassis] { chassis->SetIsClaimedRV(true); }).Claim(ClaimKey(shownBoss));
    // Added before Commit so that the cards join the same transaction as the robot; it also fills
    // claimedCards for Reveal.
    PayCardsWith(claim);
    claim.Commit();
  }
  if (lockedChainController) lockedChainController->Play();
  Show(claimByRVBtn, false);
  Show(claimByPremium, false);
  Show(claimNotAdsBtn, false);
  Show(skipBtn, false);
  GameEventHandler::Invoke(ProgressionEvent::ClaimBoss, std::string("Start"), GetBossId(shownBoss),
                           GetClaimType(shownBoss));
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
    sounds->PlayLoopSFX(SFX::ClaimBoss, 0.5f, false, false, object());
  }
  // Reveal uses darkenImage without checking it, so it starts only when the image is set.
  if (darkenImage) Start(Reveal());
  // Sent while Reveal is still waiting its first second, so listeners must not take it as the end
  // of the animation.
  GameEventHandler::Invoke(BossFightEventCode::OnClaimBossComplete);
}

// Real time: the scene may stand over a fight whose clock has stopped.
Routine UnlockBossScene::Reveal() {
  co_await RealSeconds(1.f);
  co_await tween::Fade(darkenImage, 1.f, 1.f).Unscaled();
  if (unlockedtxt) {
    // Made large and transparent while the overlay is at full strength, ready to shrink into place
    // further down.
    unlockedtxt->object()->SetLocalScale(Vec3(3.f));
    unlockedtxt->SetAlpha(0.f);
  }
  darkenImage->SetAlpha(0.f);
  if (hightLightVFX) hightLightVFX->Play();
  if (modelPreview) {
    co_await tween::Scale(modelPreview, 1.5f, 0.1f).Unscaled();
    co_await tween::Scale(modelPreview, 1.f, 0.5f).Ease(Ease::InBack).Unscaled();
  }
  // Fills the card slots before their grid fades in.
  TryGetPart();
  if (unlockBossVFX) unlockBossVFX->Play();
  Fade(cardGridCanvasGroup, true);
  if (unlockedtxt) {
    // Not awaited, so the fade runs alongside the scaling on the next line; both last 0.7 seconds.
    tween::Fade(unlockedtxt, 1.f, 0.7f).Ease(Ease::InBack).Unscaled();
    co_await tween::Scale(unlockedtxt->object(), 1.f, 0.7f).Ease(Ease::InBack).Unscaled();
  }
  if (backGroundUnlocked) backGroundUnlocked->SetActive(true);
  if (unlockedtxt) {
    // A copy of the text, parented to the text itself, grows to three times its size while fading
    // out. It is destroyed afterwards, or a leftover copy would stay under the text.
    const Ref<SceneObject> glow = Instantiate(unlockedtxt->object(), unlockedtxt->object());
    glow->SetLocalPosition(Vec3(0.f));
    if (const Ref<Text> text = glow->Get<Text>()) {
      text->SetAlpha(0.4f);
      tween::Fade(text, 0.f, 0.5f).Unscaled();
    }
    co_await tween::Scale(glow, 3.f, 1.f).Unscaled();
    DestroyNow(glow);
  }
  Fade(nextButtonCanvasGroup, true);
}

// The boss's cards are paid in the commit that claims its robot, once, whichever way it was claimed: a kill before
// they are shown leaves both paid or neither. A save whose cards were paid already claims the robot alone.
void UnlockBossScene::PayCardsWith(Wallet::Transaction& claim) {
  const auto generator = GachaCardGenerator::Instance();
  if (!shownBoss || !generator) return;
  claimedCards = generator->Generate(shownBoss->gameOverRewardGroupInfo);
  if (Wallet::IsClaimed(RewardClaimKey(shownBoss))) return;
  // The callback owns its copy of the list, since TryGetPart empties the member.
  claim.Then([cards = claimedCards, location = resourceLocationProvider] {
    for (const Ref<GachaCard>& card : cards) {
      // Set before GrantReward, so that a currency card already has its source when it pays out.
      if (const auto currency = card.As<GachaCard_Currency>()) currency->SetResourceLocationProvider(location);
      card->GrantReward();
    }
  });
  claim.Claim(RewardClaimKey(shownBoss));
}

// Shows the claimed cards, with duplicates grouped into one slot each.
void UnlockBossScene::TryGetPart() {
  // Taking the list out leaves it empty, so a second call shows nothing again.
  const GachaCardList cards = std::exchange(claimedCards, {});
  if (!shownBoss || cards.empty()) return;
  const DuplicateGachaCardsGroups groups = GachaSystemExtension::GroupDuplicate(cards);
  // All slots are switched off first, so that those beyond the number of groups do not keep older
  // cards.
  for (const Ref<AbstractCardController>& controller : cardControllers) {
    if (controller) controller->object()->SetActive(false);
  }
  // Stops at the shorter of the two lists: 4 groups in 6 slots fill the first 4 and leave 2 off.
  for (size_t i = 0; i < groups.size() && i < cardControllers.size(); ++i) {
    if (!cardControllers[i]) continue;
    cardControllers[i]->object()->SetActive(true);
    cardControllers[i]->Setup(groups[i], true);
  }
  if (scaleGridLayoutGroup) {
    scaleGridLayoutGroup->SetFixedColumn(3);
    // Scales from the stored originals, not the current values, so repeated claims do not
    // compound: a curve value of 0.8 at 3 columns gives 0.8 of the authored size each time.
    scaleGridLayoutGroup->SetCellScale(originalScale * cellScaleAnimationCurve.Evaluate(3.f));
    scaleGridLayoutGroup->SetSpacing(originalSpacing * cellScaleAnimationCurve.Evaluate(3.f));
    scaleGridLayoutGroup->UpdateView();
  }
}

// Closes the scene; also used by the skip button and when a won boss's robot is already owned. The
// match is left only if a match controller is found, as there may be none behind this scene.
void UnlockBossScene::OnNextButton() {
  if (const Ref<BossFightManager> manager = Manager()) manager->UpdateInfoOfBoss();
  if (const Ref<QZPvPStateGameController> game = ObjectFindCache<QZPvPStateGameController>::Get()) game->LeaveGame();
  Fade(cardGridCanvasGroup, false);
  container->SetActive(false);
  GameEventHandler::Invoke(BossFightEventCode::OnDisableUnlockBoss);
}

void UnlockBossScene::OnSkipButton() {
  // Closes first, so that skip listeners find the scene already shut.
  OnNextButton();
  OnSkipClicked().Raise();
}

}  // namespace qz
