#pragma once

#include <functional>

#include "engine/core/objects/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;
struct Contact;

/// The callbacks that the engine skips for components that do not override them.
enum class Callback { Start, Frame, LateFrame, PhysicsStep, Contact, Trigger, Visibility };

/// A piece of behaviour on a scene object. See docs/architecture.md for the order of the callbacks.
class Component : public Object {
 public:
  /// The scene object it sits on.
  Ref<SceneObject> object() const { return object_; }
  const std::string& name() const { return object_->name(); }

  /// Its own switch. A disabled component is still created, keeps its routines and gets contacts.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object: true from `OnEnable` until `OnDisable`.
  bool IsRunning() const { return running_; }
  bool WasCreated() const { return created_; }
  bool Overrides(Callback callback) const;

  // The searches of `SceneObject`, from this component's object.
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return object_->GetAll<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return object_->GetInChildren<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    return object_->GetAllInChildren<T>(inactive);
  }
  template <class T>
  Ref<T> GetInParents() const {
    return object_->GetInParents<T>();
  }

  /// Runs the routine's first step at once. It ends when the object is deactivated, and does not start on an
  /// inactive one.
  RoutineHandle Start(Routine routine);
  void StopRoutines();
  /// Calls `action` after `seconds` of game time. Like any routine, it ends when the object is deactivated.
  RoutineHandle After(float seconds, std::function<void()> action);
  /// Calls `action` after `first` seconds of game time, then every `interval`.
  RoutineHandle Every(float first, float interval, std::function<void()> action);

  // Callbacks. Override them privately, or protected where a subclass calls `Base::`.
  virtual void OnCreate() {}  ///< Once, when its object is first active.
  virtual void OnEnable() {}
  virtual void OnStart() {}  ///< Once, after the first `OnEnable` and before the first frame or step.
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  ///< Only if it was created.
  virtual void OnFocus(bool focused) {}
  virtual void OnPause(bool paused) {}
  virtual void OnQuit() {}
  virtual void OnParentChanged() {}    ///< Its object, or one above, has a new parent.
  virtual void OnChildrenChanged() {}  ///< A child came, went or changed its place among its siblings.
  virtual void OnLayerChanged() {}
  virtual void OnContactEnter(const Contact& contact) {}
  virtual void OnContactStay(const Contact& contact) {}
  virtual void OnContactExit(const Contact& contact) {}
  virtual void OnTriggerEnter(Ref<Collider> other) {}
  virtual void OnTriggerStay(Ref<Collider> other) {}
  virtual void OnTriggerExit(Ref<Collider> other) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  /// For the type system. A method that cannot be reached from here is a private override.
  template <class T>
  static constexpr uint32_t CallbacksOf() {
#define ENGINE_BIT(callback, method)                                           \
  (requires {                                                                  \
    requires std::same_as<decltype(&T::method), decltype(&Component::method)>; \
  } ? 0u : 1u << int(Callback::callback))
    return ENGINE_BIT(Start, OnStart) | ENGINE_BIT(Frame, OnFrame) | ENGINE_BIT(LateFrame, OnLateFrame) |
           ENGINE_BIT(PhysicsStep, OnPhysicsStep) | ENGINE_BIT(Contact, OnContactEnter) |
           ENGINE_BIT(Contact, OnContactStay) | ENGINE_BIT(Contact, OnContactExit) |
           ENGINE_BIT(Trigger, OnTriggerEnter) | ENGINE_BIT(Trigger, OnTriggerStay) |
           ENGINE_BIT(Trigger, OnTriggerExit) | ENGINE_BIT(Visibility, OnBecameVisible) |
           ENGINE_BIT(Visibility, OnBecameInvisible);
#undef ENGINE_BIT
  }

 protected:
  /// While resting, the engine passes this component over in `callback`'s rounds (`Frame`, `LateFrame`, `PhysicsStep`),
  /// in their order as before, as though it did not override it: for a component that has nothing to do until something
  /// it is told wakes it. Disabling it does not wake it.
  void SetResting(Callback callback, bool resting);

 private:
  ENGINE_TYPE(Component, Object);
  friend class World;

  SceneObject* object_ = nullptr;  // Owns this component and outlives it.
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hasRoutines_ = false;
  uint8_t listedFor_ = 0;  ///< One bit for each `Callback` whose list holds this component.
  /// What the rounds read of it in one go: a bit for each `Callback` that it rests from (`SetResting`), and `kAsleep`
  /// unless it runs and has started.
  uint8_t passedOver_ = kAsleep;
  static constexpr uint8_t kAsleep = 0x80;

  /// After `running_` or `started_` changed.
  void NoteAwake() { passedOver_ = running_ && started_ ? passedOver_ & ~kAsleep : passedOver_ | kAsleep; }
};

inline void Component::SetResting(Callback callback, bool resting) {
  const auto bit = static_cast<uint8_t>(1 << static_cast<int>(callback));
  passedOver_ = resting ? passedOver_ | bit : passedOver_ & ~bit;
}

/// Removes the component from its object at the end of the frame, or after `delay` seconds of game time.
void DestroyComponent(Ref<Component> component, float delay = 0.f);
void DestroyComponentNow(Ref<Component> component);

}  // namespace engine
