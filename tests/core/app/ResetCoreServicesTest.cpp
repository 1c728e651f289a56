/*
 * Brings up a spread of services that keep class-wide state inside a scoped engine, ends that
 * engine, runs the shared reset and checks that the services read as untouched. A second engine
 * then shows that a singleton can be created afresh after the reset.
 */
#include "core/app/ResetCoreServicesForTests.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/paths/PathHelper.h"
#include "core/runloop/Runloop.h"
#include "core/singleton/Singleton.h"
#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "core/timer/QvTimer.h"
#include "tests/core/CoreServicesFixture.h"

namespace Kel {
namespace {

class PlainService : public Singleton<PlainService> {};
class PersistentService : public SingletonMonoBehaviorAutoCreateNoDestroy<PersistentService> {};

TEST(ResetCoreServicesTest, ForgetsEveryClassWideState) {
  core_test::TempFolder folder;
  {
    eng::Engine::Options options;
    options.persistentDataPath = folder.path();
    eng::Engine engine(options);
    PlainService::Instance();
    ASSERT_NE(PersistentService::Instance(), nullptr);
    CrossCtxEvtManager::AddNoArgEvtListener("x", EvtCallback([] {}));
    // No frame runs in this block, so nothing drains the timer or the observer before the reset.
    QvTimer::In(10, [] {});
    Runloop::Add(std::make_unique<RunloopObserver>());
    PathHelper::Init(EnumI18nType::kZh_cn);
    Log::Init(true, true);
    // The empty path expected after the reset proves something only because it is shown to be set
    // here.
    ASSERT_NE(Log::filePath(), "");
  }
  ResetCoreServicesForTests();
  EXPECT_FALSE(PlainService::HasInstance());
  EXPECT_FALSE(PersistentService::HasInstance());
  EXPECT_FALSE(CrossCtxEvtManager::HasEntry("x"));
  EXPECT_EQ(QvTimer::EditorGetStats().Created, 0);
  EXPECT_EQ(QvTimer::eventCount(), 0);
  EXPECT_EQ(Runloop::queuedCount(), 0u);
  EXPECT_TRUE(PathHelper::SearchPaths().empty());
  EXPECT_EQ(Log::filePath(), "");

  // A new engine starts from nothing.
  eng::Engine engine;
  EXPECT_NE(PersistentService::Instance(), nullptr);
  // This time the reset runs while its engine is still alive; the first one ran after the engine
  // was gone.
  ResetCoreServicesForTests();
}

}  // namespace
}  // namespace Kel
