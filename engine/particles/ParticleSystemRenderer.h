#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/EnumValues.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

namespace eng {

class Material;
class ParticleSystem;

// The order of the particles inside one system's draw (the systems themselves are sorted
// with the rest of the transparent queue): as emitted, farthest first, or by age.
enum class ParticleSortMode { None = 0, Distance = 1, OldestInFront = 2, YoungestInFront = 3 };

// Draws the particles of the ParticleSystem on its object as quads that face the camera,
// one draw per system: the material's texture (its "_MainTex") × its tint × each
// particle's colour. Without a material it uses "Particles/Standard Unlit" (alpha
// blended, in the transparent queue). Sizes follow the emitter's largest scale.
class ParticleSystemRenderer : public Renderer {
  ENG_TYPE(ParticleSystemRenderer, Renderer)

 public:
  static void DescribeFields(TypeBuilder<ParticleSystemRenderer>& b);
  ParticleSystemRenderer();
  ~ParticleSystemRenderer() override;

  ParticleSortMode sortMode() const { return sortMode_; }
  void SetSortMode(ParticleSortMode mode) { sortMode_ = mode; }

  Bounds bounds() const override;
  void CollectDraws(const Camera& camera, DrawList& list) override;

 private:
  ParticleSystem* system() const;
  void GrowPattern(size_t quads);

  ParticleSortMode sortMode_ = ParticleSortMode::None;
  // The geometry of the last draw; it must live until the camera's flush.
  std::vector<Vector3> positions_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;  // the same four corners for every quad
  std::vector<uint32_t> indices_;
  std::vector<uint32_t> order_;
  std::vector<float> depth_;
  std::shared_ptr<Material> defaultMaterial_;
};

}  // namespace eng

ENG_ENUM_VALUES(eng::ParticleSortMode, eng::ParticleSortMode::None, eng::ParticleSortMode::YoungestInFront)
