#pragma once
#include <functional>
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class Camera;
class Texture2D;
}  // namespace eng

namespace Kel {

// The capture area as its canvas sees it: the canvas size and the area's local position
// (of its centre) and size, all in canvas units.
struct ScreenshotArea {
  eng::Vector2 canvasSize;
  eng::Vector2 localPosition;
  eng::Vector2 size;
};

// Captures the screen area of a UI rectangle after the frame is drawn, as the screen shows
// it or as a given camera draws it, into a new texture handed to onComplete.
class ScreenshotManager : public eng::Behaviour {
  ENG_TYPE(ScreenshotManager, eng::Behaviour)

 public:
  using Complete = std::function<void(std::shared_ptr<eng::Texture2D>)>;

  // Reads the area when the capture happens; the UI layer sets it from the area's rect
  // transform and the canvas on its parent. False: there is no area to read.
  std::function<bool(ScreenshotArea&)> zone;
  eng::Ref<eng::Object> takeshotSound;  // an audio clip, optional
  Complete onComplete;

  // A given callback replaces onComplete; without one the previous stays.
  void Capture(Complete complete = {}, eng::Camera* camera = nullptr);

  // The area in screen pixels, clipped to the screen (empty when nothing is left).
  static eng::Rect SourceRect(const ScreenshotArea& area, int screenWidth, int screenHeight);

  // Plays a clip once at full volume; the sound layer installs it.
  using ShutterPlayer = std::function<void(eng::Object* clip)>;
  static void SetShutterPlayer(ShutterPlayer player) { shutterPlayer() = std::move(player); }

 private:
  static ShutterPlayer& shutterPlayer() {
    static ShutterPlayer player;
    return player;
  }
  eng::Routine CaptureRoutine(eng::Ref<eng::Camera> camera, bool withCamera);
};

}  // namespace Kel
