// playtest scene: a picture of any scene, or a film strip of it.
#include <filesystem>

#include "app/game.h"
#include "app/size_option.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "platform/temporary_folder.h"
#include "playtest/commands.h"

namespace quandrel::playtest {
namespace {

constexpr float kFrame = 1 / 60.f;

struct SceneOptions {
  std::string path;
  std::string shot;
  std::optional<Vec2> size;
  float seconds = 0;
  int frames = 1;
};

void Shoot(const SceneOptions& options) {
  constexpr std::string_view kSourceFolder = "content/";
  // Both content/workshop/drawing.xml and workshop/drawing.xml open the same scene: the first
  // skips 8 characters, the second none.
  const size_t skipped = options.path.starts_with(kSourceFolder) ? kSourceFolder.size() : 0;
  // Declared before the game, so the folder is removed only after the game is destroyed.
  const TemporaryFolder dataFolder;
  Random::Seed(1);
  Game game({.platform = {.dataDir = dataFolder.Path(), .locale = "en_US"},
             .output = Output::Offscreen,
             .size = options.size,
             .firstScene = options.path.substr(skipped)});
  game.Step(kFrame, false);

  Bitmap strip;
  for (int i = 0, steps = 0; i < options.frames; ++i) {
    // With 2 seconds and 4 frames the pictures come after 30, 60, 90 and 120 steps. The target is
    // worked out from the start each time, so rounding does not add up. With 0 seconds no step is
    // added to the one above, and all the pictures show that first frame.
    const float time = options.seconds * (i + 1) / options.frames;
    for (; steps < std::lround(time / kFrame); ++steps) game.Step(kFrame, false);
    const Bitmap frame = game.Screenshot();
    if (strip.Empty()) strip = Bitmap(frame.width * options.frames, frame.height);
    for (int y = 0; y < frame.height; ++y)
      std::copy_n(&frame.At(0, y), frame.width, &strip.At(i * frame.width, y));
  }
  // A bare name such as a.png has no parent folder until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(options.shot).parent_path());
  if (!strip.WritePng(options.shot)) LogError("{} cannot be written", options.shot);
}

}  // namespace

void AddSceneCommand(CLI::App& app) {
  // Parsing fills these fields after this function has returned, so the callback's copy of the
  // pointer keeps them alive.
  const auto options = std::make_shared<SceneOptions>();
  CLI::App& command = *app.add_subcommand("scene", "Takes a picture of a scene");
  command.add_option("path", options->path, "Such as workshop/drawing.xml")->required();
  command.add_option("--shot", options->shot, "The PNG file to write")->required();
  AddSizeOption(command, options->size);
  command.add_option("--seconds", options->seconds, "How long it runs first")
      ->check(CLI::Range(0.f, 3600.f));
  command
      .add_option("--frames", options->frames, "This many pictures over that time, side by side")
      ->check(CLI::Range(1, 32));
  command.callback([options] { Shoot(*options); });
}

}  // namespace quandrel::playtest
