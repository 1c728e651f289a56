/*
 * Reads render targets back into new textures. ReadPixels names no source and works on the active
 * render texture, so both functions activate theirs first. Null input is logged and answered with
 * a null pointer, which callers have to check.
 */
#include "core/render/RTHelper.h"

#include "core/log/Log.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Kel {

std::shared_ptr<eng::Texture2D> RTHelper::RenderTexture2Texture2D(eng::RenderTexture* rt) {
  if (!rt) {
    Log::Error("RTHelper.RenderTexture2Texture2D: no render texture");
    return nullptr;
  }
  auto tex = std::make_shared<eng::Texture2D>(rt->width(), rt->height(), eng::TextureFormat::ARGB32, false);
  eng::RenderTexture::SetActive(rt);
  tex->ReadPixels(eng::Rect(0, 0, float(rt->width()), float(rt->height())), 0, 0);
  tex->SetWrapMode(eng::TextureWrapMode::Clamp);
  tex->Apply();
  return tex;
}

std::shared_ptr<eng::Texture2D> RTHelper::Texture2Texture2D(eng::Texture* texture) {
  if (!texture) {
    Log::Error("RTHelper.Texture2Texture2D: no texture");
    return nullptr;
  }
  const int w = texture->width(), h = texture->height();
  auto tex = std::make_shared<eng::Texture2D>(w, h, eng::TextureFormat::RGBA32, false);
  eng::RenderTexture* previous = eng::RenderTexture::active();
  eng::RenderTexture* temp = eng::RenderTexture::GetTemporary(w, h, 32);
  // SetActive accepts only a render texture, so a general texture is first drawn into a temporary
  // one of equal size.
  eng::Graphics::Blit(texture, temp);
  eng::RenderTexture::SetActive(temp);
  tex->ReadPixels(eng::Rect(0, 0, float(w), float(h)), 0, 0);
  tex->Apply();
  // Comes before the release, so the temporary is no longer the active target when handed back.
  eng::RenderTexture::SetActive(previous);
  eng::RenderTexture::ReleaseTemporary(temp);
  return tex;
}

}  // namespace Kel
