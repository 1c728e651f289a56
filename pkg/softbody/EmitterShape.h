#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace pkg::softbody {

// Where an emitter's particles start and which way they go: points in the shape's own
// space (its transform), one stream of particles from each. Shapes may give the particles
// their colour.
class EmitterShape : public eng::Component {
  ENG_TYPE(EmitterShape, eng::Component)

 public:
  struct EmitPoint {
    eng::Vector3 position;
    eng::Vector3 direction;  // unit
  };

  static void DescribeFields(eng::TypeBuilder<EmitterShape>& b);

  const eng::Color& color() const { return color_; }
  void SetColor(const eng::Color& c) { color_ = c; }

  // The points for particles the given distance apart; at least one.
  virtual void GeneratePoints(float spacing, std::vector<EmitPoint>& out) const = 0;

 private:
  eng::Color color_{1, 1, 1, 1};
};

}  // namespace pkg::softbody
