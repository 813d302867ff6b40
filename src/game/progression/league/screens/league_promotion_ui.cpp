/*
 * Holds two popups for the end of a league division. LeagueOpenRewardsUI turns a reward group into
 * cards and packs, hands them to the unpacking through an event inside a wallet claim, and closes
 * when the unpacking reports that it is done. LeaguePromotionUI plays one long routine that moves
 * a frame to the next division's card, lifts that card's badge into the new view and shows the new
 * division's figures. Both need Initialize before they are shown, and OnTap removes what the
 * promotion routine left in its members.
 */
#include "game/progression/league/screens/league_promotion_ui.h"

#include "engine/render/camera.h"
#include "engine/render/texture/render_texture.h"
#include "engine/scene/instantiate.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/texture_image.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/motion/vorovi_graphics.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/view/confetti_particle_ui.h"
#include "game/match/prematch/preview/qz_model_renderer.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/packs/packs_events.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_manager.h"
#include "game/progression/league/screens/division_ui.h"
#include "game/progression/league/screens/league_reward_ui.h"

namespace qz {

ENGINE_DESCRIBE(LeagueOpenRewardsUI) {}

// The key stands for this one payment: the wallet claim, the check for an earlier payment and the
// settling all use it.
void LeagueOpenRewardsUI::Initialize(RewardGroupInfo rewardInfo, std::string key) {
  m_RewardInfo = std::move(rewardInfo);
  claimKey = std::move(key);
}

void LeagueOpenRewardsUI::ShowImmediately() {
  events.onStartShow.Invoke();
  const auto league = LeagueManager::leagueDataSO();
  const auto generator = GachaCardGenerator::Instance();
  GachaCardList cards = generator ? generator->Generate(m_RewardInfo) : GachaCardList{};
  GachaPackList packs;
  const auto packManager = league ? league->gachaPackManagerSO() : nullptr;
  for (const auto& [item, amount] : m_RewardInfo.generalItems) {
    const auto pack = item.As<QZGachaPack>();
    if (!pack || !packManager) continue;
    // The pack in the reward only gives the rarity; what is opened is the current arena's pack of
    // that rarity.
    const Ref<GachaPack> current = packManager->GetGachaPackCurrentArena(packManager->GetGachaPackRarity(pack));
    // Amounts are rounded up, so 1.2 gives two packs and 0 gives none.
    for (int i = 0; i < static_cast<int>(std::ceil(amount.value)); ++i) {
      if (current) packs.push_back(current);
    }
  }
  for (const auto& card : cards) {
    if (const auto currency = card.As<GachaCard_Currency>()) {
      currency->SetResourceLocationProvider(ResourceLocationProvider(ResourceLocation::League, "League_Rewards"));
    }
  }
  const bool bonus = league && league->configLeague().m_HasBonusCard;
  // The opening grants inside the claim: the reward reaches the disk with its key and is never paid twice.
  Wallet::Transaction claim(ResourceLocation::League, "League_Rewards");
  // The lambda holds the cards and packs by reference, so it has to run before this method
  // returns.
  claim.Then([&] { GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, packs, nullptr, bonus); });
  const bool paid = claim.Claim(claimKey).Commit();
  // Paid now or before a stop: the reward is owed no more.
  if (paid || Wallet::IsClaimed(claimKey)) {
    if (league) league->SettleReward(claimKey);
  }
  // These cards will not be unpacked, so they are released here. onEndShow is still raised, so
  // that listeners get the full order of show and hide events.
  if (!paid) {
    ReleaseCards(cards);
    events.onEndShow.Invoke();
    return HideImmediately();
  }
  GuardedReport([&packs] {
    for (const auto& pack : packs) {
      GameEventHandler::Invoke(DesignEvent::OpenBox, std::string("NoTimer"), std::string("League"));
      GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, pack, std::string("free"));
    }
  });
  events.onEndShow.Invoke();
  waiting = true;
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &LeagueOpenRewardsUI::OnUnpackDone);
}

void LeagueOpenRewardsUI::OnUnpackDone() {
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, this);
  // A second report finds the flag false and does not hide the popup again.
  if (!std::exchange(waiting, false)) return;
  HideImmediately();
}

void LeagueOpenRewardsUI::HideImmediately() {
  events.onStartHide.Invoke();
  events.onEndHide.Invoke();
}

ENGINE_DESCRIBE(LeaguePromotionUI) {
  REQUIRED(m_DivisionUIPrefab);
  REQUIRED(m_DivisionContainer);
  REQUIRED(m_Container);
  FIELD(m_TargetDivisionBadgeRectTransform);
  REQUIRED(m_TitleText);
  FIELD(m_PromotedToNextDivisionLocalizedString);
  FIELD(m_YouCompletedFinalDivisionLocalizedString);
  FIELD(m_LeagueRewardUI);
  FIELD(m_BestRewardText);
  FIELD(m_NewDivisionInfo);
  FIELD(m_PlayerModelRenderer);
  FIELD(m_PlayerRawImage);
  REQUIRED(m_BGEventTrigger);
  REQUIRED(m_NumOfPlayersText);
  FIELD(m_PhaseAnimControllers);
}

namespace {

void Play(EnumValue sound) {
  if (const auto sounds = SoundManager::Instance()) sounds->PlaySFX(sound, 1.f);
}

/// Moves `moved` under `container`, centred on `over` with its size, so that it can travel above everything else.
void LiftOver(const Ref<UiRect>& moved, const Ref<UiRect>& over, const Ref<UiRect>& container) {
  // Measured before the parent changes, because both arguments can be the same rectangle, as they
  // are for the badge.
  const Rect bounds = over->BoundsIn(*container->object());
  moved->object()->SetParent(container->object());
  // With both anchors on one point the size delta is the size itself, and the anchored position
  // counts from the container's centre: bounds centred at (120, 40) in a container centred at (20,
  // 0) give (100, 40).
  moved->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  moved->SetPivot({0.5f, 0.5f});
  moved->SetSizeDelta(bounds.Size());
  moved->SetAnchoredPosition(bounds.Center() - container->LocalRect().Center());
}

/// Where `rect` would stand, and how large, lifted under `container`.
std::pair<Vec2, Vec2> PlaceIn(const Ref<UiRect>& rect, const Ref<UiRect>& container) {
  const Rect bounds = rect->BoundsIn(*container->object());
  return {bounds.Center() - container->LocalRect().Center(), bounds.Size()};
}

/// Moves and resizes a lifted rectangle, linearly.
void Travel(const Ref<UiRect>& rect, Vec2 position, Vec2 size, float duration) {
  // The start values are read now, so the rectangle must have been lifted first; otherwise its
  // size delta need not be a plain size.
  const Vec2 fromPosition = rect->anchoredPosition(), fromSize = rect->sizeDelta();
  tween::Value(rect->object(), 0.f, 1.f, duration, [rect, fromPosition, fromSize, position, size](float t) {
    rect->SetAnchoredPosition(Lerp(fromPosition, position, t));
    rect->SetSizeDelta(Lerp(fromSize, size, t));
  });
}

}  // namespace

void LeaguePromotionUI::Initialize(int current, int next) {
  currentIndex = current;
  nextIndex = next;
}

void LeaguePromotionUI::OnStart() {
  m_BGEventTrigger->onClick.Add(this, &LeaguePromotionUI::OnTap);
  m_DivisionUIs = LeagueDivisionUI::GenerateDivisionUI(m_DivisionUIPrefab, m_DivisionContainer, {});
}

void LeaguePromotionUI::Show() {
  Base::Show();
  PlayGetPromotedAnimation(currentIndex, nextIndex);
}

void LeaguePromotionUI::ShowImmediately() {
  Base::ShowImmediately();
  PlayGetPromotedAnimation(currentIndex, nextIndex);
}

void LeaguePromotionUI::PlayGetPromotedAnimation(int current, int next) {
  // A repeated show stops the running animation first, so that two routines do not move the same
  // cards.
  StopRoutines();
  Start(PlayGetPromotedAnimation_CR(current, next));
}

// Phases count from 1 and are clamped to the list: with two controllers, phases 1, 2 and 3 give
// entries 0, 1 and 1. The result is null for an empty list or an entry of another type, so callers
// test it.
Ref<VORoviTween> LeaguePromotionUI::Phase(int phase) const {
  if (m_PhaseAnimControllers.empty()) return nullptr;
  const size_t index =
      std::clamp<size_t>(static_cast<size_t>(std::max(phase - 1, 0)), 0, m_PhaseAnimControllers.size() - 1);
  return m_PhaseAnimControllers[index].As<VORoviTween>();
}

Routine LeaguePromotionUI::PlayGetPromotedAnimation_CR(int current, int next) {
  tappable = false;
  co_await NextFrame();  // The cards are made when the popup starts.
  const auto league = LeagueManager::leagueDataSO();
  if (!league || league->divisions().empty()) co_return;
  const int count = static_cast<int>(league->divisions().size());
  // An index past the last division has no start to report. With 10 divisions, a next index of 10
  // skips the event and is clamped to 9 below, so the last division is shown.
  if (next < count) {
    const int pool = league->divisions()[next].m_PlayerPoolCount;
    GuardedReport([next, pool] {
      GameEventHandler::Invoke(LogFirebaseEventCode::StartOfDivisionPopUp, LeagueLower(LeagueDivisionID(next)), pool);
    });
  }
  const int clampedNext = std::clamp(next, 0, count - 1);
  const LeagueDivision& currentDivision = league->divisions()[std::clamp(current, 0, count - 1)];
  const LeagueDivision& nextDivision = league->divisions()[clampedNext];
  // Phase 1 begins at its end and phase 2 at its start; later phase 1 runs backwards before phase
  // 2 plays.
  if (const auto phase = Phase(1)) phase->SetToEnd();
  if (const auto phase = Phase(2)) phase->SetToStart();
  for (size_t i = 0; i < m_DivisionUIs.size(); ++i) {
    m_DivisionUIs[i]->Initialize(league->divisions()[i], LeagueDataSO::GetStatus(static_cast<int>(i), current));
    if (const auto shown = m_DivisionUIs[i]->visibilityAnim()) shown->SetToEnd();
    m_DivisionUIs[i]->FadeIn(0);
  }
  co_await Seconds(0.5f);
  const bool hasNext = current < static_cast<int>(m_DivisionUIs.size()) - 1;
  if (hasNext) {
    // The frame of the finished division leaves it for the next one.
    if (const auto frame = m_DivisionUIs[current]->selectionFrameRectTransform()) {
      const Ref<SceneObject> moving = Instantiate(frame->object(), frame->object()->Parent());
      moving->SetActive(true);
      const Ref<UiRect> rect = UiRect::Of(moving);
      LiftOver(rect, frame, m_Container);
      movingFrame = moving;
      tween::PunchScale(moving, Vec3(-0.15f), 0.75f, 4, 1.f);
      // The next card's frame stands where this one does on its own card.
      const Vec2 step = PlaceIn(m_DivisionUIs[next]->rectTransform(), m_Container).first -
                        PlaceIn(m_DivisionUIs[current]->rectTransform(), m_Container).first;
      Travel(rect, rect->anchoredPosition() + step, rect->sizeDelta(), 0.5f);
    }
    Play(QZSFX::UIPromotedDivision);
    m_DivisionUIs[current]->UpdateStatus(LeagueStatus::Upcoming);
    // Long enough for the 0.5 s move and the 0.75 s punch to end before the moving frame is
    // destroyed.
    co_await Seconds(0.75f);
    m_DivisionUIs[next]->UpdateStatus(LeagueStatus::Present);
    if (movingFrame) {
      movingFrame->SetActive(false);
      Destroy(movingFrame);
    }
  }
  // A copy of the new division's card stays while the others fade, and lends its badge to the new division's view.
  const Ref<DivisionUI> source = m_DivisionUIs[clampedNext];
  const Ref<SceneObject> copy = Instantiate(source->object(), m_Container->object());
  badgeCopy = copy;
  const Ref<DivisionUI> copyCard = copy->Get<DivisionUI>();
  LiftOver(UiRect::Of(copy), source->rectTransform(), m_Container);
  if (const auto shown = copyCard ? copyCard->visibilityAnim() : nullptr) shown->SetToEnd();
  for (const auto& card : m_DivisionUIs) card->FadeOut(0.25f);
  if (const auto phase = Phase(1)) {
    phase->InversePlay();
    co_await Until([phase] { return !phase->IsPlaying(); });
  }
  if (copyCard) copyCard->FadeOut(0.25f);
  if (const auto icon = copyCard ? copyCard->iconImage() : nullptr) {
    const Ref<UiRect> iconRect = UiRect::Of(icon->object());
    // Lifting the icon over itself changes its parent but keeps its place and size.
    LiftOver(iconRect, iconRect, m_Container);
    // Three from the end leaves two siblings after the badge, which are drawn above it: with 8
    // children it gets index 5.
    icon->object()->SetSiblingIndex(m_Container->object()->ChildCount() - 3);
    // The icon no longer belongs to the copied card, so destroying that card would not remove it;
    // OnTap destroys it separately.
    badgeIcon = icon->object();
    if (m_TargetDivisionBadgeRectTransform) {
      const auto [position, size] = PlaceIn(m_TargetDivisionBadgeRectTransform, m_Container);
      Travel(iconRect, position, size, 0.75f);
    }
  }
  Play(QZSFX::UIBadgeMoves);
  co_await Seconds(0.75f);

  const std::string name = nextDivision.displayName();
  m_TitleText->SetText(Localization::Translate(
      hasNext ? m_PromotedToNextDivisionLocalizedString.key : m_YouCompletedFinalDivisionLocalizedString.key,
      {{"NewDivision", name}, {"FinalDivision", name}}));
  if (m_BestRewardText) {
    m_BestRewardText->SetText(Localization::Translate("League_NewDivisionBestReward", {{"NewDivision", name}}));
  }
  if (hasNext) {
    if (m_LeagueRewardUI) {
      if (const RewardGroupInfo* best = nextDivision.bestRewardInfo())
        m_LeagueRewardUI->UpdateViewWithBestReward(*best);
    }
    if (m_NewDivisionInfo) m_NewDivisionInfo->SetActive(true);
    const Ref<Text> players = m_NumOfPlayersText;
    // Kept from before the enlargement, so that the last step can return to it.
    const float size = players->fontSize();
    players->SetText(ToRoundedText(currentDivision.m_PlayerPoolCount));
    players->SetFontSize(size * 1.4f);
    tween::Value(players->object(), static_cast<float>(currentDivision.m_PlayerPoolCount),
                 static_cast<float>(nextDivision.m_PlayerPoolCount), 2.5f,
                 [players](float v) { players->SetText(ToRoundedText(static_cast<int>(std::lround(v)))); });
    // Ten punches 0.25 s apart start at 0 to 2.25 s, so the last one ends with the 2.5 s count,
    // when the text starts to shrink back.
    for (int punch = 0; punch < 10; ++punch) {
      tween::DelayedCall(this, 0.25f * static_cast<float>(punch), [players] {
        if (players) tween::PunchPosition(players->object(), Vec3(0, -10, 0), 0.25f, 5, 1.f);
      });
    }
    tween::DelayedCall(this, 2.5f, [players, size] {
      tween::Value(players->object(), size * 1.4f, size, 0.5f, [players](float v) { players->SetFontSize(v); });
    });
    Play(QZSFX::UIPlayerPool);
  } else if (m_NewDivisionInfo) {
    m_NewDivisionInfo->SetActive(false);
  }
  if (m_PlayerModelRenderer && m_PlayerRawImage) {
    m_TempModelRenderer = Instantiate(m_PlayerModelRenderer, Vec3{5000, 0, 0}, Quat{1, 0, 0, 0});
    if (const auto robot = m_TempModelRenderer->GetInChildren<QZModelRenderer>(Inactive::Include);
        robot && robot->RenderCamera()) {
      // The model's own camera draws into this texture, which the image then shows. The texture
      // and the model are kept in members because they must last until OnTap.
      previewTexture = RenderTexture::Create(512, 512);
      robot->RenderCamera()->target = previewTexture;
      m_PlayerRawImage->SetTexture(previewTexture);
    }
  }
  if (const auto phase = Phase(2)) {
    phase->Play();
    co_await Until([phase] { return !phase->IsPlaying(); });
  }
  if (const auto confetti = ConfettiParticleUI::Instance()) confetti->PlayFX();
  Play(QZSFX::UIConfettiTrumpet);
  // Taps count only from here, because OnTap destroys the badge, the copied card and the model
  // that the steps above still use.
  tappable = true;
}

void LeaguePromotionUI::OnTap() {
  // Only the first tap gets through, so the removal below runs once for each finished animation.
  if (!std::exchange(tappable, false)) return;
  HideImmediately();
  // The image lets go of the texture before the texture is destroyed.
  if (m_PlayerRawImage) m_PlayerRawImage->SetTexture(nullptr);
  DestroyAsset(previewTexture);
  if (m_TempModelRenderer) Destroy(m_TempModelRenderer);
  if (badgeCopy) Destroy(badgeCopy);
  if (badgeIcon) Destroy(badgeIcon);
}

}  // namespace qz
