#include <gtest/gtest.h>

#include "core/render/AvatarRenderTextureScript.h"
#include "core/render/DeviceInfo.h"
#include "core/render/QvTimeUtility.h"
#include "core/render/RTHelper.h"
#include "core/render/VirtualLight.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/core/helpers/HelpersTestScene.h"

namespace {

using eng::Color;
using eng::Color32;
using eng::Vector3;

void Paint(eng::PixelBuffer& p) {
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) p.SetPixel(x, y, Color32(uint8_t(x), uint8_t(y), uint8_t(x ^ y), 200));
}

TEST(RTHelperTest, RenderTextureCopyKeepsPixelsAndLeavesItActive) {
  helpers_test::SceneEngine s;
  auto rt = std::make_shared<eng::RenderTexture>(256, 128, 0);
  Paint(rt->colorBuffer());
  auto tex = Kel::RTHelper::RenderTexture2Texture2D(rt.get());
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 256);
  EXPECT_EQ(tex->height(), 128);
  EXPECT_EQ(tex->format(), eng::TextureFormat::ARGB32);
  EXPECT_EQ(tex->wrapMode(), eng::TextureWrapMode::Clamp);
  EXPECT_EQ(tex->mipmapCount(), 1);
  EXPECT_EQ(Color32(tex->GetPixel(200, 100)), Color32(200, 100, 200 ^ 100, 200));
  EXPECT_EQ(eng::RenderTexture::active(), rt.get());
}

TEST(RTHelperTest, TextureCopyRestoresTheActiveTargetAndReleasesItsTemporary) {
  helpers_test::SceneEngine s;
  auto src = std::make_shared<eng::Texture2D>(64, 32, eng::TextureFormat::RGBA32, false);
  Paint(src->mutablePixels());
  auto other = std::make_shared<eng::RenderTexture>(8, 8, 0);
  eng::RenderTexture::SetActive(other.get());
  auto tex = Kel::RTHelper::Texture2Texture2D(src.get());
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->format(), eng::TextureFormat::RGBA32);
  EXPECT_TRUE(tex->GetPixels32() == src->GetPixels32());
  EXPECT_EQ(eng::RenderTexture::active(), other.get());
  // The temporary went back to the pool: the same request gets it again.
  eng::RenderTexture* again = eng::RenderTexture::GetTemporary(64, 32, 32);
  EXPECT_EQ(eng::RenderContext::Get().temporaryCount(), 1u);
  eng::RenderTexture::ReleaseTemporary(again);
}

class VirtualLightTest : public ::testing::Test {
 protected:
  helpers_test::SceneEngine s;
  std::shared_ptr<eng::Material> lit = std::make_shared<eng::Material>(eng::Shader::Find("Standard"));
  std::shared_ptr<eng::Material> plain = std::make_shared<eng::Material>(eng::Shader::Find("Unlit/Color"));
  eng::GameObject* holder = eng::GameObject::Create("holder");
  eng::GameObject* target = eng::GameObject::Create("target");
  Kel::VirtualLight* light = nullptr;
  void SetUp() override {
    lit->SetVector("_MainLightDirection", eng::Vector4(9, 9, 9, 9));
    holder->AddComponent<eng::MeshRenderer>()->SetSharedMaterials({lit.get(), plain.get()});
    light = holder->AddComponent<Kel::VirtualLight>();
    light->virtualLightTarget = eng::Ref<eng::Transform>(target->transform());
  }
};

TEST_F(VirtualLightTest, ATargetOnTheSpotNeverTouchesTheMaterials) {
  const uint64_t before = lit->version();
  s.Frame();
  s.Frame();
  EXPECT_EQ(lit->version(), before);
  EXPECT_EQ(light->m_offset, Vector3::zero());
}

TEST_F(VirtualLightTest, ANewDirectionIsSetOnceOnMaterialsThatHaveIt) {
  s.Frame();
  target->transform()->SetPosition({0, 3, 4});
  const uint64_t before = lit->version();
  s.Frame();
  EXPECT_EQ(lit->GetVector("_MainLightDirection"), eng::Vector4(0, 0.6f, 0.8f, 0));
  EXPECT_EQ(lit->version(), before + 1);
  s.Frame();
  EXPECT_EQ(lit->version(), before + 1);
  EXPECT_FALSE(plain->HasProperty("_MainLightDirection"));
}

TEST(DeviceInfoTest, FactsComeFromThePlatform) {
  helpers_test::SceneEngine s;
  auto& p = s.engine.platform();
  p.SetInternetReachability(eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(Kel::DeviceInfo::NetAvailable());
  EXPECT_FALSE(Kel::DeviceInfo::IsWifi());
  p.SetInternetReachability(eng::NetworkReachability::NotReachable);
  EXPECT_FALSE(Kel::DeviceInfo::NetAvailable());
  p.SetSystemLanguage(eng::SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Kel::DeviceInfo::GetSystemLanguage(), "ChineseSimplified");
  EXPECT_EQ(Kel::DeviceInfo::DeviceType(), "Android");
}

TEST(QvTimeUtilityTest, InitialValues) {
  Kel::QvTimeUtility::ResetForTests();
  helpers_test::SceneEngine s;
  EXPECT_FALSE(Kel::QvTimeUtility::ignoreTimeScale);
  EXPECT_FLOAT_EQ(Kel::QvTimeUtility::m_MinTimeScale, 0.1f);
  EXPECT_FLOAT_EQ(Kel::QvTimeUtility::InitialFixedTimeStep(), 0.02f);
}

// The avatar on an image of 200 × 100 with its render scene.
class AvatarTest : public ::testing::Test {
 protected:
  helpers_test::SceneEngine s{eng::PlatformKind::Android};
  eng::Texture* shown = nullptr;
  std::function<void(eng::GameObject*)> click, down, up;
  eng::GameObject* screen = eng::GameObject::Create("avatar image");
  eng::GameObject* renderScene = eng::GameObject::Create("render scene");
  eng::GameObject* model = eng::GameObject::Create("model");

  void SetUp() override {
    AvatarRenderTextureScript::SetRawImageFinder([this](eng::GameObject* go, auto& image) {
      if (go != screen) return false;
      image.size = eng::Vector2(200, 100);
      image.setTexture = [this](eng::Texture* t) { shown = t; };
      return true;
    });
    AvatarRenderTextureScript::SetListenerBinder([this](eng::GameObject*, auto c, auto d, auto u) {
      if (c) click = c;
      if (d) down = d;
      if (u) up = u;
    });
    eng::GameObject* cam = eng::GameObject::Create("RenderTextureCamera");
    cam->AddComponent<eng::Camera>();
    cam->transform()->SetParent(renderScene->transform());
    eng::GameObject* container = eng::GameObject::Create("Container");
    container->transform()->SetParent(renderScene->transform());
    container->transform()->SetPosition({0, 0, 5});
    model->transform()->SetPosition({7, 7, 7});
    model->transform()->SetLocalScale({3, 3, 3});
  }
  void TearDown() override {
    AvatarRenderTextureScript::SetRawImageFinder(nullptr);
    AvatarRenderTextureScript::SetListenerBinder(nullptr);
  }
  AvatarRenderTextureScript* Add(bool withModel, bool withClick = false) {
    screen->SetActive(false);
    auto* a = screen->AddComponent<AvatarRenderTextureScript>();
    a->AvatarRenderGO = eng::Ref<eng::GameObject>(renderScene);
    if (withModel) a->ModelGO = eng::Ref<eng::GameObject>(model);
    if (withClick) a->ClickCallBack = [this](eng::GameObject* go) { clicked = go; };
    screen->SetActive(true);
    s.Frame();
    return a;
  }
  void Touch(eng::TouchPhase phase, float x, int finger = 0) {
    s.Feed(eng::InputEvent::TouchEvent(finger, phase, x, 500));
  }
  eng::GameObject* clicked = nullptr;
};

TEST_F(AvatarTest, SetUpMakesTheRenderTextureAndMountsTheModel) {
  auto* a = Add(true);
  ASSERT_TRUE(a->m_renderTexture);
  EXPECT_EQ(a->m_renderTexture->width(), 250);
  EXPECT_EQ(a->m_renderTexture->height(), 150);
  EXPECT_EQ(a->m_renderTexture->depth(), 16);
  EXPECT_EQ(a->m_camera->targetTexture(), a->m_renderTexture.get());
  EXPECT_EQ(shown, a->m_renderTexture.get());
  EXPECT_EQ(model->transform()->parent()->gameObject()->name(), "Container");
  EXPECT_EQ(model->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(model->transform()->localScale(), Vector3::one());
  EXPECT_TRUE(down && up);
  EXPECT_FALSE(click);
}

TEST_F(AvatarTest, MissingPiecesAreReportedAndStopTheSetUp) {
  eng::ConsoleCapture cap;
  renderScene->transform()->Find("RenderTextureCamera")->gameObject()->SetName("Other");
  auto* a = Add(true);
  EXPECT_TRUE(cap.Contains("RenderTextureCamera"));
  EXPECT_FALSE(a->m_renderTexture);
  AvatarRenderTextureScript::SetRawImageFinder(nullptr);
  eng::GameObject::Create("plain")->AddComponent<AvatarRenderTextureScript>();
  s.Frame();
  EXPECT_TRUE(cap.Contains("RawImage"));
}

TEST_F(AvatarTest, DragsTurnTheModelWithinTheClamp) {
  auto* a = Add(true);
  Touch(eng::TouchPhase::Began, 100);
  s.Frame();
  down(screen);
  const float start = a->mX;
  EXPECT_FLOAT_EQ(start, 180.0f);
  Touch(eng::TouchPhase::Moved, 600);  // a jump of 500 pixels counts as 50
  s.Frame();                           // one fixed step of 0.02 s
  EXPECT_NEAR(a->mX, start + 50 * -30 * 0.02f, 1e-3f);
  EXPECT_EQ(model->transform()->rotation(), eng::Quaternion::Euler(0, a->mX, 0));
  // A second finger stops the turning.
  Touch(eng::TouchPhase::Began, 300, 1);
  s.Frame();
  const float still = a->mX;
  Touch(eng::TouchPhase::Moved, 650);
  s.Frame();
  EXPECT_FLOAT_EQ(a->mX, still);
  up(screen);
  EXPECT_FALSE(a->m_Click);
}

TEST_F(AvatarTest, ATapWithoutAModelReportsTheAvatarItself) {
  Add(false, true);
  ASSERT_TRUE(click);
  click(screen);
  EXPECT_EQ(clicked, screen);
  EXPECT_FALSE(down);  // no model: no turning
}

TEST_F(AvatarTest, DisposeReleasesTheTextureAndTheRenderScene) {
  auto* a = Add(true);
  eng::RenderTexture* rt = a->m_renderTexture.get();
  ASSERT_TRUE(rt->IsCreated() || (rt->colorBuffer(), rt->IsCreated()));
  eng::Ref<eng::RenderTexture> keep(rt);
  eng::Ref<eng::GameObject> sceneRef(renderScene);
  a->Dispose();
  EXPECT_FALSE(keep->IsCreated());
  s.Frame();
  EXPECT_FALSE(sceneRef);
  EXPECT_EQ(screen->GetComponent<AvatarRenderTextureScript>(), nullptr);
}

}  // namespace
