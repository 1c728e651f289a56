#include "core/utils/GameUtil.h"

#include <gtest/gtest.h>

namespace Kel {
namespace {

TEST(GameUtilTest, StandardRotFoldsOneTurnAndKeepsTwoDecimals) {
  struct Case {
    float in;
    float out;
  };
  const Case cases[] = {
      {190.126f, -169.87f}, {180.f, 180.f}, {0.125f, 0.12f}, {540.f, 180.f},
      {720.f, 360.f},       {-200.f, -200.f}, {0.135f, 0.14f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GameUtil::StandardRot(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace Kel
