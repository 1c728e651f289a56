/*
 * Maps a world position to a texel of a picture spanned by two markers. The world distance between
 * the markers sets the texels per unit, the position is measured from the left-bottom marker, and
 * the product is cut to a valid column and row. The densities are worked out again on each call,
 * so markers may move between calls.
 */
#include "stepflow/drag/PixelCatcher.h"

#include <cmath>

#include "engine/console/Console.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"

namespace Kel {

ENG_REGISTER(PixelCatcher) { PixelCatcher::DescribeFields(b); }

void PixelCatcher::DescribeFields(eng::TypeBuilder<PixelCatcher>& b) {
  b.Field("viewAxis", &PixelCatcher::viewAxis)
      .Field("leftBottomTrans", &PixelCatcher::leftBottomTrans)
      .Field("rightTopTrans", &PixelCatcher::rightTopTrans);
}

namespace {

// Truncated toward zero, then kept on the texture (a marker pair of zero width gives NaN).
int Texel(double value, int size) {
  // NaN fails every comparison below and would reach the integer cast, so it is caught first.
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  if (t < 0) return 0;
  // The range is checked while the value is still a double, because casting one that doesn't fit
  // an int is undefined.
  if (t > size - 1) return size - 1;
  return static_cast<int>(t);
}

// Rounded, not cut: 0.999 times 255 is about 254.7 and gives 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(eng::Mathf::Round(eng::Mathf::Clamp01(channel) * 255.0f)); }

}  // namespace

eng::Color32 PixelCatcher::GetPixelFromTexture2D(eng::Texture2D* texture, const eng::Vector3& position) {
  // An unknown axis and missing input both return opaque black, so a caller can't tell them from a
  // black texel by the result.
  if (viewAxis != ViewAxis::kXZ && viewAxis != ViewAxis::kXY) return eng::Color32(0, 0, 0, 255);
  eng::Transform* lb = leftBottomTrans.get();
  eng::Transform* rt = rightTopTrans.get();
  if (!texture || !lb || !rt || texture->width() <= 0 || texture->height() <= 0) {
    eng::Console::Error("PixelCatcher: a texture and both corner markers are needed");
    return eng::Color32(0, 0, 0, 255);
  }
  // Index of the component that counts as upward: 2 is z, 1 is y.
  const int up = viewAxis == ViewAxis::kXZ ? 2 : 1;
  const eng::Vector3 corner = lb->position(), far = rt->position();
  ppdWidth = texture->width() / (far.x - corner.x);
  ppdHeight = texture->height() / (far[up] - corner[up]);
  const eng::Vector3 v = lb->InverseTransformPoint(position);
  // InverseTransformPoint divides by the marker's scale, and this puts it back to get world units.
  // The x scale serves both axes.
  const float s = lb->lossyScale().x;
  // With 100 texels over 4 units the density is 25, so a point 1.5 units to the right gives 37.5
  // and reads column 37.
  const int column = Texel(double(ppdWidth) * (double(v.x) * s), texture->width());
  const int row = Texel(double(v[up]) * s * ppdHeight, texture->height());
  const eng::Color c = texture->GetPixel(column, row);
  return eng::Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

}  // namespace Kel
