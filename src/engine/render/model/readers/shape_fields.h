#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection/codec.h"

namespace engine {

/// The keys of one map in a model file. It remembers which were asked for, so that the others can be refused.
class ShapeFields {
 public:
  explicit ShapeFields(const DataNode& node) : node_(node) {}

  const DataNode& node() const { return node_; }
  const DataNode* Find(std::string_view key);
  template <class T>
  T Get(std::string_view key, T fallback) {
    const DataNode* value = Find(key);
    return value ? ReadValue<T>(*value) : fallback;
  }
  /// These fail for a value outside [min, max].
  float Number(std::string_view key, float fallback, float min, float max);
  int Count(std::string_view key, int fallback, int min, int max);
  /// 0, 1 or 2 for "x", "y" or "z".
  int Axis(std::string_view key, int fallback);
  void RefuseOthers() const;

 private:
  const DataNode& node_;
  std::vector<std::string> asked_;
};

/// A size: numbers above zero, as a list of `count` or as one for all.
Vec3 ReadLengths(const DataNode& node, int count);

}  // namespace engine
