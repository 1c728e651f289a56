#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class AudioClip;
class Camera;
class RectTransform;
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

  // The capture area: a UI rectangle that is a direct child of a canvas, placed by its centre.
  eng::Ref<eng::RectTransform> zone;
  eng::Ref<eng::AudioClip> takeshotSound;  // the shutter, played through the sound manager; optional
  Complete onComplete;

  // A given callback replaces onComplete; without one the previous stays.
  void Capture(Complete complete = {}, eng::Camera* camera = nullptr);

  // The area in screen pixels, clipped to the screen (empty when nothing is left).
  static eng::Rect SourceRect(const ScreenshotArea& area, int screenWidth, int screenHeight);
  // The area as the canvas on the rectangle's parent sees it; false without a rectangle or
  // without that canvas.
  static bool AreaOf(const eng::RectTransform* zone, ScreenshotArea& area);

 private:
  eng::Routine CaptureRoutine(eng::Ref<eng::Camera> camera, bool withCamera);
};

}  // namespace Kel
