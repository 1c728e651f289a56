#pragma once
#include "engine/object/Ref.h"
#include "screens/views/GamePageView.h"

namespace eng {
class Button;
class InputField;
}  // namespace eng

namespace Kel {

class GameManagerMediator;

// The testers' panel: four amount boxes (coins, diamonds, wood, stone) with the button that
// adds them, the level box with the button that goes there, the ad switch (a button with
// the looks "kg_s" on and "kg_ns" off) and the close button.
class GameManagerView : public GamePageView<GameManagerView, GameManagerMediator> {
 public:
  static constexpr const char* kFullTypeName = "Kel.GameManagerView";
  static constexpr const char* AB_NAME = "GameManager";
  static constexpr const char* VIEW_NAME = "gameManagerView";

  const char* FullTypeName() const override { return kFullTypeName; }
  void BindUI() override;

  eng::Ref<eng::Button> m_btn_level_up;
  eng::Ref<eng::Button> m_btn_account_up;
  eng::Ref<eng::InputField> m_InputFieldCoins;
  eng::Ref<eng::InputField> m_InputFieldDiamond;
  eng::Ref<eng::InputField> m_InputFieldWood;
  eng::Ref<eng::InputField> m_InputFieldStone;
  eng::Ref<eng::InputField> m_InputFieldLevel;
  eng::Ref<eng::Button> m_btn_ad;
  eng::Ref<eng::Button> m_btn_close;
};

}  // namespace Kel
