#pragma once
#include <memory>

namespace eng {
class Engine;
}

// The desktop window: shows the 750 x 1334 screen at half size, turns the mouse into
// touches and maps focus and close to the application's focus and quit.
class SdlWindow {
 public:
  static constexpr int kWidth = 375;
  static constexpr int kHeight = 667;

  // Null when no display can be opened.
  static std::unique_ptr<SdlWindow> Open(eng::Engine& engine);
  ~SdlWindow();

  // Feeds the window's events to the engine; false once the window was closed.
  bool PumpEvents();
  void Present();
  // Mixes the frame's share of sound and queues it on the device (when one opened).
  void QueueAudio(double seconds);

 private:
  explicit SdlWindow(eng::Engine& engine);
  eng::Engine& engine_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
