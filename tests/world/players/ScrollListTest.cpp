// The world list of workers waiting off the map, and the board's list of the same scheme.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/ScrollRect.h"
#include "tests/world/IdleWorldFixture.h"
#include "world/players/BoardScrollView.h"
#include "world/players/WorldScrollView.h"

namespace Kel {
namespace {

// A list 10 units in front of a camera that looks along +z: slots one unit apart in a
// scroll list twice as wide as its view, and workers with capsules on the layer "Player".
class ScrollListTest : public idle_test::IdleWorldTest {
 protected:
  void SetUp() override {
    // The width of 750 makes x = 375 the middle of the screen, where the slide test puts its
    // worker. The height of 1334 leaves room above the bottom 210 pixels.
    engine->platform().screen().SetResolution(750, 1334, true);
    eng::LayerMask::SetLayerName(8, "Player");
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<eng::Camera>();
    eng::GameObject* list = eng::GameObject::Create("WorldList");
    // The list is put together while inactive and switched on once PetScrollView is set, so the
    // view does not start up without its slots.
    list->SetActive(false);
    list->transform()->SetPosition(eng::Vector3(0, -2, 10));
    eng::GameObject::Create("Rect")->transform()->SetParent(list->transform(), false);
    scroll = MakeScroll(list, 2);
    view = list->AddComponent<WorldScrollView>();
    view->PetScrollView = eng::Ref<eng::ScrollRect>(scroll);
    list->SetActive(true);
    engine->RunFrame(1.0 / 60);
  }
  // Layer names are shared beyond a single test, so the name given to layer 8 is taken back here.
  void TearDown() override { eng::LayerMask::ResetLayerNames(); }

  // A scroll list under parent: view 2 units wide, content 4, `slots` slots one unit apart.
  eng::ScrollRect* MakeScroll(eng::GameObject* parent, int slots) {
    eng::GameObject* go = eng::GameObject::Create("Scroll");
    go->transform()->SetParent(parent->transform(), false);
    eng::RectTransform::Ensure(go)->SetSizeDelta(eng::Vector2(2, 1));
    auto* s = go->AddComponent<eng::ScrollRect>();
    s->SetVertical(false);
    s->SetMovementType(eng::ScrollRect::MovementType::Clamped);
    eng::GameObject* content = eng::GameObject::Create("Content");
    content->transform()->SetParent(go->transform(), false);
    eng::RectTransform* rect = eng::RectTransform::Ensure(content);
    // Both anchors sit at the left edge, so the width comes from the size alone (4 units), while
    // the height stretches with the view. With the pivot on the left, content wider than the view
    // runs out to the right.
    rect->SetAnchorMin(eng::Vector2(0, 0));
    rect->SetAnchorMax(eng::Vector2(0, 1));
    rect->SetPivot(eng::Vector2(0, 0.5f));
    rect->SetSizeDelta(eng::Vector2(4, 0));
    auto* row = content->AddComponent<eng::HorizontalLayoutGroup>();
    // The layout group places the slots but does not size them, so each keeps its width of 1 and
    // neighbouring centres end up one unit apart.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(eng::TextAnchor::MiddleLeft);
    s->SetContent(rect);
    s->SetViewport(eng::RectTransform::Of(go));
    for (int i = 0; i < slots; ++i) {
      eng::GameObject* slot = eng::GameObject::Create("slot" + std::to_string(i));
      slot->transform()->SetParent(content->transform(), false);
      eng::RectTransform* r = eng::RectTransform::Ensure(slot);
      r->SetAnchorMin(eng::Vector2(0, 0.5f));
      r->SetAnchorMax(eng::Vector2(0, 0.5f));
      r->SetSizeDelta(eng::Vector2(1, 1));
    }
    return s;
  }
  Player* Worker(const std::string& name) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->SetLayer(8);
    auto* capsule = go->AddComponent<eng::CapsuleCollider>();
    // With height 0.8 and its centre at 0.4, the capsule reaches from the worker's origin up to
    // 0.8. The slide test therefore aims 0.4 above the origin.
    capsule->SetRadius(0.3f);
    capsule->SetHeight(0.8f);
    capsule->SetCenter(eng::Vector3(0, 0.4f, 0));
    auto* attributes = go->AddComponent<PlayerAttributes>();
    attributes->capsuleCollider = eng::Ref<eng::CapsuleCollider>(capsule);
    auto* player = go->AddComponent<Player>();
    // Idle is set before any frame runs, so the worker starts out waiting and not in some other
    // state.
    player->initState = EPlayerState::Idle;
    return player;
  }
  eng::Transform* Slot(int i) { return scroll->content()->transform()->GetChild(i); }
  void Touch(eng::TouchPhase phase, const eng::Vector3& screen) {
    engine->input().Feed(eng::InputEvent::TouchEvent(0, phase, screen.x, screen.y));
    engine->RunFrame(1.0 / 60);
  }

  eng::Camera* camera = nullptr;
  eng::ScrollRect* scroll = nullptr;
  WorldScrollView* view = nullptr;
};

TEST_F(ScrollListTest, WorkersStandOnTheirSlotsAndTheListGrowsByCopiesOfItsLastSlot) {
  Player* a = Worker("A");
  Player* b = Worker("B");
  Player* c = Worker("C");
  view->InitListView({a->gameObject(), b->gameObject()});
  EXPECT_TRUE(view->initialised());
  // Adding is idempotent: a worker already in the list gets neither a second entry nor a second
  // slot.
  view->AddItem(a);
  EXPECT_EQ(view->GetItemCount(), 2) << "listed already: nothing changes";
  view->AddItem(c);
  ASSERT_EQ(scroll->content()->transform()->childCount(), 3) << "a third slot, copied from the second";
  // Index must match the place in lstItems, because that number ties a worker to its slot. Listed
  // workers are also shrunk to 0.8 and turned by 180 degrees, since the camera looks along +z.
  for (int i = 0; i < 3; ++i) {
    Player* p = view->lstItems[size_t(i)].get();
    EXPECT_EQ(p->Index, i);
    EXPECT_LT(eng::Vector3::Distance(p->transform()->position(), Slot(i)->position()), 1e-4f) << i;
    EXPECT_TRUE(p->transform()->IsChildOf(view->holder()));
    EXPECT_NEAR(p->transform()->localScale().x, 0.8f, 1e-5f);
    EXPECT_NEAR(p->transform()->eulerAngles().y, 180, 1e-3f) << "facing the camera";
  }
  EXPECT_NEAR(Slot(2)->position().x - Slot(1)->position().x, 1, 1e-4f);

  EXPECT_TRUE(view->RemoveItem(c));
  EXPECT_FALSE(Slot(2)->gameObject()->activeSelf()) << "the slot it left is hidden";
  // Leaving the list undoes the shrinking, so the worker is back at full size. A second removal
  // finds nothing and returns false.
  EXPECT_NEAR(c->transform()->localScale().x, 1, 1e-5f);
  EXPECT_FALSE(view->RemoveItem(c));

  // Position 1 is the far right end: content 4 wide in a view 2 wide shifts by 2 units. The frame
  // that follows lets the workers catch up with their slots.
  scroll->SetHorizontalNormalizedPosition(1);  // scrolled to the far end
  engine->RunFrame(1.0 / 60);
  EXPECT_LT(eng::Vector3::Distance(b->transform()->position(), Slot(1)->position()), 1e-4f) << "it moves with its slot";
  EXPECT_LT(Slot(1)->position().x, 1.5f - 1 + 1e-3f);
}

TEST_F(ScrollListTest, AListWithoutSlotsGetsBareOnesInsteadOfFailing) {
  eng::GameObject* other = eng::GameObject::Create("Other");
  eng::ScrollRect* empty = MakeScroll(other, 0);
  auto* list = other->AddComponent<WorldScrollView>();
  list->PetScrollView = eng::Ref<eng::ScrollRect>(empty);
  Player* a = Worker("A");
  // AddItem is called without InitListView before it, so it has to cope with an empty content by
  // making the first slot itself.
  list->AddItem(a);
  ASSERT_EQ(empty->content()->transform()->childCount(), 1);
  EXPECT_LT(eng::Vector3::Distance(a->transform()->position(), empty->content()->transform()->GetChild(0)->position()),
            1e-4f);
  auto* board = other->AddComponent<BoardScrollView>();
  // The null entry is skipped, which is why two arguments give a count of 1.
  board->InitListView({Worker("B"), nullptr});
  EXPECT_EQ(board->GetItemCount(), 1) << "no list of slots: the workers are still kept";
}

TEST_F(ScrollListTest, OnlyAQuickUpwardSlideAboveTheBottomTakesAWorkerOut) {
  Player* a = Worker("A");
  view->InitListView({a->gameObject()});
  std::vector<eng::Transform*> selected;
  // The listener collects every report, so the test notices a worker that is reported twice during
  // one slide as well as one that is missed.
  view->onItemSelected.AddListener([&](eng::Transform* t) { selected.push_back(t); });
  struct Case {
    const char* what;
    float startY;  // screen height of the worker where the finger goes down on it
    float perFrame;
    float stopY;
    // Four moves are made in each case. Slow goes from 300 to 308, high enough but only 2 pixels a
    // frame. The second goes 140, 180, 200, 200, fast but never above 210. The last goes 190, 230,
    // 270, 310 and first passes 210 on its second move.
    bool taken;
  } cases[] = {{"slow", 300, 2, 400, false},
               {"inside the bottom 210 pixels", 100, 40, 200, false},
               {"quick, above the bottom", 150, 40, 400, true}};
  for (const Case& c : cases) {
    selected.clear();
    eng::Vector3 p(375, c.startY, 10);
    // The z of 10 is the distance from the camera to the list, which ScreenToWorldPoint needs for
    // its depth. Taking off 0.4 puts the middle of the capsule, and not the worker's feet, under
    // the finger.
    a->transform()->SetPosition(camera->ScreenToWorldPoint(p) - eng::Vector3(0, 0.4f, 0));
    p.z = 0;
    Touch(eng::TouchPhase::Began, p);
    for (int i = 0; i < 4; ++i) {
      p.y = std::min(p.y + c.perFrame, c.stopY);
      Touch(eng::TouchPhase::Moved, p);
    }
    EXPECT_EQ(selected.size(), c.taken ? 1u : 0u) << c.what;
    if (c.taken) {
      EXPECT_EQ(selected[0], a->transform());
      EXPECT_FALSE(scroll->enabled()) << "the list holds still while the worker is dragged";
    }
    Touch(eng::TouchPhase::Ended, p);
    // Lifting the finger must switch scrolling on again in every case, otherwise the list would
    // stay locked after a worker was taken out.
    EXPECT_TRUE(scroll->enabled()) << c.what;
  }
  selected.clear();
  // The same upward slide near the left edge, high enough and 100 pixels in a single frame, must
  // select nothing because it did not begin on a worker.
  Touch(eng::TouchPhase::Began, eng::Vector3(10, 300, 0));  // not on a worker
  Touch(eng::TouchPhase::Moved, eng::Vector3(10, 400, 0));
  EXPECT_TRUE(selected.empty());
  Touch(eng::TouchPhase::Ended, eng::Vector3(10, 400, 0));
}

TEST_F(ScrollListTest, TheBoardListKeepsOnlyTheWorkersItIsGivenAndScalesThem) {
  eng::GameObject* other = eng::GameObject::Create("Board");
  eng::GameObject::Create("Rect")->transform()->SetParent(other->transform(), false);
  eng::ScrollRect* slots = MakeScroll(other, 1);
  auto* board = other->AddComponent<BoardScrollView>();
  board->PetScrollView = eng::Ref<eng::ScrollRect>(slots);
  // The scale is set before InitListView because the workers are scaled as they are put in the
  // list.
  board->fObjScale = 0.5f;
  Player* a = Worker("A");
  Player* b = Worker("B");
  board->InitListView({a, b});
  EXPECT_NEAR(b->transform()->localScale().x, 0.5f, 1e-5f);
  EXPECT_EQ(slots->content()->transform()->childCount(), 2);
  // A second InitListView replaces the list instead of adding to it: a is hidden, and b moves up
  // from index 1 to 0.
  board->InitListView({b});
  EXPECT_FALSE(a->gameObject()->activeSelf()) << "left out: hidden";
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_EQ(b->Index, 0);
  board->RemoveItem(b);
  EXPECT_NEAR(b->transform()->localScale().x, 1, 1e-5f);
  // The hidden worker is listed again first, so that Clear has an entry to hide and remove.
  board->AddItem(a);
  board->Clear();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(board->GetItemCount(), 0);
}

}  // namespace
}  // namespace Kel
