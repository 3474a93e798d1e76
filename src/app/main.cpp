/*
 * Turns the command line into game options and runs the game in a window until it ends. The
 * options start with the player's defaults, and the parser writes straight into them, so whatever
 * is not given keeps its default. The exit code is 0 after a normal end and 1 if the game throws
 * or its first scene is unusable.
 */
#include <fmt/core.h>

#include "app/game.h"
#include "app/size_option.h"
#include "core/level_data.h"
#include "platform/device.h"

using namespace quandrel;

namespace {

// Counted in the catalogue, so that it stays true as levels are added.
std::string Description() {
  // The text is built on every start, before parsing, so an unreadable catalogue must not throw
  // from here.
  try {
    const size_t levels = LevelCatalogue::Load().order.Data.size();
    return fmt::format("Quandrel: {} spooky little puzzles, of a hundred planned.", levels);
  } catch (const std::exception&) {
    return "Quandrel: spooky little puzzles. The levels cannot be read.";
  }
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions options{
      .platform = {.openLinks = true, .vibrate = true, .connection = Connection::Measured},
      .output = Output::Window};
  bool offline = false;

  CLI::App app(Description(), "quandrel");
  app.set_version_flag("--version", "Quandrel " + Device::AppVersion());
  app.add_option("--data-dir", options.platform.dataDir, "Where progress is kept")
      ->type_name("DIR");
  AddSizeOption(app, options.size);
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_flag("--offline", offline, "Play as if there were no connection");
  app.add_option("--remote-values", options.remoteValuesFile,
                 "Remote settings: a JSON object of texts")
      ->check(CLI::ExistingFile);
  app.add_option("--analytics-url", options.publisher.analyticsUrl,
                 "The publisher's analytics service")
      ->type_name("URL");
  app.add_option("--config-url", options.publisher.configUrl,
                 "The publisher's configuration service")
      ->type_name("URL");
  // An empty group hides the option from the help, though it still works.
  app.add_option("--scene", options.firstScene)->group("");
  // Returns from main by itself for --help, --version and invalid arguments.
  CLI11_PARSE(app, argc, argv);
  // The flag has its value only after parsing, and it overrides the measured connection.
  if (offline) options.platform.connection = Connection::None;

  try {
    return Game(options).Run() ? 0 : 1;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "Quandrel cannot run: {}\n", failure.what());
    return 1;
  }
}
