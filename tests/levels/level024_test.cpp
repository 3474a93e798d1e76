#include <string>

#include "engine/render/image.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

constexpr float kFallSeconds = 30;

class Level024 : public LevelFixture<24> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();

  float FallSecondsLeft() {
    return Engine::Canvas().Find("processBarFill")->Get<Image>()->fillAmount * kFallSeconds;
  }

  // Waits with the level until at most that much of the fall is left.
  void WaitForFallLeft(float seconds) {
    Play("wait-until shown processBarContainer");
    ASSERT_TRUE(session.WaitUntil([&] { return FallSecondsLeft() <= seconds; }, 40));
  }

  void BringTheTowelRope() {
    Play(R"(wait-until shown processBarContainer
            drag haloDg wingArea
            drag wingHaloDg girlArea
            wait-until shown ropeDg1
            double-tap robeTouch
            wait-until shown towelRobeDg)");
  }
};

// The parachute stops the fall where it is: the ground can no longer come first.
TEST_F(Level024, TheTowelRopeInTheLastSecondStillLandsHer) {
  BringTheTowelRope();
  // Held over her until about a second of the fall is left.
  const float hold = FallSecondsLeft() - 2;
  Play("drag towelRobeDg girlArea hold=" + std::to_string(hold) + "\nexpect step towel_rope");
  const float leftAtTheDrop = FallSecondsLeft();
  EXPECT_GT(leftAtTheDrop, 0);
  EXPECT_LT(leftAtTheDrop, 1.5f);
  Play("wait 12\nexpect shown popupWin and not step towel and hidden crater");
  EXPECT_EQ(FallSecondsLeft(), leftAtTheDrop);
}

// A skip takes both clocks with it, however little of the fall is left.
TEST_F(Level024, ASkipLateInTheFallWinsAndStopsBothClocks) {
  WaitForFallLeft(0.5f);
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 12\nexpect shown popupWin and hidden crater");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

TEST_F(Level024, ASkipOnTheRoofWinsAtOnce) {
  Play("wait 1.2");
  game->SkipLevel();
  Play("wait-until shown popupWin within=4\nexpect hidden girlSkeletonFalling and hidden crater");
}

TEST_F(Level024, TheFallEndsInOneCrashLoggedOnce) {
  Play(R"(wait-until shown processBarContainer
          wait 29.5
          expect hidden crater
          wait-until shown crater within=3
          wait 6
          expect event level_fail 1 and not event level_fail 2)");
}

// Reading a hint or watching an advert costs none of her fall.
TEST_F(Level024, TheFallWaitsWhileAHintIsRead) {
  WaitForFallLeft(20);
  game->Level()->ShowHint();
  Play("wait 25\nexpect shown popupHint and hidden crater");
  Engine::Canvas().Find("popupHint")->Hide();
  EXPECT_GT(FallSecondsLeft(), 19);
}

TEST_F(Level024, TheFallWaitsBehindAnAdvert) {
  WaitForFallLeft(20);
  Play(R"(tap moreTimeButton
          wait-until shown advertRewarded within=15
          wait 25
          expect hidden crater)");
  EXPECT_GT(FallSecondsLeft(), 19);
}

// The rope from the crane may come first; the hint waits for the winged halo all the same.
TEST_F(Level024, HintsFollowTheHaloAndTheRopeInEitherOrder) {
  Play("wait-until shown processBarContainer");
  EXPECT_EQ(TakeHint(session), "lv24_hint_01");
  Play("double-tap robeTouch\nwait-until shown ropeDg2");
  EXPECT_EQ(TakeHint(session), "lv24_hint_01");
  Play(R"(drag wingDg haloArea
          drag wingHaloDg girlArea
          expect hidden towelRobeDg
          wait-until shown towelRobeDg within=5)");
  EXPECT_EQ(TakeHint(session), "lv24_hint_03");
}

TEST_F(Level024, AfterTheHaloTheHintNamesTheCranesRope) {
  Play("wait-until shown processBarContainer\ndrag haloDg wingArea\ndrag wingHaloDg girlArea");
  EXPECT_EQ(TakeHint(session), "lv24_hint_02");
}

TEST_F(Level024, LeavingTheLevelSilencesTheWind) {
  BringTheTowelRope();
  Play("drag towelRobeDg girlArea");
  ASSERT_TRUE(Playing("wind"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("wind"));
}

}  // namespace
}  // namespace quandrel::playtest
