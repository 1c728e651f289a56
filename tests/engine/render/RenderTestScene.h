#pragma once
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"

namespace eng::test {

// An engine with a loaded scene and helpers to place a camera and meshes.
class RenderScene {
 public:
  RenderScene() {
    engine.scenes().RegisterScene("render", [](Scene&) { return true; });
    engine.scenes().LoadScene("render");
  }

  Camera* AddCamera(RenderTexture* target, bool orthographic = false) {
    GameObject* go = GameObject::Create("Camera");
    Camera* c = go->AddComponent<Camera>();
    c->SetOrthographic(orthographic);
    c->SetClearFlags(CameraClearFlags::SolidColor);
    c->SetBackgroundColor(Color(0, 0, 0, 1));
    c->SetTargetTexture(target);
    return c;
  }

  GameObject* AddMesh(const std::shared_ptr<Mesh>& mesh, Material* material, const Vector3& position) {
    GameObject* go = GameObject::Create("Mesh");
    go->transform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh.get());
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    meshes.push_back(mesh);
    return go;
  }

  std::shared_ptr<Material> UnlitColor(const Color& c) {
    auto m = std::make_shared<Material>(Shader::Find("Unlit/Color"));
    m->SetColor(c);
    materials.push_back(m);
    return m;
  }

  std::shared_ptr<Material> Transparent(const Color& c) {
    auto m = std::make_shared<Material>(Shader::Find("Unlit/Transparent"));
    m->SetColor(c);
    materials.push_back(m);
    return m;
  }

  // A unit cube centred on the origin, faces wound clockwise seen from outside.
  static std::shared_ptr<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v;
    std::vector<int> t;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
      // Two axes spanning the face so that (u, w, n) is left-handed like (x, y, z).
      const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3::Cross(Vector3::up(), n);
      const Vector3 w = Vector3::Cross(n, u);
      const int base = int(v.size());
      const Vector3 c = n * 0.5f;
      v.push_back(c - u * 0.5f - w * 0.5f);
      v.push_back(c - u * 0.5f + w * 0.5f);
      v.push_back(c + u * 0.5f + w * 0.5f);
      v.push_back(c + u * 0.5f - w * 0.5f);
      // Clockwise seen from outside: the face normal Cross(b - a, c - a) points out.
      if (Vector3::Dot(Vector3::Cross(v[base + 1] - v[base], v[base + 2] - v[base]), n) > 0)
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      else
        t.insert(t.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->SetVertices(v);
    mesh->SetTriangles(t, 0);
    mesh->RecalculateNormals();
    return mesh;
  }

  // A w × h quad in the xy plane facing -z (toward a camera looking along +z).
  static std::shared_ptr<Mesh> Quad(float w, float h) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    return mesh;
  }

  Engine engine;
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace eng::test
