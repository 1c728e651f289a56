/*
 * Sorts texels into one count per listed colour. Classify picks a texel's colour, CountTexel adds
 * delta to that colour's count, and GetCount refreshes the counts before it reads them. Changing
 * the colours or the tolerance marks the counts stale, since texels may then belong to another
 * colour or to none.
 */
#include "pkg/texpaint/ColorCounter.h"

namespace pkg::texpaint {

ENG_REGISTER(ColorCounter) { ColorCounter::DescribeFields(b); }

void ColorCounter::DescribeFields(eng::TypeBuilder<ColorCounter>& b) {
  b.Field("colors", &ColorCounter::colors_).Field("tolerance", &ColorCounter::tolerance_);
}

void ColorCounter::SetColors(std::vector<eng::Color> colors) {
  colors_ = std::move(colors);
  MarkStale();
}

void ColorCounter::SetTolerance(float tolerance) {
  tolerance_ = tolerance < 0 ? 0 : tolerance;
  MarkStale();
}

int ColorCounter::GetCount(int index) const {
  if (index < 0 || size_t(index) >= colors_.size()) return 0;
  Refresh();
  return size_t(index) < counts_.size() ? counts_[size_t(index)] : 0;
}

float ColorCounter::GetRatio(int index) const {
  const int total = Total();
  return total > 0 ? float(GetCount(index)) / float(total) : 0.0f;
}

void ColorCounter::ResetCounts() const { counts_.assign(colors_.size(), 0); }

int ColorCounter::Classify(uint32_t texel) const {
  constexpr float k = 1.0f / 255.0f;
  const float t[4] = {float(texel & 0xFF) * k, float((texel >> 8) & 0xFF) * k, float((texel >> 16) & 0xFF) * k,
                      float(texel >> 24) * k};
  int best = -1;
  // Distances below stay squared, which spares a root per colour, so the tolerance is squared too:
  // 0.1 gives a reach of 0.010001.
  const float reach = tolerance_ * tolerance_ + 1e-6f;  // a texel right at the tolerance counts
  float bestDistance = 0.0f;
  for (size_t i = 0; i < colors_.size(); ++i) {
    const eng::Color& c = colors_[i];
    const float dr = t[0] - c.r, dg = t[1] - c.g, db = t[2] - c.b, da = t[3] - c.a;
    const float d = dr * dr + dg * dg + db * db + da * da;
    // Only a strictly nearer colour replaces the best, so on a tie the earlier one keeps the texel
    // and a repeated colour counts nothing.
    if (d <= reach && (best < 0 || d < bestDistance)) {
      bestDistance = d;
      best = int(i);
    }
  }
  return best;
}

void ColorCounter::CountTexel(uint32_t texel, int delta) const {
  const int i = Classify(texel);
  if (i >= 0 && size_t(i) < counts_.size()) counts_[size_t(i)] += delta;
}

}  // namespace pkg::texpaint
