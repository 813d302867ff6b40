#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/ordered_map.h"

namespace qz {

/// The value of one named analytics parameter: a whole number, a number, a flag or a text, kept apart.
class AnalyticsValue {
 public:
  using Held = std::variant<int, float, bool, std::string>;

  AnalyticsValue() = default;
  AnalyticsValue(int value) : held_(value) {}
  AnalyticsValue(float value) : held_(value) {}
  AnalyticsValue(bool value) : held_(value) {}
  AnalyticsValue(std::string value) : held_(std::move(value)) {}
  AnalyticsValue(std::string_view value) : held_(std::string(value)) {}
  AnalyticsValue(const char* value) : held_(std::string(value)) {}

  const Held& held() const { return held_; }
  bool operator==(const AnalyticsValue&) const = default;

 private:
  Held held_;
};

/// Named parameters of an analytics event, in the order they were added.
using AnalyticsParameters = engine::OrderedMap<std::string, AnalyticsValue>;

/// Parameters as events hand them on: every service sees the same dictionary, and an event may carry none (empty).
using SharedAnalyticsParameters = std::shared_ptr<AnalyticsParameters>;

/// A new dictionary to hand on: `MakeAnalyticsParameters({{"missionID", 3}, {"currentArena", "1"}})`.
inline SharedAnalyticsParameters MakeAnalyticsParameters(AnalyticsParameters parameters = {}) {
  return std::make_shared<AnalyticsParameters>(std::move(parameters));
}

}  // namespace qz
