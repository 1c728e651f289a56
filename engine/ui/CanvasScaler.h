#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class Canvas;

// Sets the scale factor of the root canvas on its object from the screen size. With
// ScaleWithScreenSize the canvas keeps the reference resolution's units: its size in
// canvas units is the screen size divided by the factor.
class CanvasScaler : public Behaviour {
  ENG_TYPE(CanvasScaler, Behaviour)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; Handle(); }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f) { scaleFactor_ = f; Handle(); }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(const Vector2& r) { referenceResolution_ = r; Handle(); }
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; Handle(); }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = m; Handle(); }
  float physicalUnitDpi() const { return defaultSpriteDpi_; }

  // The factor for a screen of this size.
  float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
  // Applies the factor to the canvas now.
  void Handle();

  void OnEnable() override { Handle(); }
  void Update() override { Handle(); }
  void OnDisable() override;

  static void DescribeFields(TypeBuilder<CanvasScaler>& b);

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
  float scaleFactor_ = 1;
  Vector2 referenceResolution_{750, 1334};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
  float defaultSpriteDpi_ = 96;
};

}  // namespace eng
