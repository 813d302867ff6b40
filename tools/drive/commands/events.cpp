// The event bus.
#include <deque>

#include "drive/allocations.h"
#include "drive/command.h"
#include "engine/core/strings.h"
#include "game/foundation/events/game_event_handler.h"

namespace qz::drive {
namespace {

/// Remembers the raises since the player last acted, so that `until event` also sees those that a tap caused at once.
class EventLog : public Watcher {
 public:
  /// Forgets the raises up to the first of this code; false when there is none.
  bool TakeThrough(EnumValue code) {
    // Raises before the match are dropped with it, so the order of waits matters. After A, B, A,
    // C, a wait for B leaves A, C, and a following wait for A succeeds at once. Without a match
    // the log ends up empty.
    while (!raised_.empty()) {
      const EnumValue next = raised_.front();
      raised_.pop_front();
      if (next == code) return true;
    }
    return false;
  }

  // Affects printing alone; raises are logged either way. A new run does not reset it.
  bool prints = false;

 private:
  void OnRunBegan(Driver& driver) override {
    GameEventHandler::OnInvoke().Add(&owner_.emplace(), [this, &driver](EnumValue code, const EventParams&) {
      // Declared first so that it spans both the push and the print, which can allocate.
      const Uncounted ours;
      raised_.push_back(code);
      if (prints) fmt::print("{:.3f} {}\n", driver.Seconds(), code.FullName());
    });
  }
  void OnAction(Driver&) override { raised_.clear(); }

  std::optional<Object> owner_;
  std::deque<EnumValue> raised_;
};

DRIVE_WATCHER(EventLog);

EnumValue CodeNamed(const std::string& name) {
  if (const EnumValue code = EnumValue::Parse(name)) return code;
  std::vector<std::string> known;
  // The list of every known Type.Member is built only once parsing has failed, to suggest a near
  // spelling.
  for (const EnumInfo* type : EnumInfo::All()) {
    for (const EnumInfo::Member& member : type->members()) known.push_back(type->name() + "." + member.name);
  }
  Fail("there is no such code{}", SuggestNearest(name, known));
}

}  // namespace

DRIVE_COMMAND("events on|off", "prints each raise on the bus: time, Enum.Member") {
  driver.Get<EventLog>().prints = arguments.Switch(0);
}

DRIVE_COMMAND("until event Enum.Member [S]", "waits for a raise; those since the player last acted count, once each") {
  const EnumValue code = CodeNamed(arguments.Text(0));
  const double seconds = arguments.Seconds(1, kLongestWait);
  // Each check consumes what it looks at, so a raise is examined once. The command does not begin
  // an action itself, so several waits in a row share the raises left over from one tap.
  if (!driver.WaitUntil([&] { return driver.Get<EventLog>().TakeThrough(code); }, seconds)) {
    Fail("it was not raised in {} s", seconds);
  }
}

DRIVE_COMMAND("raise Enum.Member", "for authors: raises a code on the bus, with the slots it needs left empty") {
  const EnumValue code = CodeNamed(arguments.Text(0));
  const payload::Shape* shape = payload::Find(code);
  // A code without a shape gets no slots; one whose shape requires 2 gets two empty boxes.
  GameEventHandler::Invoke(code, EventParams(std::vector<Box>(shape ? shape->required : 0)));
}

}  // namespace qz::drive
