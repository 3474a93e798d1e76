/*
 * Runs one subcommand and exits with 1 if any error was logged meanwhile, so a command can report
 * several and go on. The listener comes first because the subcommands run as callbacks inside
 * app.parse.
 */
#include <atomic>

#include "engine/base/log.h"
#include "playtest/commands.h"

using namespace quandrel;

int main(int argc, char** argv) {
  std::atomic<bool> failed = false;
  const LogListener errors([&failed](LogSeverity severity, std::string_view) {
    if (severity == LogSeverity::Error) failed = true;
  });

  CLI::App app("Quandrel, played by script.", "playtest");
  app.require_subcommand(1);
  playtest::AddListCommand(app);
  playtest::AddCheckCommand(app);
  playtest::AddLevelCommand(app);
  playtest::AddAppCommand(app);
  playtest::AddBenchCommand(app);
  playtest::AddThumbnailsCommand(app);
  playtest::AddSceneCommand(app);
  playtest::AddSheetCommand(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also lands here, and exits with 0.
    return app.exit(error);
  } catch (const std::exception& failure) {
    LogError("{}", failure.what());
  }
  return failed ? 1 : 0;
}
