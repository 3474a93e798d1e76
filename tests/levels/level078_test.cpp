#include <set>
#include <string>

#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::ElementsAre;

// Every padlock but the frozen one, and then the frozen one once the candle has melted its ice.
constexpr std::string_view kSixLocks = R"(
  drag moonKey moonLock/area
  drag catKey catLock/area
  drag temperatureKey temperatureLock/area
  drag faceKey faceLock/area
  drag musicKey musicLock/area
  drag magnetKey magnetLock/area)";
constexpr std::string_view kFrozenLock = R"(
  double-tap bedSheet
  wait 0.5
  drag oilBottle lockArea
  wait 1.8
  drag keyKey keyLock/area)";

class Level078 : public LevelFixture<78> {
 protected:
  void SetUp() override { Play("wait 1\ntap popupWarning/continueBtn\nwait 0.5"); }
  void SettleTheLocks() { Play("wait 4"); }  // the last padlock's fall and its chain's fade
};

TEST_F(Level078, TheFrozenPadlockIgnoresItsKeyUntilTheCandleHasMeltedTheIce) {
  Play("drag keyKey keyLock/area\nwait 0.5\nexpect not step key_unlock and shown dialog");
  Play(kFrozenLock);
  Play("expect step key_unlock");
}

TEST_F(Level078, HintsNameTheShutPadlocksAndTheTapeThenOnlyTheTapeThenTheRose) {
  EXPECT_EQ(PossibleHints().size(), 8u);
  Play(kSixLocks);
  Play(kFrozenLock);
  EXPECT_THAT(PossibleHints(), ElementsAre("lv78_hint_tape"));
  Play("double-tap tape");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv78_hint_rose"));
}

TEST_F(Level078, TheRoomTurnsShabbyOnceWhenOnePadlockIsLeft) {
  Play(kSixLocks);
  SettleTheLocks();
  Play("expect shown grime");
  const Ref<Object> grime = Engine::Canvas().Find("grime");
  grime->Hide();  // so that a second turn would show it again
  Play(kFrozenLock);
  SettleTheLocks();
  EXPECT_FALSE(grime->IsActiveSelf());
}

TEST_F(Level078, TheTapeFirstFreesHerOnlyWhenTheLastPadlockHasFallen) {
  Play("double-tap tape\nexpect step remove_tape and hidden freeGirl");
  Play(kSixLocks);
  Play(kFrozenLock);
  Play("expect hidden freeGirl");
  SettleTheLocks();
  Play("expect shown freeGirl");
}

// In the quick order the tape comes off while the last padlock is still falling: she waits for it,
// so that no padlock is left hanging on its chain once she is out.
TEST_F(Level078, TheTapePulledAsTheLastPadlockFallsFreesHerOnlyWithEveryChainGone) {
  Play(kSixLocks);
  SettleTheLocks();
  Play(kFrozenLock);
  Play("double-tap tape\nexpect hidden freeGirl");
  Play("wait-until shown freeGirl");
  for (const char* lock :
       {"moonLock", "catLock", "temperatureLock", "keyLock", "faceLock", "musicLock", "magnetLock"})
    EXPECT_FALSE(Engine::Canvas().Find(std::string(lock) + "/chain")->IsActiveSelf()) << lock;
}

// The tape shows its swipe once only it is left, and the cabinet its double tap once she wants
// the gift; each goes when it is done.
TEST_F(Level078, TheTapeAndThenTheCabinetShowTheirGestureWhenTheyAreNext) {
  Play(kSixLocks);
  Play(kFrozenLock);
  Play("expect hidden tapeTip");
  SettleTheLocks();
  Play("expect shown tapeTip and hidden cabinetTip\ndouble-tap tape");
  Play("expect hidden tapeTip and shown cabinetTip\ndouble-tap cabinet\nexpect hidden cabinetTip");
}

TEST_F(Level078, TheTapeLastFreesHerAtOnce) {
  Play(kSixLocks);
  Play(kFrozenLock);
  SettleTheLocks();
  Play("expect hidden freeGirl\ndouble-tap tape\nexpect shown freeGirl");
}

TEST_F(Level078, TheRoseAndTheAmuletCountOnlyOnceSheIsFree) {
  Play(R"(
    double-tap cabinet
    double-tap calendar1
    wait 0.5
    double-tap calendar2
    drag rose releasedGirlArea
    drag amulet releasedGirlArea
    expect not step give_rose and not step use_amulet)");
}

TEST_F(Level078, TheSongPlaysUntilTheMusicPadlockOpens) {
  Play("tap phone\nwait 0.5\ntap phonePlayButton\ntap phoneExitButton\nwait 0.5");
  ASSERT_TRUE(Playing("lullaby"));
  Play("drag musicKey musicLock/area\nwait 1.5");
  EXPECT_TRUE(Playing("lullaby"));  // it fades out after the key has turned
  Play("wait 1");
  EXPECT_FALSE(Playing("lullaby"));
  Play("expect hidden phonePlayingSong");
}

TEST_F(Level078, LeavingTheLevelStopsTheSong) {
  Play("tap phone\nwait 0.5\ntap phonePlayButton\nwait 0.5");
  ASSERT_TRUE(Playing("lullaby"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("lullaby"));
}

TEST_F(Level078, APlayedWinEndsOnItsFinaleWithTheClockLeavingRoomForIt) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  Play(kSixLocks);
  Play(kFrozenLock);
  Play("double-tap tape\nwait-until shown freeGirl\nwait 1\ndouble-tap cabinet");
  Play("drag rose releasedGirlArea");
  const int played = game->GetPlayedTime();
  Play("wait 1\nexpect shown dialog and shown winHearts and not event level_complete");
  Play("wait-until event level_complete");
  EXPECT_GE(game->RemainingTime(), 2 * played);
}

}  // namespace
}  // namespace quandrel::playtest
