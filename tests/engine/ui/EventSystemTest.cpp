/*
 * Drives the event system with simulated mouse and touch input and checks which handlers are
 * called, in what order and with what effect on widgets. Input is queued by Move, Down and Up and
 * takes effect when Frame runs, while Tap covers a full press and release. Recorder components
 * append "<object>.<event>" strings to the fixture's list through g_events, and Take hands the
 * list over and empties it. Positions of boxes under the canvas are screen pixels from the bottom
 * left, and those of nested boxes start at the parent's corner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

// Points at the running test's list and is null between tests, so recorders check it before
// writing.
std::vector<std::string>* g_events = nullptr;

// Writes "<object>.<event>" for the pointer events it handles.
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
  ENG_TYPE(PointerRecorder, Behaviour)
 public:
  void OnPointerEnter(PointerEventData&) override { Log("enter"); }
  void OnPointerExit(PointerEventData&) override { Log("exit"); }
  void OnPointerDown(PointerEventData&) override { Log("down"); }
  void OnPointerUp(PointerEventData&) override { Log("up"); }
  // The click count is part of the text, so a double tap reads "click2".
  void OnPointerClick(PointerEventData& d) override { Log("click" + std::to_string(d.clickCount)); }

 protected:
  void Log(const std::string& what) {
    if (g_events) g_events->push_back(gameObject()->name() + "." + what);
  }
};
ENG_REGISTER(PointerRecorder) {}

// Inherits the pointer events as well, so one object can show how presses and drags interleave.
class DragRecorder : public PointerRecorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENG_TYPE(DragRecorder, PointerRecorder)
 public:
  void OnBeginDrag(PointerEventData&) override { Log("begin"); }
  void OnDrag(PointerEventData&) override { Log("drag"); }
  void OnEndDrag(PointerEventData&) override { Log("end"); }
};
ENG_REGISTER(DragRecorder) {}

class DropRecorder : public Behaviour, public IDropHandler {
  ENG_TYPE(DropRecorder, Behaviour)
 public:
  void OnDrop(PointerEventData& d) override {
    // Names the dragged object as well as the receiver, as in "Slot.drop:Item".
    if (g_events) g_events->push_back(gameObject()->name() + ".drop:" + d.pointerDrag->name());
  }
};
ENG_REGISTER(DropRecorder) {}

class EventSystemTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    g_events = &events;
  }
  // Runs before the fixture's members are destroyed, so a recorder called during the later
  // teardown cannot write to a dead list.
  void TearDown() override { g_events = nullptr; }
  // Leaves an empty list behind, so the next check sees just what happened since this one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(EventSystemTest, MouseTapSendsEnterDownUpClickToTheNearestHandlers) {
  GameObject* panel = Box("Panel", {375, 667}, {300, 300})->gameObject();
  panel->AddComponent<PointerRecorder>();
  // The icon sits at the panel's centre, right under the pointer, so the events have to climb to
  // the panel.
  Box("Icon", {150, 150}, {50, 50}, panel);  // no handler of its own
  Move(375, 667);
  Down();
  Frame();
  Up();
  Frame();
  EXPECT_EQ(Take(), (Events{"Panel.enter", "Panel.down", "Panel.up", "Panel.click1"}));
  Move(10, 10);
  Frame();
  EXPECT_EQ(Take(), (Events{"Panel.exit"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereGivesNoClickAndDoubleTapsCount) {
  GameObject* a = Box("A", {200, 667}, {100, 100})->gameObject();
  GameObject* b = Box("B", {500, 667}, {100, 100})->gameObject();
  a->AddComponent<PointerRecorder>();
  b->AddComponent<PointerRecorder>();
  Move(200, 667);
  Down();
  Frame();
  Move(500, 667);
  Frame();
  Up();
  Frame();
  // The release goes to A, which took the press, but there is no click because the pointer is over
  // B by then. A is left before B is entered.
  EXPECT_EQ(Take(), (Events{"A.enter", "A.down", "A.exit", "B.enter", "A.up"}));

  Tap(500, 667);
  Tap(500, 667);
  const Events e = Take();
  ASSERT_FALSE(e.empty());
  // The two taps follow closely enough to count as a pair, and the last event carries the count of
  // 2.
  EXPECT_EQ(e.back(), "B.click2");
}

TEST_F(EventSystemTest, EnterAndExitWalkOnlyTheChangedPartOfTheHierarchy) {
  GameObject* parent = Box("Parent", {375, 667}, {400, 400})->gameObject();
  parent->AddComponent<PointerRecorder>();
  // The parent's left edge is at 175 and its bottom at 467, so Left is centred at (275, 667) and
  // Right at (475, 667).
  GameObject* left = Box("Left", {100, 200}, {100, 100}, parent)->gameObject();
  GameObject* right = Box("Right", {300, 200}, {100, 100}, parent)->gameObject();
  left->AddComponent<PointerRecorder>();
  right->AddComponent<PointerRecorder>();
  Move(275, 667);  // over Left
  Frame();
  // Entering runs from the child up to the parent.
  EXPECT_EQ(Take(), (Events{"Left.enter", "Parent.enter"}));
  Move(475, 667);  // over Right: the parent stays entered
  Frame();
  EXPECT_EQ(Take(), (Events{"Left.exit", "Right.enter"}));
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
  Move(5, 5);
  Frame();
  EXPECT_EQ(Take(), (Events{"Right.exit", "Parent.exit"}));
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DragPastTheThresholdBeginsDragsDropsAndEnds) {
  GameObject* item = Box("Item", {200, 600}, {100, 100})->gameObject();
  item->AddComponent<DragRecorder>();
  GameObject* slot = Box("Slot", {500, 600}, {100, 100})->gameObject();
  slot->AddComponent<DropRecorder>();
  Move(200, 600);
  Down();
  Frame();
  Move(205, 600);  // under the 10-pixel threshold
  Frame();
  // 100 pixels from the press, this passes the threshold and also leaves the item, which ends at x
  // 250. The exit therefore comes before the drag begins.
  Move(300, 600);
  Frame();
  Move(500, 600);
  Frame();
  Up();
  Frame();
  // One drag event comes from each of the two moves past the threshold. On release the order is
  // up, drop, then end, so the drop target is told before the source finishes.
  EXPECT_EQ(Take(), (Events{"Item.enter", "Item.down", "Item.exit", "Item.begin", "Item.drag", "Item.drag",
                            "Item.up", "Slot.drop:Item", "Item.end"}));
}

TEST_F(EventSystemTest, TouchesEnterOnPressAndExitOnRelease) {
  GameObject* box = Box("Box", {375, 667}, {200, 200})->gameObject();
  box->AddComponent<PointerRecorder>();
  // The touch id 3 also serves as the pointer id in the queries below.
  engine.input().Feed(InputEvent::TouchEvent(3, TouchPhase::Began, 375, 667));
  Frame();
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject(3));
  engine.input().Feed(InputEvent::TouchEvent(3, TouchPhase::Ended, 375, 667));
  Frame();
  EXPECT_EQ(Take(), (Events{"Box.enter", "Box.down", "Box.up", "Box.click1", "Box.exit"}));
  // A finger that has lifted no longer hovers, so its pointer data is dropped after the exit is
  // sent.
  EXPECT_EQ(eventSystem->GetPointerData(3), nullptr);
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
  Image* image = Box("Button", {375, 667}, {200, 80});
  auto* button = image->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  Tap(375, 667);
  EXPECT_EQ(clicks, 1);
  // Clicking a button also selects it.
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());

  // The button's own flag stays true here, so the group alone must be enough to block clicks and
  // show the Disabled state.
  image->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap(375, 667);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  image->gameObject()->GetComponent<CanvasGroup>()->SetInteractable(true);
  // Now the reverse case: the group allows interaction and the button's own flag refuses it.
  button->SetInteractable(false);
  Tap(375, 667);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventTriggerRunsItsEntriesAndGetsUpdateSelected) {
  GameObject* go = Box("Trigger", {375, 667}, {100, 100})->gameObject();
  auto* trigger = go->AddComponent<EventTrigger>();
  trigger->AddEntry(EventTriggerType::PointerClick).AddListener([&](BaseEventData&) { events.push_back("click"); });
  trigger->AddEntry(EventTriggerType::PointerDown).AddListener([&](BaseEventData&) { events.push_back("down"); });
  trigger->AddEntry(EventTriggerType::UpdateSelected).AddListener([&](BaseEventData&) { events.push_back("update"); });
  trigger->AddEntry(EventTriggerType::Select).AddListener([&](BaseEventData&) { events.push_back("select"); });
  Tap(375, 667);
  // There is no "select" here, as a tap does not select an object that merely has an EventTrigger.
  EXPECT_EQ(Take(), (Events{"down", "click"}));
  eventSystem->SetSelectedGameObject(go);
  Frame();
  // Select is sent ahead of the update that the frame gives to the selected object.
  EXPECT_EQ(Take(), (Events{"select", "update"}));
}

TEST_F(EventSystemTest, SliderReportsChangesFromCodeAndFromDragging) {
  RectTransform* track = Rect(canvasObject, "Slider", {375, 667}, {400, 40});
  auto* slider = track->gameObject()->AddComponent<Slider>();
  track->gameObject()->AddComponent<Image>();
  RectTransform* area = Rect(track->gameObject(), "FillArea", {0, 0}, {0, 0});
  // The area stretches over the track, which lets the fill's anchors stand for fractions of the
  // track.
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  RectTransform* fill = Rect(area->gameObject(), "Fill", {0, 0}, {0, 0});
  slider->SetFillRect(fill);
  std::vector<float> values;
  slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });

  slider->SetValue(0.25f);
  EXPECT_EQ(values, std::vector<float>{0.25f});
  // The slider shows its value by moving the fill's right anchor, so 0.25 covers the left quarter.
  EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1));
  slider->SetValueWithoutNotify(0.5f);
  // The count is still 1, so the silent setter told no listener.
  EXPECT_EQ(values.size(), 1u);

  // A press at three quarters of the track, then a drag to its end (clamped at 1).
  Move(175 + 300, 667);
  Down();
  Frame();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  // The track spans x 175 to 575. The press at 475 gave 300 / 400 = 0.75, and 700 lies beyond the
  // end.
  Move(700, 667);
  Frame();
  Up();
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_FLOAT_EQ(values.back(), 1.0f);

  slider->SetWholeNumbers(true);
  slider->SetMaxValue(10);
  // With whole numbers on, 3.4 is rounded to 3, well inside the new maximum of 10.
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
}

TEST_F(EventSystemTest, ToggleGroupKeepsOneOn) {
  auto* group = canvasObject->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    Image* img = Box("T" + std::to_string(i), {100.0f + 200 * i, 300}, {100, 100});
    auto* t = img->gameObject()->AddComponent<Toggle>();
    // The first toggle is switched on silently and before it joins the group, so the group starts
    // with one on.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    // The index is captured by value, since the loop variable is gone by the time the listener
    // runs.
    t->onValueChanged().AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Tap(300, 300);
  // The toggles are centred at x 100, 300 and 500, so this tap hits the second. The old one
  // reports off before the new one reports on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  Tap(300, 300);  // the last one on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  // With this allowed, a tap on the last active toggle may leave the group with none on.
  group->SetAllowSwitchOff(true);
  Tap(300, 300);
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(EventSystemTest, ScrollRectDragsClampsAndPassesEventsToIt) {
  RectTransform* view = Rect(canvasObject, "View", {375, 667}, {300, 400});
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);
  RectTransform* content = Rect(view->gameObject(), "Content", {0, 0}, {300, 1000});
  // Anchored along the view's top edge with the pivot at its own top, the content shows its start
  // at y 0, and a larger y scrolls towards the end. A zero width delta makes it as wide as the
  // view.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 1000});
  content->SetAnchoredPosition({0, 0});
  scroll->SetContent(content);
  // An item inside catches presses but handles no drags: the drag reaches the scroll view.
  GameObject* item = Box("Item", {150, -100}, {300, 100}, content->gameObject())->gameObject();
  item->GetComponent<RectTransform>()->SetAnchorMin({0, 1});
  item->GetComponent<RectTransform>()->SetAnchorMax({0, 1});
  item->AddComponent<PointerRecorder>();
  Frame();
  // A position of 1 means the top and 0 the bottom.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  // The drag starts where it passes the threshold and follows the pointer from there.
  Move(375, 600);
  Down();
  Frame();
  // 11 pixels pass the threshold, so the drag counts from 611, and the move to 911 shifts the
  // content by 300.
  Move(375, 611);
  Frame();
  Move(375, 911);
  Frame();
  Up();
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);  // dragged up by 300
  Move(375, 500);
  Down();
  Frame();
  Move(375, 511);
  Frame();
  // This asks for 800 more on top of 300, but content of 1000 in a view of 400 can scroll by 600
  // at most.
  Move(375, 1311);
  Frame();
  Up();
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);  // clamped at the bottom of the content
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  // Half of the 600-pixel range is 300.
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
}

// The search begins at the given object and climbs, so middle, which has no handlers, is passed
// over.
TEST_F(EventSystemTest, GetEventHandlerFindsTheNearestAncestor) {
  GameObject* outer = Box("Outer", {375, 667}, {300, 300})->gameObject();
  outer->AddComponent<DragRecorder>();
  GameObject* middle = Box("Middle", {150, 150}, {200, 200}, outer)->gameObject();
  GameObject* inner = Box("Inner", {100, 100}, {100, 100}, middle)->gameObject();
  inner->AddComponent<PointerRecorder>();
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IDragHandler>(inner), outer);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(inner), inner);
  // A disabled component does not count as a handler. The click search then reaches outer, whose
  // DragRecorder inherits the click interface.
  inner->GetComponent<PointerRecorder>()->SetEnabled(false);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(inner), outer);
  // Nothing in this chain accepts drops, so the search runs out of parents and gives null.
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IDropHandler>(inner), nullptr);
}

}  // namespace
}  // namespace eng
