#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/OverlayCache.h"
#include "engine/render/TextureFormat.h"

namespace eng {

class Camera;
class DrawList;
class Engine;
class Rasterizer;
class Light;
class PixelBuffer;
class Renderer;
class RenderTexture;
struct RasterTarget;

// The render state of one engine: the active render target, the screen image, the pool
// of temporary textures, format restrictions and the registries of cameras, renderers
// and lights. Each engine gets its own on first use and it goes away with the engine, so
// a test's engine starts clean. Without an engine a default context serves.
class RenderContext {
 public:
  static RenderContext& Get();

  RenderContext();
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  RenderTexture* active() const;
  void SetActive(RenderTexture* texture);

  // The screen image (ARGB32 with depth) at the platform's screen size.
  RenderTexture& screen();
  // The active render texture's pixels, or the screen's drawn for the current frame.
  const PixelBuffer& ReadTargetPixels();
  int64_t screenFrame = -1;  // the frame the screen image was last drawn for

  RenderTexture* GetTemporary(int width, int height, int depth, RenderTextureFormat format, int antiAliasing);
  void ReleaseTemporary(RenderTexture* texture);
  // Frees pooled textures unused for a while; runs once per frame.
  void SweepTemporaries(int64_t frame);
  size_t temporaryCount() const { return temporaries_.size(); }

  std::set<RenderTextureFormat> unsupportedRenderFormats;
  std::set<TextureFormat> unsupportedTextureFormats;

  std::vector<Camera*> cameras;      // enabled cameras, in order of enabling
  std::vector<Renderer*> renderers;  // enabled renderers
  std::vector<Light*> lights;        // enabled lights
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

  std::vector<std::pair<int, std::function<void(Camera&, DrawList&)>>> cameraDrawers;
  std::vector<std::pair<int, std::function<void(Camera&, const RasterTarget&)>>> cameraPostDrawers;
  std::vector<std::pair<int, std::function<void(DrawList&, int, int)>>> overlayDrawers;
  int nextDrawerId = 1;
  Camera* currentCamera = nullptr;
  bool drawing = false;
  Rasterizer& rasterizer();
  // The draw lists of a camera and of the overlay, kept so that their storage is reused.
  DrawList& cameraDrawList();
  DrawList& overlayDrawList();
  OverlayCache overlayCache;
  // Scratch lists of the render system, kept so that their storage is reused.
  std::vector<Camera*> screenCameras, targetCameras;
  std::vector<Renderer*> renderersDrawn;
  std::vector<std::pair<int, std::function<void(Camera&, DrawList&)>>> cameraDrawersCalled;
  std::vector<std::pair<int, std::function<void(Camera&, const RasterTarget&)>>> cameraPostDrawersCalled;
  std::vector<std::pair<int, std::function<void(DrawList&, int, int)>>> overlayDrawersCalled;
  uint64_t overlayScreenVersion = 0;  // the screen's content version after the last overlay draw
  const RenderTexture* overlayScreen = nullptr;

  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (*it == item) {
        list.erase(it);
        return;
      }
  }

 private:
  struct Temporary {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
    int64_t releasedFrame = 0;
  };
  Ref<RenderTexture> active_;
  std::shared_ptr<RenderTexture> screen_;
  std::vector<Temporary> temporaries_;
  std::unique_ptr<Rasterizer> rasterizer_;
  std::unique_ptr<DrawList> cameraList_;
  std::unique_ptr<DrawList> overlayList_;
};

}  // namespace eng
