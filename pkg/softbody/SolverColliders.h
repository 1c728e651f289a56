#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConvexShape.h"

namespace eng {
class Collider;
class PhysicsWorld;
class Transform;
}  // namespace eng

namespace pkg::softbody {

// The engine's colliders near a solver's particles, turned into the solver's space and sorted
// into a grid of cells, and the push that keeps a particle out of them. What was gathered is
// kept while the colliders, the solver's place and the reach stay as they were and the
// particles stay inside the box it covers, so still moulds and floors (meshes of thousands of
// triangles included) are sorted once, not every step.
class SolverColliders {
 public:
  // What a particle met in one collision pass.
  struct Push {
    eng::Vector3 normal;  // sum of the pushes (direction × distance)
    float friction = 0.0f;
    bool touched = false;
  };

  // Takes the solid colliders on the mask's layers whose bounds meet region (solver space),
  // leaving out those on the solver's own objects (below ignoreRoot). margin: how far from a
  // particle centre the shapes of one look-up reach: the walls' reach and what most
  // particles need to meet (twice their radius and their way in a substep); a particle
  // that went farther looks along its way.
  void Gather(const eng::Matrix4x4& solverToWorld, const eng::Bounds& region, int layerMask,
              const eng::Transform* ignoreRoot, float margin);
  void Clear();
  bool empty() const { return shapes_.empty(); }
  size_t shapeCount() const { return shapes_.size(); }
  // How often the shapes were gathered and sorted anew (the rest of the steps kept them).
  int64_t rebuildCount() const { return rebuilds_; }

  // A collider surface near a point: how far (0 when inside) and which way is out.
  struct Wall {
    float distance = 0.0f;
    eng::Vector3 normal;
  };
  // Up to `room` of the nearest surfaces within reach of x (nearest first); answers how many.
  // clearance, when given, gets how far x is from every shape (at most reach).
  int NearWalls(const eng::Vector3& x, float reach, Wall* out, int room, float* clearance = nullptr) const;
  // How far x is from every shape, at most reach (0 inside one).
  float Clearance(const eng::Vector3& x, float reach) const;

  // Moves x (a ball of radius r that was at prev when the substep began) out of every shape:
  // a centre that crossed a wall or a face since prev goes back to the side it came from.
  void Collide(eng::Vector3& x, const eng::Vector3& prev, float radius, Push& push) const;

 private:
  struct Shape {
    eng::ConvexShape shape;
    eng::Vector3 faceNormal;  // triangles: unit normal
    float friction = 0.0f;
  };
  // What the quick tests of a shape read, apart from the rest: its box grown by the margin, a
  // ball round it (its radius included) and a triangle's plane (zero for other shapes and
  // for needles, whose normal cannot be trusted).
  struct alignas(64) Probe {
    float lo[3], hi[3];
    float centre[3], extent = 0;
    float normal[3] = {0, 0, 0}, offset = 0;
    bool plane = false;
    bool Contains(const eng::Vector3& x) const;
    bool Near(const eng::Vector3& x, float reach) const;
  };
  // What the kept shapes were gathered from.
  struct Source {
    const eng::Collider* collider;
    eng::Matrix4x4 toWorld;
    eng::ConvexShape shape;        // convex colliders
    const void* mesh = nullptr;    // mesh colliders: the mesh and its version
    uint64_t meshVersion = 0;
    float friction = 0;
    bool operator==(const Source& o) const;
  };
  // The colliders that the shapes for `region` (solver space) come from, in the world's order.
  void Collect(eng::PhysicsWorld& world, const eng::Matrix4x4& solverToWorld, const eng::Bounds& region,
                      int layerMask, const eng::Transform* ignoreRoot, std::vector<Source>& out);
  void Add(const eng::ConvexShape& worldShape, const eng::Matrix4x4& worldToSolver, float scale, float friction);
  void BuildGrid(const eng::Bounds& reach);
  bool CollideShape(const Shape& s, eng::Vector3& x, const eng::Vector3& prev, float radius, eng::Vector3& moved) const;
  // The nearest point of the shape's core to x; for a box with x inside, the way out.
  eng::Vector3 NearestCore(const Shape& s, const eng::Vector3& x, bool& withinBox, eng::Vector3& boxNormal) const;
  template <class Fn>
  void ForEachShapeAt(const eng::Vector3& x, Fn&& fn) const;
  int CellIndex(const eng::Vector3& x) const;
  int CellAlong(float v, int axis) const;

  float builtMargin_ = -1.0f;     // what the kept shapes were sorted for
  eng::Matrix4x4 solverToWorld_;  // of the kept shapes
  int layerMask_ = 0;
  const eng::Transform* ignoreRoot_ = nullptr;
  eng::Bounds covered_;  // the particles' box the kept shapes serve
  std::vector<Source> sources_, candidates_;
  std::vector<eng::Collider*> inBounds_;  // Collect's look-up, kept for its room
  int64_t rebuilds_ = 0;

  std::vector<Shape> shapes_;
  std::vector<Probe> probes_;
  std::vector<int> everywhere_;  // shapes too large for the grid, tested by every particle
  // A dense grid over the shapes' grown boxes within covered_ (grown by the margin), x
  // fastest; points beyond it take its border cells.
  eng::Vector3 origin_;
  float inverseCell_ = 1.0f;
  int dims_[3] = {0, 0, 0};
  std::vector<uint32_t> cellStart_;  // cell c holds cellShapes_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<int> cellShapes_;
  // Storage of the sorting, kept for its room.
  std::vector<eng::ConvexShape> parts_;
  std::vector<uint8_t> inGrid_;
  std::vector<uint32_t> cursor_;
};

}  // namespace pkg::softbody
