#include "engine/physics/binding/meeting_callbacks.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/core/guard.h"
#include "engine/physics/contact.h"
#include "engine/physics/simulation/pair.h"
#include "engine/physics/simulation/solid.h"

namespace engine::physics {
namespace {

enum class Stage { Enter, Stay, Exit };

/// One callback to make, on both sides.
struct Notice {
  Callback callback;
  Stage stage;
  Contact contact;
};

Contact FromOtherSide(const Contact& c, Ref<RigidBody> ownBody) {
  return {c.ownCollider, ownBody, c.collider, c.point, -c.normal, -c.impulse, -c.relativeVelocity};
}

void Call(Component& listener, Callback callback, Stage stage, const Contact& contact) {
  const bool trigger = callback == Callback::Trigger;
  switch (stage) {
    case Stage::Enter:
      return trigger ? listener.OnTriggerEnter(contact.collider) : listener.OnContactEnter(contact);
    case Stage::Stay:
      return trigger ? listener.OnTriggerStay(contact.collider) : listener.OnContactStay(contact);
    case Stage::Exit:
      return trigger ? listener.OnTriggerExit(contact.collider) : listener.OnContactExit(contact);
  }
}

/// Tells the components beside the contact's own collider, then those beside its body.
void Tell(Callback callback, Stage stage, const Contact& contact) {
  if (!contact.ownCollider) return;
  // Copied, as a callback may add components, which gathers the collider's listeners afresh.
  const auto listening = contact.ownCollider->Listeners(callback);
  if (listening.empty()) return;
  // Few colliders have more than a handful of listeners: copy those onto the stack.
  constexpr size_t kInPlace = 8;
  std::array<Ref<Component>, kInPlace> inPlace;
  std::vector<Ref<Component>> spilled;
  std::span<const Ref<Component>> listeners;
  if (listening.size() <= kInPlace) {
    std::copy(listening.begin(), listening.end(), inPlace.begin());
    listeners = std::span(inPlace).first(listening.size());
  } else {
    spilled.assign(listening.begin(), listening.end());
    listeners = spilled;
  }
  for (const Ref<Component>& listener : listeners) {
    if (listener && listener->object()->IsActive() && contact.collider) {
      Guard([&] { Call(*listener, callback, stage, contact); });
    }
  }
}

}  // namespace

void RunMeetingCallbacks(std::span<const Pair> pairs) {
  // Kept from step to step: a step needs no new memory. Steps do not nest, and nothing below steps one.
  static std::vector<Notice> notices = [] {
    std::vector<Notice> room;
    room.reserve(256);  // A busy battle's.
    return room;
  }();
  notices.clear();
  for (const Pair& pair : pairs) {
    const auto note = [&](Meeting meeting, Stage stage) {
      if (meeting == Meeting::None) return;
      notices.push_back(
          {meeting == Meeting::Trigger ? Callback::Trigger : Callback::Contact,
           stage,
           {pair.b->owner, nullptr, pair.a->owner, pair.point, pair.normal, pair.impulse, pair.relativeVelocity}});
    };
    if (pair.before != pair.now) note(pair.before, Stage::Exit);
    note(pair.now, pair.before == pair.now ? Stage::Stay : Stage::Enter);
  }

  const auto isOn = [](const Ref<Collider>& collider) { return collider && collider->IsRunning(); };
  for (auto& [callback, stage, contact] : notices) {
    // A bullet that switches itself off at its first hit has no second one in the same step.
    if (!isOn(contact.collider) || !isOn(contact.ownCollider)) continue;
    // Most meetings, such as a wreck's pieces on the floor, have nobody to tell on either side.
    if (contact.ownCollider->Listeners(callback).empty() && contact.collider->Listeners(callback).empty()) continue;
    contact.body = contact.collider->Body();
    const Ref<RigidBody> ownBody = contact.ownCollider->Body();
    Tell(callback, stage, contact);
    Tell(callback, stage, FromOtherSide(contact, ownBody));
  }
  notices.clear();  // Holds no collider past the step.
}

}  // namespace engine::physics
