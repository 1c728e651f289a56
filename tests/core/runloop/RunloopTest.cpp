/*
 * Covers the queue that carries work onto the main thread: added items wait until an engine frame
 * runs them in order, and are then reset and kept for reuse by class. A typical test builds items
 * with Note, adds them, runs a frame and compares the shared notes list, which records the order
 * of execution. Instance, queue and recycled items are static, so the fixture resets them around
 * each test. A worker thread cannot make the run loop, so the order of Instance, Add and RunFrame
 * decides whether an item runs, waits or is dropped.
 */
#include "core/runloop/Runloop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/log/Log.h"
#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {

// Records its name when run; may queue a follower from inside its Operate.
class NoteItem : public RunloopObserver {
 public:
  void Operate() override {
    notes->push_back(name);
    // Queued while the frame is still working through the items. Moving the pointer out leaves it
    // null, so a reused item does not queue the follower again.
    if (then) Runloop::Add(std::move(then));
    // Thrown last, so a failing item has already left its name in notes.
    if (fail) throw std::runtime_error("item failed");
  }
  // The counter is deliberately not cleared: it is how a test sees that a reused item went through
  // recycling.
  void Reset() override {
    ++resets;
    name.clear();
  }
  std::vector<std::string>* notes = nullptr;
  std::string name;
  std::unique_ptr<RunloopObserver> then;
  bool fail = false;
  int resets = 0;
};

// A second class, to show that the recycling limit is counted per class. It takes Operate and
// Reset from the base.
class OtherItem : public RunloopObserver {};

class RunloopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runloop::ResetForTests();
    engine = std::make_unique<eng::Engine>();
    engine->scenes().RegisterScene("level", [](eng::Scene&) { return true; });
    engine->scenes().RegisterScene("next", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("level");
  }
  void TearDown() override {
    engine.reset();
    Runloop::ResetForTests();
  }
  // Builds the item directly instead of through Runloop::Create, so it never starts as a recycled
  // one. The item points at the fixture's notes and must not run after the fixture is gone.
  std::unique_ptr<NoteItem> Note(std::string name) {
    auto item = std::make_unique<NoteItem>();
    item->notes = &notes;
    item->name = std::move(name);
    return item;
  }

  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> notes;
};

TEST_F(RunloopTest, InstanceIsMadeOnAPersistentObjectAndOtherRunloopsTakeOver) {
  Runloop* made = Runloop::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "Runloop");
  EXPECT_EQ(Runloop::Instance(), made);
  // An object belonging to "level" would die with this load; the same pointer afterwards shows
  // that the run loop's object persists.
  engine->scenes().LoadScene("next");
  EXPECT_EQ(Runloop::Instance(), made);

  // A run loop added to any object becomes the instance (the download manager adds one).
  Runloop* added = eng::GameObject::Create("downloads")->AddComponent<Runloop>();
  EXPECT_EQ(Runloop::Instance(), added);
}

TEST_F(RunloopTest, ItemsFromWorkersRunInTheFrameInTheOrderQueued) {
  Runloop::Instance();
  // Each thread is joined before the next one starts, which fixes the queue order. Running side by
  // side, the two could land either way round.
  std::thread first([&] { Runloop::Add(Note("worker 1")); });
  first.join();
  std::thread second([&] { Runloop::Add(Note("worker 2")); });
  second.join();
  EXPECT_TRUE(notes.empty());
  engine->RunFrame(0.02);
  EXPECT_EQ(notes, (std::vector<std::string>{"worker 1", "worker 2"}));
  EXPECT_EQ(Runloop::queuedCount(), 0u);
}

TEST_F(RunloopTest, ItemsQueuedByARunningItemRunInTheSameFrame) {
  Runloop::Instance();
  auto third = Note("third");
  auto second = Note("second");
  second->then = std::move(third);
  auto first = Note("first");
  first->then = std::move(second);
  Runloop::Add(std::move(first));
  Runloop::Add(Note("queued after first"));
  engine->RunFrame(0.02);
  // "first" queues "second" behind the item already waiting, and "second" then queues "third". The
  // frame goes on until the queue is empty, so all four run in one frame.
  EXPECT_EQ(notes, (std::vector<std::string>{"first", "queued after first", "second", "third"}));
}

TEST_F(RunloopTest, AFailingItemIsLoggedAndTheRestStillRun) {
  Runloop::Instance();
  auto bad = Note("bad");
  // The exception must be caught around the single item; if it left the loop, "after" would not
  // run in this frame.
  bad->fail = true;
  Runloop::Add(std::move(bad));
  Runloop::Add(Note("after"));
  eng::ConsoleCapture capture;
  engine->RunFrame(0.02);
  EXPECT_EQ(notes, (std::vector<std::string>{"bad", "after"}));
  EXPECT_TRUE(capture.Contains("item failed"));
}

TEST_F(RunloopTest, ItemsAreRecycledPerClassUpToTheLimit) {
  // Offers one item more than the limit; the surplus one is not kept.
  for (int i = 0; i < Runloop::MaxRecycle + 1; ++i) Runloop::RecycleObserver(std::make_unique<NoteItem>());
  Runloop::RecycleObserver(std::make_unique<OtherItem>());
  EXPECT_EQ(Runloop::recycledCount(typeid(NoteItem)), static_cast<size_t>(Runloop::MaxRecycle));
  EXPECT_EQ(Runloop::recycledCount(typeid(OtherItem)), 1u);
  // Lookup goes by exact class: the stored items derive from RunloopObserver, yet asking for the
  // base finds nothing.
  EXPECT_EQ(Runloop::CreateObserverFromRecycle(typeid(RunloopObserver)), nullptr);
}

TEST_F(RunloopTest, RunItemsAreResetAndReused) {
  Runloop::Instance();
  auto item = Note("once");
  // The address is kept because ownership moves into the queue; it later proves that Create handed
  // back the same object.
  NoteItem* raw = item.get();
  Runloop::Add(std::move(item));
  engine->RunFrame(0.02);
  auto reused = Runloop::Create<NoteItem>();
  EXPECT_EQ(reused.get(), raw);
  EXPECT_EQ(reused->resets, 1);
  EXPECT_EQ(reused->name, "");
  EXPECT_NE(Runloop::Create<NoteItem>().get(), nullptr);  // none left: a new one
}

TEST_F(RunloopTest, AddOnTheMainThreadMakesTheRunloop) {
  // The fixture makes no run loop, so the one seen below comes from Add itself.
  ASSERT_FALSE(Runloop::HasInstance());
  Runloop::Add(Note("main"));
  EXPECT_TRUE(Runloop::HasInstance());
  engine->RunFrame(0.02);
  EXPECT_EQ(notes, std::vector<std::string>{"main"});
}

TEST_F(RunloopTest, ItemsWaitForARunloopAndNothingIsQueuedAfterItIsDestroyed) {
  std::thread worker([&] { Runloop::Add(Note("early")); });  // a worker cannot make the run loop
  worker.join();
  EXPECT_FALSE(Runloop::HasInstance());
  engine->RunFrame(0.02);
  EXPECT_TRUE(notes.empty());
  Runloop* loop = Runloop::Instance();
  engine->RunFrame(0.02);
  EXPECT_EQ(notes, std::vector<std::string>{"early"});

  // Destroying the loop discards this waiting item and also closes the queue: the later Add on the
  // main thread neither stores its item nor makes a new loop. The count of 0 covers both.
  Runloop::Add(Note("dropped with the run loop"));
  eng::Object::DestroyImmediate(loop->gameObject());
  EXPECT_TRUE(Runloop::isDestroyed());
  Runloop::Add(Note("late"));
  EXPECT_EQ(Runloop::queuedCount(), 0u);
}

}  // namespace
}  // namespace Kel
