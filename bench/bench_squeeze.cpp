// One physics step of a squeezed toy as the squeeze scene plays it: the soft-body toy of the
// built package (its particle count as the content makes it, and again made at about 2,000
// particles), held at its base, three fingers pulling it, then its mesh skinned to the
// particles; on one core and on all. And a whole frame of it: the engine's frame with its
// physics steps and the toy drawn at 750 × 1334 through the squeeze view.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "content/bundles/Asset.h"
#include "core/app/ResetCoreServicesForTests.h"
#include "engine/content/AssetBundle.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/paths/PathHelper.h"
#include "core/paths/EnumI18nType.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Mesh.h"
#include "engine/render/RasterWorkers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "paint/picker/ParticleFingerDragger.h"
#include "pkg/softbody/ParticleAttachment.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SoftBody.h"
#include "steps/ravage/RavageToyStep.h"

namespace {

using eng::Vector3;

constexpr float kStep = 0.02f;

struct SqueezeScene {
  std::unique_ptr<eng::Engine> engine;
  pkg::softbody::ParticleSolver* solver = nullptr;
  pkg::softbody::SoftBody* body = nullptr;
  Kel::ParticleFingerDragger* dragger = nullptr;
  std::string error;

  // The toy of kind 1 under a holder, made at its content spacing or for about `particles`.
  explicit SqueezeScene(int particles) {
    Kel::ResetCoreServicesForTests();
    Kel::AssetBundleManager::ResetForTests();
    eng::AssetBundle::UnloadAllAssetBundles(true);
    eng::Engine::Options options;
    options.persistentDataPath = std::filesystem::temp_directory_path() / "toys-bench-squeeze";
    engine = std::make_unique<eng::Engine>(options);
    engine->scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("bench");
    engine->platform().SetPackagePath(TOYS_PACKAGE_PATH);
    Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");
    Kel::PathHelper::Init(Kel::EnumI18nType::kDefault);
    eng::GameObject* bundles = eng::GameObject::Create("AssetBundleManager");
    bundles->AddComponent<Kel::AssetBundleManager>();
    if (!Kel::AssetBundleManager::Initialize()) {
      error = "the built package's bundles do not open";
      return;
    }
    auto handle = Kel::AssetBundleManager::LoadResource<eng::GameObject>(Kel::RavageToyStep::SOFT_BODY_FOLDER,
                                                                          Kel::RavageToyStep::SoftBodyName(1));
    auto* prefab = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
    if (!prefab) {
      error = "the package has no soft-body toy 1";
      return;
    }
    eng::GameObject* holder = eng::GameObject::Create("RavageToyPos");
    eng::GameObject* quad = eng::GameObject::Create("Quad");
    quad->transform()->SetParent(holder->transform(), false);
    eng::Transform* template_body = prefab->transform()->Find(Kel::RavageToyStep::SOFT_BODY_PATH);
    auto* made = template_body ? template_body->gameObject()->GetComponent<pkg::softbody::SoftBody>() : nullptr;
    if (!made) {
      error = "the soft-body toy has no soft body";
      return;
    }
    const float contentSpacing = made->particleSpacing();
    if (particles > 0) {
      // Lattice points go with the cube of the spacing: measure once at the content's.
      made->SetParticleSpacing(contentSpacing);
      Build(prefab, holder);
      const float count = float(body->solverIndices().size());
      eng::Object::DestroyImmediate(body->transform()->parent()->parent()->gameObject());
      made->SetParticleSpacing(contentSpacing * std::cbrt(count / float(particles)));
    }
    Build(prefab, holder);
    made->SetParticleSpacing(contentSpacing);
    auto attachments = body->gameObject()->GetComponents<pkg::softbody::ParticleAttachment>();
    if (!attachments.empty()) {
      attachments[0]->SetTarget(quad->transform());
      attachments[0]->SetEnabled(true);
    }
    for (size_t i = 1; i < attachments.size(); ++i) attachments[i]->SetEnabled(false);
    // Three fingers pull three particles of the front outwards by 15 cm.
    const auto& indices = body->solverIndices();
    for (int f = 0; f < 3; ++f) {
      const int i = indices[size_t(f) * indices.size() / 3 + indices.size() / 6];
      const eng::Vector4& p = solver->positions()[size_t(i)];
      const Vector3 at = solver->transform()->TransformPoint({p.x, p.y, p.z});
      dragger->pickArgDic[f] = {f, i, at + (at - body->transform()->position()).normalized() * 0.15f};
    }
    for (int s = 0; s < 25; ++s) Step();  // well into the squeeze
  }

  // The squeeze view's camera and a light, for whole frames.
  void AddView() {
    engine->platform().screen().SetResolution(750, 1334, true);
    eng::GameObject* eye = eng::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 2.2f, -5.6f});
    eye->transform()->SetEulerAngles({12, 0, 0});
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->SetFieldOfView(42);
    camera->SetBackgroundColor(eng::Color(0.99f, 0.9f, 0.85f, 1));
    eng::GameObject* light = eng::GameObject::Create("Light");
    light->transform()->SetEulerAngles({35, -25, 0});
    light->AddComponent<eng::Light>();
  }
  void Frame() {
    engine->renderRequested = true;
    engine->RunFrame(1.0 / 60);
  }

  void Build(eng::GameObject* prefab, eng::GameObject* holder) {
    eng::GameObject* toy = eng::GameObject::Instantiate(prefab, holder->transform(), false);
    eng::Transform* bodyTf = toy->transform()->Find(Kel::RavageToyStep::SOFT_BODY_PATH);
    body = bodyTf->gameObject()->GetComponent<pkg::softbody::SoftBody>();
    solver = bodyTf->parent()->gameObject()->GetComponent<pkg::softbody::ParticleSolver>();
    dragger = bodyTf->gameObject()->GetComponent<Kel::ParticleFingerDragger>();
    // Stepped by hand below, not by the engine's physics step.
    solver->SetEnabled(true);
  }

  void Step() {
    dragger->FixedUpdate();
    solver->Step(kStep);
    solver->UpdateRenderState(1);
  }
};

void Squeeze(benchmark::State& state, int particles) {
  eng::RasterWorkers::Instance().SetThreadCount(int(state.range(0)));
  SqueezeScene scene(particles);
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  for (auto _ : state) scene.Step();
  state.counters["particles"] = double(scene.body->solverIndices().size());
  state.counters["vertices"] = scene.body->deformedMesh() ? double(scene.body->deformedMesh()->vertexCount()) : 0;
  eng::RasterWorkers::Instance().SetThreadCount(0);
}

void SqueezeFrame(benchmark::State& state) {
  eng::RasterWorkers::Instance().SetThreadCount(int(state.range(0)));
  SqueezeScene scene(0);
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  scene.AddView();
  for (int i = 0; i < 10; ++i) scene.Frame();
  for (auto _ : state) scene.Frame();
  state.counters["particles"] = double(scene.body->solverIndices().size());
  eng::RasterWorkers::Instance().SetThreadCount(0);
}

}  // namespace

// Arg: worker threads (1 one core, 0 all cores).
static void BM_SqueezeStepContent(benchmark::State& state) { Squeeze(state, 0); }
BENCHMARK(BM_SqueezeStepContent)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SqueezeStep2000(benchmark::State& state) { Squeeze(state, 2000); }
BENCHMARK(BM_SqueezeStep2000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SqueezeFrame(benchmark::State& state) { SqueezeFrame(state); }
BENCHMARK(BM_SqueezeFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
