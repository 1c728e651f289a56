/*
 * Builds a ribbon of triangles along a list of points, turned towards the camera. CollectDraws
 * works in world space and rebuilds the strip mesh on each call, since its shape depends on the
 * camera's position. It then adds the strip to the draw list, which keeps pointers into that mesh.
 */
#include "engine/render/LineRenderer.h"

#include "engine/console/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(LineRenderer) { LineRenderer::DescribeFields(b); }

void LineRenderer::DescribeFields(TypeBuilder<LineRenderer>& b) {
  b.Field("positions", &LineRenderer::positions_)
      .Field("startWidth", &LineRenderer::startWidth_)
      .Field("endWidth", &LineRenderer::endWidth_)
      .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
      .Field("startColor", &LineRenderer::startColor_)
      .Field("endColor", &LineRenderer::endColor_)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
      .Field("loop", &LineRenderer::loop_);
}

LineRenderer::LineRenderer() : strip_(std::make_shared<Mesh>()) {}
LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Console::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range");
    return;
  }
  positions_[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Console::Error("LineRenderer.GetPosition: index " + std::to_string(index) + " out of range");
    return Vector3::zero();
  }
  return positions_[size_t(index)];
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
  const Matrix4x4 m = useWorldSpace_ ? Matrix4x4::identity() : transform()->localToWorldMatrix();
  // Starts the box at the first point rather than at the origin, which would otherwise be included
  // in it.
  Bounds b(m.MultiplyPoint3x4(positions_[0]), Vector3::zero());
  for (const Vector3& p : positions_) b.Encapsulate(m.MultiplyPoint3x4(p));
  return b;
}

void LineRenderer::CollectDraws(const Camera& camera, DrawList& list) {
  if (positions_.size() < 2) return;
  const Matrix4x4 toWorld = useWorldSpace_ ? Matrix4x4::identity() : transform()->localToWorldMatrix();
  std::vector<Vector3> pts;
  for (const Vector3& p : positions_) pts.push_back(toWorld.MultiplyPoint3x4(p));
  // The closing point repeats the first one but sits at t = 1, so it takes the end width and
  // colour.
  if (loop_) pts.push_back(pts.front());
  const Vector3 eye = camera.transform()->position();
  const size_t n = pts.size();
  std::vector<Vector3> verts;
  std::vector<Color> cols;
  std::vector<Vector2> uvs;
  std::vector<int> tris;
  for (size_t i = 0; i < n; ++i) {
    // At least two points are certain here, so the divisor is not zero. t counts points, not
    // length: the second of five is at 0.25 however far apart they lie.
    const float t = float(i) / float(n - 1);
    // The direction runs from the previous point to the next, which smooths the corners. At the
    // ends the index is clamped to the point itself.
    const Vector3 along = (pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0]).normalized();
    Vector3 side = Vector3::Cross(along, (eye - pts[i]).normalized()).normalized();
    // The cross product vanishes when the line points straight at the eye or the neighbours
    // coincide. A fixed direction then keeps the strip's width.
    if (side.sqrMagnitude() == 0.0f) side = Vector3::up();
    // Widths 1 to 3 with multiplier 2 at t = 0.25 give 0.5 * 2 * 1.5 = 1.5 to each side.
    const float half = 0.5f * widthMultiplier_ * (startWidth_ + (endWidth_ - startWidth_) * t);
    const Color c = Color::LerpUnclamped(startColor_, endColor_, t);
    verts.push_back(pts[i] - side * half);
    verts.push_back(pts[i] + side * half);
    cols.push_back(c);
    cols.push_back(c);
    uvs.emplace_back(t, 0.0f);
    uvs.emplace_back(t, 1.0f);
    if (i + 1 < n) {
      // Each point owns two vertices, so point 1 starts at 2 and its segment uses triangles (2, 3,
      // 5) and (2, 5, 4).
      const int a = int(i * 2);
      tris.insert(tris.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  strip_->Clear();
  // Two vertices per point pass this limit from 32768 points on. The format is chosen before the
  // indices are stored.
  if (verts.size() > 65535) strip_->SetIndexFormat(IndexFormat::UInt32);
  strip_->SetVertices(std::move(verts));
  strip_->SetColors(std::move(cols));
  strip_->SetUV(std::move(uvs));
  strip_->SetTriangles(tris, 0, false);
  Material* material = sharedMaterial();
  if (!material) {
    if (!defaultMaterial_) defaultMaterial_ = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    material = defaultMaterial_.get();
  }
  // The vertices are already in world space, hence the identity matrix.
  list.AddMesh(*strip_, 0, Matrix4x4::identity(), material, sortingLayerID(), sortingOrder());
}

}  // namespace eng
