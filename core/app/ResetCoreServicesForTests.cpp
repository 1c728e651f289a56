/*
 * Returns the core services to their starting state, one after another, for use between test
 * cases. The singleton instances are reset before the shared object that hosts them, and the log
 * goes last, so that messages written by earlier steps still reach it.
 */
#include "core/app/ResetCoreServicesForTests.h"

#include "core/app/GameApp.h"
#include "core/app/IEnumeratorTool.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/events/GameCtxEvtManager.h"
#include "core/events/MainCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/paths/PathHelper.h"
#include "core/render/QvTimeUtility.h"
#include "core/runloop/Runloop.h"
#include "core/singleton/SingletonGameObject.h"
#include "core/singleton/SingletonRegistry.h"
#include "core/timer/QvTimer.h"

namespace Kel {

void ResetCoreServicesForTests() {
  CrossCtxEvtManager::ResetForTests();
  GameCtxEvtManager::ResetForTests();
  MainCtxEvtManager::ResetForTests();
  QvTimer::ResetForTests();
  // A plain public flag, so it is set back directly.
  QvTimeUtility::ignoreTimeScale = false;
  Runloop::ResetForTests();
  IEnumeratorTool::ResetForTests();
  GameApp::ResetStartUpForTests();
  SingletonRegistry::ResetAll();
  SingletonGameObject::ResetForTests();
  PathHelper::ResetForTests();
  Log::ResetForTests();
}

}  // namespace Kel
