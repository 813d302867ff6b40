#include "engine/scene/instantiate.h"

#include "engine/core/codec.h"
#include "engine/scene/world.h"

namespace engine {

Object* detail::Instantiate(Object& original, Ref<SceneObject> parent, std::optional<Placement> placement) {
  const auto* component = Cast<Component>(&original);
  const Ref<SceneObject> source = component ? component->object() : Cast<SceneObject>(&original);
  CopyContext context;
  auto clone = World::Clone(*source, context);
  clone->SetName(source->name() + "(Clone)");
  const Ref<Object> copy = context.CopyOf(original.handle());
  World::Get().Adopt(std::move(clone), parent, placement);
  return copy.get();
}

}  // namespace engine
