/*
 * Checks when a SetShake call reaches the vibrator, how long a vibration it asks for and when the
 * gap blocks it. Each test drives one ShakeMgr in a loaded scene, moves time on only through
 * RunFrame, and reads the result from canShake and from the requests the platform recorded.
 */
#include "core/vibration/ShakeMgr.h"

#include <gtest/gtest.h>

#include "core/singleton/SingletonGameObject.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "tests/core/CoreServicesFixture.h"

namespace Kel {
namespace {

class ShakeMgrTest : public core_test::CoreServicesTest {
 protected:
  void SetUp() override {
    CoreServicesTest::SetUp();
    // Both resets come before Instance(), so the pointer kept in shake belongs to this test and
    // not to an earlier one.
    ShakeMgr::ResetForTests();
    SingletonGameObject::ResetForTests();
    engine->scenes().RegisterScene("start", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("start");
    shake = ShakeMgr::Instance();
    ASSERT_NE(shake, nullptr);
    // Three frames of 4 ms make 12 ms, past the 10 ms gap; after two, at 8 ms, canShake would
    // still be false.
    for (int i = 0; i < 3; ++i) engine->RunFrame(kFrame);  // the gap counts from its start too
    ASSERT_TRUE(shake->canShake);
  }
  void TearDown() override {
    ShakeMgr::ResetForTests();
    SingletonGameObject::ResetForTests();
    CoreServicesTest::TearDown();
  }
  // The durations the vibrator was asked for, in order.
  std::vector<int64_t> Durations() {
    std::vector<int64_t> out;
    for (const eng::VibrationRequest& r : platform().vibrations())
      if (r.kind == eng::VibrationRequest::Kind::Duration) out.push_back(r.milliseconds);
    return out;
  }

  static constexpr double kFrame = 0.004;  // shorter than the gap of 0.01 s
  ShakeMgr* shake = nullptr;
};

TEST_F(ShakeMgrTest, OneVibrationPerGapOfTenThousandthsOfItsTime) {
  shake->SetShake(0.05f, 3);
  shake->SetShake(0.05f, 0);  // the same frame
  // 0.05 * 10000 = 500; the second call adds nothing because no frame has run since the first.
  EXPECT_EQ(Durations(), (std::vector<int64_t>{500}));

  engine->RunFrame(kFrame);
  engine->RunFrame(kFrame);
  shake->SetShake(0.2f, 0);  // 8 ms after: still inside the gap
  EXPECT_EQ(Durations(), (std::vector<int64_t>{500}));
  engine->RunFrame(kFrame);
  EXPECT_TRUE(shake->canShake);
  shake->SetShake(0.2f, 0);
  EXPECT_EQ(Durations(), (std::vector<int64_t>{500, 2000}));
}

TEST_F(ShakeMgrTest, SwitchedOffItNeitherVibratesNorRestartsTheGap) {
  shake->isShake = false;
  shake->SetShake(0.05f, 0);
  EXPECT_TRUE(Durations().empty());
  // No frame runs before the next call, so that call vibrates only because the refused one left
  // the gap unstarted.
  EXPECT_TRUE(shake->canShake);
  shake->isShake = true;
  shake->SetShake(0.05f, 0);
  EXPECT_EQ(Durations(), (std::vector<int64_t>{500}));
}

TEST_F(ShakeMgrTest, WithoutAVibratorTheGapStillStarts) {
  platform().SetHasVibrator(false);
  shake->SetShake(0.05f, 0);
  EXPECT_FALSE(shake->canShake);
  EXPECT_TRUE(platform().vibrations().empty());
  platform().SetHasVibrator(true);
  // The vibrator is back, so only the gap begun by the first call can hold this one off.
  shake->SetShake(0.05f, 0);
  EXPECT_TRUE(platform().vibrations().empty()) << "inside the gap";
}

TEST_F(ShakeMgrTest, HapticPresetsReachNoVibrator) {
  for (int preset = 0; preset <= 7; ++preset) shake->Taptic(static_cast<Feedback>(preset));
  // Looks at the whole list, not Durations(), so a request of another kind would fail too.
  EXPECT_TRUE(platform().vibrations().empty());
}

}  // namespace
}  // namespace Kel
