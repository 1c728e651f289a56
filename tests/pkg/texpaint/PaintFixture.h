/*
 * Sets up what the painting tests share: an engine with a loaded scene, an orthographic main
 * camera and a quad that can be painted. Quad() builds the mesh, materials, collider and paintable
 * textures together. A test then either paints on a texture directly or feeds mouse events at
 * world points and calls Frame() to have them handled. Texel() reads the result back as packed
 * bytes.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "pkg/texpaint/Paintable.h"
#include "pkg/texpaint/PaintableTexture.h"

namespace pkg::texpaint::testing {

// A 2 × 2 quad in the z = 0 plane facing a camera at z = -10 (orthographic), with texture
// coordinates running 0..1 across it: world (x, y) is uv ((x + 1) / 2, (y + 1) / 2). With
// `split` its two triangles are two sub-meshes, each with its own material.
inline std::shared_ptr<eng::Mesh> QuadMesh(bool split = false) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->SetName("quad");
  // This order makes the cross product of a triangle's first two edges point along -z, towards the
  // camera.
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetUV2({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  if (split) {
    // The split runs along the diagonal from (-1, -1) to (1, 1), with corners 0 and 2 in both
    // triangles. The sub-mesh count comes first so that index 1 exists when its triangle is set.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
  } else {
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

class PaintFixture : public ::testing::Test {
 protected:
  PaintFixture() {
    // The scene is loaded before any object is created, so that the camera and the later quads
    // have a scene to live in.
    engine.scenes().RegisterScene("paint", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("paint");
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<eng::Camera>();
    // Without perspective, a world point's x and y alone decide its screen position, whatever its
    // depth.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
  }

  // The quad as a paintable object with one paintable texture per sub-mesh (size × size).
  eng::GameObject* Quad(int size = 64, bool split = false, const char* name = "quad") {
    mesh = QuadMesh(split);
    eng::GameObject* go = eng::GameObject::Create(name);
    go->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh.get());
    auto* renderer = go->AddComponent<eng::MeshRenderer>();
    std::vector<eng::Material*> slots;
    // One material per sub-mesh, so that slot i of the renderer belongs to the PaintableTexture
    // given slot i below.
    for (int i = 0; i < (split ? 2 : 1); ++i) {
      materials.push_back(std::make_shared<eng::Material>(eng::Shader::Find("Unlit/Texture")));
      slots.push_back(materials.back().get());
    }
    renderer->SetSharedMaterials(slots);
    go->AddComponent<eng::MeshCollider>()->SetSharedMesh(mesh.get());
    for (int i = 0; i < (split ? 2 : 1); ++i) {
      auto* t = go->AddComponent<PaintableTexture>();
      t->SetSlot(i);
      // Slot and group get the same number: with `split`, a painter set to group 1 reaches only
      // the texture of slot 1. A size of 0 makes the texture take the size of the material's
      // picture.
      t->SetGroup(i);
      t->SetSize(size, size);
    }
    return go;
  }

  eng::Vector2 ScreenOf(const eng::Vector3& world) const {
    const eng::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void MoveTo(const eng::Vector3& world) {
    const eng::Vector2 s = ScreenOf(world);
    engine.input().Feed(eng::InputEvent::MouseMove(s.x, s.y));
  }
  void Press() { engine.input().Feed(eng::InputEvent::MouseButtonDown(0)); }
  void Release() { engine.input().Feed(eng::InputEvent::MouseButtonUp(0)); }
  void Frame() { engine.RunFrame(1.0 / 60); }

  // Rows follow v, so y = 0 is the quad's lower edge. Red is the lowest byte and alpha the
  // highest: opaque red reads 0xFF0000FF. x and y must lie inside the texture, as the index is not
  // checked.
  static uint32_t Texel(PaintableTexture* t, int x, int y) {
    const eng::PixelBuffer& p = t->Current()->colorBuffer();
    return p.rgba8()[size_t(y) * size_t(p.width()) + size_t(x)];
  }
  static uint32_t Alpha(uint32_t texel) { return texel >> 24; }

  eng::Engine engine;
  eng::Camera* camera = nullptr;
  // The components are handed raw pointers, so the fixture holds the mesh and the materials. Each
  // Quad() call replaces the mesh but adds to the materials.
  std::shared_ptr<eng::Mesh> mesh;
  std::vector<std::shared_ptr<eng::Material>> materials;
};

}  // namespace pkg::texpaint::testing
