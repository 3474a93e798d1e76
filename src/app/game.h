#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"
#include "platform/platform.h"
#include "publisher_sdk/client.h"

namespace quandrel {

class LocalSdks;
class Renderer;

inline constexpr const char* kSplashScene = "QuirloSplash";

enum class Output {
  None,       // logic only
  Offscreen,  // drawn, but with no display and no sound
  Window,
};

struct GameOptions {
  PlatformOptions platform;
  publisher::ClientOptions publisher;
  std::string remoteValuesFile;

  Output output = Output::None;
  std::optional<Vec2> size;  // unset: a window fits the desktop, and otherwise it is 540x960
  bool fullscreen = false;

  std::string firstScene = kSplashScene;  // as for Scenes::Load; empty for none
};

// One run of the whole game, put together in the same way for the player, playtest and tests.
class Game {
 public:
  explicit Game(const GameOptions& options);  // throws DisplayError
  ~Game();

  // Plays in real time, in the window, until the player quits or the seconds have passed. False
  // if the first scene is unusable.
  bool Run(std::optional<double> seconds = std::nullopt);
  // One frame, drawn if there is an output and `draw` is set.
  void Step(float seconds, bool draw = true);

  // The stand-ins for the outside services.
  LocalSdks& GetSdks();

  // These two need an output.
  Renderer& GetRenderer();
  Bitmap Screenshot();

 private:
  struct Parts;

  std::unique_ptr<Parts> _parts;
};

}  // namespace quandrel
