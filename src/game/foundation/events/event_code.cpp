#include "game/foundation/events/event_code.h"

#include "game/foundation/events/event_payload.h"

void engine::Codec<qz::EventCode>::Read(qz::EventCode& code, const DataNode& node, ReadContext& context) {
  Codec<qz::SerializedEnum<qz::EventCodeAttribute>>::Read(code, node, context);
  if (code && !qz::payload::Find(code)) {
    node.Fail(fmt::format("{} is no bus code: its enumeration declares no payloads", code.value().FullName()));
  }
}
