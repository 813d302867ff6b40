#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection/codec.h"

namespace engine {

class Texture;

/// Names a material property. Pass the name itself wherever one is wanted.
struct PropertyId {
  constexpr PropertyId() = default;
  constexpr PropertyId(std::string_view name) : hash(2166136261u) {
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  }
  constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
  bool operator==(const PropertyId&) const = default;

  uint32_t hash = 0;
};

/// Named values. On a renderer they override those of its materials, without copying any.
class PropertyBlock {
 public:
  /// A number is kept in `x`.
  struct Entry {
    PropertyId id;
    Vec4 value{0.f};
    Ref<Texture> texture;
  };

  void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0.f, 0.f, 0.f)); }
  void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVec4()); }
  void SetVector(PropertyId id, Vec4 value) { FindOrAdd(id).value = value; }
  void SetTexture(PropertyId id, Ref<Texture> texture) { FindOrAdd(id).texture = texture; }
  void Clear() { entries_.clear(); }

  const Entry* Find(PropertyId id) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  Entry& FindOrAdd(PropertyId id);

  std::vector<Entry> entries_;
};

/// A map from names to a number, a colour, a list of four numbers or `{texture: path}`.
template <>
struct Codec<PropertyBlock> {
  static void Read(PropertyBlock& block, const DataNode& node, ReadContext& context);
};

}  // namespace engine
