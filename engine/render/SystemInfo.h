#pragma once
#include "engine/render/TextureFormat.h"

namespace eng {

// What this renderer can do. Every format is supported unless a test restricts it, so
// the system's fallbacks for missing formats can be exercised.
class SystemInfo {
 public:
  static bool SupportsRenderTextureFormat(RenderTextureFormat format);
  static bool SupportsTextureFormat(TextureFormat format);
  static void SetRenderTextureFormatSupported(RenderTextureFormat format, bool supported);
  static void SetTextureFormatSupported(TextureFormat format, bool supported);
  // Everything supported again.
  static void ResetFormatSupport();
};

}  // namespace eng
