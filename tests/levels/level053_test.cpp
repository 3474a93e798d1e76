/*
 * Tests the clock, the hints and the falling planks of level 53. SetUp gets past the warning popup
 * for every test, and the plank tests then open the locks from a stored script.
 */
#include "components/wood_nut_bolt/wnb_nut.h"
#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level053 : public LevelFixture<53> {
 protected:
  void SetUp() override { Play("wait 1\ntap popupWarning/continueBtn"); }

  void OpenEveryLock() { Play(ReadFile(ContentRoot() + "/levels/053/locks.play").value()); }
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
  // A null bolt here would mean that the two taps moved nothing into locked1.
  EXPECT_TRUE(Engine::Canvas().Find("locked1")->Get<WNBNut>()->bolt);
}

TEST_F(Level053, ThePlanksDoNotFallOnAnEnding) {
  OpenEveryLock();
  // The wait gives the planks time to fall, so that spare1 staying hidden means something.
  Play("drag hammer lockArea\nwait 4.5\nexpect step hammer_unlock_door and hidden spare1");
}

}  // namespace
}  // namespace quandrel::playtest
