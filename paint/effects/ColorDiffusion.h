#pragma once
#include <list>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "paint/effects/PaintLine.h"
#include "paint/effects/RenderTextureEffect.h"

namespace eng {
class Material;
class RenderTexture;
class Texture;
}  // namespace eng

namespace Kel {

// Paints timed strokes onto a render texture handed in from outside: each stroke grows
// from its start radius to its end radius over its duration and is drawn again every
// frame at its current radius until it is over, so the colour spreads. It also fills,
// inverts and blends the whole texture, one pass each. The working copy is a pooled
// temporary texture; the paint texture and the paint material belong to the scene.
//
// The paint texture may change between strokes (one texture per part of a toy): a stroke
// keeps growing on the texture it was started on, and ends when that texture goes.
//
// Passes of the paint material (the shader "Toys/ColorDiffusion" is one): 0 stroke,
// 1 fill, 2 blend, 3 stroke with gradient, 4 inverse fill.
class ColorDiffusion : public RenderTextureEffect {
  ENG_TYPE(ColorDiffusion, RenderTextureEffect)

 public:
  static constexpr std::string_view kShaderName = "Toys/ColorDiffusion";
  static void DescribeFields(eng::TypeBuilder<ColorDiffusion>& b);

  ColorDiffusion();
  ~ColorDiffusion() override;

  eng::RenderTexture* PaintTexture() const;
  // Stores the texture and fits the working copy to it (InitRT).
  void SetPaintTexture(eng::RenderTexture* texture);
  eng::Material* PaintMaterial() const;
  void SetPaintMaterial(eng::Material* material);
  const eng::Vector2& PaintScale() const { return _paintScale; }
  void SetPaintScale(const eng::Vector2& scale) { _paintScale = scale; }
  int MaxLineCount() const { return _maxLineCount; }
  void SetMaxLineCount(int count) { _maxLineCount = count; }

  // Makes the working copy fit the paint texture: kept when it already has its size.
  void InitRT();
  // Starts a stroke; points are in the space the paint material uses (centred texture
  // coordinates for the shader above).
  void Paint(const eng::Color& color, const eng::Vector2& fromPoint, const eng::Vector2& toPoint, float fromRadius,
             float toRadius, float duration, float hardness, bool gradient);
  void Fill(const eng::Color& color);
  void Inverse(const eng::Color& color);
  void Blend(eng::Texture* texture);
  // Forgets every stroke.
  void Clear();
  // Clears a texture's colour directly.
  void ClearRT(eng::RenderTexture* buffer, const eng::Color& color);
  // Whether the material's texture property refers to the paint texture; with `fix` it is
  // then replaced by `texture`.
  bool CheckSampleTexture(std::string_view property, bool fix, eng::Texture* texture);

  // The strokes alive, oldest first, and the finished records kept for reuse.
  const std::list<PaintLine>& lines() const { return _lines; }
  const std::list<PaintLine>& caches() const { return _caches; }
  eng::RenderTexture* colorRT() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // False when the stroke's texture is gone.
  bool DrawLine(const PaintLine& line, float radius);
  // Takes material textures that refer to `texture` away, so no pass reads what it writes.
  void ClearSamplesOf(eng::RenderTexture* texture);
  // A plain copy of the paint texture into the working copy, then a blit back with `pass`.
  void WholePass(int pass);
  void ReleaseColorRT();

  eng::Ref<eng::Material> _paintMaterial;
  eng::Ref<eng::RenderTexture> _paintTexture;
  eng::Vector2 _paintScale{1, 1};
  int _maxLineCount = 20;
  eng::Ref<eng::RenderTexture> _colorRT;
  std::list<PaintLine> _lines;
  std::list<PaintLine> _caches;
};

}  // namespace Kel
