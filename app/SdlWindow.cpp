/*
 * Joins the engine to an SDL window, a renderer and, where one opens, a sound device. Each pass of
 * the caller's loop first pumps events into the engine's input, then, after the engine's frame,
 * queues sound and presents the picture. Impl holds the SDL handles, so the header needs nothing
 * of SDL. Open returns either a window with a renderer or null; sound is optional. The window
 * keeps a reference to the engine, which must outlive it.
 */
#include "app/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Engine.h"

struct SdlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* screen = nullptr;
  bool mouseDown = false;
  int textureWidth = 0;
  int textureHeight = 0;
  std::vector<uint8_t> pixels;
  // 0 means no device; the rate and channel count below are set only when one opened.
  SDL_AudioDeviceID audio = 0;
  int audioRate = 0;
  int audioChannels = 0;
  // Samples of one frame's sound, interleaved by channel; kept between frames so that the memory
  // is reused.
  std::vector<float> mix;
};

namespace {
// Beyond this much queued sound the frame's share is dropped, so latency cannot pile up.
constexpr double kMaxQueuedSeconds = 0.1;

// The keys the game listens to: Escape, and the editing keys of its text boxes.
eng::KeyCode KeyOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_ESCAPE: return eng::KeyCode::Escape;
    case SDLK_BACKSPACE: return eng::KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return eng::KeyCode::Return;
    // Letters and other characters come as SDL_TEXTINPUT, not through here.
    default: return eng::KeyCode::None;
  }
}
}  // namespace

SdlWindow::SdlWindow(eng::Engine& engine) : engine_(engine) {}

std::unique_ptr<SdlWindow> SdlWindow::Open(eng::Engine& engine) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    eng::Console::Warning(std::string("no display: ") + SDL_GetError());
    return nullptr;
  }
  // The constructor is private, so make_unique cannot call it. From here on an early return
  // destroys the object, which frees what was made so far and shuts SDL down.
  auto window = std::unique_ptr<SdlWindow>(new SdlWindow(engine));
  window->impl_ = std::make_unique<Impl>();
  Impl& impl = *window->impl_;
  impl.window = SDL_CreateWindow("Toys", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  if (!impl.window) {
    eng::Console::Warning(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  impl.renderer = SDL_CreateRenderer(impl.window, -1, 0);
  if (!impl.renderer) impl.renderer = SDL_CreateRenderer(impl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl.renderer) {
    eng::Console::Warning(std::string("cannot draw into the window: ") + SDL_GetError());
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // The zeroed spec has no callback, which SDL_QueueAudio requires. Only the rate may differ
    // from the request, so samples stay float and stereo.
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    impl.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (impl.audio) {
      impl.audioRate = have.freq;
      impl.audioChannels = have.channels;
      SDL_PauseAudioDevice(impl.audio, 0);
    }
  }
  if (!impl.audio) eng::Console::Warning(std::string("no sound device: ") + SDL_GetError());
  SDL_StartTextInput();  // the keyboard types into the game's text boxes
  return window;
}

void SdlWindow::QueueAudio(double seconds) {
  Impl& impl = *impl_;
  if (!impl.audio) return;
  // Bytes waiting over bytes a second: at 48000 Hz stereo that is 384000, so 38400 bytes are 0.1
  // s. The early return above keeps the divisor from being zero.
  const double queued = static_cast<double>(SDL_GetQueuedAudioSize(impl.audio)) /
                        (sizeof(float) * impl.audioChannels * impl.audioRate);
  if (queued > kMaxQueuedSeconds) return;
  // A frame of 1/60 s at 48000 Hz is 800 sample frames, 1600 floats in stereo.
  const size_t frames = static_cast<size_t>(seconds * impl.audioRate);
  impl.mix.resize(frames * impl.audioChannels);
  eng::AudioMixer::Render(impl.mix, impl.audioChannels, impl.audioRate);
  SDL_QueueAudio(impl.audio, impl.mix.data(), static_cast<Uint32>(impl.mix.size() * sizeof(float)));
}

SdlWindow::~SdlWindow() {
  if (impl_ && impl_->audio) SDL_CloseAudioDevice(impl_->audio);
  if (impl_) {
    // The texture belongs to the renderer and the renderer draws into the window, so they go in
    // that order, before SDL_Quit.
    if (impl_->screen) SDL_DestroyTexture(impl_->screen);
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
  }
  SDL_Quit();
}

bool SdlWindow::PumpEvents() {
  eng::Input& input = engine_.input();
  // Window to engine pixels: 750 / 375 = 2 across and 1334 / 667 = 2 down. A click at (100, 67)
  // lands on (200, 1200).
  const float scaleX = static_cast<float>(engine_.platform().screen().width()) / kWidth;
  const float scaleY = static_cast<float>(engine_.platform().screen().height()) / kHeight;
  // The engine's screen has y up from the bottom; the window's goes down from the top.
  auto toScreen = [&](int x, int y) { return eng::ScreenPoint{x * scaleX, (kHeight - y) * scaleY}; };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.SendApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.SendApplicationFocus(false);
        // A minimised window is the desktop's form of a phone app sent to the background.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !engine_.platform().isPaused()) {
          // The platform's state changes before the game is told, so a handler that asks isPaused
          // sees the new value. The test above keeps a repeated event from telling it twice.
          engine_.platform().SetPaused(true);
          engine_.SendApplicationPause(true);
        }
        if (e.window.event == SDL_WINDOWEVENT_RESTORED && engine_.platform().isPaused()) {
          engine_.platform().SetPaused(false);
          engine_.SendApplicationPause(false);
        }
        break;
      case SDL_MOUSEMOTION: {
        if (!feedPointer) break;
        auto p = toScreen(e.motion.x, e.motion.y);
        input.Feed(eng::InputEvent::MouseMove(p.x, p.y));
        // A drag: the finger moves only while the left button is down.
        if (impl_->mouseDown) Touch(eng::InputEvent::TouchEvent(0, eng::TouchPhase::Moved, p.x, p.y));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (!feedPointer) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        auto p = toScreen(e.button.x, e.button.y);
        // The position goes first so that the press or release happens where the pointer now is.
        input.Feed(eng::InputEvent::MouseMove(p.x, p.y));
        input.Feed(down ? eng::InputEvent::MouseButtonDown(button) : eng::InputEvent::MouseButtonUp(button));
        if (button == 0) {
          impl_->mouseDown = down;
          Touch(eng::InputEvent::TouchEvent(0, down ? eng::TouchPhase::Began : eng::TouchPhase::Ended, p.x, p.y));
        }
        break;
      }
      case SDL_MOUSEWHEEL:
        if (!feedPointer) break;
        input.Feed(eng::InputEvent::Wheel(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Keyboard input is fed whatever feedPointer says.
        if (eng::KeyCode key = KeyOf(e.key.keysym.sym); key != eng::KeyCode::None) {
          // A held key repeats as it does in a text box: up, then down again.
          if (e.type == SDL_KEYDOWN && e.key.repeat) input.Feed(eng::InputEvent::KeyUp(key));
          input.Feed(e.type == SDL_KEYDOWN ? eng::InputEvent::KeyDown(key) : eng::InputEvent::KeyUp(key));
        }
        break;
      case SDL_TEXTINPUT:
        input.Feed(eng::InputEvent::Typed(e.text.text));
        break;
      default:
        break;
    }
  }
  return true;
}

void SdlWindow::Touch(const eng::InputEvent& event) {
  engine_.input().Feed(event);
  if (onTouch) onTouch(event);
}

void SdlWindow::Present() {
  Impl& impl = *impl_;
  const int width = engine_.platform().screen().width();
  const int height = engine_.platform().screen().height();
  // Made anew when the screen's size changes, or after an earlier attempt failed.
  if (!impl.screen || impl.textureWidth != width || impl.textureHeight != height) {
    if (impl.screen) SDL_DestroyTexture(impl.screen);
    impl.screen = SDL_CreateTexture(impl.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    impl.textureWidth = width;
    impl.textureHeight = height;
  }
  eng::RenderSystem::CopyScreenTopDown(impl.pixels);
  // SDL reads width * 4 bytes for every row, so a buffer of another size must not reach it: 750 x
  // 1334 needs 4002000 bytes. Otherwise the window is just cleared.
  if (impl.screen && impl.pixels.size() == static_cast<size_t>(width) * height * 4) {
    SDL_UpdateTexture(impl.screen, nullptr, impl.pixels.data(), width * 4);
    SDL_RenderCopy(impl.renderer, impl.screen, nullptr, nullptr);
  } else {
    SDL_RenderClear(impl.renderer);
  }
  SDL_RenderPresent(impl.renderer);
}
