/*
 * Ends when either of two flags is set, by the Win or Lose operation or by ForceWin; its effects
 * only log a line and wait for the next frame.
 */
#include "core/level_test.h"

#include "shell/popups/popup_hint.h"

namespace quandrel {

REGISTER_COMPONENT(LevelTest);

void LevelTest::ShowHint() {
  _popupHint->Init("workshop_hint");
  _popupHint->Show();
}

Routine LevelTest::WaitForWin() {
  co_await Until([this] { return _win; });
}

Routine LevelTest::WaitForLose() {
  co_await Until([this] { return _lose; });
}

Routine LevelTest::ShowWinEffect() {
  LogDebug("ShowWinEffect");
  co_await NextFrame();
}

Routine LevelTest::ShowLoseEffect() {
  LogDebug("ShowLoseEffect");
  co_await NextFrame();
}

}  // namespace quandrel
