/*
 * Checks that objects in the world get pointer events through a raycaster on the camera, that UI
 * in front keeps the press, and that the event mask selects layers. A recorder on a cube writes
 * the events it gets to a shared list, which the tests read after simulated taps and drags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

// The recorder is created by AddComponent without arguments, so it finds the running test's list
// through this pointer. It is null outside a test.
std::vector<std::string>* g_worldEvents = nullptr;

class WorldPressRecorder : public Behaviour, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
  ENG_TYPE(WorldPressRecorder, Behaviour)
 public:
  void OnPointerDown(PointerEventData& d) override {
    Log("down");
    camera = d.pressEventCamera();
  }
  void OnBeginDrag(PointerEventData&) override { Log("begin"); }
  void OnDrag(PointerEventData&) override { Log("drag"); }
  Camera* camera = nullptr;

 private:
  void Log(const std::string& what) {
    // The null check lets a recorder outlive the list: an event that comes after TearDown is
    // dropped.
    if (g_worldEvents) g_worldEvents->push_back(gameObject()->name() + "." + what);
  }
};
ENG_REGISTER(WorldPressRecorder) {}

// A camera at z -10 looking along +z at a unit box in the middle of the screen.
class PhysicsRaycasterTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    g_worldEvents = &events;
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    cube = GameObject::Create("Cube");
    cube->AddComponent<BoxCollider>();
    recorder = cube->AddComponent<WorldPressRecorder>();
  }
  // The list is a member of the fixture and goes with it, so the pointer must not stay set.
  void TearDown() override { g_worldEvents = nullptr; }

  std::vector<std::string> events;
  Camera* camera = nullptr;
  GameObject* cube = nullptr;
  WorldPressRecorder* recorder = nullptr;
};

TEST_F(PhysicsRaycasterTest, WorldObjectsGetPointerEventsOnlyThroughARaycasterAndBehindTheUI) {
  Tap(375, 667);
  EXPECT_TRUE(events.empty()) << "no raycaster: the world is not hit";

  camera->gameObject()->AddComponent<PhysicsRaycaster>();
  Tap(375, 667);
  // A tap does not move the pointer, so there is a press but no drag.
  EXPECT_EQ(events, std::vector<std::string>{"Cube.down"});
  EXPECT_EQ(recorder->camera, camera);
  Tap(40, 40);
  EXPECT_EQ(events.size(), 1u) << "beside the cube";

  Box("Panel", {375, 667}, {200, 200});
  Tap(375, 667);
  EXPECT_EQ(events.size(), 1u) << "a UI element in front takes the press";
}

TEST_F(PhysicsRaycasterTest, TheEventMaskLeavesLayersOut) {
  auto* raycaster = camera->gameObject()->AddComponent<PhysicsRaycaster>();
  cube->SetLayer(5);
  // Clears the bit of layer 5 alone; the cube is on that layer and is no longer hit. The second
  // mask has only that bit and lets it through again.
  raycaster->SetEventMask(~(1 << 5));
  Tap(375, 667);
  EXPECT_TRUE(events.empty());
  raycaster->SetEventMask(1 << 5);
  Move(375, 667);
  Down();
  Frame();
  // One move of 45 to the right is enough to begin the drag and to deliver its first drag event,
  // in that order.
  Move(420, 667);
  Frame();
  Up();
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"Cube.down", "Cube.begin", "Cube.drag"}));
}

}  // namespace
}  // namespace eng
