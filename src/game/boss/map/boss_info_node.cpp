/*
 * Draws one node of the boss map and carries out what its buttons do. Setup stores the boss and
 * writes its texts and rewards; UpdateView then derives Locked, Current or Beaten from the medals,
 * the boss's place in the shown chapter and the ladder's own chapter, and picks buttons and
 * backgrounds to match. The shown chapter comes from BossFightManager's selectingChapterIndex, so
 * a node has to be refreshed when that changes. The buttons lead to OnPlayButtonClicked, directly
 * or after a rewarded video, and to TryClaim, which pays the map reward through a wallet
 * transaction.
 */
#include "game/boss/map/boss_info_node.h"

#include <cmath>

#include "engine/core/strings.h"
#include "engine/render/texture/sprite.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_events.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/home/mode_variable.h"
#include "game/home/play/match_scene_switch.h"
#include "game/items/item_so.h"
#include "game/items/item_so_helper.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/matchmaking/rps_calculator_so.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(BossInfoRewardSlotUI) {
  REQUIRED(currencyTxt);
  REQUIRED(rewardIconImg);
  FIELD(tickImg);
}

void BossInfoRewardSlotUI::Setup(Ref<Sprite> icon, float amount, bool isCurrency) {
  rewardIconImg->SetSprite(icon);
  currencyTxt->SetText(fmt::format("{}{}", isCurrency ? "+" : "x", amount));
  object()->SetActive(true);
}

void BossInfoRewardSlotUI::SetClaimed(bool isClaimed) { SetActive(tickImg, isClaimed); }

ENGINE_DESCRIBE(BossInfoNode) {
  FIELD(revengeBtn);
  FIELD(overallScoreTxt);
  FIELD(secondOverallScoreTxt);
  FIELD(bossNameTxt);
  FIELD(stateText);
  FIELD(lockedTrophyTxt);
  FIELD(trophySpriteString);
  FIELD(avatarImg);
  REQUIRED(fightBtn);
  REQUIRED(claimBtn);
  FIELD(revengeNotAdsBtn);
  FIELD(slot1);
  FIELD(slot2);
  FIELD(claimedGroup);
  FIELD(canFightBGImg);
  FIELD(canNotFightBGImg);
  FIELD(lockedGroup);
  FIELD(m_RPSBarImg);
  FIELD(unlockedProgressBar);
  FIELD(lockedPreviousBossTxt);
  FIELD(graphicColorController);
  REQUIRED(m_RPSCalculatorSO);
  FIELD(m_Arrow);
  FIELD(m_CurveX);
  REQUIRED(bossQZRobotStatsSO);
  REQUIRED(playerQZRobotStatsSO);
  FIELD(coreProgressImg);
  REQUIRED(m_HighestAchievedMedalsVariable);
  FIELD(_handFTUE);
  FIELD(_pPrefBoolFTUEBattleBossFightingUI);
  ACTION(OnPlayButtonClicked);
  ACTION(OnClaimButtonClicked);
}

namespace {

// Infinity is the neutral start for a lowest value: the first finite requirement compared with it
// is smaller.
struct NodeStatics {
  bool challengeable = true;
  float lowest = std::numeric_limits<float>::infinity();
};

std::string Plain(float number) { return fmt::format("{}", number); }

}  // namespace

// Both accessors return references, so that a caller can assign through the call as well as read.
bool& BossInfoNode::IS_CHALLENGEABLE() { return PerRun<NodeStatics>().challengeable; }
float& BossInfoNode::lowestTrophyAmountToUnlock() { return PerRun<NodeStatics>().lowest; }

int BossInfoNode::currentChapterIndex() const {
  const auto manager = BossFightManager::Instance();
  return manager ? manager->selectingChapterIndex : 0;
}

Ref<BossChapterSO> BossInfoNode::currentChapterSO() const {
  const auto manager = BossFightManager::Instance();
  if (!manager) return nullptr;
  const auto& chapters = manager->bossMapSO->chapterList;
  const int index = currentChapterIndex();
  // An index outside the list gives null, on which UpdateView and HandleOpened return without
  // touching the node.
  return index >= 0 && index < static_cast<int>(chapters.size()) ? chapters[index] : nullptr;
}

int BossInfoNode::currentBossIndex() const {
  const auto chapter = currentChapterSO();
  return chapter ? chapter->currentBossIndex() : 0;
}

float BossInfoNode::Medals() const { return m_HighestAchievedMedalsVariable->value(); }

void BossInfoNode::OnStart() {
  if (lockedTrophyTxt) lockedTrophyOriginText = lockedTrophyTxt->text();
  GameEventHandler::AddActionEvent(BossFightEventCode::OnBossMapOpened, this, &BossInfoNode::HandleOpened);
  fightBtn->onClick.Add(this, &BossInfoNode::OnPlayButtonClicked);
  claimBtn->onClick.Add(this, &BossInfoNode::OnClaimButtonClicked);
  if (revengeBtn) revengeBtn->OnRewardGranted.Add(this, &BossInfoNode::OnRewardGrantedRevenge);
  // A node that got its boss before it started is drawn again here; one without a boss waits for
  // Setup.
  if (bossSO) UpdateView();
}

void BossInfoNode::OnDestroy() { lowestTrophyAmountToUnlock() = std::numeric_limits<float>::infinity(); }

// The boss must not be null, since its fields are read at once. UpdateView comes last because it
// works from bossSO. The map reuses its nodes, so this can run again on the same node with another
// boss.
void BossInfoNode::Setup(Ref<BossSO> boss) {
  bossSO = boss;
  if (avatarImg && boss->botInfo) avatarImg->SetSprite(boss->botInfo->avatar());
  if (bossNameTxt && boss->botInfo) bossNameTxt->SetText(boss->botInfo->name());
  FillRewardSlots();
  const std::string score = boss->chassisSO ? ToRoundedText(boss->chassisSO->GetTotalStatsScore()) : "0";
  if (overallScoreTxt) overallScoreTxt->SetText(score);
  if (secondOverallScoreTxt) secondOverallScoreTxt->SetText(score);
  if (lockedTrophyTxt) {
    if (lockedTrophyOriginText.empty()) lockedTrophyOriginText = lockedTrophyTxt->text();
    const std::string value = fmt::format("{}{}", Plain(boss->unlockedTrophyAmount), trophySpriteString);
    lockedTrophyTxt->SetText(ReplaceFirst(lockedTrophyOriginText, "{Value}", value));
  }
  UpdateView();
}

// All slots are hidden first, and Setup turns on those that get a reward. One position runs on
// through both loops: with two slots, one item and two currencies, the item takes the first slot,
// the first currency the second, and the other currency is not shown.
void BossInfoRewardSlotUI::ShowAll(const std::vector<Ref<BossInfoRewardSlotUI>>& slots, const RewardGroupInfo& group) {
  std::vector<Ref<BossInfoRewardSlotUI>> shown;
  for (const auto& slot : slots) {
    if (slot) {
      slot->object()->SetActive(false);
      shown.push_back(slot);
    }
  }
  size_t next = 0;
  for (const auto& [item, amount] : group.generalItems) {
    if (next >= shown.size()) break;
    shown[next++]->Setup(item ? item->GetThumbnailImage() : nullptr, amount.value, false);
  }
  const auto currencies = CurrencyManager::Instance();
  for (const auto& [type, amount] : group.currencyItems) {
    if (next >= shown.size()) break;
    // Without a manager or a matching currency the slot still shows its amount, with a null icon.
    const auto currency = currencies ? currencies->GetCurrencySO(type) : nullptr;
    shown[next++]->Setup(currency ? currency->icon : nullptr, amount.value, true);
  }
}

void BossInfoNode::FillRewardSlots() { BossInfoRewardSlotUI::ShowAll({slot1, slot2}, bossSO->bossMapRewardGroupInfo); }

// The claim and fight buttons are required fields and are used without a check; the video button
// is optional and needs one.
void BossInfoNode::DisableAllButtons() {
  SetActive(claimBtn->object(), false);
  SetActive(fightBtn->object(), false);
  if (revengeBtn) SetActive(revengeBtn->object(), false);
  SetActive(claimedGroup, false);
}

// Hiding the whole set first leaves one of its members visible at most. The claimed mark belongs
// to that set, so it and the claim button exclude each other.
void BossInfoNode::EnableAButton(const Ref<SceneObject>& x) {
  DisableAllButtons();
  SetActive(x, true);
}

void BossInfoNode::UpdateView() {
  if (!bossSO) return;
  const auto manager = BossFightManager::Instance();
  const auto chapter = currentChapterSO();
  if (!manager || !chapter) return;
  // Here m is the player's highest medals, r the medals this boss asks, i the boss's place in the
  // shown chapter and c that chapter's current place.
  const float m = Medals();
  const float r = bossSO->unlockedTrophyAmount;
  const int i = chapter->IndexOf(bossSO);
  const int c = chapter->currentBossIndex();
  // Each boss's unlock is reported once per player.
  if (m >= r) {
    const int number = manager->bossMapSO->BossNumber(bossSO);
    const std::string key = fmt::format("DesignEvent-BossFightUnlock-BossID{}", number);
    // The presence of the key is the mark, whatever its value. Medals alone decide here, so a boss
    // can be reported while its node is still locked behind an earlier one.
    if (!Preferences::HasKey(key)) {
      GameEventHandler::Invoke(DesignEvent::BossFightUnlock, number);
      Preferences::SetInt(key, 1);
    }
  }
  // A chapter the ladder has not reached is locked from its first node on, though its saved index is 0.
  const int ladderChapter = manager->bossMapSO->currentChapterIndex();
  const bool reached = currentChapterIndex() <= ladderChapter;
  // With c = 2 and enough medals, nodes 0 and 1 are Beaten, 2 is Current and 3 is Locked. Without
  // the bypass, too few medals lock a node at any place.
  if (!reached || i > c || (m < r && !IS_CHALLENGEABLE()))
    state_ = State::Locked;
  else
    state_ = i == c ? State::Current : State::Beaten;
  const bool claimed = bossSO->IsClaimed();
  switch (state_) {
    case State::Locked:
      DisableAllButtons();
      // One reason for the lock is shown at a time. Missing medals win when both apply; with
      // enough medals the text about the previous boss takes over.
      SetActive(unlockedProgressBar, m < r);
      SetActive(lockedPreviousBossTxt, m >= r);
      if (lockedTrophyTxt) SetActive(lockedTrophyTxt->object(), m < r);
      SetActive(canFightBGImg, false);
      SetActive(canNotFightBGImg, true);
      SetActive(lockedGroup, true);
      SetActive(m_RPSBarImg, false);
      break;
    case State::Current:
      // Medals can be short in this state only under the bypass, since the test above locks the
      // node otherwise. The video button then stands in for the fight button, or the fight button
      // stays if the node has no video button.
      EnableAButton(m < r && revengeBtn ? revengeBtn->object() : fightBtn->object());
      SetActive(unlockedProgressBar, m < r);
      SetActive(canFightBGImg, true);
      SetActive(canNotFightBGImg, false);
      SetActive(lockedGroup, false);
      SetActive(m_RPSBarImg, true);
      break;
    case State::Beaten:
      // IsClaimed was read once before the switch, so the button, the dark cover and the slot
      // ticks all agree within one refresh.
      EnableAButton(claimed ? claimedGroup : claimBtn->object());
      SetActive(unlockedProgressBar, false);
      SetActive(canFightBGImg, false);
      SetActive(canNotFightBGImg, true);
      SetActive(lockedGroup, false);
      SetActive(m_RPSBarImg, false);
      break;
  }
  if (graphicColorController) {
    graphicColorController->SetGrayscale(state_ == State::Locked);
    graphicColorController->SetDarkCover(state_ == State::Beaten && claimed, 0.4f);
  }
  for (const auto& slot : {slot1, slot2}) {
    if (slot) slot->SetClaimed(state_ == State::Beaten && claimed);
  }
  if (state_ == State::Current) {
    // The strength comparison is worked out for the current boss alone, as the other two states
    // hide its bar. A boss without a chassis counts as a score of 0.
    const auto data = m_RPSCalculatorSO->CalcRPSValue(playerQZRobotStatsSO->value(),
                                                      bossSO->chassisSO ? bossSO->chassisSO->GetTotalStatsScore() : 0);
    if (stateText) stateText->SetText(data->stateLabel());
    // The curve turns the compared strength into the arrow's x; its y is passed back unchanged.
    if (m_Arrow)
      m_Arrow->SetAnchoredPosition({m_CurveX.Evaluate(data->rpsInverseLerp()), m_Arrow->anchoredPosition().y});
  }
  // The medals from the previous boss's requirement to this one's.
  const float previous = i > 0 ? chapter->bossList[i - 1]->unlockedTrophyAmount : 0.f;
  // With 100 medals asked before, 300 asked here and 150 held, the fill is 50 / 200 = 0.25. When
  // this boss asks no more than the previous one, the divisor would be zero or negative, so the
  // bar counts as full.
  const float fill = r > previous ? std::clamp((m - previous) / (r - previous), 0.f, 1.f) : 1.f;
  if (coreProgressImg) {
    bool shown = false;
    // The current boss shows its fill whatever the shared lowest requirement is, and leaves that
    // value alone.
    if (m < r && state_ == State::Current) {
      shown = true;
    } else if (m < r && state_ == State::Locked && r < lowestTrophyAmountToUnlock()) {
      lowestTrophyAmountToUnlock() = r;
      shown = true;
    }
    coreProgressImg->object()->SetActive(shown);
    if (shown) coreProgressImg->SetFillAmount(fill);
  }
  if (revengeNotAdsBtn) SetActive(revengeNotAdsBtn->object(), false);
}

void BossInfoNode::HandleOpened() {
  // Several nodes can hear the same event, so these checks let through the one whose boss stands
  // at its chapter's current place, and only while the stored flag is false. OnPlayButtonClicked
  // sets that flag, after which the hand is not brought up again from here.
  if (!_pPrefBoolFTUEBattleBossFightingUI || _pPrefBoolFTUEBattleBossFightingUI->value() || !bossSO) return;
  const auto chapter = currentChapterSO();
  if (!chapter || chapter->IndexOf(bossSO) != chapter->currentBossIndex()) return;
  SetActive(_handFTUE, true);
  GameEventHandler::Invoke(BlockBackGround::LockDarkHasObject, object());
}

void BossInfoNode::OnPlayButtonClicked() {
  const auto manager = BossFightManager::Instance();
  if (!manager) return;
  GameEventHandler::Invoke(LogFTUEEventCode::EndPlayBossFight);
  manager->OnSelectCurrentBoss();
  manager->currentChosenModeVariable->SetGameMode(Mode::Boss);
  // The boss selection and the mode are set before the switch. The steps below still use this
  // node's boss and chapter, so they count on the call returning with the node alive.
  MatchSceneSwitch::Enter(SceneName::PvP_BossFight);
  const auto chapter = currentChapterSO();
  const bool isCurrent = chapter && bossSO && chapter->IndexOf(bossSO) == chapter->currentBossIndex();
  if (_pPrefBoolFTUEBattleBossFightingUI && !_pPrefBoolFTUEBattleBossFightingUI->value() && isCurrent)
    _pPrefBoolFTUEBattleBossFightingUI->SetValue(true);
  if (bossSO) bossSO->SetIsFirstTimeFighting(true);
  // The chapter is the payload, the same argument that GetStreakBoss takes. It can be null, which
  // that method answers with 0.
  GameEventHandler::Invoke(BossEventCode::BossFightStreak, chapter);
}

void BossInfoNode::OnRewardGrantedRevenge(RewardGrantedEventData) {
  // The fight starts through a delayed call of zero seconds and not directly in the reward
  // handler. It runs the same path as the fight button, then reports the bypass.
  tween::DelayedCall(this, 0.f, [this] {
    OnPlayButtonClicked();
    const std::string name = bossSO && bossSO->chassisSO ? bossSO->chassisSO->GetDisplayName() : std::string();
    // Places are reported from 1, so index 0 goes out as "1". The name is empty for a boss without
    // a chassis.
    GameEventHandler::Invoke(MonetizationEventCode::TrophyBypass_BossUI, name, std::string("BossUI"),
                             std::to_string(currentBossIndex() + 1));
  });
}

// Asks the generator at each call, so TryClaim calls it once and uses that one list for the
// opening and, on failure, for the release.
GachaCardList BossInfoNode::GetCards() const {
  if (!bossSO) return {};
  const auto generator = GachaCardGenerator::Instance();
  return generator ? generator->Generate(bossSO->bossMapRewardGroupInfo) : GachaCardList{};
}

void BossInfoNode::OnClaimButtonClicked() {
  TryClaim();
  // Runs after a refused claim as well: the claimed flag decides whether the claim button gives
  // way to the claimed mark.
  UpdateView();
}

// The early return stops a second claim once the flag is set. After that the cards and packs are
// prepared, the transaction is committed, and the events that follow are sent only on success.
void BossInfoNode::TryClaim() {
  if (!bossSO || bossSO->IsClaimed()) return;
  GachaCardList cards = GetCards();
  const std::string itemId = fmt::format("Boss{}", currentBossIndex());
  for (const auto& card : cards) {
    // Other kinds of card fail the cast and get no resource location.
    if (const auto currency = card.As<GachaCard_Currency>())
      currency->SetResourceLocationProvider(ResourceLocationProvider(ResourceLocation::BossFight, itemId));
  }
  std::vector<Ref<GachaPack>> packs;
  for (const auto& [item, amount] : bossSO->bossMapRewardGroupInfo.generalItems) {
    // Items that are not packs are left out of this list, which serves the opening and the box
    // events below.
    if (const auto pack = item.As<GachaPack>()) packs.push_back(pack);
  }
  // The opening grants inside the claim, and the claimed flag is written with it: paid once, whatever kills the game.
  Wallet::Transaction claim(ResourceLocation::BossFight, itemId);
  // The step captures the local cards and packs by reference, so it has to run before this method
  // returns.
  claim.Then([&] {
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, packs, nullptr, true);
    bossSO->SetIsClaimed(true);
  });
  // The claim's name is built from the boss's key, so changing that key would change the name too.
  // A failed commit hands the prepared cards back and leaves without any event.
  if (!claim.Claim("boss_map/" + bossSO->Key()).Commit()) {
    ReleaseCards(cards);
    return;
  }
  GameEventHandler::Invoke(BossFightEventCode::OnClaimReward);
  GameEventHandler::Invoke(DesignEvent::OpenBox, std::string("NoTimer"), std::string("BossUI"));
  for (const auto& pack : packs) GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, pack, std::string("free"));
}

}  // namespace qz
