/*
 * Keeps named values in a short list that is searched from the front, and reads such a list from
 * data. Names are compared by hash alone.
 */
#include "engine/render/materials/property_block.h"

#include "engine/render/texture/texture.h"

namespace engine {

// The pointer holds only until an entry is added or the block is cleared.
const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
  const auto found = std::ranges::find(entries_, id, &Entry::id);
  return found != entries_.end() ? &*found : nullptr;
}

PropertyBlock::Entry& PropertyBlock::FindOrAdd(PropertyId id) {
  const auto found = std::ranges::find(entries_, id, &Entry::id);
  // A new entry starts with a zero value and no texture; an old one keeps whichever of the two is
  // not being set.
  return found != entries_.end() ? *found : entries_.emplace_back(Entry{id});
}

void Codec<PropertyBlock>::Read(PropertyBlock& block, const DataNode& node, ReadContext& context) {
  for (const auto& [key, value] : node.Members()) {
    if (value.IsNumber()) {
      block.SetFloat(key.AsText(), value.AsFloat());
    } else if (value.IsList()) {
      block.SetVector(key.AsText(), ReadValue<Vec4>(value, context));
    } else if (value.IsMap()) {
      block.SetTexture(key.AsText(), ReadValue<Ref<Texture>>(value.At("texture"), context));
    } else {
      // Whatever is no number, list or map is read as a colour.
      block.SetColor(key.AsText(), ReadValue<Color>(value, context));
    }
  }
}

}  // namespace engine
