/*
 * Answers format support from two sets in the render context that hold the unsupported formats, so
 * an empty set means full support. The setters erase or insert entries, and a reset empties both
 * sets.
 */
#include "engine/render/SystemInfo.h"

#include "engine/render/RenderContext.h"

namespace eng {

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
  // Default is looked up as ARGB32, so restricting ARGB32 restricts it too.
  if (format == RenderTextureFormat::Default) format = RenderTextureFormat::ARGB32;
  return !RenderContext::Get().unsupportedRenderFormats.contains(format);
}

bool SystemInfo::SupportsTextureFormat(TextureFormat format) {
  return !RenderContext::Get().unsupportedTextureFormats.contains(format);
}

void SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat format, bool supported) {
  auto& set = RenderContext::Get().unsupportedRenderFormats;
  if (supported) set.erase(format);
  else set.insert(format);
}

void SystemInfo::SetTextureFormatSupported(TextureFormat format, bool supported) {
  auto& set = RenderContext::Get().unsupportedTextureFormats;
  if (supported) set.erase(format);
  else set.insert(format);
}

void SystemInfo::ResetFormatSupport() {
  RenderContext::Get().unsupportedRenderFormats.clear();
  RenderContext::Get().unsupportedTextureFormats.clear();
}

}  // namespace eng
