#pragma once

#include "engine/mesh/mesh.h"

/// Plain shapes, centred on the origin, with texture coordinates, normals and bounds.
namespace cog::primitives {

/// A level sheet that faces up, of `cells` by `cells` quads; `size` is its extent in x and z.
Mesh Sheet(Vector2 size = Vector2(1), int cells = 1);
/// Each face has `cells` by `cells` quads and vertices of its own, so the edges are sharp.
Mesh Box(Vector3 size = Vector3(1), int cells = 1);
/// `rings` bands from pole to pole, each of twice as many quads.
Mesh Sphere(float radius = 0.5f, int rings = 12);

} // namespace cog::primitives
