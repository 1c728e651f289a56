#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree, or a nested canvas inside one. A root canvas in a screen-space
// mode fills the screen: its RectTransform is sized to the screen divided by the scale
// factor and scaled by it, centred on the screen, so its world space is screen pixels
// (x right, y up from the bottom-left). A nested canvas with override sorting draws, and
// is hit, in its own sorting order; without it, it belongs to its parent's order.
//
// The root rectangle follows the screen when the canvases update (each event-system
// frame, every hit test and draw, ForceUpdateCanvases), not at once: an object given a
// canvas before it is placed under its parent keeps its own size.
//
// A screen-space camera canvas with a camera stands planeDistance in front of it, facing
// it and scaled to fill its view; it is hit through the camera's rays and drawn with the
// camera. Without a camera it behaves as an overlay canvas. A world-space canvas is placed
// by its own transform and seen through its camera (or the main camera).
class Canvas : public Behaviour {
  ENG_TYPE(Canvas, Behaviour)

 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  // The order this canvas draws in: its own when it is a root or overrides sorting,
  // else its parent canvas's.
  int sortingOrder() const;
  int ownSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  // The camera that sees this canvas's root (null for an overlay).
  Camera* eventCamera() const;

  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  // The nearest enabled canvas above this one, or null.
  Canvas* parentCanvas() const;
  Canvas* rootCanvas() const;
  // Whether this canvas draws in its own order (a root, or overriding sorting).
  bool isSortingCanvas() const { return isRootCanvas() || overrideSorting_; }
  RectTransform* rectTransform() const;

  // A root screen-space canvas takes the screen's size and place.
  void UpdateRootRect();

  // Enabled canvases in the order they were enabled.
  static std::vector<Canvas*> allCanvases();
  static std::vector<Canvas*> rootCanvases();
  // The root canvases into `out` (cleared first), reusing its storage.
  static void rootCanvases(std::vector<Canvas*>& out);
  // Scalers, rectangles and layouts of every root canvas brought up to date.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void DescribeFields(TypeBuilder<Canvas>& b);

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  float planeDistance_ = 100;
  Ref<Camera> worldCamera_;
};

}  // namespace eng
