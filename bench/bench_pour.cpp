// The game's soap pour as the player sees it: the built package is played from a fresh start
// with the recorded finger of tests/e2e/replays/squishy_first_steps.txt (model choice, wrapper,
// pour), one 1/60 s frame after another as the headless program does, and every frame is drawn
// as a window would show it. The frames in which the fluid camera draws the soap are timed and
// split into the solver (its steps and render-state update), the rest of the game's frame, and
// the drawing: each camera's collect, rasterisation and post effects (the fluid surface), and
// the screen overlay. Medians over the pouring frames, and the slowest frame; `picture` hashes
// the fluid camera's pictures, which a change made for speed must leave as they were.
//
// BM_PourFrame/threads:1 and /threads:0 (all cores); /fullMesh:1 makes the mould collide with
// the mesh the player sees instead of its coarse hull. Each run is a fresh process (this
// program started again with --pour-run), as the game's singletons live as long as a process.
// --package FILE and --replay FILE play another build's package or another recording.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/console/Console.h"
#include "engine/content/PlayerSettings.h"
#include "engine/input/InputRecording.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"
#include "pkg/softbody/FluidRenderer.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SolverSystem.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kLastFrame = 760;    // the method has ended by then
constexpr int kFirstDrawn = 380;   // frames drawn from here on (the pour begins at about 400)

std::string g_package = TOYS_PACKAGE_PATH;
std::string g_replay = std::string(TOYS_SOURCE_DIR) + "/tests/e2e/replays/squishy_first_steps.txt";

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct CameraTimes {
  std::string name;
  double collect = 0, raster = 0, post = 0;  // ms
};

struct FrameTimes {
  double frame = 0, solver = 0, render = 0, overlay = 0, fluid = 0, hashing = 0;
  int solverSteps = 0, particles = 0;
  std::vector<CameraTimes> cameras;
  double game() const { return frame - solver - render; }
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// One run of the game through the pour; the pouring frames' times.
class PourRun {
 public:
  explicit PourRun(bool fullMesh) : fullMesh_(fullMesh) {}

  bool Run(std::vector<FrameTimes>& out, std::string& error) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("toys-bench-pour-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    const bool ok = RunIn(data, out, error);
    std::filesystem::remove_all(data);
    return ok;
  }

 private:
  bool RunIn(const std::filesystem::path& data, std::vector<FrameTimes>& out, std::string& error) {
    int errors = 0;
    std::string firstError;
    const eng::Console::Sink previous = eng::Console::SetSink([&](eng::LogType type, std::string_view text) {
      if (type == eng::LogType::Error && errors++ == 0) firstError = std::string(text);
    });
    std::optional<eng::InputRecording> replay =
        eng::InputRecording::Load(g_replay, error);
    if (!replay) {
      eng::Console::SetSink(previous);
      return false;
    }
    eng::Engine::Options options;
    options.persistentDataPath = data;
    eng::Engine engine(options);
    engine.platform().SetPackagePath(g_package);
    engine.platform().SetInternetReachability(eng::NetworkReachability::NotReachable);
    InstallTimers(engine);
    std::optional<eng::PlayerSettings> settings = eng::PlayerSettings::Read(engine.platform(), error);
    if (!settings) {
      eng::Console::SetSink(previous);
      return false;
    }
    settings->Apply(engine);
    engine.scenes().LoadScene(settings->firstScene());

    for (int frame = 0; frame < kLastFrame; ++frame) {
      replay->Feed(frame, engine.input());
      engine.threadPool().WaitIdle();
      if (fullMesh_) UseFullMeshMoulds();
      // The drawer after the fluid surface's goes last, whenever the fluid renderer joined.
      if (afterPost_) eng::RenderSystem::RemoveDrawer(afterPost_);
      afterPost_ = eng::RenderSystem::AddCameraPostDrawer([this](eng::Camera& camera, const eng::RasterTarget& target) {
        const auto now = Clock::now();
        if (!times_.cameras.empty()) times_.cameras.back().post = Ms(rasterEnd_, now);
        auto* fluid = camera.GetComponent<pkg::softbody::FluidRenderer>();
        if (fluid && fluid->isActiveAndEnabled()) {
          times_.fluid += Ms(rasterEnd_, now), pouring_ = true;
          // Not part of the frame: the time it takes is taken off again.
          HashPicture(target);
          times_.hashing += Ms(now, Clock::now());
        }
        cameraEnd_ = Clock::now();
      });
      times_ = FrameTimes();
      pouring_ = false;
      engine.renderRequested = frame >= kFirstDrawn;
      const auto start = Clock::now();
      engine.RunFrame(kFrameSeconds);
      times_.frame = Ms(start, Clock::now()) - times_.hashing;
      times_.render -= times_.hashing;
      if (pouring_) {
        for (auto* solver : eng::GameObject::FindObjectsOfType<pkg::softbody::ParticleSolver>())
          times_.particles += solver->activeParticleCount();
        // From the first drop on: before it the fluid camera shows only the scene.
        if (times_.particles > 0) out.push_back(times_);
      } else if (!out.empty()) {
        break;  // the pour is over
      }
    }
    eng::Console::SetSink(previous);
    if (errors > 0) {
      error = std::to_string(errors) + " errors logged, the first: " + firstError;
      return false;
    }
    if (out.empty()) error = "the fluid camera never drew";
    return !out.empty();
  }

  void InstallTimers(eng::Engine& engine) {
    // The solver's hooks between two of ours, in each phase it joins.
    for (eng::FramePhase phase : {eng::FramePhase::FixedStep, eng::FramePhase::LateUpdate})
      engine.AddHook(phase, [this] { solverStart_ = Clock::now(); });
    pkg::softbody::SolverSystem::Current();
    engine.AddHook(eng::FramePhase::FixedStep, [this] {
      times_.solver += Ms(solverStart_, Clock::now());
      ++times_.solverSteps;
    });
    engine.AddHook(eng::FramePhase::LateUpdate, [this] { times_.solver += Ms(solverStart_, Clock::now()); });
    // The drawing likewise, and each camera's parts by the first drawers of each kind.
    engine.AddHook(eng::FramePhase::Render, [this] {
      renderStart_ = cameraEnd_ = Clock::now();
      drawing_ = true;
    });
    eng::RenderContext::Get();
    engine.AddHook(eng::FramePhase::Render, [this] {
      const auto now = Clock::now();
      times_.render = Ms(renderStart_, now);
      times_.overlay = Ms(cameraEnd_, now);
      drawing_ = false;
    });
    eng::RenderSystem::AddCameraDrawer([this](eng::Camera& camera, eng::DrawList&) {
      collectEnd_ = Clock::now();
      // A camera drawn outside the drawing phase (a capture in an update) has no known start.
      if (drawing_)
        times_.cameras.push_back({camera.gameObject()->name(), Ms(cameraEnd_, collectEnd_), 0, 0});
      else
        times_.cameras.push_back({camera.gameObject()->name() + " (captured)", 0, 0, 0});
    });
    eng::RenderSystem::AddCameraPostDrawer([this](eng::Camera&, const eng::RasterTarget&) {
      rasterEnd_ = Clock::now();
      if (!times_.cameras.empty()) times_.cameras.back().raster = Ms(collectEnd_, rasterEnd_);
    });
  }

  // The fluid camera's picture after the fluid surface, FNV-1a over its words frame after
  // frame: a change made for speed must leave it as it was.
  void HashPicture(const eng::RasterTarget& target) {
    if (!target.color || !target.color->isRGBA8()) return;
    const uint32_t* pixels = target.color->rgba8();
    for (int y = target.y0; y < target.y1; ++y)
      for (int x = target.x0; x < target.x1; ++x)
        picture_ = (picture_ ^ pixels[size_t(y) * size_t(target.color->width()) + size_t(x)]) * 16777619u;
  }

 public:
  uint32_t picture() const { return picture_; }

 private:
  // The moulds' colliders take the mesh that is drawn.
  void UseFullMeshMoulds() {
    for (eng::MeshCollider* collider : eng::GameObject::FindObjectsOfType<eng::MeshCollider>()) {
      auto* filter = collider->GetComponent<eng::MeshFilter>();
      if (filter && filter->sharedMesh() && collider->sharedMesh() != filter->sharedMesh())
        collider->SetSharedMesh(filter->sharedMesh());
    }
  }

  bool fullMesh_;
  FrameTimes times_;
  bool pouring_ = false, drawing_ = false;
  int afterPost_ = 0;
  uint32_t picture_ = 2166136261u;
  Clock::time_point solverStart_, renderStart_, cameraEnd_, collectEnd_, rasterEnd_;
};

// The child's report: one line per pouring frame, then a line per camera drawn in it; last
// the picture's hash.
void Write(const std::vector<FrameTimes>& frames, uint32_t picture) {
  for (const FrameTimes& f : frames) {
    std::printf("F %.4f %.4f %d %.4f %.4f %.4f %d\n", f.frame, f.solver, f.solverSteps, f.render, f.overlay, f.fluid,
                f.particles);
    for (const CameraTimes& c : f.cameras) {
      std::string name = c.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      std::printf("C %s %.4f %.4f %.4f\n", name.c_str(), c.collect, c.raster, c.post);
    }
  }
  std::printf("P %u\n", picture);
}

bool Read(const std::string& text, std::vector<FrameTimes>& frames, uint32_t& picture, std::string& error) {
  std::istringstream in(text);
  std::string kind;
  while (in >> kind) {
    if (kind == "F") {
      FrameTimes f;
      in >> f.frame >> f.solver >> f.solverSteps >> f.render >> f.overlay >> f.fluid >> f.particles;
      frames.push_back(f);
    } else if (kind == "C" && !frames.empty()) {
      CameraTimes c;
      in >> c.name >> c.collect >> c.raster >> c.post;
      frames.back().cameras.push_back(c);
    } else if (kind == "P") {
      in >> picture;
    } else {
      std::getline(in, error);
      error = kind + error;
      return false;
    }
  }
  if (frames.empty()) error = "the pour run reported no frames";
  return !frames.empty();
}

// Starts this program again for one run; what it reported.
bool RunChild(int threads, bool fullMesh, std::vector<FrameTimes>& frames, uint32_t& picture, std::string& error) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return error = "no pipe", false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // The game's log lines are not wanted here; its errors come back on the report.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> args = {self,      "--package", g_package, "--replay", g_replay, "--pour-run",
                                   std::to_string(threads), fullMesh ? "1" : "0"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string output;
  char buffer[4096];
  ssize_t n;
  while (spawned == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, size_t(n));
  close(pipeFds[0]);
  if (spawned != 0) return error = "the pour run could not start", false;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = output.empty() ? "the pour run failed" : output;
    return false;
  }
  return Read(output, frames, picture, error);
}

void BM_PourFrame(benchmark::State& state) {
  std::vector<FrameTimes> frames;
  uint32_t picture = 0;
  for (auto _ : state) {
    frames.clear();
    std::string error;
    if (!RunChild(int(state.range(0)), state.range(1) != 0, frames, picture, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    std::vector<double> total;
    for (const FrameTimes& f : frames) total.push_back(f.frame);
    state.SetIterationTime(Median(total) / 1000.0);
  }
  if (frames.empty()) return;
  // Medians over the pouring frames, each part on its own.
  auto median = [&](auto part) {
    std::vector<double> v;
    for (const FrameTimes& f : frames) v.push_back(part(f));
    return Median(v);
  };
  std::vector<double> steps;
  for (const FrameTimes& f : frames)
    if (f.solverSteps > 0 && f.solver > 0) steps.push_back(f.solver);
  state.counters["frames"] = double(frames.size());
  state.counters["picture"] = double(picture);
  state.counters["particles"] = frames.back().particles;
  state.counters["frame_ms"] = median([](const FrameTimes& f) { return f.frame; });
  double slowest = 0;
  for (const FrameTimes& f : frames) slowest = std::max(slowest, f.frame);
  state.counters["slowest_ms"] = slowest;
  state.counters["solver_ms"] = median([](const FrameTimes& f) { return f.solver; });
  state.counters["step_ms"] = Median(steps);
  state.counters["game_ms"] = median([](const FrameTimes& f) { return f.game(); });
  state.counters["render_ms"] = median([](const FrameTimes& f) { return f.render; });
  state.counters["fluid_ms"] = median([](const FrameTimes& f) { return f.fluid; });
  state.counters["overlay_ms"] = median([](const FrameTimes& f) { return f.overlay; });
  // Each camera's parts, by name (cameras drawn more than once a frame add up).
  std::map<std::string, std::vector<CameraTimes>> byCamera;
  for (size_t k = 0; k < frames.size(); ++k)
    for (const CameraTimes& c : frames[k].cameras) {
      auto& list = byCamera[c.name];
      list.resize(k + 1, CameraTimes{c.name});
      list[k].collect += c.collect, list[k].raster += c.raster, list[k].post += c.post;
    }
  for (auto& [name, list] : byCamera) {
    list.resize(frames.size(), CameraTimes{name});
    auto part = [&list = list](double CameraTimes::*field) {
      std::vector<double> v;
      for (const CameraTimes& c : list) v.push_back(c.*field);
      return Median(v);
    };
    state.counters[name + "_collect_ms"] = part(&CameraTimes::collect);
    state.counters[name + "_raster_ms"] = part(&CameraTimes::raster);
    state.counters[name + "_post_ms"] = part(&CameraTimes::post);
  }
  state.counters["threads"] = state.range(0) > 0 ? double(state.range(0)) : double(std::thread::hardware_concurrency());
}
BENCHMARK(BM_PourFrame)
    ->ArgNames({"threads", "fullMesh"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// `--pour-run THREADS FULLMESH`: one run, reported on stdout; otherwise the benchmarks.
int main(int argc, char** argv) {
  std::vector<char*> rest;
  std::vector<std::string> run;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--package" || arg == "--replay") && i + 1 < argc)
      (arg == "--package" ? g_package : g_replay) = argv[++i];
    else if (arg == "--pour-run" && i + 2 < argc)
      run = {argv[i + 1], argv[i + 2]}, i += 2;
    else
      rest.push_back(argv[i]);
  }
  if (!run.empty()) {
    eng::RasterWorkers::Instance().SetThreadCount(std::atoi(run[0].c_str()));
    std::vector<FrameTimes> frames;
    std::string error;
    PourRun pour(run[1] == "1");
    if (!pour.Run(frames, error)) {
      std::printf("%s\n", error.c_str());
      return 1;
    }
    Write(frames, pour.picture());
    return 0;
  }
  int count = int(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
