// The game's executable: a window when there is a display, a headless run otherwise.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/AppOptions.h"
#include "app/SdlWindow.h"
#include "app/StartupChecks.h"
#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kHeadlessFrames = 600;

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return (x && *x) || (wayland && *wayland) || (driver && *driver);
}

void Boot(eng::Engine& engine) {
  // The first scene: a camera over the game's background colour; the start-up road builds on it.
  engine.scenes().RegisterScene("boot", [](eng::Scene&) {
    eng::GameObject* go = eng::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<eng::Camera>();
    camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(eng::Color(0.98f, 0.93f, 0.84f, 1.0f));
    return true;
  });
  engine.scenes().LoadScene("boot");
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<AppOptions> options = AppOptions::Parse(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "toys: %s\nusage: toys [--headless] [--frames N] [--data DIR] [--package FILE]\n",
                 error.c_str());
    return 2;
  }

  const bool windowed = !options->headless && HasDisplay();
  eng::Engine::Options engineOptions;
  if (windowed) engineOptions.clock = std::make_shared<eng::SystemClock>();
  if (!options->dataDir.empty()) engineOptions.persistentDataPath = options->dataDir;
  eng::Engine engine(engineOptions);
  if (!options->packagePath.empty()) engine.platform().SetPackagePath(options->packagePath);
  if (std::string problem; !StartupChecks::Run(engine.platform(), !options->packagePath.empty(), problem)) {
    std::fprintf(stderr, "toys: %s\n", problem.c_str());
    return 1;
  }
  Boot(engine);

  std::unique_ptr<SdlWindow> window = windowed ? SdlWindow::Open(engine) : nullptr;
  if (!window) {
    const int frames = options->frames >= 0 ? options->frames : kHeadlessFrames;
    eng::Console::Info("toys: running headless for " + std::to_string(frames) + " frames");
    for (int i = 0; i < frames; ++i) engine.RunFrame(kFrameSeconds);
    engine.SendApplicationQuit();
    eng::Console::Info("toys: " + std::to_string(frames) + " frames done");
    return 0;
  }

  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  auto last = next;
  for (int frame = 0; options->frames < 0 || frame < options->frames; ++frame) {
    if (!window->PumpEvents()) break;
    auto now = clock::now();
    engine.renderRequested = true;  // the window shows this frame's picture
    const double dt = std::chrono::duration<double>(now - last).count();
    engine.RunFrame(dt);
    window->QueueAudio(dt);
    last = now;
    window->Present();
    next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    std::this_thread::sleep_until(next);
  }
  return 0;
}
