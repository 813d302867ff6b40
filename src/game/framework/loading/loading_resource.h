#pragma once

#include <memory>

#include "game/framework/loading/async_task.h"

namespace qz {

/// A component that has something to load before a scene can be shown, such as the skins of the parts.
class ILoadingResource {
 public:
  virtual ~ILoadingResource() = default;
  /// Starts the loading; the task may already be complete.
  virtual std::shared_ptr<IAsyncTask> Load() = 0;
};

}  // namespace qz
