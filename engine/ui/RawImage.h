#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Texture;

// A texture drawn over the rectangle through a uv rectangle (a render target, a photo).
class RawImage : public Graphic {
  ENG_TYPE(RawImage, Graphic)

 public:
  Texture* texture() const;
  void SetTexture(Texture* texture);
  const Rect& uvRect() const { return uvRect_; }
  void SetUVRect(const Rect& r);

  void SetNativeSize() override;
  const Texture* mainTexture() const override;

  static void DescribeFields(TypeBuilder<RawImage>& b);

 protected:
  void OnPopulateMesh(VertexHelper& vh, float pixelScale) const override;

 private:
  Ref<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng
