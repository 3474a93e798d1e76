/*
 * Checks how the bar behind the man's scare and sleep animations is held, extended or stopped by
 * remedies, hints and a skip.
 */
#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level070 : public LevelFixture<70> {
 protected:
  Ref<LevelHandlerBase> Level() { return GameplayManager::Instance()->Level(); }
};

TEST_F(Level070, ALateRemedyHoldsTheBarAndThenGivesTenSecondsMore) {
  // The scare must still show 9.8 seconds after the return to idle and be over by 10.2, which
  // brackets the ten seconds.
  Play(R"(
    drag ropeDg manArea
    wait-until animation man scare
    expect not step rope
    wait 3
    drag giftBoxDg manArea
    drag ropeDg manArea
    wait-until animation man idle
    expect not step rope
    wait 9.8
    expect animation man scare
    wait 0.4
    expect animation man sleep)");
}

TEST_F(Level070, TheBarWaitsWhileAHintIsRead) {
  Play("wait-until animation man scare");
  Level()->ShowHint();
  // Sleep follows within 6 seconds of hiding the popup, so a scare lasting 12 seconds shows the
  // bar stood still.
  Play("wait 12\nexpect shown popupHint and animation man scare");
  Engine::Canvas().Find("popupHint")->Hide();
  Play("wait-until animation man sleep within=6");
}

TEST_F(Level070, AHintDuringTheLastSceneShowsNothing) {
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/070/win.play"));
  Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

TEST_F(Level070, ASkipInTheMiddleOfASceneDoesNotRestartTheBar) {
  Play("wait-until animation man idle\ndrag springDg manArea");
  // Forced while the spring's scene is under way; the 20 seconds below give a restarted bar time
  // to show itself.
  Level()->ForceWin();
  Play(
      "wait-until animation man triumph\nwait 20\nexpect hidden supper and not animation moon "
      "hungry");
}

}  // namespace
}  // namespace quandrel::playtest
