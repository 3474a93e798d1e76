#pragma once

#include <functional>

#include "core/level_handler_base.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/sound.h"

namespace quandrel {

class LevelDialog;

// What nearly every level does the same way: it is won by setting `_win`, is
// lost by setting `_lose`, and is skipped by winning. A level overrides what its story changes.
class Level : public LevelHandlerBase {
 public:
  Routine WaitForWin() override;
  Routine WaitForLose() override;
  Routine ShowWinEffect() override;
  Routine ShowLoseEffect() override;
  void ForceWin() override { _win = _forceWin = true; }
  bool HasResult() const { return _win || _lose; }

 protected:
  // Starts watchers: routines that each wait for one step of the story and then play it.
  template <class... Routines>
  void Watch(Routines... watchers) {
    (StartRoutine(std::move(watchers)), ...);
  }

  // Opens the hint popup on that text. With an empty key, nothing is shown.
  void ShowHintText(std::string_view key);
  // For an objective that counts, such as "Find the socks {0}/{1}".
  void ShowProgress(int done, int total);
  // For StartLevel, in a level of reflexes: it stands still while a hint or a question covers it.
  void PauseBehindPopups();

  // For an opening that is only watched. Call the first in StartLevel: it blocks input, and holds
  // and hides the clock and the objective.
  void HoldForIntro();
  void ResumeAfterIntro();

  // For a level that only the clock can lose: once that many seconds are left, it runs `warn`,
  // unless the level is decided or `settled` holds by then.
  Routine WarnWhenTimeRunsLow(int secondsLeft, std::function<bool()> settled,
                              std::function<void()> warn);

  bool _win = false;
  bool _lose = false;
  bool _forceWin = false;  // the win is a skip
};

inline SfxHandle Play(const Sound& sound) { return SoundManager::PlaySfx(sound); }

// Shows the text of that key in a speech bubble.
void Say(Ref<LevelDialog> dialog, std::string_view key, float seconds);
// The same, whole at once, until hidden or replaced.
void SayUntilNext(Ref<LevelDialog> dialog, std::string_view key);
// The same, typed out letter by letter over `typing` seconds; it stays until hidden or replaced.
void SayTyped(Ref<LevelDialog> dialog, std::string_view key, float typing);

}  // namespace quandrel
