/*
 * Checks how the facade routes notifications to commands and mediators, and how it registers,
 * looks up and removes them, proxies and page mediators. The probes append a line to the shared
 * event log when a hook or handler runs, and the tests compare that log with an exact list, which
 * checks order as well as content. TakeEvents returns the log and empties it. Registering a
 * mediator logs too, so tests drain the log after their set-up and before the step they want to
 * observe.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/UIFrameworkFixture.h"
#include "ui/facade/AppFacade.h"
#include "ui/facade/Facade.h"
#include "ui/facade/GameCmd.h"
#include "ui/facade/GameProxy.h"

namespace uitest {
namespace {

using Kel::NotificationBody;

// A mediator whose interests are fixed at construction and whose reaction can be set per test. It
// logs name and notification, with the type added when there is one: B receiving "ping" of type
// "t" gives "B:ping/t".
class ProbeMediator : public Kel::Mediator {
 public:
  ProbeMediator(std::string name, std::vector<std::string> interests)
      : Mediator(std::move(name)), interests_(std::move(interests)) {}
  std::vector<std::string> ListNotificationInterests() override { return interests_; }
  void HandleNotification(const std::string& n, const NotificationBody& body, const std::string& type) override {
    Events().push_back(MediatorName() + ":" + n + (type.empty() ? "" : "/" + type));
    // Runs after the line is logged, so whatever the reaction causes, such as a nested send or a
    // removal, shows up later in the log.
    if (onHandle) onHandle(body);
  }
  void OnRegister() override { Events().push_back(MediatorName() + ".OnRegister"); }
  void OnRemove() override { Events().push_back(MediatorName() + ".OnRemove"); }
  // Optional; left empty, the mediator just records.
  std::function<void(const NotificationBody&)> onHandle;

 private:
  std::vector<std::string> interests_;
};

// Logs the number it was sent, as in "command:ping:7". The body must hold an int: any_cast throws
// std::bad_any_cast for an empty body or another type.
class ProbeCommand : public Kel::GameCmd {
 public:
  void Execute(const std::string& n, const NotificationBody& body, const std::string&) override {
    Events().push_back("command:" + n + ":" + std::to_string(std::any_cast<int>(body)));
  }
};

class FacadeTest : public UIFrameworkTest {
 protected:
  Kel::Facade* facade() { return Kel::AppFacade::Instance(); }
  // Returns the shared pointer so that a test can set onHandle after registration and keep the
  // mediator alive once the facade has dropped it.
  std::shared_ptr<ProbeMediator> Add(const std::string& name, std::vector<std::string> interests) {
    auto m = std::make_shared<ProbeMediator>(name, std::move(interests));
    facade()->RegisterMediator(m);
    return m;
  }
};

using Lines = std::vector<std::string>;

TEST_F(FacadeTest, CommandRunsFirstThenMediatorsLastRegisteredFirst) {
  facade()->RegisterCommand("ping", std::make_shared<ProbeCommand>());
  Add("A", {"ping", "other"});
  Add("B", {"ping"});
  Add("C", {"other"});
  TakeEvents();
  // One send covers the whole order: the command first, then B before A because B was registered
  // later. C listens to another name and stays silent.
  facade()->SendNotification("ping", 7, "t");
  EXPECT_EQ(TakeEvents(), (Lines{"command:ping:7", "B:ping/t", "A:ping/t"}));
  // A name without a command or a listener is no error; nothing runs.
  facade()->SendNotification("nobody");
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(FacadeTest, RemovalDuringRoutingStopsOrSkipsSafely) {
  // These local pointers matter: the handlers below remove their own mediator while it is still
  // running, and without another owner the object and its onHandle could be destroyed in the
  // middle of the call.
  auto a = Add("A", {"ping"});
  auto b = Add("B", {"ping"});
  // The last interested mediator removes itself: the name's list keeps A, the walk goes on.
  b->onHandle = [this](const NotificationBody&) { facade()->RemoveMediator("B"); };
  TakeEvents();
  facade()->SendNotification("ping");
  EXPECT_EQ(TakeEvents(), (Lines{"B:ping", "B.OnRemove", "A:ping"}));

  // A lone mediator that removes itself drops the name: the walk stops there.
  a->onHandle = [this](const NotificationBody&) { facade()->RemoveMediator("A"); };
  facade()->SendNotification("ping");
  EXPECT_EQ(TakeEvents(), (Lines{"A:ping", "A.OnRemove"}));
  EXPECT_TRUE(facade()->InterestedMediators("ping").empty());

  // A handler that removes the mediators below it in the walk: they are skipped.
  Add("X", {"ping"});
  Add("Y", {"ping"});
  // Registered last, so it is reached first, while X and Y are still waiting in the walk.
  auto z = Add("Z", {"ping"});
  z->onHandle = [this](const NotificationBody&) {
    facade()->RemoveMediator("X");
    facade()->RemoveMediator("Y");
  };
  TakeEvents();
  facade()->SendNotification("ping");
  // X and Y log their removal but no "ping", so the walk does not call mediators that were removed
  // after it began.
  EXPECT_EQ(TakeEvents(), (Lines{"Z:ping", "X.OnRemove", "Y.OnRemove"}));
}

TEST_F(FacadeTest, NestedSendsAreHandledAtOnce) {
  auto a = Add("A", {"outer", "inner"});
  a->onHandle = [this](const NotificationBody& body) {
    // The empty body marks the outer send. The inner one carries a 1, so the same handler does not
    // send again; without this test it would recurse without end if it sent "outer", and "inner"
    // would call itself.
    if (!body.has_value()) facade()->SendNotification("inner", 1);
  };
  TakeEvents();
  facade()->SendNotification("outer");
  EXPECT_EQ(TakeEvents(), (Lines{"A:outer", "A:inner"}));
}

TEST_F(FacadeTest, DuplicateNamesAreRefusedAndLeaveNoGhost) {
  auto first = Add("Same", {"ping"});
  // Built by hand instead of through Add, so that the log can be drained before the refused
  // registration is tried.
  auto second = std::make_shared<ProbeMediator>("Same", std::vector<std::string>{"ping"});
  TakeEvents();
  facade()->RegisterMediator(second);
  EXPECT_TRUE(console.Contains("a mediator is already registered under"));
  EXPECT_TRUE(TakeEvents().empty());  // no OnRegister for the refused one
  facade()->RegisterMediator(first);  // the same object again is refused too
  facade()->SendNotification("ping");
  // A single line proves that neither refused attempt added a second entry to the listeners of
  // "ping".
  EXPECT_EQ(TakeEvents(), (Lines{"Same:ping"}));
  facade()->RemoveMediator("Same");
  TakeEvents();
  // With the accepted mediator removed, any answer here would have to come from an entry left
  // behind by the refused one.
  facade()->SendNotification("ping");
  EXPECT_TRUE(TakeEvents().empty());

  facade()->RegisterCommand("c", std::make_shared<ProbeCommand>());
  facade()->RegisterCommand("c", std::make_shared<ProbeCommand>());
  EXPECT_TRUE(console.Contains("a command is already registered under"));
}

TEST_F(FacadeTest, ProxiesAndLookUps) {
  // A proxy that logs its two hooks, which shows that each ran once across one registration and
  // two removals.
  struct Probe : Kel::GameProxy {
    Probe() : GameProxy("Probe") {}
    void OnRegister() override { Events().push_back("proxy.OnRegister"); }
    void OnRemove() override { Events().push_back("proxy.OnRemove"); }
  };
  facade()->RegisterProxy(std::make_shared<Probe>());
  EXPECT_TRUE(facade()->HasProxy("Probe"));
  EXPECT_NE(facade()->RetrieveProxy("Probe"), nullptr);
  // Looking up an unknown proxy gives null and also writes a message to the console.
  EXPECT_FALSE(facade()->RetrieveProxy("Missing"));
  EXPECT_TRUE(console.Contains("no proxy is registered under"));
  EXPECT_NE(facade()->RemoveProxy("Probe"), nullptr);
  EXPECT_EQ(TakeEvents(), (Lines{"proxy.OnRegister", "proxy.OnRemove"}));
  EXPECT_EQ(facade()->RemoveProxy("Probe"), nullptr);
  EXPECT_TRUE(TakeEvents().empty());  // the hook does not run for an unknown name

  EXPECT_EQ(facade()->RetrieveMediator("Nobody"), nullptr);
  EXPECT_EQ(facade()->RemoveMediator("Nobody"), nullptr);
}

TEST_F(FacadeTest, AppFacadeRegistersTheSettingProxyAndBindsPagesToMediators) {
  EXPECT_TRUE(facade()->HasProxy("SettingProxy"));
  EXPECT_TRUE(console.Contains("InitializeFacade"));
  EXPECT_EQ(Kel::Facade::Instance(), facade());

  Kel::AppFacade* app = Kel::AppFacade::Instance();
  eng::GameObject* page = eng::GameObject::Create("Page");
  Kel::ViewBinder* binder = Kel::ViewBinder::Create(page);
  auto mediator = std::make_shared<ProbeMediator>("PageMediator", std::vector<std::string>{"ping"});
  // The binder and the mediator are tied through the page object: the binder sits on it and the
  // mediator has it as its view. That is how MediatorOfView and RemoveView get from one to the
  // other.
  mediator->SetViewComponent(page);
  app->RegisterMediator(mediator);
  EXPECT_EQ(app->MediatorOfView(binder), mediator);

  auto other = eng::GameObject::Create("Other");
  app->RemoveView(Kel::ViewBinder::Create(other));  // never bound: nothing happens
  EXPECT_TRUE(app->HasMediator("PageMediator"));
  app->RemoveView(binder);
  EXPECT_FALSE(app->HasMediator("PageMediator"));

  // Global mediators are visible through the same HasMediator lookup as page mediators, but are
  // added and removed by name through their own calls. Removing one twice is harmless and leaves a
  // message.
  auto global = std::make_shared<ProbeMediator>("Global", std::vector<std::string>{"ping"});
  app->RegisterGlobalMediator(global);
  EXPECT_TRUE(app->HasMediator("Global"));
  app->RemoveGlobalMediator("Global");
  EXPECT_FALSE(app->HasMediator("Global"));
  app->RemoveGlobalMediator("Global");
  EXPECT_TRUE(console.Contains("no global mediator is registered under"));
}

TEST_F(FacadeTest, GameMediatorLifeCycleHooksRunInOrder) {
  // An empty name falls back to "Mediator", which is the prefix of the log lines expected below.
  auto m = std::make_shared<RecordingMediator>("", nullptr);
  EXPECT_EQ(m->MediatorName(), "Mediator");
  facade()->RegisterMediator(m);
  // Registration runs these four hooks at once and in this order. Start is not among them; it
  // appears after a binder is bound and a frame has passed.
  EXPECT_EQ(TakeEvents(),
            (Lines{"Mediator.OnRegister", "Mediator.InitData", "Mediator.BindUIData", "Mediator.BindUIEvent"}));
  EXPECT_TRUE(console.Contains("OnRegister GameMediator:Mediator"));

  // Without IsOpenUpdate the binder's per-frame callbacks stay as they were.
  eng::GameObject* go = eng::GameObject::Create("Binder");
  Kel::ViewBinder* binder = Kel::ViewBinder::Create(go);
  int frames = 0;
  binder->updateCallback = [&] { ++frames; };
  m->BindViewBinder(binder);
  Frame();
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(TakeEvents(), (Lines{"Mediator.Start"}));
  // Set before binding again, since binding is the step that swaps the binder's callback. The
  // counter then stays at 1 although another frame runs.
  m->IsOpenUpdate = true;
  m->BindViewBinder(binder);
  Frame();
  EXPECT_EQ(frames, 1);  // replaced by the mediator's own Update
}

}  // namespace
}  // namespace uitest
