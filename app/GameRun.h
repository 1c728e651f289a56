#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/RavageShortcut.h"
#include "engine/input/InputRecording.h"

namespace eng {
class Engine;
}

// One run of the game as the runner makes it: the engine on the package and the data
// folder of the options, the build's first scene, and frame by frame the replayed input,
// the engine's frame and the tester's shortcuts. The runner adds the window around it;
// the benchmarks drive it without one.
class GameRun {
 public:
  // `windowed`: a window shows the frames, which then follow the wall clock unless input is
  // recorded or replayed.
  GameRun(AppOptions options, bool windowed);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Loads the replay, makes the engine, checks the package and the data folder and opens
  // the first scene. On failure `problem` says why and the answer is the exit status
  // (2 for a replay that cannot be read, 1 for the checks); 0 on success.
  int Open(std::string& problem);

  eng::Engine& engine() { return *engine_; }
  // Frames follow a clock of their own, 1/60 s each (headless, recording or replaying).
  bool fixedStep() const { return fixedStep_; }
  // Frames run so far; the next frame's number.
  int frame() const { return frame_; }
  // Whether the options' end is reached: the frame limit, or the scene they wait for.
  bool finished() const;
  // Replaces the replayed input from the next frame on.
  void SetReplay(eng::InputRecording replay) { replay_ = std::move(replay); }

  // One frame of `dt` seconds (ignored with a fixed step).
  void RunFrame(double dt);

  // Tells the game the application quits (once; the destructor does it when not done).
  void Quit();

  // The screen as a PNG file (drawn now if this frame's picture is not made yet).
  bool WriteScreenshot(const std::string& path, std::string& error);

  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr int kHeadlessFrames = 600;

 private:
  AppOptions options_;
  bool windowed_;
  bool fixedStep_ = true;
  int limit_ = -1;
  int frame_ = 0;
  bool sceneReached_ = false;
  bool quit_ = false;
  std::optional<eng::InputRecording> replay_;
  std::optional<RavageShortcut> ravage_;
  std::unique_ptr<eng::Engine> engine_;
};
