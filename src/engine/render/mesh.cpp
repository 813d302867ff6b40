/*
 * Draws a model at an object and holds what sets this object apart from others with the same
 * model: paint by slot name, tint and blend shape weights. CurrentGeometry picks the model's own
 * triangles or a blended copy, and the mesh data and both kinds of bounds follow from that choice.
 * Submit passes one geometry with its surfaces to the draw list, and a silhouette too when
 * showsThrough is not clear. The blended copy and the world bounds are cached beside the values
 * they were made from, and made again when those differ.
 */
#include "engine/render/mesh.h"

#include "engine/core/reflection/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/model/geometry.h"

namespace engine {

ENGINE_DESCRIBE(Mesh) {
  SHORT_FORM(model);
  NODE_KEY("mesh");
  FIELD_AS(model_, "model");
  FIELD_AS(paint_, "paint");
  FIELD_AS(weights_, "blendWeights");
  FIELD(tint);
  FIELD(showsThrough);
  FIELD(castShadows);
}

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::OnCreate() {
  Renderer::OnCreate();
  MakeRoomForWeights();
}

void Mesh::MakeRoomForWeights() {
  if (model_ && std::ssize(weights_) < model_->BlendShapeCount()) weights_.resize(model_->BlendShapeCount());
}

void Mesh::OnDestroy() {
  Renderer::OnDestroy();
  for (const Ref<Model>& model : baked_) DestroyAsset(model);
}

void Mesh::SetModel(Ref<Model> model) {
  model_ = model;
  // The blended weights go too: the new model could be given the same weights as the old one, and
  // CurrentGeometry would then return the old model's shape.
  weights_.clear();
  blendedWeights_.clear();
  MakeRoomForWeights();
}

float Mesh::BlendWeight(int index) const { return index >= 0 && index < std::ssize(weights_) ? weights_[index] : 0.f; }

void Mesh::SetBlendWeight(int index, float weight) {
  // A shape name that the model lacks arrives here as -1. NaN is kept out because it does not
  // equal itself: the comparison in CurrentGeometry would rebuild the shape at each call.
  if (!model_ || index < 0 || index >= model_->BlendShapeCount() || !std::isfinite(weight)) return;
  // Room is made when the model is set or the mesh created: a weight set in the middle of a fight takes no memory.
  if (std::ssize(weights_) != model_->BlendShapeCount()) weights_.resize(model_->BlendShapeCount());
  weights_[index] = weight;
}

void Mesh::SetBlendWeight(std::string_view shapeName, float weight) {
  if (model_) SetBlendWeight(model_->BlendShapeIndex(shapeName), weight);
}

bool Mesh::IsBlended() const {
  return std::ranges::any_of(weights_, [](float weight) { return weight != 0.f; });
}

Geometry* Mesh::CurrentGeometry() const {
  if (!model_) return nullptr;
  if (!IsBlended()) return &model_->geometry();
  if (blendedWeights_ != weights_) {
    blendedWeights_ = weights_;
    // Blending moves vertices but keeps the indices, so the slot order, halos and shadow flags by
    // triangle of the resting geometry still fit.
    blended_ = std::make_unique<Geometry>(model_->Blended(weights_), model_->geometry().details());
  }
  return blended_.get();
}

const MeshData& Mesh::CurrentMesh() const {
  static const MeshData kEmpty;
  return model_ ? CurrentGeometry()->mesh() : kEmpty;
}

// The new model gets its own mesh, so later weights leave it as it is. Its slots come from the
// model, without this component's paint.
Ref<Model> Mesh::Bake() { return baked_.emplace_back(Model::Create(CurrentMesh(), model_->slots())); }

Bounds Mesh::LocalBounds() const { return model_ ? CurrentGeometry()->bounds() : Bounds(); }

Bounds Mesh::WorldBounds() const {
  // Most meshes stand still, and scenery and spectators are asked every frame.
  const Bounds local = LocalBounds();
  const uint32_t version = object()->WorldVersion();
  // The version tells of a moved object, the local bounds of another model or weight.
  if (!worldBounds_ || worldBounds_->worldVersion != version || worldBounds_->local != local) {
    worldBounds_ = {version, local, local.Transformed(object()->WorldMatrix())};
  }
  return worldBounds_->world;
}

int Mesh::MaterialCount() const {
  return model_ ? static_cast<int>(model_->slots().size()) : Renderer::MaterialCount();
}

Ref<Material> Mesh::DefaultMaterial(int slot) const {
  return model_ && slot >= 0 && slot < MaterialCount() ? model_->slots()[slot].material : nullptr;
}

Surface Mesh::SurfaceOf(int slot) const {
  Surface surface = Renderer::SurfaceOf(slot);
  if (!model_ || slot < 0 || slot >= MaterialCount()) return surface;
  for (const auto& [slotName, color] : paint_) {
    if (slotName == model_->slots()[slot].name) surface.color = color;
  }
  return surface;
}

std::vector<Surface> Mesh::Surfaces() const {
  std::vector<Surface> surfaces(MaterialCount());
  for (int slot = 0; slot < std::ssize(surfaces); ++slot) surfaces[slot] = SurfaceOf(slot);
  return surfaces;
}

void Mesh::Submit(DrawList& list) {
  if (!model_) return;
  const Mat4& matrix = object()->WorldMatrix();
  // Simpler builds exist for the resting shape alone, so a blended mesh is drawn in full detail at
  // whatever distance.
  Geometry& geometry = IsBlended() ? *CurrentGeometry() : model_->GeometryFor(list.view(), matrix);
  const bool showsThroughScenery = showsThrough.a > 0.f;
  list.AddGeometry(geometry, Surfaces(), matrix, tint, showsThroughScenery);
  if (showsThroughScenery) list.AddSilhouette(geometry, matrix, showsThrough);
}

}  // namespace engine
