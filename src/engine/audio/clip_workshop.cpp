/*
 * Runs makers one after another on a worker thread and keeps their products until someone collects
 * them. One mutex guards the queue, the ids and the products, and the worker lets go of it while a
 * maker runs, so ordering and collecting don't wait for synthesis.
 */
#include "engine/audio/clip_workshop.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

ClipWorkshop::ClipWorkshop() : thread_([this](std::stop_token stop) { Work(stop); }) {}

void ClipWorkshop::Order(int id, const Maker& maker) {
  const std::lock_guard lock(mutex_);
  if (!ordered_.insert(id).second) return;
  queue_.push_back({id, maker});
  wake_.notify_one();
}

// An id already taken from the queue is left as it is. Otherwise the overtaken jobs keep their
// order: hurrying 3 in 1, 2, 3, 4 gives 3, 1, 2, 4.
void ClipWorkshop::Hurry(int id, const Maker& maker) {
  Order(id, maker);
  const std::lock_guard lock(mutex_);
  const auto job = std::ranges::find(queue_, id, &Job::id);
  if (job != queue_.end()) std::rotate(queue_.begin(), job, job + 1);
}

std::vector<ClipWorkshop::Product> ClipWorkshop::TakeFinished() {
  const std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

// Assigning an empty jthread asks the old one to stop, then joins it.
void ClipWorkshop::Close() { thread_ = {}; }

void ClipWorkshop::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop request the wait still answers true while jobs are queued, so the second test is
  // what leaves them unmade.
  while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    // If the maker throws, the product is still delivered with buffer 0, and its id stays in the
    // set, so it is not tried again.
    Product product{job.id};
    try {
      product.buffer = job.maker();
    } catch (const std::exception& error) {
      LogException(error);
    }
    lock.lock();
    finished_.push_back(product);
  }
}

}  // namespace engine
