#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "steps/ToyStep.h"

namespace eng {
class GameObject;
class Material;
class Texture2D;
}  // namespace eng

namespace pkg::texpaint {
class PaintFill;
class PaintSphere;
class PaintableTexture;
}  // namespace pkg::texpaint

namespace Kel {

class ColorSortCtrl;
class ToyColorInfo;

// Paints the squishy toy part by part: swaps the model for its paintable twin
// ("toy_colour_NNN" of "Prop"), then walks the twin's parts in the order of its
// ColorSortCtrl. A part with a preset colour is filled at once; for the others the camera
// blends to the part's camera point (the twin's child of the same rank), the pen is put
// on the part and the player paints with the colour list. Each finish tap fills the rest
// of the part with the pen's colour and moves on; after the last part the parts' textures
// are merged into "endColorTex", the toy's photo.
//
// Parts are material slots 0..31; the set of filled parts is one 32-bit mask.
class ColourToyStep : public ToyStep {
  ENG_TYPE(ColourToyStep, ToyStep)

 public:
  static constexpr float kCameraBlendSeconds = 0.5f;
  static constexpr float kMergeDelaySeconds = 0.2f;
  static constexpr float kHapticInterval = 0.2f;
  static constexpr int kMaxParts = 32;

  // Carries the sphere painter (paints under the finger through its hit screen) and the
  // fill painter; on while a part can be painted.
  eng::Ref<eng::GameObject> HitScreenGo;

  ~ColourToyStep() override;
  std::string Intro() const override { return "玩具上色"; }

  eng::GameObject* toyColorModel() const { return m_toyColorModel.get(); }
  int vcamIndex() const { return m_vcamIndex; }
  int colourIndex() const { return m_colourIndex; }
  uint32_t fillColorFlag() const { return m_fillColorFlag; }

 protected:
  void OnBegin() override;
  void OnUpdate() override;
  void OnStepEnd() override;

 private:
  void OnItemSelected(const std::any& payload);
  void NextPart();
  void FillPart(int index);
  void MarkPart();
  void AfterCameraBlend();
  void Finish();
  void MergePhoto();
  pkg::texpaint::PaintableTexture* PartTexture(int index) const;
  eng::Material* TwinMaterial(int index) const;
  void SetPainting(bool on);

  eng::Ref<eng::GameObject> m_toyModel;
  eng::Ref<ToyColorInfo> m_toyColorInfo;
  eng::Ref<eng::GameObject> m_toyColorModel;
  eng::Ref<ColorSortCtrl> m_colorSortCtrl;
  std::map<int, eng::Ref<pkg::texpaint::PaintableTexture>> m_paintGroups;
  eng::Ref<eng::GameObject> m_dragger;
  eng::Ref<eng::GameObject> m_colorPenGo;
  eng::Ref<eng::Material> m_penNibMat;
  eng::Ref<pkg::texpaint::PaintSphere> m_paintSphere;
  eng::Ref<pkg::texpaint::PaintFill> m_paintFill;
  int m_vcamIndex = -1;
  int m_colourIndex = -1;
  uint32_t m_fillColorFlag = 0;
  bool m_finishing = false;
  std::shared_ptr<eng::Texture2D> m_endColorTex;
  // Delayed callbacks hold it weakly: a step gone (its flowchart destroyed) is not called.
  std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

}  // namespace Kel
