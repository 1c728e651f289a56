#pragma once

namespace eng {

class RectTransform;

// Runs the layout of a UI subtree: element sizes are calculated bottom-up, then the
// controllers set rectangles top-down; the horizontal axis first, then the vertical one,
// so heights can depend on the widths just set (wrapped text).
class LayoutRebuilder {
 public:
  // Lays out the subtree of `layoutRoot` now.
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  // Lays out every layout root in the subtree: each object with an enabled layout
  // controller whose parent is not a layout group. The canvases call this every update.
  static void RebuildLayoutsUnder(RectTransform* root);
};

}  // namespace eng
