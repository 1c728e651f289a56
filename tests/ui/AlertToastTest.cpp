/*
 * Drives the toast, the alert page and the dialog factory through the live page manager and
 * notification bus, on object trees built in code. SetUp stores those trees under the keys the
 * pages are loaded by; a test then shows a page, sends a notification and checks texts, buttons
 * and lifetime. The page has to be shown first, because the mediator that handles the notification
 * is registered along with it. Time passes by running engine frames, so closing times are
 * simulated and do not depend on the wall clock.
 */
#include <gtest/gtest.h>

#include "core/timer/QvTimer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "ui/constants/NotificationConstant.h"
#include "ui/page/UI.h"
#include "ui/screens/AlertMediator.h"
#include "ui/screens/AlertView.h"
#include "ui/screens/Alter.h"
#include "ui/screens/AlterManager.h"
#include "ui/screens/ToastAttr.h"
#include "ui/screens/ToastView.h"

namespace uitest {
namespace {

using Kel::UI;
using Kel::UIManager;
using Kel::Game::NotificationConstant;

// A null parent makes a root. DialogTree drops most of the returned pointers at once, so the link
// to the parent is what keeps a child alive; the root's pointer has to be held by the caller.
std::shared_ptr<eng::GameObject> Node(const std::string& name, eng::GameObject* parent, eng::Vector2 pos,
                                      eng::Vector2 size) {
  auto go = eng::GameObject::CreateDetached(name);
  if (parent) go->transform()->SetParent(parent->transform(), false);
  eng::RectTransform* rt = eng::RectTransform::Ensure(go.get());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

// Takes the pointer by const reference so that a fresh Node(...) result can be passed in directly;
// that temporary lives until the end of the full statement.
template <class T>
T* With(const std::shared_ptr<eng::GameObject>& go) {
  return go->AddComponent<T>();
}

// The dialog tree the alert page and the dialog factory share, centred on the screen:
// a 600 x 400 dialog whose button row (400 x 80) sits 100 below its centre.
std::shared_ptr<eng::GameObject> DialogTree(const std::string& name) {
  auto root = Node(name, nullptr, {0, 0}, {600, 400});
  With<eng::Image>(Node("alpha", root.get(), {0, 0}, {600, 400}));
  With<eng::Image>(Node("imgBg", root.get(), {0, 0}, {600, 400}));
  // Tucked into the top right corner: 280 + 20 is 300, half the dialog's width, and 180 + 20 is
  // 200, half its height.
  auto close = Node("btnClose", root.get(), {280, 180}, {40, 40});
  With<eng::Image>(close);
  With<eng::Button>(close);
  auto bg = Node("goBg", root.get(), {0, 0}, {500, 300});
  auto row = Node("horizontal", bg.get(), {0, -100}, {400, 80});
  With<eng::HorizontalLayoutGroup>(row);
  // Both buttons start at the same spot; spreading them out is left to the row's layout group.
  for (const char* button : {"btnSure", "btnCancel"}) {
    auto b = Node(button, row.get(), {0, 0}, {100, 80});
    With<eng::Image>(b);
    With<eng::Button>(b);
    // The std::string makes this compare characters; == on two const char* would compare
    // addresses.
    With<eng::Text>(Node(std::string(button) == "btnSure" ? "sureText" : "cancelText", b.get(), {0, 0}, {100, 80}));
  }
  With<eng::Text>(Node("txtTitle", bg.get(), {0, 100}, {400, 60}));
  With<eng::Text>(Node("txtContent", bg.get(), {0, 0}, {400, 100}));
  return root;
}

class AlertToastTest : public UIFrameworkTest {
 protected:
  void SetUp() override {
    // The base fixture is set up before anything is added to its template map.
    UIFrameworkTest::SetUp();
    auto toast = Node("ToastView", nullptr, {0, 0}, {400, 100});
    auto bg = Node("bgImg", toast.get(), {0, 0}, {400, 100});
    With<eng::Image>(bg);
    With<eng::Text>(Node("tipText", bg.get(), {0, 0}, {400, 100}));
    templates["Toast/ToastView"] = toast;
    templates["Alert/alertView"] = DialogTree("alertView");
    // A second tree is built because this one carries an Alter component; sharing one tree would
    // put that component on the alert page's template too.
    auto dialog = DialogTree("alertView");
    With<Kel::Game::Alter>(dialog);
    templates["base/alertView"] = dialog;
  }
  UIManager& ui() { return UIManager::Instance(); }
  // Sends from the show callback, when the page's mediator is already registered. The lambda
  // copies text and seconds, so it does not depend on this call's arguments staying alive.
  void Toast(const std::string& text, float seconds) {
    ui().ShowUI(UI::s_toastView(), [=](eng::GameObject*) {
      Kel::AppFacade::Instance()->SendNotification(NotificationConstant::TOAST_NOTI, Kel::Game::ToastAttr{text, seconds});
    });
  }
  // A label that is not found reads as an empty string, so a comparison fails instead of
  // dereferencing null.
  std::string TipText() {
    auto* text = Kel::Game::ToastView::FindUI<eng::Text>(UI::s_toastView()->uiObj.get(), "bgImg/tipText");
    return text ? text->text() : "";
  }
  // Fifty frames of 0.02 s make a second. Adding 0.5 before the cast rounds to the nearest frame,
  // so a product just under a whole number loses none: 1.9 gives 95 frames, 0.2 gives 10.
  void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 50 + 0.5f), 0.02); }
  // Null when no such mediator is registered or when it has another type.
  std::shared_ptr<Kel::Game::AlertMediator> Alert() {
    return std::dynamic_pointer_cast<Kel::Game::AlertMediator>(
        Kel::AppFacade::Instance()->RetrieveMediator("AlertMediator"));
  }
};

// The time runs from the notification, not from the showing: at 1.9 s after it the page has been
// open for 2.9 s and still stands; at 2.1 s it is gone.
TEST_F(AlertToastTest, AToastClosesItsTimeAfterTheNotification) {
  ui().ShowUI(UI::s_toastView());
  // A body that is not a ToastAttr is refused and schedules nothing.
  Kel::AppFacade::Instance()->SendNotification(NotificationConstant::TOAST_NOTI, std::string("oops"));
  EXPECT_TRUE(console.Contains("the toast needs a ToastAttr body"));
  Seconds(1);
  Kel::AppFacade::Instance()->SendNotification(NotificationConstant::TOAST_NOTI, Kel::Game::ToastAttr{"你好", 2});
  EXPECT_EQ(TipText(), "你好");
  Seconds(1.9f);
  EXPECT_TRUE(UI::s_toastView()->uiObj);
  Seconds(0.2f);
  EXPECT_FALSE(UI::s_toastView()->uiObj);
}

TEST_F(AlertToastTest, ANewToastReplacesTextAndClose) {
  Toast("first", 2);
  Seconds(1);
  // Dropping the earlier output makes sure the cache message below comes from the second toast.
  console.Clear();
  Toast("second", 2);
  EXPECT_TRUE(console.Contains("Load page from cache: Game.ToastView"));
  EXPECT_EQ(TipText(), "second");
  // Now 2.5 s after the first toast, whose 2 s are over, but 1.5 s after the second. Another 0.6 s
  // passes the second one's end.
  Seconds(1.5f);  // past the first toast's time
  EXPECT_TRUE(UI::s_toastView()->uiObj);
  Seconds(0.6f);
  EXPECT_FALSE(UI::s_toastView()->uiObj);
}

TEST_F(AlertToastTest, ClosingTheToastRefocusesThePageBelow) {
  auto below = Info("PageA", UI::s_popWinMid);
  ui().ShowUI(below);
  Toast("hi", 0.5f);
  // Empties the log, which already holds PageA's WinFocus from its own opening; otherwise the
  // search below would match that one.
  TakeEvents();
  Seconds(0.6f);
  const auto events = TakeEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "PageAMediator.WinFocus"), events.end());
}

TEST_F(AlertToastTest, OfflineAlertShowsOneCentredButtonThatCloses) {
  ui().ShowUI(UI::s_alertView());
  auto alert = Alert();
  ASSERT_NE(alert, nullptr);
  // Showing the page alone leaves the type at KNone; the notification sent below fills in the
  // texts and sets up the buttons.
  EXPECT_EQ(alert->alertViewType(), Kel::Game::EnumAlertViewType::KNone);
  ASSERT_TRUE(UI::s_alertView()->maskObj);  // the alert dims what is behind it
  Kel::AppFacade::Instance()->SendNotification(NotificationConstant::OFFLINE_RECONNECT);
  auto view = alert->view;
  EXPECT_EQ(view->m_txtTitle->text(), "网 络");
  EXPECT_EQ(view->m_txtContent->text(), "<color=red><size=30>网络迷路了噢！</size></color>");
  EXPECT_FALSE(view->m_btnCancel->gameObject()->activeSelf());
  EXPECT_FALSE(view->m_btnClose->enabled());
  EXPECT_FLOAT_EQ(view->m_btnSure->rectTransform()->anchoredPosition().x, 0);
  Frame();
  // The screen's centre is (375, 667) and the row lies 100 below it, hence 567. The tap lands on
  // the remaining button only if hiding the other one really centred it.
  Tap(375, 567);  // the middle of the button row
  EXPECT_FALSE(UI::s_alertView()->uiObj);
}

TEST_F(AlertToastTest, WinAlertSureDoesNothingAndCancelSkipsTheMissingLoginPage) {
  ui().ShowUI(UI::s_alertView());
  Kel::AppFacade::Instance()->SendNotification(NotificationConstant::GAME_WIN);
  auto alert = Alert();
  EXPECT_EQ(alert->view->m_txtTitle->text(), "胜 利");
  EXPECT_EQ(alert->view->m_sureText->text(), "敬请期待");
  EXPECT_EQ(alert->view->m_cancelText->text(), "返回登录");
  // The handlers are called directly, so this test does not depend on where the buttons lie. The
  // second one closes the alert and then asks for a login page whose description is empty, which
  // the manager refuses with a message.
  alert->BtnSureClick();
  EXPECT_TRUE(UI::s_alertView()->uiObj);
  alert->BtnCloseClick();
  EXPECT_FALSE(UI::s_alertView()->uiObj);
  EXPECT_TRUE(console.Contains("the page description is empty"));
}

TEST_F(AlertToastTest, FactoryDialogWithoutCancelShowsOnlySure) {
  Kel::Game::AlterManager manager;
  int sure = 0;
  // The null cancel callback is what hides the cancel button, even though a label is passed for
  // it. The sure callback writes to a local by reference, so the dialog must not outlive this
  // test's scope.
  Kel::Game::Alter* alter = manager.ShowAlter("t", "c", [&] { ++sure; }, nullptr, "ok", "no");
  ASSERT_NE(alter, nullptr);
  EXPECT_EQ(alter->transform()->parent(), root->GetLayerByIndex(2));
  EXPECT_EQ(alter->m_txtTitle->text(), "t");
  EXPECT_EQ(alter->m_txtSure->text(), "ok");
  EXPECT_FALSE(alter->m_btnCancel->gameObject()->activeSelf());
  EXPECT_TRUE(alter->m_btnSure->gameObject()->activeSelf());
  // Taken before the click, because the alter pointer must not be used once the dialog is
  // destroyed; the Ref turns false instead of dangling. The check comes after a frame has run.
  eng::Ref<eng::GameObject> dialog(alter->gameObject());
  alter->m_btnSure->onClick().Invoke();
  EXPECT_EQ(sure, 1);
  Frame();
  EXPECT_FALSE(dialog);

  manager.ShowAlter("a", "b", [] {}, [] {}, "1", "2");
  manager.ShowAlter("a", "b", [] {}, [] {}, "1", "2");
  // Two identical dialogs are open at this point, and the manager's list has to be empty as soon
  // as the call returns, without a frame in between.
  manager.CloseAll();
  EXPECT_TRUE(manager.alters().empty());
}

}  // namespace
}  // namespace uitest
