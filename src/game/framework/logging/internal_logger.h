#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

/// Which tags of `InternalLogger` write, for the whole project. The content holds one, at
/// "Korvalo/InternalLoggerSetting".
class InternalLoggerSetting : public Asset {
 public:
  /// Loaded on first use and kept for the run; empty when the content has none.
  static Ref<InternalLoggerSetting> Instance();

  std::vector<std::string> EnabledTags{"default"};

 private:
  ENGINE_TYPE(InternalLoggerSetting, Asset);
};

/// A logger that one service owns and switches on, filtered by its tag.
class InternalLogger {
 public:
  bool IsEnabled() const { return enableLogger; }
  /// Only when switched on, and then only when the project's setting lists the tag. Without a setting, never.
  bool IsLogEnabled() const;
  void Log(const std::string& msg) const;
  void LogWarning(const std::string& msg) const;
  void LogError(const std::string& msg) const;

  bool enableLogger = false;
  std::string tag = "default";
};

/// Marks a class that wraps an optional outside library: the class it needs, and the build symbol that switches it
/// on. Nothing reads these while the game runs.
struct OptionalDependencyAttribute {
  OptionalDependencyAttribute(std::string dependentClass, std::string define)
      : dependentClass(std::move(dependentClass)), define(std::move(define)) {}

  std::string dependentClass;
  std::string define;
};

}  // namespace qz
