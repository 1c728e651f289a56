/*
 * Runs the game from the opened package to the last frame. Open must succeed first: it creates the
 * engine, settles whether time is fixed or real, then loads the build's first scene, or a plain
 * coloured one when the settings cannot be read. After that the caller repeats RunFrame until
 * finished() is true. The frame counter ties the parts together: it picks the replay events to
 * feed, numbers the log lines and meets the frame limit. Quit tells the game once that it is
 * ending, from the caller or the destructor.
 */
#include "app/GameRun.h"

#include <filesystem>
#include <vector>

#include "app/StartupChecks.h"
#include "core/app/MonoIniter.h"
#include "engine/console/Console.h"
#include "engine/content/PlayerSettings.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"
#include "ui/constants/URLConst.h"

namespace {

// The package the build makes beside the program: build/app/toys -> build/package/toys.zip.
std::string DefaultPackage() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Two steps up from the program file reach the build folder. A failure here gives an empty
  // string, which Open takes as no package to set.
  const std::filesystem::path package = exe.parent_path().parent_path() / "package" / "toys.zip";
  return std::filesystem::is_regular_file(package, ec) ? package.string() : std::string();
}

// Without the build's settings there is no road to walk: an empty scene over the background.
void ShowEmptyScene(eng::Engine& engine) {
  engine.scenes().RegisterScene("empty", [](eng::Scene&) {
    eng::GameObject* go = eng::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<eng::Camera>();
    camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(eng::Color(0.98f, 0.93f, 0.84f, 1.0f));
    return true;
  });
  engine.scenes().LoadScene("empty");
}

bool IsGameKey(const std::string& key) {
  auto digit = [&](size_t i) { return key[i] >= '0' && key[i] <= '9'; };
  // The length is tested first, so the lambda never indexes past the end. "012_3_4" passes;
  // "12_3_4" is too short.
  return key.size() == 7 && digit(0) && digit(1) && digit(2) && key[3] == '_' && digit(4) && key[5] == '_' &&
         digit(6);
}

// The game's own settings of the build: its key and the maker's server.
void ApplyGameSettings(const eng::PlayerSettings& settings) {
  // An empty value keeps the default silently; one of the wrong form keeps it too but is logged.
  const std::string key = settings.GameValue("gameKey");
  if (IsGameKey(key)) Kel::MonoIniter::GAMEKEY = key;
  else if (!key.empty()) eng::Console::Error("toys: the game key \"" + key + "\" is malformed; the default stays");
  const std::string server = settings.GameValue("serverAddress");
  if (server.starts_with("https://") || server.starts_with("http://")) Kel::Game::URLConst::SetBaseAddress(server);
  else if (!server.empty()) eng::Console::Error("toys: the server address \"" + server + "\" is not a web address");
}

// Opens the build's first scene; false when the package holds no settings.
bool StartPlayer(eng::Engine& engine) {
  std::string error;
  std::optional<eng::PlayerSettings> settings = eng::PlayerSettings::Read(engine.platform(), error);
  if (!settings) {
    eng::Console::Error("toys: " + error + "; showing an empty scene");
    ShowEmptyScene(engine);
    return false;
  }
  // The settings go in before the first scene is loaded, so its start already meets them.
  settings->Apply(engine);
  ApplyGameSettings(*settings);
  engine.scenes().LoadScene(settings->firstScene());
  return true;
}

}  // namespace

GameRun::GameRun(AppOptions options, bool windowed) : options_(std::move(options)), windowed_(windowed) {}

GameRun::~GameRun() { Quit(); }

void GameRun::Quit() {
  // There is no engine when the replay could not be read. The flag is set before the call, so a
  // Quit made from within it does nothing.
  if (!engine_ || quit_) return;
  quit_ = true;
  engine_->SendApplicationQuit();
}

int GameRun::Open(std::string& problem) {
  if (!options_.replayPath.empty()) {
    replay_ = eng::InputRecording::Load(options_.replayPath, problem);
    if (!replay_) return 2;
  }
  // Headless runs, recordings and replays step 1/60 s a frame on a clock of their own, so
  // that a replay meets every event at the same moment of game time.
  fixedStep_ = !windowed_ || !options_.recordPath.empty() || replay_;
  eng::Engine::Options engineOptions;
  // Only a windowed run without recording or replay is given the system clock.
  if (!fixedStep_) engineOptions.clock = std::make_shared<eng::SystemClock>();
  if (!options_.dataDir.empty()) engineOptions.persistentDataPath = options_.dataDir;
  engine_ = std::make_unique<eng::Engine>(engineOptions);
  eng::Engine& engine = *engine_;
  const std::string package = options_.packagePath.empty() ? DefaultPackage() : options_.packagePath;
  if (!package.empty()) engine.platform().SetPackagePath(package);
  if (!StartupChecks::Run(engine.platform(), !options_.packagePath.empty(), problem)) return 1;
  if (options_.offline) engine.platform().SetInternetReachability(eng::NetworkReachability::NotReachable);
  // Registered before StartPlayer so that the first scene's load is logged as well.
  engine.scenes().AddLoadedListener([](eng::Scene* scene, eng::LoadSceneMode) {
    eng::Console::Info("toys: scene " + scene->name() + " loaded");
  });
  StartPlayer(engine);
  if (options_.ravagePlayer >= 0) ravage_.emplace(options_.ravagePlayer);
  // An explicit --frames wins, and 0 means no frame at all; otherwise a windowed run has no limit
  // (-1) and a headless one stops after 600.
  limit_ = options_.frames >= 0 ? options_.frames : windowed_ ? -1 : kHeadlessFrames;
  return 0;
}

bool GameRun::finished() const {
  return sceneReached_ || (limit_ >= 0 && frame_ >= limit_) || engine_->platform().quitRequested();
}

void GameRun::RunFrame(double dt) {
  eng::Engine& engine = *engine_;
  // Events go in before the engine's frame that is to see them, under the number they were
  // recorded with.
  if (replay_) replay_->Feed(frame_, engine.input());
  if (fixedStep_) {
    dt = kFrameSeconds;
    // What the workers were given is handed over at a fixed frame, not when they happen to end.
    engine.threadPool().WaitIdle();
  }
  engine.RunFrame(dt);
  if (ravage_) ravage_->AfterFrame(frame_);
  // From here frame_ is the count of finished frames: a scene active after frame number 0 is
  // reported with a count of 1.
  ++frame_;
  eng::Scene* active = engine.scenes().GetActiveScene();
  if (!options_.untilScene.empty() && active && active->name() == options_.untilScene) {
    eng::Console::Info("toys: scene " + active->name() + " active after " + std::to_string(frame_) + " frames");
    sceneReached_ = true;
  }
}

// Copies the screen's bytes into a temporary RGBA texture and encodes that. The file is written
// only once a non-empty PNG exists.
bool GameRun::WriteScreenshot(const std::string& path, std::string& error) {
  eng::RenderSystem::RenderScreen();
  const eng::PixelBuffer& screen = eng::RenderSystem::screenImage();
  eng::Texture2D image(screen.width(), screen.height(), eng::TextureFormat::RGBA32, false);
  if (!image.LoadRawTextureData(std::vector<uint8_t>(screen.bytes(), screen.bytes() + screen.byteSize()))) {
    error = "the screen image has no pixels";
    return false;
  }
  const std::vector<uint8_t> png = image.EncodeToPNG();
  if (png.empty()) {
    error = "the screen image cannot be encoded";
    return false;
  }
  return eng::AtomicFile::Write(path, png, &error);
}
