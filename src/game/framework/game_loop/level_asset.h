#pragma once

#include "game/framework/game_loop/level_controller.h"

namespace qz {

class IntVariable;

/// How one level is made and removed.
class LevelAsset : public Asset {
 public:
  class IAsyncLevelUnload {
   public:
    virtual ~IAsyncLevelUnload() = default;
    virtual bool Finished() const = 0;
    virtual float GetProgress() const = 0;
  };
  class IAsyncLevelLoad : public IAsyncLevelUnload {
   public:
    /// Once it has finished.
    virtual Ref<LevelController> GetLevelController() const = 0;
  };

  virtual bool CanBeLoadedImmediately() const = 0;
  virtual bool CanBeUnloadedImmediately() const = 0;
  virtual Ref<LevelController> LoadLevelImmediately() = 0;
  virtual std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() = 0;
  virtual void UnLoadLevelImmediately(Ref<LevelController> level) = 0;
  virtual std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(Ref<LevelController> level) = 0;

 private:
  ENGINE_TYPE(LevelAsset, Asset);
};

/// A level that is a copy of a template, and so is always ready at once.
class TemplateBasedLevelAsset : public LevelAsset {
 public:
  bool CanBeLoadedImmediately() const override { return true; }
  bool CanBeUnloadedImmediately() const override { return true; }
  Ref<LevelController> LoadLevelImmediately() override { return Instantiate(levelTemplate); }
  std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() override;
  void UnLoadLevelImmediately(Ref<LevelController> level) override;
  std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(Ref<LevelController> level) override;

 private:
  ENGINE_TYPE(TemplateBasedLevelAsset, LevelAsset);

  Ref<LevelController> levelTemplate;
};

/// The levels, in order.
class LevelStorage : public Asset {
 public:
  enum class EndOfLevelBehaviour { Stay, LoopBack };

  /// Throws when there are no levels.
  virtual Ref<LevelAsset> GetLevel(int levelIndex, EndOfLevelBehaviour atTheEnd = EndOfLevelBehaviour::Stay) const;
  /// -1 when it is not listed.
  virtual int GetLevelIndex(Ref<LevelAsset> levelAsset) const;
  /// The place in the list that an index beyond its end loops back to.
  int GetLevelIndex(int levelIndex) const;

  std::vector<Ref<LevelAsset>> levelAssets;

 protected:
  virtual int LoopStart() const { return 0; }

 private:
  ENGINE_TYPE(LevelStorage, Asset);
};

/// Levels whose loop skips the first few.
class LoopBackLevelStorage : public LevelStorage {
 public:
  Ref<IntVariable> playerAchievedContinuousLevel;

 private:
  ENGINE_TYPE(LoopBackLevelStorage, LevelStorage);
  int LoopStart() const override { return loopBackStartLevel; }

  int loopBackStartLevel = 3;
};

}  // namespace qz
