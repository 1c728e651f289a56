#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace eng {

// A CPU image asset. Pixel reads and writes need the readable flag; Apply publishes the
// writes (the renderer samples the same pixels, so Apply only marks the content changed
// and may drop readability).
class Texture2D : public Texture {
  ENG_TYPE(Texture2D, Texture)

 public:
  Texture2D() : Texture2D(2, 2) {}
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
            bool linear = false);

  TextureFormat format() const { return pixels_.format(); }
  int mipmapCount() const { return mipmapCount_; }
  bool isReadable() const { return readable_; }
  bool linear() const { return linear_; }

  Color GetPixel(int x, int y) const;
  // u, v in [0, 1]; filtered bilinearly whatever the filter mode, wrapped by the wrap mode.
  Color GetPixelBilinear(float u, float v) const;
  std::vector<Color> GetPixels() const;
  // A block; a block reaching outside the texture is refused (logged, empty answer).
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  std::vector<Color32> GetPixels32() const;

  void SetPixel(int x, int y, const Color& color);
  // The array must hold width × height colours (row by row from the bottom); else refused.
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  void SetPixels32(const std::vector<Color32>& colors);
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

  // New size (and format); the content is cleared. False for a size below one.
  bool Reinitialize(int width, int height);
  bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
  bool Resize(int width, int height) { return Reinitialize(width, height); }

  // Copies the source rectangle (pixels, from the bottom-left) of the active render
  // texture, or of the screen when none is active, to (destX, destY) of this texture.
  // The rectangle is clipped to the source; what falls outside is left unchanged.
  void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

  // The raw bytes in this format's byte order (ARGB32 as A, R, G, B; halves as 16-bit).
  std::vector<uint8_t> GetRawTextureData() const;
  // False (logged) when the byte count does not match.
  bool LoadRawTextureData(const std::vector<uint8_t>& data);

  // PNG in 8 bits per channel (RGB for RGB24, grey for one-channel formats, RGBA
  // otherwise); empty when the texture is not readable.
  std::vector<uint8_t> EncodeToPNG() const;
  // Decodes PNG or JPEG bytes and takes their size; the format becomes RGBA32 (RGB24 stays
  // RGB24). On bad data it logs, answers false and keeps the texture as it was.
  bool LoadImage(const std::vector<uint8_t>& data, bool markNonReadable = false);
  bool LoadImage(const uint8_t* data, size_t size, bool markNonReadable = false);

  PixelBuffer& mutablePixels() { return pixels_; }

  // Shared 4 × 4 textures of one colour.
  static Texture2D* whiteTexture();
  static Texture2D* blackTexture();
  static Texture2D* grayTexture();

 private:
  bool CheckReadable(const char* operation) const;
  int mipmapCount_ = 1;
  bool readable_ = true;
  bool linear_ = false;
};

}  // namespace eng
