// The particle solver at the sizes the game uses: a step of 5,000 fluid particles settling in
// a mould, a step of a 2,000-particle soft body with its mesh skinned, each on one core and
// on all; and the fluid renderer's frame at 750 × 1334.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "pkg/softbody/FluidRenderer.h"
#include "pkg/softbody/ParticleEmitter.h"
#include "pkg/softbody/ParticleRenderer.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SoftBody.h"

namespace {

using eng::Vector3;
using pkg::softbody::ParticleEmitter;
using pkg::softbody::ParticleSolver;
using pkg::softbody::SoftBody;

struct Scene {
  eng::Engine engine;
  ParticleSolver* solver = nullptr;
  Scene() {
    engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("bench");
    solver = eng::GameObject::Create("Solver")->AddComponent<ParticleSolver>();
  }
  // Six walls round the inside [centre ± size / 2].
  void Mould(const Vector3& centre, const Vector3& size) {
    const float wall = 0.05f;
    for (int axis = 0; axis < 3; ++axis)
      for (float side : {-1.0f, 1.0f}) {
        Vector3 at = centre, extent = size + Vector3(2 * wall, 2 * wall, 2 * wall);
        at[axis] += side * (size[axis] * 0.5f + wall * 0.5f);
        extent[axis] = wall;
        eng::GameObject* go = eng::GameObject::Create("wall");
        go->transform()->SetPosition(at);
        go->AddComponent<eng::BoxCollider>()->SetSize(extent);
      }
  }
  // A block of fluid particles a spacing apart, lower corner at `from`.
  ParticleEmitter* Block(const Vector3& from, int nx, int ny, int nz, float spacing) {
    eng::GameObject* go = eng::GameObject::Create("Emitter");
    go->transform()->SetParent(solver->transform());
    go->SetActive(false);
    auto* emitter = go->AddComponent<ParticleEmitter>();
    pkg::softbody::FluidBlueprint bp;
    bp.capacity = nx * ny * nz;
    bp.particleSpacing = spacing;
    emitter->SetBlueprint(bp);
    go->SetActive(true);
    for (int z = 0; z < nz; ++z)
      for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
          emitter->EmitParticle(from + Vector3(float(x), float(y), float(z)) * spacing, Vector3::zero());
    return emitter;
  }
};

// A UV sphere: rings × segments quads.
std::shared_ptr<eng::Mesh> Sphere(float radius, int rings, int segments) {
  auto mesh = std::make_shared<eng::Mesh>();
  std::vector<Vector3> v, n;
  std::vector<int> t;
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      const float polar = std::numbers::pi_v<float> * float(r) / float(rings);
      const float around = 2 * std::numbers::pi_v<float> * float(s) / float(segments);
      const Vector3 d(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
      v.push_back(d * radius);
      n.push_back(d);
    }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const int a = r * (segments + 1) + s, b = a + segments + 1;
      t.insert(t.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  mesh->SetVertices(v);
  mesh->SetNormals(n);
  mesh->SetTriangles(t, 0);
  return mesh;
}

void SetThreads(const benchmark::State& state) { eng::RasterWorkers::Instance().SetThreadCount(int(state.range(0))); }

}  // namespace

// 5,000 fluid particles a step after a dam break in a 1 m mould (settling, so neighbours
// and wall contacts are as in a pour).
static void BM_FluidStep5000(benchmark::State& state) {
  SetThreads(state);
  Scene scene;
  scene.Mould({0, 0.5f, 0}, {1, 1, 1});
  scene.Block({-0.48f, 0.03f, -0.48f}, 20, 10, 25, 0.04f);
  for (int i = 0; i < 30; ++i) scene.solver->Step(0.02f);
  for (auto _ : state) scene.solver->Step(0.02f);
  state.counters["particles"] = scene.solver->activeParticleCount();
  state.counters["threads"] = eng::RasterWorkers::Instance().threadCount();
  eng::RasterWorkers::Instance().SetThreadCount(0);
}
BENCHMARK(BM_FluidStep5000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,728 fluid particles a step after falling into a round mould that collides through its
// 3,072-triangle mesh (as a mould of the game does with its full mesh).
static void BM_FluidStepMeshMould(benchmark::State& state) {
  SetThreads(state);
  Scene scene;
  auto mesh = Sphere(0.5f, 32, 48);
  eng::GameObject* mould = eng::GameObject::Create("mould");
  mould->AddComponent<eng::MeshCollider>()->SetSharedMesh(mesh.get());
  scene.Block({-0.22f, -0.35f, -0.22f}, 12, 12, 12, 0.04f);
  for (int i = 0; i < 30; ++i) scene.solver->Step(0.02f);
  for (auto _ : state) scene.solver->Step(0.02f);
  state.counters["particles"] = scene.solver->activeParticleCount();
  state.counters["triangles"] = double(scene.solver->colliders().shapeCount());
  state.counters["threads"] = eng::RasterWorkers::Instance().threadCount();
  eng::RasterWorkers::Instance().SetThreadCount(0);
}
BENCHMARK(BM_FluidStepMeshMould)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// A soft ball of about 2,000 particles resting on the floor, its 1,600-vertex mesh skinned.
static void BM_SoftBodyStep2000(benchmark::State& state) {
  SetThreads(state);
  Scene scene;
  eng::GameObject* floor = eng::GameObject::Create("floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<eng::BoxCollider>()->SetSize({10, 1, 10});
  auto mesh = Sphere(0.39f, 32, 48);
  eng::GameObject* go = eng::GameObject::Create("Softbody");
  go->transform()->SetParent(scene.solver->transform());
  go->transform()->SetPosition({0, 0.4f, 0});
  go->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh.get());
  go->SetActive(false);
  SoftBody* body = go->AddComponent<SoftBody>();
  body->SetParticleSpacing(0.05f);
  go->SetActive(true);
  for (int i = 0; i < 30; ++i) scene.solver->Step(0.02f);
  for (auto _ : state) {
    scene.solver->Step(0.02f);
    scene.solver->UpdateRenderState(1.0f);
  }
  state.counters["particles"] = scene.solver->activeParticleCount();
  state.counters["vertices"] = mesh->vertexCount();
  state.counters["threads"] = eng::RasterWorkers::Instance().threadCount();
  eng::RasterWorkers::Instance().SetThreadCount(0);
}
BENCHMARK(BM_SoftBodyStep2000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The camera's frame with 5,000 fluid particles filling the lower half of a 750 × 1334 view.
static void BM_FluidRenderFrame(benchmark::State& state) {
  SetThreads(state);
  Scene scene;
  scene.Mould({0, 0.5f, 0}, {1, 1, 1});
  ParticleEmitter* emitter = scene.Block({-0.48f, 0.03f, -0.48f}, 20, 10, 25, 0.04f);
  for (int i = 0; i < 30; ++i) scene.solver->Step(0.02f);
  scene.solver->UpdateRenderState(1.0f);
  auto* renderer = emitter->gameObject()->AddComponent<pkg::softbody::ParticleRenderer>();
  renderer->SetParticleColor(eng::Color(0.9f, 0.4f, 0.6f, 1));
  auto target = std::make_shared<eng::RenderTexture>(750, 1334, 24);
  eng::GameObject* cameraObject = eng::GameObject::Create("Camera");
  cameraObject->transform()->SetPosition({0, 0.9f, -1.6f});
  cameraObject->transform()->SetEulerAngles({25, 0, 0});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetTargetTexture(target.get());
  camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
  auto* fluid = cameraObject->AddComponent<pkg::softbody::FluidRenderer>();
  fluid->AddParticleRenderer(renderer);
  for (auto _ : state) camera->Render();
  state.counters["threads"] = eng::RasterWorkers::Instance().threadCount();
  eng::RasterWorkers::Instance().SetThreadCount(0);
}
BENCHMARK(BM_FluidRenderFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
