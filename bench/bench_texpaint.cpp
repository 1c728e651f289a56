// A brush dab and the counter update it causes, on a 1024 x 1024 paintable texture with a
// channel counter, on one thread. Texture-space dabs, and world-space dabs through a
// 32 x 32-cell grid mesh (2,048 triangles) spanning the texture. The argument is the dab's
// radius in texels; the dabs walk across the texture in alternating colours, so every dab
// changes the texels it covers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "pkg/texpaint/ChannelCounter.h"
#include "pkg/texpaint/PaintSphere.h"
#include "pkg/texpaint/PaintableTexture.h"

using namespace eng;
using namespace pkg::texpaint;

namespace {

constexpr int kSize = 1024;
constexpr int kCells = 32;

// A flat grid over x, y in [-1, 1] with texture coordinates 0..1 across it.
std::shared_ptr<Mesh> GridMesh() {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  for (int y = 0; y <= kCells; ++y)
    for (int x = 0; x <= kCells; ++x) {
      const float u = float(x) / kCells, v = float(y) / kCells;
      vertices.push_back({u * 2 - 1, v * 2 - 1, 0});
      uv.push_back({u, v});
    }
  for (int y = 0; y < kCells; ++y)
    for (int x = 0; x < kCells; ++x) {
      const int i = y * (kCells + 1) + x;
      triangles.insert(triangles.end(), {i, i + kCells + 1, i + kCells + 2, i, i + kCells + 2, i + 1});
    }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetUV(std::move(uv));
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  return mesh;
}

struct PaintScene {
  Engine engine;
  std::shared_ptr<Mesh> mesh = GridMesh();
  std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
  PaintableTexture* texture = nullptr;
  ChannelCounter* counter = nullptr;
  PaintSphere* painter = nullptr;

  PaintScene() {
    engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("bench");
    GameObject* go = GameObject::Create("toy");
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh.get());
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material.get());
    texture = go->AddComponent<PaintableTexture>();
    texture->SetSize(kSize, kSize);
    counter = go->AddComponent<ChannelCounter>();
    painter = GameObject::Create("painter")->AddComponent<PaintSphere>();
    engine.RunFrame(1.0 / 60);
    benchmark::DoNotOptimize(counter->RatioR());
  }
};

// The i-th dab's centre in texture coordinates: a walk over the middle of the texture.
Vector2 Walk(int i) { return {0.2f + 0.6f * float((i * 37) % 101) / 100.0f, 0.2f + 0.6f * float((i * 53) % 97) / 96.0f}; }

Brush BrushOf(int i) {
  Brush brush;
  brush.color = i % 2 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1);
  brush.hardness = 0.5f;
  return brush;
}

void BM_TextureSpaceDabAndCount(benchmark::State& state) {
  PaintScene scene;
  const float radius = float(state.range(0)) / kSize;
  int i = 0;
  for (auto _ : state) {
    scene.texture->PaintCircle(Walk(i), radius, BrushOf(i));
    benchmark::DoNotOptimize(scene.counter->RatioR());
    ++i;
  }
}
BENCHMARK(BM_TextureSpaceDabAndCount)->Arg(16)->Arg(51)->Arg(102)->Unit(benchmark::kMicrosecond);

void BM_WorldSpaceDabAndCount(benchmark::State& state) {
  PaintScene scene;
  const float radius = 2.0f * float(state.range(0)) / kSize;  // the grid is 2 units across
  DabScratch scratch;
  int i = 0;
  for (auto _ : state) {
    const Vector2 uv = Walk(i);
    scene.texture->PaintBall({uv.x * 2 - 1, uv.y * 2 - 1, 0}, radius, BrushOf(i), scratch);
    benchmark::DoNotOptimize(scene.counter->RatioR());
    ++i;
  }
}
BENCHMARK(BM_WorldSpaceDabAndCount)->Arg(16)->Arg(51)->Arg(102)->Unit(benchmark::kMicrosecond);

}  // namespace
