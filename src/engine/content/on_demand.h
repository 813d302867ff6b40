#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/reflection/codec.h"
#include "engine/core/reflection/data_node.h"

namespace engine {

/// A reference to an asset or template that is loaded the first time it is asked for, rather than with the content
/// that names it: for large templates, such as an arena's stages, that the start of the game does not need. Content
/// writes it as a `Ref`. A path that leads nowhere fails when it is first asked for, at the line that names it;
/// `Content::CheckAll` follows it with the rest. Copies share one target.
template <class T>
class OnDemand {
 public:
  OnDemand() = default;
  /// A target already at hand; it stands where a `Ref` did.
  OnDemand(Ref<T> target) : state_(target ? std::make_shared<State>(State{nullptr, target, {}}) : nullptr) {}

  /// The target, loaded on the first call; none when nothing was named.
  Ref<T> Get() const {
    if (!state_) return nullptr;
    if (state_->load) {
      state_->loaded = Cast<T>(state_->load());
      state_->load = nullptr;
    }
    return state_->loaded;
  }
  bool empty() const { return !state_; }
  /// True once the target has been loaded.
  bool IsLoaded() const { return state_ && !state_->load; }

 private:
  friend struct Codec<OnDemand>;
  struct State {
    std::function<Object*()> load;  ///< Empty once loaded.
    Ref<T> loaded;
    DataNode written;
  };
  std::shared_ptr<State> state_;
};

template <class T>
struct Codec<OnDemand<T>> {
  static void Read(OnDemand<T>& value, const DataNode& node, ReadContext& context) {
    using State = typename OnDemand<T>::State;
    value.state_ =
        node.IsNull() ? nullptr : std::make_shared<State>(State{context.Later(node, RefTarget::Of<T>()), {}, node});
  }
  /// The reference as it was written.
  static DataNode Write(const OnDemand<T>& value) { return value.state_ ? value.state_->written : DataNode(); }
};

}  // namespace engine
