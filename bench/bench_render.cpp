// Per-frame costs of the renderer: the reference scene (a textured, lit 20,000-triangle
// sphere over a full-screen textured quad at 750 x 1334) on one core and on all cores, a
// full-screen blit, and normal recalculation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "bench/AllocationCounter.h"

using namespace eng;

namespace {

std::shared_ptr<Mesh> MakeSphere(int segments) {
  auto mesh = std::make_shared<Mesh>();
  std::vector<Vector3> pos, nrm;
  std::vector<Vector2> uv;
  for (int i = 0; i <= segments; ++i)
    for (int j = 0; j <= segments; ++j) {
      const float th = Mathf::PI * float(i) / float(segments), ph = 2.0f * Mathf::PI * float(j) / float(segments);
      const Vector3 p(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
      pos.push_back(p);
      nrm.push_back(p);
      uv.emplace_back(float(j) / float(segments), float(i) / float(segments));
    }
  std::vector<int> idx;
  for (int i = 0; i < segments; ++i)
    for (int j = 0; j < segments; ++j) {
      const int a = i * (segments + 1) + j, b = a + segments + 1;
      // Clockwise seen from outside.
      idx.insert(idx.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  mesh->SetIndexFormat(IndexFormat::UInt32);
  mesh->SetVertices(pos);
  mesh->SetNormals(nrm);
  mesh->SetUV(uv);
  mesh->SetTriangles(idx, 0);
  return mesh;
}

std::shared_ptr<Texture2D> MakeChecker() {
  auto tex = std::make_shared<Texture2D>(256, 256, TextureFormat::RGBA32, false);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const uint8_t c = ((x / 16 + y / 16) & 1) ? 230 : 40;
      tex->SetPixel(x, y, Color32(c, uint8_t(x), uint8_t(y), 255));
    }
  tex->Apply();
  return tex;
}

// The reference scene, built once per benchmark run in its own engine.
struct BenchScene {
  Engine engine;
  std::shared_ptr<Mesh> sphere = MakeSphere(100);
  std::shared_ptr<Mesh> quad = std::make_shared<Mesh>();
  std::shared_ptr<Texture2D> checker = MakeChecker();
  std::shared_ptr<Material> lit = std::make_shared<Material>(Shader::Find("Standard"));
  std::shared_ptr<Material> background = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
  GameObject* ball = nullptr;

  BenchScene() {
    engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("bench");
    lit->SetMainTexture(checker.get());
    background->SetMainTexture(checker.get());
    background->SetMainTextureScale({4, 7});
    background->SetRenderQueue(RenderQueue::Background);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    Camera* camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(60);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.3f, 0.4f, 1));

    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetForward(-Vector3(0.3f, 0.8f, -0.5f).normalized());
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));

    ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 0, 2.4f});
    ball->AddComponent<MeshFilter>()->SetSharedMesh(sphere.get());
    ball->AddComponent<MeshRenderer>()->SetSharedMaterial(lit.get());

    // A quad that fills the view at distance 50.
    const float hh = 50.0f * std::tan(30.0f * Mathf::Deg2Rad), hw = hh * 750.0f / 1334.0f;
    quad->SetVertices({{-hw, -hh, 0}, {-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}});
    quad->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    GameObject* back = GameObject::Create("Background");
    back->transform()->SetPosition({0, 0, 50});
    back->AddComponent<MeshFilter>()->SetSharedMesh(quad.get());
    back->AddComponent<MeshRenderer>()->SetSharedMaterial(background.get());
    engine.RunFrame(1.0 / 60);
  }

  void Frame(int f) {
    ball->transform()->SetRotation(Quaternion::AngleAxis(float(f) * 3.0f, Vector3(0.2f, 1, 0)));
    RenderSystem::RenderScreen();
  }
};

// A 32-bit FNV-1a hash of the picture, so that a change made for speed can be checked to
// leave every pixel as it was (the same figure before and after).
double PictureHash() {
  std::vector<uint8_t> pixels;
  RenderSystem::CopyScreenTopDown(pixels);
  uint32_t h = 2166136261u;
  for (uint8_t b : pixels) h = (h ^ b) * 16777619u;
  return double(h);
}

void RunScene(benchmark::State& state, int threads) {
  RasterWorkers::Instance().SetThreadCount(threads);
  BenchScene scene;
  int f = 0;
  scene.Frame(f++);
  const uint64_t start = bench::AllocationCount();
  for (auto _ : state) scene.Frame(f++);
  bench::ReportAllocations(state, start);
  scene.Frame(7);
  state.counters["picture"] = PictureHash();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["threads"] = RasterWorkers::Instance().threadCount();
  RasterWorkers::Instance().SetThreadCount(0);
}

void BM_SceneOneCore(benchmark::State& state) { RunScene(state, 1); }
void BM_SceneAllCores(benchmark::State& state) { RunScene(state, 0); }
BENCHMARK(BM_SceneOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SceneAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef TOYS_OSMESA_SCENE
// The same scene drawn by Mesa's llvmpipe (the peer program beside the repository), run
// in this benchmark next to the engine's own frames: the median frame of each over 60
// frames after 5 warm-up frames, and their ratio (the engine's time over llvmpipe's). The
// two take turns three times and each keeps its best median, so that a burst of load on
// a shared machine does not land on one side only.
double EngineMedianMs(int threads, int frames) {
  RasterWorkers::Instance().SetThreadCount(threads);
  std::vector<double> ms;
  {
    BenchScene scene;
    for (int f = 0; f < frames + 5; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      scene.Frame(f);
      const auto t1 = std::chrono::steady_clock::now();
      if (f >= 5) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  RasterWorkers::Instance().SetThreadCount(0);
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// Runs the peer and reads its "median_ms=" figure; negative when it could not run.
double PeerMedianMs(bool oneThread, int frames) {
  const std::string command = std::string(oneThread ? "LP_NUM_THREADS=0 " : "") + "'" TOYS_OSMESA_SCENE "' " +
                              std::to_string(frames) + " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return -1;
  std::string text;
  char buffer[256];
  while (fgets(buffer, sizeof(buffer), out)) text += buffer;
  if (pclose(out) != 0) return -1;
  const size_t at = text.find("median_ms=");
  return at == std::string::npos ? -1 : std::atof(text.c_str() + at + 10);
}
#endif

void CompareWithLlvmpipe(benchmark::State& state, int threads) {
#ifdef TOYS_OSMESA_SCENE
  constexpr int kFrames = 60, kTurns = 3;
  double engine = 0, peer = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < kTurns; ++turn) {
      const double e = EngineMedianMs(threads, kFrames), p = PeerMedianMs(threads == 1, kFrames);
      if (p <= 0) {
        state.SkipWithError("the llvmpipe peer did not run");
        return;
      }
      engine = turn == 0 ? e : std::min(engine, e);
      peer = turn == 0 ? p : std::min(peer, p);
    }
    state.SetIterationTime(engine / 1000.0);
  }
  state.counters["engine_ms"] = engine;
  state.counters["llvmpipe_ms"] = peer;
  state.counters["ratio"] = engine / peer;
#else
  (void)threads;
  state.SkipWithError("built without OSMesa or the peers folder: no llvmpipe comparison");
#endif
}

void BM_SceneVersusLlvmpipeOneCore(benchmark::State& state) { CompareWithLlvmpipe(state, 1); }
void BM_SceneVersusLlvmpipeAllCores(benchmark::State& state) { CompareWithLlvmpipe(state, 0); }
BENCHMARK(BM_SceneVersusLlvmpipeOneCore)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_SceneVersusLlvmpipeAllCores)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// A full-screen image pass that samples its source (no plain-copy shortcut).
void BM_BlitFullScreen(benchmark::State& state) {
  Engine engine;
  auto src = std::make_shared<RenderTexture>(750, 1334, 0);
  auto dst = std::make_shared<RenderTexture>(750, 1334, 0);
  src->colorBuffer().Fill(Color(0.2f, 0.4f, 0.6f, 1));
  for (auto _ : state) Graphics::Blit(src.get(), dst.get(), Vector2(1, 1), Vector2(0, 0));
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BlitFullScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecalculateNormals(benchmark::State& state) {
  // A grid of side n has n × n vertices.
  const int side = int(state.range(0));
  Mesh mesh;
  mesh.SetIndexFormat(IndexFormat::UInt32);
  std::vector<Vector3> v;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) v.emplace_back(float(x), std::sin(float(x + y) * 0.1f), float(y));
  std::vector<int> idx;
  for (int y = 0; y + 1 < side; ++y)
    for (int x = 0; x + 1 < side; ++x) {
      const int a = y * side + x;
      idx.insert(idx.end(), {a, a + side, a + 1, a + 1, a + side, a + side + 1});
    }
  mesh.SetVertices(v);
  mesh.SetTriangles(idx, 0);
  for (auto _ : state) mesh.RecalculateNormals();
  state.counters["vertices"] = double(v.size());
}
BENCHMARK(BM_RecalculateNormals)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
