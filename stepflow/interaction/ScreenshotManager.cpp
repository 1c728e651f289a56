/*
 * Turns a UI rectangle into a texture of the pixels it covers. Capture plays the shutter sound and
 * starts CaptureRoutine, which waits for the end of the frame, measures the zone with AreaOf,
 * converts it to pixels with SourceRect and copies those pixels into a new texture. They come from
 * the screen itself, or from an extra render when a camera was given. A failure is logged and ends
 * the routine without calling onComplete.
 */
#include "stepflow/interaction/ScreenshotManager.h"

#include <algorithm>
#include <cmath>

#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"

namespace Kel {

ENG_REGISTER(ScreenshotManager) {
  b.Field("zone", &ScreenshotManager::zone).Field("takeshotSound", &ScreenshotManager::takeshotSound);
}

bool ScreenshotManager::AreaOf(const eng::RectTransform* zone, ScreenshotArea& area) {
  if (!zone) return false;
  const eng::Transform* parent = zone->transform()->parent();
  const eng::Canvas* canvas = parent ? parent->gameObject()->GetComponent<eng::Canvas>() : nullptr;
  const eng::RectTransform* canvasRect = canvas ? eng::RectTransform::Of(parent) : nullptr;
  if (!canvasRect) return false;
  const eng::Vector3 local = zone->transform()->localPosition();
  area.canvasSize = canvasRect->rect().size();
  area.localPosition = {local.x, local.y};
  area.size = zone->rect().size();
  return true;
}

// Moves the origin from the canvas centre to its corner, then scales to pixels. With an 800x600
// canvas on a 1600x1200 screen, a 200x100 area at (0, 0) gives x = 300 * 2 = 600, y = 250 * 2 =
// 500, w = 400, h = 200. At local x = -350 it would start at -100, so it is cut to x = 0, w = 300.
eng::Rect ScreenshotManager::SourceRect(const ScreenshotArea& a, int screenWidth, int screenHeight) {
  if (a.canvasSize.x <= 0 || a.canvasSize.y <= 0) return {};
  const float sx = float(screenWidth) / a.canvasSize.x, sy = float(screenHeight) / a.canvasSize.y;
  float x = (a.localPosition.x + (a.canvasSize.x - a.size.x) / 2.0f) * sx;
  float y = (a.localPosition.y + (a.canvasSize.y - a.size.y) / 2.0f) * sy;
  float w = a.size.x * sx, h = a.size.y * sy;
  // Clip to the screen.
  const float x0 = std::max(x, 0.0f), y0 = std::max(y, 0.0f);
  const float x1 = std::min(x + w, float(screenWidth)), y1 = std::min(y + h, float(screenHeight));
  if (x1 <= x0 || y1 <= y0) return {};
  x = x0;
  y = y0;
  // Texture sizes are whole pixels. An overlap narrower than one pixel becomes 0 here, which
  // CaptureRoutine rejects.
  w = std::trunc(x1 - x0);
  h = std::trunc(y1 - y0);
  return {x, y, w, h};
}

void ScreenshotManager::Capture(Complete complete, eng::Camera* camera) {
  if (complete) onComplete = std::move(complete);
  if (eng::AudioClip* shutter = takeshotSound.get())
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio(shutter, 1.0f, false);
  // The flag records that a camera was asked for. The reference may be empty by the time the
  // routine resumes, and without the flag that would look like a plain screen capture.
  StartRoutine(CaptureRoutine(eng::Ref<eng::Camera>(camera), camera != nullptr));
}

eng::Routine ScreenshotManager::CaptureRoutine(eng::Ref<eng::Camera> camera, bool withCamera) {
  co_await eng::EndOfFrame();
  ScreenshotArea area;
  if (!AreaOf(zone.get(), area)) {
    Log::Error("ScreenshotManager: no capture area (a rectangle directly under a canvas)");
    co_return;
  }
  const eng::Screen& screen = eng::Engine::Current().platform().screen();
  const eng::Rect source = SourceRect(area, screen.width(), screen.height());
  if (source.width() < 1 || source.height() < 1) {
    Log::Error("ScreenshotManager: the capture area lies off the screen");
    co_return;
  }
  const int w = int(source.width()), h = int(source.height());
  std::shared_ptr<eng::Texture2D> tex;
  if (!withCamera) {
    tex = std::make_shared<eng::Texture2D>(w, h, eng::TextureFormat::RGB24, false);
    // ReadPixels reads from the active render target, and null selects the screen. The previous
    // target is put back afterwards for whoever set it.
    eng::RenderTexture* previous = eng::RenderTexture::active();
    eng::RenderTexture::SetActive(nullptr);
    tex->ReadPixels(source, 0, 0);
    tex->Apply();
    eng::RenderTexture::SetActive(previous);
  } else {
    if (!camera) {
      Log::Error("ScreenshotManager: the capture camera is gone");
      co_return;
    }
    tex = std::make_shared<eng::Texture2D>(w, h, eng::TextureFormat::ARGB32, false);
    // The temporary target has the screen's size so that the source rectangle, computed in screen
    // pixels, fits it unchanged.
    eng::RenderTexture* temp = eng::RenderTexture::GetTemporary(screen.width(), screen.height(), 0);
    eng::RenderTexture* own = camera->targetTexture();
    camera->SetTargetTexture(temp);
    camera->Render();
    eng::RenderTexture* previous = eng::RenderTexture::active();
    eng::RenderTexture::SetActive(temp);
    tex->ReadPixels(source, 0, 0);
    tex->Apply();
    // The camera's own target and the active target are restored before the temporary one is
    // released, so neither still points at it.
    camera->SetTargetTexture(own);
    eng::RenderTexture::SetActive(previous);
    eng::RenderTexture::ReleaseTemporary(temp);
  }
  if (onComplete) onComplete(tex);
}

}  // namespace Kel
