#pragma once

namespace eng {
class Mesh;
class RenderTexture;
}  // namespace eng

namespace pkg::texpaint {

// Draws a mesh's vertex colours into a texture at the places its texture coordinates give
// them: each triangle of the sub-mesh is filled at its texture-space position with its
// corners' colours blended across it (white for a mesh without colours). Texels the
// triangles do not reach keep what they held.
class VertexColorRenderer {
 public:
  // coord 0: the first texture coordinate set, 1: the second. False (logged) when the mesh
  // lacks that set or the sub-mesh, or the target is not 8-bit RGBA.
  static bool Render(const eng::Mesh& mesh, int subMesh, int coord, eng::RenderTexture& target);
};

}  // namespace pkg::texpaint
