#pragma once

#include "core/level_handler_base.h"

namespace quandrel {

// The least that a level can be: two switches, for trying the level scene.
class LevelTest : public LevelHandlerBase {
 public:
  OPERATION(Win) { _win = true; }
  OPERATION(Lose) { _lose = true; }

  Routine WaitForWin() override;
  Routine WaitForLose() override;
  Routine ShowWinEffect() override;
  Routine ShowLoseEffect() override;
  void ShowHint() override;
  void ForceWin() override { Win(); }

 private:
  FIELD(bool, _win);
  FIELD(bool, _lose);
};

}  // namespace quandrel
