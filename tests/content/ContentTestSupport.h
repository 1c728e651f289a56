#pragma once
// An engine over temporary folders with the run loop and the content singletons reset, and
// a bounded pump that runs frames until the workers' results have been handed over.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "content/http/DownloadManager.h"
#include "content/http/HttpWebRequest.h"
#include "content/update/UpdateCenter.h"
#include "core/runloop/Runloop.h"
#include "core/singleton/SingletonGameObject.h"
#include "engine/threads/ThreadPool.h"
#include "tests/core/CoreServicesFixture.h"

namespace Kel::test {

using core_test::ReadText;
using core_test::WriteText;

class ContentTest : public core_test::CoreServicesTest {
 protected:
  void SetUp() override {
    CoreServicesTest::SetUp();
    ResetShared();
    Runloop::Instance();
  }
  void TearDown() override {
    UpdateCenter::DestroyInstance();
    if (engine) {
      HttpWebRequest::AbortAll();
      engine->threadPool().WaitIdle();
    }
    CoreServicesTest::TearDown();
    ResetShared();
    HttpWebRequest::SetResolveOverrides({});
  }

  static void ResetShared() {
    UpdateCenter::DestroyInstance();
    Runloop::ResetForTests();
    DownloadManager::ResetForTests();
    SingletonGameObject::ResetForTests();
  }

  // Runs frames until `done` holds; false after `limitMs` of wall time.
  bool Pump(const std::function<bool()>& done, int limitMs = 5000, double dt = 0.02) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine->RunFrame(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Lets the pool finish what it runs and hands every result over.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      engine->threadPool().WaitIdle();
      engine->RunFrame(0.02);
    }
  }

  std::string DataPath() { return PathHelper::DataPath(); }
};

}  // namespace Kel::test
