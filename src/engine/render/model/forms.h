#pragma once

#include <functional>

#include "engine/render/model/mesh_data.h"
#include "engine/render/model/outline.h"

namespace engine {

// The solids that all shapes of a model come down to. Texture coordinates are in units along the surface.

/// Turns a profile of (radius, height) about the Y axis. A side, not an edge, faces +Z. An `arc` of less than 360
/// degrees is centred on +Z, and capped.
MeshData Lathe(const Outline& profile, int sides, bool smooth, float bevel, float arc);
/// Gives an outline in the XY plane a depth, centred on it.
MeshData Extrude(const Outline& outline, float depth, float bevel);
/// Faces +Y.
MeshData Plane(Vec2 size);
/// A round tube through points, with bent joints and closed ends.
MeshData Pipe(const std::vector<Vec3>& path, float radius, int sides);
/// A faceted lump that fits within a sphere of radius 1.
MeshData Rock(int seed);

/// Moves the vertices by a smooth function, and turns their normals with it.
void Deform(MeshData& mesh, const std::function<Vec3(Vec3)>& move);
MeshVertex Deformed(MeshVertex vertex, const std::function<Vec3(Vec3)>& move);

}  // namespace engine
