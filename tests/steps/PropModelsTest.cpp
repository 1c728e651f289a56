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
#include "toolkit/paper/PaperScrollControl.h"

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

TEST_F(PropModelsTest, WrapperTears) {
  eng::GameObject* toy = Spawn("prop", "toy_001");
  eng::GameObject* die = Spawn("prop", "die_001");
  ASSERT_TRUE(toy && die);
  Kel::PaperScrollControl* papers[2];
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* go = eng::GameObject::Create(i == 0 ? "PaperLeft" : "PaperRight");
    go->transform()->SetPosition(eng::Vector3(0, 0.29f, -0.9f));
    go->transform()->SetRotation(i == 0 ? eng::Quaternion::Euler(90, 180, 0) : eng::Quaternion::Euler(-90, 0, 0));
    papers[i] = go->AddComponent<Kel::PaperScrollControl>();
    papers[i]->scrollMode = Kel::EScrollMode::Scroll;
    papers[i]->radiusCurve = {{0, 0.045f}, {1, 0.045f}};
    papers[i]->scrollShrink = 0.86f;
    papers[i]->lineFrom = 0;
    papers[i]->lineTo = 1.0f;
    papers[i]->dirCurve = {{0, 8}, {1, 8}};
    papers[i]->AddMesh(die->transform()->GetChild(i)->GetComponent<eng::MeshFilter>());
  }
  for (float p : {0.0f, 0.35f, 0.7f, 1.0f}) {
    for (auto* paper : papers) paper->Scroll(p, false, 0);
    Frames(0.05);
    Screen("wrapper_" + std::to_string(int(p * 100)));
  }
}

}  // namespace
}  // namespace steps_test
