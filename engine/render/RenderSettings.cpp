/*
 * Reads and writes the ambient light kept in the current render context, storing nothing itself.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderContext.h"

namespace eng {

Color RenderSettings::ambientLight() { return RenderContext::Get().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& color) { RenderContext::Get().ambientLight = color; }

}  // namespace eng
