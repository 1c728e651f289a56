/*
 * Turns the screen's size or dpi into a scale factor and hands it to the canvas on the same
 * object. Handle runs on enable, on each Update and after each setter, so a resized screen is
 * picked up without an event.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"

namespace eng {

ENG_REGISTER(CanvasScaler) { CanvasScaler::DescribeFields(b); }

void CanvasScaler::DescribeFields(TypeBuilder<CanvasScaler>& b) {
  b.Field("uiScaleMode", &CanvasScaler::uiScaleMode_)
      .Field("scaleFactor", &CanvasScaler::scaleFactor_)
      .Field("referenceResolution", &CanvasScaler::referenceResolution_)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode_)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
}

float CanvasScaler::ComputeScaleFactor(float w, float h, float dpi) const {
  switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize:
      // At 192 dpi against a base of 96 the factor is 2; an unknown dpi of 0 gives 1.
      return dpi > 0 ? dpi / defaultSpriteDpi_ : 1.0f;
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  // Guards the divisions below and the logarithms, which need positive ratios.
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || w <= 0 || h <= 0) return 1.0f;
  const float rx = w / referenceResolution_.x;
  const float ry = h / referenceResolution_.y;
  switch (screenMatchMode_) {
    case ScreenMatchMode::Expand:
      // A 1500x1334 screen against 750x1334 has ratios 2 and 1: Expand takes 1, so the whole
      // reference area fits, and Shrink takes 2.
      return std::min(rx, ry);
    case ScreenMatchMode::Shrink:
      return std::max(rx, ry);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blend in log space so that halving one side and doubling the other cancel out.
  const float t = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
  // Ratios 2 and 0.5 with t at 0.5 give 1 * 0.5 + -1 * 0.5 = 0, hence a factor of 1.
  const float logAverage = std::log2(rx) * (1 - t) + std::log2(ry) * t;
  return std::pow(2.0f, logAverage);
}

void CanvasScaler::Handle() {
  if (!isActiveAndEnabled() || !Engine::HasCurrent()) return;
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
  const Screen& screen = Engine::Current().platform().screen();
  const float factor = ComputeScaleFactor(static_cast<float>(screen.width()), static_cast<float>(screen.height()),
                                          screen.dpi());
  canvas->SetScaleFactor(factor);
  // Still needed after SetScaleFactor, which ignores a factor that is not positive and does not
  // resize a disabled canvas.
  canvas->UpdateRootRect();
}

void CanvasScaler::OnDisable() {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

}  // namespace eng
