#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "pkg/softbody/ParticleEmitter.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SoftBody.h"
#include "pkg/softbody/SolverFixedUpdater.h"

namespace pkg::softbody::testing {

using eng::Vector3;
using eng::Vector4;

inline Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }

// An engine with a loaded scene, a solver at the origin and helpers for moulds and bodies.
class SolverFixture : public ::testing::Test {
 protected:
  SolverFixture() {
    engine.scenes().RegisterScene("main", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("main");
    eng::GameObject* go = eng::GameObject::Create("Solver");
    solver = go->AddComponent<ParticleSolver>();
  }

  // A closed box of six walls `wall` thick round the inside [centre ± size / 2].
  void BoxMould(const Vector3& centre, const Vector3& size, float wall = 0.02f) {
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

  // A box mesh of the given size round the origin, faces wound so their normals point out.
  static std::shared_ptr<eng::Mesh> BoxMesh(const Vector3& size) {
    auto mesh = std::make_shared<eng::Mesh>();
    std::vector<Vector3> v, normals;
    std::vector<int> t;
    const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : axes) {
      const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3::Cross(Vector3::up(), n);
      const Vector3 w = Vector3::Cross(n, u);
      const int base = int(v.size());
      auto corner = [&](float a, float b) { return Vector3::Scale(n * 0.5f + u * a + w * b, size); };
      v.insert(v.end(), {corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)});
      normals.insert(normals.end(), 4, n);
      if (Vector3::Dot(Vector3::Cross(v[base + 1] - v[base], v[base + 2] - v[base]), n) > 0)
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      else
        t.insert(t.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->SetVertices(v);
    mesh->SetNormals(normals);
    mesh->SetTriangles(t, 0);
    return mesh;
  }

  // A soft cube of the given edge under the solver, at `at`, shown through a mesh filter.
  SoftBody* SoftCube(float edge, const Vector3& at, float spacing = 0.05f, const char* name = "Softbody") {
    meshes.push_back(BoxMesh(Vector3(edge, edge, edge)));
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetParent(solver->transform());
    go->transform()->SetPosition(at);
    go->AddComponent<eng::MeshFilter>()->SetSharedMesh(meshes.back().get());
    go->SetActive(false);  // settings first, then the body is made when enabled
    SoftBody* body = go->AddComponent<SoftBody>();
    body->SetParticleSpacing(spacing);
    return body;
  }

  // An emitter under the solver at `at` streaming along `direction`.
  ParticleEmitter* Emitter(const Vector3& at, const Vector3& direction, int capacity, float spacing = 0.05f) {
    eng::GameObject* go = eng::GameObject::Create("Emitter");
    go->transform()->SetParent(solver->transform());
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(eng::Quaternion::LookRotation(direction));
    go->SetActive(false);
    ParticleEmitter* emitter = go->AddComponent<ParticleEmitter>();
    FluidBlueprint bp;
    bp.capacity = capacity;
    bp.particleSpacing = spacing;
    emitter->SetBlueprint(bp);
    return emitter;
  }

  void Steps(int count, float dt = 0.02f) {
    for (int i = 0; i < count; ++i) solver->Step(dt);
  }

  // Volume enclosed by a closed triangle mesh (its own space).
  static float MeshVolume(const eng::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const std::vector<int> t = mesh.triangles();
    double volume = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
      volume += Vector3::Dot(v[size_t(t[i])], Vector3::Cross(v[size_t(t[i + 1])], v[size_t(t[i + 2])]));
    return float(std::fabs(volume) / 6.0);
  }

  eng::Engine engine;
  ParticleSolver* solver = nullptr;
  std::vector<std::shared_ptr<eng::Mesh>> meshes;
};

}  // namespace pkg::softbody::testing
