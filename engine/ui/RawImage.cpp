/*
 * Draws a texture as one quad over the rectangle, tinted by the graphic's colour. Changing the
 * texture or the uv rectangle marks the vertices dirty.
 */
#include "engine/ui/RawImage.h"

#include "engine/math/Color32.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(RawImage) { RawImage::DescribeFields(b); }

void RawImage::DescribeFields(TypeBuilder<RawImage>& b) { b.Field("texture", &RawImage::texture_); }

Texture* RawImage::texture() const { return texture_.get(); }

void RawImage::SetTexture(Texture* texture) {
  texture_ = Ref<Texture>(texture);
  SetVerticesDirty();
}

void RawImage::SetUVRect(const Rect& r) {
  uvRect_ = r;
  SetVerticesDirty();
}

const Texture* RawImage::mainTexture() const { return texture_.get(); }

void RawImage::SetNativeSize() {
  const Texture* t = texture_.get();
  if (!t) return;
  RectTransform* rt = rectTransform();
  // Bringing the anchors together makes sizeDelta the whole size. A 256 by 128 texture with a uv
  // rectangle 0.5 wide and 1 high gives 128 by 128.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({t->width() * uvRect_.width(), t->height() * uvRect_.height()});
}

void RawImage::OnPopulateMesh(VertexHelper& vh, float) const {
  const Rect r = rectTransform()->rect();
  vh.AddRect(r.min(), r.max(), Color32(color_), uvRect_.min(), uvRect_.max());
}

}  // namespace eng
