// The paper scroll's rebuild while the finger tears a wrapper: one mould half of 4,096
// vertices, half of them past the mark line, in each mode.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "toolkit/paper/PaperScrollControl.h"

namespace {

// Times Scroll followed by Update on a paper scroll control that holds one flat mesh. Half64
// builds the mesh, a MeshFilter carries it, and AddMesh hands that filter to the control before
// the loop. The benchmark argument picks the mode, 0 for tear and 1 for scroll.
std::shared_ptr<eng::Mesh> Half64() {
  const int n = 64;
  std::vector<eng::Vector3> v;
  // Dividing by n - 1 puts the last vertices exactly on the edges: x runs from 0 to 5 and z from
  // -1 to 1.
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) v.emplace_back(x * 5.0f / (n - 1), 0, z * 2.0f / (n - 1) - 1);
  std::vector<int> tris;
  for (int z = 0; z + 1 < n; ++z)
    for (int x = 0; x + 1 < n; ++x) {
      const int i = z * n + x;
      tris.insert(tris.end(), {i, i + n, i + 1, i + n, i + n + 1, i + 1});
    }
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->SetVertices(v);
  mesh->SetTriangles(tris);
  return mesh;
}

}  // namespace

static void BM_PaperScrollFrame4k(benchmark::State& state) {
  eng::Engine engine;
  engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
  engine.scenes().LoadScene("bench");
  std::shared_ptr<eng::Mesh> mesh = Half64();
  eng::GameObject* half = eng::GameObject::Create("half");
  half->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh.get());
  auto* scroll = eng::GameObject::Create("scroll")->AddComponent<Kel::PaperScrollControl>();
  scroll->scrollMode = state.range(0) ? Kel::EScrollMode::Scroll : Kel::EScrollMode::Tear;
  scroll->AddMesh(half->GetComponent<eng::MeshFilter>());
  float progress = 0.5f;
  for (auto _ : state) {
    // Progress moves on each pass, so no two successive calls ask for the same state. It climbs in
    // steps of 0.001 until it is past 0.6, then drops back to 0.4.
    progress = progress > 0.6f ? 0.4f : progress + 0.001f;
    scroll->Scroll(progress, true, 0);
    scroll->Update();
  }
  state.SetItemsProcessed(state.iterations() * mesh->vertexCount());
  state.SetLabel(state.range(0) ? "scroll" : "tear");
}
BENCHMARK(BM_PaperScrollFrame4k)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
