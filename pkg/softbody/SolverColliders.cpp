#include "pkg/softbody/SolverColliders.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GrowCapacity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace pkg::softbody {

using eng::ConvexShape;
using eng::Vector3;

namespace {

constexpr double kMaxCellsPerShape = 4096;
constexpr int64_t kMaxCells = 1 << 18;
constexpr float kCellPerMargin = 0.75f;
// Triangles thinner than this (twice the area over the longest edge squared) have no plane
// for the quick tests.
constexpr float kFlatEnough = 1e-3f;
// The quick tests turn a shape away only when it is clearly out of reach: what lies on the
// edge is left to the exact test, which decides it as it always has.
constexpr float kQuickSlack = 1e-4f;
constexpr float kQuickSlackAbsolute = 1e-5f;

eng::Bounds TransformBounds(const eng::Matrix4x4& m, const eng::Bounds& b) {
  const Vector3 e = b.extents();
  eng::Bounds out(m.MultiplyPoint3x4(b.center()), Vector3::zero());
  for (int i = 0; i < 8; ++i)
    out.Encapsulate(
        m.MultiplyPoint3x4(b.center() + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z)));
  return out;
}

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  if (len2 < 1e-12f) return a;
  return a + ab * std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// The point of triangle abc nearest to p; inside is set when it lies within the face.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c, bool& inside) {
  inside = false;
  const Vector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const Vector3 bp = p - b;
  const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - c;
  const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denom = va + vb + vc;
  if (std::fabs(denom) < 1e-20f) return a;
  inside = true;
  return a + ab * (vb / denom) + ac * (vc / denom);
}

// Whether p (on the triangle's plane) lies on the triangle, edges included with a hair of slack.
bool WithinTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal) {
  const Vector3 corners[3] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    const Vector3 edge = corners[(k + 1) % 3] - corners[k];
    const float slack = 1e-4f * edge.sqrMagnitude();
    if (Vector3::Dot(Vector3::Cross(edge, p - corners[k]), normal) < -slack) return false;
  }
  return true;
}

// Pushes x out of a ball round centre; answers the push.
bool PushOutOfBall(Vector3& x, const Vector3& prev, const Vector3& centre, float reach, Vector3& moved) {
  Vector3 d = x - centre;
  const float dist2 = d.sqrMagnitude();
  if (dist2 >= reach * reach) return false;
  float dist = std::sqrt(dist2);
  if (dist < 1e-7f) {  // dead centre: back the way it came
    d = prev - centre;
    dist = d.magnitude();
    if (dist < 1e-7f) d = Vector3::up(), dist = 1;
    const Vector3 target = centre + d / dist * reach;
    moved = target - x;
    x = target;
    return true;
  }
  const Vector3 target = centre + d / dist * reach;
  moved = target - x;
  x = target;
  return true;
}

}  // namespace

bool SolverColliders::Source::operator==(const Source& o) const {
  if (collider != o.collider || !(toWorld == o.toWorld) || mesh != o.mesh || meshVersion != o.meshVersion ||
      friction != o.friction)
    return false;
  const ConvexShape &a = shape, &b = o.shape;
  if (a.core != b.core || !(a.a == b.a) || !(a.b == b.b) || !(a.c == b.c) || !(a.half == b.half) || a.radius != b.radius)
    return false;
  for (int i = 0; i < 3; ++i)
    if (!(a.axes[i] == b.axes[i])) return false;
  return true;
}

void SolverColliders::Clear() {
  shapes_.clear();
  probes_.clear();
  everywhere_.clear();
  cellStart_.clear();
  cellShapes_.clear();
  sources_.clear();
  builtMargin_ = -1;
  dims_[0] = dims_[1] = dims_[2] = 0;
}

void SolverColliders::Gather(const eng::Matrix4x4& solverToWorld, const eng::Bounds& region, int layerMask,
                             const eng::Transform* ignoreRoot, float margin) {
  eng::PhysicsWorld* world = eng::PhysicsWorld::Find();
  if (!world) {
    Clear();
    return;
  }
  // What was sorted before still serves while nothing it came from has changed.
  const bool inside = covered_.Contains(region.min()) && covered_.Contains(region.max());
  if (builtMargin_ >= margin && builtMargin_ <= 1.5f * margin && inside && solverToWorld == solverToWorld_ &&
      layerMask == layerMask_ && ignoreRoot == ignoreRoot_) {
    eng::Bounds grown = covered_;
    grown.Expand(2 * builtMargin_);
    Collect(*world, solverToWorld, grown, layerMask, ignoreRoot, candidates_);
    if (candidates_ == sources_) return;
  }
  ++rebuilds_;
  shapes_.clear();
  probes_.clear();
  everywhere_.clear();
  solverToWorld_ = solverToWorld;
  layerMask_ = layerMask;
  ignoreRoot_ = ignoreRoot;
  builtMargin_ = margin * 1.2f;
  // Room for the particles to spread for a while before the shapes are sorted again.
  covered_ = region;
  const Vector3 size = region.size();
  covered_.Expand(std::max({size.x, size.y, size.z}) + 8 * builtMargin_);
  eng::Bounds grown = covered_;
  grown.Expand(2 * builtMargin_);
  Collect(*world, solverToWorld, grown, layerMask, ignoreRoot, sources_);
  const eng::Matrix4x4 worldToSolver = solverToWorld.inverse();
  const Vector3 s = worldToSolver.lossyScale();
  const float scale = (std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z)) / 3.0f;
  const eng::Bounds worldRegion = TransformBounds(solverToWorld, grown);
  std::vector<ConvexShape>& parts = parts_;
  for (const Source& source : sources_) {
    if (source.collider->convex()) {
      Add(source.shape, worldToSolver, scale, source.friction);
      continue;
    }
    parts.clear();
    source.collider->GatherShapes(worldRegion, parts);
    for (const ConvexShape& part : parts) Add(part, worldToSolver, scale, source.friction);
  }
  parts.clear();
  BuildGrid(grown);
}

void SolverColliders::Collect(eng::PhysicsWorld& world, const eng::Matrix4x4& solverToWorld, const eng::Bounds& region,
                              int layerMask, const eng::Transform* ignoreRoot, std::vector<Source>& out) {
  out.clear();
  world.CollidersInBounds(TransformBounds(solverToWorld, region), layerMask, false, inBounds_);
  for (eng::Collider* c : inBounds_) {
    if (ignoreRoot && c->transform()->IsChildOf(ignoreRoot)) continue;
    Source s{c, c->transform()->localToWorldMatrix(), ConvexShape(), nullptr, 0, c->friction()};
    if (c->convex()) {
      s.shape = c->WorldShape();
    } else if (const auto* mesh = dynamic_cast<const eng::MeshCollider*>(c)) {
      s.mesh = mesh->sharedMesh();
      s.meshVersion = mesh->sharedMesh() ? mesh->sharedMesh()->version() : 0;
    }
    out.push_back(s);
  }
}

void SolverColliders::Add(const ConvexShape& w, const eng::Matrix4x4& toSolver, float scale, float friction) {
  Shape s;
  s.friction = friction;
  ConvexShape& l = s.shape;
  l = w;
  l.a = toSolver.MultiplyPoint3x4(w.a);
  l.b = toSolver.MultiplyPoint3x4(w.b);
  l.c = toSolver.MultiplyPoint3x4(w.c);
  l.radius = w.radius * scale;
  if (w.core == ConvexShape::Core::Box) {
    for (int i = 0; i < 3; ++i) {
      const Vector3 axis = toSolver.MultiplyVector(w.axes[i]);
      const float len = axis.magnitude();
      l.axes[i] = len > 0 ? axis / len : Vector3::zero();
      l.half[i] = w.half[i] * len;
    }
  }
  Probe p;
  Vector3 centre, normal;
  float extent = 0;
  switch (l.core) {
    case ConvexShape::Core::Point:
      centre = l.a;
      break;
    case ConvexShape::Core::Segment:
      centre = (l.a + l.b) * 0.5f;
      extent = (l.b - l.a).magnitude() * 0.5f;
      break;
    case ConvexShape::Core::Box:
      centre = l.a;
      extent = l.half.magnitude();
      break;
    case ConvexShape::Core::Triangle: {
      const Vector3 n = Vector3::Cross(l.b - l.a, l.c - l.a);
      const float len = n.magnitude();
      if (len < 1e-12f) return;  // a sliver has no side to keep particles on
      s.faceNormal = n / len;
      // A needle's normal is mostly rounding: its plane would turn away what its edge pushes.
      const float longest = std::max({(l.b - l.a).sqrMagnitude(), (l.c - l.b).sqrMagnitude(), (l.a - l.c).sqrMagnitude()});
      if (len >= kFlatEnough * longest) {
        normal = s.faceNormal;
        p.offset = Vector3::Dot(normal, l.a);
        p.plane = true;
      }
      centre = (l.a + l.b + l.c) / 3.0f;
      extent = std::sqrt(std::max({(l.a - centre).sqrMagnitude(), (l.b - centre).sqrMagnitude(),
                                   (l.c - centre).sqrMagnitude()}));
      break;
    }
  }
  const eng::Bounds bounds = l.WorldBounds();
  for (int a = 0; a < 3; ++a) {
    p.lo[a] = bounds.min()[a] - builtMargin_;
    p.hi[a] = bounds.max()[a] + builtMargin_;
    p.centre[a] = centre[a];
    p.normal[a] = normal[a];
  }
  p.extent = extent + l.radius;
  shapes_.push_back(s);
  probes_.push_back(p);
}

int SolverColliders::CellIndex(const Vector3& x) const {
  int c[3];
  for (int a = 0; a < 3; ++a) c[a] = CellAlong(x[a], a);
  return (c[2] * dims_[1] + c[1]) * dims_[0] + c[0];
}

int SolverColliders::CellAlong(float v, int axis) const {
  const float f = (v - origin_[axis]) * inverseCell_;
  // Clamped first, so truncation is the floor (and nothing overflows the int).
  return int(std::min(std::max(f, 0.0f), float(dims_[axis] - 1)));
}

void SolverColliders::BuildGrid(const eng::Bounds& reach) {
  cellStart_.clear();
  cellShapes_.clear();
  dims_[0] = dims_[1] = dims_[2] = 0;
  if (shapes_.empty()) return;
  // Over the shapes' grown boxes where particles may come.
  Vector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
  for (const Probe& p : probes_)
    for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p.lo[a]), hi[a] = std::max(hi[a], p.hi[a]);
  lo = Vector3::Max(lo, reach.min());
  hi = Vector3::Min(hi, reach.max());
  if (!(lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z)) lo = hi = reach.center();
  const Vector3 size = hi - lo;
  // Cells a little narrower than the margin: a point's cell holds hardly more than the
  // shapes within the margin of it.
  float cell = std::max(builtMargin_ * kCellPerMargin, 1e-4f);
  auto count = [&](float c) {
    int64_t total = 1;
    for (int a = 0; a < 3; ++a) {
      dims_[a] = int(std::min<double>(double(size[a]) / c, 1e6)) + 1;
      total *= dims_[a];
    }
    return total;
  };
  while (count(cell) > kMaxCells) cell *= 1.25f;
  origin_ = lo;
  inverseCell_ = 1.0f / cell;
  const float halfDiagonal = cell * 0.8661f;
  const size_t cells = size_t(dims_[0]) * size_t(dims_[1]) * size_t(dims_[2]);
  eng::GrowCapacity(cellStart_, cells + 1);
  cellStart_.assign(cells + 1, 0);
  // The cells a shape's grown box covers; triangles only those whose centre lies near enough
  // to the triangle's plane and to its ball.
  auto forEachCell = [&](size_t i, auto&& fn) {
    const Probe& p = probes_[i];
    int from[3], to[3];
    for (int a = 0; a < 3; ++a) from[a] = CellAlong(p.lo[a], a), to[a] = CellAlong(p.hi[a], a);
    const bool triangle = shapes_[i].shape.core == ConvexShape::Core::Triangle;
    const Vector3 normal(p.normal[0], p.normal[1], p.normal[2]), centre(p.centre[0], p.centre[1], p.centre[2]);
    const float nearPlane = builtMargin_ + halfDiagonal, nearBall = p.extent + builtMargin_ + halfDiagonal;
    for (int z = from[2]; z <= to[2]; ++z)
      for (int y = from[1]; y <= to[1]; ++y)
        for (int x = from[0]; x <= to[0]; ++x) {
          if (triangle) {
            const Vector3 at = origin_ + Vector3(float(x) + 0.5f, float(y) + 0.5f, float(z) + 0.5f) * cell;
            if (std::fabs(Vector3::Dot(at, normal) - p.offset) > nearPlane) continue;
            if ((at - centre).sqrMagnitude() > nearBall * nearBall) continue;
          }
          fn(size_t((z * dims_[1] + y) * dims_[0] + x));
        }
  };
  std::vector<uint8_t>& inGrid = inGrid_;
  inGrid.assign(shapes_.size(), 1);
  for (size_t i = 0; i < shapes_.size(); ++i) {
    const Probe& p = probes_[i];
    double covers = 1;
    for (int a = 0; a < 3; ++a) covers *= double(CellAlong(p.hi[a], a) - CellAlong(p.lo[a], a) + 1);
    if (covers > kMaxCellsPerShape) {
      everywhere_.push_back(int(i));
      inGrid[i] = 0;
      continue;
    }
    forEachCell(i, [&](size_t c) { ++cellStart_[c + 1]; });
  }
  for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  cellShapes_.resize(cellStart_[cells]);
  std::vector<uint32_t>& cursor = cursor_;
  eng::GrowCapacity(cursor, cells);
  cursor.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < shapes_.size(); ++i)
    if (inGrid[i]) forEachCell(i, [&](size_t c) { cellShapes_[cursor[c]++] = int(i); });
}

inline bool SolverColliders::Probe::Contains(const Vector3& x) const {
  return x.x >= lo[0] && x.x <= hi[0] && x.y >= lo[1] && x.y <= hi[1] && x.z >= lo[2] && x.z <= hi[2];
}

// Not farther than reach from the face's plane (non-triangles have none) or from the ball.
inline bool SolverColliders::Probe::Near(const Vector3& x, float reach) const {
  reach += reach * kQuickSlack + kQuickSlackAbsolute;
  const float plane = x.x * normal[0] + x.y * normal[1] + x.z * normal[2] - offset;
  if (std::fabs(plane) >= reach) return false;
  const float dx = x.x - centre[0], dy = x.y - centre[1], dz = x.z - centre[2], r = extent + reach;
  return dx * dx + dy * dy + dz * dz < r * r;
}

template <class Fn>
void SolverColliders::ForEachShapeAt(const Vector3& x, Fn&& fn) const {
  for (int i : everywhere_)
    if (probes_[size_t(i)].Contains(x)) fn(i);
  if (cellStart_.empty()) return;
  const size_t cell = size_t(CellIndex(x));
  for (uint32_t k = cellStart_[cell], e = cellStart_[cell + 1]; k < e; ++k)
    if (const int i = cellShapes_[k]; probes_[size_t(i)].Contains(x)) fn(i);
}

void SolverColliders::Collide(Vector3& x, const Vector3& prev, float radius, Push& push) const {
  if (shapes_.empty()) return;
  auto meet = [&](int i) {
    const Shape& s = shapes_[size_t(i)];
    const Probe& p = probes_[size_t(i)];
    if (p.plane) {
      // Far from the face's plane or its ball, and not through the plane since prev: no push.
      const Vector3 n(p.normal[0], p.normal[1], p.normal[2]);
      const float now = Vector3::Dot(x, n) - p.offset, before = Vector3::Dot(prev, n) - p.offset;
      const bool crossed = (before >= 0) != (now >= 0) && before != now;
      if (!crossed && !p.Near(x, s.shape.radius + radius)) return;
    }
    Vector3 moved;
    if (!CollideShape(s, x, prev, radius, moved)) return;
    push.normal += moved;
    push.friction = std::max(push.friction, s.friction);
    push.touched = true;
  };
  // A shape that can push lies within the ball's reach (corners of boxes count √3 of it) and
  // the way since prev: the cell of x lists all those while that is within the margin.
  const float way = (x - prev).magnitude();
  if (2 * radius + way <= builtMargin_) {
    ForEachShapeAt(x, meet);
    return;
  }
  // A fast particle: every shape whose grown box meets its way, each once, in the order of
  // the look-up above.
  Vector3 lo = Vector3::Min(x, prev) - Vector3::one() * (2 * radius), hi = Vector3::Max(x, prev) + Vector3::one() * (2 * radius);
  // The grid's finds: the usual few on the stack, more in the thread's own buffer (a new
  // worker thread would otherwise allocate on its first fast particle).
  constexpr size_t kOnStack = 512;
  int onStack[kOnStack];
  size_t onStackCount = 0;
  thread_local std::vector<int> more;
  more.clear();
  auto found = [&](int i) {
    if (onStackCount < kOnStack) {
      onStack[onStackCount++] = i;
      return;
    }
    if (more.empty()) more.assign(onStack, onStack + kOnStack);
    more.push_back(i);
  };
  auto meets = [&](const Probe& p) {
    for (int a = 0; a < 3; ++a)
      if (p.hi[a] < lo[a] || p.lo[a] > hi[a]) return false;
    return true;
  };
  for (int i : everywhere_)
    if (meets(probes_[size_t(i)])) meet(i);
  if (!cellStart_.empty()) {
    int from[3], to[3];
    for (int a = 0; a < 3; ++a) from[a] = CellAlong(lo[a], a), to[a] = CellAlong(hi[a], a);
    for (int z = from[2]; z <= to[2]; ++z)
      for (int y = from[1]; y <= to[1]; ++y)
        for (int c = from[0]; c <= to[0]; ++c) {
          const size_t cell = size_t((z * dims_[1] + y) * dims_[0] + c);
          for (uint32_t k = cellStart_[cell], e = cellStart_[cell + 1]; k < e; ++k)
            if (meets(probes_[size_t(cellShapes_[k])])) found(cellShapes_[k]);
        }
  }
  int* const begin = more.empty() ? onStack : more.data();
  int* end = begin + (more.empty() ? onStackCount : more.size());
  std::sort(begin, end);
  end = std::unique(begin, end);
  for (const int* i = begin; i != end; ++i) meet(*i);
}

Vector3 SolverColliders::NearestCore(const Shape& s, const Vector3& x, bool& withinBox, Vector3& boxNormal) const {
  const ConvexShape& c = s.shape;
  withinBox = false;
  switch (c.core) {
    case ConvexShape::Core::Point:
      return c.a;
    case ConvexShape::Core::Segment:
      return ClosestOnSegment(x, c.a, c.b);
    case ConvexShape::Core::Triangle: {
      bool inside;
      return ClosestOnTriangle(x, c.a, c.b, c.c, inside);
    }
    case ConvexShape::Core::Box: {
      Vector3 core = c.a;
      float least = 1e30f, side = 1;
      int axis = 0;
      bool within = true;
      for (int i = 0; i < 3; ++i) {
        const float local = Vector3::Dot(x - c.a, c.axes[i]);
        const float clamped = std::clamp(local, -c.half[i], c.half[i]);
        within &= clamped == local;
        core += c.axes[i] * clamped;
        if (c.half[i] - std::fabs(local) < least)
          least = c.half[i] - std::fabs(local), axis = i, side = local < 0 ? -1.0f : 1.0f;
      }
      withinBox = within;
      if (within) boxNormal = c.axes[axis] * side;  // inside: out through the nearest face
      return core;
    }
  }
  return c.a;
}

int SolverColliders::NearWalls(const Vector3& x, float reach, Wall* out, int room, float* clearance) const {
  float nearest = reach;
  int count = 0;
  if (!shapes_.empty() && room > 0)
    ForEachShapeAt(x, [&](int i) {
      const Shape& s = shapes_[size_t(i)];
      if (!probes_[size_t(i)].Near(x, reach + s.shape.radius)) return;
      const ConvexShape& c = s.shape;
      bool withinBox;
      Vector3 normal;
      float distance = 0;
      const Vector3 core = NearestCore(s, x, withinBox, normal);
      if (!withinBox) {
        const Vector3 away = x - core;
        const float length = away.magnitude();
        distance = std::max(length - c.radius, 0.0f);
        if (length > 1e-7f) {
          normal = away / length;
        } else if (c.core == ConvexShape::Core::Triangle) {
          normal = s.faceNormal;
        } else {
          nearest = 0;
          return;  // on a core point: no way out to tell
        }
      }
      if (distance >= reach) return;
      nearest = std::min(nearest, distance);
      // Keep the nearest `room`, nearest first.
      if (count == room && !(distance < out[room - 1].distance)) return;
      int at = count < room ? count++ : room - 1;
      while (at > 0 && out[at - 1].distance > distance) {
        out[at] = out[at - 1];
        --at;
      }
      out[at] = Wall{distance, normal};
    });
  if (clearance) *clearance = nearest;
  return count;
}

float SolverColliders::Clearance(const Vector3& x, float reach) const {
  float nearest = std::min(reach, builtMargin_);
  ForEachShapeAt(x, [&](int i) {
    const Shape& s = shapes_[size_t(i)];
    if (!probes_[size_t(i)].Near(x, nearest + s.shape.radius)) return;
    bool withinBox;
    Vector3 unused;
    const Vector3 core = NearestCore(s, x, withinBox, unused);
    nearest = withinBox ? 0.0f : std::min(nearest, std::max((x - core).magnitude() - s.shape.radius, 0.0f));
  });
  return nearest;
}

bool SolverColliders::CollideShape(const Shape& s, Vector3& x, const Vector3& prev, float r, Vector3& moved) const {
  const ConvexShape& c = s.shape;
  switch (c.core) {
    case ConvexShape::Core::Point:
      return PushOutOfBall(x, prev, c.a, c.radius + r, moved);
    case ConvexShape::Core::Segment:
      return PushOutOfBall(x, prev, ClosestOnSegment(x, c.a, c.b), c.radius + r, moved);
    case ConvexShape::Core::Box: {
      const float reach = c.radius + r;
      float local[3], before[3], half[3];
      for (int i = 0; i < 3; ++i) {
        local[i] = Vector3::Dot(x - c.a, c.axes[i]);
        before[i] = Vector3::Dot(prev - c.a, c.axes[i]);
        half[i] = c.half[i];
      }
      bool prevOutside = false;
      for (int i = 0; i < 3; ++i) prevOutside |= std::fabs(before[i]) > half[i] + reach;
      int axis = -1;
      float side = 1;
      if (prevOutside) {
        // Sweep prev → x against the box grown by the reach: the face it entered last, if any.
        float enter = 0, leave = 1;
        for (int i = 0; i < 3 && enter <= leave; ++i) {
          const float h = half[i] + reach, d = local[i] - before[i];
          if (std::fabs(d) < 1e-12f) {
            if (std::fabs(before[i]) > h) enter = 2;  // parallel and outside this slab
            continue;
          }
          float t0 = (-h - before[i]) / d, t1 = (h - before[i]) / d;
          float sign = -1;
          if (t0 > t1) std::swap(t0, t1), sign = 1;
          if (t0 > enter) enter = t0, axis = i, side = sign;
          leave = std::min(leave, t1);
        }
        if (enter > leave || axis < 0) return false;
      } else {
        // Started in contact. The face prev was beside: a centre that has gone past that
        // face's plane (into the box, or through a thin wall and out) goes back out of it.
        float beside = 0;
        for (int i = 0; i < 3; ++i) {
          const float outside = std::fabs(before[i]) - half[i];
          if (outside > 0 && (axis < 0 || outside > beside))
            beside = outside, axis = i, side = before[i] < 0 ? -1.0f : 1.0f;
        }
        bool throughFace = axis >= 0 && side * local[axis] < half[axis];
        for (int i = 0; i < 3 && throughFace; ++i)
          if (i != axis) throughFace = std::fabs(local[i]) < half[i] + reach;
        if (!throughFace) {
          float out[3], dist2 = 0;
          for (int i = 0; i < 3; ++i) {
            out[i] = local[i] - std::clamp(local[i], -half[i], half[i]);
            dist2 += out[i] * out[i];
          }
          if (dist2 > 0) {  // off a rounded edge or corner, or beside a face
            if (dist2 >= reach * reach) return false;
            const Vector3 core = c.a + c.axes[0] * (local[0] - out[0]) + c.axes[1] * (local[1] - out[1]) +
                                 c.axes[2] * (local[2] - out[2]);
            return PushOutOfBall(x, prev, core, reach, moved);
          }
          // Inside with prev inside too: out through the nearest face.
          float least = 0;
          axis = -1;
          for (int i = 0; i < 3; ++i) {
            const float depth = half[i] - std::fabs(local[i]);
            if (axis < 0 || depth < least) least = depth, axis = i, side = local[i] < 0 ? -1.0f : 1.0f;
          }
        }
      }
      const float target = side * (half[axis] + reach);
      moved = c.axes[axis] * (target - local[axis]);
      x += moved;
      return true;
    }
    case ConvexShape::Core::Triangle: {
      const Vector3& n = s.faceNormal;
      const float before = Vector3::Dot(prev - c.a, n), now = Vector3::Dot(x - c.a, n);
      const float side = before >= 0 ? 1.0f : -1.0f;
      bool inside;
      const Vector3 q = ClosestOnTriangle(x, c.a, c.b, c.c, inside);
      const float reach = c.radius + r;
      // Gone through the plane beside the face now, but through the face (or the edge it
      // shares with its neighbour) on the way: that counts as the face.
      if (!inside && side * now < 0 && before != now)
        inside = WithinTriangle(prev + (x - prev) * (before / (before - now)), c.a, c.b, c.c, n);
      if (inside) {
        // Over the face: measured along the normal from the side the particle came from, so a
        // centre that went through the face since prev comes back.
        const float height = side * Vector3::Dot(x - c.a, n);
        if (height >= reach) return false;
        moved = n * (side * (reach - height));
        x += moved;
        return true;
      }
      return PushOutOfBall(x, prev, q, reach, moved);
    }
  }
  return false;
}

}  // namespace pkg::softbody
