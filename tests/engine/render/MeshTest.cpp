/*
 * Checks mesh data and the components that draw it: computed normals and tangents, refusal of bad
 * input, combining, copy on access, and skinning. Most tests fill a Mesh by hand with a few
 * vertices, so the expected values can be worked out on paper. Vertices are set before the
 * triangles, normals and weights that refer to them, since those are checked against the vertex
 * count. The filter and renderer tests share one asset and show that asking for a private copy
 * leaves the original alone. The skinning tests look at baked vertices and at collected draw
 * requests, without rendering.
 */
#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

namespace eng {
namespace {

TEST(MeshTest, NormalsWeighFacesByArea) {
  // Vertex 0 is shared by a large face in the xz plane and a small one tilted toward x.
  Mesh m;
  m.SetVertices({{0, 0, 0}, {0, 0, 4}, {4, 0, 0}, {0, 0, -1}, {0, 1, 0}});
  m.SetTriangles({0, 1, 2, 0, 3, 4}, 0);
  m.RecalculateNormals();
  const Vector3 big = Vector3::Cross(Vector3(0, 0, 4), Vector3(4, 0, 0));    // (0, 16, 0)
  const Vector3 small = Vector3::Cross(Vector3(0, 0, -1), Vector3(0, 1, 0));  // (1, 0, 0)
  // An unnormalized cross product is as long as twice the face's area, so summing them weighs by
  // area: (1, 16, 0) normalizes to about (0.06, 1, 0). Equal weights would give (0.71, 0.71, 0).
  EXPECT_EQ(m.normals()[0], (big + small).normalized());
  EXPECT_EQ(m.normals()[1], Vector3(0, 1, 0));
  EXPECT_EQ(m.normals()[4], Vector3(1, 0, 0));
}

TEST(MeshTest, BadIndicesAndStreamsAreRefused) {
  ConsoleCapture cap;
  Mesh m;
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Index 3 is one past the last of three vertices, and the next call's two indices do not make a
  // whole triangle.
  EXPECT_FALSE(m.SetTriangles({0, 1, 3}, 0));
  EXPECT_FALSE(m.SetTriangles({0, 1}, 0));
  EXPECT_TRUE(m.SetTriangles({0, 1, 2}, 0));
  // One normal for three vertices is refused as a whole, which leaves the stream empty.
  m.SetNormals({{0, 0, 1}});
  EXPECT_TRUE(m.normals().empty());
  m.SetVertices(std::vector<Vector3>(70000));
  EXPECT_EQ(m.vertexCount(), 3);  // 16-bit indices cannot reach them
  m.SetIndexFormat(IndexFormat::UInt32);
  m.SetVertices(std::vector<Vector3>(70000));
  EXPECT_EQ(m.vertexCount(), 70000);
  // Four calls were refused above: two index lists, the short normals and the 70000 vertices under
  // 16-bit indices.
  EXPECT_GE(cap.Count(LogType::Error), 4);
}

TEST(MeshTest, TangentsFollowTheUvDirection) {
  auto quad = test::RenderScene::Quad(2, 2);
  quad->RecalculateNormals();
  quad->RecalculateTangents();
  ASSERT_EQ(quad->tangents().size(), 4u);
  EXPECT_EQ(Vector3(quad->tangents()[0]), Vector3(1, 0, 0));
}

TEST(MeshTest, TangentsSkipTrianglesThatReachPastFewerVertices) {
  // Triangles set for three vertices stay when the vertices shrink to two.
  Mesh m;
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_TRUE(m.SetTriangles({0, 1, 2}, 0));
  m.SetVertices({{0, 0, 0}, {1, 0, 0}});
  m.SetNormals({{0, 0, -1}, {0, 0, -1}});
  m.SetUVs(0, {{0, 0}, {1, 0}});
  // The only triangle still names vertex 2, which is gone, so no face gives a direction. Both
  // vertices must get a tangent all the same, with (1, 0, 0, 1) as the fallback.
  m.RecalculateTangents();
  ASSERT_EQ(m.tangents().size(), 2u);
  EXPECT_EQ(m.tangents()[0], Vector4(1, 0, 0, 1));
}

TEST(MeshTest, CombineMeshesPlacesPiecesAndKeepsSubMeshes) {
  auto quad = test::RenderScene::Quad(1, 1);
  Mesh combined;
  combined.CombineMeshes({{quad.get(), 0, Matrix4x4::Translate({10, 0, 0})},
                          {quad.get(), 0, Matrix4x4::Scale({-1, 1, 1})}},
                         false, true);
  ASSERT_EQ(combined.vertexCount(), 8);
  ASSERT_EQ(combined.subMeshCount(), 2);
  // The quad's corner at x = -0.5 moves by 10 to 9.5. The second piece's indices start at 4
  // because the first piece's four vertices come before it.
  EXPECT_EQ(combined.vertices()[0], Vector3(9.5f, -0.5f, 0));
  EXPECT_EQ(combined.GetTriangles(1)[0], 4);
  // The mirrored piece flips its winding so it still faces the same way.
  const auto t = combined.GetTriangles(1);
  const auto& v = combined.vertices();
  // Scaling x by -1 alone would reverse the triangle's turn and make this normal point to +z.
  const Vector3 n = Vector3::Cross(v[size_t(t[1])] - v[size_t(t[0])], v[size_t(t[2])] - v[size_t(t[0])]);
  EXPECT_LT(n.z, 0);
  EXPECT_EQ(combined.bounds().max(), Vector3(10.5f, 0.5f, 0));
  Mesh merged;
  // With the default arguments both pieces go into one submesh, 6 + 6 = 12 indices.
  merged.CombineMeshes({{quad.get(), 0, Matrix4x4()}, {quad.get(), 0, Matrix4x4()}});
  EXPECT_EQ(merged.subMeshCount(), 1);
  EXPECT_EQ(merged.GetIndices(0).size(), 12u);
}

TEST(MeshTest, FilterCopiesTheSharedMeshOnFirstAccess) {
  test::RenderScene scene;
  auto shared = test::RenderScene::Quad(1, 1);
  GameObject* a = scene.AddMesh(shared, nullptr, {0, 0, 0});
  GameObject* b = scene.AddMesh(shared, nullptr, {0, 0, 0});
  MeshFilter* fa = a->GetComponent<MeshFilter>();
  Mesh* own = fa->mesh();
  EXPECT_NE(own, shared.get());
  EXPECT_EQ(fa->mesh(), own);
  // After the first access the filter holds the copy, so even sharedMesh gives it. The other
  // object's filter must keep the original.
  EXPECT_EQ(fa->sharedMesh(), own);
  own->mutableVertices()[0] = Vector3(5, 5, 5);
  EXPECT_EQ(shared->vertices()[0], Vector3(-0.5f, -0.5f, 0));
  EXPECT_EQ(b->GetComponent<MeshFilter>()->sharedMesh(), shared.get());
}

TEST(MeshTest, RendererMaterialIsAnInstanceOfTheShared) {
  test::RenderScene scene;
  auto shared = scene.UnlitColor(Color::red());
  GameObject* a = scene.AddMesh(test::RenderScene::Quad(1, 1), shared.get(), {0, 0, 0});
  MeshRenderer* r = a->GetComponent<MeshRenderer>();
  Material* own = r->material();
  EXPECT_NE(own, shared.get());
  EXPECT_EQ(r->material(), own);
  own->SetColor(Color::blue());
  EXPECT_EQ(shared->color(), Color::red());
  EXPECT_EQ(r->sharedMaterial(), own);
}

TEST(SkinnedMeshTest, BlendShapesAndBonesMoveTheVertices) {
  test::RenderScene scene;
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetTriangles({0, 2, 1}, 0);
  ASSERT_TRUE(mesh->AddBlendShapeFrame("up", 100, {{0, 2, 0}, {0, 2, 0}, {0, 2, 0}}));
  GameObject* go = GameObject::Create("Skin");
  auto* skin = go->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(mesh.get());
  skin->SetBlendShapeWeight(0, 50);
  Mesh baked;
  skin->BakeMesh(baked);
  // Weight 50 against a frame at 100 applies half the offset: y = 0 + 0.5 * 2 = 1.
  EXPECT_EQ(baked.vertices()[1], Vector3(1, 1, 0));

  // One bone moved by (0, 0, 3): every vertex follows it.
  GameObject* boneGo = GameObject::Create("Bone");
  boneGo->transform()->SetPosition({0, 0, 3});
  // All three vertices put their full weight on bone 0. With an identity bind pose the bone's own
  // transform is the whole movement, so vertex 2 goes from (0, 1, 0) by half the blend shape and
  // then the bone to (0, 2, 3).
  mesh->SetBoneWeights(std::vector<BoneWeight>(3, BoneWeight{0, 0, 0, 0, 1, 0, 0, 0}));
  mesh->SetBindposes({Matrix4x4::identity()});
  skin->SetBones({boneGo->transform()});
  skin->BakeMesh(baked);
  EXPECT_EQ(baked.vertices()[2], Vector3(0, 2, 3));
}

TEST(SkinnedMeshTest, DrawsFollowChangesToTheSharedMeshBesideItsVertices) {
  test::RenderScene scene;
  Camera* cam = scene.AddCamera(nullptr);
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  mesh->SetTriangles({0, 2, 1}, 0);
  auto* skin = GameObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(mesh.get());
  // Collects into a fresh list on each call, so a count cannot include earlier draws. Both meshes
  // have four vertices: a renderer that noticed only a changed vertex count would keep drawing the
  // old triangles.
  const auto indexCount = [&] {
    DrawList list;
    skin->CollectDraws(*cam, list);
    return list.requests.empty() ? 0 : list.requests[0].item.indexCount;
  };
  EXPECT_EQ(indexCount(), 3);
  // Same vertex count, new triangles; then another mesh of the same size.
  mesh->SetTriangles({0, 2, 1, 1, 2, 3}, 0);
  EXPECT_EQ(indexCount(), 6);
  auto other = std::make_shared<Mesh>();
  other->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  other->SetTriangles({1, 2, 3}, 0);
  skin->SetSharedMesh(other.get());
  EXPECT_EQ(indexCount(), 3);
}

}  // namespace
}  // namespace eng
