#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/texpaint/TextureListener.h"

namespace eng {
class Texture;
}

namespace pkg::texpaint {

class PaintableTexture;

// Base of the counters of a painted texture. While enabled it listens to its texture and
// keeps its figures up to date from each dab's changed texels; it reads the whole image
// only when it starts counting, when the image was rewritten at once (a fill, a clear, a
// reset) or when something other than the painters drew into it.
//
// The counted texels are all of the texture's, or those where the mask (sampled at the
// texel's centre) has red × alpha of at least one half.
class PaintCounter : public eng::Behaviour, public TextureListener {
  ENG_TYPE(PaintCounter, eng::Behaviour)

 public:
  PaintCounter();
  ~PaintCounter() override;
  static void DescribeFields(eng::TypeBuilder<PaintCounter>& b);

  // The texture counted; when none is set, the first paintable texture on this object.
  PaintableTexture* Texture() const;
  void SetTexture(PaintableTexture* texture);
  eng::Texture* Mask() const;
  void SetMask(eng::Texture* mask);

  // Texels counted.
  int Total() const;
  // Counts again from the image.
  void Recount() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnTexelsChanged(std::span<const TexelChange> changes) override;
  void OnTextureRewritten() override;

 protected:
  // Brings the figures up to date before a read.
  void Refresh() const;
  // Figures back to zero, then each counted texel is added once.
  virtual void ResetCounts() const = 0;
  // Adds (delta 1) or takes away (delta -1) one counted texel of these RGBA bytes.
  virtual void CountTexel(uint32_t texel, int delta) const = 0;
  // Moves the figures by a dab's changes, all of counted texels; counters with a cheaper
  // way than two CountTexel calls a change override it.
  virtual void CountChanges(std::span<const TexelChange> changes) const;
  // Settings that change how texels are counted call this.
  void MarkStale() { stale_ = true; }

  eng::Ref<PaintableTexture> texture_;
  eng::Ref<eng::Texture> mask_;

 private:
  PaintableTexture* Target() const;
  void Attach();
  void Detach();
  void BuildMask(int width, int height) const;

  eng::Ref<PaintableTexture> attached_;  // listened to while enabled
  mutable bool stale_ = true;
  mutable int total_ = 0;
  mutable std::vector<uint8_t> counted_;  // per texel; empty: every texel counts
  std::vector<TexelChange> masked_;  // the changes of counted texels, reused
  mutable uint64_t seenVersion_ = 0;  // of the texture, when the figures were last right
  mutable const eng::Texture* maskFrom_ = nullptr;
  mutable uint64_t maskVersion_ = 0;
};

}  // namespace pkg::texpaint
