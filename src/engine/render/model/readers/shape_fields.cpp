/*
 * Reads the fields of one node, checks their ranges and records the keys asked for, so that
 * RefuseOthers can fail at a key that nothing has read. It must therefore come after the last
 * lookup, or it would refuse a valid field.
 */
#include "engine/render/model/readers/shape_fields.h"

#include "engine/core/strings.h"

namespace engine {

const DataNode* ShapeFields::Find(std::string_view key) {
  // Recorded even when the key is absent, which also lets RefuseOthers suggest it for a
  // misspelling.
  asked_.emplace_back(key);
  return node_.Find(key);
}

float ShapeFields::Number(std::string_view key, float fallback, float min, float max) {
  const DataNode* value = Find(key);
  // The fallback is not checked, so it may lie outside the range, as an infinite radius does.
  if (!value) return fallback;
  const float number = value->AsFloat();
  if (number < min || number > max) value->Fail(fmt::format("'{}' must be from {} to {}", key, min, max));
  return number;
}

int ShapeFields::Count(std::string_view key, int fallback, int min, int max) {
  // Called for its range check alone; the value itself is then read as a whole number.
  Number(key, 0.f, min, max);
  return Get(key, fallback);
}

int ShapeFields::Axis(std::string_view key, int fallback) {
  const DataNode* value = Find(key);
  if (!value) return fallback;
  const std::string& letter = value->AsText();
  if (letter != "x" && letter != "y" && letter != "z") value->Fail("an axis is x, y or z");
  return letter[0] - 'x';
}

void ShapeFields::RefuseOthers() const {
  for (const auto& [key, value] : node_.Members()) {
    if (std::ranges::find(asked_, key.AsText()) != asked_.end()) continue;
    key.Fail(fmt::format("'{}' means nothing here{}", key.AsText(), SuggestNearest(key.AsText(), asked_)));
  }
}

Vec3 ReadLengths(const DataNode& node, int count) {
  if (node.IsList() && std::ssize(node.Items()) != count) node.Fail(fmt::format("expected {} numbers", count));
  // A single number stands for all `count` lengths, and those beyond `count` stay 1. `count` may
  // be 3 at most.
  Vec3 lengths(1.f);
  for (int i = 0; i < count; ++i) {
    lengths[i] = (node.IsList() ? node.Items()[i] : node).AsFloat();
    if (lengths[i] < 0.001f || lengths[i] > 1e5f) node.Fail("a size must be from 0.001 to 100000");
  }
  return lengths;
}

}  // namespace engine
