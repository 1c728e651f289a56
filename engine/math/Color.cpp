/*
 * Turns colours into text and converts between RGB and hue, saturation and value. Hue is a
 * fraction of a turn cut into six sectors: RGBToHSV finds the sector from the largest channel, and
 * HSVToRGB uses it to choose the channel order. Neither conversion reads an alpha.
 */
#include "engine/math/Color.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace eng {

void Color::ThrowIndexOutOfRange(int index) {
  throw std::out_of_range("Color index out of range: " + std::to_string(index));
}

std::string Color::ToString() const {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
  return buffer;
}

std::ostream& operator<<(std::ostream& out, const Color& c) { return out << c.ToString(); }

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  const float max = Mathf::Max(rgb.r, rgb.g, rgb.b);
  const float min = Mathf::Min(rgb.r, rgb.g, rgb.b);
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // Greys have no hue and report 0; the negated test also sends a NaN delta here, before the
  // division.
  if (!(delta > 0.0f)) {
    h = 0.0f;
    return;
  }
  float sector;
  if (max == rgb.r)
    sector = (rgb.g - rgb.b) / delta;  // -1..1 around red
  else if (max == rgb.g)
    sector = 2.0f + (rgb.b - rgb.r) / delta;
  else
    sector = 4.0f + (rgb.r - rgb.g) / delta;
  // Reds leaning to blue give a negative sector: (1, 0, 0.5) yields -0.5, and -0.083 wraps to
  // 0.917.
  h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  h = Mathf::Repeat(h, 1.0f);
  const float scaled = h * 6.0f;
  // With h = 0.5, scaled is 3 and f is 0, so q equals v and the result is (p, v, v).
  const int sector = Mathf::Min(static_cast<int>(scaled), 5);
  const float f = scaled - static_cast<float>(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  Color c;
  switch (sector) {
    case 0: c = {v, t, p}; break;
    case 1: c = {q, v, p}; break;
    case 2: c = {p, v, t}; break;
    case 3: c = {p, q, v}; break;
    case 4: c = {t, p, v}; break;
    default: c = {v, p, q}; break;
  }
  if (!hdr) {
    c.r = Mathf::Clamp01(c.r);
    c.g = Mathf::Clamp01(c.g);
    c.b = Mathf::Clamp01(c.b);
  }
  return c;
}

}  // namespace eng
