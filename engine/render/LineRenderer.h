/*
 * Holds the points and style of a camera-facing line, along with the mesh it is drawn from. The
 * setters only store values; CollectDraws reads them when it builds the strip, so a change shows
 * at the next collection.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace eng {

class Mesh;

// A polyline drawn as a strip that faces the camera, its width and colour running from
// the start to the end values.
class LineRenderer : public Renderer {
  ENG_TYPE(LineRenderer, Renderer)

 public:
  static void DescribeFields(TypeBuilder<LineRenderer>& b);
  LineRenderer();
  ~LineRenderer() override;

  int positionCount() const { return int(positions_.size()); }
  // A negative count empties the line. Shrinking drops points from the end, and growing keeps the
  // existing ones in place, so SetPosition can fill in the rest.
  void SetPositionCount(int count) { positions_.resize(size_t(count < 0 ? 0 : count)); }
  // An index out of range is logged and ignored (answers zero).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  // Replaces the whole list, its count included.
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  const std::vector<Vector3>& positions() const { return positions_; }

  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
  const Color& startColor() const { return startColor_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  const Color& endColor() const { return endColor_; }
  void SetEndColor(const Color& c) { endColor_ = c; }
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }
  bool loop() const { return loop_; }
  void SetLoop(bool v) { loop_ = v; }

  Bounds bounds() const override;
  void CollectDraws(const Camera& camera, DrawList& list) override;

 private:
  std::vector<Vector3> positions_;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  // Scales both the start and end widths.
  float widthMultiplier_ = 1.0f;
  Color startColor_{1, 1, 1, 1};
  Color endColor_{1, 1, 1, 1};
  // When false, the points are local and pass through the transform's matrix.
  bool useWorldSpace_ = true;
  bool loop_ = false;
  // Rebuilt by each CollectDraws. Queued draws point into its arrays, so they must be flushed
  // before the next rebuild.
  std::shared_ptr<Mesh> strip_;
  // Created on the first draw without a shared material, then reused.
  std::shared_ptr<class Material> defaultMaterial_;
};

}  // namespace eng
