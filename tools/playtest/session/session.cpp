/*
 * Runs the game in fixed steps, with the random seed and the wall clock under its control. Frame
 * is the centre: waiting goes through it, and it advances the clock, steps the game, and takes
 * costs, text checks and timed screenshots as the options ask. Point feeds input ahead of the next
 * frame, and analytics events come back through Record. Restart replaces only the game, so the
 * frame count, events, errors and trace run on across it.
 */
#include "playtest/session/session.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/gpu/renderer.h"
#include "engine/render/label.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "platform/clock.h"
#include "platform/local/local_sdks.h"
#include "platform/preferences.h"
#include "playtest/session/sight.h"
#include "playtest/session/stopwatch.h"
#include "playtest/session/targets.h"

namespace quandrel::playtest {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// The wall clock follows the frames, from a fixed noon, so that dates and intervals repeat.
constexpr auto kFirstStart = std::chrono::sys_days(std::chrono::year(2025) / 10 / 31) + 12h;

constexpr float kProofreadingSeconds = 0.5f;

const char* PhaseName(TouchPhase phase) {
  return phase == TouchPhase::Began ? "down" : phase == TouchPhase::Ended ? "up" : "move";
}

}  // namespace

// Each start makes a new one, and StartGame registers the analytics listener under it.
struct Session::Running : Tracked {
  explicit Running(const GameOptions& options) : game(options) {}

  Game game;
};

Session::Session(SessionOptions options)
    : _options(std::move(options)), _errorCounter([this](LogSeverity severity, std::string_view) {
        if (severity == LogSeverity::Error) ++_errors;
      }) {
  if (!_options.shotsDir.empty()) std::filesystem::create_directories(_options.shotsDir);
  if (!_options.traceFile.empty()) {
    _trace.open(_options.traceFile);
    if (!_trace) throw std::runtime_error(_options.traceFile + " cannot be written");
  }
  if (_options.surveyTargets) _targets = std::make_unique<TargetSurvey>();
  // Seeded before the first game is built, and not again by Restart, so a restarted game carries
  // on with the random sequence.
  Random::Seed(_options.seed);
  StartGame();
}

// Defined here because the header only declares Running and TargetSurvey, and deleting them needs
// the full types.
Session::~Session() = default;

void Session::StartGame() {
  // Screenshots need a drawn picture, so a folder for them is enough to turn on offscreen output.
  // A window takes precedence.
  const bool drawn = _options.drawEveryFrame || !_options.shotsDir.empty();
  const Output output = _options.window ? Output::Window : drawn ? Output::Offscreen : Output::None;
  // Comes before the game is built, so that its startup already reads the session's time.
  SetClock();
  _running = std::make_unique<Running>(GameOptions{
      .platform = {.dataDir = _options.dataDir.empty() ? _scratchFolder.Path() : _options.dataDir,
                   .locale = "en_US",
                   .connection = _options.offline ? Connection::None : Connection::Assumed},
      .remoteValuesFile = _options.remoteValues,
      .output = output,
      .size = _options.size,
      .firstScene = _options.firstScene});
  if (!_options.language.empty()) Preferences::SetString("language", _options.language);
  _running->game.GetSdks().Analytics().onEvent.Add(
      _running.get(), [this](const AnalyticsEvent& event) { Record(event); });
}

void Session::Restart() {
  // Assigning the new game directly would build it while the old one was still alive.
  _running.reset();
  StartGame();
}

void Session::SetClock() const {
  // Worked out from the total in whole numbers, so that cut-off fractions do not add up: at 60
  // fps, frame 1 is at 16 ms and frame 3 at exactly 50 ms.
  Clock::Set(kFirstStart + std::chrono::milliseconds(_framesPlayed * 1000 / _options.fps));
}

void Session::Frame() {
  Game& game = _running->game;
  ++_framesPlayed;
  SetClock();
  const Stopwatch stopwatch;
  game.Step(1.f / static_cast<float>(_options.fps), false);
  if (_options.drawEveryFrame) {
    // The same stopwatch runs on through drawing, so the second reading includes this one.
    const double logic = stopwatch.Milliseconds();
    game.GetRenderer().DrawFrame();
    game.GetRenderer().Finish();
    _costs.push_back(
        {logic, stopwatch.Milliseconds(), game.GetRenderer().GetStatistics().drawCalls});
  }
  // Every 30 frames at 60 fps. FramesIn gives at least 1, so the remainder is always defined.
  if (_framesPlayed % FramesIn(kProofreadingSeconds) == 0) ReportOverflowingTexts();
  if (_options.shotInterval > 0 && _framesPlayed % FramesIn(_options.shotInterval) == 0) {
    // Frame 90 at 60 fps becomes t001.50; the leading zeros keep the files in order of time when
    // sorted by name.
    Shot(fmt::format("t{:06.2f}", static_cast<double>(_framesPlayed) / _options.fps));
  }
}

void Session::ReportOverflowingTexts() {
  for (const Ref<Label>& label : Engine::Canvas().GetAllInChildren<Label>()) {
    // The insertion comes last, so a text is remembered only once it is shown and overflows, and
    // is then reported once a session.
    if (IsShown(label->GetObject()) && label->Overflows() &&
        _overflowing.insert(label->Text()).second) {
      LogError("'{}' does not fit in {}", label->Text(), label->Path());
    }
  }
}

int Session::FramesIn(float seconds) const {
  return std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(_options.fps))));
}

// These frames bypass Frame: they are not counted, and bring no costs, text checks or timed
// screenshots.
void Session::PlayInRealTime(double seconds) { _running->game.Run(seconds); }

void Session::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no frame.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames == 0) return false;
    Frame();
  }
  return true;
}

void Session::Point(TouchPhase phase, int finger, Vec2 screenPoint) {
  const Vec2 pixel{std::round(screenPoint.x), std::round(screenPoint.y)};
  const auto feed = phase == TouchPhase::Began   ? Input::Press
                    : phase == TouchPhase::Ended ? Input::Release
                                                 : Input::Move;
  feed(finger, pixel);
  if (!_trace.is_open()) return;
  // The input belongs to the frame to come, hence the + 1. The trace counts y from the top, the
  // engine from the bottom.
  _trace << Json{{"frame", Time::Frame() + 1},
                 {"kind", "pointer"},
                 {"phase", PhaseName(phase)},
                 {"finger", finger},
                 {"x", static_cast<int>(pixel.x)},
                 {"y", static_cast<int>(Screen::Size().y - pixel.y)}}
         << '\n';
}

void Session::TurnWheel(float notches, Vec2 screenPoint) { Input::TurnWheel(notches, screenPoint); }

void Session::Record(const AnalyticsEvent& event) {
  Json params = Json::object();
  for (const auto& [key, value] : event.parameters) {
    std::visit([&](const auto& typed) { params[key] = typed; }, value);
  }
  // A parameter that is missing or is not a string reads as empty.
  const auto text = [&](const char* key) {
    return params.contains(key) && params[key].is_string() ? params[key].get<std::string>() : "";
  };
  _events.push_back({event.name, text("step"), text("type")});
  if (!_trace.is_open()) return;
  _trace << Json{{"frame", Time::Frame()},
                 {"kind", "event"},
                 {"name", event.name},
                 {"params", params}}
         << '\n';
}

int Session::CountEvents(std::string_view name) const {
  return static_cast<int>(std::ranges::count(_events, name, &LoggedEvent::name));
}

void Session::LookAtTargets() {
  if (_targets) _targets->Look();
}

void Session::Shot(const std::string& name) {
  if (_options.shotsDir.empty()) return;
  // The counter moves only for unnamed shots: unnamed, "shop", unnamed gives 000, shop, 001.
  const std::string path = fmt::format("{}/{}.png", _options.shotsDir,
                                       name.empty() ? fmt::format("{:03}", _shotCount++) : name);
  if (!_running->game.Screenshot().WritePng(path)) LogError("{} cannot be written", path);
}

}  // namespace quandrel::playtest
