/*
 * Checks that widgets can be built from data: each class name listed here is looked up in the type
 * registry, and a JSON panel with nested widgets is loaded, copied under the fixture's canvas and
 * run for one frame before its fields are read back. The JSON in kPanel and the numbers expected
 * from the copy belong together, so a value changed in one has to be changed in the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/currency/UICurrencyCollect.h"
#include "ui/widgets/joystick/QvJoystick.h"
#include "ui/widgets/progress/QvImageCountDown.h"
#include "ui/widgets/tabs/QvTabListCtrl.h"

namespace widgettest {
namespace {

class WidgetTemplateTest : public WidgetTest {};

TEST_F(WidgetTemplateTest, EveryWidgetIsRegisteredByName) {
  const char* concrete[] = {"KivImage", "QvBgImgButton", "QvColorButton", "QvScaleButton", "QvButtonMoveEffect",
                            "QvButtonRotateEffect", "QvButtonScaleEffect", "QvAudio", "QvGrey", "QvLongTouchButton",
                            "QvDoubleClick", "QvDragable", "QvDropable", "QvDragable3d", "QvRawImgRefObj",
                            "QvJoystick", "QvProgressBar", "QvDynamicNodeProg", "QvImageCountDown", "QvRingMarker",
                            "QvTabCRLike", "QvTabListCtrl", "QvSwichPage", "QvObjLoopShow", "QvFrameImg",
                            "QvTextChange", "QvTypewriterEffect", "PlayerHud", "UICurrencyCollect"};
  for (const char* name : concrete) {
    const eng::TypeInfo* type = eng::TypeRegistry::Instance().Find(name);
    // Stops the test at the first missing name, because type is dereferenced next; the creatable
    // check below only records a failure and lets the loop go on.
    ASSERT_TRUE(type) << name;
    EXPECT_TRUE(type->creatable()) << name;
  }
  // These two must still be found by name; only creating them directly is ruled out.
  for (const char* name : {"TipMgr", "SliderTipMgr"}) {
    const eng::TypeInfo* type = eng::TypeRegistry::Instance().Find(name);
    ASSERT_TRUE(type) << name;
    EXPECT_FALSE(type->creatable()) << name << " is filled in by a subclass";
  }
}

// A reference names an object in the template, and "component" picks one of its components;
// without it, as in selectTabList, the object itself is meant. Knob refers to its own parent Bg,
// and the panel's lists refer to children that come later in the text. expCurve is left out on
// purpose, so that its default can be checked.
const char* kPanel = R"({
  "name": "Panel",
  "components": [{"$type": "RectTransform", "sizeDelta": [750, 1334]},
                 {"$type": "QvTabListCtrl", "initSelectIndex": 1,
                  "tabBtnList": [{"$ref": "TabA", "component": "Button"}, {"$ref": "TabB", "component": "Button"}],
                  "selectTabList": [{"$ref": "PageA"}, {"$ref": "PageB"}]},
                 {"$type": "UICurrencyCollect", "cnt": 7, "currencyExpType": 1, "flyType": 2, "endScale": 0.5,
                  "flyCurve": [{"time": 0, "value": 1}, {"time": 1, "value": 0}],
                  "collectTarget": {"$ref": "PageB", "component": "Transform"}}],
  "children": [
    {"name": "Bg", "components": [{"$type": "RectTransform", "sizeDelta": [240, 240]}],
     "children": [{"name": "Knob", "components": [
       {"$type": "RectTransform", "sizeDelta": [60, 60]},
       {"$type": "QvJoystick", "dir": 2, "relocateSpeed": 8, "bg": {"$ref": "Bg", "component": "RectTransform"}}]}]},
    {"name": "Count", "components": [{"$type": "Text"}, {"$type": "QvImageCountDown", "seconds": 3, "interval": 0.5}]},
    {"name": "TabA", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"}]},
    {"name": "TabB", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"}]},
    {"name": "PageA"}, {"name": "PageB"}
  ]
})";

TEST_F(WidgetTemplateTest, ATemplateCarriesWidgetsWithTheirSettings) {
  auto tpl = eng::TemplateLoader::Load(kPanel, "panel");
  ASSERT_TRUE(tpl);
  eng::GameObject* panel = eng::GameObject::Instantiate(tpl.get(), canvasObject->transform());
  Frame();

  auto* stick = panel->transform()->Find("Bg/Knob")->GetComponent<Kel::QvJoystick>();
  ASSERT_TRUE(stick);
  // Enum settings are plain numbers in the template: dir 2 reads back as Both, and further down
  // currencyExpType 1 as kExpo and flyType 2 as kLine.
  EXPECT_EQ(stick->dir, Kel::JoystickDir::Both);
  EXPECT_FLOAT_EQ(stick->relocateSpeed, 8);
  // Half of Bg's width of 240, so the bg reference must have been resolved before the stick
  // measured it.
  EXPECT_FLOAT_EQ(stick->m_radius, 120) << "from the copy's own background";

  auto* counter = panel->transform()->Find("Count")->GetComponent<Kel::QvImageCountDown>();
  EXPECT_EQ(counter->seconds, 3);
  // One divided by the template's 3 seconds; any other value for seconds at the time of waking
  // would give a different share.
  EXPECT_FLOAT_EQ(counter->m_a, 1.0f / 3) << "woke with its settings";
  EXPECT_TRUE(counter->m_text);

  auto* tabs = panel->GetComponent<Kel::QvTabListCtrl>();
  ASSERT_EQ(tabs->selectTabList.size(), 2u);
  // initSelectIndex 1 counts from zero, so the second page, PageB, is shown and PageA is switched
  // off.
  EXPECT_FALSE(panel->transform()->Find("PageA")->gameObject()->activeSelf());
  EXPECT_TRUE(panel->transform()->Find("PageB")->gameObject()->activeSelf());
  EXPECT_EQ(tabs->tabBtnList[1]->onClick().listenerCount(), 1);

  auto* coins = panel->GetComponent<Kel::UICurrencyCollect>();
  EXPECT_EQ(coins->cnt, 7);
  EXPECT_EQ(coins->currencyExpType, Kel::CurrencyExpType::kExpo);
  EXPECT_EQ(coins->flyType, Kel::EnumFlyType::kLine);
  EXPECT_FLOAT_EQ(coins->endScale, 0.5f);
  ASSERT_EQ(coins->flyCurve.size(), 2u);
  EXPECT_FLOAT_EQ(coins->flyCurve[0].value, 1);
  EXPECT_EQ(coins->collectTarget.get(), panel->transform()->Find("PageB")) << "references point into the copy";
  ASSERT_EQ(coins->expCurve.size(), 2u) << "curves not in the template keep their two keys";
}

}  // namespace
}  // namespace widgettest
