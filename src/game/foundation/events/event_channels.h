#pragma once

#include "game/foundation/events/event_code.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

/// An asset that stands for a bus code, so that listeners can hold a reference in place of the code.
class BaseEventChannelSO : public Asset {
 protected:
  BaseEventChannelSO() = default;

  EventCode m_EventCode;

 private:
  ENGINE_TYPE(BaseEventChannelSO, Asset);

  std::string m_Description;
};

/// A channel without arguments.
class VoidEventChannelSO : public BaseEventChannelSO {
 public:
  void RaiseEvent() { onEventRaised.Raise(); }

  Event<> onEventRaised;

 private:
  ENGINE_TYPE(VoidEventChannelSO, BaseEventChannelSO);
  void OnEnable() override;
  void OnDisable() override;
};

/// A channel that carries one value.
template <class T>
class GenericEventChannelSO : public BaseEventChannelSO {
 public:
  void RaiseEvent(const T& value) { onEventRaised.Raise(value); }

  Event<T> onEventRaised;

 private:
  ENGINE_GENERIC_TYPE(GenericEventChannelSO, BaseEventChannelSO) {}
};

/// A channel that hands on the parameters of its code.
class ParamsEventChannelSO : public GenericEventChannelSO<EventParams> {
  ENGINE_TYPE(ParamsEventChannelSO, GenericEventChannelSO<EventParams>);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qz
