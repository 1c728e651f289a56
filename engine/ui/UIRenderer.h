#pragma once

namespace eng {

class Camera;
class DrawList;

// Draws the canvases over the cameras: each frame the render system asks it (as an
// overlay drawer, and for camera canvases as a camera drawer) for the UI's triangles, which it gives in drawing order with the
// graphics' textures, the canvas groups' alpha, the transition tint and the masks' clip
// rectangles. Installed once per engine, when the first canvas is enabled.
class UIRenderer {
 public:
  static void EnsureInstalled();
  // Brings the canvases up to date and adds the overlay canvases' draws to the list.
  static void Draw(DrawList& list, int screenWidth, int screenHeight);
  // The draws of the canvases seen through the camera (null: the overlay ones).
  static void DrawFor(const Camera* camera, DrawList& list);
  // The shader the UI draws with when a graphic has no material of its own.
  static constexpr const char* kShaderName = "Hidden/UI/Graphic";
};

}  // namespace eng
