// The pointer helper of the core services, driven through the UI's event system.
#include <gtest/gtest.h>

#include "core/helpers/DynamicEventHelper.h"
#include "engine/ui/Image.h"
#include "tests/ui/UIFrameworkFixture.h"

namespace uitest {
namespace {

using Lines = std::vector<std::string>;
using PointerHelpersTest = UIFrameworkTest;

TEST_F(PointerHelpersTest, DynamicEventHelperForwardsPointerEventsWithItsObject) {
  eng::GameObject* box = eng::GameObject::Create("Box");
  box->transform()->SetParent(root->GetLayerByIndex(1), false);
  eng::RectTransform::Ensure(box)->SetSizeDelta({200, 200});
  box->AddComponent<eng::Image>();
  Kel::DynamicEventHelper* helper = Kel::DynamicEventHelper::Get(box);
  ASSERT_EQ(Kel::DynamicEventHelper::Get(box), helper) << "one helper per object";
  Lines seen;
  // Builds a handler that adds its own label to seen. An event that arrives with another object
  // gets " (wrong object)" added to its line, so the list comparisons below fail instead of
  // letting it pass.
  auto note = [&](const char* what) {
    return [&seen, what, box](eng::GameObject* go, eng::PointerEventData&) {
      seen.push_back(std::string(what) + (go == box ? "" : " (wrong object)"));
    };
  };
  helper->onEnter = note("enter");
  helper->onExit = note("exit");
  helper->onDown = note("down");
  helper->onUp = note("up");
  helper->onClick = note("click");
  helper->onDragBegin = note("begin");
  helper->onDrag = note("drag");
  helper->onDragEnd = note("end");
  // This listener is expected to stay silent: if it ran, "entry" would appear in the list compared
  // after the tap.
  helper->AddEntry(eng::EventTriggerType::PointerClick).AddListener([&](eng::BaseEventData&) {
    seen.push_back("entry");
  });

  Tap(375, 667);
  EXPECT_EQ(seen, (Lines{"enter", "down", "up", "click"})) << "the trigger's own entries are not run";
  seen.clear();
  engine.input().Feed(eng::InputEvent::MouseMove(375, 667));
  engine.input().Feed(eng::InputEvent::MouseButtonDown(0));
  Frame();
  // Moving 45 units sideways with the button held turns the press into a drag, and this single
  // move must produce both "begin" and "drag".
  engine.input().Feed(eng::InputEvent::MouseMove(420, 667));
  Frame();
  engine.input().Feed(eng::InputEvent::MouseButtonUp(0));
  Frame();
  // Enter, down and up lines are left out because only the drag sequence matters here, but a line
  // marked as wrong is kept whatever its event, so a bad object still breaks the comparison.
  Lines drag;
  for (const std::string& line : seen)
    if (line == "begin" || line == "drag" || line == "end" || line.find("wrong") != std::string::npos)
      drag.push_back(line);
  EXPECT_EQ(drag, (Lines{"begin", "drag", "end"}));
}

}  // namespace
}  // namespace uitest
