#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/facade/AppFacade.h"
#include "ui/facade/GameMediator.h"
#include "ui/page/UIManager.h"
#include "ui/view/GameView.h"
#include "ui/view/UIRoot2d.h"
#include "ui/view/UITemplates.h"
#include "ui/view/ViewBinder.h"

namespace uitest {

// Life-cycle lines of the test mediators: "<mediator>.<hook>".
std::vector<std::string>& Events();
std::vector<std::string> TakeEvents();

// A mediator that writes each hook it receives.
class RecordingMediator : public Kel::GameMediator {
 public:
  RecordingMediator(const std::string& name, eng::GameObject* page) : GameMediator(name, page) {}
  std::vector<std::string> interests;
  std::vector<std::string> ListNotificationInterests() override { return interests; }
  void HandleNotification(const std::string& n, const Kel::NotificationBody&, const std::string&) override {
    Log("Handle:" + n);
  }
  void OnRegister() override {
    Log("OnRegister");
    GameMediator::OnRegister();
  }
  void OnRemove() override { Log("OnRemove"); }
  void Start() override { Log("Start"); }
  void WinFocus() override { Log("WinFocus"); }
  void WinClose() override { Log("WinClose"); }
  void OpenAniEnd() override { Log("OpenAniEnd"); }

 protected:
  void InitData() override { Log("InitData"); }
  void BindUIData() override { Log("BindUIData"); }
  void BindUIEvent() override { Log("BindUIEvent"); }
  void Log(const std::string& what) { Events().push_back(MediatorName() + "." + what); }
};

// A page view that loads "test/<asset>" and registers a RecordingMediator named
// "<asset>Mediator".
class RecordingView : public Kel::GameView {
 public:
  explicit RecordingView(const std::string& asset);
  void Start() override;
  std::shared_ptr<RecordingMediator> mediator;
  std::string asset;
};

// Page views "Test.PageA" ... "Test.PageE" over the templates "test/PageA" ...
#define UITEST_VIEW(Cls)                                                       \
  class Cls : public RecordingView {                                           \
   public:                                                                     \
    static constexpr const char* kFullTypeName = "Test." #Cls;                \
    Cls() : RecordingView(#Cls) {}                                             \
    const char* FullTypeName() const override { return kFullTypeName; }       \
  };
UITEST_VIEW(PageA)
UITEST_VIEW(PageB)
UITEST_VIEW(PageC)
UITEST_VIEW(PageD)
UITEST_VIEW(PageE)
#undef UITEST_VIEW

// An engine with the UI root, fresh core services and hub, and page templates made in
// code: each template is a 400 × 300 panel (an image) with a "btn_close" button in its
// top-right corner.
class UIFrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A panel template registered as bundle/asset.
  std::shared_ptr<eng::GameObject> AddTemplate(const std::string& bundle, const std::string& asset,
                                               eng::Vector2 size = {400, 300}, bool closeButton = true);
  std::shared_ptr<Kel::UIInfo> Info(const std::string& page, Kel::UIViewInfo info,
                                    Kel::EnumMaskStatus mask = Kel::EnumMaskStatus::kNone, bool fullScreen = false);
  static int CanvasOrder(eng::GameObject* go);

  void Tap(float x, float y);
  void Frame() { engine.RunFrame(1.0 / 60.0); }

  // Preferences and other files go to a fresh folder of the system's temporary folder.
  static std::filesystem::path MakeDataFolder();
  UIFrameworkTest() = default;
  ~UIFrameworkTest() override;

  std::filesystem::path dataFolder = MakeDataFolder();
  // Removed once the engine is gone: its destruction may still write the preferences there.
  struct RemovedAfterTheEngine {
    std::filesystem::path path;
    ~RemovedAfterTheEngine() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } dataFolderRemover{dataFolder};
  eng::Engine engine{eng::Engine::Options{nullptr, dataFolder}};
  eng::ConsoleCapture console;
  std::map<std::string, std::shared_ptr<eng::GameObject>> templates;
  Kel::UIRoot2d* root = nullptr;
};

}  // namespace uitest
