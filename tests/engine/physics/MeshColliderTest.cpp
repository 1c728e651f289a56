/*
 * Tests mesh colliders through physics queries and falling bodies, using a small quad whose hits
 * can be worked out by hand. Place puts a mesh into the scene with a position, turn and scale,
 * then rays are cast and the reported triangle, weights, texture coordinates and distance are
 * compared. Further tests cover back faces, edited vertices, the mesh taken from a filter and
 * bodies coming to rest on a mesh floor.
 */
#include <cmath>
#include <memory>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::testing {
namespace {

// A unit quad on the x-z plane facing up, uv = (x, z), as two triangles; optionally a
// second sub-mesh holding a copy raised to y = 1.
std::shared_ptr<Mesh> Quad(bool twoLayers = false) {
  auto mesh = std::make_shared<Mesh>();
  std::vector<Vector3> v = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
  std::vector<Vector2> uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  if (twoLayers) {
    // The bound stays at 4 because v and uv grow inside the loop. Halved coordinates tell the
    // layers apart: (0.75, 0.6) reads as (0.375, 0.3) on the raised copy.
    for (int i = 0; i < 4; ++i) {
      v.push_back(v[i] + Vector3(0, 1, 0));
      uv.push_back(uv[i] * 0.5f);
    }
  }
  mesh->SetVertices(v);
  mesh->SetUV(uv);
  // With the same value at each vertex, any weights that add up to 1 give (0.5, 0.5), so one
  // expected value serves every hit.
  std::vector<Vector2> uv2(v.size(), Vector2(0.5f, 0.5f));
  mesh->SetUV2(uv2);
  if (!twoLayers) {
    // The corner order sets which side is the front. For 0, 2, 1 the edges run along +z and then
    // +x, and their cross product is +y, so the quad can be hit from above but by default not from
    // below.
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
  } else {
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 2, 1, 2, 3, 1}, 0);
    mesh->SetTriangles({4, 6, 5, 6, 7, 5}, 1);
  }
  return mesh;
}

class MeshColliderTest : public PhysicsFixture {
 protected:
  MeshCollider* Place(const std::shared_ptr<Mesh>& mesh, const Vector3& at = {}, const Quaternion& turn = {},
                      const Vector3& scale = {1, 1, 1}) {
    GameObject* go = GameObject::Create("mesh");
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(turn);
    go->transform()->SetLocalScale(scale);
    auto* c = go->AddComponent<MeshCollider>();
    // The collider is handed a raw pointer, so the caller keeps its shared_ptr alive while it
    // casts rays.
    c->SetSharedMesh(mesh.get());
    return c;
  }
};

struct MeshCase {
  const char* name;
  Vector3 origin, direction;
  int triangle;  // -1: no hit
  Vector2 uv;
  Vector3 barycentric;
  float distance;
};

TEST_F(MeshColliderTest, RaysReportTriangleBarycentricAndTextureCoordinates) {
  auto quad = Quad();
  auto layered = Quad(true);
  struct Setup {
    std::shared_ptr<Mesh> mesh;
    Vector3 at;
    Quaternion turn;
    Vector3 scale;
    std::vector<MeshCase> cases;
  };
  // Weights follow the index order of the triangle. At (0.25, 0.5) in triangle 0, 2, 1, vertex 2
  // weighs z = 0.5, vertex 1 weighs x = 0.25 and vertex 0 takes the remaining 0.25. The slanted
  // direction is not unit length, yet its distance is in world units: sqrt(0.16 + 1 + 0.16).
  const Setup setups[] = {
      {quad, {}, {}, {1, 1, 1},
       {{"first triangle", {0.25f, 5, 0.5f}, {0, -1, 0}, 0, {0.25f, 0.5f}, {0.25f, 0.5f, 0.25f}, 5},
        {"second triangle", {0.75f, 5, 0.6f}, {0, -1, 0}, 1, {0.75f, 0.6f}, {0.25f, 0.35f, 0.4f}, 5},
        {"slanted ray", {0, 1, 0}, Vector3(0.4f, -1, 0.4f), 0, {0.4f, 0.4f}, {0.2f, 0.4f, 0.4f}, std::sqrt(1.32f)},
        {"outside the quad", {1.5f, 5, 0.5f}, {0, -1, 0}, -1, {}, {}, 0},
        {"back face from below", {0.25f, -5, 0.5f}, {0, 1, 0}, -1, {}, {}, 0}}},
      // Turned a quarter round y, stretched 2 along x and 4 along z, moved to x = 10:
      // local (0.25, 0, 0.5) lies at world (12, 0, -0.5).
      {quad, {10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 1, 4},
       {{"transformed", {12, 5, -0.5f}, {0, -1, 0}, 0, {0.25f, 0.5f}, {0.25f, 0.5f, 0.25f}, 5}}},
      // The raised copy is the second sub-mesh: its triangles count on from the first's.
      {layered, {}, {}, {1, 1, 1},
       {{"upper sub-mesh", {0.75f, 5, 0.6f}, {0, -1, 0}, 3, {0.375f, 0.3f}, {0.25f, 0.35f, 0.4f}, 4}}},
  };
  for (const Setup& setup : setups) {
    MeshCollider* collider = Place(setup.mesh, setup.at, setup.turn, setup.scale);
    for (const MeshCase& c : setup.cases) {
      SCOPED_TRACE(c.name);
      RaycastHit hit;
      const bool got = Physics::Raycast(c.origin, c.direction, hit);
      ASSERT_EQ(got, c.triangle >= 0);
      if (!got) continue;
      EXPECT_EQ(hit.collider.get(), collider);
      EXPECT_EQ(hit.triangleIndex, c.triangle);
      EXPECT_NEAR((hit.textureCoord - c.uv).magnitude(), 0, 1e-5f) << hit.textureCoord;
      EXPECT_NEAR((hit.textureCoord2 - Vector2(0.5f, 0.5f)).magnitude(), 0, 1e-5f);
      EXPECT_NEAR((hit.barycentricCoordinate - c.barycentric).magnitude(), 0, 1e-5f) << hit.barycentricCoordinate;
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
      EXPECT_NEAR((hit.normal - Vector3::up()).magnitude(), 0, 1e-5f) << hit.normal;
    }
    // The setups share a scene and two of them lie at the same place, so the old collider has to
    // be gone before the next is placed.
    Object::DestroyImmediate(collider->gameObject());
  }
}

TEST_F(MeshColliderTest, BackFacesOnlyWhenAsked) {
  auto quad = Quad();
  Place(quad);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vector3(0.25f, -5, 0.5f), Vector3::up(), hit));
  Physics::SetQueriesHitBackfaces(true);
  ASSERT_TRUE(Physics::Raycast(Vector3(0.25f, -5, 0.5f), Vector3::up(), hit));
  EXPECT_NEAR(hit.normal.y, -1, 1e-5f) << "the normal faces the ray";
  EXPECT_NEAR((hit.textureCoord - Vector2(0.25f, 0.5f)).magnitude(), 0, 1e-5f);
}

TEST_F(MeshColliderTest, EditedMeshIsSeenAtTheNextQuery) {
  auto quad = Quad();
  Place(quad);
  EXPECT_TRUE(Physics::Raycast(Vector3(0.5f, 5, 0.5f), Vector3::down()));
  auto verts = quad->vertices();
  // This changes a local copy; the collider is told nothing, and the mesh learns of it through
  // SetVertices. The second ray starts at y = 50 because one from y = 5 would begin below the
  // moved quad.
  for (auto& v : verts) v.y += 10;
  quad->SetVertices(verts);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, 50, 0.5f), Vector3::down(), hit));
  EXPECT_NEAR(hit.point.y, 10, 1e-5f);
}

TEST_F(MeshColliderTest, TakesTheMeshOfItsFilterAndIgnoresAMissingMesh) {
  auto quad = Quad();
  GameObject* go = GameObject::Create("filtered");
  go->AddComponent<MeshFilter>()->SetSharedMesh(quad.get());
  auto* collider = go->AddComponent<MeshCollider>();
  EXPECT_EQ(collider->sharedMesh(), quad.get());
  EXPECT_TRUE(Physics::Raycast(Vector3(0.5f, 5, 0.5f), Vector3::down()));
  // The filter still holds the quad, so the miss shows that a mesh cleared by hand is not fetched
  // from the filter again.
  collider->SetSharedMesh(nullptr);
  EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, 5, 0.5f), Vector3::down()));
}

TEST_F(MeshColliderTest, BodiesLandOnAMeshFloor) {
  auto quad = Quad();
  // Scaled by 10 and moved by -5, the quad covers -5 to 5 on x and z. The ball comes down close to
  // the diagonal shared by the two triangles, while the crate lands wholly on the second.
  Place(quad, {-5, 0, -5}, {}, {10, 1, 10});
  Rigidbody* ball = Sphere({0.3f, 2, 0.2f}, 0.5f)->gameObject()->AddComponent<Rigidbody>();
  Rigidbody* crate = Box({2, 2, 2}, {1, 1, 1})->gameObject()->AddComponent<Rigidbody>();
  // The bodies fall 1.5 before touching, about 0.55 s under gravity of 9.81; 150 frames of 0.02
  // give 3 s, enough to settle as well.
  engine.RunFrames(150, 0.02);
  EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.01f);
}

}  // namespace
}  // namespace eng::testing
