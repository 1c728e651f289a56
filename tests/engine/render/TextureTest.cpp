/*
 * Checks how textures are sampled, stored, and carried through PNG and raw bytes, and how render
 * textures are pooled and created. Sampling cases fill a small Texture2D by formula, build a
 * TextureSampler from it once the wrap mode is set, and compare a span with single samples or
 * known texel values. Image cases pass encoded or hand-built bytes to LoadImage and read refusals
 * from a ConsoleCapture, which must exist before the call it watches. Render texture cases keep an
 * Engine on the stack, because the pool, the active target and the format switches are checked
 * within its lifetime.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/console/Console.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SystemInfo.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureSampler.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// Two texels across: black at x = 0, white at x = 1.
std::shared_ptr<Texture2D> Ramp(TextureWrapMode wrap, FilterMode filter) {
  // The texel centres lie at u = 0.25 and u = 0.75. A bilinear read blends between them, and
  // beyond them the wrap mode decides which texel is the other neighbour, so red alone tells the
  // modes apart.
  auto t = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, false);
  t->SetPixel(0, 0, Color::black());
  t->SetPixel(1, 0, Color::white());
  t->SetWrapMode(wrap);
  t->SetFilterMode(filter);
  return t;
}

struct EdgeCase {
  TextureWrapMode wrap;
  FilterMode filter;
  float u;
  float expected;
};

class TextureEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(TextureEdgeTest, SamplesAtTheEdgesFollowTheWrapMode) {
  const EdgeCase c = GetParam();
  auto t = Ramp(c.wrap, c.filter);
  EXPECT_NEAR(t->Sample({c.u, 0.5f}).r, c.expected, 0.01f);
  // The renderer's sampler agrees with the texture's.
  EXPECT_NEAR(TextureSampler::For(t.get()).Sample(c.u, 0.5f).r, c.expected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TextureEdgeTest,
    ::testing::Values(EdgeCase{TextureWrapMode::Clamp, FilterMode::Bilinear, 0.0f, 0.0f},
                      EdgeCase{TextureWrapMode::Clamp, FilterMode::Bilinear, 1.0f, 1.0f},
                      EdgeCase{TextureWrapMode::Clamp, FilterMode::Bilinear, 1.7f, 1.0f},
                      EdgeCase{TextureWrapMode::Repeat, FilterMode::Bilinear, 0.0f, 0.5f},
                      EdgeCase{TextureWrapMode::Repeat, FilterMode::Bilinear, 1.0f, 0.5f},
                      EdgeCase{TextureWrapMode::Repeat, FilterMode::Bilinear, -0.25f, 1.0f},
                      EdgeCase{TextureWrapMode::Repeat, FilterMode::Point, 1.0f, 0.0f},
                      EdgeCase{TextureWrapMode::Clamp, FilterMode::Point, 1.0f, 1.0f},
                      EdgeCase{TextureWrapMode::Mirror, FilterMode::Point, 1.2f, 1.0f}));

// The four-at-a-time path and the one-at-a-time path must give the same samples.
TEST(TextureSamplerTest, SpanSamplingMatchesSingleSamples) {
  auto t = std::make_shared<Texture2D>(16, 8, TextureFormat::RGBA32, false);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) t->SetPixel(x, y, Color(x / 15.0f, y / 7.0f, float((x * 7 + y * 3) % 11) / 10, 1));
  for (TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp}) {
    t->SetWrapMode(wrap);
    const TextureSampler s = TextureSampler::For(t.get(), Vector4(1.5f, 2, 0.1f, -0.3f));
    std::vector<float> u, v;
    // 23 samples make five groups of four and a tail of three, so the remainder is exercised too.
    // As passed in, u runs from -1.3 to 2.44 and v from 2.1 down to -0.76, which crosses the
    // texture's edges on both sides.
    for (int i = 0; i < 23; ++i) {
      u.push_back(-1.3f + i * 0.17f);
      v.push_back(2.1f - i * 0.13f);
    }
    std::vector<float> r(23), g(23), b(23), a(23);
    s.SampleSpan(u.data(), v.data(), 23, r.data(), g.data(), b.data(), a.data());
    for (int i = 0; i < 23; ++i) {
      const Color one = s.Sample(u[size_t(i)], v[size_t(i)]);
      EXPECT_NEAR(r[size_t(i)], one.r, 2.0f / 255) << i;
      EXPECT_NEAR(g[size_t(i)], one.g, 2.0f / 255) << i;
      EXPECT_NEAR(b[size_t(i)], one.b, 2.0f / 255) << i;
    }
  }
}

// Long spans take the widest vector path, single samples the padded tail: the same bits,
// or a picture would depend on how its pixels were grouped.
TEST(TextureSamplerTest, ASampleDoesNotDependOnTheSpanItFallsIn) {
  auto t = std::make_shared<Texture2D>(64, 32, TextureFormat::RGBA32, false);
  // The casts keep the low eight bits, so neighbouring texels can differ sharply: in row 0, x = 7
  // gives 259, stored as 3. Steep steps make a small difference in weight or texel index show.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      t->SetPixel(x, y, Color32(uint8_t(x * 37 + y * 11), uint8_t(x * 5 + y * 71), uint8_t((x ^ y) * 29), uint8_t(255 - x)));
  constexpr int kCount = 96;
  for (TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp}) {
    t->SetWrapMode(wrap);
    const TextureSampler s = TextureSampler::For(t.get(), Vector4(3.7f, 2.3f, 0.13f, -0.41f));
    std::vector<float> u(kCount), v(kCount);
    for (int i = 0; i < kCount; ++i) {
      u[size_t(i)] = -1.1f + float(i) * 0.0371f + float(i % 7) * 0.0013f;
      v[size_t(i)] = 1.9f - float(i) * 0.0297f + float(i % 5) * 0.0021f;
    }
    std::vector<float> r(kCount), g(kCount), b(kCount), a(kCount);
    s.SampleSpan(u.data(), v.data(), kCount, r.data(), g.data(), b.data(), a.data());
    for (int i = 0; i < kCount; ++i) {
      float one[4];
      s.SampleSpan(&u[size_t(i)], &v[size_t(i)], 1, &one[0], &one[1], &one[2], &one[3]);
      EXPECT_EQ(r[size_t(i)], one[0]) << i;
      EXPECT_EQ(g[size_t(i)], one[1]) << i;
      EXPECT_EQ(b[size_t(i)], one[2]) << i;
      EXPECT_EQ(a[size_t(i)], one[3]) << i;
    }
  }
}

// A channel that is the same in every texel comes out as that value whatever the weights,
// beside channels that vary; each channel keeps its own byte.
TEST(TextureSamplerTest, FlatChannelsKeepTheirValueBesideVaryingOnes) {
  auto t = std::make_shared<Texture2D>(32, 16, TextureFormat::RGBA32, false);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) t->SetPixel(x, y, Color32(200, uint8_t(x * 8), uint8_t((x / 8) * 60), 255));
  const TextureSampler s = TextureSampler::For(t.get(), Vector4(1.3f, 0.9f, 0.05f, 0.11f));
  constexpr int kCount = 64;
  std::vector<float> u(kCount), v(kCount), r(kCount), g(kCount), b(kCount), a(kCount);
  for (int i = 0; i < kCount; ++i) {
    u[size_t(i)] = 0.02f + float(i) * 0.0113f;
    v[size_t(i)] = 0.3f + float(i % 9) * 0.021f;
  }
  s.SampleSpan(u.data(), v.data(), kCount, r.data(), g.data(), b.data(), a.data());
  // The expected values multiply by the rounded reciprocal on purpose of exactness: 200.0f /
  // 255.0f may differ from this product in the last bit, and EXPECT_EQ would report that.
  constexpr float k = 1.0f / 255.0f;
  bool gVaries = false, bVaries = false;
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(r[size_t(i)], 200.0f * k) << i;
    EXPECT_EQ(a[size_t(i)], 255.0f * k) << i;
    EXPECT_GE(b[size_t(i)], 0.0f);
    EXPECT_LE(b[size_t(i)], 180.0f * k + 1e-6f);
    // Without these flags a sampler that read one texel for the whole span would pass every check
    // above.
    gVaries = gVaries || g[size_t(i)] != g[0];
    bVaries = bVaries || b[size_t(i)] != b[0];
  }
  EXPECT_TRUE(gVaries);
  EXPECT_TRUE(bVaries);
}

// Coordinates a broken pixel function may hand over read the first texel, never memory
// outside the image.
TEST(TextureSamplerTest, NotANumberAndHugeCoordinatesReadTheFirstTexel) {
  auto t = std::make_shared<Texture2D>(16, 16, TextureFormat::RGBA32, false);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) t->SetPixel(x, y, Color32(uint8_t(10 + x * 13), uint8_t(20 + y * 11), uint8_t(x * y), 255));
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The finite pairs lie outside the range of a 32-bit int. In C++ converting such a float, an
  // infinity or a NaN to int is undefined, so a plain cast cannot be relied on to form a texel
  // index.
  const float bad[][2] = {{nan, nan}, {inf, -inf}, {-inf, inf}, {1e20f, -1e20f}, {-3e9f, 5e9f}};
  const Color32 first = t->GetPixels32()[0];
  for (TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp}) {
    t->SetWrapMode(wrap);
    const TextureSampler s = TextureSampler::For(t.get());
    constexpr int kCount = 40;
    std::vector<float> u(kCount, 0.37f), v(kCount, 0.61f), r(kCount), g(kCount), b(kCount), a(kCount);
    // Every third sample is bad, so ordinary and bad coordinates share a group of four. Since 3
    // and 5 have no common factor, i % 5 goes 0, 3, 1, 4, 2 and each of the five pairs gets used.
    for (int i = 0; i < kCount; i += 3) {
      u[size_t(i)] = bad[i % 5][0];
      v[size_t(i)] = bad[i % 5][1];
    }
    s.SampleSpan(u.data(), v.data(), kCount, r.data(), g.data(), b.data(), a.data());
    for (int i = 0; i < kCount; i += 3) {
      EXPECT_NEAR(r[size_t(i)], float(first.r) / 255.0f, 1e-6f) << i;
      EXPECT_NEAR(g[size_t(i)], float(first.g) / 255.0f, 1e-6f) << i;
      EXPECT_NEAR(b[size_t(i)], float(first.b) / 255.0f, 1e-6f) << i;
    }
  }
}

TEST(Texture2DTest, PngRoundTripKeepsPixelsAndOrientation) {
  Texture2D t(5, 3, TextureFormat::RGBA32, false);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) t.SetPixel(x, y, Color32(uint8_t(x * 50), uint8_t(y * 100), 7, uint8_t(255 - x * 20)));
  const std::vector<uint8_t> png = t.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(png));
  ASSERT_EQ(back.width(), 5);
  ASSERT_EQ(back.height(), 3);
  EXPECT_TRUE(back.GetPixels32() == t.GetPixels32());
  // Column 4 of row 0 holds 4 * 50 = 200 red, no green and 255 - 80 = 175 alpha. If the rows came
  // back upside down, green would be 200 from row 2.
  EXPECT_EQ(Color32(back.GetPixel(4, 0)), Color32(200, 0, 7, 175));
}

TEST(Texture2DTest, RgbAndGreyPngsKeepTheirChannels) {
  Texture2D rgb(2, 2, TextureFormat::RGB24, false);
  rgb.SetPixel(1, 1, Color(1, 0.5f, 0, 1));
  Texture2D back(1, 1, TextureFormat::RGB24);
  ASSERT_TRUE(back.LoadImage(rgb.EncodeToPNG()));
  EXPECT_EQ(back.format(), TextureFormat::RGB24);
  // 0.5 * 255 is 127.5, which is stored as 128. RGB24 holds no alpha, so the pixel reads back
  // opaque.
  EXPECT_EQ(Color32(back.GetPixel(1, 1)), Color32(255, 128, 0, 255));
}

TEST(Texture2DTest, BadImageDataIsRefusedAndTheTextureKept) {
  ConsoleCapture cap;
  Texture2D t(3, 3);
  t.SetPixel(0, 0, Color::red());
  EXPECT_FALSE(t.LoadImage(std::vector<uint8_t>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(t.LoadImage(std::vector<uint8_t>{}));
  // Only PNG is decoded: a JPEG (start of image, a JFIF header) is refused, not half-read.
  EXPECT_FALSE(t.LoadImage(std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01,
                                                0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xD9}));
  EXPECT_EQ(t.width(), 3);
  EXPECT_EQ(Color32(t.GetPixel(0, 0)), Color32(255, 0, 0, 255));
  EXPECT_EQ(cap.Count(LogType::Error), 3);
}

// A PNG signature and header chunk claiming the given size, then an empty image data chunk.
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height, uint8_t bits, uint8_t colourType) {
  // The CRC-32 that PNG chunks carry, worked out bit by bit without a table. The checksums have to
  // be right, or a decoder could refuse the file for them and not for what its header claims.
  auto crc32 = [](const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
      c ^= p[i];
      for (int k = 0; k < 8; ++k) c = c & 1 ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    }
    return ~c;
  };
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  auto be32 = [&png](uint32_t v) {
    for (int i = 3; i >= 0; --i) png.push_back(uint8_t(v >> (8 * i)));
  };
  // The length field counts the data alone, while the checksum covers the type and the data. That
  // is why start is taken after the length has been written.
  auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
    be32(uint32_t(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    be32(crc32(png.data() + start, png.size() - start));
  };
  std::vector<uint8_t> header;
  for (uint32_t v : {width, height})
    for (int i = 3; i >= 0; --i) header.push_back(uint8_t(v >> (8 * i)));
  header.insert(header.end(), {bits, colourType, 0, 0, 0});
  chunk("IHDR", header);
  chunk("IDAT", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
  chunk("IEND", {});
  return png;
}

TEST(Texture2DTest, PngHeadersClaimingMoreThanTheFileCanHoldAreRefusedBeforeDecoding) {
  struct Case {
    const char* what;
    uint32_t width, height;
    uint8_t bits, colourType;
    const char* reason;
  };
  // 4000 x 4000 RGBA passes the size limit but would unpack to 64,000,000 bytes, far more than
  // this tiny file can yield. 100000 x 1 has only 100,000 pixels, fewer than the 4000 x 4000 case,
  // so the limit has to look at the sides and not just the area. PNG defines colour types 0, 2, 3,
  // 4 and 6.
  const Case cases[] = {
      {"16000 x 16000 RGBA in 70 bytes", 16000, 16000, 8, 6, "larger than allowed"},
      {"4000 x 4000 in 70 bytes", 4000, 4000, 8, 6, "cannot come from"},
      {"one very wide row", 100000, 1, 8, 0, "larger than allowed"},
      {"a colour type PNG has not", 4, 4, 8, 5, "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleCapture cap;
    Texture2D t(2, 2);
    EXPECT_FALSE(t.LoadImage(PngClaiming(c.width, c.height, c.bits, c.colourType)));
    EXPECT_TRUE(cap.Contains(c.reason));
    EXPECT_EQ(t.width(), 2);
  }
  // A small claim with too little data is still libpng's to refuse, after the checks pass.
  ConsoleCapture cap;
  Texture2D t(2, 2);
  // 8 x 8 RGBA needs 8 rows of one filter byte and 32 pixel bytes, 264 in all, and the data chunk
  // supplies none. The failure must be logged once.
  EXPECT_FALSE(t.LoadImage(PngClaiming(8, 8, 8, 6)));
  EXPECT_EQ(cap.Count(LogType::Error), 1);
}

TEST(Texture2DTest, PixelBlocksAndRawDataFollowTheirFormats) {
  ConsoleCapture cap;
  Texture2D t(2, 2, TextureFormat::ARGB32, false);
  t.SetPixel(0, 0, Color32(10, 20, 30, 40));
  EXPECT_EQ(t.GetRawTextureData()[0], 40);  // alpha first
  EXPECT_EQ(t.GetRawTextureData()[1], 10);
  t.SetPixels(std::vector<Color>(3, Color::white()));  // wrong size: refused
  EXPECT_EQ(Color32(t.GetPixel(0, 0)), Color32(10, 20, 30, 40));
  EXPECT_TRUE(t.GetPixels(1, 1, 2, 2).empty());  // reaches outside
  EXPECT_GE(cap.Count(LogType::Error), 2);

  Texture2D h(2, 1, TextureFormat::RHalf, false);
  h.SetPixel(0, 0, Color(0.333f, 0, 0, 1));
  h.SetPixel(1, 0, Color(-2.5f, 0, 0, 1));
  const auto raw = h.GetRawTextureData();
  ASSERT_EQ(raw.size(), 4u);
  Texture2D h2(2, 1, TextureFormat::RHalf, false);
  ASSERT_TRUE(h2.LoadRawTextureData(raw));
  // Near 0.333 neighbouring half floats are about 0.00024 apart, so the value comes back rounded.
  // -2.5 is exact in a half, and its sign shows that the format does not clamp to 0..1.
  EXPECT_NEAR(h2.GetPixel(0, 0).r, 0.333f, 1e-3f);
  EXPECT_FLOAT_EQ(h2.GetPixel(1, 0).r, -2.5f);
}

TEST(Texture2DTest, NotReadableAfterApplyingSo) {
  ConsoleCapture cap;
  Texture2D t(2, 2);
  t.Apply(false, true);
  EXPECT_FALSE(t.isReadable());
  EXPECT_TRUE(t.EncodeToPNG().empty());
  EXPECT_TRUE(cap.Contains("not readable"));
}

TEST(RenderTextureTest, TemporariesAreReusedBySizeAndFreedLater) {
  Engine engine;
  RenderTexture* a = RenderTexture::GetTemporary(32, 16, 0);
  RenderTexture* b = RenderTexture::GetTemporary(32, 16, 0);
  EXPECT_NE(a, b);
  RenderTexture::ReleaseTemporary(a);
  // b is still held, so a is the one free match. This call takes a out of the pool again, and it
  // stays held to the end of the test.
  EXPECT_EQ(RenderTexture::GetTemporary(32, 16, 0), a);
  EXPECT_NE(RenderTexture::GetTemporary(32, 16, 24), a);  // another depth: another texture
  RenderTexture::ReleaseTemporary(b);
  {
    ConsoleCapture cap;
    RenderTexture::ReleaseTemporary(b);
    EXPECT_TRUE(cap.Contains("released twice"));
  }
  EXPECT_EQ(RenderContext::Get().temporaryCount(), 3u);
  // Being released does not free a texture at once: b still counted above, and goes only after
  // lying unused for some of these frames.
  engine.RunFrames(20, 1.0 / 60);
  EXPECT_EQ(RenderContext::Get().temporaryCount(), 2u);  // b went; a and the deep one are held
}

TEST(RenderTextureTest, RestrictedFormatsFailToCreate) {
  Engine engine;
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::RGFloat));
  SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::RGFloat, false);
  EXPECT_FALSE(RenderTexture::SupportsFormat(RenderTextureFormat::RGFloat));
  ConsoleCapture cap;
  // The constructor accepts an unsupported format and Create is what fails. The same object can be
  // created later, once the format is allowed again.
  auto rt = std::make_shared<RenderTexture>(4, 4, 0, RenderTextureFormat::RGFloat);
  EXPECT_FALSE(rt->Create());
  EXPECT_TRUE(cap.Contains("not supported"));
  SystemInfo::ResetFormatSupport();
  EXPECT_TRUE(rt->Create());
  EXPECT_EQ(rt->pixels().format(), TextureFormat::RGFloat);
}

TEST(RenderTextureTest, EachEngineStartsWithItsOwnState) {
  {
    Engine first;
    SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::R8, false);
    // rt is declared after first, so it is destroyed before that engine and while still the active
    // target. Nothing here resets the target or the R8 switch by hand, yet the second engine must
    // see neither.
    auto rt = std::make_shared<RenderTexture>(4, 4, 0);
    RenderTexture::SetActive(rt.get());
    EXPECT_EQ(RenderTexture::active(), rt.get());
  }
  Engine second;
  EXPECT_EQ(RenderTexture::active(), nullptr);
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::R8));
}

}  // namespace
}  // namespace eng
