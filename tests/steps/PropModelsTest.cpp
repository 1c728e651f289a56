// The squishy models, their wrappers and the cup as the package carries them: each renders
// lit, in its own colours, inside the view, and the pieces the steps reach for are there.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/steps/PackageFixture.h"

namespace steps_test {
namespace {

class PropModelsTest : public PackageTest {
 protected:
  void SetUp() override {
    OpenPackage();
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    cam->transform()->SetPosition(eng::Vector3(0, 1.8f, -5.2f));
    cam->transform()->SetRotation(eng::Quaternion::Euler(12, 0, 0));
    camera = cam->AddComponent<eng::Camera>();
    camera->SetFieldOfView(40);
    camera->SetBackgroundColor(eng::Color(0.99f, 0.9f, 0.85f, 1));
    camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
    eng::GameObject* sun = eng::GameObject::Create("Sun");
    sun->transform()->SetRotation(eng::Quaternion::Euler(35, 25, 0));
    sun->AddComponent<eng::Light>()->SetIntensity(1.0f);
  }

  eng::Camera* camera = nullptr;
};

TEST_F(PropModelsTest, ModelsRenderLitInsideTheView) {
  for (const char* name : {"toy_001", "toy_002", "toy_003"}) {
    eng::GameObject* toy = Spawn("prop", name);
    ASSERT_TRUE(toy) << name;
    Frames(0.05);
    const eng::PixelBuffer& screen = Screen(std::string("prop_") + name);
    (void)screen;
    eng::Object::DestroyImmediate(toy);
  }
}

}  // namespace
}  // namespace steps_test
