#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Camera;
class DrawList;
class PixelBuffer;
class RenderContext;
class RenderTexture;
struct RasterTarget;

// Draws the cameras of the current engine. Once per frame (the engine's Render phase) it
// draws every enabled camera that has a target texture, and the screen when the engine's
// renderRequested is set (the runner sets it while a window shows the picture). Reading
// the screen (ReadPixels with no active render texture) draws it first when this frame's
// picture is not made yet, so captures never need a window.
class RenderSystem {
 public:
  // Extra draws: for each camera drawn (UI canvases in camera space), and for the screen
  // after every camera (overlay canvases; the list's base maps pixels to the screen with an
  // orthographic projection, y up). The id removes one. Per engine.
  using CameraDrawer = std::function<void(Camera& camera, DrawList& list)>;
  using OverlayDrawer = std::function<void(DrawList& list, int screenWidth, int screenHeight)>;
  // Post drawers run once a camera's draws are done, on its finished target (colour, depth
  // when it has one, viewport): screen-space effects composite into the image there.
  using CameraPostDrawer = std::function<void(Camera& camera, const RasterTarget& target)>;
  static int AddCameraDrawer(CameraDrawer drawer);
  static int AddCameraPostDrawer(CameraPostDrawer drawer);
  static int AddOverlayDrawer(OverlayDrawer drawer);
  static void RemoveDrawer(int id);

  // The screen image: 8-bit RGBA, rows from the bottom up, at the platform's screen size
  // (750 × 1334 unless set). The runner shows this after each frame.
  static const PixelBuffer& screenImage();
  // The same picture as tightly packed RGBA bytes, rows from the top down.
  static void CopyScreenTopDown(std::vector<uint8_t>& out);
  // Draws the screen now (all screen cameras by depth, then the overlay). Over a screen
  // without cameras the overlay is drawn again only where its draws changed.
  static void RenderScreen();
  // The next RenderScreen draws the overlay whole.
  static void InvalidateOverlay();
  // Draws one camera into its target (or into `target` when given).
  static void RenderCamera(Camera& camera, RenderTexture* target = nullptr);
  // The camera being drawn, or null.
  static Camera* currentCamera();

  // Engine plumbing: the per-frame work and the lazy screen draw.
  static void RunFrame(RenderContext& context);
  static void EnsureScreenDrawn(RenderContext& context);
};

}  // namespace eng
