/*
 * Keeps per-texel figures of a texture for subclasses, which supply ResetCounts and CountTexel.
 * Total calls Refresh, which either trusts the current figures or has Recount read the whole
 * image. In between, OnTexelsChanged moves the figures by each batch of changes, while larger
 * events only set stale_ and leave the work to the next read.
 */
#include "pkg/texpaint/PaintCounter.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "pkg/texpaint/PaintableTexture.h"

namespace pkg::texpaint {

ENG_REGISTER(PaintCounter) { PaintCounter::DescribeFields(b); }

void PaintCounter::DescribeFields(eng::TypeBuilder<PaintCounter>& b) {
  b.Field("texture", &PaintCounter::texture_).Field("mask", &PaintCounter::mask_);
}

PaintCounter::PaintCounter() = default;
PaintCounter::~PaintCounter() = default;

PaintableTexture* PaintCounter::Texture() const { return Target(); }

PaintableTexture* PaintCounter::Target() const {
  if (texture_) return texture_.get();
  return gameObject() ? gameObject()->GetComponent<PaintableTexture>() : nullptr;
}

// The listener moves over only if one was registered. Detach must precede the assignment and
// Attach follow it, because Attach looks up the target anew.
void PaintCounter::SetTexture(PaintableTexture* texture) {
  const bool listening = bool(attached_);
  if (listening) Detach();
  texture_ = eng::Ref<PaintableTexture>(texture);
  stale_ = true;
  if (listening) Attach();
}

eng::Texture* PaintCounter::Mask() const { return mask_.get(); }

void PaintCounter::SetMask(eng::Texture* mask) {
  mask_ = eng::Ref<eng::Texture>(mask);
  stale_ = true;
}

void PaintCounter::Attach() {
  PaintableTexture* target = Target();
  if (!target) return;
  target->AddListener(this);
  attached_ = eng::Ref<PaintableTexture>(target);
  stale_ = true;
}

// Leaves the texture that was joined, not Target(), which may name another one by now.
void PaintCounter::Detach() {
  if (PaintableTexture* t = attached_.get()) t->RemoveListener(this);
  attached_.Reset();
}

void PaintCounter::OnEnable() { Attach(); }
void PaintCounter::OnDisable() { Detach(); }

int PaintCounter::Total() const {
  Refresh();
  return total_;
}

void PaintCounter::Refresh() const {
  PaintableTexture* target = Target();
  // Without listening (disabled, or the texture came later) only a fresh count is right.
  const bool listening = attached_ && attached_.get() == target;
  eng::RenderTexture* rt = target ? target->Current() : nullptr;
  // A version other than the one last seen means the image changed without the listener being
  // told.
  if (stale_ || !listening || (rt && rt->contentVersion() != seenVersion_)) Recount();
}

void PaintCounter::BuildMask(int width, int height) const {
  const eng::Texture* mask = mask_.get();
  if (!mask) {
    counted_.clear();
    maskFrom_ = nullptr;
    return;
  }
  const size_t n = size_t(width) * size_t(height);
  // The mask is sampled again only when the mask, its content or the texel count differs.
  if (maskFrom_ == mask && maskVersion_ == mask->contentVersion() && counted_.size() == n) return;
  counted_.assign(n, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const eng::Color c = mask->Sample(eng::Vector2((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height)));
      // Red 0.8 with alpha 0.6 gives 0.48, so that texel is left out.
      counted_[size_t(y) * size_t(width) + size_t(x)] = c.r * c.a >= 0.5f ? 1 : 0;
    }
  maskFrom_ = mask;
  maskVersion_ = mask->contentVersion();
}

// The figures are zeroed before the early returns, so a missing texture or one that isn't RGBA8
// reads as zero rather than keeping old counts.
void PaintCounter::Recount() const {
  stale_ = false;
  total_ = 0;
  ResetCounts();
  PaintableTexture* target = Target();
  eng::RenderTexture* rt = target ? target->Current() : nullptr;
  if (!rt) return;
  seenVersion_ = rt->contentVersion();
  const eng::PixelBuffer& pixels = rt->colorBuffer();
  if (!pixels.isRGBA8()) return;
  BuildMask(pixels.width(), pixels.height());
  const uint32_t* texels = pixels.rgba8();
  const size_t n = size_t(pixels.width()) * size_t(pixels.height());
  for (size_t i = 0; i < n; ++i) {
    if (!counted_.empty() && !counted_[i]) continue;
    ++total_;
    CountTexel(texels[i], 1);
  }
}

// Each change takes the old value out and puts the new one in, so the number of counted texels,
// total_, stays as it was.
void PaintCounter::CountChanges(std::span<const TexelChange> changes) const {
  for (const TexelChange& c : changes) {
    CountTexel(c.before, -1);
    CountTexel(c.after, 1);
  }
}

void PaintCounter::OnTexelsChanged(std::span<const TexelChange> changes) {
  if (stale_) return;  // the next read counts afresh anyway
  if (counted_.empty()) {
    CountChanges(changes);
  } else {
    masked_.clear();
    for (const TexelChange& c : changes)
      if (c.index < counted_.size() && counted_[c.index]) masked_.push_back(c);
    CountChanges(masked_);
  }
  // Taking over the version here keeps the next Refresh from mistaking this dab for outside
  // drawing and reading the whole image again.
  if (PaintableTexture* t = attached_.get())
    if (eng::RenderTexture* rt = t->Current()) seenVersion_ = rt->contentVersion();
}

void PaintCounter::OnTextureRewritten() { stale_ = true; }

}  // namespace pkg::texpaint
