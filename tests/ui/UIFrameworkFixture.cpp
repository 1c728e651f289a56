/*
 * Builds the world a UI test runs in and takes it down again. SetUp resets the services and the
 * hub, loads a bare scene, points template loading at the fixture's own map, fills that map and
 * creates the UI root. Page views then load their panels from the map, and their mediators append
 * to one shared event list, which a test reads and empties through TakeEvents.
 */
#include "tests/ui/UIFrameworkFixture.h"

#include <unistd.h>

#include "engine/ui/Canvas.h"
#include "ui/view/ViewRegistry.h"

namespace uitest {

KEL_REGISTER_VIEW(PageA);
KEL_REGISTER_VIEW(PageB);
KEL_REGISTER_VIEW(PageC);
KEL_REGISTER_VIEW(PageD);
KEL_REGISTER_VIEW(PageE);

// A function-local static is built on first use, so the list exists whichever source file asks
// first.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// Leaves an empty list behind, so the next call returns just the lines logged in between.
std::vector<std::string> TakeEvents() { return std::exchange(Events(), {}); }

RecordingView::RecordingView(const std::string& a) : asset(a) {
  // The binder may come back null, and then obj_ stays empty too.
  vb_ = eng::Ref<Kel::ViewBinder>(Kel::ViewBinder::Create("test", asset));
  if (Kel::ViewBinder* binder = vb_.get()) obj_ = eng::Ref<eng::GameObject>(binder->gameObject());
}

void RecordingView::Start() {
  // The mediator is registered before it is given its binder, so its OnRegister cannot count on
  // one.
  mediator = std::make_shared<RecordingMediator>(asset + "Mediator", gameObject());
  Kel::AppFacade::Instance()->RegisterMediator(mediator);
  mediator->BindViewBinder(vb());
}

std::filesystem::path UIFrameworkTest::MakeDataFolder() {
  static int counter = 0;
  // The process id keeps test programs running side by side apart, the counter the fixtures within
  // one: the third fixture of process 42 gets "ui-test-42-3".
  auto dir = std::filesystem::temp_directory_path() /
             ("ui-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::filesystem::create_directories(dir);
  return dir;
}

UIFrameworkTest::~UIFrameworkTest() = default;

void UIFrameworkTest::SetUp() {
  Kel::ResetCoreServicesForTests();
  Kel::Facade::ResetForTests();
  Events().clear();
  eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
  eng::SceneManager::Get().LoadScene("main");
  // Looks the key up at load time, so a test may add templates after SetUp. An unknown key yields
  // null. The map owns the templates, and the lambda holds `this`, so TearDown has to replace the
  // source before the fixture goes.
  Kel::UITemplates::SetSource([this](const std::string& bundle, const std::string& asset) -> eng::Ref<eng::GameObject> {
    auto it = templates.find(bundle + "/" + asset);
    return it == templates.end() ? nullptr : eng::Ref<eng::GameObject>(it->second.get());
  });
  for (const char* page : {"PageA", "PageB", "PageC", "PageD", "PageE"}) AddTemplate("test", page);
  root = Kel::UIRoot2d::CreateDefault();
  root->InitUIRoot();
}

void UIFrameworkTest::TearDown() {
  Kel::UITemplates::SetSource({});
  Kel::Facade::ResetForTests();
  Kel::ResetCoreServicesForTests();
  Events().clear();
}

std::shared_ptr<eng::GameObject> UIFrameworkTest::AddTemplate(const std::string& bundle, const std::string& asset,
                                                              eng::Vector2 size, bool closeButton) {
  auto page = eng::GameObject::CreateDetached(asset);
  eng::RectTransform* rt = eng::RectTransform::Ensure(page.get());
  rt->SetSizeDelta(size);
  page->AddComponent<eng::Image>();
  if (closeButton) {
    auto button = eng::GameObject::CreateDetached("btn_close");
    button->transform()->SetParent(page->transform(), false);
    eng::RectTransform* brt = eng::RectTransform::Ensure(button.get());
    // Both anchors sit on the top-right corner and the centre is moved in by half the size, so on
    // a 400 × 300 page the button covers x 360–400 and y 260–300.
    brt->SetAnchorMin({1, 1});
    brt->SetAnchorMax({1, 1});
    brt->SetSizeDelta({40, 40});
    brt->SetAnchoredPosition({-20, -20});
    button->AddComponent<eng::Image>();
    button->AddComponent<eng::Button>();
  }
  templates[bundle + "/" + asset] = page;
  return page;
}

std::shared_ptr<Kel::UIInfo> UIFrameworkTest::Info(const std::string& page, Kel::UIViewInfo info,
                                                   Kel::EnumMaskStatus mask, bool fullScreen) {
  // "Test." plus the page name has to equal the kFullTypeName of the view class.
  return std::make_shared<Kel::UIInfo>("test", page, "Test." + page, info, fullScreen, false, mask);
}

// A null object or one without a canvas gives the lowest int, which sorts below real orders.
int UIFrameworkTest::CanvasOrder(eng::GameObject* go) {
  eng::Canvas* canvas = go ? go->GetComponent<eng::Canvas>() : nullptr;
  return canvas ? canvas->sortingOrder() : INT32_MIN;
}

void UIFrameworkTest::Tap(float x, float y) {
  // The button events carry no position, so the move has to come first.
  engine.input().Feed(eng::InputEvent::MouseMove(x, y));
  engine.input().Feed(eng::InputEvent::MouseButtonDown(0));
  Frame();
  engine.input().Feed(eng::InputEvent::MouseButtonUp(0));
  Frame();
}

}  // namespace uitest
