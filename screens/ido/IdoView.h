#pragma once
#include "engine/object/Ref.h"
#include "screens/views/GamePageView.h"

namespace eng {
class Button;
class RichText;
class Text;
}  // namespace eng

namespace Kel {

class GameTutorialGroup;
class IdoMediator;

// The page over the idle world: settings and the way back to making at the top left, the
// gold, wood and stone at the top right, and the idle world's guides.
class IdoView : public GamePageView<IdoView, IdoMediator> {
 public:
  static constexpr const char* kFullTypeName = "Kel.IdoView";
  static constexpr const char* AB_NAME = "Level";
  static constexpr const char* VIEW_NAME = "idoView";

  const char* FullTypeName() const override { return kFullTypeName; }
  void BindUI() override;

  eng::Ref<eng::Button> m_btn_set;
  eng::Ref<eng::Button> m_btn_diy;  // carries the animator that calls the player back to making
  eng::Ref<eng::Text> m_lbl_gold;
  eng::Ref<eng::RichText> m_lbl_wood;
  eng::Ref<eng::RichText> m_lbl_stone;
  eng::Ref<GameTutorialGroup> m_tutorial;  // registers the page's guides itself
};

}  // namespace Kel
