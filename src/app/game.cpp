/*
 * Assembles the game from its parts and drives it frame by frame. The constructor makes the parts
 * in dependency order, and the chosen output decides whether there is a window, a renderer and
 * sound. Run is the real-time loop round Step, which callers may also use directly to advance the
 * game without a clock. Step runs the engine, then the back key, the publisher's hook and the
 * saving of preferences.
 */
#include "app/game.h"

#include "engine/assets/sprite.h"
#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/gpu/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/heap.h"
#include "platform/local/local_sdks.h"
#include "platform/preferences.h"
#include "services/ads/level_promotion.h"
#include "shell/back_key.h"

namespace quandrel {
namespace {

constexpr Vec2 kWindowlessSize{540, 960};
constexpr int kMinimizedFrameRate = 10;

}  // namespace

// In the order in which they are made; they go in the opposite one.
struct Game::Parts {
  // The parts are optional so that each can be made at its own moment. Without an output there is
  // no window or renderer, and only Output::Window has audio.
  std::optional<Window> window;
  std::optional<Platform> platform;
  std::optional<LocalSdks> sdks;
  std::optional<Engine> engine;
  std::optional<Renderer> renderer;
  std::optional<AudioOutput> audio;
  std::optional<publisher::Client> publisher;
  // Kept so that Run can tell when the first scene has failed to load.
  std::shared_ptr<SceneLoad> firstScene;

  void OpenScreen(const GameOptions& options);
};

void Game::Parts::OpenScreen(const GameOptions& options) {
  const bool onDisplay = options.output == Output::Window;
  // A real window may not have the size that was asked for, so its own pixel size counts.
  Screen::SetSize(onDisplay ? window->PixelSize() : options.size.value_or(kWindowlessSize));
  if (window) renderer.emplace(*window);

  DeviceFacts& facts = Device::EditFacts();
  facts.screenWidth = static_cast<int>(Screen::Size().x);
  facts.screenHeight = static_cast<int>(Screen::Size().y);
  // An offscreen run stops here: it has no icon, DPI, GPU name or sound to set up.
  if (!onDisplay) return;
  window->SetIcon(Sprite::Find("mascot/appIcon").Pixels());
  facts.dpi = window->Dpi();
  // Asked only now, after the renderer has been made.
  facts.gpu = Renderer::GpuName();
  audio.emplace();
}

Game::Game(const GameOptions& options) : _parts(std::make_unique<Parts>()) {
  Parts& parts = *_parts;
  if (options.output != Output::None) {
    PrepareHeap();
    parts.window.emplace(WindowOptions{.title = Device::Facts().appName,
                                       .size = options.size,
                                       .fullscreen = options.fullscreen,
                                       .offscreen = options.output == Output::Offscreen});
  }
  parts.platform.emplace(options.platform);
  parts.sdks.emplace(LocalSdkOptions{options.remoteValuesFile, PromoteLevel});
  parts.engine.emplace();
  parts.OpenScreen(options);

  // The publisher starts after OpenScreen has filled in the device facts, and both of its hooks
  // run before the first scene is requested.
  parts.publisher.emplace(options.publisher);
  parts.publisher->BeforeSplash();
  parts.publisher->BeforeFirstScene();
  if (!options.firstScene.empty()) parts.firstScene = Scenes::Load(options.firstScene);
}

// The body runs before _parts is destroyed, so whoever hears of the quit still finds every part
// alive.
Game::~Game() { Engine::NotifyQuit(); }

bool Game::Run(std::optional<double> seconds) {
  Parts& parts = *_parts;
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds.value_or(0));
  // With no seconds given this is always false, and the end computed above is not used.
  const auto ended = [&] { return seconds && std::chrono::steady_clock::now() >= end; };
  const std::shared_ptr<SceneLoad> firstScene = parts.firstScene;
  Window& window = parts.window.value();
  FramePacer pacer;
  float frameSeconds = 0;
  std::string shownScene;
  // Events are pumped before each test, so a request to quit is seen before another frame is
  // played.
  for (window.PumpEvents(); !Engine::QuitRequested() && !ended(); window.PumpEvents()) {
    // Minimised, the game stands still, as it does in the background of a phone.
    const bool minimized = window.IsMinimized();
    if (minimized) {
      // Step does the flushing otherwise, but it is skipped while the window is minimised.
      Preferences::Flush();
    } else {
      // A covered window still gets its logic, only without the drawing.
      Step(frameSeconds, !window.IsCovered());
      // bench/startup times these lines.
      if (shownScene != Scenes::ActiveName())
        LogDebug("showing {}", shownScene = Scenes::ActiveName());
    }
    if (firstScene && firstScene->failed) return false;
    if (parts.audio) parts.audio->Update(minimized);
    // The pacer's answer is the length of the next step; the very first step is 0 seconds long.
    frameSeconds =
        pacer.WaitForNextFrame(minimized ? kMinimizedFrameRate : Engine::TargetFrameRate());
  }
  return true;
}

void Game::Step(float seconds, bool draw) {
  Parts& parts = *_parts;
  parts.engine->Step(seconds, [&] {
    if (draw && parts.renderer) parts.renderer->DrawFrame();
  });
  BackKey::Poll();
  // Tested after the engine's step, so the hook follows the first frame and is not called again as
  // the count goes on.
  if (Time::Frame() == 1) parts.publisher->AfterFirstScene();
  Preferences::Flush();
}

LocalSdks& Game::GetSdks() { return *_parts->sdks; }
// With Output::None there is no renderer, and value() throws std::bad_optional_access.
Renderer& Game::GetRenderer() { return _parts->renderer.value(); }
Bitmap Game::Screenshot() { return GetRenderer().Screenshot(); }

}  // namespace quandrel
