#pragma once
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Button;
class Text;
class Transform;
}  // namespace eng

namespace Kel::Game {

// A dialog of the dialog factory: title, content and up to two buttons with actions.
class Alter : public eng::Behaviour {
  ENG_TYPE(Alter, eng::Behaviour)

 public:
  using Action = std::function<void()>;

  void Awake() override;
  // A button without an action is hidden; one with an action runs it, then closes.
  void Bind(const std::string& title, const std::string& ctx, Action sure, Action cancel, const std::string& txtSure,
            const std::string& txtCancel);
  void Close();

  eng::Ref<eng::Transform> m_trans;
  eng::Ref<eng::Button> m_btnSure;
  eng::Ref<eng::Button> m_btnCancel;
  eng::Ref<eng::Text> m_txtSure;
  eng::Ref<eng::Text> m_txtCancel;
  eng::Ref<eng::Text> m_txtTitle;
  eng::Ref<eng::Text> m_txtCtx;
  Action m_actionSure;
  Action m_actionCancel;
};

}  // namespace Kel::Game
