// The game's executable: a window when there is a display, a headless run otherwise.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/AppOptions.h"
#include "app/RavageShortcut.h"
#include "app/SdlWindow.h"
#include "app/StartupChecks.h"
#include "core/app/MonoIniter.h"
#include "engine/console/Console.h"
#include "engine/content/PlayerSettings.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"
#include "ui/constants/URLConst.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kHeadlessFrames = 600;

std::atomic<bool> g_stopRequested{false};
void OnStopSignal(int) { g_stopRequested = true; }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return (x && *x) || (wayland && *wayland) || (driver && *driver);
}

// The package the build makes beside the program: build/app/toys -> build/package/toys.zip.
std::string DefaultPackage() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path package = exe.parent_path().parent_path() / "package" / "toys.zip";
  return std::filesystem::is_regular_file(package, ec) ? package.string() : std::string();
}

// Without the build's settings there is no road to walk: an empty scene over the background.
void ShowEmptyScene(eng::Engine& engine) {
  engine.scenes().RegisterScene("empty", [](eng::Scene&) {
    eng::GameObject* go = eng::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<eng::Camera>();
    camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(eng::Color(0.98f, 0.93f, 0.84f, 1.0f));
    return true;
  });
  engine.scenes().LoadScene("empty");
}

bool IsGameKey(const std::string& key) {
  auto digit = [&](size_t i) { return key[i] >= '0' && key[i] <= '9'; };
  return key.size() == 7 && digit(0) && digit(1) && digit(2) && key[3] == '_' && digit(4) && key[5] == '_' &&
         digit(6);
}

// The game's own settings of the build: its key and the maker's server.
void ApplyGameSettings(const eng::PlayerSettings& settings) {
  const std::string key = settings.GameValue("gameKey");
  if (IsGameKey(key)) Kel::MonoIniter::GAMEKEY = key;
  else if (!key.empty()) eng::Console::Error("toys: the game key \"" + key + "\" is malformed; the default stays");
  const std::string server = settings.GameValue("serverAddress");
  if (server.starts_with("https://") || server.starts_with("http://")) Kel::Game::URLConst::SetBaseAddress(server);
  else if (!server.empty()) eng::Console::Error("toys: the server address \"" + server + "\" is not a web address");
}

// Opens the build's first scene; false when the package holds no settings.
bool StartPlayer(eng::Engine& engine) {
  std::string error;
  std::optional<eng::PlayerSettings> settings = eng::PlayerSettings::Read(engine.platform(), error);
  if (!settings) {
    eng::Console::Error("toys: " + error + "; showing an empty scene");
    ShowEmptyScene(engine);
    return false;
  }
  settings->Apply(engine);
  ApplyGameSettings(*settings);
  engine.scenes().LoadScene(settings->firstScene());
  return true;
}

bool WriteScreenshot(const std::string& path, std::string& error) {
  eng::RenderSystem::RenderScreen();
  const eng::PixelBuffer& screen = eng::RenderSystem::screenImage();
  eng::Texture2D image(screen.width(), screen.height(), eng::TextureFormat::RGBA32, false);
  if (!image.LoadRawTextureData(std::vector<uint8_t>(screen.bytes(), screen.bytes() + screen.byteSize()))) {
    error = "the screen image has no pixels";
    return false;
  }
  const std::vector<uint8_t> png = image.EncodeToPNG();
  if (png.empty()) {
    error = "the screen image cannot be encoded";
    return false;
  }
  return eng::AtomicFile::Write(path, png, &error);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<AppOptions> options = AppOptions::Parse(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "toys: %s\n%s\n", error.c_str(), AppOptions::Usage());
    return 2;
  }
  const bool windowed = !options->headless && HasDisplay();
  if (!options->recordPath.empty() && !windowed) {
    std::fprintf(stderr, "toys: --record records a window; there is none (no display, or --headless)\n");
    return 2;
  }
  std::optional<eng::InputRecording> replay;
  if (!options->replayPath.empty()) {
    replay = eng::InputRecording::Load(options->replayPath, error);
    if (!replay) {
      std::fprintf(stderr, "toys: %s\n", error.c_str());
      return 2;
    }
  }
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  // Headless runs, recordings and replays step 1/60 s a frame on a clock of their own, so
  // that a replay meets every event at the same moment of game time.
  const bool fixedStep = !windowed || !options->recordPath.empty() || replay;
  eng::Engine::Options engineOptions;
  if (!fixedStep) engineOptions.clock = std::make_shared<eng::SystemClock>();
  if (!options->dataDir.empty()) engineOptions.persistentDataPath = options->dataDir;
  eng::Engine engine(engineOptions);
  const std::string package = options->packagePath.empty() ? DefaultPackage() : options->packagePath;
  if (!package.empty()) engine.platform().SetPackagePath(package);
  if (std::string problem; !StartupChecks::Run(engine.platform(), !options->packagePath.empty(), problem)) {
    std::fprintf(stderr, "toys: %s\n", problem.c_str());
    return 1;
  }
  if (options->offline) engine.platform().SetInternetReachability(eng::NetworkReachability::NotReachable);
  engine.scenes().AddLoadedListener([](eng::Scene* scene, eng::LoadSceneMode) {
    eng::Console::Info("toys: scene " + scene->name() + " loaded");
  });
  StartPlayer(engine);

  std::unique_ptr<SdlWindow> window = windowed ? SdlWindow::Open(engine) : nullptr;
  if (windowed && !window && !options->recordPath.empty()) {
    std::fprintf(stderr, "toys: --record needs a window, and none could be opened\n");
    return 1;
  }
  eng::InputRecording recording;
  int frame = 0;
  if (window) {
    window->feedPointer = !replay;
    if (!options->recordPath.empty())
      window->onTouch = [&](const eng::InputEvent& e) {
        recording.Add({frame, e.fingerId, e.phase, e.position.x, e.position.y});
      };
  }
  std::optional<RavageShortcut> ravage;
  if (options->ravagePlayer >= 0) ravage.emplace(options->ravagePlayer);
  const int limit = options->frames >= 0 ? options->frames : window ? -1 : kHeadlessFrames;
  if (!window) eng::Console::Info("toys: running headless for " + std::to_string(limit) + " frames");

  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  auto last = next;
  for (; limit < 0 || frame < limit; ++frame) {
    if (g_stopRequested || engine.platform().quitRequested()) break;
    if (window && !window->PumpEvents()) break;
    if (replay) replay->Feed(frame, engine.input());
    double dt = kFrameSeconds;
    if (fixedStep) {
      // What the workers were given is handed over at a fixed frame, not when they happen to end.
      engine.threadPool().WaitIdle();
    } else {
      const auto now = clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    if (window) engine.renderRequested = true;  // the window shows this frame's picture
    engine.RunFrame(dt);
    if (window) {
      window->QueueAudio(dt);
      window->Present();
      next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(kFrameSeconds));
      std::this_thread::sleep_until(next);
    }
    if (ravage) ravage->AfterFrame(frame);
    eng::Scene* active = engine.scenes().GetActiveScene();
    if (!options->untilScene.empty() && active && active->name() == options->untilScene) {
      eng::Console::Info("toys: scene " + active->name() + " active after " + std::to_string(frame + 1) + " frames");
      ++frame;
      break;
    }
  }

  int status = 0;
  if (!options->screenshotPath.empty() && !WriteScreenshot(options->screenshotPath, error)) {
    eng::Console::Error("toys: screenshot: " + error);
    status = 1;
  }
  if (!options->recordPath.empty() && !recording.Save(options->recordPath, error)) {
    eng::Console::Error("toys: recording: " + error);
    status = 1;
  }
  engine.SendApplicationQuit();
  eng::Console::Info("toys: " + std::to_string(frame) + " frames done");
  return status;
}
