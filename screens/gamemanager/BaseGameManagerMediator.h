#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/object/Ref.h"
#include "ui/facade/GameMediator.h"
#include "ui/page/UIInfo.h"

namespace eng {
class Button;
class InputField;
class Transform;
}  // namespace eng

namespace Kel {

class GameManagerView;

// The testers' panel, opened from the settings window's title: it adds coins, diamonds,
// wood and stone, jumps to a level and switches ads on or off, straight through the
// player's game data, which saves every change at once.
class BaseGameManagerMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "GameManagerMediator";
  static const std::shared_ptr<UIInfo>& s_view();

  explicit BaseGameManagerMediator(eng::GameObject* viewComponent = nullptr)
      : GameMediator(NameMediator, viewComponent) {}

  virtual void CloseUI();
  // Adds the four amounts (negative ones take away): coins and diamonds to the currency,
  // then wood, then stone. An empty box adds nothing; one that holds no whole number is
  // logged and adds nothing.
  virtual void UpAccount();
  // Makes the level box's number (1 for anything below 2) the current level and asks the
  // game manager to load it again; a box without a whole number is logged and changes
  // nothing.
  virtual void IntoLevel();
  virtual void AdSwitchClick();

  // Shows the switch's look "kg_s" when on and "kg_ns" when off; nothing without a switch.
  static void OpenClose(eng::Transform* trans, bool bl);
  // The box's text as a whole number in the 32-bit range (blanks around it and a sign
  // allowed); none for an empty box or any other text.
  static std::optional<int> ReadNumber(const std::string& text);

  std::shared_ptr<GameManagerView> view;

 protected:
  void InitData() override;
  void BindUIData() override;
  void BindUIEvent() override;

 private:
  void Bind(eng::Button* button, void (BaseGameManagerMediator::*action)());
  // The amount in the box named `what`: 0 when empty, and 0 with an error logged when it
  // holds no whole number.
  static int Amount(const eng::Ref<eng::InputField>& field, const char* what);
};

}  // namespace Kel
