/*
 * Checks the switch table and the 30-day sign-in calendar against a clock the tests move by hand.
 * The calendar is one preference string with an entry per day, 0 until signed and the date
 * afterwards. DoSignIn fills the next free entry, and the queries compare entries with today's
 * date, so the results depend on the time zone and clock set in SetUp.
 */
#include "tests/world/GameStateFixture.h"
#include "world/state/SignInManager.h"
#include "world/state/SwitchManager.h"
#include "world/state/SwitchState.h"

namespace Kel {
namespace {

class SwitchesAndSignInTest : public state_test::GameStateTest {
 protected:
  void SetUp() override {
    // The date is formed in local time, so the zone is fixed; tzset makes the C library take up
    // the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    // 2026-03-10 08:00 UTC.
    clock->SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(1773129600)));
  }
  void NextDay() { clock->Advance(24 * 3600); }
};

TEST_F(SwitchesAndSignInTest, SwitchesAreHeldById) {
  SwitchManager& switches = SwitchManager::Instance();
  EXPECT_EQ(switches.GetSwitch(SwitchState::VALID), -1) << "a switch the table lacks";
  switches.SetSwitch(SwitchState::VALID, 1);
  switches.SetSwitch(SwitchState::ADS, 0);
  switches.SetSwitch(SwitchState::ADS, 1);
  EXPECT_EQ(switches.GetSwitch(SwitchState::VALID), 1);
  EXPECT_EQ(switches.GetSwitch(SwitchState::ADS), 1) << "replaced";
}

TEST_F(SwitchesAndSignInTest, TheCalendarSignsOneDayAfterTheOther) {
  SignInManager& signIn = SignInManager::Instance();
  ASSERT_EQ(signIn.days().size(), 30u);
  // 30 zeros and 29 bars between them make 59 characters.
  EXPECT_EQ(prefs().GetString("SignIn").size(), 59u) << "30 zeros joined by bars";
  EXPECT_FALSE(signIn.IsSignIn());
  EXPECT_EQ(signIn.GetLastID(), 0);
  EXPECT_EQ(SignInManager::Today(), "2026/3/10");

  signIn.DoSignIn();
  EXPECT_EQ(signIn.GetLastID(), 1);
  EXPECT_TRUE(signIn.IsSignIn());
  // The answer per day is 0 for unsigned, 1 for signed today and 2 for signed on an earlier date.
  EXPECT_EQ(signIn.IsSignIn(0), 1);
  EXPECT_EQ(signIn.IsSignIn(1), 0);
  EXPECT_TRUE(signIn.CheckDay(signIn.SignIns()));
  EXPECT_EQ(prefs().GetString("SignIn").substr(0, 10), "2026/3/10|");

  NextDay();
  EXPECT_FALSE(signIn.IsSignIn()) << "a new day";
  EXPECT_EQ(signIn.IsSignIn(0), 2) << "signed on an earlier day";
  Restart();
  // Sets the clock to 10 March again, so that NextDay continues on 11 March.
  SetUp();
  NextDay();
  EXPECT_EQ(SignInManager::Instance().GetLastID(), 1) << "kept in the preferences";
  // Indexes 1 to 29 are all signed on one date: DoSignIn itself does not limit calls to one a day.
  for (int day = 1; day < 30; ++day) SignInManager::Instance().DoSignIn();
  EXPECT_TRUE(SignInManager::Instance().IsSignInAll());
  // A full calendar gives 0 just as an empty one does; IsSignInAll tells them apart.
  EXPECT_EQ(SignInManager::Instance().GetLastID(), 0);
  EXPECT_EQ(SignInManager::Instance().IsSignIn(99), 0) << "outside the calendar";
}

TEST_F(SwitchesAndSignInTest, TheWeekRowOfTheNextDay) {
  SignInManager& signIn = SignInManager::Instance();
  for (int day = 0; day < 13; ++day) signIn.DoSignIn();
  // Index 13 is the fourteenth day, the last of the second run of seven.
  EXPECT_EQ(signIn.GetLastID(), 13);
  EXPECT_EQ(signIn.GetBeginID(), 2);
}

}  // namespace
}  // namespace Kel
