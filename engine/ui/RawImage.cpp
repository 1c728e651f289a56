#include "engine/ui/RawImage.h"

#include "engine/math/Color32.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(RawImage) { RawImage::DescribeFields(b); }

void RawImage::DescribeFields(TypeBuilder<RawImage>& b) { b.Field("texture", &RawImage::texture_); }

void RawImage::SetTexture(Ref<Object> texture) {
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUVRect(const Rect& r) {
  uvRect_ = r;
  SetVerticesDirty();
}

UITextureView RawImage::mainTexture() const { return {}; }

void RawImage::SetNativeSize() {}

void RawImage::OnPopulateMesh(VertexHelper& vh, float) const {
  const Rect r = rectTransform()->rect();
  vh.AddRect(r.min(), r.max(), Color32(color_), uvRect_.min(), uvRect_.max());
}

}  // namespace eng
