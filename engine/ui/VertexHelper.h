#pragma once
#include <vector>

#include "engine/ui/UIVertex.h"

namespace eng {

// The triangles a graphic draws with, built by its OnPopulateMesh.
class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void AddVert(const Vector3& position, const Color32& color, const Vector2& uv) {
    vertices_.push_back(UIVertex{position, color, uv});
  }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // Four corners in order around the quad (bottom-left, top-left, top-right, bottom-right).
  void AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) {
    const int start = currentVertCount();
    AddVert(a);
    AddVert(b);
    AddVert(c);
    AddVert(d);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
  }
  // An axis-aligned quad from min to max with the uv rectangle uvMin..uvMax.
  void AddRect(const Vector2& min, const Vector2& max, const Color32& color, const Vector2& uvMin, const Vector2& uvMax) {
    AddQuad(UIVertex{{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}}, UIVertex{{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}},
            UIVertex{{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}}, UIVertex{{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}});
  }

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  std::vector<UIVertex>& vertices() { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
