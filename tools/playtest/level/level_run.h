#pragma once

#include "core/level_data.h"
#include "playtest/session/hand.h"

namespace quandrel::playtest {

NAMED_ENUM(LevelResult, won, lost, timed_out, unfinished);

// One level, opened in the level scene and played in one of playtest's modes. What a player could
// not have done is logged as an error.
class LevelRun {
 public:
  LevelRun(Session& session, int id);

  // "win" and "lose" are the level's own walkthroughs; anything else is a file.
  LevelResult Play(const std::string& walkthrough);
  LevelResult Idle();
  LevelResult SkipAt(float seconds);
  LevelResult Monkey(int gestures);
  LevelResult Replay(const std::string& traceFile);
  // Leaves the level alone in real time, once it has started, as a player who only looks at it.
  // Gives the share of one processor core that the game took meanwhile, in percent.
  double ProcessorAtRest(double seconds, double settling);

 private:
  LevelResult Attempt(const std::function<void()>& play);
  LevelResult Result() const;
  int Endings() const;
  // The level's clock reached "00:00" and was given no more time.
  bool ClockRanOut() const;
  void BeginPlay();
  // Takes the time that it takes to get adverts and popups other than the result out of the way.
  void ClearTheWay();
  void AwaitResult(float seconds);
  bool TapIfReachable(const Object& root, std::string_view name);

  Session& _session;
  Hand _hand;
  LevelData _data;
};

}  // namespace quandrel::playtest
