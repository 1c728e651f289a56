/*
 * Bakes a mesh's vertex colours into a texture. Render checks mesh and target first and leaves the
 * texture untouched if either does not fit, then has UvRaster walk each triangle's texels and
 * writes the weighted mix of the corner colours.
 */
#include "pkg/texpaint/VertexColorRenderer.h"

#include "engine/console/Console.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "pkg/texpaint/UvRaster.h"

namespace pkg::texpaint {

bool VertexColorRenderer::Render(const eng::Mesh& mesh, int subMesh, int coord, eng::RenderTexture& target) {
  const auto& uvs = coord == 1 ? mesh.uv2() : mesh.uv();
  const size_t n = mesh.vertices().size();
  // A missing coordinate set shows as a count other than n; an empty mesh would pass that test
  // with 0 == 0, hence n == 0.
  if (subMesh < 0 || subMesh >= mesh.subMeshCount() || mesh.GetTopology(subMesh) != eng::MeshTopology::Triangles ||
      uvs.size() != n || n == 0) {
    eng::Console::Warning("VertexColorRenderer: mesh '" + mesh.name() + "' has no sub-mesh " + std::to_string(subMesh) +
                          " with texture coordinates " + std::to_string(coord));
    return false;
  }
  eng::PixelBuffer& pixels = target.colorBuffer();
  if (!pixels.isRGBA8() || pixels.empty()) {
    eng::Console::Warning("VertexColorRenderer: the target '" + target.name() + "' is not an 8-bit RGBA texture");
    return false;
  }
  const auto& colors = mesh.colors();
  const bool hasColors = colors.size() == n;
  const int w = pixels.width(), h = pixels.height();
  uint32_t* texels = pixels.rgba8();
  const auto& indices = mesh.GetIndices(subMesh);
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
    const eng::Color c0 = hasColors ? colors[i0] : eng::Color::white();
    const eng::Color c1 = hasColors ? colors[i1] : eng::Color::white();
    const eng::Color c2 = hasColors ? colors[i2] : eng::Color::white();
    auto at = [&](uint32_t i) { return eng::Vector2(uvs[i].x * float(w), uvs[i].y * float(h)); };
    // The 1-texel margin spreads colour past the edges, and where triangles overlap the later one
    // wins. Coordinates outside 0..1 are not wrapped: the rectangle cuts them off, which keeps the
    // write inside the buffer.
    UvRaster::Triangle(at(i0), at(i1), at(i2), 1.0f, 0, 0, w - 1, h - 1, [&](int x, int y, float w0, float w1, float w2) {
      texels[size_t(y) * size_t(w) + size_t(x)] = eng::PackRGBA8(c0 * w0 + c1 * w1 + c2 * w2);
    });
  }
  target.MarkContentChanged();
  return true;
}

}  // namespace pkg::texpaint
