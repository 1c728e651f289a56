#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConvexShape.h"

namespace eng {
class Transform;
}

namespace pkg::softbody {

// The engine's colliders near a solver's particles for one step, turned into the solver's
// space and sorted into a coarse grid, and the push that keeps a particle out of them.
class SolverColliders {
 public:
  // What a particle met in one collision pass.
  struct Push {
    eng::Vector3 normal;  // sum of the pushes (direction × distance)
    float friction = 0.0f;
    bool touched = false;
  };

  // Takes the solid colliders on the mask's layers whose bounds meet region (solver space),
  // leaving out those on the solver's own objects (below ignoreRoot). margin: how far a
  // particle centre may be from a shape it must still find (radius + travel per substep).
  void Gather(const eng::Matrix4x4& solverToWorld, const eng::Bounds& region, int layerMask,
              const eng::Transform* ignoreRoot, float margin);
  void Clear();
  bool empty() const { return shapes_.empty(); }
  size_t shapeCount() const { return shapes_.size(); }

  // A collider surface near a point: how far (0 when inside) and which way is out.
  struct Wall {
    float distance = 0.0f;
    eng::Vector3 normal;
  };
  // Up to `room` of the nearest surfaces within reach of x (nearest first); answers how many.
  int NearWalls(const eng::Vector3& x, float reach, Wall* out, int room) const;

  // Moves x (a ball of radius r that was at prev when the substep began) out of every shape:
  // a centre that crossed a wall or a face since prev goes back to the side it came from.
  void Collide(eng::Vector3& x, const eng::Vector3& prev, float radius, Push& push) const;

 private:
  struct Shape {
    eng::ConvexShape shape;
    eng::Vector3 faceNormal;  // triangles: unit normal
    eng::Bounds bounds;       // solver space, grown by the margin
    float friction = 0.0f;
  };
  void Add(const eng::ConvexShape& worldShape, const eng::Matrix4x4& worldToSolver, float scale, float friction);
  void BuildGrid(const eng::Bounds& region);
  bool CollideShape(const Shape& s, eng::Vector3& x, const eng::Vector3& prev, float radius, eng::Vector3& moved) const;
  template <class Fn>
  void ForEachShapeAt(const eng::Vector3& x, Fn&& fn) const;
  int Cell(float v) const;
  uint32_t Hash(int x, int y, int z) const;

  float margin_ = 0.0f;
  float cellSize_ = 1.0f;
  float inverseCell_ = 1.0f;
  uint32_t mask_ = 0;
  std::vector<Shape> shapes_;
  std::vector<int> everywhere_;      // shapes too large for the grid, tested by every particle
  std::vector<uint32_t> cellStart_;  // as in NeighbourGrid
  std::vector<int> cellShapes_;
};

}  // namespace pkg::softbody
