/*
 * Drives the drag widgets with simulated presses, moves and releases, and checks what their
 * handlers receive. DragDropTest puts a dragable item and a drop zone on the canvas and records
 * the handlers' arguments in vectors, so a test can compare which object was passed and how often.
 * WorldDragTest puts a camera with a raycaster in front of a cube and compares the dragged cube
 * with a point worked out from the pointer's ray. A gesture runs Press, DragTo, Release, and end
 * handlers are checked only after the release.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/drag/QvDragable.h"
#include "ui/widgets/drag/QvDragable3d.h"
#include "ui/widgets/drag/QvDropable.h"
#include "ui/widgets/drag/QvRawImgRefObj.h"

namespace widgettest {
namespace {

// An item in a list at (200, 600) that drags out copies of an 80 × 80 template, and a drop
// zone at (550, 600).
class DragDropTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // copyPrefab gets a bare pointer, so the fixture holds the template for the whole test.
    copyTemplate = eng::GameObject::CreateDetached("Copy");
    eng::RectTransform::Ensure(copyTemplate.get())->SetSizeDelta({80, 80});
    copyTemplate->AddComponent<eng::Image>();
    // The list's lower left corner lies at (0, 0), as 375 - 750 / 2 and 667 - 1334 / 2 are both 0.
    // The item's place in the list is thus also its place on the screen.
    eng::GameObject* list = Rect("List", {375, 667}, {750, 1334})->gameObject();
    item = Box("Item", {200, 600}, {100, 100}, list)->gameObject()->AddComponent<Kel::QvDragable>();
    item->copyPrefab = copyTemplate.get();
    item->container = canvasObject->transform();
    item->beginHandler = [this](eng::GameObject* copy) { begun.push_back(copy); };
    item->dragingHandler = [this](eng::GameObject* copy) { dragged.push_back(copy); };
    item->endHandler = [this](eng::GameObject* copy) { ended.push_back(copy); };
    zone = Box("Zone", {550, 600}, {150, 150})->gameObject()->AddComponent<Kel::QvDropable>();
    zone->enterHandler = [this](eng::GameObject* go) { entered.push_back(go); };
    zone->exitHandler = [this](eng::GameObject* go) { exited.push_back(go); };
    zone->dropHandler = [this](eng::GameObject* go) { dropped.push_back(go); };
  }

  std::shared_ptr<eng::GameObject> copyTemplate;
  Kel::QvDragable* item = nullptr;
  Kel::QvDropable* zone = nullptr;
  std::vector<eng::GameObject*> begun, dragged, ended, entered, exited, dropped;
};

TEST_F(DragDropTest, TheCopyFollowsTheFingerAndTheZoneSeesTheItemItself) {
  Press(200, 600);
  DragTo(260, 600);
  ASSERT_EQ(begun.size(), 1u);
  eng::GameObject* copy = begun[0];
  // Tells later whether the copy still exists; after the release the bare pointer is good for
  // comparing addresses only.
  eng::Ref<eng::GameObject> copyRef(copy);
  EXPECT_EQ(copy->transform()->parent(), canvasObject->transform());
  // The copy stays under the finger, so if it blocked raycasts the zone beneath it could not be
  // hit.
  EXPECT_FALSE(copy->GetComponent<eng::CanvasGroup>()->blocksRaycasts());
  EXPECT_NEAR(copy->transform()->position().x, 260, 1e-3);
  EXPECT_NEAR(eng::RectTransform::Of(item->gameObject())->anchoredPosition().x, 200, 1e-6) << "the item stays";

  DragTo(550, 610);
  EXPECT_NEAR(copy->transform()->position().x, 550, 1e-3);
  EXPECT_NEAR(copy->transform()->position().y, 610, 1e-3);
  // The zone is handed the object the drag started on, while the item's own handlers get the copy.
  EXPECT_EQ(entered, std::vector<eng::GameObject*>{item->gameObject()});
  Release();
  EXPECT_EQ(dropped, std::vector<eng::GameObject*>{item->gameObject()});
  EXPECT_TRUE(console.Contains("List")) << "the dragged object's parent is written";
  EXPECT_EQ(ended, std::vector<eng::GameObject*>{copy});
  EXPECT_FALSE(copyRef) << "the copy is gone with the drag";
  EXPECT_EQ(dragged.size(), 2u) << "the drag that begins is also a drag step";
}

TEST_F(DragDropTest, LeavingTheZoneReportsTheItemAndDropsNothing) {
  Press(200, 600);
  DragTo(550, 600);
  // The zone spans 475 to 625 across and 525 to 675 upwards, so (300, 900) is well outside it.
  DragTo(300, 900);
  Release();
  EXPECT_EQ(entered.size(), 1u);
  EXPECT_EQ(exited, std::vector<eng::GameObject*>{item->gameObject()});
  EXPECT_TRUE(dropped.empty());
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(DragDropTest, WithoutATemplateDraggingDoesNothing) {
  item->copyPrefab = nullptr;
  // Compared at the end to show that no copy was left on the canvas.
  const int children = canvasObject->transform()->childCount();
  Press(200, 600);
  DragTo(260, 600);
  DragTo(550, 600);
  Release();
  EXPECT_TRUE(begun.empty());
  EXPECT_TRUE(dragged.empty());
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(canvasObject->transform()->childCount(), children);
}

// A camera at z -10 that lets the world take pointer events, looking at a unit cube.
class WorldDragTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    // The raycaster and the cube's collider go together: the ray needs a collider to hit before
    // the cube can get pointer events.
    cam->AddComponent<eng::PhysicsRaycaster>();
    cube = eng::GameObject::Create("Cube");
    cube->AddComponent<eng::BoxCollider>();
  }
  // Where the pointer's ray meets the plane z = 0.
  eng::Vector3 Under(float x, float y) const {
    // GetPoint needs the t that solves origin.z + t * direction.z = 0; from z -10 with a direction
    // z of 1 that is 10. The ray must not run parallel to the plane, which would divide by 0.
    const eng::Ray ray = camera->ScreenPointToRay({x, y, 0});
    return ray.GetPoint(-ray.origin().z / ray.direction().z);
  }
  eng::Camera* camera = nullptr;
  eng::GameObject* cube = nullptr;
};

TEST_F(WorldDragTest, ADragMovesTheObjectOverItsPlaneKeepingTheLockedAxis) {
  struct Case {
    Kel::EAxis lock;
    bool keepsY;
  };
  for (const Case& c : {Case{Kel::EAxis::kNone, false}, Case{Kel::EAxis::kY, true}}) {
    SCOPED_TRACE(static_cast<int>(c.lock));
    // Back to the origin, under the screen's centre, so that the press hits the cube again after
    // the first case moved it.
    cube->transform()->SetPosition({0, 0, 0});
    auto* drag = cube->AddComponent<Kel::QvDragable3d>();
    drag->renderCam = camera;
    drag->lockAxis = c.lock;
    std::vector<eng::Vector3> points;
    drag->beginDragAction = [&](eng::Vector3 p) { points.push_back(p); };
    drag->endDragAction = [&](eng::Vector3 p) { points.push_back(p); };
    Press(375, 667);
    DragTo(475, 767);
    Release();
    const eng::Vector3 at = cube->transform()->position();
    // The press was at the cube's centre, so no offset between grab point and centre enters the
    // comparison.
    const eng::Vector3 under = Under(475, 767);
    EXPECT_NEAR(at.x, under.x, 1e-3);
    EXPECT_NEAR(at.y, c.keepsY ? 0 : under.y, 1e-3);
    EXPECT_NEAR(at.z, 0, 1e-3);
    ASSERT_EQ(points.size(), 2u);
    // The end handler gets the pointer in screen pixels, not the cube's place in the world.
    EXPECT_EQ(points[1], eng::Vector3(475, 767, 0));
    // The handlers refer to points, which ends with this turn of the loop. Left in place, this
    // component would also act beside the one added for the next case.
    eng::Object::DestroyImmediate(drag);
  }
}

TEST_F(DragDropTest, DraggingOverTheRenderTurnsTheBoundObjectOneDegreePerPixel) {
  eng::GameObject* model = eng::GameObject::Create("Model");
  auto* turner = Box("Render", {375, 1000}, {300, 300})->gameObject()->AddComponent<Kel::QvRawImgRefObj>();
  turner->bindObj = model;
  int clicks = 0, drags = 0, begins = 0, ends = 0;
  // Counts only calls that pass the bound model, so a call with another object shows up as a
  // missing one.
  turner->clickCallback = [&](eng::GameObject* go) { clicks += go == model; };
  turner->dragCallback = [&](eng::GameObject* go) { drags += go == model; };
  turner->dragBeginCallback = [&](eng::GameObject*) { ++begins; };
  turner->dragEndCallback = [&](eng::GameObject*) { ++ends; };
  Frame();  // Start binds the listener

  Press(375, 1000);
  DragTo(405, 1000);
  Release();
  // 30 pixels to the right turn the model by -30 degrees, read back as 330.
  EXPECT_NEAR(model->transform()->eulerAngles().y, 330, 1e-3);
  EXPECT_EQ(clicks, 0) << "the release of a drag is no click";
  Press(375, 1000);
  DragTo(375, 1060);
  Release();
  EXPECT_NEAR(model->transform()->eulerAngles().y, 330, 1e-3) << "an upward drag does not turn it";
  EXPECT_EQ(drags, 2);
  EXPECT_EQ(begins, 2);
  EXPECT_EQ(ends, 2);
  // A press and release without a drag still clicks, even after two drags on the same widget.
  Tap(375, 1000);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace widgettest
