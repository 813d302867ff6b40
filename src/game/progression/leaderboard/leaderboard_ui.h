#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
class UiGroup;
class UiMask;
class UiRect;
}  // namespace engine

namespace qz {

class LeaderboardManagerSO;
class PersonalInfo;

/// One contestant of the all-time ranking.
class LeaderboardRow : public Component {
 public:
  int RankCap() const { return rankCap; }
  virtual void SetRankCap(int cap) { rankCap = cap; }
  /// "#12"; past the cap, "#200+".
  virtual void SetRank(int rank);
  /// At most 10 letters, then "...".
  virtual void SetName(const std::string& name);
  virtual void SetMedal(int medals);
  virtual void SetAvatar(Ref<Sprite> sprite);
  /// Keeps the frame it has when given none.
  virtual void SetAvatarFrame(Ref<Sprite> sprite);
  virtual void SetNationalFlag(Ref<Sprite> sprite);
  void SetRowColor(Color bgColor, Color rankColor);
  void Fill(const PersonalInfo& contestant, int rank, int medals);

 private:
  ENGINE_TYPE(LeaderboardRow, Component);

  Ref<Text> rankText;
  Ref<Text> nameText;
  Ref<Text> medalText;
  Ref<Image> avatar;
  Ref<Image> avatarFrame;
  Ref<Image> nationalFlagImage;
  Ref<Image> bgImage;
  Ref<Image> rankImage;
  int rankCap = 200;
};

/// The top of the ranking in a scrolling list, and below it the rows around the player, which rise with the player's
/// own row of the list and pin to its top once that row scrolls past.
class Leaderboard : public Component {
 public:
  void Refresh();
  int PlayerSectionMinRank() const { return playerSectionMinRank; }
  Ref<LeaderboardRow> PlayerRow() const { return playerRow; }

 protected:
  void OnStart() override;
  void OnLateFrame() override;
  virtual void GenerateEntries();
  virtual void UpdatePlayerSection();
  virtual void HandleSpecialCase(const std::vector<Ref<LeaderboardRow>>& sectionRows);
  virtual void FindMergeRow();
  virtual Ref<LeaderboardRow> ChangeRowType(Ref<LeaderboardRow> rowPrefab, int i, Ref<LeaderboardRow> row);

 private:
  ENGINE_TYPE(Leaderboard, Component);
  float LocalY(const Ref<SceneObject>& of) const;

  int topCount = 20;
  int rankCap = 200;
  Ref<LeaderboardManagerSO> leaderboardManagerSO;
  Ref<SceneObject> rowParent;
  Ref<UiRect> playerSection;
  Ref<LeaderboardRow> playerRow;
  Ref<UiRect> scrollView;
  Ref<UiMask> mask;
  Ref<LeaderboardRow> rowPrefab;
  std::vector<Ref<LeaderboardRow>> topRowPrefabs;
  Ref<LeaderboardRow> bottomRowPrefab;
  Ref<LeaderboardRow> playerRowPrefab;

  std::vector<Ref<LeaderboardRow>> rows;
  std::vector<Ref<LeaderboardRow>> disabledRows;
  float topRowLocalY = 0;
  int playerSectionMinRank = 0;
  Ref<LeaderboardRow> mergeRow;
  float basePlayerSectionLocalY = 0;
  Vec3 playerSectionPos{};
  Vec2 baseScrollViewSize{};
  Vec2 mergedScrollViewSize{};
  bool merged = false;
  bool masked = false;
  bool started = false;
};

/// The leaderboard's panel: a dimmer and the board sliding up; showing it first lets the bots play.
class LeaderboardUI : public Component {
 public:
  virtual void Show();
  /// -1 takes the authored transition time.
  virtual void Hide(float duration = -1);

 protected:
  void OnCreate() override;
  void OnStart() override { Start(StartRoutine()); }
  virtual Routine StartRoutine();

 private:
  ENGINE_TYPE(LeaderboardUI, Component);

  Ref<Image> darkness;
  Ref<UiRect> board;
  float transitionDuration = 0.5f;
  float boardHiddingOffset = 20;
  Ref<LeaderboardManagerSO> leaderboardManagerSO;
  Ref<UiGroup> canvasGroup;
  Ref<Leaderboard> leaderboard;
  float darknessAlpha = 1;
  float boardStartY = 0;
};

}  // namespace qz
