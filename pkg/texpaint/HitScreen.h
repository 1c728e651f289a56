#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UIEvent.h"
#include "pkg/texpaint/Finger.h"

namespace eng {
class Camera;
struct RaycastHit;
}  // namespace eng

namespace pkg::texpaint {

class PaintSphere;

// Paints where the finger touches: while the primary pointer is held it casts rays from
// the camera through the finger against its layers, and each hit goes to the enabled
// sphere painters on this object and below it. Along a drag the hits are `Spacing` pixels
// apart (every frame at the finger when 0), so a fast stroke leaves no gaps. A press that
// begins over the UI paints nothing until the pointer is released.
//
// Events, in frame order: onFingerDown or onFingerUpdate (the finger may be moved by a
// listener), the hits, then onPaintBegin (the frame it came down) or onPaintUpdate (every
// later frame while held); onFingerUp when it is released.
class HitScreen : public eng::Behaviour {
  ENG_TYPE(HitScreen, eng::Behaviour)

 public:
  static constexpr int kMaxHitsPerFrame = 256;
  static void DescribeFields(eng::TypeBuilder<HitScreen>& b);

  // The camera the rays start from; the main camera when none is set.
  eng::Camera* Camera() const;
  void SetCamera(eng::Camera* camera) { camera_ = eng::Ref<eng::Camera>(camera); }
  int Layers() const { return layers_; }
  void SetLayers(int mask) { layers_ = mask; }
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance) { maxDistance_ = distance < 0 ? 0 : distance; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float pixels) { spacing_ = pixels < 0 ? 0 : pixels; }
  bool IgnoreUI() const { return ignoreUI_; }
  void SetIgnoreUI(bool ignore) { ignoreUI_ = ignore; }
  float Pressure() const { return pressure_; }
  void SetPressure(float pressure) { pressure_ = pressure < 0 ? 0 : pressure; }

  Finger& finger() { return finger_; }
  const Finger& finger() const { return finger_; }

  // Casts one ray through the screen point and hands the hit to the painters; false on a miss.
  bool PaintAt(const eng::Vector2& screenPosition);

  eng::UIEvent<Finger&> onFingerDown;
  eng::UIEvent<Finger&> onFingerUpdate;
  eng::UIEvent<Finger&> onFingerUp;
  eng::UIEvent<> onPaintBegin;
  eng::UIEvent<> onPaintUpdate;

  void Update() override;
  void OnDisable() override;

 private:
  bool PointerOverUI() const;
  void Stroke(const eng::Vector2& from, const eng::Vector2& to);

  eng::Ref<eng::Camera> camera_;
  int layers_ = eng::Physics::kDefaultRaycastLayers;
  float maxDistance_ = 1000.0f;
  float spacing_ = 5.0f;
  bool ignoreUI_ = true;
  float pressure_ = 1.0f;

  Finger finger_;
  float carry_ = 0.0f;    // pixels travelled since the last hit of the stroke
  std::vector<PaintSphere*> painters_;  // PaintAt's, kept for its room
};

}  // namespace pkg::texpaint
