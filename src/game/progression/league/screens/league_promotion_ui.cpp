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
#include "game/framework/motion/vorovi.h"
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
    const Ref<GachaPack> current = packManager->GetGachaPackCurrentArena(packManager->GetGachaPackRarity(pack));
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
  claim.Then([&] { GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, packs, nullptr, bonus); });
  if (!claim.Claim(claimKey).Commit()) {
    ReleaseCards(cards);
    events.onEndShow.Invoke();
    return HideImmediately();
  }
  try {
    for (const auto& pack : packs) {
      GameEventHandler::Invoke(DesignEvent::OpenBox, std::string("NoTimer"), std::string("League"));
      GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, pack, std::string("free"));
    }
  } catch (const std::exception& failure) {
    LogError("LogErrorKey-Korvalo-{}", failure.what());
  }
  events.onEndShow.Invoke();
  waiting = true;
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &LeagueOpenRewardsUI::OnUnpackDone);
}

void LeagueOpenRewardsUI::OnUnpackDone() {
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, this);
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
  StopRoutines();
  Start(PlayGetPromotedAnimation_CR(current, next));
}

Routine LeaguePromotionUI::PlayGetPromotedAnimation_CR(int current, int next) {
  tappable = false;
  co_await NextFrame();  // The cards are made when the popup starts.
  const auto league = LeagueManager::leagueDataSO();
  if (!league || league->divisions().empty()) co_return;
  const int count = static_cast<int>(league->divisions().size());
  if (next < count) {
    try {
      std::string id = LeagueDivisionID(next);
      std::ranges::transform(id, id.begin(), [](unsigned char c) { return std::tolower(c); });
      GameEventHandler::Invoke(LogFirebaseEventCode::StartOfDivisionPopUp, id,
                               league->divisions()[next].m_PlayerPoolCount);
    } catch (const std::exception& failure) {
      LogError("LogErrorKey-Korvalo-{}", failure.what());
    }
  }
  const int clampedNext = std::clamp(next, 0, count - 1);
  const LeagueDivision& currentDivision = league->divisions()[std::clamp(current, 0, count - 1)];
  const LeagueDivision& nextDivision = league->divisions()[clampedNext];
  if (m_PhaseAnimControllers.size() > 0 && m_PhaseAnimControllers[0]) m_PhaseAnimControllers[0]->SetToEnd();
  if (m_PhaseAnimControllers.size() > 1 && m_PhaseAnimControllers[1]) m_PhaseAnimControllers[1]->SetToStart();
  for (size_t i = 0; i < m_DivisionUIs.size(); ++i) {
    m_DivisionUIs[i]->Initialize(league->divisions()[i], LeagueDataSO::GetStatus(static_cast<int>(i), current));
    m_DivisionUIs[i]->FadeIn(0);
  }
  co_await Seconds(0.5f);
  const bool hasNext = current < static_cast<int>(m_DivisionUIs.size()) - 1;
  if (hasNext) {
    Play(QZSFX::UIPromotedDivision);
    m_DivisionUIs[current]->UpdateStatus(LeagueStatus::Upcoming);
    if (const auto frame = m_DivisionUIs[current]->selectionFrameRectTransform()) {
      tween::PunchScale(frame->object(), Vec3(-0.15f), 0.75f, 4, 1.f);
    }
    co_await Seconds(0.75f);
    m_DivisionUIs[next]->UpdateStatus(LeagueStatus::Present);
  }
  co_await Seconds(0.4f);
  Play(QZSFX::UIBadgeMoves);
  if (hasNext) {
    if (m_LeagueRewardUI) {
      if (const RewardGroupInfo* best = nextDivision.bestRewardInfo())
        m_LeagueRewardUI->UpdateViewWithBestReward(*best);
    }
    if (m_NewDivisionInfo) m_NewDivisionInfo->SetActive(true);
    const Ref<Text> players = m_NumOfPlayersText;
    const float size = players->fontSize();
    players->SetFontSize(size * 1.4f);
    tween::Value(players->object(), static_cast<float>(currentDivision.m_PlayerPoolCount),
                 static_cast<float>(nextDivision.m_PlayerPoolCount), 2.5f,
                 [players](float v) { players->SetText(std::to_string(static_cast<int>(std::lround(v)))); });
    tween::DelayedCall(this, 2.5f, [players, size] {
      tween::Value(players->object(), size * 1.4f, size, 0.5f, [players](float v) { players->SetFontSize(v); });
    });
    Play(QZSFX::UIPlayerPool);
  } else {
    if (m_NewDivisionInfo) m_NewDivisionInfo->SetActive(false);
  }
  const std::string name = nextDivision.displayName();
  m_TitleText->SetText(Localization::Translate(
      hasNext ? m_PromotedToNextDivisionLocalizedString.key : m_YouCompletedFinalDivisionLocalizedString.key,
      {{"NewDivision", name}, {"FinalDivision", name}}));
  if (m_BestRewardText) {
    m_BestRewardText->SetText(Localization::Translate("League_NewDivisionBestReward", {{"NewDivision", name}}));
  }
  if (m_PlayerModelRenderer && m_PlayerRawImage) {
    m_TempModelRenderer = Instantiate(m_PlayerModelRenderer, Vec3{5000, 0, 0}, Quat{1, 0, 0, 0});
    if (const auto robot = m_TempModelRenderer->GetInChildren<QZModelRenderer>(Inactive::Include);
        robot && robot->RenderCamera()) {
      previewTexture = RenderTexture::Create(512, 512);
      robot->RenderCamera()->target = previewTexture;
      m_PlayerRawImage->SetTexture(previewTexture);
    }
  }
  if (m_PhaseAnimControllers.size() > 1 && m_PhaseAnimControllers[1]) m_PhaseAnimControllers[1]->Play();
  co_await Seconds(0.6f);
  if (const auto confetti = ConfettiParticleUI::Instance()) confetti->PlayFX();
  Play(QZSFX::UIConfettiTrumpet);
  tappable = true;
}

void LeaguePromotionUI::OnTap() {
  if (!std::exchange(tappable, false)) return;
  HideImmediately();
  if (m_PlayerRawImage) m_PlayerRawImage->SetTexture(nullptr);
  DestroyAsset(previewTexture);
  if (m_TempModelRenderer) Destroy(m_TempModelRenderer);
}

}  // namespace qz
