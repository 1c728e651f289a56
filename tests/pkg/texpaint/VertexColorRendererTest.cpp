#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "pkg/texpaint/VertexColorRenderer.h"
#include "tests/pkg/texpaint/PaintFixture.h"

namespace pkg::texpaint {
namespace {

TEST(VertexColorRendererTest, DrawsTheColoursWhereTheTextureCoordinatesPlaceThem) {
  auto mesh = testing::QuadMesh();
  mesh->SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}});
  // The second set lays the quad on the texture's left half only.
  mesh->SetUV2({{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}});
  eng::RenderTexture target(32, 32, 0);
  target.colorBuffer().Fill(eng::Color::clear());
  ASSERT_TRUE(VertexColorRenderer::Render(*mesh, 0, 1, target));
  const eng::PixelBuffer& p = target.colorBuffer();
  const eng::Color corner = p.GetPixel(0, 0);  // near vertex 0, red
  EXPECT_GT(corner.r, 0.9f);
  EXPECT_LT(corner.g, 0.1f);
  const eng::Color top = p.GetPixel(0, 31);  // near vertex 1, green
  EXPECT_GT(top.g, 0.9f);
  const eng::Color middle = p.GetPixel(8, 16);  // halfway along the diagonal from red to blue
  EXPECT_NEAR(middle.r, 0.5f, 0.1f);
  EXPECT_NEAR(middle.b, 0.5f, 0.1f);
  EXPECT_EQ(p.GetPixel(24, 16), eng::Color::clear()) << "the right half is not covered";
  EXPECT_FALSE(VertexColorRenderer::Render(*mesh, 3, 0, target)) << "no such sub-mesh";
}

}  // namespace
}  // namespace pkg::texpaint
