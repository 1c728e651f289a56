/*
 * Holds a colour image and an optional depth buffer that are allocated on first access rather than
 * at construction. The buffer accessors go through EnsureCreated, which calls Create; Release
 * frees the memory but keeps size and format, so a later access allocates again. The static
 * methods pass on to the current RenderContext or to SystemInfo.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SystemInfo.h"

namespace eng {

ENG_REGISTER(RenderTexture) {}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(std::max(0, depth)), format_(format) {
  wrapModeU_ = wrapModeV_ = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::DestroyNow() {
  Release();
  Texture::DestroyNow();
}

// The buffers are sized in Create, so a new size is taken only before it or after Release. Sizes
// below 1 become 1.
void RenderTexture::SetWidth(int width) {
  if (created_) {
    Console::Error("RenderTexture: cannot resize '" + name() + "' while it is created");
    return;
  }
  width_ = std::max(1, width);
}

void RenderTexture::SetHeight(int height) {
  if (created_) {
    Console::Error("RenderTexture: cannot resize '" + name() + "' while it is created");
    return;
  }
  height_ = std::max(1, height);
}

void RenderTexture::SetDepth(int bits) {
  depth_ = std::max(0, bits);
  // Changing the depth of a created texture discards its depth contents: all values restart at 1.
  // With 0 bits the buffer is empty, which RenderCamera takes as having no depth.
  if (created_) depthBuffer_.assign(depth_ > 0 ? size_t(width_) * size_t(height_) : 0, 1.0f);
}

bool RenderTexture::Create() {
  if (created_) return true;
  if (!SystemInfo::SupportsRenderTextureFormat(format_)) {
    Console::Error("RenderTexture.Create: format " + std::string(FormatName(format_)) + " is not supported");
    // created_ stays false, so each later buffer access tries again and logs the error again.
    return false;
  }
  const_cast<PixelBuffer&>(pixels_).Reset(width_, height_, ToTextureFormat(format_));
  depthBuffer_.assign(depth_ > 0 ? size_t(width_) * size_t(height_) : 0, 1.0f);
  created_ = true;
  MarkContentChanged();
  return true;
}

void RenderTexture::Release() {
  if (!created_) return;
  pixels_.Reset(0, 0, pixels_.format());
  depthBuffer_.clear();
  // clear alone keeps the vector's capacity; this asks for the memory back.
  depthBuffer_.shrink_to_fit();
  created_ = false;
}

// Const readers can trigger the allocation too, hence the cast.
bool RenderTexture::EnsureCreated() const {
  if (created_) return true;
  return const_cast<RenderTexture*>(this)->Create();
}

const PixelBuffer& RenderTexture::pixels() const {
  EnsureCreated();
  return pixels_;
}

PixelBuffer& RenderTexture::colorBuffer() {
  EnsureCreated();
  return pixels_;
}

std::vector<float>& RenderTexture::depthBuffer() {
  EnsureCreated();
  return depthBuffer_;
}

RenderTexture* RenderTexture::active() { return RenderContext::Get().active(); }
void RenderTexture::SetActive(RenderTexture* texture) { RenderContext::Get().SetActive(texture); }

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format,
                                           int antiAliasing) {
  return RenderContext::Get().GetTemporary(width, height, depthBuffer, format, antiAliasing);
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) { RenderContext::Get().ReleaseTemporary(texture); }

bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
  return SystemInfo::SupportsRenderTextureFormat(format);
}

}  // namespace eng
