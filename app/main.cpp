// The game's executable: a window when there is a display, a headless run otherwise.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/AppOptions.h"
#include "app/GameRun.h"
#include "app/SdlWindow.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/time/Engine.h"

namespace {

// The handler only sets this flag; the loop reads it between frames, so the screenshot, the
// recording and the quit still happen after Ctrl+C.
std::atomic<bool> g_stopRequested{false};
void OnStopSignal(int) { g_stopRequested = true; }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // A variable that is set but empty counts as not set.
  return (x && *x) || (wayland && *wayland) || (driver && *driver);
}

}  // namespace

// Parses the options, opens the run, then the window if there is to be one, and loops until the
// run ends, the window closes or a signal comes. After the loop a failed screenshot or recording
// makes the status 1 but does not stop the rest.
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
  // Declared before the window, which refers to the engine inside it: locals are destroyed in
  // reverse order, so the window goes first.
  GameRun run(*options, windowed);
  if (const int status = run.Open(error); status != 0) {
    std::fprintf(stderr, "toys: %s\n", error.c_str());
    return status;
  }
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  eng::Engine& engine = run.engine();

  std::unique_ptr<SdlWindow> window = windowed ? SdlWindow::Open(engine) : nullptr;
  if (windowed && !window && !options->recordPath.empty()) {
    std::fprintf(stderr, "toys: --record needs a window, and none could be opened\n");
    return 1;
  }
  eng::InputRecording recording;
  if (window) {
    window->feedPointer = options->replayPath.empty();
    if (!options->recordPath.empty())
      window->onTouch = [&](const eng::InputEvent& e) {
        // Events are pumped before the frame runs, so this is the number of the frame that will
        // see them, the one a replay feeds them at.
        recording.Add({run.frame(), e.fingerId, e.phase, e.position.x, e.position.y});
      };
  }
  if (!window)
    eng::Console::Info("toys: running headless for " +
                       std::to_string(options->frames >= 0 ? options->frames : GameRun::kHeadlessFrames) + " frames");

  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  auto last = next;
  while (!run.finished()) {
    if (g_stopRequested) break;
    if (window && !window->PumpEvents()) break;
    double dt = GameRun::kFrameSeconds;
    if (!run.fixedStep()) {
      const auto now = clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    if (window) engine.renderRequested = true;  // the window shows this frame's picture
    run.RunFrame(dt);
    if (window) {
      window->QueueAudio(dt);
      window->Present();
      // The deadline moves on from the last deadline, not from now, so late wake-ups do not add
      // up. After a slow frame sleep_until returns at once until the loop has caught up.
      next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(GameRun::kFrameSeconds));
      std::this_thread::sleep_until(next);
    }
  }

  int status = 0;
  if (!options->screenshotPath.empty() && !run.WriteScreenshot(options->screenshotPath, error)) {
    eng::Console::Error("toys: screenshot: " + error);
    status = 1;
  }
  if (!options->recordPath.empty() && !recording.Save(options->recordPath, error)) {
    eng::Console::Error("toys: recording: " + error);
    status = 1;
  }
  // Comes after the screenshot, so the picture shows the game before it is told to end.
  run.Quit();
  eng::Console::Info("toys: " + std::to_string(run.frame()) + " frames done");
  return status;
}
