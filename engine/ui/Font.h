#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/TypeRegistry.h"

namespace eng {

class Texture2D;

// A TrueType font (a .ttf, or the first face of a .ttc) and the atlas its glyphs are
// rasterised into. Sizes are em sizes in the caller's units; metrics scale linearly.
// The default font is WenQuanYi Micro Hei, which has the Chinese glyphs the UI shows.
class Font : public Object {
  ENG_TYPE(Font, Object)

 public:
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  // One rasterised glyph: its place in the atlas (pixels) and its box relative to the
  // pen on the baseline, in pixels with y up.
  struct Glyph {
    bool valid = false;
    int atlasX = 0;
    int atlasY = 0;
    int width = 0;
    int height = 0;
    int left = 0;    // from the pen to the bitmap's left edge
    int bottom = 0;  // from the baseline to the bitmap's bottom edge
  };

  Font();
  ~Font() override;

  // Loaded once per process; null (logged) when the file is missing or unreadable.
  static Font* Default();
  static std::shared_ptr<Font> LoadFromFile(const std::filesystem::path& path);
  static std::shared_ptr<Font> LoadFromMemory(std::vector<uint8_t> bytes, std::string name);

  bool valid() const { return impl_ != nullptr; }
  float Ascent(float size) const;
  float Descent(float size) const;  // negative: below the baseline
  float LineHeight(float size) const;
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  bool HasCharacter(char32_t codepoint) const;

  // The glyph at an em size in pixels, rasterised into the atlas on first use. When the
  // atlas is full it is cleared and its generation grows: glyphs taken earlier are void.
  const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
  // White with the coverage in alpha (RGBA32), rows from the bottom; the UI draws glyphs
  // from it.
  Texture2D* atlas() const { return atlas_.get(); }
  int atlasGeneration() const { return atlasGeneration_; }
  int atlasSize() const { return atlasSize_; }

 private:
  struct Impl;
  bool Place(int w, int h, int& x, int& y);
  void ClearAtlas();

  std::unique_ptr<Impl> impl_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::shared_ptr<Texture2D> atlas_;
  int atlasSize_ = 1024;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int atlasGeneration_ = 0;
};

}  // namespace eng
