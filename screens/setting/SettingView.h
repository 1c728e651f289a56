#pragma once
#include "engine/object/Ref.h"
#include "screens/views/GamePageView.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace Kel {

class SettingMediator;

// The settings window: switches for music, sound effects and vibration, each a button with
// the two looks "kg_s" (on) and "kg_ns" (off) below it, a close button and the testers'
// door to the test panel on the title bar.
class SettingView : public GamePageView<SettingView, SettingMediator> {
 public:
  static constexpr const char* kFullTypeName = "Kel.SettingView";
  static constexpr const char* AB_NAME = "Setting";
  static constexpr const char* VIEW_NAME = "settingView";

  const char* FullTypeName() const override { return kFullTypeName; }
  void BindUI() override;

  eng::Ref<eng::Button> m_btn_bgm;
  eng::Ref<eng::Button> m_btn_sound;
  eng::Ref<eng::Button> m_btn_zd;
  eng::Ref<eng::Button> m_btn_close;
  eng::Ref<eng::Button> m_btn_gm;
  // The music switch's two looks; the screen finds every switch's looks below it by name.
  eng::Ref<eng::Image> m_kg_s;
  eng::Ref<eng::Image> m_kg_ns;
};

}  // namespace Kel
