#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace eng {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light. The renderer lights with one directional light: the brightest enabled one.
// It shines along its transform's forward axis.
class Light : public Behaviour {
  ENG_TYPE(Light, Behaviour)

 public:
  static void DescribeFields(TypeBuilder<Light>& b);

  LightType type() const { return type_; }
  void SetType(LightType t) { type_ = t; }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float v) { intensity_ = v; }
  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows s) { shadows_ = s; }
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

  // The brightest enabled directional light, or null.
  static Light* MainDirectional();

  void OnEnable() override;
  void OnDisable() override;

 private:
  LightType type_ = LightType::Directional;
  Color color_{1, 1, 1, 1};
  float intensity_ = 1.0f;
  LightShadows shadows_ = LightShadows::None;
  int cullingMask_ = -1;
};

}  // namespace eng
