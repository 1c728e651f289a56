#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "ui/tutorial/GameTutorialItem.h"

namespace Kel {

// Shows and hides guide objects by tutorial type. A shown guide hides on the touch its
// hide type names; one shown with a wait comes back after that long without the primary
// pointer held. A guide hidden with finish is marked in the preferences (under its type)
// and never shown again.
class GameTutorialMgr : public SingletonMonoBehaviorAutoCreateNoDestroy<GameTutorialMgr> {
  ENG_TYPE(GameTutorialMgr, eng::Behaviour)

 public:
  using Item = std::shared_ptr<GameTutorialItem>;

  void RegisterTutorial(const Item& item);
  // Leaves the type registered when another item holds it.
  void UnregisterTutorial(const Item& item);
  bool HasTutorial(const std::string& type) const;
  Item GetTutorial(const std::string& type) const;
  void ShowTutorial(const std::string& type, const std::string& preTutorialType = "");
  void ShowTutorial(const std::string& type, ETutorialHideType hideType, bool waitForShow, float waitDuration,
                    const std::string& preTutorialType = "");
  void HideTutorial(const std::string& type, bool waitForShow, float waitDuration, bool finish);
  bool IsFinished(const std::string& type) const;
  void SetFinished(const std::string& type);
  bool IsWaiting(const std::string& type) const;
  void HideAllTutorials();
  void ClearWaits() { waits.clear(); }
  void ClearAll();
  bool isTouchUI() const { return m_isTouchUI; }

  void Update() override;
  void OnDestroy() override { ClearAll(); }

 protected:
  void Init() override {}

 private:
  void Show(const Item& item, ETutorialHideType hideType, bool waitForShow, float waitDuration,
            const std::string& preTutorialType);
  void Hide(const Item& item, bool waitForShow, float waitDuration, bool finish);
  void UpdateWaitTutorals();
  void AutoHideTutorials();
  static bool IsEmptyType(const std::string& type) { return type.empty() || type == BaseTutorialType::None; }

  std::map<std::string, Item> items;
  std::vector<Item> waits;
  std::vector<Item> tmps;
  bool m_isTouchUI = false;
};

}  // namespace Kel
