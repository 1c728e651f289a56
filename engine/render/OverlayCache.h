#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace eng {

class DrawList;

// What the screen's overlay drew last time, draw by draw, so that a frame redraws only
// where its draws differ. A draw is known by a signature of everything its pixels depend
// on (pass, constants, geometry, scissor, and the content versions of its textures) and by
// the screen rectangle it may touch. Only passes that promise to depend on nothing else
// (ShaderPass::dependsOnlyOnInputs) are compared; others count as changed every frame.
// A pixel outside every changed draw's old and new rectangles meets the same draws in the
// same order as last time over the same base, so it keeps its value: the redraw of the
// changed rectangle alone gives the picture a full redraw would, byte for byte.
class OverlayCache {
 public:
  // Decides what this frame's overlay must draw. `baseUnchanged` says the pixels under the
  // overlay are what they were after the last overlay draw (the screen is only cleared,
  // and nothing else wrote it since). Returns false when nothing needs drawing; otherwise
  // `target` gets a scissor unless the whole screen must be drawn.
  bool Prepare(const DrawList& list, int width, int height, bool baseUnchanged, RasterTarget& target);
  // Forgets the last picture: the next frame is drawn whole.
  void Invalidate() { valid_ = false; }

  // The pixels the last Prepare asked to draw (0 when it skipped the overlay).
  int64_t lastDrawnArea() const { return lastDrawnArea_; }

 private:
  struct Record {
    uint64_t signature = 0;
    bool comparable = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixel rectangle the draw may touch
  };
  static Record Describe(const DrawItem& item, int width, int height);

  std::vector<Record> previous_;
  std::vector<Record> current_;
  bool valid_ = false;
  int width_ = 0, height_ = 0;
  int64_t lastDrawnArea_ = 0;
};

}  // namespace eng
