#include "components/wood_nut_bolt/wnb_nut.h"
#include "core/gameplay_manager.h"
#include "core/level_handler_base.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "playtest/level/level_run.h"
#include "playtest/walkthrough/interpreter.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

class Level053 : public testing::Test {
 protected:
  void SetUp() override { Play("wait 1\ntap popupWarning/continueBtn"); }

  void Play(std::string_view walkthrough) {
    Interpreter(session).Play(ParseScript(walkthrough, "test.play"));
  }

  void OpenEveryLock() { Play(ReadFile(ContentRoot() + "/levels/053/locks.play").value()); }

  ErrorTrap errors;
  Session session{{}};
  LevelRun run{session, 53};
};

TEST_F(Level053, TheClockWaitsForTheIntro) {
  const auto atStart = GameplayManager::Instance()->RemainingTime();
  Play("wait 3\nexpect shown introImage");
  EXPECT_EQ(GameplayManager::Instance()->RemainingTime(), atStart);
  Play("wait 4");
  EXPECT_LT(GameplayManager::Instance()->RemainingTime(), atStart);
}

TEST_F(Level053, HintsBeforeThePlanksFallFreeHolesThatThenTakeBolts) {
  OpenEveryLock();
  for (int hint = 0; hint < 3; ++hint) GameplayManager::Instance()->Level()->ShowHint();
  Play(R"(
    expect hidden popupHint and hidden spare1
    wait 6
    expect hidden locked1/adsIcon and hidden locked2/adsIcon
    tap upperLeft
    tap locked1)");
  EXPECT_TRUE(Engine::Canvas().Find("locked1")->Get<WNBNut>()->bolt);
}

TEST_F(Level053, ThePlanksDoNotFallOnAnEnding) {
  OpenEveryLock();
  Play("drag hammer lockArea\nwait 4.5\nexpect step hammer_unlock_door and hidden spare1");
}

}  // namespace
}  // namespace quandrel::playtest
