#include "game/match/kills/kill_feed.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/kills/kill_feed_entry.h"
#include "game/match/match_events.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(KillFeed) {
  REQUIRED(killFeedEntryPrefab);
  REQUIRED(feedParent);
  FIELD(feedDisplayDuration);
  FIELD(feedFadeDuration);
  FIELD(maxFeedsOnScreen);
}

void KillFeed::OnCreate() {
  GameEventHandler::AddActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this, &KillFeed::HandleKill);
}

void KillFeed::OnDestroy() { GameEventHandler::RemoveActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this); }

void KillFeed::HandleKill(const EventParams& parameters) {
  const Ref<QZRobot> killer = parameters.Find<QZRobot>(1);
  const Ref<QZRobot> victim = parameters.Find<QZRobot>(2);
  if (!killer || !victim) return;
  feedQueue.push_back({killer, victim});
  ProcessQueue();
}

void KillFeed::ProcessQueue() {
  // A hidden feed keeps its queue until it is shown again.
  if (!isProcessingQueue && object()->IsActive()) Start(ProcessQueueRoutine());
}

void KillFeed::OnEnable() {
  // Hiding ended the routine that was showing the queue.
  isProcessingQueue = false;
  ProcessQueue();
}

Routine KillFeed::ProcessQueueRoutine() {
  isProcessingQueue = true;
  while (!feedQueue.empty() && ActiveCount() < maxFeedsOnScreen) {
    const KillFeedData next = feedQueue.front();
    feedQueue.pop_front();
    // A robot gone while its kill waited has no name left to show.
    if (next.killer && next.victim) ShowFeed(next.killer, next.victim);
    co_await Seconds(0.2f);
  }
  isProcessingQueue = false;
}

void KillFeed::ShowFeed(const Ref<QZRobot>& killer, const Ref<QZRobot>& victim) {
  const Ref<KillFeedEntry> entry = Instantiate(killFeedEntryPrefab, feedParent);
  entry->SetData(killer, victim);
  activeFeeds.push_back(entry->object());
  const Ref<UiGroup> group = entry->object()->GetOrAdd<UiGroup>();
  group->SetAlpha(0.f);
  tween::Fade(group, 1.f, feedFadeDuration);
  entry->object()->SetLocalScale(kZero);
  // It pops out, overshooting a little, rather than creeping in: a line that is still a sliver can't be read.
  tween::Scale(entry->object(), 1.f, feedFadeDuration).Ease(Ease::OutBack);
  Start(HideFeedAfterDelay(entry->object(), feedDisplayDuration));
}

Routine KillFeed::HideFeedAfterDelay(Ref<SceneObject> entry, float delay) {
  co_await Seconds(delay);
  if (!entry) co_return;
  // It keeps about its size while it fades and shrinks away once faint: a line still plain to see but too small to
  // read would stand under the score as a sliver.
  tween::Scale(entry, 0.f, feedFadeDuration).Ease(Ease::InQuad);
  co_await tween::Fade(entry->Get<UiGroup>(), 0.f, feedFadeDuration).Ease(Ease::Linear);
  RemoveFeed(entry);
}

void KillFeed::RemoveFeed(Ref<SceneObject> entry) {
  std::erase(activeFeeds, entry);
  // Out of the column at once, so that the lines under it move up before what keeps off them looks this frame.
  if (entry) {
    entry->SetActive(false);
    Destroy(entry);
  }
  ProcessQueue();
}

}  // namespace qz
