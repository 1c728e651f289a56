#pragma once
#include <cstddef>
#include <string>

namespace Kel {

// Mesh sources may describe their shape instead of listing every vertex:
//   {"shapes": [{"shape": "sphere", "radius": 0.5, ...}, ...]}
// The builder turns such a source into the plain mesh JSON the game reads (vertices,
// normals, uv, colours, sub-meshes), so the game never sees the description.
//
// Shapes (lengths in mesh units, angles in degrees):
//   sphere      radius, segments (around, 32), rings (pole to pole, 16)
//   roundedBox  size [x, y, z], radius (of the edges, at most half the smallest side),
//               segments (per rounded edge, 4)
//   lathe       profile [[r, y], ...] turned about the y axis, segments (32), sweep (360),
//               subdivide (points per profile span, 1 keeps the corners). The surface faces to
//               the right of the walking direction (r to the right, y up): walk the outside
//               upwards and the inside downwards. r 0 at an end closes it with a pole.
//               loop (false) joins the last point to the first (a ring's cross-section).
//   extrusion   outline [[x, y], ...] (a simple polygon) pushed along z over depth, centred
//               on z 0, with a rounded rim of radius bevel (0) in bevelSegments (3) steps;
//               subdivide (1) smooths the outline as a closed curve
//   sheet       size [x, z] in the y 0 plane facing +y, cells [nx, nz] (1, 1); doubleSided
//               (false) adds the back face
// A point given twice in a row in a profile or an outline is a crease: the smoothing stops
// there and both sides keep their own normals.
// Every shape may add: position [x, y, z], rotation [x, y, z] (the engine's Euler order),
// scale (a number or [x, y, z]), submesh (its sub-mesh, 0), color [r, g, b, a] (vertex
// colours; white for shapes without one once any shape has one), inside (true turns the
// surface to face the other way, for the inner walls of moulds and cups), uvRect [u0, v0,
// u1, v1] (the part of the texture the shape's own 0..1 coordinates are laid into; the
// whole texture by default), so that the parts of a mesh can share one picture.
class ProceduralMesh {
 public:
  // Kept to 16-bit indices: game meshes are small.
  static constexpr size_t kMaxVertices = 65535;

  // Whether the source describes shapes.
  static bool HasShapes(const std::string& source);
  // The plain mesh JSON of the shapes; empty, with the reason (naming the shape), when the
  // description cannot be built.
  static std::string Expand(const std::string& source, std::string& error);
};

}  // namespace Kel
