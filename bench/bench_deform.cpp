// The mesh deformer on a 10,000-vertex mesh: one frame of springs (with and without normals
// recomputed) and one force at a point.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "stepflow/deform/MeshDeformer.h"

namespace {

// Times the deformer's two entry points, Update and AddDeformingForce, by calling them directly on
// a flat grid. Grid100 builds the mesh and Rig puts it on an object with a MeshFilter and a
// deformer. Rig then runs one frame before it applies the first force, because the rest shape has
// to be taken from the undisturbed mesh.
std::shared_ptr<eng::Mesh> Grid100() {
  const int n = 100;  // 100 x 100 vertices
  std::vector<eng::Vector3> v;
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) v.emplace_back(x * 0.01f, 0, z * 0.01f);
  std::vector<int> tris;
  for (int z = 0; z + 1 < n; ++z)
    for (int x = 0; x + 1 < n; ++x) {
      // The loops stop one short because the last row and column start no square. Square 0 gives
      // triangles (0, 100, 1) and (100, 101, 1).
      const int i = z * n + x;
      tris.insert(tris.end(), {i, i + n, i + 1, i + n, i + n + 1, i + 1});
    }
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->SetVertices(v);
  mesh->SetTriangles(tris);
  return mesh;
}

struct Rig {
  eng::Engine engine;
  // The filter is handed a raw pointer, so this member keeps the mesh alive for the run.
  std::shared_ptr<eng::Mesh> mesh = Grid100();
  Kel::MeshDeformer* deformer = nullptr;
  explicit Rig(bool normals) {
    engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("bench");
    eng::GameObject* go = eng::GameObject::Create("toy");
    go->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh.get());
    deformer = go->AddComponent<Kel::MeshDeformer>();
    deformer->recalculateNormals = normals;
    engine.RunFrame(1.0 / 60);  // starts it: the rest shape is taken
    deformer->AddDeformingForce({0.5f, 0.1f, 0.5f}, 5);
  }
};

}  // namespace

static void BM_DeformerFrame10k(benchmark::State& state) {
  Rig rig(state.range(0) != 0);
  for (auto _ : state) rig.deformer->Update();
  state.SetItemsProcessed(state.iterations() * rig.mesh->vertexCount());
  state.SetLabel(state.range(0) ? "with normals" : "springs only");
}
BENCHMARK(BM_DeformerFrame10k)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_DeformingForce10k(benchmark::State& state) {
  Rig rig(false);
  // No Update runs in between, so the springs are not part of this time.
  for (auto _ : state) rig.deformer->AddDeformingForce({0.5f, 0.1f, 0.5f}, 5);
  state.SetItemsProcessed(state.iterations() * rig.mesh->vertexCount());
}
BENCHMARK(BM_DeformingForce10k)->Unit(benchmark::kMicrosecond);
