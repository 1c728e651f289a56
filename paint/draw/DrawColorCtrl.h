#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
class RenderTexture;
}  // namespace eng

namespace Kel {

class ColorDiffusion;

// Free drawing on a toy: each press on the toy (layer "DrawPaint") starts a spot of
// DrawColor that spreads over about a second on the texture of the part (sub-mesh) that
// was hit. Every part gets its own 512 × 512 render texture, made the part's picture,
// the first time the component runs for that toy (a part's picture so far, tinted by its
// colour, else the colour alone); they are kept while the toy and the component live and
// given back when either goes. Presses on the interface paint nothing.
class DrawColorCtrl : public eng::Behaviour {
  ENG_TYPE(DrawColorCtrl, eng::Behaviour)

 public:
  static constexpr int kTextureSize = 512;
  static constexpr float kRayLength = 100;
  static constexpr float kSpotEndRadius = 2;
  static constexpr float kSpotSeconds = 1;

  struct SubMeshRange {
    int indexStart = 0;
    int indexCount = 0;
  };

  eng::Ref<ColorDiffusion> colorDiff;
  eng::Ref<eng::GameObject> ToyModel;
  eng::Color DrawColor = eng::Color::white();

  ~DrawColorCtrl() override;

  const std::vector<SubMeshRange>& subMeshList() const { return m_subMeshList; }
  // The parts' textures in sub-mesh order (empty before the first run and once given back).
  std::vector<eng::RenderTexture*> renderList() const;
  // The part (sub-mesh) holding triangle `triangle` of the whole mesh, or -1.
  int SubMeshOfTriangle(int triangle) const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void Release();

  int m_layerMask = 0;
  std::vector<SubMeshRange> m_subMeshList;
  // Ours until given back; the toy's materials hold them too, so a texture goes with the
  // last of the two.
  std::vector<std::shared_ptr<eng::RenderTexture>> m_renderList;
  eng::Ref<eng::GameObject> m_builtFor;
  bool m_started = false;
};

}  // namespace Kel
