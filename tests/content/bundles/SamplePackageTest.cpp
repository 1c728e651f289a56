// The package the build makes from assets/: the sample bundles load as the game loads them.
#include <gtest/gtest.h>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/Bundles.h"
#include "content/bundles/SoundAssetsFromBundles.h"
#include "core/events/MainCtxEvtManager.h"
#include "core/paths/PathHelper.h"
#include "core/singleton/SingletonGameObject.h"
#include "core/sound/SoundMgr.h"
#include "core/timer/QvTimer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/TextAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "stepflow/drag/CircleDragger.h"
#include "stepflow/drag/DragTarget.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

using Kel::AssetBundleManager;

// Unlike the cases that write their own bundles, these open the package made by the build, so the
// names and numbers they expect must match the sample content under assets/.
class SamplePackageTest : public BundleTest {
 protected:
  void Open(Kel::EnumI18nType language) {
    // Both paths are set before Init, so the start-up it does already sees them. The language is
    // passed on because it decides which variant of an asset is found.
    engine->platform().SetPackagePath(TOYS_PACKAGE_PATH);
    Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");
    ASSERT_TRUE(Init(language));
  }
  // The handle is let go on return and only the asset pointer is kept, so callers rely on the
  // bundle manager to hold the asset. A failed load gives null, which callers check before use
  // wherever they go on with the asset. The cast relies on T being the type that was asked for.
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
  // Only components the program registers: the package is content of the real game.
  auto* source = toy->GetComponent<eng::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  ASSERT_TRUE(source->clip()) << "an asset of another bundle";
  EXPECT_EQ(source->clip()->name(), "Blip");
  // The drag target sits on "Body" while its dragger is a component of another object, "Eye". This
  // checks that a reference between objects inside the prefab is joined up on loading.
  auto* body = toy->transform()->Find("Body")->gameObject()->GetComponent<Kel::DragTarget>();
  ASSERT_TRUE(body && body->dragger);
  EXPECT_EQ(body->dragger->gameObject()->name(), "Eye");
  EXPECT_FLOAT_EQ(static_cast<Kel::CircleDragger*>(body->dragger.get())->radius, 0.75f);
  // The manifest names a single dependency. It has to be loaded along with "sample.qv" for the
  // clip above to resolve.
  EXPECT_EQ(Kel::Bundles::manifest->GetAllDependencies("sample.qv"), std::vector<std::string>{"sample_shared.qv"});

  // Instantiating must point inner references at the copy. If the dragger still led to the
  // template's eye, dragging one toy would move the loaded asset.
  auto* instance = eng::GameObject::Instantiate(toy);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->transform()->Find("Body")->gameObject()->GetComponent<Kel::DragTarget>()->dragger->transform(),
            instance->transform()->Find("Body/Eye")) << "the copy's own eye";

  EXPECT_EQ(Load<eng::TextAsset>("sample", "Greeting")->text(), "你好，玩具！\n");
  EXPECT_EQ(Load<eng::TextAsset>("sample", "Banner")->text(), "Welcome\n");
  auto* checker = Load<eng::Texture2D>("sample", "Checker");
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(checker->width(), 4);

  eng::Sprite* star = AssetBundleManager::LoadSprite(toy->transform(), "sample", "star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->name(), "star");
  // An unknown sprite name gives the stand-by sprite "btn_com_1009" and not null, so a caller
  // can't tell a missing sprite by a null check.
  eng::Sprite* fallback = AssetBundleManager::LoadSprite(toy->transform(), "sample", "nothing");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->name(), "btn_com_1009");

  // LoadLevel brings in the bundle that holds the scene. It has to come first, because LoadScene
  // is given only the scene name.
  ASSERT_TRUE(AssetBundleManager::LoadLevel("sample", "Room"));
  ASSERT_NE(eng::SceneManager::Get().LoadScene("Room"), nullptr);
  auto* lamp = eng::GameObject::Find("Lamp");
  ASSERT_NE(lamp, nullptr);
  ASSERT_NE(lamp->GetComponent<eng::Light>(), nullptr);
  EXPECT_FLOAT_EQ(lamp->GetComponent<eng::Light>()->intensity(), 1.5f);
}

// The bundle and asset names are the same as in the default-language case, which reads "Welcome".
// Only the language given to Init differs.
TEST_F(SamplePackageTest, TheChineseBannerComesWithTheChineseLanguage) {
  Open(Kel::EnumI18nType::kZh_cn);
  EXPECT_TRUE(Kel::PathHelper::IsLangExist(Kel::EnumI18nType::kZh_cn));
  EXPECT_EQ(Load<eng::TextAsset>("sample", "Banner")->text(), "欢迎\n");
}

TEST_F(SamplePackageTest, TheSampleMaterialMeshAndShaderLoad) {
  Open(Kel::EnumI18nType::kDefault);
  auto* red = Load<eng::Material>("sample", "Red");
  ASSERT_NE(red, nullptr);
  // Pointers are compared here and for the texture below: the material must share the engine's
  // shader and the texture that a separate load returns, not hold copies of them.
  EXPECT_EQ(red->shader(), eng::Shader::Find("Standard"));
  EXPECT_EQ(red->color(), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(red->mainTexture(), Load<eng::Texture2D>("sample", "Checker"));
  EXPECT_EQ(red->renderQueue(), 2450);
  auto* quad = Load<eng::Mesh>("sample", "Quad");
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->vertexCount(), 4);
  EXPECT_EQ(quad->normals().size(), 4u);
  // The shader asset "Flat" resolves to the engine's own "Unlit/Color" object, so loading it makes
  // no second shader.
  EXPECT_EQ(Load<eng::Shader>("sample", "Flat"), eng::Shader::Find("Unlit/Color"));
}

TEST_F(SamplePackageTest, TheSampleSparkleIsAParticleEffectWithItsTexturedMaterial) {
  Open(Kel::EnumI18nType::kDefault);
  auto* sparkle = Load<eng::GameObject>("sample", "Sparkle");
  ASSERT_NE(sparkle, nullptr);
  auto* renderer = sparkle->GetComponent<eng::ParticleSystemRenderer>();
  ASSERT_NE(renderer, nullptr);
  auto* material = Load<eng::Material>("sample", "SparkleMaterial");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(renderer->sharedMaterial(), material);
  EXPECT_EQ(material->shader(), eng::Shader::Find("Particles/Standard Unlit"));
  EXPECT_EQ(material->mainTexture(), Load<eng::Texture2D>("sample", "Dot"));

  // The loaded prefab is only a template, so the effect is watched on a copy. Nothing here calls
  // Play: the copy must be playing as soon as it is made, and two frames later all 40 particles
  // are there.
  auto* live = eng::GameObject::Instantiate(sparkle)->GetComponent<eng::ParticleSystem>();
  ASSERT_NE(live, nullptr);
  EXPECT_TRUE(live->isPlaying());
  engine->RunFrames(2, kFrame);
  EXPECT_EQ(live->particleCount(), 40);
}

// The sound manager as the start-up wires it: clips and the effect template from the bundle "Audio".
class SoundFromBundlesTest : public SamplePackageTest {
 protected:
  // A destructor runs after TearDown but before the base fixture's own members are destroyed. The
  // sound manager goes first, then the providers it was wired with, then the timer, the singleton
  // object and the event manager. These are static, so anything left would reach the next case.
  ~SoundFromBundlesTest() override {
    Kel::SoundMgr::ResetForTests();
    Kel::SoundMgr::ResetProviders();
    Kel::QvTimer::ResetForTests();
    Kel::SingletonGameObject::ResetForTests();
    Kel::MainCtxEvtManager::ResetForTests();
  }
};

TEST_F(SoundFromBundlesTest, TheSoundManagerPlaysAClipOfTheAudioBundle) {
  Open(Kel::EnumI18nType::kDefault);
  // Assets and effect pool are both set before Instance is first called, so the manager finds its
  // providers in place when it is made.
  Kel::SoundMgr::SetAssets(Kel::SoundAssetsFromBundles());
  std::vector<eng::Ref<eng::GameObject>> spawned;
  // The pool is a pair of functions: one makes a copy of the effect template, the other gives the
  // copy back by destroying it. No copy is used twice here.
  Kel::SoundMgr::SetEffectPool({[&spawned](eng::GameObject* effectTemplate) {
                                  auto* copy = eng::GameObject::Instantiate(effectTemplate);
                                  spawned.emplace_back(copy);
                                  return copy;
                                },
                                [](eng::GameObject* copy) { eng::Object::Destroy(copy); }});
  Kel::SoundMgr* sound = Kel::SoundMgr::Instance();
  ASSERT_NE(sound, nullptr);
  sound->SetSoundEffect(true);

  eng::AudioClip* pop = sound->GetClip("Pop");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->frequency(), 8000);
  // 400 samples at 8000 per second make a clip of 0.05 seconds.
  EXPECT_EQ(pop->samples(), 400);

  eng::GameObject* effect = sound->PlayAudio("Pop", 0.5f, false);
  ASSERT_NE(effect, nullptr);
  auto* source = effect->GetComponent<eng::AudioSource>();
  ASSERT_NE(source, nullptr);
  // The source does not play on waking, so the fact that it is playing shows that PlayAudio
  // started it. Its clip is the very object GetClip returned.
  EXPECT_FALSE(source->playOnAwake());
  EXPECT_EQ(source->clip().get(), pop);
  EXPECT_TRUE(source->isPlaying());

  // Frames run, sweeps pass: the clip the manager caches stays loaded.
  engine->RunFrames(5, kFrame);
  EXPECT_EQ(sound->GetClip("Pop"), pop);
  EXPECT_TRUE(pop->alive());

  // A clip the bundle lacks goes on to the packaged resources without a bundle error.
  console.Clear();
  EXPECT_EQ(sound->GetClip("Nothing"), nullptr);
  EXPECT_FALSE(console.Contains("could not load res"));
}

}  // namespace
}  // namespace bundles_test
