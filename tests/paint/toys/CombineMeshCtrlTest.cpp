/*
 * Merges toys built from small grid meshes and checks the resulting mesh, materials and part
 * visibility. The fixture places a turned and scaled toy in the scene, and each test hangs parts
 * below it, calls CombineMesh and reads the result from the toy's own filter and renderer.
 * Expected counts follow from the grid sizes, and positions are compared in world space. The
 * fixture holds the meshes and materials, as the components are given raw pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "paint/toys/CombineMeshCtrl.h"
#include "tests/paint/toys/ToySceneTest.h"

namespace Kel::toytest {
namespace {

using eng::Vector3;

// Positions pass through a rotation and a scale in floats, so exact equality would be too strict.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A flat grid of n × n vertices, one sub-mesh per slice of its rows when asked.
std::shared_ptr<eng::Mesh> Grid(int n, int subMeshes = 1) {
  // A grid has n × n vertices and 2 × (n - 1)² triangles: Grid(3) gives 9 and 8. The vertices of a
  // split grid are shared by its sub-meshes, so Grid(3, 2) still has 9, with 4 triangles in each
  // half.
  auto mesh = std::make_shared<eng::Mesh>();
  std::vector<Vector3> vertices;
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) vertices.emplace_back(x * 0.1f, 0, z * 0.1f);
  if (vertices.size() > 65535) mesh->SetIndexFormat(eng::IndexFormat::UInt32);
  mesh->SetVertices(vertices);
  mesh->SetSubMeshCount(subMeshes);
  // The division drops any remainder, so n - 1 should be a multiple of subMeshes. With n = 4 and
  // two sub-meshes, the last row of cells would get no triangles.
  const int rowsEach = (n - 1) / subMeshes;
  for (int s = 0; s < subMeshes; ++s) {
    std::vector<int> triangles;
    for (int z = s * rowsEach; z < (s + 1) * rowsEach; ++z)
      for (int x = 0; x + 1 < n; ++x) {
        const int i = z * n + x;
        // Two triangles fill the cell whose lowest corner is i. In a 3 × 3 grid the first cell
        // gives 0, 3, 1 and 1, 3, 4.
        triangles.insert(triangles.end(), {i, i + n, i + 1, i + 1, i + n, i + n + 1});
      }
    mesh->SetTriangles(triangles, s);
  }
  return mesh;
}

// A toy of parts: each part is an object below the toy with a mesh and materials.
class CombineMeshCtrlTest : public ToySceneTest {
 protected:
  // The toy is moved, turned and scaled on purpose: a merge that forgot to bring vertices into the
  // toy's local space would then put them in visibly wrong places.
  CombineMeshCtrlTest() {
    toy = eng::GameObject::Create("toy");
    toy->transform()->SetPosition({1, 2, 3});
    toy->transform()->SetRotation(eng::Quaternion::AngleAxis(30, Vector3::up()));
    toy->transform()->SetLocalScale({2, 2, 2});
    combiner = toy->AddComponent<CombineMeshCtrl>();
  }

  eng::Material* NewMaterial(const std::string& name) {
    // The vector owns the material, and growing it moves only the shared pointers, so raw pointers
    // returned earlier stay valid.
    materials.push_back(std::make_shared<eng::Material>());
    materials.back()->SetName(name);
    return materials.back().get();
  }
  eng::MeshRenderer* Part(const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                          const std::vector<eng::Material*>& mats, const Vector3& at,
                          eng::Transform* parent = nullptr) {
    eng::GameObject* go = eng::GameObject::Create(name);
    // Passing false keeps the local values, so the part takes on the toy's rotation and scale
    // instead of holding its world pose.
    go->transform()->SetParent(parent ? parent : toy->transform(), false);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh.get());
    auto* renderer = go->AddComponent<eng::MeshRenderer>();
    renderer->SetSharedMaterials(mats);
    // Moved last, because the filter above still needs the pointer from mesh.
    meshes.push_back(std::move(mesh));
    return renderer;
  }
  // Call this after CombineMesh: the fixture itself gives the toy neither a filter nor a renderer.
  eng::Mesh* Combined() const { return toy->GetComponent<eng::MeshFilter>()->sharedMesh(); }
  std::vector<std::string> MaterialNames() const {
    std::vector<std::string> names;
    for (eng::Material* m : toy->GetComponent<eng::MeshRenderer>()->sharedMaterials())
      names.push_back(m ? m->name() : "null");
    return names;
  }

  eng::GameObject* toy = nullptr;
  CombineMeshCtrl* combiner = nullptr;
  std::vector<std::shared_ptr<eng::Material>> materials;
  std::vector<std::shared_ptr<eng::Mesh>> meshes;
};

TEST_F(CombineMeshCtrlTest, OneSubMeshPerMaterialInTheOrderTheyAppear) {
  eng::Material* skin = NewMaterial("skin");
  eng::Material* eye = NewMaterial("eye");
  eng::Material* horn = NewMaterial("horn");
  eng::Material* lips = NewMaterial("lips");
  eng::MeshRenderer* body = Part("body", Grid(3), {skin}, {0, 0, 0});
  // The third material has no sub-mesh to draw, so lips must not appear in the result through this
  // part. The only other user of lips is the disabled mouth.
  eng::MeshRenderer* eyes = Part("eyes", Grid(3, 2), {eye, skin, lips}, {0, 1, 0});  // two sub-meshes, three materials
  eng::MeshRenderer* head = Part("head", Grid(2), {horn}, {0, 2, 0});
  // The tail hangs below the head, not directly below the toy, so the merge has to reach deeper
  // than the first level.
  eng::MeshRenderer* tail = Part("tail", Grid(2), {skin}, {0, 0, -1}, head->transform());
  eng::MeshRenderer* mouth = Part("mouth", Grid(2), {lips}, {0, 3, 0});
  mouth->SetEnabled(false);

  combiner->CombineMesh();
  eng::Mesh* mesh = Combined();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(MaterialNames(), (std::vector<std::string>{"skin", "eye", "horn"}));
  ASSERT_EQ(mesh->subMeshCount(), 3);
  // Skin: the body (8 triangles), the eyes' second sub-mesh (4) and the tail (2).
  EXPECT_EQ(mesh->GetTriangles(0).size(), 3u * (8 + 4 + 2));
  EXPECT_EQ(mesh->GetTriangles(1).size(), 3u * 4);
  EXPECT_EQ(mesh->GetTriangles(2).size(), 3u * 2);
  EXPECT_EQ(mesh->vertexCount(), 9 + 9 + 9 + 4 + 4) << "the eyes once per sub-mesh";
  EXPECT_EQ(mesh->vertexCount(), static_cast<int>(mesh->vertices().size()));

  // Every merged vertex stays where the part showed it.
  const std::vector<int> tailTriangles = mesh->GetTriangles(0);
  // The tail is merged last into the skin sub-mesh, so the final six indices are its two
  // triangles. The smallest of them is its vertex 0, which lies at the part's local origin.
  const int tailFirst = *std::min_element(tailTriangles.end() - 6, tailTriangles.end());
  ExpectNear(toy->transform()->TransformPoint(mesh->vertices()[size_t(tailFirst)]),
             tail->transform()->TransformPoint({0, 0, 0}));

  // This reads each object's own flag, so the tail must be switched off itself and not just hidden
  // by its parent.
  for (eng::MeshRenderer* part : {body, eyes, head, tail})
    EXPECT_FALSE(part->gameObject()->activeSelf()) << part->gameObject()->name();
  EXPECT_TRUE(mouth->gameObject()->activeSelf()) << "a disabled renderer is neither merged nor hidden";
  EXPECT_TRUE(toy->activeSelf());
  for (eng::Material* m : toy->GetComponent<eng::MeshRenderer>()->sharedMaterials())
    EXPECT_TRUE(m != skin && m != eye && m != horn) << "copies of the parts' materials";
}

TEST_F(CombineMeshCtrlTest, CombiningAgainMergesTheMergedMeshWithWhatIsStillShown) {
  eng::Material* skin = NewMaterial("skin");
  Part("body", Grid(3), {skin}, {0, 0, 0});
  eng::MeshRenderer* eyes = Part("eyes", Grid(2), {NewMaterial("eye")}, {0, 1, 0});
  combiner->CombineMesh();
  // 9 vertices from the body and 4 from the eyes.
  ASSERT_EQ(Combined()->vertexCount(), 13);

  // Only the eyes are shown again. The body stays hidden and so adds nothing of its own to the
  // second merge.
  eyes->gameObject()->SetActive(true);
  combiner->CombineMesh();
  // The merged mesh takes part once per material slot, with all its vertices each time.
  EXPECT_EQ(Combined()->vertexCount(), 13 + 13 + 4);
  EXPECT_EQ(Combined()->subMeshCount(), 3) << "the merged copies, then the eyes' own material";
  // The first merge made copies of the materials, so the copied "eye" and the eyes' original are
  // different objects and get separate sub-meshes despite the equal name.
  EXPECT_EQ(MaterialNames(), (std::vector<std::string>{"skin", "eye", "eye"}));
  EXPECT_FALSE(eyes->gameObject()->activeSelf());
  EXPECT_TRUE(toy->GetComponent<eng::MeshRenderer>()->enabled()) << "the toy's own renderer stays shown";
}

TEST_F(CombineMeshCtrlTest, AManyPartToyGetsWideIndices) {
  eng::Material* skin = NewMaterial("skin");
  eng::Material* stripe = NewMaterial("stripe");
  constexpr int kParts = 30, kSide = 48;  // 30 × 2304 = 69,120 vertices
  std::vector<eng::MeshRenderer*> parts;
  // Each part has only 2,304 vertices and fits narrow indices, so the need for wide ones arises
  // only from the sum. Alternating materials give each of the two sub-meshes 15 parts.
  for (int i = 0; i < kParts; ++i)
    parts.push_back(Part("part" + std::to_string(i), Grid(kSide), {i % 2 ? stripe : skin}, {0, i * 0.5f, 0}));
  combiner->CombineMesh();
  eng::Mesh* mesh = Combined();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->indexFormat(), eng::IndexFormat::UInt32);
  ASSERT_EQ(mesh->vertexCount(), kParts * kSide * kSide);
  ASSERT_EQ(mesh->subMeshCount(), 2);
  // This counts indices, six for each cell: 47 × 47 × 6 = 13,254 a part, or 198,810 for the 15
  // parts of one sub-mesh.
  const size_t trianglesPerPart = size_t(kSide - 1) * size_t(kSide - 1) * 6;
  uint32_t highest = 0;
  for (int s = 0; s < 2; ++s) {
    const std::vector<uint32_t>& indices = mesh->GetIndices(s);
    EXPECT_EQ(indices.size(), trianglesPerPart * kParts / 2);
    highest = std::max(highest, *std::max_element(indices.begin(), indices.end()));
  }
  EXPECT_EQ(highest, uint32_t(mesh->vertexCount() - 1)) << "indices past 65,535 reach the last vertex";
  // The last part's far corner, merged last into the second sub-mesh, sits where it was.
  const std::vector<uint32_t>& stripes = mesh->GetIndices(1);
  // Part 29 is odd and so striped. Its last vertex has the highest index and lies at column 47 and
  // row 47 of the grid, 4.7 along both axes.
  const uint32_t corner = *std::max_element(stripes.begin(), stripes.end());
  const float far = (kSide - 1) * 0.1f;
  ExpectNear(toy->transform()->TransformPoint(mesh->vertices()[corner]),
             parts.back()->transform()->TransformPoint({far, 0, far}));
}

}  // namespace
}  // namespace Kel::toytest
