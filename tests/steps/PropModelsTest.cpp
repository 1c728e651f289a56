// The squishy models and their wrappers as the package carries them: every model of the
// item table has its two templates and its icon; a model is the pieces the steps reach for
// (its renderer with a material per part, its preset part colours, the clear mould the soap
// fills) and renders lit, in its own colours, inside the view; a wrapper is two halves with
// meshes for the tearing to roll away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/data/DataSqlite.h"
#include "core/config/ConfigPool.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "paint/toys/ToyColorInfo.h"
#include "steps/squishy/StepChooseModel.h"
#include "tests/steps/PackageFixture.h"
#include "world/config/ItemConfig.h"
#include "world/state/EItemType.h"

namespace steps_test {
namespace {

constexpr int kMouldLayer = 20;  // seen by the fluid camera only
constexpr int kToyLayer = 21;    // hidden from the fluid camera

class PropModelsTest : public PackageTest {
 protected:
  void SetUp() override {
    OpenPackage();
    const std::string db = Kel::PathHelper::FullPathForFileName("Settings/config.db").FullPath();
    ASSERT_FALSE(db.empty());
    Kel::DataSqlite::Init(db);
    for (const auto& row : Kel::ConfigPool::Get<Kel::ItemConfig>()->datas)
      if (row->type == static_cast<int>(Kel::EItemType::kModel)) models.push_back(row);
  }

  std::vector<std::shared_ptr<Kel::ItemDefine>> models;
};

TEST_F(PropModelsTest, EveryModelOfTheTableHasItsTemplatesAndItsIcon) {
  ASSERT_EQ(models.size(), 3u);
  int locked = 0;
  for (const auto& row : models) {
    const int number = std::stoi(row->value);
    eng::GameObject* wrapper = Spawn("prop", Kel::StepChooseModel::WrapperName(number));
    eng::GameObject* toy = Spawn("prop", Kel::StepChooseModel::ModelName(number));
    ASSERT_TRUE(wrapper && toy) << row->id;
    EXPECT_NE(Kel::AssetBundleManager::LoadSprite(toy->transform(), "Customer", row->materials), nullptr) << row->id;
    locked += row->unlockType == 3;

    ASSERT_GE(wrapper->transform()->childCount(), 2) << row->id;
    for (int half = 0; half < 2; ++half) {
      auto* filter = wrapper->transform()->GetChild(half)->GetComponent<eng::MeshFilter>();
      ASSERT_TRUE(filter && filter->sharedMesh()) << row->id << " half " << half;
      EXPECT_GT(filter->sharedMesh()->vertexCount(), 100) << "enough vertices to roll smoothly";
    }

    auto* renderer = toy->GetComponent<eng::MeshRenderer>();
    auto* filter = toy->GetComponent<eng::MeshFilter>();
    ASSERT_TRUE(renderer && filter && filter->sharedMesh()) << row->id;
    EXPECT_EQ(toy->layer(), kToyLayer);
    EXPECT_EQ(int(renderer->sharedMaterials().size()), filter->sharedMesh()->subMeshCount()) << "a material per part";
    auto* presets = toy->GetComponent<Kel::ToyColorInfo>();
    ASSERT_TRUE(presets) << row->id;
    for (const auto& preset : presets->MatColors)
      EXPECT_LT(preset.matIndex, int(renderer->sharedMaterials().size())) << row->id;
    EXPECT_EQ(presets->FindMatColorByIndex(0), nullptr) << "the body takes the soap's colour";

    eng::Transform* mould = toy->transform()->Find("Mould");
    ASSERT_TRUE(mould) << row->id;
    EXPECT_EQ(mould->gameObject()->layer(), kMouldLayer);
    auto* hull = mould->GetComponent<eng::MeshCollider>();
    ASSERT_TRUE(hull && hull->sharedMesh()) << row->id;
    // The mould holds the whole body, and its hull stays coarse for the fluid's sake.
    const eng::Bounds body = filter->sharedMesh()->bounds(), shell = hull->sharedMesh()->bounds();
    EXPECT_LE(shell.min().y, body.min().y);
    EXPECT_GE(shell.max().x, body.max().x * 0.9f) << row->id;
    EXPECT_LT(hull->sharedMesh()->triangles().size() / 3, 1500u) << row->id;
  }
  EXPECT_EQ(locked, 1) << "one model is earned, the others are there from the start";
}

TEST_F(PropModelsTest, ModelsRenderLitInTheirOwnColoursInsideTheView) {
  eng::GameObject* cam = eng::GameObject::Create("Camera");
  cam->transform()->SetPosition(eng::Vector3(0, 1.8f, -5.2f));
  cam->transform()->SetRotation(eng::Quaternion::Euler(12, 0, 0));
  auto* camera = cam->AddComponent<eng::Camera>();
  camera->SetFieldOfView(40);
  const eng::Color background(0.2f, 0.3f, 0.9f, 1);
  camera->SetBackgroundColor(background);
  camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
  camera->SetCullingMask(~(1 << kMouldLayer));  // as the making room's camera sees
  eng::GameObject* sun = eng::GameObject::Create("Sun");
  sun->transform()->SetRotation(eng::Quaternion::Euler(35, -25, 0));
  sun->AddComponent<eng::Light>();
  for (const auto& row : models) {
    const std::string name = Kel::StepChooseModel::ModelName(std::stoi(row->value));
    eng::GameObject* toy = Spawn("prop", name);
    ASSERT_TRUE(toy);
    Frames(0.05);
    const eng::PixelBuffer& screen = Screen("prop_" + name);
    int covered = 0, magenta = 0, edge = 0;
    float darkest = 3, brightest = 0;
    for (int y = 0; y < screen.height(); y += 2)
      for (int x = 0; x < screen.width(); x += 2) {
        const eng::Color c = screen.GetPixel(x, y);
        if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) < 0.02f) continue;
        ++covered;
        magenta += c.r > 0.9f && c.g < 0.1f && c.b > 0.9f;
        edge += x < 2 || y < 2 || x >= screen.width() - 2 || y >= screen.height() - 2;
        const float level = c.r + c.g + c.b;
        darkest = std::min(darkest, level);
        brightest = std::max(brightest, level);
      }
    const int all = (screen.width() / 2) * (screen.height() / 2);
    EXPECT_GT(covered, all / 10) << name << " fills a good part of the view";
    EXPECT_EQ(magenta, 0) << name << ": no part without its shader";
    EXPECT_EQ(edge, 0) << name << " fits inside the view";
    EXPECT_GT(brightest, 2.7f) << name << ": the lit side is bright";
    EXPECT_LT(darkest, 1.0f) << name << ": shaded sides and dark eyes";
    eng::Object::DestroyImmediate(toy);
  }
}

}  // namespace
}  // namespace steps_test
