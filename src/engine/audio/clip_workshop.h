#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace engine {

/// Makes clips on a thread of its own, so that no frame waits for the synthesiser. Each id is made once.
class ClipWorkshop {
 public:
  /// Answers the device's buffer that it has filled.
  using Maker = std::function<unsigned()>;
  struct Product {
    int id;
    unsigned buffer = 0;  ///< 0 after a failure.
  };

  ClipWorkshop();

  /// Joins the end of the queue.
  void Order(int id, const Maker& maker);
  /// Goes to the front of the queue.
  void Hurry(int id, const Maker& maker);
  std::vector<Product> TakeFinished();
  /// Waits for the clip in hand and starts no other.
  void Close();

 private:
  struct Job {
    int id;
    Maker maker;
  };

  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::set<int> ordered_;
  std::deque<Job> queue_;
  std::vector<Product> finished_;
  std::jthread thread_;  // Last, so that it is joined before the rest goes.
};

}  // namespace engine
