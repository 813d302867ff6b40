#pragma once

#include "game/foundation/singleton.h"

namespace qz {

/// Starts the loading of every loading resource beside it (on its parent and all below), in their order, and shows
/// the loading screen over them, if there is one, for at least 2 seconds.
class QZLoadingResourceManager : public Singleton<QZLoadingResourceManager> {
 public:
  static constexpr float kMinDuration = 2.f;

 private:
  ENGINE_TYPE(QZLoadingResourceManager, Singleton<QZLoadingResourceManager>);
  void OnStart() override;
};

/// Remembers the time scale that the game started with, which weapons take as their reference.
class TimeManager : public Singleton<TimeManager> {
 public:
  float originalScaleTime() const { return originalScaleTime_; }

 private:
  ENGINE_TYPE(TimeManager, Singleton<TimeManager>);
  void OnStart() override { originalScaleTime_ = Time::Scale(); }

  float originalScaleTime_ = 1.f;
};

/// Marks the object that holds the popups.
class PopupManager : public Component {
 private:
  ENGINE_TYPE(PopupManager, Component);
};

}  // namespace qz
