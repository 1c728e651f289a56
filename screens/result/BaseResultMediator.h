#pragma once
#include <memory>

#include "ui/facade/GameMediator.h"
#include "ui/page/UIInfo.h"

namespace Kel {

class ResultView;

// The result screen: it cheers the finished toy and its next button ends the mission and
// moves the game on ("TryNext" 0 on the game-context bus).
class BaseResultMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "ResultMediator";
  static const std::shared_ptr<UIInfo>& s_view();

  explicit BaseResultMediator(eng::GameObject* viewComponent = nullptr) : GameMediator(NameMediator, viewComponent) {}

  void NextLevel();
  void WinFocus() override;

  int m_multiple = 1;
  int m_reward = 50;
  int m_gold = 0;  // the player's gold when the page opened
  std::shared_ptr<ResultView> view;

 protected:
  void InitData() override;
  void BindUIEvent() override;
};

}  // namespace Kel
