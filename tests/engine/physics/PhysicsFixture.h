/*
 * Gives physics tests a running engine with an empty scene loaded, plus helpers that create an
 * object, place it and return its new collider.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng::testing {

// An engine with a loaded scene and helpers that place colliders.
class PhysicsFixture : public ::testing::Test {
 protected:
  // The engine member is built before this body runs, so it already exists when the scene is
  // registered. Registering comes first because the load finds the scene by name.
  PhysicsFixture() {
    SceneManager::Get().RegisterScene("main", [](Scene&) { return true; });
    SceneManager::Get().LoadScene("main");
  }
  // Clears names given through LayerMask::SetLayerName, so that a layer named in one test does not
  // show up in the next.
  ~PhysicsFixture() override { LayerMask::ResetLayerNames(); }

  BoxCollider* Box(const Vector3& at, const Vector3& size, const char* name = "box") {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  SphereCollider* Sphere(const Vector3& at, float radius, const char* name = "sphere") {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    return s;
  }
  // A ground slab whose top face is y = 0.
  BoxCollider* Floor() { return Box({0, -0.5f, 0}, {40, 1, 40}, "floor"); }

  Engine engine;
};

}  // namespace eng::testing
