#pragma once

#include <exception>

#include "engine/core/log.h"

namespace engine {

/// Runs `action`; a failure is logged and ends only that call. Answers whether it ran to its end.
template <class F>
bool Guard(F&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    LogException(failure);
    return false;
  }
}

}  // namespace engine
