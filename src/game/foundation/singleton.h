#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// What every `Singleton` has in common.
class SingletonBase : public Component {
 protected:
  /// Which component holds the role for one class.
  struct Registry {
    Ref<Component> instance;
    std::vector<Ref<Component>> candidates;  ///< All that exist: spares searching the scenes while none is active.

    bool HasActiveCandidate();
  };

  explicit SingletonBase(Registry& registry);

  /// Makes this the instance, or destroys its object as a duplicate and answers false.
  bool Register(Registry& registry, const std::type_info& type);

  bool m_Verbose = true;
  bool m_KeepAlive = false;
  bool m_DuplicateAllow = false;

 private:
  ENGINE_TYPE(SingletonBase, Component);
};

/// A service component that anyone can reach: `class SoundManager : public Singleton<SoundManager>`. Nothing creates a
/// missing one.
template <class T>
class Singleton : public SingletonBase {
 public:
  /// Empty when there is none; cheap either way.
  static Ref<T> Instance() {
    Registry& registry = PerRun<RegistryOfT>();
    if (!registry.instance && registry.HasActiveCandidate()) registry.instance = FindInScenes<T>();
    return static_cast<T*>(registry.instance.get());
  }

 protected:
  Singleton() : SingletonBase(PerRun<RegistryOfT>()) {}

  /// Override this in place of `OnCreate`. A duplicate never gets it, but does get `OnDestroy`.
  virtual void OnCreateInstance() {}

 private:
  ENGINE_GENERIC_TYPE(Singleton, SingletonBase) {}
  struct RegistryOfT : Registry {};

  void OnCreate() final {
    if (Register(PerRun<RegistryOfT>(), typeid(T))) OnCreateInstance();
  }
};

/// An asset of which the content holds one.
template <class T>
class SingletonSO : public Asset {
 public:
  /// Empty, with an entry in the log, when the content has none.
  static Ref<T> Instance() {
    Ref<T>& instance = PerRun<Holder>().instance;
    if (instance) return instance;
    Guard([&] {
      const std::vector<Ref<T>> all = Content::LoadAll<T>();
      if (all.empty()) throw std::runtime_error("The content holds no " + NameOfType(typeid(T)));
      instance = all.front();
    });
    return instance;
  }

 private:
  ENGINE_GENERIC_TYPE(SingletonSO, Asset) {}
  struct Holder {
    Ref<T> instance;
  };
};

/// A component of which several may exist: the one enabled last is the instance, and disabling it hands the role back.
/// The last one to be disabled keeps it.
template <class T>
class StackSingleton : public Component {
 public:
  static Ref<T> Instance() {
    Ref<T>& current = PerRun<State>().current;
    if (!current) current = FindInScenes<T>();
    return current;
  }

 protected:
  void OnEnable() override {
    State& state = PerRun<State>();
    state.current = static_cast<T*>(this);
    state.enabled.push_back(state.current);
  }
  void OnDisable() override {
    State& state = PerRun<State>();
    std::erase_if(state.enabled, [this](const Ref<T>& each) { return !each || each.get() == this; });
    // Only the current one hands the role on, and only to one that is still enabled.
    if (state.current.get() == this && !state.enabled.empty()) state.current = state.enabled.back();
  }

 private:
  ENGINE_GENERIC_TYPE(StackSingleton, Component) {}
  struct State {
    Ref<T> current;
    std::vector<Ref<T>> enabled;  ///< Oldest first.
  };
};

}  // namespace qz
