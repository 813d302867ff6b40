/*
 * Draws the ranking as a scrolling list of the first contestants and a section of rows around the
 * player, inside a panel that fades and slides. LeaderboardUI::Show simulates the bots' fights
 * before it calls Leaderboard::Refresh, so the rows show the new totals. Refresh refills the list,
 * rebuilds the section and picks mergeRow, the list row that has the rank of the section's first
 * row. OnLateFrame follows that row's position and keeps the section between its resting place and
 * the top of the list. Refresh does nothing until OnStart has measured the resting layout.
 */
#include "game/progression/leaderboard/leaderboard_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/progression/identity/personal_info.h"
#include "game/progression/leaderboard/leaderboard_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(LeaderboardRow) {
  REQUIRED(rankText);
  REQUIRED(nameText);
  REQUIRED(medalText);
  FIELD(avatar);
  FIELD(avatarFrame);
  FIELD(nationalFlagImage);
  FIELD(bgImage);
  FIELD(rankImage);
}

void LeaderboardRow::SetRank(int rank) {
  // The rank counts from 1 here: with a cap of 200, rank 200 shows "#200" and 201 shows "#200+".
  rankText->SetText(rank > rankCap ? fmt::format("#{}+", rankCap) : fmt::format("#{}", rank));
}

void LeaderboardRow::SetName(const std::string& name) { nameText->SetText(GetNameTruncate(name, 10)); }

void LeaderboardRow::SetMedal(int medals) {
  // Stays empty without a currency manager, and the number then stands alone.
  std::string icon;
  if (const auto manager = CurrencyManager::Instance())
    icon = manager->GetCurrencySO(CurrencyType::Medal)->InlineSprite();
  medalText->SetText(fmt::format("{}{}", medals, icon));
}

void LeaderboardRow::SetAvatar(Ref<Sprite> sprite) {
  if (avatar) avatar->SetSprite(sprite);
}

void LeaderboardRow::SetAvatarFrame(Ref<Sprite> sprite) {
  if (avatarFrame && sprite) avatarFrame->SetSprite(sprite);
}

void LeaderboardRow::SetNationalFlag(Ref<Sprite> sprite) {
  if (nationalFlagImage) nationalFlagImage->SetSprite(sprite);
}

void LeaderboardRow::SetRowColor(Color bgColor, Color rankColor) {
  if (bgImage) bgImage->SetColor(bgColor);
  if (rankImage) rankImage->SetColor(rankColor);
}

void LeaderboardRow::Fill(const PersonalInfo& contestant, int rank, int medals) {
  SetRank(rank);
  SetName(contestant.name());
  SetMedal(medals);
  SetAvatar(contestant.avatar());
  SetAvatarFrame(contestant.avatarFrame());
  SetNationalFlag(contestant.nationalFlag());
}

ENGINE_DESCRIBE(Leaderboard) {
  FIELD(topCount);
  FIELD(rankCap);
  REQUIRED(leaderboardManagerSO);
  REQUIRED(rowParent);
  REQUIRED(playerSection);
  REQUIRED(playerRow);
  REQUIRED(scrollView);
  FIELD(mask);
  REQUIRED(rowPrefab);
  FIELD(topRowPrefabs);
  REQUIRED(bottomRowPrefab);
  REQUIRED(playerRowPrefab);
}

// Heights are kept relative to this object, so they still hold while the whole board slides.
float Leaderboard::LocalY(const Ref<SceneObject>& of) const { return of->Position().y - object()->Position().y; }

void Leaderboard::OnStart() {
  disabledRows.clear();
  // The layout has to be settled first: the positions and sizes read below are the resting values
  // that OnLateFrame works from.
  RebuildLayoutNow(UiRect::Of(object()));
  basePlayerSectionLocalY = LocalY(playerSection->object());
  topRowLocalY = LocalY(scrollView->object());
  playerSectionPos = playerSection->object()->Position();
  baseScrollViewSize = scrollView->sizeDelta();
  // While the section is lifted from its resting place, the list takes over the height it leaves.
  mergedScrollViewSize = {baseScrollViewSize.x, baseScrollViewSize.y + playerSection->height()};
  GenerateEntries();
  // Set once the rows and measures exist. A Refresh() that came earlier returned at once, and the
  // call below makes up for it.
  started = true;
  Refresh();
}

void Leaderboard::GenerateEntries() {
  std::vector<Ref<LeaderboardRow>> kept;
  for (const auto& child : rowParent->Children()) {
    // Active rows already under the parent are reused and only the shortfall is made: 5 present
    // and a topCount of 20 adds 15.
    if (const auto row = child->Get<LeaderboardRow>(); row && child->IsActiveSelf()) kept.push_back(row);
  }
  for (int i = static_cast<int>(kept.size()); i < topCount; ++i) kept.push_back(Instantiate(rowPrefab, rowParent));
  rows = std::move(kept);
}

void Leaderboard::Refresh() {
  if (!started) return;
  const auto& entries = leaderboardManagerSO->Entries();
  const int top = std::min(topCount, static_cast<int>(entries.size()));
  for (int i = 0; i < top && i < static_cast<int>(rows.size()); ++i) {
    rows[i]->Fill(*entries[i], i + 1, RoundToInt(entries[i]->GetTotalNumOfPoints()));
  }
  UpdatePlayerSection();
}

// Replaces a row with a new one from the prefab, at the same sibling index and under the same
// name. The name is read first because the old object is destroyed, and it is destroyed before the
// new row is placed so that it does not count among the siblings. The caller must use the returned
// row from then on.
Ref<LeaderboardRow> Leaderboard::ChangeRowType(Ref<LeaderboardRow> prefab, int i, Ref<LeaderboardRow> row) {
  const std::string name = row->object()->name();
  DestroyNow(row->object());
  const Ref<LeaderboardRow> made = Instantiate(prefab, playerSection->object());
  made->object()->SetSiblingIndex(i);
  made->object()->SetName(name);
  return made;
}

// Rebuilds the section around the player. With the player's row at index p of the section and rank
// r from 0, row i shows contestant r + i - p: r = 57 and p = 1 give 56, 57 and 58 in a section of
// three.
void Leaderboard::UpdatePlayerSection() {
  std::vector<Ref<LeaderboardRow>> sectionRows;
  for (const auto& child : playerSection->object()->Children()) {
    if (const auto row = child->Get<LeaderboardRow>()) sectionRows.push_back(row);
  }
  const auto& entries = leaderboardManagerSO->Entries();
  const int p = static_cast<int>(std::ranges::find(sectionRows, playerRow) - sectionRows.begin());
  const int r = leaderboardManagerSO->PlayerRank();
  const int n = static_cast<int>(entries.size());
  if (n == 0 || r < 0) return;
  for (int i = 0; i < static_cast<int>(sectionRows.size()); ++i) {
    const int wanted = r + i - p;
    // The clamp gives Fill a valid contestant even for a row above the first or below the last,
    // which is hidden afterwards.
    int e = std::clamp(wanted, 0, n - 1);
    Ref<LeaderboardRow> made;
    // The best places can have a prefab each; a place with an empty slot gets the ordinary row
    // instead.
    if (e < static_cast<int>(topRowPrefabs.size()) && topRowPrefabs[e]) {
      made = ChangeRowType(topRowPrefabs[e], i, sectionRows[i]);
      if (i != p) e = std::min(e, i + rankCap - p);
    } else if (i == p) {
      made = ChangeRowType(playerRowPrefab, i, sectionRows[i]);
    } else {
      made = ChangeRowType(bottomRowPrefab, i, sectionRows[i]);
      // Neighbours stop near the cap, while the player's own row is exempt. With a cap of 200 and
      // p = 1, the row above goes no further than index 199, shown as "#200", and the row below no
      // further than 201, shown as "#200+".
      e = std::min(e, i + rankCap - p);
    }
    // The old player row is destroyed, so the reference must move to its replacement; the next
    // update looks for it among the section's rows.
    if (i == p) playerRow = made;
    sectionRows[i] = made;
    // The cap goes in before Fill, because SetRank reads it.
    made->SetRankCap(rankCap);
    made->Fill(*entries[e], e + 1, static_cast<int>(entries[e]->GetTotalNumOfPoints()));
    // A neighbour below the last contestant would repeat the last: it is left out.
    made->object()->SetActive(wanted < n);
  }
  // Negative when the player stands too high to fill the rows above: r = 0 and p = 1 give -1,
  // which HandleSpecialCase tests for.
  playerSectionMinRank = r - p;
  HandleSpecialCase(sectionRows);
  FindMergeRow();
}

void Leaderboard::HandleSpecialCase(const std::vector<Ref<LeaderboardRow>>& sectionRows) {
  if (playerSectionMinRank < 0) {
    disabledRows.clear();
    // Too few contestants are ahead to fill the rows above the player, so the player's row is left
    // alone in the section.
    for (const auto& row : sectionRows) {
      if (row == playerRow) continue;
      row->object()->SetActive(false);
      disabledRows.push_back(row);
    }
    // The section is shorter now; clearing the flag lets OnLateFrame measure the mask's inset
    // again.
    masked = false;
    RebuildLayoutNow(UiRect::Of(object()));
    return;
  }
  const auto& entries = leaderboardManagerSO->Entries();
  const int p = static_cast<int>(std::ranges::find(sectionRows, playerRow) - sectionRows.begin());
  for (const auto& row : disabledRows) {
    const int i = static_cast<int>(std::ranges::find(sectionRows, row) - sectionRows.begin());
    if (row) row->object()->SetActive(leaderboardManagerSO->PlayerRank() + i - p < static_cast<int>(entries.size()));
  }
  disabledRows.clear();
}

void Leaderboard::FindMergeRow() {
  // Raised to 0 only after HandleSpecialCase has seen the sign. A leading player's section then
  // merges with the list's first row.
  playerSectionMinRank = std::max(0, playerSectionMinRank);
  // A rank beyond the list has no row to merge with: 20 rows and a first rank of 56 give null, and
  // OnLateFrame then returns at once.
  mergeRow = playerSectionMinRank < static_cast<int>(rows.size()) ? rows[playerSectionMinRank] : nullptr;
}

namespace {

float TopOf(const Ref<SceneObject>& of) { return UiRect::Of(of)->WorldCorners()[1].y; }

}  // namespace

void Leaderboard::OnLateFrame() {
  if (!mergeRow) return;
  const float base = object()->Position().y;
  // The section's first shown row lies on the list's row of the same rank, edge on edge, and pins where the list's
  // first row rests: the rows that stand above the player's in the section count, the section's own margin does not.
  Ref<SceneObject> first;
  for (const auto& child : playerSection->object()->Children()) {
    if (child->IsActiveSelf() && child->Get<LeaderboardRow>()) {
      first = child;
      break;
    }
  }
  // From the section's position to the top of its first shown row. If that is 40 and the merge
  // row's top is at 500, the section goes to 460 and the two edges meet.
  const float offset = first ? TopOf(first) - playerSection->object()->Position().y : 0.f;
  const float padding = rows.empty() ? 0.f : TopOf(rowParent) - TopOf(rows.front()->object());
  // Never below the resting height, since std::clamp needs a low bound that does not exceed the
  // high one.
  topRowLocalY = std::max(basePlayerSectionLocalY, TopOf(scrollView->object()) - padding - offset - base);
  const float y = std::clamp(TopOf(mergeRow->object()) - offset - base, basePlayerSectionLocalY, topRowLocalY);
  playerSection->object()->SetPosition({playerSectionPos.x, base + y, playerSectionPos.z});
  // The list is resized only when the section leaves or regains its resting place, not on each
  // frame.
  if (y > basePlayerSectionLocalY && !merged) {
    scrollView->SetSizeDelta(mergedScrollViewSize);
    merged = true;
  } else if (y <= basePlayerSectionLocalY && merged) {
    scrollView->SetSizeDelta(baseScrollViewSize);
    merged = false;
  }
  if (!mask) return;
  // Compares the two heights with a tolerance that grows with their size and has a tiny floor near
  // zero.
  const bool atTop = std::abs(y - topRowLocalY) <= std::max(1e-6f * std::max(std::abs(y), std::abs(topRowLocalY)),
                                                            8 * std::numeric_limits<float>::min());
  if (atTop) {
    if (!masked) {
      // What the section shows: its rows left out while the player leads hide nothing.
      float shown = 0;
      for (const auto& child : playerSection->object()->Children()) {
        if (child->IsActiveSelf()) shown += UiRect::Of(child)->height() + 12;
      }
      // The inset does not exceed the section's height: two shown rows of 100 give 2 * 112 + 8 =
      // 232, cut to 220 in a section of 220.
      mask->insets.top = std::min(shown + 8, playerSection->height());
      masked = true;
    }
  } else if (masked) {
    mask->insets = {};
    masked = false;
  }
}

ENGINE_DESCRIBE(LeaderboardUI) {
  FIELD(darkness);
  REQUIRED(board);
  FIELD(transitionDuration);
  FIELD(boardHiddingOffset);
  REQUIRED(leaderboardManagerSO);
  FIELD(canvasGroup);
  REQUIRED(leaderboard);
  ACTION(Show);
  ACTION(Hide);
}

// Takes the authored opacity and height before a transition changes them, because Show() animates
// back to these values.
void LeaderboardUI::OnCreate() {
  if (darkness) darknessAlpha = darkness->alpha();
  boardStartY = board->anchoredPosition().y;
  if (canvasGroup) canvasGroup->SetAlpha(0);
}

Routine LeaderboardUI::StartRoutine() {
  co_await Seconds(0.01f);
  // The panel opens by itself only when it has a canvas group; otherwise it waits for a call to
  // Show().
  if (canvasGroup) Show();
}

void LeaderboardUI::Show() {
  if (darkness) {
    // Activated before the fade, because Hide() switches the object off once its own fade ends.
    darkness->object()->SetActive(true);
    tween::Fade(darkness, darknessAlpha, transitionDuration);
  }
  if (canvasGroup) {
    canvasGroup->object()->SetActive(true);
    tween::Fade(canvasGroup, 1.f, transitionDuration);
  }
  tween::MoveAnchoredY(board, boardStartY, transitionDuration).Ease(Ease::OutCubic);
  leaderboardManagerSO->TriggerSimulation();
  leaderboard->Refresh();
}

void LeaderboardUI::Hide(float duration) {
  // Any negative value picks the authored time, while 0 is kept as given.
  if (duration < 0) duration = transitionDuration;
  if (darkness) {
    const Ref<Image> dim = darkness;
    tween::Fade(dim, 0.f, duration).OnComplete(this, [dim] { dim->object()->SetActive(false); });
  }
  if (canvasGroup) {
    const Ref<UiGroup> group = canvasGroup;
    tween::Fade(group, 0.f, duration).OnComplete(this, [group] { group->object()->SetActive(false); });
  }
  // Ends below the anchor by the board's height plus the offset: 800 and 20 give -820.
  tween::MoveAnchoredY(board, -(board->height() + boardHiddingOffset), duration).Ease(Ease::InCubic);
}

}  // namespace qz
