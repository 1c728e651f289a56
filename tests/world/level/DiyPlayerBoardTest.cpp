// The board of made toys in the shipped making room, with the real level screen over it:
// a tap brings the camera to it, a drag scrolls it by whole columns, the arrows follow,
// and a tapped figure reaches the level screen, whose panel then squeezes that toy.
#include <gtest/gtest.h>

#include "engine/content/PlayerSettings.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "paint/board/DiyPlayerBoard.h"
#include "tests/world/GameStateFixture.h"
#include "tests/world/level/GameSceneFixture.h"
#include "world/players/Player.h"
#include "world/saves/AllPlayerData.h"

namespace Kel {
namespace {

using game_scene_test::GameSceneTest;

class DiyPlayerBoardTest : public GameSceneTest {
 protected:
  void TearDown() override {
    GameSceneTest::TearDown();
    eng::LayerMask::ResetLayerNames();
  }
  // The ready room with `toys` squishy toys made, its own board in place of the stand-in.
  void EnterRoom(int toys) {
    auto records = std::make_shared<AllPlayerData>();
    for (int i = 0; i < toys; ++i) {
      auto toy = std::make_shared<PlayerData>();
      toy->diyType = EPlayerDIYType::KSquishy;
      toy->prefabName = i % 2 ? "2" : "1";
      toy->playerId = ++records->MaxPlayerId;
      records->playerDataDic[toy->playerId] = toy;
    }
    SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_PLAYERS_KEY, records);
    std::string error;  // the game's layers ("DiyBoard", "Player") by the build's settings
    auto settings = eng::PlayerSettings::Read(engine->platform(), error);
    ASSERT_TRUE(settings) << error;
    settings->Apply(*engine);
    LoadGameScene(3);
    for (eng::GameObject* r : eng::SceneManager::Get().GetActiveScene()->GetRootGameObjects())
      if (r->name() == "DiyRoom")
        if (eng::Transform* t = r->transform()->Find("DiyBoard")) board = t->gameObject()->GetComponent<DiyPlayerBoard>();
    ASSERT_NE(board, nullptr);
    level->diyPlayerBoard = eng::Ref<eng::Component>(board);  // the room's own, not the stand-in
    level->EnterDiyStartScene();
    Frames(0.2);
  }
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
  }
  eng::Camera* RoomCamera() const { return level->DiyCamera->gameObject()->GetComponent<eng::Camera>(); }
  eng::Vector3 OnScreen(const eng::Vector3& world) const { return RoomCamera()->WorldToScreenPoint(world); }
  // Slot k's toy index and the figure standing there (none when it was never in view).
  const BoardPoint* Slot(int k) const {
    for (const BoardPoint& p : board->boardPoints())
      if (p.pointIdx == k) return &p;
    return nullptr;
  }
  int FigureId(int k) const {
    const BoardPoint* p = Slot(k);
    return p && p->player && p->player->playerData() ? p->player->playerData()->playerId : -1;
  }
  void Look() {
    const eng::Vector3 at = OnScreen(board->GetArrowPosition());
    TapAt(at.x, at.y);
    Frames(0.7);  // the camera's blend
  }
  float ContentX() const { return board->content()->localPosition().x; }

  DiyPlayerBoard* board = nullptr;
};

TEST_F(DiyPlayerBoardTest, ATapLooksAtTheBoardAndATappedToyReachesTheLevelScreen) {
  EnterRoom(13);
  ASSERT_EQ(board->GetColCount(), 7) << "a full page of 5 columns, then what 13 toys need";
  // The first page row by row: toys 1001..1005 below, 1006..1010 above; later columns
  // column by column, made once they come into view.
  const struct {
    int slot, id;
  } firstPage[] = {{0, 1001}, {2, 1002}, {8, 1005}, {1, 1006}, {9, 1010}};
  for (const auto& c : firstPage) EXPECT_EQ(FigureId(c.slot), c.id) << "slot " << c.slot;
  EXPECT_EQ(FigureId(10), -1) << "column 5 is not in view yet";
  ASSERT_TRUE(Slot(0) && Slot(0)->player);
  EXPECT_FALSE(Slot(0)->player->enabled()) << "a figure does nothing in the room";

  state_test::BusProbe<CrossCtxEvtManager> focused("focusPlayerBoard");
  state_test::BusProbe<CrossCtxEvtManager> arrows("showBoardArrows");
  state_test::BusProbe<CrossCtxEvtManager> clicked("boardPlayerClicked");
  Look();
  EXPECT_TRUE(board->IsLook());
  EXPECT_TRUE(board->IsFocus()) << "focused once the camera has arrived";
  EXPECT_EQ(focused.count(), 1u);
  ASSERT_GT(arrows.count(), 0u);
  EXPECT_EQ(arrows.last<int>(), 2) << "more columns to the right";
  auto screen = LevelScreen();
  ASSERT_TRUE(screen && screen->view);
  EXPECT_TRUE(Shown(screen->view->m_btn_back.get()));
  EXPECT_TRUE(Shown(screen->view->m_btn_board_rightarrow.get()));
  EXPECT_FALSE(Shown(screen->view->m_btn_board_leftarrow.get()));

  // A tap that moves a little (35 pixels or less) is still a tap: on the second toy.
  Player* second = Slot(2)->player.get();
  const eng::Vector3 at = OnScreen(second->transform()->TransformPoint(eng::Vector3(0, 0.35f, 0)));
  Finger(eng::TouchPhase::Began, at.x, at.y);
  Finger(eng::TouchPhase::Moved, at.x + 20, at.y + 10);
  Finger(eng::TouchPhase::Ended, at.x + 20, at.y + 10);
  ASSERT_EQ(clicked.count(), 1u);
  EXPECT_EQ(clicked.last<eng::Component*>(), second);
  EXPECT_NEAR(ContentX(), 0, 1e-5f) << "a tap does not scroll";
  EXPECT_TRUE(Shown(screen->view->m_pl_board.get())) << "the level screen offers to squeeze it";
  Tap(screen->view->m_btn_board_continue.get());
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KRavage);
  EXPECT_EQ(level->RavagePlayer(), second);

  const eng::Vector3 wall = OnScreen(board->transform()->TransformPoint(eng::Vector3(board->colSpace * 2.5f, 1.6f, 0)));
  Finger(eng::TouchPhase::Began, wall.x, wall.y);
  Finger(eng::TouchPhase::Ended, wall.x, wall.y);
  EXPECT_EQ(clicked.count(), 1u) << "a tap beside the figures announces nothing";
}

TEST_F(DiyPlayerBoardTest, ADragScrollsByWholeColumnsWithinTheToysAndTheArrowsFollow) {
  EnterRoom(13);
  Look();
  state_test::BusProbe<CrossCtxEvtManager> arrows("showBoardArrows");
  const float unit = board->colSpace;
  const eng::Vector3 a = OnScreen(board->transform()->TransformPoint(eng::Vector3(0, 0.5f, 0)));
  const eng::Vector3 b = OnScreen(board->transform()->TransformPoint(eng::Vector3(unit, 0.5f, 0)));
  const float column = b.x - a.x;  // pixels a column
  ASSERT_GT(column, 50);

  // Drag left by 1.4 columns and let go: it snaps to the nearer column and eases there.
  Finger(eng::TouchPhase::Began, 375, 700);
  for (int i = 1; i <= 7; ++i) Finger(eng::TouchPhase::Moved, 375 - column * 1.4f * i / 7, 700);
  EXPECT_NEAR(ContentX(), -1.4f * unit, 0.05f * unit) << "the content follows the finger";
  EXPECT_TRUE(board->isScrolling());
  Finger(eng::TouchPhase::Ended, 375 - column * 1.4f, 700);
  Frame();
  const float easing = ContentX();
  EXPECT_GT(easing, -1.4f * unit) << "on its way back to the column";
  EXPECT_LT(easing, -unit);
  Frames(2);
  EXPECT_NEAR(ContentX(), -unit, 1e-3f);
  EXPECT_FALSE(board->isScrolling());
  EXPECT_GT(FigureId(10), 0) << "column 5 came into view: its toys were made";
  EXPECT_EQ(FigureId(10), 1011);
  EXPECT_EQ(arrows.last<int>(), 3) << "columns on both sides";

  // A long drag to the right end holds at the last page: 7 columns, a view of 5.
  Finger(eng::TouchPhase::Began, 600, 700);
  for (int i = 1; i <= 10; ++i) Finger(eng::TouchPhase::Moved, 600 - column * 4.0f * i / 10, 700);
  Finger(eng::TouchPhase::Ended, 600 - column * 4.0f, 700);
  Frames(2.5);
  EXPECT_NEAR(ContentX(), -2 * unit, 1e-3f) << "never past the last page";
  EXPECT_EQ(arrows.last<int>(), 1);
  EXPECT_EQ(FigureId(12), 1013);

  board->MoveBoard(1);  // the right arrow at the last page
  Frames(0.4);
  EXPECT_NEAR(ContentX(), -2 * unit, 1e-3f);
  board->MoveBoard(-1);
  Frames(0.4);
  EXPECT_NEAR(ContentX(), -unit, 1e-3f) << "one column back in a quarter second";
  board->MoveBoard(-1);
  board->MoveBoard(-1);
  Frames(0.4);
  EXPECT_NEAR(ContentX(), 0, 1e-3f) << "never before the first column";
  EXPECT_EQ(arrows.last<int>(), 2);

  bool backed = false;
  board->Back(nullptr, [&] { backed = true; });
  EXPECT_TRUE(backed) << "without a camera the callback runs at once";
  EXPECT_FALSE(board->IsLook());
  EXPECT_EQ(arrows.last<int>(), 0) << "the arrows go";
}

}  // namespace
}  // namespace Kel
