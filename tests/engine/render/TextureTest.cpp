#include <gtest/gtest.h>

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
  EXPECT_EQ(Color32(back.GetPixel(4, 0)), Color32(200, 0, 7, 175));
}

TEST(Texture2DTest, RgbAndGreyPngsKeepTheirChannels) {
  Texture2D rgb(2, 2, TextureFormat::RGB24, false);
  rgb.SetPixel(1, 1, Color(1, 0.5f, 0, 1));
  Texture2D back(1, 1, TextureFormat::RGB24);
  ASSERT_TRUE(back.LoadImage(rgb.EncodeToPNG()));
  EXPECT_EQ(back.format(), TextureFormat::RGB24);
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
  EXPECT_EQ(RenderTexture::GetTemporary(32, 16, 0), a);
  EXPECT_NE(RenderTexture::GetTemporary(32, 16, 24), a);  // another depth: another texture
  RenderTexture::ReleaseTemporary(b);
  {
    ConsoleCapture cap;
    RenderTexture::ReleaseTemporary(b);
    EXPECT_TRUE(cap.Contains("released twice"));
  }
  EXPECT_EQ(RenderContext::Get().temporaryCount(), 3u);
  engine.RunFrames(20, 1.0 / 60);
  EXPECT_EQ(RenderContext::Get().temporaryCount(), 2u);  // b went; a and the deep one are held
}

TEST(RenderTextureTest, RestrictedFormatsFailToCreate) {
  Engine engine;
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::RGFloat));
  SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::RGFloat, false);
  EXPECT_FALSE(RenderTexture::SupportsFormat(RenderTextureFormat::RGFloat));
  ConsoleCapture cap;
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
