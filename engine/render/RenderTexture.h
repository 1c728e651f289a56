#pragma once
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// An image the renderer draws into: a colour buffer in its format and an optional depth
// buffer. Storage is allocated by Create or on first use and freed by Release; the size
// and format stay.
class RenderTexture : public Texture {
  ENG_TYPE(RenderTexture, Texture)

 public:
  RenderTexture() : RenderTexture(256, 256, 0) {}
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
  ~RenderTexture() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  // Only before Create (or after Release); otherwise logged and ignored.
  void SetWidth(int width);
  void SetHeight(int height);
  int depth() const { return depth_; }
  void SetDepth(int bits);
  RenderTextureFormat format() const { return format_; }
  int antiAliasing() const { return antiAliasing_; }
  void SetAntiAliasing(int samples) { antiAliasing_ = samples < 1 ? 1 : samples; }
  bool useMipMap() const { return useMipMap_; }
  void SetUseMipMap(bool use) { useMipMap_ = use; }

  // False (logged) when the format is not supported here.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }
  void DiscardContents() {}

  const PixelBuffer& pixels() const override;
  PixelBuffer& colorBuffer();
  // Depth in [0, 1], 1 far; empty without a depth buffer.
  std::vector<float>& depthBuffer();
  bool hasDepth() const { return depth_ > 0; }

  // The target of drawing and of ReadPixels; null means the screen.
  static RenderTexture* active();
  static void SetActive(RenderTexture* texture);
  // Pooled textures: a released one is handed out again to a request of the same shape.
  static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                     RenderTextureFormat format = RenderTextureFormat::Default,
                                     int antiAliasing = 1);
  static void ReleaseTemporary(RenderTexture* texture);
  static bool SupportsFormat(RenderTextureFormat format);

 protected:
  void DestroyNow() override;

 private:
  bool EnsureCreated() const;
  int width_;
  int height_;
  int depth_;
  RenderTextureFormat format_;
  int antiAliasing_ = 1;
  bool useMipMap_ = false;
  mutable bool created_ = false;
  mutable std::vector<float> depthBuffer_;
};

}  // namespace eng
