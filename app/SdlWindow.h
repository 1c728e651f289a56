#pragma once
#include <functional>
#include <memory>

namespace eng {
class Engine;
struct InputEvent;
}  // namespace eng

// The desktop window: shows the 750 x 1334 screen at half size, turns the mouse into
// touches and maps focus, minimising and close to the application's focus, pause and quit.
class SdlWindow {
 public:
  static constexpr int kWidth = 375;
  static constexpr int kHeight = 667;

  // Null when no display can be opened.
  static std::unique_ptr<SdlWindow> Open(eng::Engine& engine);
  ~SdlWindow();

  // Feeds the window's events to the engine; false once the window was closed (the caller
  // then quits the application).
  bool PumpEvents();

  // Sees every touch the mouse makes, as fed to the engine (a recording).
  std::function<void(const eng::InputEvent&)> onTouch;
  // Off while a recording plays: the mouse then reaches the game not at all.
  bool feedPointer = true;
  void Present();
  // Mixes the frame's share of sound and queues it on the device (when one opened).
  void QueueAudio(double seconds);

 private:
  explicit SdlWindow(eng::Engine& engine);
  void Touch(const eng::InputEvent& event);
  eng::Engine& engine_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
