/*
 * Drives the reachability poller with a faked platform status and simulated time, and checks when
 * it reports a change. The fixture starts on the local network with a poll interval of 2 seconds
 * and collects callbacks as from/to pairs. A test changes the platform status, advances the engine
 * in quarter-second frames and compares the list. The pairs hold the status values as ints: 0 not
 * reachable, 1 carrier data, 2 local network.
 */
#include "content/http/Reachability.h"

#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "tests/content/ContentTestSupport.h"

namespace Kel {
namespace {

using Status = eng::NetworkReachability;

class ReachabilityTest : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Reachability::ResetForTests();
    platform().SetInternetReachability(Status::ReachableViaLocalAreaNetwork);
    reach = Reachability::Instance();
    ASSERT_NE(reach, nullptr);
    reach->Init(2);
    reach->networkChangeCallback = [this](int from, int to) { changes.emplace_back(from, to); };
  }
  void TearDown() override {
    Reachability::ResetForTests();
    ContentTest::TearDown();
  }
  // Adding 0.5 rounds to the nearest frame count, so a quotient just below a whole number loses no
  // frame: 1.5 s gives int(6.5) = 6 frames.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / 0.25 + 0.5); ++i) engine->RunFrame(0.25);
  }

  Reachability* reach = nullptr;
  std::vector<std::pair<int, int>> changes;
};

TEST_F(ReachabilityTest, ChangesAreSeenAtTheNextPollOnly) {
  eng::ConsoleCapture capture;
  Seconds(4);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(capture.Contains("NetStatusChange"));

  platform().SetInternetReachability(Status::ReachableViaCarrierDataNetwork);
  // The last poll fell at 4 s, so six frames stop at 5.5 s, and the two after them reach the poll
  // at 6 s.
  Seconds(1.5);
  EXPECT_TRUE(changes.empty());  // not yet polled
  Seconds(0.5);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_TRUE(capture.Contains("NetStatusChange! From ReachableViaLocalAreaNetwork to ReachableViaCarrierDataNetwork."));
  EXPECT_EQ(reach->LastNetStatus(), Status::ReachableViaCarrierDataNetwork);

  // Two changes within one interval that end where they began go unreported.
  platform().SetInternetReachability(Status::NotReachable);
  Seconds(1);
  platform().SetInternetReachability(Status::ReachableViaCarrierDataNetwork);
  Seconds(1);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ReachabilityTest, AfterAPauseTheFirstPollReportsAChangeFromNotReachable) {
  eng::ConsoleCapture capture;
  engine->RunFrame(0);  // started components receive the application's events
  engine->SendApplicationPause(true);
  engine->SendApplicationPause(false);
  // The pause sets the last status back to NotReachable while the current one still reads the
  // platform, so the next poll reports {0, 2} although the network never changed.
  EXPECT_EQ(reach->LastNetStatus(), Status::NotReachable);
  EXPECT_EQ(reach->CurNetStatus(), Status::ReachableViaLocalAreaNetwork);
  Seconds(2);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 2}}));
  EXPECT_TRUE(capture.Contains("NetStatusChange! From NotReachable to ReachableViaLocalAreaNetwork."));
  EXPECT_EQ(Reachability::reconnectStep, Reachability::ReconnectStep::kConnected);
}

}  // namespace
}  // namespace Kel
