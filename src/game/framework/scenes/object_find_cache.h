#pragma once

#include <optional>
#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

/// Finds the component of type `T` in the loaded scenes without walking them on every call. Components may register
/// themselves when created: from the first registration on, the cache trusts the registrations of `T`, except for
/// callers that run during creation, when others may not have registered yet. Until then it searches the scenes, at
/// most once a frame.
template <class T>
class ObjectFindCache {
 public:
  static void Add(Ref<T> cachedObject) {
    State& state = PerRun<State>();
    state.cachedObjects.push_back(cachedObject);
    state.isManuallyControl = true;
  }
  static void Remove(Ref<T> cachedObject) {
    auto& cached = PerRun<State>().cachedObjects;
    if (const auto found = std::ranges::find(cached, cachedObject); found != cached.end()) cached.erase(found);
  }

  /// `includeInactive` narrows the registered objects to those on active objects; a search always includes inactive
  /// objects.
  static Ref<T> Get(bool includeInactive = false, bool isCallFromAwake = false) {
    State& state = PerRun<State>();
    if (const auto registered = Registered(state, includeInactive, true); !registered.empty()) return registered[0];
    if (!includeInactive && state.isManuallyControl && !isCallFromAwake) return nullptr;
    if (!state.cachedFindObject) {
      state.cachedFindObject = nullptr;
      if (Time::FrameCount() != state.cachedFindFrame) {
        state.cachedFindFrame = Time::FrameCount();
        state.cachedFindObject = FindInScenes<T>(Inactive::Include);
      }
    }
    return state.cachedFindObject;
  }

  /// A new list; none (rather than an empty list) when the registrations are trusted and none qualifies.
  static std::optional<std::vector<Ref<T>>> GetAll(bool includeInactive = false, bool isCallFromAwake = false) {
    State& state = PerRun<State>();
    if (auto registered = Registered(state, includeInactive, false); !registered.empty()) return registered;
    if (includeInactive || !state.isManuallyControl || isCallFromAwake) return FindAllInScenes<T>(Inactive::Include);
    return std::nullopt;
  }

 private:
  struct State {
    bool isManuallyControl = false;
    Ref<T> cachedFindObject;
    int cachedFindFrame = -1;
    std::vector<Ref<T>> cachedObjects;
  };

  /// Drops destroyed entries on the way.
  static std::vector<Ref<T>> Registered(State& state, bool onlyActive, bool first) {
    std::vector<Ref<T>> found;
    std::erase_if(state.cachedObjects, [](const Ref<T>& each) { return !each; });
    for (const Ref<T>& each : state.cachedObjects) {
      if (onlyActive && !each->object()->IsActive()) continue;
      found.push_back(each);
      if (first) break;
    }
    return found;
  }
};

}  // namespace qz
