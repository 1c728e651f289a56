/*
 * Keeps one guide item per type string and switches its game object on and off. Show stores the
 * hide and wait settings on the item, and Hide puts the item in waits when it is to come back.
 * Each Update first shows the queued items whose time is up, then hides shown ones by the touch
 * phase, which can queue them again, so a guide can come and go repeatedly. A nonzero integer
 * preference under the type string marks a guide as finished, and Show then refuses it.
 */
#include "ui/tutorial/GameTutorialMgr.h"

#include <algorithm>

#include "core/input/GameInputManager.h"
#include "core/log/Log.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace Kel {
namespace {

void SetGuideActive(const GameTutorialMgr::Item& item, bool active) {
  if (eng::GameObject* go = item->gameObject.get()) go->SetActive(active);
}

bool PointerHeld() {
  const eng::Input& input = eng::Engine::Current().input();
  return input.GetMouseButton(0) || input.touchCount() > 0;
}

}  // namespace

ENG_REGISTER(GameTutorialMgr) {}

void GameTutorialMgr::RegisterTutorial(const Item& item) {
  if (!item) {
    eng::Console::Error("注册的引导项不能为空！！！");
    return;
  }
  if (IsEmptyType(item->TutorialType)) {
    eng::Console::Error("注册的引导项类型不能为空！！！");
    return;
  }
  if (items.count(item->TutorialType)) {
    eng::Console::Error("注册的引导项类型已存在！！！");
    return;
  }
  // Comes after the three checks, so a refused duplicate keeps the state of its object.
  SetGuideActive(item, false);
  items[item->TutorialType] = item;
  Log::RUO("注册引导：" + item->TutorialType);
}

void GameTutorialMgr::UnregisterTutorial(const Item& item) {
  if (!item) {
    eng::Console::Error("注销的引导项不能为空！！！");
    return;
  }
  auto it = items.find(item->TutorialType);
  // Only the item that holds the type gives it up; a refused duplicate leaves it alone.
  if (it == items.end() || it->second != item) return;
  // The item must leave waits too, or UpdateWaitTutorals would show it again after its type is
  // gone.
  std::erase(waits, item);
  items.erase(it);
  Log::RUO("注销引导：" + item->TutorialType);
}

bool GameTutorialMgr::HasTutorial(const std::string& type) const { return !IsEmptyType(type) && items.count(type); }

GameTutorialMgr::Item GameTutorialMgr::GetTutorial(const std::string& type) const {
  if (IsEmptyType(type)) return nullptr;
  auto it = items.find(type);
  return it == items.end() ? nullptr : it->second;
}

void GameTutorialMgr::ShowTutorial(const std::string& type, const std::string& preTutorialType) {
  Item item = GetTutorial(type);
  if (!item) {
    eng::Console::Warning("显示的引导项不存在！！！");
    return;
  }
  // A default hide type other than None also asks for the guide to return. The -1 is below zero,
  // so that wait lasts DefWaitDuration.
  Show(item, item->DefHideType, item->DefHideType != ETutorialHideType::None, -1, preTutorialType);
}

void GameTutorialMgr::ShowTutorial(const std::string& type, ETutorialHideType hideType, bool waitForShow,
                                   float waitDuration, const std::string& preTutorialType) {
  Item item = GetTutorial(type);
  if (!item) {
    eng::Console::Warning("显示的引导项不存在！！！");
    return;
  }
  Show(item, hideType, waitForShow, waitDuration, preTutorialType);
}

void GameTutorialMgr::Show(const Item& item, ETutorialHideType hideType, bool waitForShow, float waitDuration,
                           const std::string& preTutorialType) {
  // The item leaves the queue before the checks, so a due item refused as finished is not tried
  // again on every frame.
  std::erase(waits, item);
  const bool preDone = IsEmptyType(preTutorialType) || IsFinished(preTutorialType);
  if (!preDone || IsFinished(item->TutorialType)) return;
  SetGuideActive(item, true);
  item->HideType = hideType;
  // This only records the wish: the item joins waits when AutoHideTutorials later passes the flag
  // to Hide.
  item->IsWaiting = waitForShow;
  item->WaitDuration = waitDuration;
}

void GameTutorialMgr::HideTutorial(const std::string& type, bool waitForShow, float waitDuration, bool finish) {
  if (IsFinished(type)) return;
  if (Item item = GetTutorial(type)) Hide(item, waitForShow, waitDuration, finish);
}

void GameTutorialMgr::Hide(const Item& item, bool waitForShow, float waitDuration, bool finish) {
  // Finishing overrides a requested wait, so the item is also taken out of waits below.
  if (finish) {
    if (!item->TutorialType.empty()) SetFinished(item->TutorialType);
    waitForShow = false;
  }
  // An item has at most one entry in waits. Hiding a queued one again restarts its time and
  // replaces its wait settings.
  if (!waitForShow) std::erase(waits, item);
  else if (std::find(waits.begin(), waits.end(), item) == waits.end()) waits.push_back(item);
  SetGuideActive(item, false);
  item->IsWaiting = waitForShow;
  item->WaitDuration = waitDuration;
  item->WaitTime = 0;
}

bool GameTutorialMgr::IsFinished(const std::string& type) const {
  if (type.empty()) return false;
  // A type with no stored preference reads as 0, which is not finished.
  return eng::Engine::Current().prefs().GetInt(type, 0) != 0;
}

void GameTutorialMgr::SetFinished(const std::string& type) {
  if (type.empty()) return;
  eng::Engine::Current().prefs().SetInt(type, 1);
}

// Tells whether the item is queued now. The item's own IsWaiting flag differs: it can be true
// while the guide is still shown.
bool GameTutorialMgr::IsWaiting(const std::string& type) const {
  Item item = GetTutorial(type);
  return item && std::find(waits.begin(), waits.end(), item) != waits.end();
}

// Leaves waits as it is, so queued items still come back, after a full new wait.
void GameTutorialMgr::HideAllTutorials() {
  for (const auto& [type, item] : items) {
    SetGuideActive(item, false);
    item->WaitTime = 0;
  }
}

void GameTutorialMgr::ClearAll() {
  waits.clear();
  items.clear();
}

// Waits run first, so a guide hidden by touch in this frame gets its first time step in the next
// one.
void GameTutorialMgr::Update() {
  UpdateWaitTutorals();
  AutoHideTutorials();
}

void GameTutorialMgr::UpdateWaitTutorals() {
  if (PointerHeld()) return;  // a held pointer freezes every wait
  const float dt = eng::Time::deltaTime();
  // Runs backwards because Show erases the entry it is given. The size is checked again in case
  // showing a guide removed further entries.
  for (int i = static_cast<int>(waits.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(waits.size())) continue;
    // A copy, not a reference into waits: Show erases that entry while still using the item.
    Item item = waits[i];
    item->WaitTime += dt;
    // With a WaitDuration of 2 the guide returns after 2, with 0 on the first step without a held
    // pointer, and with -1 after DefWaitDuration.
    const float threshold = item->WaitDuration >= 0 ? item->WaitDuration : item->DefWaitDuration;
    if (item->WaitTime >= threshold) Show(item, item->HideType, item->IsWaiting, item->WaitDuration, "");
  }
}

void GameTutorialMgr::AutoHideTutorials() {
  tmps.clear();
  for (const auto& [type, item] : items) {
    eng::GameObject* go = item->gameObject.get();
    if (go && go->activeInHierarchy() && item->HideType != ETutorialHideType::None) tmps.push_back(item);
  }
  if (tmps.empty()) return;
  // Hiding may show or hide others: run over this frame's list, in storage kept across frames.
  std::vector<Item> shown;
  shown.swap(tmps);
  // Passes on the item's own wait settings, so a guide shown with a wait is queued as it hides;
  // finish is false, so no mark is stored.
  auto hideAll = [&](ETutorialHideType type) {
    for (const Item& item : shown)
      if (item->HideType == type) Hide(item, item->IsWaiting, item->WaitDuration, false);
  };
  if (GameInputManager::IsTouchBegin()) {
    hideAll(ETutorialHideType::MouseDown);
    // Remembered from the start of the touch for its later phases. A touch that began on UI hides
    // MouseUp guides on release but not MouseUpFilterUI ones, and then the flag is reset.
    m_isTouchUI = GameInputManager::IsTouchedUI();
    if (!m_isTouchUI) hideAll(ETutorialHideType::MouseDownFilterUI);
  } else if (GameInputManager::IsTouchEnd()) {
    hideAll(ETutorialHideType::MouseUp);
    if (!m_isTouchUI) hideAll(ETutorialHideType::MouseUpFilterUI);
    m_isTouchUI = false;
  } else if (GameInputManager::IsTouchMoveing() && GameInputManager::IsTouchMoved()) {
    hideAll(ETutorialHideType::MouseMoved);
    if (!m_isTouchUI) hideAll(ETutorialHideType::MouseMovedFilterUI);
  }
  shown.clear();
  if (shown.capacity() > tmps.capacity()) tmps.swap(shown);
}

}  // namespace Kel
