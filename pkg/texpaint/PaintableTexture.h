#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/texpaint/Brush.h"
#include "pkg/texpaint/DabScratch.h"
#include "pkg/texpaint/TexelChange.h"

namespace eng {
class Material;
class RenderTexture;
class Texture;
}  // namespace eng

namespace pkg::texpaint {

class Paintable;
class TextureListener;

// One paintable texture of a mesh: the texture property `PropertyName` of the material in
// slot `Slot` of the object's renderer. On first use it makes a render texture of its own
// (8-bit RGBA), starts it with the material's picture (or `StartColor` when there is
// none), and puts it in the material in the picture's place; the renderer's materials
// become this object's own copies, so shared materials stay untouched. Painters reach it
// through its `Group`. The texture goes when the component does, and the material gets its
// picture back.
class PaintableTexture : public eng::Behaviour {
  ENG_TYPE(PaintableTexture, eng::Behaviour)

 public:
  static constexpr int kDefaultSize = 512;

  PaintableTexture();
  ~PaintableTexture() override;
  static void DescribeFields(eng::TypeBuilder<PaintableTexture>& b);

  int Slot() const { return slot_; }
  void SetSlot(int slot) { slot_ = slot < 0 ? 0 : slot; }
  int Group() const { return group_; }
  void SetGroup(int group) { group_ = group; }
  const std::string& PropertyName() const { return propertyName_; }
  void SetPropertyName(std::string name) { propertyName_ = std::move(name); }
  // The texture coordinate set the texture is laid out by: 0 the first, 1 the second.
  int Coord() const { return coord_; }
  void SetCoord(int coord) { coord_ = coord == 1 ? 1 : 0; }
  // 0 takes the picture's size (kDefaultSize without a picture). Only before the texture
  // is made.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  const eng::Color& StartColor() const { return startColor_; }
  void SetStartColor(const eng::Color& color) { startColor_ = color; }

  // The painted texture, made on first use; null without a game object.
  eng::RenderTexture* Current();
  // The material that shows it, or null when the renderer has no such slot.
  eng::Material* material() const;
  Paintable* paintable() const;

  // Dabs and whole-texture operations; each marks the texture changed and tells listeners.
  void PaintCircle(const eng::Vector2& uv, float radius, const Brush& brush);
  void PaintBall(const eng::Vector3& centre, float radius, const Brush& brush, DabScratch& scratch);
  void Fill(const Brush& brush);
  void Clear(const eng::Color& color);
  // Back to the starting picture.
  void Reset();

  // Listeners hear of every change until removed; a listener removes itself before it goes.
  // Whatever else draws into the texture only moves its content version.
  void AddListener(TextureListener* listener);
  void RemoveListener(TextureListener* listener);

  // Makes sure the object has its Paintable.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool Create();
  void StartPicture();
  void AfterDab();
  void AfterRewrite();

  int slot_ = 0;
  int group_ = 0;
  std::string propertyName_ = "_MainTex";
  int coord_ = 0;
  int width_ = 0;
  int height_ = 0;
  eng::Color startColor_{1, 1, 1, 1};

  std::shared_ptr<eng::RenderTexture> texture_;
  eng::Ref<eng::Material> material_;
  eng::Ref<eng::Texture> original_;
  std::vector<TexelChange> changes_;
  std::vector<TextureListener*> listeners_;
};

}  // namespace pkg::texpaint
