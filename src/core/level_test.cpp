#include "core/level_test.h"

namespace quandrel {

REGISTER_COMPONENT(LevelTest);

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
