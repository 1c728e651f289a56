/*
 * Checks Color, with float channels, and Color32, with byte channels, along with the conversions
 * between them. HSV uses 0 to 1 for hue, a fraction of a full turn and not degrees. Going to bytes
 * clamps and rounds to nearest, so a byte colour taken to floats and back has to come out
 * unchanged. Alpha takes part in blending and multiplying but stays out of the gamma curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::Near;

struct HsvCase {
  Color rgb;
  float h, s, v;
};

TEST(ColorHsv, ConvertsBothWays) {
  // For (0.2, 0.4, 0.8) the value is 0.8 and the saturation 0.6 / 0.8 = 0.75. Blue is largest, so
  // the hue is (4 + (0.2 - 0.4) / 0.6) / 6 = 0.6111. Greys and black have no hue and must report
  // 0, not the result of a division by zero.
  const HsvCase cases[] = {
      {Color::red(), 0, 1, 1},
      {Color::green(), 1.0f / 3, 1, 1},
      {Color::blue(), 2.0f / 3, 1, 1},
      {Color::yellow(), 1.0f / 6, 1, 1},
      {Color::magenta(), 5.0f / 6, 1, 1},
      {Color::cyan(), 0.5f, 1, 1},
      {Color::gray(), 0, 0, 0.5f},
      {Color::black(), 0, 0, 0},
      {Color(0.2f, 0.4f, 0.8f), 0.611111f, 0.75f, 0.8f},
      {Color(0.8f, 0.2f, 0.4f), 0.944444f, 0.75f, 0.8f},  // hue wraps below red
  };
  for (const auto& c : cases) {
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
    EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
    EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
    EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb, 1e-5f)) << c.rgb;
  }
}

TEST(ColorHsv, HueWrapsAndHdrControlsClamping) {
  EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1, 1), Color::red()));
  // A negative hue wraps as well: -1/3 is the same as 2/3, which is blue.
  EXPECT_TRUE(Near(Color::HSVToRGB(-1.0f / 3, 1, 1), Color::blue()));
  // The last argument allows values above 1; with false the same input is cut to plain red.
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 1, 2, true), Color(2, 0, 0, 1)));
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 1, 2, false), Color(1, 0, 0, 1)));
}

TEST(ColorOps, LerpGrayscaleAndSpaces) {
  // Lerp limits t, so 3 acts as 1, while LerpUnclamped goes past the end: 0.5 * 2 = 1.
  EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 3).Equals(Color::white()));
  EXPECT_TRUE(Near(Color::Lerp(Color::clear(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 0.25f)));
  EXPECT_TRUE(Near(Color::LerpUnclamped(Color::black(), Color(0.5f, 0.5f, 0.5f), 2), Color(1, 1, 1, 1)));
  EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
  EXPECT_NEAR(Color::red().grayscale(), 0.299f, 1e-6f);
  const Color c(0.2f, 0.5f, 0.9f, 0.3f);
  EXPECT_TRUE(Near(c.linear().gamma(), c, 1e-5f));
  EXPECT_EQ(c.linear().a, 0.3f);
  EXPECT_TRUE(Near(Color(1, 0.5f, 0) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0, 0.5f)));
  EXPECT_EQ(Color().a, 0.0f);  // default is clear
}

TEST(Color32Conversion, EveryByteSurvivesTheRoundTrip) {
  for (int i = 0; i < 256; ++i) {
    const auto b = static_cast<std::uint8_t>(i);
    // The channels run in different directions, so a swapped channel would show up for most values
    // of i.
    const Color32 c(b, static_cast<std::uint8_t>(255 - i), b, static_cast<std::uint8_t>(i / 2));
    const Color wide = c;
    EXPECT_EQ(Color32(wide), c) << i;
  }
}

TEST(Color32Conversion, RoundsAndClamps) {
  struct Case {
    float channel;
    std::uint8_t expected;
  };
  // Channels are scaled by 255: 0.5 gives 127.5 and rounds up to 128, 0.002 gives 0.51 and becomes
  // 1, and 0.0019 gives 0.48 and becomes 0. NaN needs handling before the cast, since converting
  // it to an integer is undefined.
  const Case cases[] = {{0.5f, 128}, {0.499f, 127}, {1.2f, 255},   {-0.1f, 0},
                        {NAN, 0},    {0.002f, 1},   {0.0019f, 0}, {1, 255}};
  for (const auto& c : cases) EXPECT_EQ(Color32(Color(c.channel, 0, 0, 1)).r, c.expected) << c.channel;
}

TEST(Color32Conversion, LerpRoundsAndClampsT) {
  const Color32 black(0, 0, 0, 0), white(255, 255, 255, 255);
  EXPECT_EQ(Color32::Lerp(black, white, 0.5f), Color32(128, 128, 128, 128));
  EXPECT_EQ(Color32::Lerp(black, white, 2), white);
  EXPECT_EQ(Color32::Lerp(white, black, -1), white);
  // Red is 12.5 and rounds to 13; green is 17.5 and rounds to 18, also upwards although it is
  // falling.
  EXPECT_EQ(Color32::Lerp(Color32(10, 20, 30, 40), Color32(20, 10, 30, 0), 0.25f), Color32(13, 18, 30, 30));
}

}  // namespace
}  // namespace eng
