/*
 * Checks event codes while content is read, so that a bad one is reported at the node that names
 * it. The notified variant runs the plain check first, then narrows it by the declared slots.
 */
#include "game/foundation/events/event_code.h"

#include "game/foundation/events/event_params.h"
#include "game/foundation/events/event_payload.h"

void engine::Codec<qz::EventCode>::Read(qz::EventCode& code, const DataNode& node, ReadContext& context) {
  Codec<qz::SerializedEnum<qz::EventCodeAttribute>>::Read(code, node, context);
  // An empty code passes, which lets optional fields go unset.
  if (code && !qz::payload::Find(code)) {
    node.Fail(fmt::format("{} is no bus code: its enumeration declares no payloads", code.value().FullName()));
  }
}

void engine::Codec<qz::NotifiedEventCode>::Read(qz::NotifiedEventCode& code, const DataNode& node,
                                                ReadContext& context) {
  Codec<qz::EventCode>::Read(code, node, context);
  if (!code) return;
  const auto& slots = qz::payload::Find(code)->slots;
  // Tags are compared by address. The first slot may have any type, since the notifier leaves it
  // empty: [float, EventParams] passes, [EventParams] alone does not.
  if (slots.empty() || (slots.size() == 2 && slots[1] == &qz::payload::kTag<qz::EventParams>)) return;
  node.Fail(fmt::format("{} carries other slots than [empty, the notifier's objects]", code.value().FullName()));
}
