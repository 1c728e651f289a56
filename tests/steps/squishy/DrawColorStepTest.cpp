// Free drawing on the game scene: a toy of two parts (the two halves of a square, one
// sub-mesh each) gets a texture per part, and each press starts a spreading spot there.
#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "paint/draw/DrawColorCtrl.h"
#include "paint/effects/ColorDiffusion.h"
#include "paint/toys/ColorMgr.h"
#include "steps/squishy/DrawColorStep.h"
#include "tests/steps/MakingStepTest.h"

namespace making_test {
namespace {

using Kel::DrawColorCtrl;

// Runs the free-drawing step against a toy and a paint controller that the fixture builds itself.
// SetUp makes the toy and a holder for the controller and its diffusion, Start hands both to the
// step as chart parameters, and the tests then press on the screen and read the controller's
// textures and the diffusion's spots. The toy's components get raw pointers to mesh, picture and
// materials, so the fixture's shared pointers must live as long as the toy uses them.
class DrawColorStepTest : public MakingStepTest {
 protected:
  void SetUp() override {
    MakingStepTest::SetUp();
    // A fatal assertion leaves just the function it fails in, so control comes back here even
    // after the base SetUp has failed; MakeToy would then read a level that may not be there.
    if (HasFatalFailure()) return;
    MakeToy();
    holder = eng::GameObject::Create("DrawColorCtrl");
    // The holder is inactive while its components are added, so colorDiff is set before the step
    // switches the holder on; the first test checks that switch.
    holder->SetActive(false);
    paintMaterial = std::make_shared<eng::Material>(eng::Shader::Find(std::string(Kel::ColorDiffusion::kShaderName)));
    auto* diffusion = holder->AddComponent<Kel::ColorDiffusion>();
    diffusion->SetPaintMaterial(paintMaterial.get());
    ctrl = holder->AddComponent<DrawColorCtrl>();
    ctrl->colorDiff = eng::Ref<Kel::ColorDiffusion>(diffusion);
  }

  // A 2 × 2 square facing the camera; the upper-left half is part 0, the lower-right part 1.
  void MakeToy() {
    mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetSubMeshCount(2);
    // Three indices per part: part 0 takes indices 0 to 2 and part 1 starts at index 3, the
    // indexStart the first test expects.
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    mesh->RecalculateNormals();
    toy = eng::GameObject::Create("Toy");
    toy->SetLayer(kDrawPaintLayer);
    toy->transform()->SetPosition(level->DiyPrefabPos->position() + eng::Vector3(0, 1, 0));
    toy->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh.get());
    toy->AddComponent<eng::MeshCollider>()->SetSharedMesh(mesh.get());
    picture = std::make_shared<eng::Texture2D>(4, 4, eng::TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, eng::Color(0.5f, 1, 1, 1));
    picture->Apply();
    // The first test works out its expected colours from these: part 0 shows (0.5, 1, 1) times (1,
    // 0.5, 0.5), which is (0.5, 0.5, 0.5), and part 1 has no picture, so its texture must hold
    // plain (0, 0.8, 0).
    for (const eng::Color& c : {eng::Color(1, 0.5f, 0.5f, 1), eng::Color(0, 0.8f, 0, 1)}) {
      materials.push_back(std::make_shared<eng::Material>(eng::Shader::Find("Standard")));
      materials.back()->SetColor("_Color", c);
    }
    materials[0]->SetTexture("_MainTex", picture.get());
    toy->AddComponent<eng::MeshRenderer>()->SetSharedMaterials({materials[0].get(), materials[1].get()});
  }

  StepFlowchart* Start() {
    step = std::make_shared<Kel::DrawColorStep>();
    StepFlowchart* chart = Chart(step, {Object("DrawColorCtrlGo", holder), Object("GoModel", toy)});
    chart->Begin();
    Frame();
    return chart;
  }
  // Asks the renderer and not the fixture's list, so it returns what the toy really uses after the
  // step has worked on it.
  eng::Material* PartMaterial(int part) const { return toy->GetComponent<eng::MeshRenderer>()->materials()[size_t(part)]; }
  // The middle of part 0 (upper left) or part 1 (lower right) in world space.
  eng::Vector3 PartPoint(int part) const {
    // Half a unit from the centre each way lies well inside a triangle: part 0 holds the points
    // with y above x, part 1 those with y below x.
    return toy->transform()->position() + (part == 0 ? eng::Vector3(-0.5f, 0.5f, 0) : eng::Vector3(0.5f, -0.5f, 0));
  }
  size_t Spots() const { return ctrl->colorDiff->lines().size(); }

  std::shared_ptr<eng::Mesh> mesh;
  std::shared_ptr<eng::Texture2D> picture;
  std::vector<std::shared_ptr<eng::Material>> materials;
  eng::GameObject* toy = nullptr;
  eng::GameObject* holder = nullptr;
  std::shared_ptr<eng::Material> paintMaterial;
  DrawColorCtrl* ctrl = nullptr;
  std::shared_ptr<Kel::DrawColorStep> step;
};

TEST_F(DrawColorStepTest, EachPartGetsItsOwnTextureStartingFromWhatItShowed) {
  Start();
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_EQ(ctrl->ToyModel.get(), toy);
  ASSERT_EQ(ctrl->renderList().size(), 2u);
  ASSERT_EQ(ctrl->subMeshList().size(), 2u);
  EXPECT_EQ(ctrl->subMeshList()[1].indexStart, 3);
  for (int part = 0; part < 2; ++part) {
    eng::RenderTexture* texture = ctrl->renderList()[size_t(part)];
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(PartMaterial(part)->GetTexture("_MainTex"), texture);
    EXPECT_EQ(PartMaterial(part)->GetColor("_Color"), eng::Color::white()) << "the colour now lies in the texture";
  }
  EXPECT_EQ(Share(*ctrl->renderList()[1], eng::Color(0, 0.8f, 0, 1)), 1) << "the part's former colour";
  EXPECT_EQ(Share(*ctrl->renderList()[0], eng::Color(0.5f, 0.5f, 0.5f, 1)), 1) << "its picture, tinted by its colour";
  const eng::Color first = Kel::ColorMgr::Instance()->m_toyColors.front();
  EXPECT_TRUE(Near(ctrl->DrawColor, first)) << "the first colour of the list";
  EXPECT_TRUE(FinishShown());
}

TEST_F(DrawColorStepTest, APressStartsASpotThatSpreadsOverThePartItHit) {
  Start();
  const eng::Color violet(0.6f, 0.2f, 0.9f, 1);
  SelectColour(violet);
  EXPECT_TRUE(Near(ctrl->DrawColor, violet));
  const eng::Vector2 at = ScreenOf(PartPoint(1));
  Finger(eng::TouchPhase::Began, at.x, at.y);
  EXPECT_EQ(Spots(), 1u);
  for (int i = 1; i <= 10; ++i) Finger(eng::TouchPhase::Moved, at.x - 8 * i, at.y + 8 * i);
  EXPECT_EQ(Spots(), 1u) << "holding and dragging paints nothing more";
  Finger(eng::TouchPhase::Ended, at.x - 80, at.y + 80);
  const float early = Share(*ctrl->renderList()[1], violet);
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 0.5f) << "a spot still spreading";
  FramesFor(1.1);
  EXPECT_GT(Share(*ctrl->renderList()[1], violet), 0.99f) << "after a second it has spread over the part";
  EXPECT_EQ(Share(*ctrl->renderList()[0], violet), 0) << "the other part is untouched";

  // The square reaches 1 unit to each side of its centre, so 3 units to the right is 2 units clear
  // of its edge.
  TapWorld(toy->transform()->position() + eng::Vector3(3, 0, 0));
  EXPECT_EQ(Spots(), 0u) << "a press beside the toy paints nothing (the old spot is over)";
  Tap(LevelScreen()->view->m_pl_color_item.get());
  EXPECT_EQ(Spots(), 0u) << "nor does a press on the colour list";
}

TEST_F(DrawColorStepTest, TheFinishEndsTheStepAndASecondRunKeepsTheTextures) {
  StepFlowchart* chart = Start();
  // A copy, taken before the second run; comparing the pointers afterwards shows that the textures
  // are the same ones, not just as many.
  const std::vector<eng::RenderTexture*> textures = ctrl->renderList();
  TapFinish();
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_FALSE(GameSceneTest::Shown(LevelScreen()->view->m_pl_color_item.get())) << "the list is closed";
  chart->Back(2);  // the free drawing again
  Frame();
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_EQ(ctrl->renderList(), textures) << "the component started once";
}

TEST_F(DrawColorStepTest, TheTexturesAreGivenBackWhenTheToyGoes) {
  Start();
  eng::Ref<eng::RenderTexture> kept(ctrl->renderList()[0]);
  ASSERT_TRUE(kept);
  eng::Object::Destroy(toy);
  // MakeToy appends to this list but uses entries 0 and 1, so without the clearing the second toy
  // would get the first toy's materials.
  materials.clear();
  Frame();
  Frame();
  EXPECT_TRUE(ctrl->renderList().empty());
  EXPECT_TRUE(ctrl->subMeshList().empty());
  TapWorld(level->DiyPrefabPos->position());
  EXPECT_EQ(Spots(), 0u);

  // A toy given afterwards gets textures of its own.
  MakeToy();
  // The step has already begun and handed over the first toy, so the test gives the controller
  // this one itself; one frame must be enough to build its textures.
  ctrl->ToyModel = eng::Ref<eng::GameObject>(toy);
  Frame();
  ASSERT_EQ(ctrl->renderList().size(), 2u);
  EXPECT_EQ(PartMaterial(1)->GetTexture("_MainTex"), ctrl->renderList()[1]);
}

}  // namespace
}  // namespace making_test
