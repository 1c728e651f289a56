// The package the build makes from assets/: the sample bundles load as the game loads them.
#include <gtest/gtest.h>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/Bundles.h"
#include "core/paths/PathHelper.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/TextAsset.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

using Kel::AssetBundleManager;

class SamplePackageTest : public BundleTest {
 protected:
  void Open(Kel::EnumI18nType language) {
    engine->platform().SetPackagePath(TOYS_PACKAGE_PATH);
    Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");
    ASSERT_TRUE(Init(language));
  }
  template <class T>
  T* Load(const std::string& bundle, const std::string& name) {
    auto handle = AssetBundleManager::LoadResource<T>(bundle, name);
    return handle ? static_cast<T*>(handle->asset()) : nullptr;
  }
};

TEST_F(SamplePackageTest, TheSampleBundlesLoad) {
  Open(Kel::EnumI18nType::kDefault);
  auto* toy = Load<eng::GameObject>("sample", "Toy");
  ASSERT_NE(toy, nullptr);
  EXPECT_EQ(toy->name(), "Toy");
  ASSERT_EQ(toy->transform()->childCount(), 2);
  auto* probe = toy->GetComponent<SampleProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_FLOAT_EQ(probe->speed, 2.5f);
  ASSERT_TRUE(probe->note);
  EXPECT_EQ(probe->note->text(), "shared note\n");
  auto* body = toy->transform()->Find("Body")->gameObject()->GetComponent<SampleProbe>();
  ASSERT_TRUE(body && body->peer);
  EXPECT_EQ(body->peer->label, "eye");
  EXPECT_EQ(Kel::Bundles::manifest->GetAllDependencies("sample.qv"), std::vector<std::string>{"sample_shared.qv"});

  auto* instance = eng::GameObject::Instantiate(toy);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->GetComponent<SampleProbe>()->label, "toy");

  EXPECT_EQ(Load<eng::TextAsset>("sample", "Greeting")->text(), "你好，玩具！\n");
  EXPECT_EQ(Load<eng::TextAsset>("sample", "Banner")->text(), "Welcome\n");
  auto* checker = Load<eng::Texture2D>("sample", "Checker");
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(checker->width(), 4);

  eng::Sprite* star = AssetBundleManager::LoadSprite(toy->transform(), "sample", "star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->name(), "star");
  eng::Sprite* fallback = AssetBundleManager::LoadSprite(toy->transform(), "sample", "nothing");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->name(), "btn_com_1009");

  ASSERT_TRUE(AssetBundleManager::LoadLevel("sample", "Room"));
  ASSERT_NE(eng::SceneManager::Get().LoadScene("Room"), nullptr);
  auto* lamp = eng::GameObject::Find("Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->GetComponent<SampleProbe>()->label, "lamp");
}

TEST_F(SamplePackageTest, TheChineseBannerComesWithTheChineseLanguage) {
  Open(Kel::EnumI18nType::kZh_cn);
  EXPECT_TRUE(Kel::PathHelper::IsLangExist(Kel::EnumI18nType::kZh_cn));
  EXPECT_EQ(Load<eng::TextAsset>("sample", "Banner")->text(), "欢迎\n");
}

}  // namespace
}  // namespace bundles_test
