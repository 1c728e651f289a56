#pragma once
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class Camera;
class Canvas;
class Graphic;
class GraphicRaycaster;

// Every graphic of the enabled canvases in the order they are drawn: sorting canvases
// (roots and nested canvases that override sorting) by sorting order, ties in the order
// they were met; within one, the hierarchy order. The last entry is on top. Built fresh
// for each use: pointers in it are valid only during the call that built it.
class UIDrawList {
 public:
  struct Entry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;         // nearest enabled canvas (whose raycaster hits it)
    Canvas* sortingCanvas = nullptr;  // the canvas whose order it draws in
    GraphicRaycaster* raycaster = nullptr;  // enabled raycaster of `canvas`, or null
    Camera* camera = nullptr;  // what sees it: null for overlay canvases (world = screen pixels)
    Matrix4x4 localToWorld;
    Rect rect;                // the graphic's local rectangle
    float alpha = 1;          // canvas groups' alpha
    bool blocksRaycasts = true;
    bool visible = true;      // false for a mask whose graphic is hidden
    bool clipped = false;
    Rect clip;                // screen-space clip of the masks above it
    int sortingOrder = 0;
    int depth = 0;            // place within its sorting canvas
  };

  // Brings rectangles up to date and collects the graphics of every root canvas.
  static UIDrawList Build();
  // The same into `list`, reusing its storage: for a caller that builds every frame.
  static void Build(UIDrawList& list);

  // The entries of one sorting canvas while building; kept between builds for their storage.
  struct Group {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<Entry> entries;
  };

  const std::vector<Entry>& entries() const { return entries_; }
  // Indices of the entries hit at the screen point, topmost first. Only graphics that
  // are raycast targets, not blocked by a canvas group, inside their masks and, when
  // `needRaycaster`, on a canvas with an enabled raycaster (or the given one) count.
  std::vector<int> Raycast(const Vector2& screenPoint, bool needRaycaster = true,
                           const GraphicRaycaster* only = nullptr) const;
  // The same into `hits`, reusing its storage.
  void Raycast(const Vector2& screenPoint, std::vector<int>& hits, bool needRaycaster = true,
               const GraphicRaycaster* only = nullptr) const;
  bool Hits(const Entry& entry, const Vector2& screenPoint) const;

 private:
  std::vector<Entry> entries_;
  std::vector<Group> groups_;
  std::vector<size_t> groupOrder_;
  std::vector<Canvas*> roots_;
};

}  // namespace eng
