/*
 * Bends or rolls meshes past a mark line, working in the control's local space. The setters store
 * values and raise isDirty; Update then prepares the meshes that still lack starting positions and
 * recomputes every vertex from those, so no error builds up between rebuilds. Rebuild condenses
 * the curves into one Line, hands each vertex on the moving side to Tear or Roll, and carries the
 * result back to the filter's space.
 */
#include "toolkit/paper/PaperScrollControl.h"

#include <algorithm>
#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace Kel {

using eng::Vector3;

// The strings are the keys that stored content uses for these fields. linePoints is left out, as
// each rebuild derives it.
ENG_REGISTER(PaperScrollControl) {
  b.Field("scrollMeshs", &PaperScrollControl::scrollMeshs)
      .Field("scrollMode", &PaperScrollControl::scrollMode)
      .Field("tearAngle", &PaperScrollControl::tearAngle)
      .Field("scrollShrink", &PaperScrollControl::scrollShrink)
      .Field("radiusCurve", &PaperScrollControl::radiusCurve)
      .Field("meshThickness", &PaperScrollControl::meshThickness)
      .Field("lineCurve", &PaperScrollControl::lineCurve)
      .Field("lineFrom", &PaperScrollControl::lineFrom)
      .Field("lineTo", &PaperScrollControl::lineTo)
      .Field("dirCurve", &PaperScrollControl::dirCurve)
      .Field("progress", &PaperScrollControl::progress)
      .Field("isDirty", &PaperScrollControl::isDirty)
      .Field("isForward", &PaperScrollControl::isForward)
      .Field("dirForward", &PaperScrollControl::dirForward);
}

namespace {

constexpr float kTiny = 1e-5f;

// Builds a curve from the bare keys on each call, which is why Rebuild calls it outside the vertex
// loop.
float Evaluate(const std::vector<eng::Keyframe>& keys, float t) { return eng::AnimationCurve(keys).Evaluate(t); }

// Turns v by degrees about the unit axis through the origin.
Vector3 Rot(float degrees, const Vector3& axis, const Vector3& v) {
  return eng::Quaternion::AngleAxis(degrees, axis) * v;
}

// Gives zero for a vector no longer than kTiny, so a vertex on the line causes no division by
// zero.
Vector3 UnitOrZero(const Vector3& v, float& length) {
  length = v.magnitude();
  return length > kTiny ? v / length : Vector3::zero();
}

// The mark line of one rebuild and the measures every vertex shares.
struct Line {
  // shift leads from the line to the origin. Adding it to a point puts the line on the axis
  // through the origin, where Rot turns; subtracting it undoes that. At angle 0 and offset 2 it is
  // (-2, 0, 0).
  Vector3 start, end, axis, shift;
  float radius = 0.01f;
  eng::Quaternion quarterOn, quarterBack;  // a quarter turn about the axis, each way

  Vector3 ToLine(const Vector3& p) const { return p - (start + axis * Vector3::Dot(p - start, axis)); }
  // The sign tells the side: at angle 0, d.x = -1 gives (-2)(-1) = 2 and moves, while a vertex on
  // the line gives 0 and stays.
  bool Moves(const Vector3& d) const { return (end.z - start.z) * d.x - (end.x - start.x) * d.z > 0; }
};

Vector3 Tear(const Line& line, const Vector3& p, float thickness, float tearAngle) {
  const float u = std::clamp(p.y / thickness, -1.0f, 1.0f);
  const Vector3 q(p.x, 0, p.z);
  float dist = 0;
  const Vector3 n = UnitOrZero(line.ToLine(q), dist);
  const float arc = tearAngle * eng::Mathf::Deg2Rad * line.radius;
  // Past the arc the paper runs on straight. With radius 1 and 75 degrees the arc is 1.309, so a
  // vertex 2 away is bent by the full 75 degrees and then pushed 0.691 along the tangent.
  const float excess = std::max(dist - arc, 0.0f);
  // The bend angle grows with the length bent, one radian per radius; written without
  // dividing by the arc, so a tear angle of 0 leaves the paper flat.
  const float theta = (dist - excess) * eng::Mathf::Rad2Deg / line.radius;
  const Vector3 bent = Rot(theta, line.axis, line.shift + q - n * excess) - line.shift;
  const Vector3 normal = Rot(2 * theta, line.axis, Vector3::up());
  const Vector3 tangent = line.quarterBack * normal;
  return bent + normal * (thickness * u) + tangent * excess;
}

Vector3 Roll(const Line& line, const Vector3& p, float thickness, float shrink) {
  const float u = std::clamp(p.y / thickness, -1.0f, 1.0f);
  const Vector3 e = line.ToLine(p);
  float w = 0;
  const Vector3 n = UnitOrZero(e, w);
  const Vector3 side = line.quarterOn * n;
  float turn = 0, centre = 0;
  float half = line.radius * eng::Mathf::PI, chord = 2 * line.radius;
  // Each pass uses up one half turn and starts a smaller one on the opposite side. With radius 1,
  // shrink 0.9 and w = 4, one pass leaves centre 2, chord -1.8, w 0.858 and half 2.827. The 0.01
  // limit ends the loop when the shrinking half turns can never use up w.
  while (half >= 0.01f && half <= w) {
    centre += chord;
    chord = -chord * shrink;
    w -= half;
    half *= shrink;
    turn += 180;
  }
  // A shrink of 0 leaves no half turn to share out: what is left sits at the roll's end.
  const float within = half > kTiny ? w * 180 / half : 0.0f;
  const Vector3 dir = Rot(turn + within - 90, line.axis, n);
  centre += chord / 2;
  const float r = std::fabs(chord / 2) * (1 - u * std::max(1 - shrink, 0.0f));
  return p - e + side * centre + dir * r;
}

}  // namespace

void PaperScrollControl::Scroll(float value, bool forward, float direction) {
  progress = eng::Mathf::Clamp01(value);
  isForward = forward;
  dirForward = direction;
  isDirty = true;
}

void PaperScrollControl::AddMesh(eng::MeshFilter* meshFilter) {
  scrollMeshs.emplace_back(meshFilter);
  isDirty = true;
}

void PaperScrollControl::OnProgressChanged() {
  progress = eng::Mathf::Clamp01(progress);
  isForward = false;
  dirForward = 0;
  isDirty = true;
}

void PaperScrollControl::Update() {
  if (!isDirty) return;
  for (ScrollMesh& scrollMesh : scrollMeshs) Prepare(scrollMesh);
  Rebuild();
  isDirty = false;
}

const std::vector<Vector3>& PaperScrollControl::StartVertices(eng::Mesh* mesh) {
  for (const StartShape& shape : m_startShapes)
    if (shape.mesh.get() == mesh) return shape.vertices;
  // The first call for a mesh has to come before its first rebuild, while its vertices are still
  // undeformed. The returned reference lasts until the next push_back, so Prepare copies it at
  // once.
  m_startShapes.push_back({eng::Ref<eng::Mesh>(mesh), mesh->vertices()});
  return m_startShapes.back().vertices;
}

void PaperScrollControl::Prepare(ScrollMesh& scrollMesh) {
  eng::Transform* root = transform();
  if (scrollMesh.PreparedFor(root) || !scrollMesh.filter) return;
  eng::Mesh* mesh = scrollMesh.filter->mesh();
  scrollMesh.root = eng::Ref<eng::Transform>(root);
  scrollMesh.mesh = eng::Ref<eng::Mesh>(mesh);
  scrollMesh.startPositions = StartVertices(mesh);
  const eng::Matrix4x4 toControl = root->worldToLocalMatrix() * scrollMesh.filter->transform()->localToWorldMatrix();
  scrollMesh.orginPositions.clear();
  scrollMesh.orginPositions.reserve(scrollMesh.startPositions.size());
  for (const Vector3& v : scrollMesh.startPositions) scrollMesh.orginPositions.push_back(toControl.MultiplyPoint3x4(v));
  // Sized like the starting positions, because Rebuild writes it by the same index.
  scrollMesh.newPositions.assign(scrollMesh.startPositions.size(), Vector3::zero());
}

void PaperScrollControl::Rebuild() {
  const float angle = isForward ? dirForward : Evaluate(dirCurve, progress);
  const float offset = lineFrom + eng::Mathf::Clamp01(Evaluate(lineCurve, progress)) * (lineTo - lineFrom);
  // The turn also moves the offset, so the line swings about the control's origin and keeps its
  // distance from it.
  const eng::Quaternion turn = eng::Quaternion::AngleAxis(angle, Vector3::up());
  Line line;
  line.start = turn * Vector3(offset, 0, 1);
  line.end = turn * Vector3(offset, 0, -1);
  linePoints = {line.start, line.end};
  float length = 0;
  line.axis = UnitOrZero(line.end - line.start, length);
  line.shift = line.ToLine(Vector3::zero());
  line.quarterOn = eng::Quaternion::AngleAxis(90, line.axis);
  line.quarterBack = eng::Quaternion::AngleAxis(-90, line.axis);
  // The lower bound keeps Tear's division by the radius finite.
  line.radius = std::max(Evaluate(radiusCurve, progress), 0.01f);

  eng::Transform* root = transform();
  // Tear and Roll divide p.y by this, so it must not reach zero.
  const float thickness =
      std::max(root->InverseTransformVector(Vector3::up() * meshThickness).magnitude(), 0.001f);
  for (ScrollMesh& scrollMesh : scrollMeshs) {
    // Prepare leaves entries without a filter unprepared, and they are passed over here.
    if (!scrollMesh.PreparedFor(root) || !scrollMesh.filter) continue;
    const eng::Matrix4x4 toFilter =
        scrollMesh.filter->transform()->worldToLocalMatrix() * root->localToWorldMatrix();
    const size_t count = scrollMesh.orginPositions.size();
    for (size_t i = 0; i < count; ++i) {
      const Vector3& p = scrollMesh.orginPositions[i];
      if (!line.Moves(line.ToLine(p))) {
        scrollMesh.newPositions[i] = scrollMesh.startPositions[i];
        continue;
      }
      const Vector3 moved = scrollMode == EScrollMode::Tear ? Tear(line, p, thickness, tearAngle)
                                                           : Roll(line, p, thickness, scrollShrink);
      scrollMesh.newPositions[i] = toFilter.MultiplyPoint3x4(moved);
    }
    scrollMesh.mesh->SetVertices(scrollMesh.newPositions);
    scrollMesh.mesh->RecalculateNormals();
  }
}

}  // namespace Kel
