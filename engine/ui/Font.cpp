/*
 * Loads TrueType fonts through stb_truetype, answers text metrics and draws glyphs on demand into
 * one atlas texture. Metrics are kept in font units and scaled by emScale and the asked size, so
 * they need no atlas. GetGlyph rasterizes a character once per pixel size, and Place finds its
 * room on shelves. When the room runs out, ClearAtlas starts over and raises atlasGeneration_,
 * after which earlier glyph positions no longer hold.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/console/Console.h"
#include "engine/render/Texture2D.h"

namespace eng {

struct Font::Impl {
  // info points into these bytes, so they must stay unchanged for as long as it is used.
  std::vector<uint8_t> data;
  stbtt_fontinfo info{};
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  float emScale = 0;  // font units to em
  mutable std::unordered_map<char32_t, int> glyphIndex;
  mutable std::unordered_map<int, int> advance;

  // Answers 0 for a character the font lacks, and caches that as well.
  int Index(char32_t cp) const {
    auto it = glyphIndex.find(cp);
    if (it != glyphIndex.end()) return it->second;
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    glyphIndex.emplace(cp, index);
    return index;
  }
  // Cached in font units, so one entry serves every size.
  int Advance(int index) const {
    auto it = advance.find(index);
    if (it != advance.end()) return it->second;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
    advance.emplace(index, adv);
    return adv;
  }
};

ENG_REGISTER(Font) {}

Font::Font() = default;
Font::~Font() = default;

Font* Font::Default() {
  // Loaded on first use only; if that fails, null is answered from then on.
  static std::shared_ptr<Font> font = LoadFromFile(kDefaultFontPath);
  return font.get();
}

std::shared_ptr<Font> Font::LoadFromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Console::Error("Font: cannot open " + path.string());
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LoadFromMemory(std::move(bytes), path.stem().string());
}

std::shared_ptr<Font> Font::LoadFromMemory(std::vector<uint8_t> bytes, std::string name) {
  auto impl = std::make_unique<Impl>();
  impl->data = std::move(bytes);
  // Empty data must not reach stb, which reads the header; -1 sends it to the error below.
  const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
    Console::Error("Font: not a TrueType font: " + name);
    return nullptr;
  }
  stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
  // One over the units per em. With 2048 units, an advance of 1024 at size 20 gives 10 pixels.
  impl->emScale = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
  auto font = std::make_shared<Font>();
  font->SetName(std::move(name));
  font->impl_ = std::move(impl);
  font->ClearAtlas();
  return font;
}

float Font::Ascent(float size) const { return impl_ ? impl_->ascent * impl_->emScale * size : 0; }
float Font::Descent(float size) const { return impl_ ? impl_->descent * impl_->emScale * size : 0; }
float Font::LineHeight(float size) const {
  // Descent is normally negative, so subtracting it adds its depth. Ascent 1900, descent -500 and
  // no gap on a 2000-unit em give 24 at size 20.
  return impl_ ? (impl_->ascent - impl_->descent + impl_->lineGap) * impl_->emScale * size : 0;
}

float Font::Advance(char32_t cp, float size) const {
  if (!impl_) return 0;
  return impl_->Advance(impl_->Index(cp)) * impl_->emScale * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  if (!impl_) return 0;
  const int kern = stbtt_GetGlyphKernAdvance(&impl_->info, impl_->Index(left), impl_->Index(right));
  return kern * impl_->emScale * size;
}

bool Font::HasCharacter(char32_t cp) const { return impl_ && impl_->Index(cp) != 0; }

// Empties glyphs_, so references from GetGlyph die here. An existing texture is resized in place,
// which keeps pointers to it valid.
void Font::ClearAtlas() {
  if (!atlas_) {
    atlas_ = std::make_shared<Texture2D>(atlasSize_, atlasSize_, TextureFormat::RGBA32, false);
    atlas_->SetName(name() + " atlas");
    atlas_->SetWrapMode(TextureWrapMode::Clamp);
  } else {
    atlas_->Reinitialize(atlasSize_, atlasSize_, TextureFormat::RGBA32, false);
  }
  // White everywhere, coverage in alpha: the sampler's 8-bit path serves text too.
  uint32_t* px = atlas_->mutablePixels().rgba8();
  std::fill(px, px + static_cast<size_t>(atlasSize_) * atlasSize_, 0x00FFFFFFu);
  glyphs_.clear();
  shelfX_ = 1;
  shelfY_ = 1;
  shelfHeight_ = 0;
  ++atlasGeneration_;
}

// Fills shelves from left to right with a one-pixel gap. On an empty atlas a 10x12 glyph goes to
// (1, 1) and an 8x14 one to (12, 1); the shelf is then 14 high, so the next starts at y = 16.
bool Font::Place(int w, int h, int& x, int& y) {
  // Too large even for an empty atlas, counting the border on both sides.
  if (w + 2 > atlasSize_ || h + 2 > atlasSize_) return false;
  if (shelfX_ + w + 1 > atlasSize_) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + 1 > atlasSize_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

const Font::Glyph& Font::GetGlyph(char32_t cp, int pixelSize) {
  static const Glyph kNone;
  if (!impl_ || pixelSize <= 0) return kNone;
  // The size takes the low 16 bits and the character the bits above: 'A' (65) at 32 gives 65 *
  // 65536 + 32 = 4259872.
  const uint64_t key = (static_cast<uint64_t>(cp) << 16) | static_cast<uint64_t>(std::min(pixelSize, 0xffff));
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  const int index = impl_->Index(cp);
  const float scale = impl_->emScale * static_cast<float>(pixelSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&impl_->info, index, scale, scale, &x0, &y0, &x1, &y1);
  Glyph g;
  g.width = x1 - x0;
  g.height = y1 - y0;
  g.left = x0;
  // stb's y grows downwards from the baseline. A box from -10 to 3 is 13 high and its bottom lies
  // at -3, below the baseline.
  g.bottom = -y1;
  if (g.width <= 0 || g.height <= 0) {
    g.valid = true;  // a blank glyph (a space) takes no atlas room
    g.width = g.height = 0;
    return glyphs_.emplace(key, g).first->second;
  }
  int ax = 0, ay = 0;
  if (!Place(g.width, g.height, ax, ay)) {
    // Doubles the side up to 4096; at that limit the atlas is only emptied and filled again.
    // Either way all earlier glyphs must be asked for again.
    if (atlasSize_ < 4096) {
      atlasSize_ *= 2;
    }
    ClearAtlas();
    if (!Place(g.width, g.height, ax, ay)) return kNone;
  }
  // stb writes rows top-down; the atlas keeps rows bottom-up like every texture here.
  std::vector<uint8_t> bitmap(static_cast<size_t>(g.width) * g.height);
  stbtt_MakeGlyphBitmap(&impl_->info, bitmap.data(), g.width, g.height, g.width, scale, scale, index);
  for (int row = 0; row < g.height; ++row) {
    const uint8_t* src = bitmap.data() + static_cast<size_t>(row) * g.width;
    // For a 3-row glyph at ay = 1, source row 0 lands in atlas row 3 and row 2 in row 1.
    uint32_t* dst = atlas_->mutablePixels().rgba8() + static_cast<size_t>(ay + g.height - 1 - row) * atlasSize_ + ax;
    for (int x = 0; x < g.width; ++x) dst[x] = 0x00FFFFFFu | (static_cast<uint32_t>(src[x]) << 24);
  }
  atlas_->MarkContentChanged();
  g.atlasX = ax;
  g.atlasY = ay;
  g.valid = true;
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace eng
