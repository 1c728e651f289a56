// Ray casts against a 20,000-triangle mesh collider (the tree versus testing every triangle),
// and a physics step with bodies resting on the floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/ConvexShape.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace {

// A bumpy 100 x 100 grid of quads: 20,000 triangles over 10 x 10 units.
std::shared_ptr<eng::Mesh> Terrain() {
  // Counts quads per side. Neighbouring quads share corners, so each side has n + 1 vertices, 101
  // × 101 = 10,201 in all.
  const int n = 100;
  std::vector<eng::Vector3> v;
  std::vector<eng::Vector2> uv;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      const float fx = x * 0.1f, fz = z * 0.1f;
      v.emplace_back(fx, 0.2f * std::sin(fx * 3) * std::cos(fz * 2), fz);
      uv.emplace_back(float(x) / n, float(z) / n);
    }
  std::vector<int> tris;
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // Index of the quad's low corner, with rows n + 1 apart. For x = 2, z = 1 it is 103, giving
      // triangles (103, 204, 104) and (204, 205, 104). Both wind the same way.
      const int i = z * (n + 1) + x;
      tris.insert(tris.end(), {i, i + n + 1, i + 1, i + n + 1, i + n + 2, i + 1});
    }
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->SetIndexFormat(eng::IndexFormat::UInt32);
  mesh->SetVertices(v);
  mesh->SetUV(uv);
  mesh->SetTriangles(tris);
  return mesh;
}

struct Scene {
  eng::Engine engine;
  Scene() {
    // The loader creates nothing, so each benchmark starts from an empty scene and adds its own
    // objects.
    engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("bench");
  }
};

std::vector<eng::Ray> Rays() {
  std::vector<eng::Ray> rays;
  for (int i = 0; i < 256; ++i) {
    // A 16 × 16 grid of origins: i = 35 gives x = 1.88, z = 1.27. The largest start is 9.2, and
    // falling 5 units shifts a ray by 0.5 in x and 0.25 in z, so they all come down inside the 10
    // × 10 terrain.
    const float x = 0.05f + (i % 16) * 0.61f, z = 0.05f + (i / 16) * 0.61f;
    rays.emplace_back(eng::Vector3(x, 5, z), eng::Vector3(0.1f, -1, 0.05f));
  }
  return rays;
}

}  // namespace

static void BM_RaycastMesh20k(benchmark::State& state) {
  Scene scene;
  auto mesh = Terrain();
  eng::GameObject::Create("terrain")->AddComponent<eng::MeshCollider>()->SetSharedMesh(mesh.get());
  const auto rays = Rays();
  // Done before the loop so that the build stays out of the ray timings.
  eng::Physics::Raycast(rays[0]);  // builds the tree
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    eng::RaycastHit hit;
    hits += eng::Physics::Raycast(rays[i++ % rays.size()], hit);
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hit%"] = 100.0 * hits / state.iterations();
}
BENCHMARK(BM_RaycastMesh20k)->Unit(benchmark::kMicrosecond);

// The same rays against every triangle in turn: what the tree saves.
static void BM_RaycastMesh20kEveryTriangle(benchmark::State& state) {
  auto mesh = Terrain();
  const auto& v = mesh->vertices();
  const auto tris = mesh->triangles();
  const auto rays = Rays();
  size_t i = 0;
  for (auto _ : state) {
    const eng::Ray& ray = rays[i++ % rays.size()];
    // Nearest distance so far, and also the limit passed to the triangle test. The assignment on a
    // hit makes no comparison of its own, so it relies on that limit.
    float best = 1e30f;
    for (size_t t = 0; t < tris.size(); t += 3) {
      float d, u, w;
      if (eng::shapes::RaycastTriangle(v[tris[t]], v[tris[t + 1]], v[tris[t + 2]], ray, best, false, d, u, w)) best = d;
    }
    benchmark::DoNotOptimize(best);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastMesh20kEveryTriangle)->Unit(benchmark::kMicrosecond);

static void BM_BuildMeshTree20k(benchmark::State& state) {
  auto mesh = Terrain();
  const auto tris = mesh->triangles();
  for (auto _ : state) {
    // A new tree each iteration, so no build reuses an earlier one; destroying it is timed too.
    eng::MeshBvh tree;
    tree.Build(mesh->vertices(), tris);
    benchmark::DoNotOptimize(tree);
  }
}
BENCHMARK(BM_BuildMeshTree20k)->Unit(benchmark::kMillisecond);

// One fixed step of n balls and boxes resting on a floor.
static void BM_PhysicsStep(benchmark::State& state) {
  Scene scene;
  auto* floor = eng::GameObject::Create("floor")->AddComponent<eng::BoxCollider>();
  floor->SetSize({100, 1, 100});
  // The box is 1 high, so centring it at -0.5 puts its top face at y = 0.
  floor->transform()->SetPosition({0, -0.5f, 0});
  for (int i = 0; i < state.range(0); ++i) {
    eng::GameObject* go = eng::GameObject::Create("body");
    // Rows of 20, 2 units apart: i = 45 lands at x = -10, z = -16.
    go->transform()->SetPosition({float(i % 20) * 2 - 20, 0.5f, float(i / 20) * 2 - 20});
    if (i % 2) go->AddComponent<eng::SphereCollider>();
    else go->AddComponent<eng::BoxCollider>();
    go->AddComponent<eng::Rigidbody>();
  }
  // 0.4 s of simulated time passes untimed, letting contacts form before measuring.
  scene.engine.RunFrames(20, 0.02);
  for (auto _ : state) eng::Physics::Simulate(0.02f);
  // Counts bodies stepped, so the rates for 20 and 100 bodies compare directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);
