// playtest list, check, thumbnails, level, app and bench.
#include <sys/resource.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "app/game.h"
#include "app/size_option.h"
#include "engine/base/files.h"
#include "playtest/check.h"
#include "playtest/commands.h"
#include "playtest/level/level_run.h"
#include "playtest/session/stopwatch.h"
#include "playtest/thumbnails.h"
#include "playtest/walkthrough/interpreter.h"

namespace quandrel::playtest {
namespace {

// Of one core, for a level that is left alone; figures are for software GL.
constexpr double kRestBudgetPercent = 15;

struct PlayOptions {
  SessionOptions session;
  double restSeconds = 4;
  // Before the rest is measured, for the level's opening to play: a curtain drawn back, a panel
  // that slides in. What loops from then on, such as a tutorial hand, is part of the rest.
  double settleSeconds = 3;
  bool onlyAtRest = false;
  std::optional<Vec2> size;
  std::string id;
  std::string walkthrough;
  std::string trace;
  std::optional<float> skipAt;
  std::optional<int> monkey;

  // The size is kept apart as an optional, so that the session's own default holds unless one was
  // given.
  SessionOptions ForSession() const {
    SessionOptions options = session;
    options.size = size.value_or(options.size);
    return options;
  }

  // Read here, as "021" is not to be taken for octal.
  int Id() const {
    const auto number = ParseInt(id);
    if (!number) throw Failure(fmt::format("'{}' is not a level's ID", id));
    return *number;
  }
};

// CLI11 keeps references to these fields and fills them when it parses, long after this function
// has returned. The caller's callback therefore has to capture the shared pointer by value, which
// keeps the options alive as long as the command.
std::shared_ptr<PlayOptions> AddSessionOptions(CLI::App& command) {
  auto options = std::make_shared<PlayOptions>();
  SessionOptions& session = options->session;
  command.add_option("--seed", session.seed, "Fixes all that is random");
  AddSizeOption(command, options->size);
  command.add_option("--fps", session.fps, "Frames a second")->check(CLI::Range(10, 1000));
  // Also rewrites the text to the spelling in the list, so "spanish" arrives as "Spanish".
  command.add_option("--language", session.language)
      ->transform(CLI::IsMember({"English", "Spanish"}, CLI::ignore_case));
  command.add_option("--data-dir", session.dataDir, "In place of a fresh temporary folder");
  command.add_option("--remote-values", session.remoteValues, "A JSON object of texts");
  command.add_flag("--offline", session.offline, "As if there were no connection");
  command.add_option("--trace", session.traceFile, "Writes pointer input and events to this file");
  command.add_option("--shots", session.shotsDir, "Writes screenshots into this folder");
  command.add_option("--shot-every", session.shotInterval,
                     "More screenshots, this many seconds apart");
  command.add_flag("--targets", session.surveyTargets,
                   "Reports targets that are too small, too near an edge or a bar, or too close");
  return options;
}

// The session is declared before the run because the run holds a reference to it. Idle is what
// remains when no other mode was given, as --idle itself stores nothing. `skipAt` and `monkey` are
// optionals, so that a 0 still selects its mode.
LevelResult PlayLevel(const PlayOptions& options) {
  Session session(options.ForSession());
  LevelRun run(session, options.Id());
  if (!options.walkthrough.empty()) return run.Play(options.walkthrough);
  if (!options.trace.empty()) return run.Replay(options.trace);
  if (options.skipAt) return run.SkipAt(*options.skipAt);
  if (options.monkey) return run.Monkey(*options.monkey);
  return run.Idle();
}

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

// Takes the times by value, as it sorts them. There must be at least one, for the division and the
// index.
void AddMeanAndP99(nlohmann::ordered_json& report, const std::string& name,
                   std::vector<double> times) {
  std::ranges::sort(times);
  report[name + "_mean"] =
      Rounded(std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()));
  // Of 200 sorted times this takes index 198, the second largest. With 100 or fewer it is simply
  // the largest.
  report[name + "_p99"] = Rounded(times[times.size() * 99 / 100]);
}

// Prints before it throws, so that the figures can be read even when the budget is exceeded.
void Finish(const nlohmann::ordered_json& report, double atRest) {
  fmt::print("{}\n", report.dump());
  if (atRest > kRestBudgetPercent) throw Failure("the level at rest is over its budget");
}

void AddPlayCosts(Session& session, LevelRun& run, nlohmann::ordered_json& report) {
  // The frames up to here were spent on loading. They are left out below, so that they do not
  // distort the costs of play.
  const size_t loadingFrames = session.Costs().size();
  // A run that did not win may have stopped early, and its costs could not be compared with
  // others.
  if (run.Play("win") != LevelResult::won) throw Failure("win.play did not win");

  std::vector<double> logic, whole;
  int drawCalls = 0;
  for (const FrameCost& cost : std::span(session.Costs()).subspan(loadingFrames)) {
    logic.push_back(cost.logic);
    whole.push_back(cost.whole);
    drawCalls = std::max(drawCalls, cost.drawCalls);
  }
  AddMeanAndP99(report, "logic_ms", logic);
  AddMeanAndP99(report, "frame_ms", whole);
  report["draw_calls_max"] = drawCalls;
  rusage usage{};
  // The peak is that of the whole process and never falls, so it has to be read before Bench
  // restarts the session. Linux gives it in KiB: 204800 becomes 200 MiB.
  getrusage(RUSAGE_SELF, &usage);
  report["peak_rss_mib"] = Rounded(static_cast<double>(usage.ru_maxrss) / 1024);
}

void Bench(const PlayOptions& options) {
  SessionOptions sessionOptions = options.ForSession();
  sessionOptions.drawEveryFrame = true;
  Session session(sessionOptions);
  // Starts after the session is made and just before the LevelRun, whose constructor returns once
  // the level has loaded. The figure is thus the level's loading, without the session's start.
  const Stopwatch loading;
  LevelRun run(session, options.Id());
  nlohmann::ordered_json report{{"load_ms", Rounded(loading.Milliseconds())}};
  // The rest is measured last, on the level started afresh, so that the peak memory is that of
  // one playing of the level.
  double atRest = 0;
  // Nothing has been played yet, so this run's level is still fresh and needs no restart. The
  // report then has no frame times, draw calls or memory.
  if (options.onlyAtRest) {
    atRest = run.ProcessorAtRest(options.restSeconds, options.settleSeconds);
  } else {
    AddPlayCosts(session, run, report);
    // `run` belongs to the level from before the restart, so the rest is measured through a new
    // LevelRun.
    session.Restart();
    atRest =
        LevelRun(session, options.Id()).ProcessorAtRest(options.restSeconds, options.settleSeconds);
  }
  // Rounded for the report only. Finish compares the exact value, so 15.04 is printed as 15.0 and
  // still exceeds a budget of 15.
  report["rest_cpu_percent"] = std::round(atRest * 10) / 10;
  report["rest_budget_percent"] = kRestBudgetPercent;
  Finish(report, atRest);
}

}  // namespace

void AddListCommand(CLI::App& app) {
  app.add_subcommand("list", "Lists the levels in play order")->callback([] {
    const LevelCatalogue catalogue = LevelCatalogue::Load();
    for (const int id : catalogue.order.Data) {
      const LevelData& level = *catalogue.Find(id);
      // A level without a losing walkthrough is taken to have no trap, which leaves the clock as
      // the only way to lose.
      const bool onlyByTheClock = LosingWalkthroughs(FolderOf(level.LevelPref)).empty();
      fmt::print("{} {}{}\n", id, level.Title, onlyByTheClock ? "  (lost only by the clock)" : "");
    }
  });
}

void AddCheckCommand(CLI::App& app) {
  app.add_subcommand("check", "Loads all content and reports every error")->callback([] {
    // The count is printed even when files had errors; those reach the exit code through the log
    // listener in main.
    fmt::print("{} files checked\n", CheckContent());
  });
}

void AddThumbnailsCommand(CLI::App& app) {
  app.add_subcommand("thumbnails", "Renders the menu's pictures of the levels that have changed")
      ->callback([] {
        if (const size_t made = UpdateThumbnails().size()) fmt::print("{} thumbnails made\n", made);
      });
}

void AddLevelCommand(CLI::App& app) {
  CLI::App& command = *app.add_subcommand("level", "Plays one level in the level scene");
  const auto options = AddSessionOptions(command);
  command.add_option("id", options->id, "The number in the level's class name")->required();
  // Exactly one mode has to be given. This is what makes --idle needed although its value is not
  // read: it satisfies the group.
  auto& mode = *command.add_option_group("mode")->require_option(1);
  mode.add_option("--play", options->walkthrough, "win, lose or a walkthrough's file");
  mode.add_flag("--idle")->description("Touches nothing, and declines more time");
  mode.add_option("--skip-at", options->skipAt, "Presses Skip after this many seconds");
  mode.add_option("--monkey", options->monkey, "Makes this many random gestures");
  mode.add_option("--replay", options->trace, "Repeats the pointer lines of a trace");
  // A lost or unfinished level is only printed. The exit code changes only if an error was logged
  // or thrown on the way.
  command.callback([options] { fmt::print("result: {}\n", NameOf(PlayLevel(*options))); });
}

void AddAppCommand(CLI::App& app) {
  CLI::App& command = *app.add_subcommand("app", "Plays a walkthrough from the splash onward");
  const auto options = AddSessionOptions(command);
  // Set before parsing, so it is the default that --scene replaces.
  options->session.firstScene = kSplashScene;
  command.add_option("file", options->walkthrough, "The walkthrough")->required();
  command.add_option("--scene", options->session.firstScene, "Starts there, not on the splash");
  command.callback([options] {
    // Loaded before the session exists, so a script with an error fails before the game is
    // started.
    const Script script = LoadScript(options->walkthrough);
    Session session(options->ForSession());
    session.Frame();
    session.Shot();
    try {
      // Unlike LevelRun, this hands the interpreter a way to restart the session, which a
      // walkthrough of the whole app may use.
      Interpreter(session, [&] { session.Restart(); }).Play(script);
    } catch (const ContentError& error) {
      // Logged here and not left to main, so that the last screenshot still shows where the
      // walkthrough stopped.
      LogFailure(error);
    }
    session.Shot();
  });
}

void AddBenchCommand(CLI::App& app) {
  CLI::App& command =
      *app.add_subcommand("bench", "Plays win.play, drawn, and prints what it cost");
  // The options shared with the other commands include --fps and --seed, so two runs can be
  // compared under the same conditions.
  const auto options = AddSessionOptions(command);
  command.add_option("id", options->id, "The number in the level's class name")->required();
  command.add_option("--rest", options->restSeconds, "Seconds to leave the level alone")
      ->check(CLI::Range(0.5, 600.0));
  command
      .add_option("--settle", options->settleSeconds,
                  "Seconds for the level's opening, before the rest is measured")
      ->check(CLI::Range(0.0, 60.0));
  command.add_flag("--window", options->session.window, "Draws into a real window");
  command.add_flag("--only-rest", options->onlyAtRest, "Leaves the level alone, and plays nothing");
  // Captures the pointer by value, so the options are still there when parsing calls this.
  command.callback([options] { Bench(*options); });
}

}  // namespace quandrel::playtest
