/*
 * Keeps the listeners of each event code in one `State`, obtained through `PerRun`, and raises
 * codes to them. Registration goes through `Open`, which creates a code's lists on demand, while
 * removal goes through `FindForRemoval`, which creates nothing. Both kinds of raise end in
 * `Raise`, the one for run-time codes after `RaiseChecked` has compared the number of slots with
 * the declaration.
 */
#include "game/foundation/events/game_event_handler.h"

#include <unordered_map>

namespace qz {

namespace {

void RequireCode(EnumValue code) {
  if (!code) throw std::invalid_argument("The event code is missing");
}

}  // namespace

namespace payload {

// Never called: reaching one while compiling is what fails a raise or listener that does not fit.
void ThisCodeDeclaresNoPayload() { throw std::logic_error("The event code declares no payload"); }
void TheArgumentsDoNotFitTheDeclaredSlots() { throw std::logic_error("The arguments do not fit the declared slots"); }
void TheListenerCannotReadTheDeclaredSlots() { throw std::logic_error("The listener cannot read the declared slots"); }

}  // namespace payload

struct GameEventHandler::State {
  /// Shared, so that a listener may clear the bus during its own raise.
  std::unordered_map<EnumValue, std::shared_ptr<Listeners>> listeners;
  Event<EnumValue, EventParams> onInvoke;

  // Returns a share in the lists, not a reference, so they outlive a `ClearAllActionEvents` made
  // while the caller still uses them.
  std::shared_ptr<Listeners> Find(EnumValue code) const {
    const auto found = listeners.find(code);
    return found == listeners.end() ? nullptr : found->second;
  }
};

// The reference holds until the map is cleared, since entries are never erased one by one.
GameEventHandler::Listeners& GameEventHandler::Open(EnumValue code) {
  RequireCode(code);
  auto& listeners = PerRun<State>().listeners[code];
  if (!listeners) listeners = std::make_shared<Listeners>();
  return *listeners;
}

// The temporary share ends with the return, so the raw pointer relies on the one in the map. Null
// means that the code has no lists.
GameEventHandler::Listeners* GameEventHandler::FindForRemoval(EnumValue code) {
  Guard([&] { RequireCode(code); });
  return PerRun<State>().Find(code).get();
}

void GameEventHandler::RemoveActionEvent(EnumValue code, const Object* owner) {
  if (Listeners* listeners = FindForRemoval(code)) {
    listeners->plain.RemoveAll(owner);
    listeners->withParams.RemoveAll(owner);
  }
}

// Empties the lists but keeps the map entry, so `IsEventExists` still answers true afterwards.
void GameEventHandler::RemoveActionEvent(EnumValue code) {
  if (Listeners* listeners = FindForRemoval(code)) {
    listeners->plain.Clear();
    listeners->withParams.Clear();
  }
}

void GameEventHandler::Raise(EnumValue code, const EventParams& params) {
  try {
    RequireCode(code);
    const State& state = PerRun<State>();
    Guard([&] { state.onInvoke.Raise(code, params); });
    // Looked up after `onInvoke`, so a listener that one of its hearers adds to a new code is
    // already found by this raise.
    if (const auto listeners = state.Find(code)) {
      listeners->plain.Raise();
      listeners->withParams.Raise(params);
    }
  } catch (const std::exception& failure) {
    Log(LogLevel::Error, code.Name());
    LogException(failure);
  }
}

void GameEventHandler::RaiseChecked(EnumValue code, const EventParams& params) {
  try {
    payload::Require(code, params.size());
  } catch (const std::exception& failure) {
    Log(LogLevel::Error, code ? code.Name() : std::string("none"));
    LogException(failure);
    return;
  }
  Raise(code, params);
}

bool GameEventHandler::IsEventExists(EnumValue code) { return PerRun<State>().listeners.contains(code); }

void GameEventHandler::ClearAllActionEvents() { PerRun<State>().listeners.clear(); }

Event<EnumValue, EventParams>& GameEventHandler::OnInvoke() { return PerRun<State>().onInvoke; }

}  // namespace qz
