/*
 * Keeps enabled lights in the render context's list, from which MainDirectional picks the
 * strongest directional one.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderContext.h"

namespace eng {

ENG_REGISTER(Light) { Light::DescribeFields(b); }

void Light::DescribeFields(TypeBuilder<Light>& b) {
  b.Field("type", &Light::type_)
      .Field("color", &Light::color_)
      .Field("intensity", &Light::intensity_)
      .Field("shadows", &Light::shadows_)
      .Field("cullingMask", &Light::cullingMask_);
}

void Light::OnEnable() { RenderContext::Get().lights.push_back(this); }
void Light::OnDisable() { RenderContext::Remove(RenderContext::Get().lights, this); }

Light* Light::MainDirectional() {
  Light* best = nullptr;
  for (Light* l : RenderContext::Get().lights) {
    if (l->type() != LightType::Directional || !l->isActiveAndEnabled()) continue;
    // Brightness is intensity times grey value: 2 at grey 0.4 gives 0.8 and loses to 1 at grey 1.
    // On a tie the light listed first stays.
    if (!best || l->intensity() * l->color().grayscale() > best->intensity() * best->color().grayscale()) best = l;
  }
  return best;
}

}  // namespace eng
