/*
 * Works out how convex solids touch, how far apart they are and where rays meet them. Most tests
 * run on the bare cores and bring in the radius separately. Contact first asks CoreDistance, which
 * moves a simplex of support points toward the origin with the help of SolveSimplex; when the
 * cores overlap it turns to LeastOverlap, a separating-axis search for the shallowest way out.
 * Raycast has a formula for each kind of core. Nothing is kept between calls.
 */
#include "engine/physics/ConvexShape.h"

#include <cmath>
#include <limits>

namespace eng {
namespace {

constexpr float kTiny = 1e-12f;

// Barycentric weights of the point of triangle abc nearest to p.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c, float w[3]) {
  // Tests the regions in turn: corner a, corner b, edge ab, corner c, edge ac, edge bc, then the
  // interior. The d values are dot products of the edges ab and ac with p as seen from each
  // corner. Corners that play no part get a weight of exactly 0, which SolveSimplex relies on to
  // drop vertices.
  const Vector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  auto done = [&](float wa, float wb, float wc) {
    w[0] = wa, w[1] = wb, w[2] = wc;
    return a * wa + b * wb + c * wc;
  };
  if (d1 <= 0 && d2 <= 0) return done(1, 0, 0);
  const Vector3 bp = p - b;
  const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return done(0, 1, 0);
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    const float t = d1 / (d1 - d3);
    return done(1 - t, t, 0);
  }
  const Vector3 cp = p - c;
  const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return done(0, 0, 1);
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    const float t = d2 / (d2 - d6);
    return done(1 - t, 0, t);
  }
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
    const float t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return done(0, 1 - t, t);
  }
  const float denom = va + vb + vc;
  if (std::fabs(denom) < kTiny) return done(1, 0, 0);  // degenerate triangle
  const float v = vb / denom, u = vc / denom;
  return done(1 - v - u, v, u);
}

// Answers the parameter along a-b, clamped to 0 at a and 1 at b; a segment of almost no length
// answers 0 to avoid the division.
float ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  if (len2 < kTiny) return 0.0f;
  return Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

Vector3 ClosestOnCore(const ConvexShape& s, const Vector3& p) {
  switch (s.core) {
    case ConvexShape::Core::Point: return s.a;
    case ConvexShape::Core::Segment: return Vector3::LerpUnclamped(s.a, s.b, ClosestOnSegment(p, s.a, s.b));
    case ConvexShape::Core::Box: {
      Vector3 out = s.a;
      const Vector3 d = p - s.a;
      // The dot product is p's coordinate along a box axis, a true length only because the axes
      // are unit. Clamping it to the half extent moves p to the nearest point, or leaves it in
      // place when inside.
      for (int i = 0; i < 3; ++i) out += s.axes[i] * Mathf::Clamp(Vector3::Dot(d, s.axes[i]), -s.half[i], s.half[i]);
      return out;
    }
    case ConvexShape::Core::Triangle: {
      float w[3];
      return ClosestOnTriangle(p, s.a, s.b, s.c, w);
    }
  }
  return s.a;
}

// A vertex of the Minkowski difference with the two points it came from.
struct SimplexVertex {
  // w is onA - onB. Keeping the sources lets the weights found for w rebuild the closest point on
  // each shape.
  Vector3 w, onA, onB;
};

// Reduces the simplex to the smallest face holding the point nearest the origin and answers
// that point; false when the origin lies inside a full tetrahedron.
bool SolveSimplex(SimplexVertex* s, int& n, float* weights, Vector3& closest) {
  if (n == 1) {
    weights[0] = 1;
    closest = s[0].w;
    return true;
  }
  if (n == 2) {
    const float t = ClosestOnSegment(Vector3::zero(), s[0].w, s[1].w);
    if (t <= 0) {
      n = 1;
      weights[0] = 1;
    } else if (t >= 1) {
      s[0] = s[1];
      n = 1;
      weights[0] = 1;
    } else {
      weights[0] = 1 - t;
      weights[1] = t;
    }
    closest = s[0].w * weights[0] + (n == 2 ? s[1].w * weights[1] : Vector3::zero());
    return true;
  }
  if (n == 3) {
    float w[3];
    closest = ClosestOnTriangle(Vector3::zero(), s[0].w, s[1].w, s[2].w, w);
    SimplexVertex kept[3];
    int m = 0;
    // Only vertices with a positive weight stay, packed to the front so that weights[i] still
    // belongs to s[i].
    for (int i = 0; i < 3; ++i)
      if (w[i] > 0) {
        kept[m] = s[i];
        weights[m++] = w[i];
      }
    if (m == 0) {
      kept[0] = s[0];
      weights[0] = 1;
      m = 1;
    }
    for (int i = 0; i < m; ++i) s[i] = kept[i];
    n = m;
    return true;
  }
  // Tetrahedron: the nearest point lies on a face the origin sees from outside.
  static constexpr int kFaces[4][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 3, 1}, {1, 2, 3, 0}};
  float best = std::numeric_limits<float>::max();
  int bestFace = -1;
  float bestW[3] = {1, 0, 0};
  Vector3 bestPoint;
  for (const auto& f : kFaces) {
    const Vector3 &a = s[f[0]].w, &b = s[f[1]].w, &c = s[f[2]].w, &d = s[f[3]].w;
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    // The winding of a face is not fixed, so the origin's side is judged against the fourth vertex
    // d: equal signs mean both lie on the same side, and this face cannot hold the nearest point.
    const float originSide = Vector3::Dot(-a, normal);
    const float otherSide = Vector3::Dot(d - a, normal);
    // otherSide is six times the signed volume. A nearly flat tetrahedron has no reliable inside,
    // so its faces are tried instead of skipped.
    const bool flat = std::fabs(otherSide) < kTiny;
    if (!flat && originSide * otherSide >= 0) continue;  // origin on the inner side of this face
    float w[3];
    const Vector3 p = ClosestOnTriangle(Vector3::zero(), a, b, c, w);
    const float dist = p.sqrMagnitude();
    if (dist < best) {
      best = dist;
      bestFace = static_cast<int>(&f - kFaces);
      bestPoint = p;
      for (int i = 0; i < 3; ++i) bestW[i] = w[i];
    }
  }
  // No face sees the origin from outside, so it is enclosed. s, n and weights are left as they
  // were, and CoreDistance goes on to use them.
  if (bestFace < 0) return false;
  const int* f = kFaces[bestFace];
  SimplexVertex kept[3];
  int m = 0;
  for (int i = 0; i < 3; ++i)
    if (bestW[i] > 0) {
      kept[m] = s[f[i]];
      weights[m++] = bestW[i];
    }
  if (m == 0) {
    kept[0] = s[f[0]];
    weights[0] = 1;
    m = 1;
  }
  for (int i = 0; i < m; ++i) s[i] = kept[i];
  n = m;
  closest = bestPoint;
  return true;
}

// Edge directions and face normals that can separate two polytopes.
int EdgeDirections(const ConvexShape& s, Vector3 out[3]) {
  switch (s.core) {
    case ConvexShape::Core::Point: return 0;
    case ConvexShape::Core::Segment: out[0] = s.b - s.a; return 1;
    case ConvexShape::Core::Box: for (int i = 0; i < 3; ++i) out[i] = s.axes[i]; return 3;
    case ConvexShape::Core::Triangle: out[0] = s.b - s.a, out[1] = s.c - s.b, out[2] = s.a - s.c; return 3;
  }
  return 0;
}

int FaceNormals(const ConvexShape& s, Vector3 out[3]) {
  if (s.core == ConvexShape::Core::Box) {
    for (int i = 0; i < 3; ++i) out[i] = s.axes[i];
    return 3;
  }
  if (s.core == ConvexShape::Core::Triangle) {
    out[0] = Vector3::Cross(s.b - s.a, s.c - s.a);
    return 1;
  }
  return 0;
}

void Project(const Vector3* points, int n, const Vector3& axis, float& lo, float& hi) {
  lo = hi = Vector3::Dot(points[0], axis);
  for (int i = 1; i < n; ++i) {
    const float d = Vector3::Dot(points[i], axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

// Overlapping cores: the axis of least overlap (pointing from a to b) and that overlap.
void LeastOverlap(const ConvexShape& a, const ConvexShape& b, Vector3& normal, float& overlap) {
  Vector3 pa[8], pb[8];
  const int na = a.Corners(pa), nb = b.Corners(pb);
  // Two boxes need the most: 3 + 3 face normals, 9 edge crosses and the centre line, 16 in all.
  Vector3 axes[24];
  int count = 0;
  Vector3 faces[3];
  for (int i = 0, n = FaceNormals(a, faces); i < n; ++i) axes[count++] = faces[i];
  for (int i = 0, n = FaceNormals(b, faces); i < n; ++i) axes[count++] = faces[i];
  Vector3 ea[3], eb[3];
  const int nea = EdgeDirections(a, ea), neb = EdgeDirections(b, eb);
  for (int i = 0; i < nea; ++i)
    for (int j = 0; j < neb; ++j) axes[count++] = Vector3::Cross(ea[i], eb[j]);
  axes[count++] = b.Centre() - a.Centre();
  // A point or segment core against a segment: the perpendicular from one to the other.
  if (b.core == ConvexShape::Core::Segment) axes[count++] = a.Centre() - ClosestOnCore(b, a.Centre());
  if (a.core == ConvexShape::Core::Segment) axes[count++] = ClosestOnCore(a, b.Centre()) - b.Centre();

  overlap = std::numeric_limits<float>::max();
  normal = Vector3::up();
  for (int i = 0; i < count; ++i) {
    const float len = axes[i].magnitude();
    // Parallel edges cross to zero and coincident centres give no line, so such axes have no
    // direction to test.
    if (len < 1e-6f) continue;
    const Vector3 axis = axes[i] / len;
    float loA, hiA, loB, hiB;
    Project(pa, na, axis, loA, hiA);
    Project(pb, nb, axis, loB, hiB);
    const float forward = hiA - loB;   // push b along +axis
    const float backward = hiB - loA;  // push b along -axis
    // Say a spans 0..2 and b spans 1..5: b gets clear after 1 along +axis or 5 along -axis, so the
    // overlap is 1 and the normal is +axis.
    const float o = std::min(forward, backward);
    if (o < overlap) {
      overlap = o;
      normal = forward <= backward ? axis : -axis;
    }
  }
  // Two coincident points leave no usable axis. The normal stays up and the radii alone make the
  // depth, as for concentric spheres.
  if (overlap == std::numeric_limits<float>::max()) overlap = 0.0f;
}

// Solves t*t + 2*b*t + c = 0, which needs a unit direction. From 3 away, heading for the centre of
// a sphere of radius 1, b is -3 and c is 8, so disc is 1 and t is 3 - 1 = 2. Only the nearer root
// matters, as a start inside has already been refused.
bool RaySphere(const Vector3& centre, float r, const Ray& ray, float& t, Vector3& normal) {
  const Vector3 m = ray.origin() - centre;
  const float b = Vector3::Dot(m, ray.direction());
  const float c = m.sqrMagnitude() - r * r;
  if (c <= 0 || b > 0) return false;  // inside, or pointing away
  const float disc = b * b - c;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  if (t < 0) t = 0;
  normal = (ray.GetPoint(t) - centre) / r;
  return true;
}

}  // namespace

ConvexShape ConvexShape::Sphere(const Vector3& centre, float radius) {
  ConvexShape s;
  s.core = Core::Point;
  s.a = centre;
  s.radius = radius;
  return s;
}

ConvexShape ConvexShape::Capsule(const Vector3& p0, const Vector3& p1, float radius) {
  ConvexShape s;
  // Ends that nearly coincide become a sphere, which spares Raycast a division by a zero axis
  // length.
  s.core = (p1 - p0).sqrMagnitude() < kTiny ? Core::Point : Core::Segment;
  s.a = p0;
  s.b = p1;
  s.radius = radius;
  return s;
}

// The axes must be perpendicular and of unit length and the half extents 0 or more; projection and
// clamping count on both.
ConvexShape ConvexShape::Box(const Vector3& centre, const Vector3 axes[3], const Vector3& half) {
  ConvexShape s;
  s.core = Core::Box;
  s.a = centre;
  for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
  s.half = half;
  return s;
}

ConvexShape ConvexShape::Triangle(const Vector3& a, const Vector3& b, const Vector3& c) {
  ConvexShape s;
  s.core = Core::Triangle;
  s.a = a;
  s.b = b;
  s.c = c;
  return s;
}

Vector3 ConvexShape::Support(const Vector3& dir) const {
  switch (core) {
    case Core::Point: return a;
    case Core::Segment: return Vector3::Dot(dir, b - a) > 0 ? b : a;
    case Core::Box: {
      Vector3 out = a;
      for (int i = 0; i < 3; ++i) out += axes[i] * (Vector3::Dot(dir, axes[i]) >= 0 ? half[i] : -half[i]);
      return out;
    }
    case Core::Triangle: {
      const float da = Vector3::Dot(dir, a), db = Vector3::Dot(dir, b), dc = Vector3::Dot(dir, c);
      return da >= db ? (da >= dc ? a : c) : (db >= dc ? b : c);
    }
  }
  return a;
}

Vector3 ConvexShape::Centre() const {
  switch (core) {
    case Core::Point: case Core::Box: return a;
    case Core::Segment: return (a + b) * 0.5f;
    case Core::Triangle: return (a + b + c) / 3.0f;
  }
  return a;
}

int ConvexShape::Corners(Vector3 out[8]) const {
  switch (core) {
    case Core::Point: out[0] = a; return 1;
    case Core::Segment: out[0] = a, out[1] = b; return 2;
    case Core::Triangle: out[0] = a, out[1] = b, out[2] = c; return 3;
    case Core::Box:
      // Bits 0, 1 and 2 of i choose the sign on each axis: i = 5 gives +x, -y, +z.
      for (int i = 0; i < 8; ++i)
        out[i] = a + axes[0] * (i & 1 ? half.x : -half.x) + axes[1] * (i & 2 ? half.y : -half.y) +
                 axes[2] * (i & 4 ? half.z : -half.z);
      return 8;
  }
  return 0;
}

Bounds ConvexShape::WorldBounds() const {
  Vector3 corners[8];
  const int n = Corners(corners);
  Vector3 lo = corners[0], hi = corners[0];
  for (int i = 1; i < n; ++i) {
    lo = Vector3::Min(lo, corners[i]);
    hi = Vector3::Max(hi, corners[i]);
  }
  const Vector3 r(radius, radius, radius);
  Bounds out;
  out.SetMinMax(lo - r, hi + r);
  return out;
}

namespace shapes {

// Runs the GJK algorithm: the distance between the cores is that of the origin from the set of
// differences a - b. v is the nearest point so far; each round adds the support vertex farthest
// toward the origin, and SolveSimplex trims the vertices no longer needed. The loop ends on
// overlap, on lack of progress or after 64 rounds, and the weights then rebuild the two closest
// points.
float CoreDistance(const ConvexShape& a, const ConvexShape& b, Vector3& onA, Vector3& onB) {
  auto vertex = [&](const Vector3& dir) {
    SimplexVertex v;
    v.onA = a.Support(dir);
    v.onB = b.Support(-dir);
    v.w = v.onA - v.onB;
    return v;
  };
  Vector3 dir = a.Centre() - b.Centre();
  if (dir.sqrMagnitude() < kTiny) dir = Vector3::right();
  SimplexVertex s[4] = {vertex(-dir)};
  int n = 1;
  float weights[4] = {1, 0, 0, 0};
  Vector3 v = s[0].w;
  // Float error grows with the size of the shapes: closer than this counts as overlapping.
  float scale = Mathf::Max(1.0f, s[0].w.magnitude());
  // A difference vertex 100 long raises this to 1e-3; it never falls below 1e-5.
  auto tolerance = [&] { return 1e-5f * scale; };
  float lastDist = std::numeric_limits<float>::max();
  bool overlap = false;
  for (int iteration = 0; iteration < 64; ++iteration) {
    const float vv = v.sqrMagnitude();
    if (vv <= tolerance() * tolerance()) {
      overlap = true;
      break;
    }
    const SimplexVertex w = vertex(-v);
    scale = Mathf::Max(scale, w.w.magnitude());
    // When the new vertex reaches no more than a millionth part past v toward the origin, v is
    // already the nearest point.
    if (vv - Vector3::Dot(v, w.w) <= 1e-6f * vv) break;  // no farther progress possible
    bool repeated = false;
    for (int i = 0; i < n; ++i) repeated |= (s[i].w - w.w).sqrMagnitude() < kTiny;
    if (repeated) break;
    s[n++] = w;
    if (!SolveSimplex(s, n, weights, v)) {
      overlap = true;
      break;
    }
    const float dist = v.sqrMagnitude();
    if (dist >= lastDist) break;  // numerical stall
    lastDist = dist;
  }
  onA = onB = Vector3::zero();
  // When a full tetrahedron ended the loop, n is 4 but the weights are still those of the previous
  // triangle, with weights[3] at its initial 0.
  for (int i = 0; i < n; ++i) {
    onA += s[i].onA * weights[i];
    onB += s[i].onB * weights[i];
  }
  const float distance = v.magnitude();
  if (overlap || distance <= tolerance()) {
    if (overlap) onA = onB = (onA + onB) * 0.5f;
    return 0.0f;
  }
  return distance;
}

// Separate cores take the normal from their closest points; overlapping cores have no such
// direction and take the axis of least overlap. With margin 0.1 and two spheres of radius 1,
// centres 1.5 apart give depth 0.5, 2.05 apart give -0.05, and 2.2 apart give no contact.
bool Contact(const ConvexShape& a, const ConvexShape& b, float margin, ShapeContact& out) {
  Vector3 pa, pb;
  const float distance = CoreDistance(a, b, pa, pb);
  const float radii = a.radius + b.radius;
  if (distance > radii + margin) return false;
  if (distance > 0.0f) {
    out.normal = (pb - pa) / distance;
    out.depth = radii - distance;
    const Vector3 surfaceA = pa + out.normal * a.radius, surfaceB = pb - out.normal * b.radius;
    out.point = (surfaceA + surfaceB) * 0.5f;
    return true;
  }
  float overlap;
  LeastOverlap(a, b, out.normal, overlap);
  out.depth = overlap + radii;
  const Vector3 deepA = a.Support(out.normal) + out.normal * a.radius;
  const Vector3 deepB = b.Support(-out.normal) - out.normal * b.radius;
  out.point = (deepA + deepB) * 0.5f;
  return true;
}

// The Möller-Trumbore test. At a hit u and v are the weights of b and c, leaving 1 - u - v for a;
// they may be written on a miss too, while distance is not. For a (0,0,0), b (1,0,0), c (0,1,0)
// and a ray from (0.25,0.25,1) along -z, u and v are 0.25 and t is 1.
bool RaycastTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Ray& ray, float maxDistance,
                     bool twoSided, float& distance, float& u, float& v) {
  const Vector3 e1 = b - a, e2 = c - a;
  const Vector3 p = Vector3::Cross(ray.direction(), e2);
  const float det = Vector3::Dot(e1, p);
  // det > 0 when the ray meets the front, the side Cross(e1, e2) points to.
  if (twoSided ? std::fabs(det) < 1e-14f : det < 1e-14f) return false;
  const float inv = 1.0f / det;
  const Vector3 s = ray.origin() - a;
  u = Vector3::Dot(s, p) * inv;
  if (u < 0.0f || u > 1.0f) return false;
  const Vector3 q = Vector3::Cross(s, e1);
  v = Vector3::Dot(ray.direction(), q) * inv;
  if (v < 0.0f || u + v > 1.0f) return false;
  const float t = Vector3::Dot(e2, q) * inv;
  if (t < 0.0f || t > maxDistance) return false;
  distance = t;
  return true;
}

// distance is written only on a hit, but normal may change even when the hit is refused for lying
// beyond maxDistance. Box and Triangle cores are met without a radius, which their builders leave
// at 0.
bool Raycast(const ConvexShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
  float t = 0;
  switch (shape.core) {
    case ConvexShape::Core::Point:
      if (!RaySphere(shape.a, shape.radius, ray, t, normal)) return false;
      break;
    case ConvexShape::Core::Segment: {
      const float r = shape.radius;
      const Vector3 o = ray.origin(), d = ray.direction();
      if ((ClosestOnCore(shape, o) - o).sqrMagnitude() <= r * r) return false;  // starts inside
      const Vector3 axis = shape.b - shape.a;
      const float len = axis.magnitude();
      const Vector3 u = axis / len;
      bool hit = false;
      float best = std::numeric_limits<float>::max();
      const Vector3 m = o - shape.a;
      // Removing the part along the axis reduces the side wall to a circle of radius r in the
      // plane across it.
      const Vector3 mp = m - u * Vector3::Dot(m, u), dp = d - u * Vector3::Dot(d, u);
      const float qa = dp.sqrMagnitude(), qb = 2 * Vector3::Dot(mp, dp), qc = mp.sqrMagnitude() - r * r;
      const float disc = qb * qb - 4 * qa * qc;
      if (qa > kTiny && disc >= 0) {
        const float tc = (-qb - std::sqrt(disc)) / (2 * qa);
        const float along = Vector3::Dot(m + d * tc, u);
        if (tc >= 0 && along >= 0 && along <= len) {
          hit = true;
          best = tc;
          normal = (mp + dp * tc) / r;
        }
      }
      // A wall hit beyond the segment's length was refused above. The end spheres cover that case
      // and rays parallel to the axis, and the earliest hit wins.
      for (const Vector3& end : {shape.a, shape.b}) {
        float ts;
        Vector3 ns;
        if (RaySphere(end, r, ray, ts, ns) && ts < best) {
          hit = true;
          best = ts;
          normal = ns;
        }
      }
      if (!hit) return false;
      t = best;
      break;
    }
    case ConvexShape::Core::Box: {
      const Vector3 o = ray.origin() - shape.a;
      float tMin = -std::numeric_limits<float>::max(), tMax = std::numeric_limits<float>::max();
      int enterAxis = -1;
      float enterSign = 1;
      bool inside = true;
      for (int i = 0; i < 3; ++i) {
        const float lo = Vector3::Dot(o, shape.axes[i]), ld = Vector3::Dot(ray.direction(), shape.axes[i]);
        const float h = shape.half[i];
        if (std::fabs(lo) > h) inside = false;
        if (std::fabs(ld) < 1e-12f) {
          if (std::fabs(lo) > h) return false;
          continue;
        }
        // With h = 1, a start at -3 moving at +1 gives 2 and 4, entering at 2 through the minus
        // face. A start at 3 moving at -1 gives 4 and 2, which are swapped, so it enters at 2
        // through the plus face.
        float t1 = (-h - lo) / ld, t2 = (h - lo) / ld;
        float sign = -1;  // entering through the minus face
        if (t1 > t2) {
          std::swap(t1, t2);
          sign = 1;
        }
        // The ray is in the box only once it is inside all three slabs, so the latest entry counts
        // and names the face for the normal. Leaving one slab before entering another is a miss.
        if (t1 > tMin) {
          tMin = t1;
          enterAxis = i;
          enterSign = sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
      }
      if (inside || enterAxis < 0 || tMin < 0) return false;
      t = tMin;
      normal = shape.axes[enterAxis] * enterSign;
      break;
    }
    case ConvexShape::Core::Triangle: {
      float u, v;
      if (!RaycastTriangle(shape.a, shape.b, shape.c, ray, maxDistance, false, t, u, v)) return false;
      normal = Vector3::Cross(shape.b - shape.a, shape.c - shape.a).normalized();
      break;
    }
  }
  if (t > maxDistance) return false;
  distance = t;
  return true;
}

Vector3 ClosestPoint(const ConvexShape& shape, const Vector3& p) {
  const Vector3 core = ClosestOnCore(shape, p);
  const Vector3 d = p - core;
  const float dist = d.magnitude();
  // This also catches a dist of 0, which could not be divided by below. From 5 away with radius 2,
  // the answer lies 2 from the core.
  if (dist <= shape.radius) return p;
  return core + d / dist * shape.radius;
}

}  // namespace shapes
}  // namespace eng
