/*
 * Checks the two listener components that turn engine pointer events into assignable callbacks.
 * Boxes are placed on a UI layer and receive simulated taps and drags, so events travel through
 * input, raycast and event system before they reach a callback. One test also passes drag events
 * from a listener up to a scroll view.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "ui/widgets/EventListener.h"
#include "ui/widgets/EventTriggerListener.h"

namespace uitest {
namespace {

using Kel::EventListener;
using Kel::EventTriggerListener;

// A target with a member function, used to test that a callback can be found again by its object
// and method.
struct Counter {
  int clicks = 0;
  void OnClick(eng::GameObject*, eng::PointerEventData&) { ++clicks; }
};

class ListenerTest : public UIFrameworkTest {
 protected:
  // The Image gives the box something for pointer raycasts to hit. No position is set, so boxes
  // put directly on the layer are centred and a tap at (375, 667) reaches them.
  eng::GameObject* Box(const std::string& name, eng::GameObject* parent, eng::Vector2 size) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    eng::RectTransform::Ensure(go)->SetSizeDelta(size);
    go->AddComponent<eng::Image>();
    return go;
  }
  eng::GameObject* layer() { return root->GetLayerByIndex(1)->gameObject(); }
};

TEST_F(ListenerTest, AssignCombineAndRemoveBySameTargetAndMethod) {
  eng::GameObject* go = Box("Box", layer(), {200, 200});
  EventListener* listener = EventListener::Get(go);
  EXPECT_EQ(EventListener::Get(go), listener);
  Counter a, b;
  int lambda = 0;
  listener->onClick = [&](eng::GameObject* target, eng::PointerEventData&) {
    EXPECT_EQ(target, go);
    ++lambda;
  };
  // Plain assignment drops the lambda set above, while += on the next line adds to what is there.
  // The lambda's counter must therefore stay at 0.
  listener->onClick = EventListener::VoidDelegate::Callback(&a, &Counter::OnClick);  // replaces
  listener->onClick += EventListener::VoidDelegate::Callback(&b, &Counter::OnClick);
  Tap(375, 667);
  EXPECT_EQ(lambda, 0);
  EXPECT_EQ(a.clicks, 1);
  EXPECT_EQ(b.clicks, 1);
  // This is a newly built callback, not the stored one; it matches because target and method are
  // the same. The second tap then leaves a at 1 and takes b to 2.
  listener->onClick -= EventListener::VoidDelegate::Callback(&a, &Counter::OnClick);
  Tap(375, 667);
  EXPECT_EQ(a.clicks, 1);
  EXPECT_EQ(b.clicks, 2);
  // Kinds without a callback do nothing (enter, exit, drags here).
  EXPECT_FALSE(listener->onEnter);
}

TEST_F(ListenerTest, PassEventReachesTheScrollViewAboveIntermediateParents) {
  eng::GameObject* view = Box("View", layer(), {400, 400});
  auto* scroll = view->AddComponent<eng::ScrollRect>();
  eng::GameObject* content = Box("Content", view, {400, 1200});
  scroll->SetContent(eng::RectTransform::Of(content));
  scroll->SetHorizontal(false);
  eng::GameObject* row = Box("Row", content, {400, 100});  // handles no drags
  eng::GameObject* item = Box("Item", row, {100, 100});
  // The item's own listener takes the drags, so the scroll view would not move unless the three
  // callbacks below pass begin, drag and end on. The row in between handles none of them and has
  // to be skipped.
  EventListener* listener = EventListener::Get(item);
  int passed = 0;
  listener->onDragBegin = [&](eng::GameObject* go, eng::PointerEventData& d) {
    ++passed;
    EventListener::PassEvent<eng::IBeginDragHandler>(d, &eng::ExecuteEvents::BeginDrag, go);
  };
  listener->onDrag = [](eng::GameObject* go, eng::PointerEventData& d) {
    EventListener::PassEvent<eng::IDragHandler>(d, &eng::ExecuteEvents::Drag, go);
  };
  listener->onDragEnd = [](eng::GameObject* go, eng::PointerEventData& d) {
    EventListener::PassEvent<eng::IEndDragHandler>(d, &eng::ExecuteEvents::EndDrag, go);
  };
  Frame();
  const float before = eng::RectTransform::Of(content)->anchoredPosition().y;
  engine.input().Feed(eng::InputEvent::MouseMove(375, 667));
  engine.input().Feed(eng::InputEvent::MouseButtonDown(0));
  Frame();
  // One move per frame, so the pointer travels 93 units in three steps. The check below asks for
  // more than 50, which leaves room for travel used up before the drag starts.
  for (float y : {680.0f, 720.0f, 760.0f}) {
    engine.input().Feed(eng::InputEvent::MouseMove(375, y));
    Frame();
  }
  engine.input().Feed(eng::InputEvent::MouseButtonUp(0));
  Frame();
  // Three moves belong to one press, so the drag begins once.
  EXPECT_EQ(passed, 1);
  EXPECT_GT(eng::RectTransform::Of(content)->anchoredPosition().y, before + 50);

  // With no handling ancestor, or no parent, passing does nothing.
  eng::PointerEventData data(eng::EventSystem::current());
  eng::GameObject* lone = eng::GameObject::Create("Lone");
  EventListener::PassEvent<eng::IDragHandler>(data, &eng::ExecuteEvents::Drag, lone);
  // The item has ancestors, but none of them handles a drop, so the search ends without a call.
  EventListener::PassEvent<eng::IDropHandler>(data, &eng::ExecuteEvents::Drop, item);
}

TEST_F(ListenerTest, EventTriggerListenerCallsWithItsObject) {
  eng::GameObject* go = Box("Box", layer(), {200, 200});
  EventTriggerListener* listener = EventTriggerListener::Get(go);
  EXPECT_EQ(EventTriggerListener::Get(go), listener);
  std::vector<std::string> seen;
  // Builds a callback that logs its label. It holds seen by reference, so the vector must outlive
  // the listener's use of it, and it checks that the listener hands over its own object.
  auto record = [&](const char* what) {
    return [&seen, what, go](eng::GameObject* target) {
      EXPECT_EQ(target, go);
      seen.push_back(what);
    };
  };
  listener->onEnter = record("enter");
  listener->onDown = record("down");
  listener->onUp = record("up");
  listener->onClick = record("click");
  listener->onSelect = record("select");
  listener->onUpdateSelect = record("update");
  Tap(375, 667);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "click"}));
  // Selection is set from code, since the tap above logged no "select". The following frame adds
  // "update", which is why "select" is looked for one place before the end.
  eng::EventSystem::current()->SetSelectedGameObject(go);
  Frame();
  EXPECT_EQ(seen.back(), "update");
  EXPECT_EQ(seen[seen.size() - 2], "select");
}

}  // namespace
}  // namespace uitest
