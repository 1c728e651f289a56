#pragma once

namespace eng {

// Pixels, origin at the bottom-left like every screen position of the engine.
struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool operator==(const ScreenRect&) const = default;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// What the game knows about the display. Defaults are the phone the content is laid out
// for (750 x 1334, portrait); the runner sets the real values, tests set their own.
class Screen {
 public:
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  static constexpr int kReferenceWidth = 750;
  static constexpr int kReferenceHeight = 1334;

  int width() const { return width_; }
  int height() const { return height_; }
  bool fullScreen() const { return fullScreen_; }
  float dpi() const { return dpi_; }
  ScreenRect safeArea() const { return safeArea_; }
  ScreenOrientation orientation() const { return orientation_; }
  int sleepTimeout() const { return sleepTimeout_; }

  // A size below one pixel is refused (logged, nothing changes). The safe area is
  // scaled with the screen so its insets stay proportional.
  bool SetResolution(int width, int height, bool fullScreen);
  void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
  void SetDpi(float dpi) { dpi_ = dpi; }
  void SetSafeArea(const ScreenRect& area) { safeArea_ = area; }
  // Only recorded: the runner decides whether the window follows.
  void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
  // Seconds, or NeverSleep / SystemSetting.
  void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

 private:
  int width_ = kReferenceWidth;
  int height_ = kReferenceHeight;
  bool fullScreen_ = true;
  float dpi_ = 326;
  ScreenRect safeArea_{0, 0, kReferenceWidth, kReferenceHeight};
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  int sleepTimeout_ = SystemSetting;
};

}  // namespace eng
