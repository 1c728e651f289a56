#include "pkg/softbody/SolverColliders.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace pkg::softbody {

using eng::ConvexShape;
using eng::Vector3;

namespace {

constexpr int kMaxCellsPerShape = 512;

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

void SolverColliders::Clear() {
  shapes_.clear();
  everywhere_.clear();
  cellStart_.clear();
  cellShapes_.clear();
}

void SolverColliders::Gather(const eng::Matrix4x4& solverToWorld, const eng::Bounds& region, int layerMask,
                             const eng::Transform* ignoreRoot, float margin) {
  Clear();
  margin_ = margin;
  eng::PhysicsWorld* world = eng::PhysicsWorld::Find();
  if (!world) return;
  const eng::Matrix4x4 worldToSolver = solverToWorld.inverse();
  const Vector3 s = worldToSolver.lossyScale();
  const float scale = (std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z)) / 3.0f;
  eng::Bounds grown = region;
  grown.Expand(2 * margin);
  const eng::Bounds worldRegion = TransformBounds(solverToWorld, grown);
  std::vector<ConvexShape> parts;
  for (eng::Collider* c : world->CollidersInBounds(worldRegion, layerMask, false)) {
    if (ignoreRoot && c->transform()->IsChildOf(ignoreRoot)) continue;
    if (c->convex()) {
      Add(c->WorldShape(), worldToSolver, scale, c->friction());
      continue;
    }
    parts.clear();
    c->GatherShapes(worldRegion, parts);
    for (const ConvexShape& part : parts) Add(part, worldToSolver, scale, c->friction());
  }
  BuildGrid(grown);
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
  if (l.core == ConvexShape::Core::Triangle) {
    const Vector3 n = Vector3::Cross(l.b - l.a, l.c - l.a);
    const float len = n.magnitude();
    if (len < 1e-12f) return;  // a sliver has no side to keep particles on
    s.faceNormal = n / len;
  }
  s.bounds = l.WorldBounds();
  s.bounds.Expand(2 * margin_);
  shapes_.push_back(s);
}

int SolverColliders::Cell(float v) const { return int(std::floor(v * inverseCell_)); }

uint32_t SolverColliders::Hash(int x, int y, int z) const {
  return ((uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u) ^ (uint32_t(z) * 83492791u)) & mask_;
}

void SolverColliders::BuildGrid(const eng::Bounds& region) {
  if (shapes_.empty()) return;
  const Vector3 size = region.size();
  cellSize_ = std::max({margin_ * 4.0f, size.x / 32, size.y / 32, size.z / 32, 1e-4f});
  inverseCell_ = 1.0f / cellSize_;
  uint32_t buckets = 64;
  while (buckets < 4 * shapes_.size()) buckets <<= 1;
  mask_ = buckets - 1;
  // Each shape goes into the cells its bounds (clipped to the region) cover.
  struct Range {
    int x0, y0, z0, x1, y1, z1;
  };
  std::vector<Range> ranges(shapes_.size());
  std::vector<uint32_t> counts(buckets + 1, 0);
  for (size_t i = 0; i < shapes_.size(); ++i) {
    const Vector3 lo = Vector3::Max(shapes_[i].bounds.min(), region.min());
    const Vector3 hi = Vector3::Min(shapes_[i].bounds.max(), region.max());
    Range& r = ranges[i];
    r = {Cell(lo.x), Cell(lo.y), Cell(lo.z), Cell(hi.x), Cell(hi.y), Cell(hi.z)};
    const int64_t cells = int64_t(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) * (r.z1 - r.z0 + 1);
    if (r.x1 < r.x0 || r.y1 < r.y0 || r.z1 < r.z0) {
      r.x0 = 1, r.x1 = 0;  // outside the region: never met
      continue;
    }
    if (cells > kMaxCellsPerShape) {
      everywhere_.push_back(int(i));
      r.x0 = 1, r.x1 = 0;
      continue;
    }
    for (int z = r.z0; z <= r.z1; ++z)
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) ++counts[Hash(x, y, z) + 1];
  }
  for (uint32_t b = 0; b < buckets; ++b) counts[b + 1] += counts[b];
  cellStart_ = counts;
  cellShapes_.assign(counts[buckets], -1);
  for (size_t i = 0; i < shapes_.size(); ++i) {
    const Range& r = ranges[i];
    if (r.x1 < r.x0) continue;
    for (int z = r.z0; z <= r.z1; ++z)
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
          uint32_t& slot = counts[Hash(x, y, z)];
          // Neighbouring cells can share a bucket: keep one entry per shape and bucket.
          const uint32_t start = cellStart_[Hash(x, y, z)];
          bool present = false;
          for (uint32_t k = start; k < slot && !present; ++k) present = cellShapes_[k] == int(i);
          if (!present) cellShapes_[slot++] = int(i);
        }
  }
}

template <class Fn>
void SolverColliders::ForEachShapeAt(const Vector3& x, Fn&& fn) const {
  for (int i : everywhere_)
    if (shapes_[size_t(i)].bounds.Contains(x)) fn(shapes_[size_t(i)]);
  if (cellStart_.empty()) return;
  const uint32_t bucket = Hash(Cell(x.x), Cell(x.y), Cell(x.z));
  for (uint32_t k = cellStart_[bucket], e = cellStart_[bucket + 1]; k < e; ++k)
    if (const int i = cellShapes_[k]; i >= 0 && shapes_[size_t(i)].bounds.Contains(x)) fn(shapes_[size_t(i)]);
}

void SolverColliders::Collide(Vector3& x, const Vector3& prev, float radius, Push& push) const {
  if (shapes_.empty()) return;
  ForEachShapeAt(x, [&](const Shape& s) {
    Vector3 moved;
    if (!CollideShape(s, x, prev, radius, moved)) return;
    push.normal += moved;
    push.friction = std::max(push.friction, s.friction);
    push.touched = true;
  });
}

int SolverColliders::NearWalls(const Vector3& x, float reach, Wall* out, int room) const {
  if (shapes_.empty() || room <= 0) return 0;
  int count = 0;
  ForEachShapeAt(x, [&](const Shape& s) {
    const ConvexShape& c = s.shape;
    Vector3 core;  // the nearest point of the shape's core
    bool inside = false;
    float distance = -1;
    Vector3 normal;
    switch (c.core) {
      case ConvexShape::Core::Point:
        core = c.a;
        break;
      case ConvexShape::Core::Segment:
        core = ClosestOnSegment(x, c.a, c.b);
        break;
      case ConvexShape::Core::Triangle:
        core = ClosestOnTriangle(x, c.a, c.b, c.c, inside);
        break;
      case ConvexShape::Core::Box: {
        core = c.a;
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
        if (within) distance = 0, normal = c.axes[axis] * side;  // inside: at the nearest face
        break;
      }
    }
    if (distance < 0) {
      const Vector3 away = x - core;
      const float length = away.magnitude();
      if (length > 1e-7f)
        normal = away / length;
      else if (c.core == ConvexShape::Core::Triangle)
        normal = s.faceNormal;
      else
        return;  // on a core point: no way out to tell
      distance = std::max(length - c.radius, 0.0f);
    }
    if (distance >= reach) return;
    // Keep the nearest `room`, nearest first.
    if (count == room && !(distance < out[room - 1].distance)) return;
    int at = count < room ? count++ : room - 1;
    while (at > 0 && out[at - 1].distance > distance) {
      out[at] = out[at - 1];
      --at;
    }
    out[at] = Wall{distance, normal};
  });
  return count;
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
