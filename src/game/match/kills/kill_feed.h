#pragma once

#include <deque>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

class KillFeedEntry;
class QZRobot;

/// The lines naming who killed whom, at most a few at a time; the rest wait their turn.
class KillFeed : public Component {
 public:
  struct KillFeedData {
    Ref<QZRobot> killer;
    Ref<QZRobot> victim;
  };

  void ProcessQueue();
  void ShowFeed(const Ref<QZRobot>& killer, const Ref<QZRobot>& victim);
  int ActiveCount() const { return static_cast<int>(activeFeeds.size()); }
  int QueuedCount() const { return static_cast<int>(feedQueue.size()); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(KillFeed, Component);
  void HandleKill(const EventParams& parameters);
  Routine ProcessQueueRoutine();
  Routine HideFeedAfterDelay(Ref<SceneObject> entry, float delay);
  void RemoveFeed(Ref<SceneObject> entry);

  Ref<KillFeedEntry> killFeedEntryPrefab;
  Ref<SceneObject> feedParent;
  float feedDisplayDuration = 2.5f;  ///< Seconds a line stays before it starts to leave.
  float feedFadeDuration = 0.4f;     ///< Seconds of the entry and exit animations.
  int maxFeedsOnScreen = 2;
  std::deque<KillFeedData> feedQueue;
  std::vector<Ref<SceneObject>> activeFeeds;
  bool isProcessingQueue = false;
};

}  // namespace qz
