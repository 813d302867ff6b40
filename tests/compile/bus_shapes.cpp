// Compiled once for each case by the BusShapes tests: the first must build, each of the others must not.

#include "game/foundation/events/game_event_handler.h"

namespace qz {
namespace {

class Door : public Component {
  ENGINE_TYPE(Door, Component);
};
ENGINE_DESCRIBE(Door) {}

QZ_EVENT_CODES(DoorEventCode, (OnOpened, Ref<Door>, float), (OnLocked, Ref<Door>, Omittable<bool>), (OnReset));

ENGINE_ENUM(UndeclaredCode, OnAnything);

struct Ears : Object {
  void Opened(Ref<Door>, float) {}
  void Heard(int) {}
  ENGINE_TYPE(Ears, Object);
};
ENGINE_DESCRIBE(Ears) {}

[[maybe_unused]] void Raise(Ref<Door> door, Ears* ears) {
#if BUS_SHAPE_CASE == 0
  GameEventHandler::Invoke(DoorEventCode::OnOpened, door, 2.f);
  GameEventHandler::Invoke(DoorEventCode::OnOpened, nullptr, 2.f);
  GameEventHandler::Invoke(DoorEventCode::OnLocked, door);
  GameEventHandler::Invoke(DoorEventCode::OnLocked, door, true);
  GameEventHandler::Invoke(DoorEventCode::OnReset);
  GameEventHandler::AddActionEvent(DoorEventCode::OnOpened, ears, &Ears::Opened);
#elif BUS_SHAPE_CASE == 1
  GameEventHandler::Invoke(DoorEventCode::OnOpened, door);  // a slot missing
#elif BUS_SHAPE_CASE == 2
  GameEventHandler::Invoke(DoorEventCode::OnOpened, door, 2);  // an int for a float
#elif BUS_SHAPE_CASE == 3
  GameEventHandler::Invoke(DoorEventCode::OnOpened, Ref<Ears>(ears), 2.f);  // another class
#elif BUS_SHAPE_CASE == 4
  GameEventHandler::Invoke(DoorEventCode::OnReset, door);  // a code without parameters
#elif BUS_SHAPE_CASE == 5
  GameEventHandler::AddActionEvent(DoorEventCode::OnOpened, ears, &Ears::Heard);  // cannot read a door as an int
#elif BUS_SHAPE_CASE == 6
  GameEventHandler::Invoke(UndeclaredCode::OnAnything);  // no declaration at all
#endif
}

}  // namespace
}  // namespace qz
