/*
 * Opens one level in a session and drives it to a result. The constructor waits until the level
 * has loaded; each mode that gives a LevelResult then runs its play inside Attempt, which lets an
 * ending settle and reads the outcome from the session's logged events. Waiting for an ending goes
 * through AwaitResult, which keeps clearing adverts and popups so that they do not hold up the
 * run. Only ProcessorAtRest goes round Attempt, so its failures reach the caller.
 */
#include "playtest/level/level_run.h"

#include <nlohmann/json.hpp>

#include "core/game_data_manager.h"
#include "core/gameplay_manager.h"
#include "core/level_handler_base.h"
#include "core/open_level.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "playtest/level/monkey.h"
#include "playtest/session/sight.h"
#include "playtest/session/stopwatch.h"
#include "playtest/walkthrough/interpreter.h"
#include "shell/popups/result_popups.h"
#include "shell/splash.h"

namespace quandrel::playtest {
namespace {

constexpr float kLoadingSeconds = 10;
constexpr float kLongestEndingSeconds = 45;
constexpr float kLongestIntroSeconds = 120;
constexpr float kLongestAdvertSeconds = 10;
constexpr float kPopupSeconds = 0.6f;
constexpr float kOpeningPollSeconds = 0.1f;

template <class Popup>
Ref<Popup> OpenPopup() {
  for (const Ref<Popup>& popup : Engine::Canvas().GetAllInChildren<Popup>()) {
    if (popup->IsActiveInHierarchy()) return popup;
  }
  return nullptr;
}

// An object named "advert" counts only while the engine is suspended; at other times this is null.
Ref<Object> ShowingAdvert() {
  return Engine::IsSuspended() ? Engine::Canvas().Find("advert") : nullptr;
}

}  // namespace

LevelRun::LevelRun(Session& session, int id) : _session(session), _hand(session) {
  Template::Parse("<Managers/>").Instantiate(Engine::Canvas());
  GameDataManager::Instance()->LoadUserData();
  OpenLevel(id);
  // Both are tested, as the manager can be there before its level is.
  const auto loaded = [] {
    return GameplayManager::Instance() && GameplayManager::Instance()->Level();
  };
  if (!_session.WaitUntil(loaded, kLoadingSeconds)) throw Failure("the level did not load");
  _data = GameplayManager::Instance()->Level()->Data();
}

LevelResult LevelRun::Play(const std::string& walkthrough) {
  return Attempt([&] {
    const bool own = walkthrough == "win" || walkthrough == "lose";
    // Loaded before BeginPlay, so a script with an error stops the attempt before anything is
    // touched. "win" becomes win.play in the level's own folder.
    const Script script = LoadScript(
        own ? ContentFile(fmt::format("{}/{}.play", FolderOf(_data.LevelPref), walkthrough))
            : walkthrough);
    BeginPlay();
    Interpreter(_session).Play(script);
    AwaitResult(kLongestEndingSeconds);
  });
}

double LevelRun::ProcessorAtRest(double seconds, double settling) {
  BeginPlay();
  // The game runs at this rate from its first screen on.
  Engine::SetTargetFrameRate(Splash::kFrameRate);
  // An opening that holds the level's clock is not rest: it plays out before the settling starts.
  const Ref<GameplayManager> game = GameplayManager::Instance();
  // A level whose clock never starts to count down is polled for about 120 seconds, then measured
  // all the same.
  for (float waited = 0; !game->IsCountingDown() && waited < kLongestIntroSeconds;
       waited += kOpeningPollSeconds)
    _session.PlayInRealTime(kOpeningPollSeconds);
  _session.PlayInRealTime(settling);
  // The meter is made only now, so that the opening and the settling stay out of the figure.
  const ProcessorMeter meter;
  _session.PlayInRealTime(seconds);
  return meter.Percent();
}

LevelResult LevelRun::Idle() {
  return Attempt([&] {
    BeginPlay();
    // The clock may start only after an intro, so that is allowed for on top: a Duration of 90
    // gives up to 210 seconds. A level without a time limit gets the 120 alone.
    AwaitResult(static_cast<float>(_data.Duration) + kLongestIntroSeconds);
  });
}

LevelResult LevelRun::SkipAt(float seconds) {
  return Attempt([&] {
    BeginPlay();
    if (seconds > 0) AwaitResult(seconds);
    const Ref<GameplayManager> manager = GameplayManager::Instance();
    // The button does nothing until an advert has loaded, so it is pressed until one shows.
    for (int tries = 0; manager->State != GameState::END; ++tries) {
      // Here the constant counts tries, not seconds. Each try waits up to a second for an advert,
      // and longer if popups have to be cleared.
      if (tries == kLongestIntroSeconds) throw Failure("Skip did not end the level");
      if (TapIfReachable(Engine::Canvas(), "skipButton")) _session.Wait(kPopupSeconds);
      TapIfReachable(Engine::Canvas(), "skipBtn");
      const bool watched = _session.WaitUntil([] { return bool(ShowingAdvert()); }, 1);
      // Comes before the break, so that an advert that did show is closed before the result is
      // awaited.
      ClearTheWay();
      if (watched) break;
    }
    AwaitResult(kLongestEndingSeconds);
    // Waits out a whole level's time after the result, so that a clock still running behind it
    // would log its second ending in time for Attempt to count it.
    _session.Wait(static_cast<float>(_data.Duration));
  });
}

LevelResult LevelRun::Monkey(int gestures) {
  return Attempt([&] {
    BeginPlay();
    // Qualified, because inside this method the plain name finds the method LevelRun::Monkey and
    // not the class.
    playtest::Monkey monkey(_session, _hand);
    for (int done = 0; done < gestures && Endings() == 0; ++done) {
      monkey.Meddle(GameplayManager::Instance()->Level()->GetObject());
      if (monkey.WantsAHint() && TapIfReachable(Engine::Canvas(), "hintButton"))
        _session.Wait(kPopupSeconds);
      ClearTheWay();
      _session.Shot();
    }
    // The level can be over before its event is logged. If it is still being played when the
    // gestures run out, nothing is awaited and the result is unfinished.
    if (GameplayManager::Instance()->State == GameState::END) AwaitResult(kLongestEndingSeconds);
  });
}

// Feeds the pointer lines of a trace back at the frames they were recorded in. For a line of frame
// 100, frames are run until Time::Frame() is at least 99, so that the input is in place when frame
// 100 runs. Lines of one frame are sent with no frame between them.
LevelResult LevelRun::Replay(const std::string& traceFile) {
  return Attempt([&] {
    std::ifstream trace(traceFile);
    if (!trace) throw Failure(traceFile + " cannot be read");
    _session.Shot();
    int number = 0;
    for (std::string text; std::getline(trace, text);) {
      // Blank lines are counted too, so that an error names the line as an editor shows it.
      ++number;
      try {
        if (Trim(text).empty()) continue;
        const auto line = nlohmann::json::parse(text);
        if (line.at("kind") != "pointer") continue;
        while (Time::Frame() + 1 < line.at("frame").get<int64_t>()) _session.Frame();
        const auto& phase = line.at("phase");
        // The trace's y runs the other way from the one that Point takes: on a screen 1000 high,
        // 300 becomes 700. A phase other than "down" or "up" is taken as a move.
        _session.Point(phase == "down" ? TouchPhase::Began
                       : phase == "up" ? TouchPhase::Ended
                                       : TouchPhase::Moved,
                       line.at("finger"),
                       {line.at("x"), Screen::Size().y - line.at("y").get<float>()});
      } catch (const nlohmann::json::exception& error) {
        throw ContentError(SourceLine::At(traceFile, number), error.what());
      }
    }
    _session.WaitUntil([this] { return Endings() > 0; }, kLongestEndingSeconds);
  });
}

// The result is worked out even if `play` failed, from whatever was logged up to then.
LevelResult LevelRun::Attempt(const std::function<void()>& play) {
  Guarded(play);
  // A walkthrough that the clock cut short ends as the player's would: the offer declined.
  if (Endings() == 0 && ClockRanOut()) Guarded([this] { AwaitResult(kLongestEndingSeconds); });
  // Leaves time for a wrong second ending to be logged before the count below, and for the last
  // screenshot to show the ending.
  if (Endings() > 0) _session.Wait(1.5f);
  _session.Shot();
  if (Endings() > 1) LogError("the level ended {} times", Endings());
  return Result();
}

int LevelRun::Endings() const {
  return _session.CountEvents("level_complete") + _session.CountEvents("level_fail");
}

// A Duration of 0 means no limit here, so such a level never counts as timed out.
bool LevelRun::ClockRanOut() const {
  const Ref<GameplayManager> manager = GameplayManager::Instance();
  return _data.Duration > 0 && manager && manager->RemainingTime() <= 0;
}

// The first ending in the log decides, so a later one is reported by Attempt but does not change
// the result.
LevelResult LevelRun::Result() const {
  for (const LoggedEvent& event : _session.Events()) {
    // The clock stops when a level is decided, so one decided at "00:00" was won too late.
    if (event.name == "level_complete")
      return ClockRanOut() ? LevelResult::timed_out : LevelResult::won;
    if (event.name == "level_fail")
      return event.type == "time_out" ? LevelResult::timed_out : LevelResult::lost;
  }
  return LevelResult::unfinished;
}

// The warning is optional, but one that is open has to go before any mode can touch the level.
void LevelRun::BeginPlay() {
  if (const auto warning = OpenPopup<PopupWarning>()) {
    _session.Wait(kPopupSeconds);
    if (!TapIfReachable(warning->GetObject(), "continueBtn"))
      throw Failure("the warning cannot be dismissed");
    _session.WaitUntil([] { return !OpenPopup<PopupWarning>(); }, kLoadingSeconds);
  }
  _session.Wait(0.5f);
  _session.Shot();
}

void LevelRun::ClearTheWay() {
  if (const Ref<Object> advert = ShowingAdvert()) {
    // An advert that has no such sign, or has gone meanwhile, needs no more waiting. Closing it
    // before the sign is active would be too early for the reward.
    const auto rewarded = [&] {
      const Ref<Object> sign = advert ? advert->Find("advertRewarded") : nullptr;
      return !sign || sign->IsActiveInHierarchy();
    };
    _session.WaitUntil(rewarded, kLongestAdvertSeconds);
    _session.Wait(kPopupSeconds);
    if (advert && !TapIfReachable(*advert, "advertClose"))
      throw Failure("the advert cannot be closed");
    _session.Wait(kPopupSeconds);
  }
  // Each offer is declined: more time, a hint or a skip is had only by a walkthrough's own line.
  for (const Ref<BasePopup>& popup : Engine::Canvas().GetAllInChildren<BasePopup>()) {
    // The list was taken before the taps and waits of this loop, so a popup in it may have gone or
    // closed since. The result popup is left for the walkthrough.
    if (!popup || !popup->IsOpen() || popup->Get<ResultPopup>()) continue;
    _session.Wait(kPopupSeconds);
    const Ref<Button> wayOut = popup->WayOut();
    const auto point = wayOut ? AimAt(wayOut->GetObject()) : std::nullopt;
    if (point) _hand.Tap(*point);
    _session.Wait(kPopupSeconds);
  }
}

// Returns without a word when the time is up, so callers learn the outcome from the events.
// ClearTheWay has waits of its own, so this can take longer than `seconds`.
void LevelRun::AwaitResult(float seconds) {
  const double end = Time::UnscaledNow() + seconds;
  while (Endings() == 0 && Time::UnscaledNow() < end) {
    _session.Wait(0.1f);
    ClearTheWay();
  }
}

// Several objects may share a name; the first that AimAt finds a point on is tapped. False means
// that nothing was touched.
bool LevelRun::TapIfReachable(const Object& root, std::string_view name) {
  for (const Object* object : root.FindAll(name)) {
    if (const auto point = AimAt(*object)) {
      _hand.Tap(*point);
      return true;
    }
  }
  return false;
}

}  // namespace quandrel::playtest
