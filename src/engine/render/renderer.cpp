/*
 * The common part of what cameras draw: it joins the stage while enabled and finds the material of
 * each slot. A slot shows the material in the list, or else the subclass's default. Copies made by
 * `OwnMaterial` go into the same list, and `ownCopies_` remembers which of them to destroy.
 */
#include "engine/render/renderer.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/render/pipeline/stage.h"

namespace engine {

ENGINE_DESCRIBE(Renderer) {
  FIELD_AS(material_, "material");
  FIELD_AS(materials_, "materials");
  FIELD(properties);
  FIELD(sortingOrder);
}

void Renderer::AfterRead() {
  // Goes over slot 0 of the list that was read. Emptying the field keeps a later read from
  // applying it again.
  if (material_) SetSharedMaterial(std::exchange(material_, nullptr));
}

void Renderer::OnEnable() { PerRun<Stage>().Add(*this); }

void Renderer::OnDisable() {
  // Leaves the stage first, so that listeners who are told in the next step find it already gone
  // from the lists.
  PerRun<Stage>().Remove(*this);
  Stage::SetVisible(*this, false);
}

bool Renderer::IsVisible() const { return PerRun<Stage>().Sees(*this); }

void Renderer::OnDestroy() {
  // The list is emptied before the copies go, so the destructor finds nothing to destroy twice.
  for (const Ref<Material>& copy : std::exchange(ownCopies_, {})) DestroyAsset(copy);
}

// One whose object was never active hears no `OnDestroy`, but its copies go with it all the same.
Renderer::~Renderer() {
  for (const Ref<Material>& copy : ownCopies_) DestroyAsset(copy);
}

Ref<Material> Renderer::SharedMaterial(int slot) const {
  if (slot >= 0 && slot < std::ssize(materials_) && materials_[slot]) return materials_[slot];
  return DefaultMaterial(slot);
}

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
  std::vector<Ref<Material>> all;
  for (int slot = 0; slot < MaterialCount(); ++slot) all.push_back(SharedMaterial(slot));
  return all;
}

void Renderer::SetSharedMaterial(Ref<Material> material, int slot) {
  // Slot 2 on an empty list makes three entries, of which 0 and 1 stay empty and show their
  // defaults. A negative slot skips this and makes `at` throw.
  if (slot >= std::ssize(materials_)) materials_.resize(slot + 1);
  materials_.at(slot) = material;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) { materials_ = std::move(materials); }

Ref<Material> Renderer::OwnMaterial(int slot) {
  if (slot < 0 || slot >= MaterialCount()) {
    throw std::out_of_range(fmt::format("{} has no material slot {}", object()->Path(), slot));
  }
  const Ref<Material> shared = SharedMaterial(slot);
  // A copy already in the slot is handed out again. If another material was set since, a new copy
  // is made, and the old one stays listed until the end.
  if (std::ranges::find(ownCopies_, shared) != ownCopies_.end()) return shared;
  const Ref<Material> copy = ownCopies_.emplace_back(shared ? CloneAsset(shared) : CreateAsset<Material>());
  SetSharedMaterial(copy, slot);
  return copy;
}

std::vector<Ref<Material>> Renderer::OwnMaterials() {
  std::vector<Ref<Material>> all;
  for (int slot = 0; slot < MaterialCount(); ++slot) all.push_back(OwnMaterial(slot));
  return all;
}

Surface Renderer::SurfaceOf(int slot) const {
  const Ref<Material> material = SharedMaterial(slot);
  Surface surface = material ? Surface(*material) : Surface();
  surface.Apply(properties);
  return surface;
}

}  // namespace engine
