/*
 * Draws one cell of a win streak row and pays its reward. Load takes a cell copy from the popup
 * and works out the state from the saved claim and the reached flag, and HandleActiveObject
 * repaints from that state. The normal button leads straight to OnClickButton, while the premium
 * row gets there through the video's reward callback. A successful claim saves the record, starts
 * the unpacking, moves the cell to Claimed and raises the events. winStreakPopupUI gives access to
 * the manager, whose period start is part of the claim key.
 */
#include "game/progression/win_streak/win_streak_cell_ui.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/progression/win_streak/win_streak_cell_so.h"
#include "game/progression/win_streak/win_streak_manager_so.h"
#include "game/progression/win_streak/win_streak_popup_ui.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {

ENGINE_DESCRIBE(WinStreakCellUI) {
  FIELD(m_IsPremium);
  FIELD(m_StandSourceResourceLocationProvider);
  FIELD(m_PremiumSourceLocationProvider);
  FIELD(m_ColorEnable);
  FIELD(m_ColorDisable);
  FIELD(m_StateObject);
  FIELD(m_ClaimRV);
  FIELD(m_LevelStreak);
  FIELD(m_Avatar);
  FIELD(m_BlockPanel);
  FIELD(m_VTick);
  FIELD(m_StreakIndexText);
  FIELD(m_RewardText);
  FIELD(m_ClaimableText);
  FIELD(m_ClaimButton);
  FIELD(m_ClaimRVButton);
  FIELD(badgeTransform);
  ACTION(OnClickButton);
  ACTION(PlayReachingFX);
}

namespace {
struct NormalRewardClaimed {
  Event<> event;
};
}  // namespace

Event<>& WinStreakNormalRewardClaimed() { return PerRun<NormalRewardClaimed>().event; }

Event<>& WinStreakCellUI::OnClaimNormalReward() { return WinStreakNormalRewardClaimed(); }

// The period's start is part of the key, so the same cell can be paid again once ResetReward has
// written a new start. With a start of 500 and a cell key of A the result is win_streak/500/A.
std::string WinStreakCellUI::ClaimKey(const WinStreakManagerSO& manager, const qz::WinStreakCellSO& cell) {
  return "win_streak/" + manager.m_LastRewardTime() + "/" + cell.m_Key;
}

void WinStreakCellUI::OnCreate() {
  if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &WinStreakCellUI::OnClickButton);
  // m_ClaimRVButton gets no click handler here; the premium claim waits for the video's reward.
  if (m_ClaimRV) m_ClaimRV->OnRewardGranted.Add(this, &WinStreakCellUI::ClaimRV_OnRewardGranted);
}

void WinStreakCellUI::Load(Ref<qz::WinStreakCellSO> cell, int streakIndex, bool reached) {
  m_WinStreakCellSO = cell;
  streakIndex_ = streakIndex;
  if (!cell) return LogError("WinStreakCellSO is Null");
  // A saved claim comes first, since a claimed cell is normally a reached one too and would
  // otherwise turn Claimable again.
  if (cell->IsClaimed()) {
    m_WinStreakCurrentState = WinStreakState::Claimed;
  } else if (reached) {
    m_WinStreakCurrentState = WinStreakState::Claimable;
    // Saved so that LoadRewardFollowingArena leaves this cell's reward alone when a new arena
    // opens.
    cell->Claimable();
  } else {
    m_WinStreakCurrentState = WinStreakState::Unclaimable;
  }
  if (m_BlockPanel) m_BlockPanel->SetActive(m_WinStreakCurrentState != WinStreakState::Claimable);
  const Color tint = m_WinStreakCurrentState == WinStreakState::Unclaimable ? m_ColorDisable : m_ColorEnable;
  for (const auto& [step, marker] : m_LevelStreak) {
    if (!marker) continue;
    // Markers up to and including this cell's streak show: for streak 5, steps 3 and 5 are on and
    // 7 is off.
    marker->object()->SetActive(streakIndex >= step);
    marker->SetColor(tint);
  }
  HandleActiveObject();
}

void WinStreakCellUI::HandleActiveObject() {
  const WinStreakState state = m_WinStreakCurrentState;
  OnPanelFollowingState(state);
  const auto& cell = *m_WinStreakCellSO;
  // An item that is not a GachaPack, such as skill cards, still shows its amount.
  const bool isPack = cell.PackType == PackReward::PackType::Item && cell.ItemPack.ItemSO.As<GachaPack>();
  if (m_RewardText) {
    m_RewardText->object()->SetActive(!isPack);
    const float amount =
        cell.PackType == PackReward::PackType::Item ? static_cast<float>(cell.ItemPack.Value) : cell.CurrencyPack.Value;
    m_RewardText->SetText(FormatText("+{0}", amount));
  }
  if (m_ClaimableText) m_ClaimableText->SetActive(!m_IsPremium && state == WinStreakState::Claimable);
  if (m_ClaimButton) {
    m_ClaimButton->object()->SetActive(!m_IsPremium);
    m_ClaimButton->SetInteractable(state == WinStreakState::Claimable);
  }
  if (m_ClaimRVButton) {
    m_ClaimRVButton->object()->SetActive(m_IsPremium);
    m_ClaimRVButton->SetInteractable(state == WinStreakState::Claimable);
  }
  if (m_StreakIndexText) m_StreakIndexText->SetText(std::to_string(streakIndex_));
  if (m_Avatar) {
    m_Avatar->SetSprite(cell.icon);
    m_Avatar->SetColor(state == WinStreakState::Unclaimable ? m_ColorDisable : m_ColorEnable);
  }
  if (m_VTick) m_VTick->SetActive(state == WinStreakState::Claimed);
}

void WinStreakCellUI::OnPanelFollowingState(WinStreakState state) {
  for (const auto& [each, panel] : m_StateObject) {
    if (!panel) continue;
    if (each == state) {
      panel->Show();
    } else {
      panel->Hide();
    }
  }
}

void WinStreakCellUI::PlayReachingFX() {
  if (!badgeTransform) return;
  // The badge grows to 1.25 in half a second and then shrinks back in 0.3. The popup is checked
  // when the growth ends, so one hidden meanwhile makes no sound.
  tween::Scale(badgeTransform, 1.25f, 0.5f).OnComplete(this, [this] {
    if (winStreakPopupUI && winStreakPopupUI->IsShow()) {
      if (const auto sounds = SoundManager::Instance()) sounds->PlaySFX(QZSFX::UIShiningBadge, 1.f);
    }
    if (badgeTransform) tween::Scale(badgeTransform, 1.f, 0.3f);
  });
}

void WinStreakCellUI::ClaimRV_OnRewardGranted(const RewardGrantedEventData&) {
  const auto parent = object()->Parent();
  // The position is reported from 1: the third child has index 2 and gives 3. Without a parent it
  // stays 1.
  int position = 1;
  if (parent) {
    const auto siblings = parent->Children();
    for (size_t i = 0; i < siblings.size(); ++i) {
      if (siblings[i] == object()) position = static_cast<int>(i) + 1;
    }
  }
  GameEventHandler::Invoke(MonetizationEventCode::WinStreakPremium, position, std::string("WinStreakUI"));
  OnClickButton();
}

// The claim record, the cards' grants and the opening's packs go in one transaction keyed by the period and the
// cell, so a claim cut off by a kill is wholly paid or not at all, and never twice.
void WinStreakCellUI::OnClickButton() {
  // A second click, or a video reward arriving after the claim, stops here because the state is
  // already Claimed.
  if (!m_WinStreakCellSO || m_WinStreakCurrentState != WinStreakState::Claimable) return;
  const Ref<qz::WinStreakCellSO> cell = m_WinStreakCellSO;
  const ResourceLocationProvider& source =
      m_IsPremium ? m_PremiumSourceLocationProvider : m_StandSourceResourceLocationProvider;
  GachaCardList cards;
  GachaPackList packs;
  const auto pack = cell->PackType == PackReward::PackType::Item ? cell->ItemPack.ItemSO.As<GachaPack>() : nullptr;
  // A box is handed over unopened, while other rewards become cards now, before the transaction,
  // so that its body can capture them.
  if (pack) {
    packs.push_back(pack);
  } else if (const auto generator = GachaCardGenerator::Instance()) {
    cards = generator->Generate(cell->rewardGroupInfo());
    for (const auto& card : cards) {
      if (const auto currency = card.As<GachaCard_Currency>()) currency->SetResourceLocationProvider(source);
    }
  }
  Wallet::Transaction tx(source.GetLocation(), source.GetItemId());
  if (winStreakPopupUI && winStreakPopupUI->Manager()) tx.Claim(ClaimKey(*winStreakPopupUI->Manager(), *cell));
  // A box or skill cards may earn a bonus card for a video; coins and gems do not.
  const bool offerBonus = cell->PackType == PackReward::PackType::Item;
  tx.Then([cell, cards, packs, offerBonus] {
    cell->Claim();
    if (offerBonus) {
      GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, packs, nullptr, true);
    } else {
      GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, packs, nullptr);
    }
  });
  // Cards made for a claim that did not commit are released here. The state stays Claimable, so
  // the player can try again.
  if (!tx.Commit()) {
    ReleaseCards(cards);
    return;
  }
  // Analytics run after the commit, so a failed claim is not counted.
  if (pack) {
    GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, pack, std::string(m_IsPremium ? "RV" : "free"));
    GameEventHandler::Invoke(DesignEvent::OpenBox, std::string("NoTimer"),
                             std::string(m_IsPremium ? "WinStreakPremium" : "WinStreakStandard"));
  } else if (cell->PackType == PackReward::PackType::Item) {
    GameEventHandler::Invoke(LogSinkSource::SkillCard, static_cast<float>(cell->ItemPack.Value), source);
  }
  // Set before HandleActiveObject, which reads it to repaint the panels, the tick and the buttons.
  m_WinStreakCurrentState = WinStreakState::Claimed;
  if (m_ClaimButton) m_ClaimButton->SetInteractable(false);
  if (m_ClaimRVButton) m_ClaimRVButton->SetInteractable(false);
  HandleActiveObject();
  OnClaim.Raise();
  if (!m_IsPremium) OnClaimNormalReward().Raise();
}

}  // namespace qz
