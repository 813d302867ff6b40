#include "game/progression/league/screens/league_leaderboard_row.h"

#include "engine/core/time.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/helpers/ui/tween_helpers.h"
#include "game/framework/helpers/qz_extension_methods.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/packs/model/gacha_pack.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_manager.h"
#include "game/progression/league/screens/league_reward_ui.h"

namespace qz {

ENGINE_DESCRIBE(LeagueLeaderboardConfig) {
  FIELD(m_IsFocusOnLocalPlayerWhenOpening);
  FIELD(m_RankUpScrollingAnimThreshold);
  FIELD(m_RankUpScrollDurationPerRow);
  FIELD(m_MinRankUpScrollDuration);
  FIELD(m_MaxRankUpScrollDuration);
  FIELD(m_RowFadeOutDuration);
  FIELD(m_SpecialScrollViewPos);
  FIELD(m_RowScaleUpRange);
  FIELD(m_RowScaleDownRange);
  FIELD(m_RowScaleUpAnimConfig);
  FIELD(m_RowScaleDownAnimConfig);
  FIELD(m_LeaderboardRowPrefab);
  FIELD(m_RankIconSprites);
  FIELD(m_CurrencyTypeToIconDictionary);
}

// The promotion line takes a sibling place of its own after the promoted rows. With 3 promoted,
// rank 3 goes to index 2 and rank 4 to index 4, leaving 3 for the line. Without a division the
// rank is returned unchanged.
int LeagueLeaderboardConfig::CalcSiblingIndexByRank(int rank) const {
  const auto league = LeagueManager::leagueDataSO();
  const LeagueDivision* division = league ? league->GetCurrentDivision(true) : nullptr;
  return division && division->m_PlayerGetPromotedCount >= rank ? rank - 1 : rank;
}

// Ranks count from 1. Those beyond the sprite list get null, which UpdateView takes as having no
// badge.
Ref<Sprite> LeagueLeaderboardConfig::GetIconByRank(int rank) const {
  return rank >= 1 && rank <= static_cast<int>(m_RankIconSprites.size()) ? m_RankIconSprites[rank - 1] : nullptr;
}

Ref<Sprite> LeagueLeaderboardConfig::GetIconByCurrencyType(CurrencyType type) const {
  const Ref<Sprite>* icon = m_CurrencyTypeToIconDictionary.Find(type);
  return icon ? *icon : nullptr;
}

ENGINE_DESCRIBE(LeagueLeaderboardRow) {
  FIELD(m_PlayerRankIconImage);
  REQUIRED(m_PlayerRankText);
  FIELD(m_PlayerAvatarImage);
  FIELD(m_NationalFlagImage);
  FIELD(m_OnlineStatusImage);
  FIELD(m_OfflineStatusImage);
  REQUIRED(m_PlayerNameText);
  REQUIRED(m_NumOfCrownsText);
  FIELD(m_CanvasGroup);
  FIELD(m_Rewards);
}

Ref<UiRect> LeagueLeaderboardRow::rectTransform() const { return UiRect::Of(object()); }

// Changes only the alpha, so a hidden row stays active and keeps its place in the layout.
void LeagueLeaderboardRow::SetVisibility(bool visible) {
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(visible ? 1.f : 0.f);
}

void LeagueLeaderboardRow::Initialize(std::shared_ptr<LeaguePlayer> player, int rank, const LeagueDivision* division) {
  m_Player = std::move(player);
  UpdateView(rank, division);
}

// Rows are reused for other players, so whatever an earlier call may have shown has to be set
// again or hidden. Without a player or league data it returns before the rank is stored, and
// playerRank() keeps its old value.
void LeagueLeaderboardRow::UpdateView(int rank, const LeagueDivision* division) {
  if (!m_Player) return;
  const auto league = LeagueManager::leagueDataSO();
  if (!league) return;
  m_PlayerRank = rank;
  const auto& config = league->configLeaderboardUI();
  if (m_PlayerRankIconImage) {
    const Ref<Sprite> badge = config.GetIconByRank(rank);
    m_PlayerRankIconImage->SetSprite(badge);
    m_PlayerRankIconImage->SetEnabled(static_cast<bool>(badge));
  }
  m_PlayerRankText->SetText(std::to_string(rank));
  if (m_PlayerAvatarImage) m_PlayerAvatarImage->SetSprite(m_Player->avatarThumbnail());
  if (m_NationalFlagImage) m_NationalFlagImage->SetSprite(m_Player->nationalFlag());
  if (m_OnlineStatusImage) m_OnlineStatusImage->SetActive(m_Player->isOnline);
  if (m_OfflineStatusImage) m_OfflineStatusImage->SetActive(!m_Player->isOnline);
  m_PlayerNameText->SetText(m_Player->name());
  m_NumOfCrownsText->SetText(fmt::format("{}", m_Player->numOfCrowns));
  // All reward cells are hidden first: this rank may pay fewer rewards than the one shown before,
  // or none, in which case the method returns early.
  for (const auto& cell : m_Rewards) {
    if (cell) cell->object()->SetActive(false);
  }
  if (!division) division = league->GetCurrentDivision(true);
  const RewardGroupInfo* reward = division ? division->GetRewardInfoByRank(rank) : nullptr;
  if (!reward) return;
  size_t filled = 0;
  // Hands out the reward cells in order, passing over empty slots, and returns null once they run
  // out.
  const auto next = [&]() -> Ref<LeagueRewardUI> {
    while (filled < m_Rewards.size() && !m_Rewards[filled]) ++filled;
    return filled < m_Rewards.size() ? m_Rewards[filled++] : nullptr;
  };
  std::vector<std::pair<Ref<ItemSO>, float>> items;
  for (const auto& [item, amount] : reward->generalItems) items.emplace_back(item, amount.value);
  // Highest priority first, so that when cells run short the least important items are left out.
  // Items of equal priority keep their order.
  std::ranges::stable_sort(items, [](const auto& a, const auto& b) {
    return LeagueRewardPriority(a.first) > LeagueRewardPriority(b.first);
  });
  for (const auto& [item, amount] : items) {
    const auto cell = next();
    if (!cell) break;
    cell->object()->SetActive(true);
    if (const auto pack = item.As<QZGachaPack>()) {
      // Amounts are cut to whole numbers, not rounded: 2.9 shows as 2.
      cell->UpdateView(pack->miniThumbnailImage(), static_cast<int>(amount), LeagueRewardUI::RewardType::Box);
    } else {
      cell->UpdateView(item->GetThumbnailImage(), static_cast<int>(amount), LeagueRewardUI::RewardType::PrebuiltBot);
    }
  }
  // Only the first currency is shown, after the items, and only if they left a cell free.
  if (!reward->currencyItems.empty()) {
    if (const auto cell = next()) {
      const auto& [type, amount] = *reward->currencyItems.begin();
      cell->object()->SetActive(true);
      cell->UpdateView(config.GetIconByCurrencyType(type), static_cast<int>(amount.value),
                       LeagueRewardUI::RewardType::Currency);
    }
  }
}

// Runs the row's height along the configured curve, where a curve value of 0 gives the range's
// minimum and 1 its maximum. With a range of 0.5 to 1, a curve value of 0.5 and a size.y of 80,
// the factor is 0.75 and the height 60. The width is left alone.
Routine LeagueLeaderboardRow::Scale(Vec2 size, bool up, std::function<void()> onCompleted) {
  const auto league = LeagueManager::leagueDataSO();
  const auto& config = league->configLeaderboardUI();
  const RangeFloatValue& range = up ? config.m_RowScaleUpRange : config.m_RowScaleDownRange;
  const AnimationConfig& animation = up ? config.m_RowScaleUpAnimConfig : config.m_RowScaleDownAnimConfig;
  const Ref<SceneObject> background = object()->ChildCount() > 0 ? object()->Child(0) : nullptr;
  if (background) {
    const Ref<UiRect> back = UiRect::Of(background);
    // Anchored to a single point, the background keeps a fixed size and is changed by its scale
    // alone. Stretched anchors would make it follow the row's height as well and shrink it twice.
    back->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    back->SetSizeDelta(size);
  }
  const float duration = std::max(animation.duration(), 0.f);
  float elapsed = 0;
  while (true) {
    // A duration of zero goes straight to the end in a single pass, which also avoids dividing by
    // zero.
    const float t = duration > 0 ? std::min(elapsed / duration, 1.f) : 1.f;
    const float f = range.minValue() + (range.maxValue() - range.minValue()) * animation.curve().Evaluate(t);
    rectTransform()->SetSizeDelta({rectTransform()->sizeDelta().x, f * size.y});
    // The preferred height follows too, so that a parent layout moves the neighbouring rows along
    // with the change.
    if (const auto item = Get<LayoutItem>()) item->SetPreferred(kVertical, f * size.y);
    if (background) background->SetLocalScale(Vec3(f));
    // Tested after the values are applied, so the end of the curve is always drawn before the
    // routine finishes and calls back.
    if (t >= 1) break;
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  if (onCompleted) onCompleted();
}

void LeagueLeaderboardRow::ScaleUp(Vec2 size, std::function<void()> onCompleted) {
  Start(Scale(size, true, std::move(onCompleted)));
}

void LeagueLeaderboardRow::ScaleDown(Vec2 size, std::function<void()> onCompleted) {
  Start(Scale(size, false, std::move(onCompleted)));
}

// Without a canvas group there is nothing to fade, so the row is destroyed at once and the
// duration is ignored.
void LeagueLeaderboardRow::FadeOutAndDestroy(float duration) {
  if (!m_CanvasGroup) return Destroy(object());
  const Ref<SceneObject> self = object();
  FadeOut(m_CanvasGroup, duration, [self] { Destroy(self); });
}

// The running tween is stopped first, so that a quick press and release do not pull the scale two
// ways. The release then starts from whatever scale was reached.
void LeagueLeaderboardRow::OnPointerDown(const PointerEvent&) {
  tween::Kill(object());
  tween::Scale(object(), 0.95f, 0.15f);
}

void LeagueLeaderboardRow::OnPointerUp(const PointerEvent&) {
  tween::Kill(object());
  tween::Scale(object(), 1.f, 0.15f);
}

ENGINE_DESCRIBE(AnchoredElementScrollRect) {
  REQUIRED(m_ElementAtTheTopOrLeft);
  REQUIRED(m_ElementAtTheBottomOrRight);
  FIELD(m_ElementInsideScrollView);
  REQUIRED(m_ScrollRect);
}

// Only scrolling triggers an update, so code that sets or moves the element must call UpdateView
// itself, as LeagueEndUI does after layout.
void AnchoredElementScrollRect::OnStart() {
  m_ScrollRect->onScrolled.Add(this, [this](Vec2) { UpdateView(); });
}

// Compares the element's centre with the centre of each pinned copy. In a vertical list with
// copies at y 500 and 100, an element at 620 shows the top copy, at 40 the bottom one, and at 300
// neither. Without an element the copies stay as they are.
void AnchoredElementScrollRect::UpdateView() {
  if (!m_ElementInsideScrollView) return;
  const Vec2 inside = QZExtensionMethods::CalcWorldPositionAtPivot(m_ElementInsideScrollView, {0.5f, 0.5f});
  const Vec2 top = QZExtensionMethods::CalcWorldPositionAtPivot(m_ElementAtTheTopOrLeft, {0.5f, 0.5f});
  const Vec2 bottom = QZExtensionMethods::CalcWorldPositionAtPivot(m_ElementAtTheBottomOrRight, {0.5f, 0.5f});
  if (m_ScrollRect->vertical) {
    m_ElementAtTheTopOrLeft->object()->SetActive(inside.y > top.y);
    m_ElementAtTheBottomOrRight->object()->SetActive(inside.y < bottom.y);
  } else if (m_ScrollRect->horizontal) {
    // World x grows to the right, so the comparisons are the reverse of the vertical ones: the
    // left copy shows when the element lies to its left.
    m_ElementAtTheTopOrLeft->object()->SetActive(inside.x < top.x);
    m_ElementAtTheBottomOrRight->object()->SetActive(inside.x > bottom.x);
  }
}

}  // namespace qz
