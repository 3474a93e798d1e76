#pragma once

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "platform/temporary_folder.h"

namespace quandrel {
struct AnalyticsEvent;
}

namespace quandrel::playtest {

class TargetSurvey;

// Something that a player could not have done, or that did not turn out as expected.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  int seed = 1;
  Vec2 size{540, 960};
  int fps = 60;
  std::string language;
  std::string dataDir;  // empty: a fresh temporary folder
  std::string remoteValues;
  std::string firstScene;  // empty for none
  std::string traceFile;
  std::string shotsDir;
  float shotInterval = 0;  // seconds between extra screenshots; 0 for none
  bool drawEveryFrame = false;
  bool surveyTargets = false;  // logs what a player would find too small or too close to touch
  bool window = false;         // drawn into a real window
  bool offline = false;        // otherwise there is always a connection
};

struct LoggedEvent {
  std::string name;
  std::string step;  // of a "finish_action"
  std::string type;
};

// What one frame cost, in milliseconds.
struct FrameCost {
  double logic = 0;
  double whole = 0;
  int drawCalls = 0;
};

// One run of the real game at a fixed time step. Pointer input is the only way in.
class Session {
 public:
  explicit Session(SessionOptions options);
  ~Session();

  const SessionOptions& Options() const { return _options; }
  // Quits and starts the game again on the same data folder.
  void Restart();

  void Frame();
  void Wait(float seconds);
  // False when the time runs out first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);
  int FramesIn(float seconds) const;
  // Runs the game's own loop, in real time and at the frame rate that the game asks for.
  void PlayInRealTime(double seconds);

  // Takes effect in the next frame, at the nearest whole pixel.
  void Point(TouchPhase phase, int finger, Vec2 screenPoint);
  void TurnWheel(float notches, Vec2 screenPoint);
  // Into the folder of screenshots, if there is one: numbered, unless it has a name.
  void Shot(const std::string& name = "");
  // Measures the level's targets now, if the options ask for it. Walkthroughs call it where a
  // player would look for what to touch next.
  void LookAtTargets();

  const std::vector<LoggedEvent>& Events() const { return _events; }
  int CountEvents(std::string_view name) const;
  int ErrorCount() const { return _errors; }
  const std::vector<FrameCost>& Costs() const { return _costs; }

 private:
  void StartGame();
  void SetClock() const;
  void ReportOverflowingTexts();
  void Record(const AnalyticsEvent& event);

  SessionOptions _options;
  std::atomic<int> _errors = 0;
  LogListener _errorCounter;
  TemporaryFolder _scratchFolder;
  std::ofstream _trace;
  struct Running;
  std::unique_ptr<Running> _running;
  std::vector<LoggedEvent> _events;
  std::vector<FrameCost> _costs;
  std::set<std::string> _overflowing;
  std::unique_ptr<TargetSurvey> _targets;
  int64_t _framesPlayed = 0;
  int _shotCount = 0;
};

}  // namespace quandrel::playtest
