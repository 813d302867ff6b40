#pragma once

#include "game/foundation/events/serialized_enum.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Marks a pick from the codes of the bus.
struct EventCodeAttribute;

/// A bus code chosen in content, such as `QZPvPEventCode.OnMatchStarted`. Test it before use where it is optional.
class EventCode : public SerializedEnum<EventCodeAttribute> {
 public:
  using SerializedEnum::SerializedEnum;

  EnumValue eventCode() const { return value(); }
};

/// A code that a `GameEventNotifier` raises with [empty, its objects]: one declared with those two slots (the second
/// an `EventParams`) or without parameters. Content naming another fails where it names it.
class NotifiedEventCode : public EventCode {
 public:
  using EventCode::EventCode;
};

}  // namespace qz

/// Content names a code as `Type.Member`; one that is no member, or whose enumeration declares no payloads, fails
/// there.
template <>
struct engine::Codec<qz::EventCode> : Codec<qz::SerializedEnum<qz::EventCodeAttribute>> {
  static void Read(qz::EventCode& code, const DataNode& node, ReadContext& context);
};

template <>
struct engine::Codec<qz::NotifiedEventCode> : Codec<qz::EventCode> {
  static void Read(qz::NotifiedEventCode& code, const DataNode& node, ReadContext& context);
};
