#pragma once
#include <memory>
#include <string>

#include "ui/facade/GameMediator.h"
#include "ui/page/UIInfo.h"

namespace eng {
class GameObject;
}

namespace Kel {

class MakerTipsView;

// The maker choice: the four ways of making a toy, each open from a player level that the
// global table sets. Choosing an open one closes the page and asks the scene-state
// controller for that making method ("LoadDiyMethod" with its name). The page is built
// anew at each opening, so the locks show the level of that moment.
class MakerTipsMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "MakerTipsMediator";
  static const std::shared_ptr<UIInfo>& s_view();

  // Global rows whose value is the player level from which each method is open.
  static constexpr int SQUISHY_CONFIG_ID = 10004;
  static constexpr int CANDYFLOSS_CONFIG_ID = 10005;
  static constexpr int NANOTAPE_CONFIG_ID = 10006;
  static constexpr int GROOVE_CONFIG_ID = 10007;

  explicit MakerTipsMediator(eng::GameObject* viewComponent = nullptr) : GameMediator(NameMediator, viewComponent) {}

  // Shows the button's lock as the player's level asks (a button without a lock is shown
  // only once open); whether the method is open.
  bool DiyMethodIsOpen(int configId, eng::GameObject* btnObj);
  void ChooseMaker(bool isOpen, const std::string& makerName);
  void OnBtnClose();

  bool m_isSquishyOpen = false;
  bool m_isCandyFlossOpen = false;
  bool m_isNanoTapeOpen = false;
  bool m_isGrooveBoxOpen = false;
  std::shared_ptr<MakerTipsView> view;

 protected:
  void BindUIData() override;
};

}  // namespace Kel
