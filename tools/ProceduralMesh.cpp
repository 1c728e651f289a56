/*
 * Turns a JSON list of parametric shapes into one mesh, written back as JSON with vertices,
 * normals, uvs, optional colours and submesh triangles. Expand reads each shape through a Settings
 * object, lets the matching builder fill a Surface in the shape's own space, then scales, turns
 * and moves the result into the shared lists. Lathe and sphere both end in Revolve, while lathe
 * and extrusion share the steps that split a point list at creases, smooth it and derive its
 * normals. Builders need not care about triangle winding or collapsed triangles, because Expand
 * turns each triangle to its normals and drops slivers. Failures travel as false plus a reason, to
 * which Expand adds the shape's index and kind.
 */
#include "tools/ProceduralMesh.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kel {
namespace {

using json = nlohmann::json;
using eng::Vector2;
using eng::Vector3;

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;

// Positions, normals and uvs are kept per vertex, so a crease or a texture seam needs two vertices
// at the same place.
struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// What one shape makes, in its own space.
struct Surface {
  std::vector<Vertex> vertices;
  std::vector<int> triangles;

  // Returns the new vertex's index, counted within this surface; Expand adds the mesh's offset
  // later.
  int Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    vertices.push_back({position, normal, uv});
    return int(vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
  // Splits along the diagonal b-c, with both halves wound the same way: corners 0, 1, 2, 3 give
  // triangles 0 1 2 and 1 3 2.
  void Quad(int a, int b, int c, int d) {  // a b / c d
    Triangle(a, b, c);
    Triangle(b, d, c);
  }
};

// A polyline with a normal per point (2D: the profile's (r, y) or the outline's (x, y)).
struct Run {
  std::vector<Vector2> points;
  std::vector<Vector2> normals;
};

Vector2 Normalized(Vector2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  // A vector too short to have a direction becomes zero, which avoids a division by zero; callers
  // can therefore get a zero normal where points coincide.
  return length > 1e-12f ? Vector2(v.x / length, v.y / length) : Vector2(0, 0);
}

// The tolerance is per axis and absolute. This test decides what counts as a crease and which rim
// points of a cap merge.
bool Same(const Vector2& a, const Vector2& b) { return std::abs(a.x - b.x) < 1e-7f && std::abs(a.y - b.y) < 1e-7f; }

// Reads one shape's settings; every failure leaves its reason.
class Settings {
 public:
  // Both arguments are held by reference and must outlive this object. Expand passes the same
  // error string here and to the builders, so either route fills one reason.
  Settings(const json& node, std::string& error) : node_(node), error_(error) {}

  // A missing key is a success and yields the fallback, which is not checked against the range.
  // Both limits are allowed values.
  bool Number(const char* key, float fallback, float min, float max, float& out) {
    out = fallback;
    auto it = node_.find(key);
    if (it == node_.end()) return true;
    if (!it->is_number()) return Fail(std::string(key) + " is not a number");
    out = it->get<float>();
    // The finite test has to be there for NaN, which compares false with both limits and would
    // otherwise pass.
    if (!std::isfinite(out) || out < min || out > max)
      return Fail(std::string(key) + " is " + Text(out) + ", outside " + Text(min) + " to " + Text(max));
    return true;
  }
  bool Integer(const char* key, int fallback, int min, int max, int& out) {
    out = fallback;
    auto it = node_.find(key);
    if (it == node_.end()) return true;
    // A number written with a decimal point, such as 3.0, is parsed as floating point and is
    // refused here.
    if (!it->is_number_integer()) return Fail(std::string(key) + " is not a whole number");
    // Compared in 64 bits before narrowing: 4294967300 is refused as too large, whereas as a
    // 32-bit int it would wrap to 4.
    const int64_t value = it->get<int64_t>();
    if (value < min || value > max)
      return Fail(std::string(key) + " is " + std::to_string(value) + ", outside " + std::to_string(min) + " to " +
                  std::to_string(max));
    out = int(value);
    return true;
  }
  bool Flag(const char* key, bool& out) {
    out = false;
    auto it = node_.find(key);
    if (it == node_.end()) return true;
    if (!it->is_boolean()) return Fail(std::string(key) + " is not true or false");
    out = it->get<bool>();
    return true;
  }
  // `count` numbers; a single number fills them all when `spread`.
  bool Numbers(const char* key, size_t count, bool required, bool spread, float* out) {
    auto it = node_.find(key);
    // An optional key that is absent leaves `out` untouched, so the caller must have put its
    // defaults there first.
    if (it == node_.end()) return required ? Fail("needs " + std::string(key)) : true;
    if (spread && it->is_number()) {
      std::fill(out, out + count, it->get<float>());
      return Finite(key, out, count);
    }
    if (!it->is_array() || it->size() != count)
      return Fail(std::string(key) + " is not a list of " + std::to_string(count) + " numbers");
    for (size_t i = 0; i < count; ++i) {
      if (!(*it)[i].is_number()) return Fail(std::string(key) + " is not a list of " + std::to_string(count) + " numbers");
      out[i] = (*it)[i].get<float>();
    }
    return Finite(key, out, count);
  }
  // Appends to `out`, which callers pass empty. The count limits apply to the list as written, so
  // a point repeated to mark a crease counts twice.
  bool Points(const char* key, size_t minCount, size_t maxCount, std::vector<Vector2>& out) {
    auto it = node_.find(key);
    if (it == node_.end()) return Fail("needs " + std::string(key));
    if (!it->is_array() || it->size() < minCount || it->size() > maxCount)
      return Fail(std::string(key) + " is not a list of " + std::to_string(minCount) + " to " +
                  std::to_string(maxCount) + " points");
    for (const json& point : *it) {
      float v[2];
      if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
        return Fail(std::string(key) + " has a point that is not two numbers");
      v[0] = point[0].get<float>();
      v[1] = point[1].get<float>();
      if (!Finite(key, v, 2)) return false;
      out.emplace_back(v[0], v[1]);
    }
    return true;
  }
  // Returns false so that a caller can store the reason and leave in one statement.
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

 private:
  // Shortens the six decimals of std::to_string for messages: 0.500000 becomes 0.5. The zeros stop
  // at the decimal point, so 360.000000 becomes 360 and not 36.
  static std::string Text(float v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  bool Finite(const char* key, const float* v, size_t count) {
    for (size_t i = 0; i < count; ++i)
      if (!std::isfinite(v[i])) return Fail(std::string(key) + " is not a finite number");
    return true;
  }

  const json& node_;
  std::string& error_;
};

// Splits a point list at its creases (a point given twice in a row). An open list gives
// runs that meet at the creases; a closed one without creases stays one closed run.
std::vector<std::vector<Vector2>> SplitAtCreases(const std::vector<Vector2>& points, bool closed, bool& wraps) {
  // Works on a copy because a closed list is trimmed and rotated below.
  std::vector<Vector2> list = points;
  wraps = false;
  if (closed) {
    while (list.size() > 1 && Same(list.front(), list.back())) list.pop_back();
    // Start at a crease so that every run has two ends.
    size_t start = list.size();
    // Finds the first doubled point and starts at its second copy. If there is none, the list is
    // smooth all round and `wraps` tells the caller to treat its ends as neighbours.
    for (size_t i = 0; i + 1 < list.size(); ++i)
      if (Same(list[i], list[i + 1])) {
        start = i + 1;
        break;
      }
    if (start == list.size()) {
      wraps = true;
      return {list};
    }
    std::rotate(list.begin(), list.begin() + long(start), list.end());
    list.push_back(list.front());  // the run ends where it began
  }
  std::vector<std::vector<Vector2>> runs(1);
  for (const Vector2& p : list) {
    std::vector<Vector2>& run = runs.back();
    if (!run.empty() && Same(run.back(), p)) {
      // A new run opens with the crease point, so both runs hold it. A point given three times
      // still makes one crease, since the new run has a single point when the third copy arrives,
      // and a doubled first point makes none.
      if (run.size() > 1) runs.push_back({p});
      continue;
    }
    run.push_back(p);
  }
  // One-point runs have no direction and are dropped. A closed A B B C is rotated to B C A B, gets
  // another B behind it and splits into B C A B and a lone B, which goes here. The result can be
  // empty.
  runs.erase(std::remove_if(runs.begin(), runs.end(), [](const auto& r) { return r.size() < 2; }), runs.end());
  return runs;
}

// A centripetal Catmull-Rom point of the span p1..p2 (no loops or cusps however unevenly
// the points lie).
Vector2 CentripetalPoint(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float u) {
  // Knots are spaced by the square root of the distance, so points 4 apart lie 2 apart in t. The
  // lower bound keeps the divisions below from dividing by zero when points coincide.
  auto knot = [](Vector2 a, Vector2 b) { return std::max(std::sqrt((b - a).magnitude()), 1e-4f); };
  const float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
  // u = 0 lands on p1 and u = 1 on p2, so the curve passes through the given points; p0 and p3
  // shape the bend alone.
  const float t = t1 + (t2 - t1) * u;
  const Vector2 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
  const Vector2 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
  const Vector2 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
  const Vector2 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
  const Vector2 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
  // The last of three rounds of linear blending: three points on the outer spans, then two, then
  // the result.
  return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

// Catmull-Rom points through the run, `steps` per span; ends are mirrored.
std::vector<Vector2> Smooth(const std::vector<Vector2>& run, int steps, bool wraps) {
  const int n = int(run.size());
  // Two points have no bend to round, and one step per span would give back the same points.
  if (steps <= 1 || n < 3) return run;
  // Supplies neighbours beyond the ends. A closed run wraps round, so index -1 is the last point;
  // an open run extends in a straight line, so 0, 1 gives -1 before its start.
  auto at = [&](int i) -> Vector2 {
    if (wraps) return run[size_t((i % n + n) % n)];
    if (i < 0) return run[0] * 2.0f - run[1];
    if (i >= n) return run[size_t(n - 1)] * 2.0f - run[size_t(n - 2)];
    return run[size_t(i)];
  };
  std::vector<Vector2> out;
  const int spans = wraps ? n : n - 1;
  for (int i = 0; i < spans; ++i) {
    const Vector2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Each span leaves out its end, which the next span starts with. Four points at 3 steps give
    // 12 points when closed, and 3 * 3 + 1 = 10 when open, the last one being added after the
    // loop.
    for (int s = 0; s < steps; ++s) out.push_back(CentripetalPoint(p0, p1, p2, p3, float(s) / float(steps)));
  }
  if (!wraps) out.push_back(run.back());
  return out;
}

// Normals to the right of the walking direction, from neighbouring points.
std::vector<Vector2> RightNormals(const std::vector<Vector2>& points, bool wraps) {
  const size_t n = points.size();
  std::vector<Vector2> normals(n);
  for (size_t i = 0; i < n; ++i) {
    // The direction at a point runs from its previous to its next neighbour, which averages the
    // bend. The ends of an open run use their one neighbour, so runs on either side of a crease do
    // not blend.
    const Vector2 prev = wraps ? points[(i + n - 1) % n] : points[i == 0 ? 0 : i - 1];
    const Vector2 next = wraps ? points[(i + 1) % n] : points[i + 1 == n ? i : i + 1];
    const Vector2 t = next - prev;
    // Walking up, t = (0, 1), gives the normal (1, 0). A lathe profile listed from bottom to top
    // therefore faces away from the axis.
    normals[i] = Normalized(Vector2(t.y, -t.x));
  }
  return normals;
}

// Does not count a closing edge; callers with a closed run repeat its first point before
// measuring.
float Length(const std::vector<Vector2>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).magnitude();
  return length;
}

// Rings of `segments` + 1 vertices about the y axis, one per profile point of each run;
// runs keep their own vertices, so their meeting points stay creases.
bool Revolve(const std::vector<Run>& runs, int segments, float sweepDegrees, Surface& out, std::string& error) {
  // The size is worked out before the first vertex is added, so an oversized shape fails without
  // filling memory.
  size_t rings = 0;
  for (const Run& run : runs) rings += run.points.size();
  if (rings * size_t(segments + 1) > ProceduralMesh::kMaxVertices)
    return (error = "makes more than " + std::to_string(ProceduralMesh::kMaxVertices) + " vertices", false);
  float total = 0;
  for (const Run& run : runs) total += Length(run.points);
  // `total` divides the v coordinate below, so a profile without length has to stop here.
  if (total <= 0) return (error = "has a profile of no length", false);
  const float sweep = sweepDegrees * kDegToRad;
  // Carries on from run to run, so v goes from 0 to 1 over the whole profile and not afresh at
  // each crease.
  float along = 0;
  for (const Run& run : runs) {
    std::vector<int> first;
    for (size_t k = 0; k < run.points.size(); ++k) {
      if (k > 0) along += (run.points[k] - run.points[k - 1]).magnitude();
      first.push_back(int(out.vertices.size()));
      const Vector2 p = run.points[k], n = run.normals[k];
      // The inclusive end gives the seam its own vertices: after a full turn the last one lies on
      // the first, but has u = 1 instead of 0, so the texture does not run backwards across the
      // last column.
      for (int j = 0; j <= segments; ++j) {
        const float phi = sweep * float(j) / float(segments);
        const float c = std::cos(phi), s = std::sin(phi);
        out.Add(Vector3(p.x * c, p.y, p.x * s), Vector3(n.x * c, n.y, n.x * s),
                Vector2(float(j) / float(segments), along / total));
      }
    }
    // Rings are joined within a run. Where a ring sits on the axis, one triangle of each quad has
    // no area, and Expand drops it.
    for (size_t k = 0; k + 1 < run.points.size(); ++k)
      for (int j = 0; j < segments; ++j)
        out.Quad(first[k] + j, first[k] + j + 1, first[k + 1] + j, first[k + 1] + j + 1);
  }
  return true;
}

// Turns the profile, read as (radius, height) points, into runs with normals and hands them to
// Revolve. With `loop` the profile is closed, as for a torus.
bool BuildLathe(Settings& in, Surface& out, std::string& error) {
  std::vector<Vector2> profile;
  int segments = 32, subdivide = 1;
  float sweep = 360;
  bool loop = false;
  if (!in.Points("profile", 2, 512, profile) || !in.Integer("segments", 32, 3, 256, segments) ||
      !in.Integer("subdivide", 1, 1, 16, subdivide) || !in.Number("sweep", 360, 1, 360, sweep) ||
      !in.Flag("loop", loop))
    return false;
  for (const Vector2& p : profile)
    if (p.x < 0) return in.Fail("profile has a point at a negative radius");
  if (loop && profile.size() < 3) return in.Fail("a looped profile needs three points");
  bool wraps = false;
  std::vector<Run> runs;
  for (const auto& points : SplitAtCreases(profile, loop, wraps)) {
    Run run;
    run.points = Smooth(points, subdivide, wraps);
    run.normals = RightNormals(run.points, wraps);
    // The first point is repeated after the normals are computed, so both copies share the smooth
    // normal while the second gets v = 1.
    if (wraps) {  // back to the first point
      run.points.push_back(run.points.front());
      run.normals.push_back(run.normals.front());
    }
    // A pole faces along the axis.
    for (size_t k : {size_t(0), run.points.size() - 1}) {
      // The tests look at the two ends of each run, since a pole elsewhere would not be an end of
      // the surface.
      if (run.points[k].x > 1e-6f) continue;
      // Takes the direction of the adjoining edge. For a profile starting (0, 0), (1, 0), t.x is 1
      // and the normal points down; an end that walks back in to the axis points up.
      const Vector2 t = k == 0 ? run.points[1] - run.points[0] : run.points[k] - run.points[k - 1];
      run.normals[k] = Vector2(0, -t.x > 0 ? 1.0f : -1.0f);
    }
    runs.push_back(std::move(run));
  }
  if (runs.empty()) return in.Fail("profile has fewer than two different points");
  // One run of 512 points at subdivide 16 comes to exactly 8192 and passes.
  if (runs.size() * size_t(subdivide) * profile.size() > 8192) return in.Fail("profile is too finely divided");
  return Revolve(runs, segments, sweep, out, error);
}

// Revolves a half circle walked from the bottom pole to the top. Its normals come straight from
// the angle, not from neighbouring points, so they are exact at any ring count.
bool BuildSphere(Settings& in, Surface& out, std::string& error) {
  float radius = 0.5f;
  int segments = 32, rings = 16;
  if (!in.Number("radius", 0.5f, 1e-4f, 1e4f, radius) || !in.Integer("segments", 32, 3, 256, segments) ||
      !in.Integer("rings", 16, 2, 256, rings))
    return false;
  Run run;
  for (int k = 0; k <= rings; ++k) {
    const float theta = -kPi / 2 + kPi * float(k) / float(rings);
    const Vector2 n(std::cos(theta), std::sin(theta));
    run.points.push_back(n * radius);
    // The cosine of a float quarter turn is not exactly zero, so the pole normals are given
    // outright.
    run.normals.push_back(k == 0 ? Vector2(0, -1) : k == rings ? Vector2(0, 1) : n);
  }
  // Puts the poles exactly on the axis, so that all vertices of an end ring coincide.
  run.points.front().x = run.points.back().x = 0;
  return Revolve({run}, segments, 360, out, error);
}

// Box faces on a grid that is fine in the rounded bands and coarse on the flat middle;
// each grid point is pushed out onto the rounded surface.
bool BuildRoundedBox(Settings& in, Surface& out, std::string&) {
  // These defaults matter, because Numbers leaves them in place when the size is absent.
  float size[3] = {1, 1, 1};
  float radius = 0.1f;
  int segments = 4;
  if (!in.Numbers("size", 3, false, true, size) || !in.Number("radius", 0.1f, 0, 1e4f, radius) ||
      !in.Integer("segments", 4, 1, 32, segments))
    return false;
  for (float s : size)
    if (s <= 0) return in.Fail("size has a side that is not above 0");
  const Vector3 half(size[0] / 2, size[1] / 2, size[2] / 2);
  if (radius > std::min({half.x, half.y, half.z}) + 1e-6f) return in.Fail("radius is more than half the smallest side");
  // The surface is made of the points at distance `radius` from this inner box. A unit cube with
  // radius 0.5 shrinks it to a point and comes out as a sphere.
  const Vector3 inner(half.x - radius, half.y - radius, half.z - radius);
  if (radius <= 0) segments = 1;
  // Coordinates along one face axis from -1 to 1 (in units of the half side).
  auto coordinates = [&](float halfSide, float innerSide) {
    std::vector<float> c;
    for (int k = segments; k >= 1; --k) c.push_back(-innerSide - radius * std::tan(kPi / 4 * float(k) / float(segments)));
    c.push_back(-innerSide);
    // Without a flat middle the two inner edges coincide, and one of them is enough.
    if (innerSide > 1e-6f) c.push_back(innerSide);
    for (int k = 1; k <= segments; ++k) c.push_back(innerSide + radius * std::tan(kPi / 4 * float(k) / float(segments)));
    // With sharp edges the values above would repeat, so a face needs just its two ends.
    if (radius <= 0) c = {-halfSide, halfSide};
    return c;
  };
  const float halves[3] = {half.x, half.y, half.z};
  const float inners[3] = {inner.x, inner.y, inner.z};
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign : {-1, 1}) {
      // The two axes across the face follow in cyclic order: for axis 1 they are 2 and 0.
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      const std::vector<float> us = coordinates(halves[ua], inners[ua]), vs = coordinates(halves[va], inners[va]);
      // Each face adds its own vertices, so neighbouring faces repeat the ones along their shared
      // edge. With 32 segments a face has up to 66 * 66 = 4356 vertices; Expand checks the total.
      const int base = int(out.vertices.size());
      for (size_t j = 0; j < vs.size(); ++j) {
        for (size_t i = 0; i < us.size(); ++i) {
          float p[3];
          p[axis] = float(sign) * halves[axis];
          p[ua] = us[i];
          p[va] = vs[j];
          float c[3], d[3];
          for (int a = 0; a < 3; ++a) {
            // Clamping finds the nearest point of the inner box, and the way from there to the
            // grid point is the normal. Over the flat middle that way has just the `axis` part, so
            // the face stays flat.
            c[a] = std::clamp(p[a], -inners[a], inners[a]);
            d[a] = p[a] - c[a];
          }
          Vector3 n(d[0], d[1], d[2]);
          // With radius 0 the inner box is the box itself and the difference vanishes, so the
          // face's own direction is used.
          if (n.sqrMagnitude() < 1e-20f) {
            float f[3] = {0, 0, 0};
            f[axis] = float(sign);
            n = Vector3(f[0], f[1], f[2]);
          }
          n = n.normalized();
          const Vector3 position = Vector3(c[0], c[1], c[2]) + n * radius;
          // The uv comes from the flat grid before it is pushed onto the rounding, so each face
          // spans 0 to 1.
          const Vector2 uv((us[i] + halves[ua]) / (2 * halves[ua]), (vs[j] + halves[va]) / (2 * halves[va]));
          out.Add(radius > 0 ? position : Vector3(p[0], p[1], p[2]), n, uv);
        }
      }
      // Both signs use the same corner order, which winds one of the two opposite faces backwards
      // until Expand turns it.
      const int row = int(us.size());
      for (int j = 0; j + 1 < int(vs.size()); ++j)
        for (int i = 0; i + 1 < row; ++i)
          out.Quad(base + j * row + i, base + j * row + i + 1, base + (j + 1) * row + i, base + (j + 1) * row + i + 1);
    }
  }
  return true;
}

// Positive for a counter-clockwise polygon and negative for a clockwise one; the last point
// connects back to the first. A repeated point adds nothing.
float SignedArea(const std::vector<Vector2>& polygon) {
  float area = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    const Vector2 a = polygon[i], b = polygon[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// Each segment's ends must lie strictly on opposite sides of the other. Segments that merely
// touch, or lie on one line, do not count as crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  auto side = [](Vector2 o, Vector2 p, Vector2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
  const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Whether edges that are not neighbours cross.
bool IsSimple(const std::vector<Vector2>& polygon) {
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      // The first and the last edge share point 0, so they are neighbours although their indices
      // are far apart.
      if (i == 0 && j == n - 1) continue;
      if (SegmentsCross(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n])) return false;
    }
  return true;
}

// Ear clipping of a simple polygon; indices into `polygon`. Empty when it is not simple.
std::vector<int> Triangulate(const std::vector<Vector2>& polygon) {
  if (polygon.size() < 3 || !IsSimple(polygon)) return {};
  std::vector<int> order(polygon.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  // Walking counter-clockwise makes a positive cross product mean a convex corner. The order is
  // reversed and not the points, so the returned indices still fit the caller's list.
  if (SignedArea(polygon) < 0) std::reverse(order.begin(), order.end());
  auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<int> triangles;
  while (order.size() > 3) {
    bool clipped = false;
    const size_t n = order.size();
    for (size_t i = 0; i < n && !clipped; ++i) {
      const int ia = order[(i + n - 1) % n], ib = order[i], ic = order[(i + 1) % n];
      const Vector2 a = polygon[size_t(ia)], b = polygon[size_t(ib)], c = polygon[size_t(ic)];
      if (cross(a, b, c) <= 1e-12f) continue;  // reflex or flat
      bool empty = true;
      for (int other : order) {
        if (other == ia || other == ib || other == ic) continue;
        const Vector2 p = polygon[size_t(other)];
        // A point on the triangle's border also blocks the ear, since the comparison includes
        // zero.
        if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.insert(triangles.end(), {ia, ib, ic});
      // Removing the ear's tip leaves a polygon with one corner fewer. Five points lose two ears
      // and end with the last three: 3 triangles, 9 indices.
      order.erase(order.begin() + long(i));
      clipped = true;
    }
    // No corner could be cut, so the triangles found so far are given up and the caller sees the
    // same empty result as for a crossing outline.
    if (!clipped) return {};
  }
  triangles.insert(triangles.end(), order.begin(), order.end());
  return triangles;
}

// Builds side walls from a stack of rings round the outline, then closes both ends with a
// triangulated cap. The outline lies in x and y, and the depth is centred on z = 0.
bool BuildExtrusion(Settings& in, Surface& out, std::string& error) {
  std::vector<Vector2> outline;
  float depth = 0.2f, bevel = 0;
  int bevelSegments = 3, subdivide = 1;
  if (!in.Points("outline", 3, 512, outline) || !in.Number("depth", 0.2f, 1e-4f, 1e4f, depth) ||
      !in.Number("bevel", 0, 0, 1e4f, bevel) || !in.Integer("bevelSegments", 3, 1, 16, bevelSegments) ||
      !in.Integer("subdivide", 1, 1, 16, subdivide))
    return false;
  if (bevel * 2 > depth + 1e-6f) return in.Fail("bevel is more than half the depth");
  if (outline.size() * size_t(subdivide) > 4096) return in.Fail("outline is too finely divided");
  bool wraps = false;
  const std::vector<std::vector<Vector2>> pieces = SplitAtCreases(outline, true, wraps);
  std::vector<Vector2> whole;
  // Joined runs repeat their crease points, which does not change the area.
  for (const auto& piece : pieces) whole.insert(whole.end(), piece.begin(), piece.end());
  const float orientation = SignedArea(whole) >= 0 ? 1.0f : -1.0f;  // counter-clockwise: outside on the right
  std::vector<Run> runs;
  for (const auto& piece : pieces) {
    Run run;
    run.points = Smooth(piece, subdivide, wraps);
    run.normals = RightNormals(run.points, wraps);
    // A clockwise outline has its outside on the left, so the normals flip. The bevel relies on
    // this, as it moves points against the normal.
    for (Vector2& n : run.normals) n = n * orientation;
    if (wraps) {  // close the loop for the side walls
      run.points.push_back(run.points.front());
      run.normals.push_back(run.normals.front());
    }
    runs.push_back(std::move(run));
  }
  // Side profile: (inset, z, normal's outline share, normal's z share), front to back.
  struct Ring {
    float inset, z, side, front;
  };
  std::vector<Ring> rings;
  const float front = -depth / 2, back = depth / 2;
  if (bevel > 0) {
    for (int k = 0; k <= bevelSegments; ++k) {
      const float a = kPi / 2 * float(k) / float(bevelSegments);
      // The front quarter circle goes from the cap rim to the wall. For bevel 0.1 and depth 0.4 it
      // starts at inset 0.1, z -0.2, facing front, and ends at inset 0, z -0.1, facing sideways.
      rings.push_back({bevel * (1 - std::sin(a)), front + bevel * (1 - std::cos(a)), std::sin(a), -std::cos(a)});
    }
    // The back mirrors the front in reverse order, so rings keep rising in z; 3 bevel segments
    // give 8 rings.
    for (int k = bevelSegments; k >= 0; --k) {
      const float a = kPi / 2 * float(k) / float(bevelSegments);
      rings.push_back({bevel * (1 - std::sin(a)), back - bevel * (1 - std::cos(a)), std::sin(a), std::cos(a)});
    }
  } else {
    // Both rings face sideways; the caps bring their own vertices, which keeps the rim sharp.
    rings = {{0, front, 1, 0}, {0, back, 1, 0}};
  }
  size_t points = 0;
  for (const Run& run : runs) points += run.points.size();
  // The 2 stands for the caps, as neither has more points than one ring.
  if (points * (rings.size() + 2) > ProceduralMesh::kMaxVertices)
    return (error = "makes more than " + std::to_string(ProceduralMesh::kMaxVertices) + " vertices", false);
  float total = 0;
  for (const Run& run : runs) total += Length(run.points);
  float along = 0;
  std::vector<Vector2> cap;  // the rim at the caps, inset by the bevel
  for (const Run& run : runs) {
    std::vector<int> first;
    for (size_t k = 0; k < run.points.size(); ++k) {
      if (k > 0) along += (run.points[k] - run.points[k - 1]).magnitude();
      first.push_back(int(out.vertices.size()));
      const Vector2 p = run.points[k], n = run.normals[k];
      for (size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        const Vector2 at = p - n * ring.inset;
        out.Add(Vector3(at.x, at.y, ring.z), Vector3(n.x * ring.side, n.y * ring.side, ring.front),
                Vector2(total > 0 ? along / total : 0, float(r) / float(rings.size() - 1)));
      }
      const Vector2 rim = p - n * rings.front().inset;
      // Without a bevel, two runs meeting at a crease give the same rim point twice, and the
      // second is left out so the cap has no zero-length edge.
      if (cap.empty() || !Same(cap.back(), rim)) cap.push_back(rim);
    }
    for (size_t k = 0; k + 1 < run.points.size(); ++k)
      for (size_t r = 0; r + 1 < rings.size(); ++r)
        out.Quad(first[k] + int(r), first[k] + int(r) + 1, first[k + 1] + int(r), first[k + 1] + int(r) + 1);
  }
  while (cap.size() > 1 && Same(cap.front(), cap.back())) cap.pop_back();
  // An area whose sign no longer matches the outline's means the inset went past the middle, and
  // such a rim is not triangulated.
  const std::vector<int> fan =
      SignedArea(cap) * orientation > 0 ? Triangulate(cap) : std::vector<int>();  // an inset that turned over
  if (fan.empty()) {
    // Picks the message: when the outline before the inset does not cross itself, the bevel is
    // what spoiled the rim.
    std::vector<Vector2> edge;
    for (const Run& run : runs) edge.insert(edge.end(), run.points.begin(), run.points.end());
    if (bevel > 0 && IsSimple(edge)) return in.Fail("bevel is wider than the outline's tightest bend");
    return in.Fail("outline is not a simple polygon");
  }
  // The cap's texture is stretched over the rim's bounding box.
  float minX = cap[0].x, maxX = cap[0].x, minY = cap[0].y, maxY = cap[0].y;
  for (const Vector2& p : cap) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // Both caps share one triangle list, so one of them winds the wrong way until Expand turns it by
  // its normal.
  for (float z : {front, back}) {
    const int base = int(out.vertices.size());
    for (const Vector2& p : cap)
      out.Add(Vector3(p.x, p.y, z), Vector3(0, 0, z < 0 ? -1.0f : 1.0f),
              Vector2((p.x - minX) / std::max(maxX - minX, 1e-6f), (p.y - minY) / std::max(maxY - minY, 1e-6f)));
    for (size_t i = 0; i < fan.size(); i += 3) out.Triangle(base + fan[i], base + fan[i + 1], base + fan[i + 2]);
  }
  return true;
}

// Makes a flat grid in x and z at y = 0, centred on the origin.
bool BuildSheet(Settings& in, Surface& out, std::string&) {
  float size[2] = {1, 1};
  float cellsIn[2] = {1, 1};
  bool doubleSided = false;
  if (!in.Numbers("size", 2, false, true, size) || !in.Numbers("cells", 2, false, true, cellsIn) ||
      !in.Flag("doubleSided", doubleSided))
    return false;
  if (size[0] <= 0 || size[1] <= 0) return in.Fail("size has a side that is not above 0");
  // The cell counts were read as floats, so whole numbers are checked here before the conversion
  // to int.
  for (float c : cellsIn)
    if (c < 1 || c > 256 || c != std::floor(c)) return in.Fail("cells are whole numbers from 1 to 256");
  const int nx = int(cellsIn[0]), nz = int(cellsIn[1]);
  // The underside is a second set of vertices with normals pointing down. Its u runs backwards, so
  // that the texture is not mirrored when seen from below.
  for (float side : {1.0f, -1.0f}) {
    if (side < 0 && !doubleSided) break;
    const int base = int(out.vertices.size());
    for (int j = 0; j <= nz; ++j)
      for (int i = 0; i <= nx; ++i) {
        const float u = float(i) / float(nx), v = float(j) / float(nz);
        out.Add(Vector3((u - 0.5f) * size[0], 0, (v - 0.5f) * size[1]), Vector3(0, side, 0),
                Vector2(side > 0 ? u : 1 - u, v));
      }
    for (int j = 0; j < nz; ++j)
      for (int i = 0; i < nx; ++i) {
        const int a = base + j * (nx + 1) + i;
        // A row has nx + 1 vertices: with nx = 2 the first cell uses 0, 1, 3 and 4.
        out.Quad(a, a + 1, a + nx + 1, a + nx + 2);
      }
  }
  return true;
}

// Keeps five decimals. Rounding in double lets 0.1f, which is about 0.1000000015, be written as
// 0.1.
double Round(float v) { return std::round(double(v) * 1e5) / 1e5; }

}  // namespace

// The parse is told not to throw, so text that is not JSON gives false.
bool ProceduralMesh::HasShapes(const std::string& source) {
  const json doc = json::parse(source, nullptr, false);
  return !doc.is_discarded() && doc.is_object() && doc.contains("shapes");
}

// Returns the mesh as JSON text, or an empty string with `error` set.
std::string ProceduralMesh::Expand(const std::string& source, std::string& error) {
  const json doc = json::parse(source, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return (error = "is not a JSON object", "");
  if (doc.contains("vertices")) return (error = "gives both shapes and vertices", "");
  // The document is const, so this lookup needs the key to exist; HasShapes is how a caller finds
  // out beforehand.
  const json& shapes = doc["shapes"];
  if (!shapes.is_array() || shapes.empty()) return (error = "has \"shapes\" that are not a list of shapes", "");

  std::vector<Vertex> vertices;
  std::vector<eng::Color> colors;
  std::vector<std::vector<int>> subMeshes;
  bool anyColor = false;
  for (size_t index = 0; index < shapes.size(); ++index) {
    const json& node = shapes[index];
    std::string why;
    const std::string kind = node.is_object() && node.contains("shape") && node["shape"].is_string()
                                 ? node["shape"].get<std::string>()
                                 : std::string();
    // Returns the empty string, so a failing step can set the error and leave Expand at once, as
    // in "shape 2 (lathe): needs profile".
    auto fail = [&](const std::string& reason) {
      error = "shape " + std::to_string(index) + (kind.empty() ? "" : " (" + kind + ")") + ": " + reason;
      return std::string();
    };
    if (kind.empty()) return fail("names no \"shape\"");
    Settings in(node, why);
    Surface surface;
    bool built = false;
    if (kind == "sphere") built = BuildSphere(in, surface, why);
    else if (kind == "roundedBox") built = BuildRoundedBox(in, surface, why);
    else if (kind == "lathe") built = BuildLathe(in, surface, why);
    else if (kind == "extrusion") built = BuildExtrusion(in, surface, why);
    else if (kind == "sheet") built = BuildSheet(in, surface, why);
    else return fail("is not sphere, roundedBox, lathe, extrusion or sheet");
    if (!built) return fail(why);

    // Numbers leaves these values alone when a key is absent, so they are the real defaults: no
    // movement, full uv range, white.
    float position[3] = {0, 0, 0}, rotation[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, color[4] = {1, 1, 1, 1};
    float uvRect[4] = {0, 0, 1, 1};
    int subMesh = 0;
    bool inside = false;
    if (!in.Numbers("position", 3, false, false, position) || !in.Numbers("rotation", 3, false, false, rotation) ||
        !in.Numbers("scale", 3, false, true, scale) || !in.Integer("submesh", 0, 0, 31, subMesh) ||
        !in.Flag("inside", inside) || !in.Numbers("color", 4, false, false, color) ||
        !in.Numbers("uvRect", 4, false, false, uvRect))
      return fail(why);
    for (float c : uvRect)
      if (c < 0 || c > 1) return fail("uvRect reaches outside 0..1");
    if (uvRect[2] <= uvRect[0] || uvRect[3] <= uvRect[1]) return fail("uvRect is not a rectangle from its low to its high corner");
    // The normals are divided by the scale below. Negative scales are allowed and mirror the
    // shape.
    for (float s : scale)
      if (std::abs(s) < 1e-6f) return fail("scale has a zero axis");
    if (node.contains("color")) anyColor = true;
    if (vertices.size() + surface.vertices.size() > kMaxVertices)
      return fail("brings the mesh past " + std::to_string(kMaxVertices) + " vertices");

    const eng::Quaternion turn = eng::Quaternion::Euler(rotation[0], rotation[1], rotation[2]);
    const eng::Matrix4x4 place =
        eng::Matrix4x4::TRS(Vector3(position[0], position[1], position[2]), turn, Vector3(scale[0], scale[1], scale[2]));
    // The surface's indices start at 0, so they are shifted past the vertices of earlier shapes.
    const int base = int(vertices.size());
    for (Vertex v : surface.vertices) {
      v.position = place.MultiplyPoint3x4(v.position);
      // Dividing by the scale keeps normals upright on a stretched surface: scale (2, 1, 1) turns
      // the direction (1, 1, 0) into (0.5, 1, 0) before it is normalized.
      v.normal = (turn * Vector3(v.normal.x / scale[0], v.normal.y / scale[1], v.normal.z / scale[2])).normalized();
      // Flipping the normals is enough to show the shape from within, because the triangles follow
      // them below.
      if (inside) v.normal = -v.normal;
      // Squeezes the shape's 0 to 1 range into its rectangle: u = 0.5 in a rectangle from 0.5 to 1
      // becomes 0.75.
      v.uv = Vector2(uvRect[0] + v.uv.x * (uvRect[2] - uvRect[0]), uvRect[1] + v.uv.y * (uvRect[3] - uvRect[1]));
      vertices.push_back(v);
      // Stored for shapes without a colour too, so that the list matches the vertices one to one
      // if another shape brings a colour.
      colors.emplace_back(color[0], color[1], color[2], color[3]);
    }
    // Submesh numbers may leave gaps: a first shape in submesh 2 makes three lists, the first two
    // empty.
    if (subMeshes.size() <= size_t(subMesh)) subMeshes.resize(size_t(subMesh) + 1);
    std::vector<int>& triangles = subMeshes[size_t(subMesh)];
    // Each triangle turns to face where its corners' normals point; slivers are dropped.
    for (size_t t = 0; t + 2 < surface.triangles.size(); t += 3) {
      int a = base + surface.triangles[t], b = base + surface.triangles[t + 1], c = base + surface.triangles[t + 2];
      const Vector3 face = Vector3::Cross(vertices[size_t(b)].position - vertices[size_t(a)].position,
                                          vertices[size_t(c)].position - vertices[size_t(a)].position);
      // This is the largest scale, but at least 1. A triangle goes when its cross product is
      // shorter than 1e-8 times that, so shorter than 1e-7 at scale 10.
      const float scaleSq = std::max({std::abs(scale[0]), std::abs(scale[1]), std::abs(scale[2]), 1.0f});
      if (face.sqrMagnitude() < 1e-16f * scaleSq * scaleSq) continue;
      const Vector3 facing = vertices[size_t(a)].normal + vertices[size_t(b)].normal + vertices[size_t(c)].normal;
      // Swapping two corners reverses the winding. This has to come after the normals are final,
      // with mirroring and `inside` applied.
      if (Vector3::Dot(face, facing) < 0) std::swap(b, c);
      triangles.insert(triangles.end(), {a, b, c});
    }
  }

  json out = json::object();
  // These references stay valid while further keys are added, since a JSON object keeps its
  // members in a map.
  json& jv = out["vertices"] = json::array();
  json& jn = out["normals"] = json::array();
  json& ju = out["uv"] = json::array();
  for (const Vertex& v : vertices) {
    jv.push_back({Round(v.position.x), Round(v.position.y), Round(v.position.z)});
    jn.push_back({Round(v.normal.x), Round(v.normal.y), Round(v.normal.z)});
    ju.push_back({Round(v.uv.x), Round(v.uv.y)});
  }
  if (anyColor) {
    json& jc = out["colors"] = json::array();
    for (const eng::Color& c : colors) jc.push_back({Round(c.r), Round(c.g), Round(c.b), Round(c.a)});
  }
  // A submesh's position in this list is its number, so empty ones are written as well.
  out["submeshes"] = subMeshes;
  return out.dump();
}

}  // namespace Kel
