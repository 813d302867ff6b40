/*
 * Holds a model's slots and the geometry made from its shapes or given as a mesh. The geometry is
 * built when it is first asked for, and simpler builds and blend shape targets are added to the
 * same Built as they are needed. GeometryFor chooses a build by the size of a pixel at the model,
 * while Blended mixes the full build with the targets. SetMesh replaces all of this and drops the
 * shapes and blend shapes.
 */
#include "engine/render/model/model.h"

#include <numeric>

#include "engine/core/reflection/describe.h"
#include "engine/render/model/forms.h"
#include "engine/render/model/model_builder.h"
#include "engine/render/model/readers/model_reader.h"
#include "engine/render/view.h"

namespace engine {
namespace {

constexpr float kFullWeight = 100.f;
constexpr float kGrains[] = {0.12f, 0.06f, 0.03f};  // Of the simpler builds, in the model's units.

/// Plain slots first, so that they lie side by side and share a call.
std::vector<int> DrawingOrder(const std::vector<Surface>& surfaces) {
  std::vector<int> order(surfaces.size());
  std::iota(order.begin(), order.end(), 0);
  // The partition is stable: if slot 1 alone is not plain, slots 0, 1, 2 are drawn as 0, 2, 1.
  std::ranges::stable_partition(order, [&](int slot) { return surfaces[slot].IsPlain(); });
  return order;
}

std::vector<MeshVertex> FullyBlended(std::vector<MeshVertex> vertices, const BlendShape& blendShape,
                                     const std::vector<ModelBuilder::Part>& parts) {
  // Changes are applied in turn, so a later one moves vertices that an earlier one has already
  // moved. A change without a part name takes the whole mesh, and one with a name takes all parts
  // that bear it.
  for (const auto& [partName, move] : blendShape.changes) {
    for (const ModelBuilder::Part& part :
         partName.empty() ? std::vector<ModelBuilder::Part>{{"", 0, vertices.size()}} : parts) {
      if (part.name != partName) continue;
      for (size_t i = part.first; i < part.end; ++i) vertices[i] = Deformed(vertices[i], move);
    }
  }
  return vertices;
}

}  // namespace

// Everything derived from one build lives and goes together, so no target or simpler build
// outlasts its geometry. The maps keep their entries in place, and references handed out by
// GeometryFor stay good when another grain is added.
struct Model::Built {
  Geometry geometry;
  std::vector<ModelBuilder::Part> parts;
  std::map<size_t, std::vector<MeshVertex>> blendTargets;  ///< Each made when it first has a weight.
  std::map<float, Geometry> byGrain;
};

ENGINE_DESCRIBE(Model) {
  FOLDER("models");
  FIELD_AS(palette_, "palette");
  FIELD_AS(shapeNodes_, "shapes");
  FIELD_AS(blendShapeNodes_, "blendShapes");
}

Model::Model() = default;
Model::~Model() = default;

void Model::AfterRead() { ModelReader(*this).Read(); }

Ref<Model> Model::Create(MeshData mesh, std::vector<ModelSlot> slots) {
  const Ref<Model> model = CreateAsset<Model>();
  // The slots come before the mesh, because SetMesh checks the vertices against them. Without
  // slots one is made up, so vertices in slot 0 are accepted.
  model->slots_ = slots.empty() ? std::vector<ModelSlot>{{"plain"}} : std::move(slots);
  model->SetMesh(std::move(mesh));
  return model;
}

void Model::SetMesh(MeshData mesh) {
  const auto isSound = [this](const MeshVertex& vertex) {
    // One test covers six numbers: an infinity or NaN in either vector makes the dot product not
    // finite.
    return vertex.slot >= 0 && vertex.slot < std::ssize(slots_) && std::isfinite(Dot(vertex.position, vertex.normal));
  };
  const auto isInRange = [&mesh](uint32_t index) { return index < mesh.vertices.size(); };
  if (mesh.indices.size() % 3 != 0 || !std::ranges::all_of(mesh.indices, isInRange) ||
      !std::ranges::all_of(mesh.vertices, isSound)) {
    throw std::invalid_argument("the mesh has an index or a slot out of range, or a vertex that is not finite");
  }
  // Nothing has changed up to here, so a mesh that is refused leaves the old one in place. Without
  // shapes GeometryFor stays with the full geometry, as there is nothing to build more simply.
  shapes_.clear();
  blendShapes_.clear();
  built_ = std::make_unique<Built>(Built{{std::move(mesh), {.slotOrder = DrawingOrder(Surfaces())}}});
}

Model::Built& Model::Build() {
  if (!built_) {
    ModelBuilder builder(shapes_, 0.f);
    builder.details.slotOrder = DrawingOrder(Surfaces());
    // Kept for the run, for collision, portraits and blend shapes: without the room that growing left.
    builder.mesh.vertices.shrink_to_fit();
    builder.mesh.indices.shrink_to_fit();
    built_ =
        std::make_unique<Built>(Built{{std::move(builder.mesh), std::move(builder.details)}, std::move(builder.parts)});
  }
  return *built_;
}

Geometry& Model::geometry() { return Build().geometry; }
const MeshData& Model::mesh() { return geometry().mesh(); }
const Bounds& Model::bounds() { return geometry().bounds(); }

Geometry& Model::GeometryFor(const View& view, const Mat4& matrix) {
  // The pixel's width is brought into the model's units. The grains run from coarse to fine, so
  // the first that fits is the coarsest not wider than a pixel: 0.1 at a scale of 2 is 0.05 and
  // picks 0.03, while 0.01 finds none and gets the full geometry.
  const float pixel = view.PixelWidthAt(bounds().Transformed(matrix)) / LargestScale(matrix);
  const float* grain = std::ranges::find_if(kGrains, [pixel](float each) { return each <= pixel; });
  if (grain == std::end(kGrains) || shapes_.empty()) return geometry();
  // The call to bounds() above has already made the build.
  if (!built_->byGrain.contains(*grain)) {
    ModelBuilder builder(shapes_, *grain);
    // A place must mean the same slot in each grain, so the order is taken over. These builds are
    // only drawn and let their triangles go after the upload.
    builder.details.slotOrder = geometry().details().slotOrder;
    built_->byGrain.try_emplace(*grain, std::move(builder.mesh), std::move(builder.details), true);
  }
  return built_->byGrain.at(*grain);
}

std::vector<Surface> Model::Surfaces() const {
  std::vector<Surface> surfaces;
  for (const ModelSlot& slot : slots_) surfaces.push_back(slot.material ? Surface(*slot.material) : Surface());
  return surfaces;
}

int Model::SlotIndex(std::string_view slotName) const {
  const auto found = std::ranges::find(slots_, slotName, &ModelSlot::name);
  return found != slots_.end() ? static_cast<int>(found - slots_.begin()) : -1;
}

int Model::BlendShapeCount() const { return static_cast<int>(blendShapes_.size()); }

const std::string& Model::BlendShapeName(int index) const { return blendShapes_.at(index).name; }

int Model::BlendShapeIndex(std::string_view shapeName) const {
  const auto found = std::ranges::find(blendShapes_, shapeName, &BlendShape::name);
  return found != blendShapes_.end() ? static_cast<int>(found - blendShapes_.begin()) : -1;
}

MeshData Model::Blended(const std::vector<float>& weights) {
  // Calling mesh() also makes the build that is used further down.
  const std::vector<MeshVertex>& rest = mesh().vertices;
  MeshData blended = mesh();
  for (size_t shape = 0; shape < std::min(weights.size(), blendShapes_.size()); ++shape) {
    if (weights[shape] == 0.f) continue;
    std::vector<MeshVertex>& target = built_->blendTargets[shape];
    // The target is kept at full weight, so another weight later costs just the mixing.
    if (target.empty()) target = FullyBlended(rest, blendShapes_[shape], built_->parts);
    const float share = Clamp01(weights[shape] / kFullWeight);
    for (size_t i = 0; i < rest.size(); ++i) {
      // Shapes add up, each measured from the resting mesh: a weight of 50 moves a vertex half the
      // way to its target, and 150 counts as 100.
      blended.vertices[i].position += (target[i].position - rest[i].position) * share;
      blended.vertices[i].normal += (target[i].normal - rest[i].normal) * share;
    }
  }
  return blended;
}

}  // namespace engine
