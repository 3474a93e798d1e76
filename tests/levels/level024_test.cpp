#include <string>

#include "engine/particles/particle_effect.h"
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
  Play("wait 12\nexpect shown popupWin and hidden crater and hidden passerBy");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

TEST_F(Level024, ASkipOnTheRoofWinsAtOnce) {
  Play("wait 1.2");
  game->SkipLevel();
  Play("wait-until shown popupWin within=4\nexpect hidden girlSkeletonFalling and hidden crater");
}

// The ground is announced before it comes: her cry, and the bar flashing red.
TEST_F(Level024, TheFallEndsInOneCrashLoggedOnceAfterAWarning) {
  WaitForFallLeft(5.5f);
  Play("expect hidden girlDialog and hidden barAlarm");
  WaitForFallLeft(4.5f);
  Play(R"(expect text girlDialog "I'm nearly down!"
          wait-until shown barAlarm within=0.5)");
  Play(R"(expect hidden crater
          wait-until shown crater within=7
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

// The second rope flies off the crane's hook: the cable it hung from stays drawn.
TEST_F(Level024, TheCraneKeepsItsHookWhileTheSecondRopeFlies) {
  Play("expect hidden crane\nwait-until shown processBarContainer\nexpect shown crane");
  Play("double-tap robeTouch\nwait-until shown itemRope2\nexpect shown crane and hidden robeTouch");
}

// The winged halo looks like the rescue: she says it is not, and the wings shed as they go.
TEST_F(Level024, TheWingsSayTheyOnlyBuyTimeAndShedAsTheyWearOff) {
  Play(R"(wait-until shown processBarContainer
          drag haloDg wingArea
          drag wingHaloDg girlArea
          expect text girlDialog "I can fly! ...for a moment." and animation girlSkeletonFalling angel)");
  const Ref<ParticleEffect> feathers = Engine::Canvas().Find("featherFall")->Get<ParticleEffect>();
  EXPECT_EQ(feathers->ParticleCount(), 0);
  Play("wait-until shown ropeDg1\nexpect animation girlSkeletonFalling falling1");
  EXPECT_GT(feathers->ParticleCount(), 0);
}

// What would cost her the fall warns while it is held over her; taken back, it costs nothing.
TEST_F(Level024, ALoneWingOrTowelWarnsWhileHeld) {
  const struct {
    std::string item, warning;
  } traps[] = {{"wingDg", "One wing? I'll just fall in circles!"},
               {"towelDg", "Just a towel? I'd drop like a stone!"}};
  Play("wait-until shown processBarContainer");
  for (const auto& trap : traps) {
    SCOPED_TRACE(trap.item);
    Play("press " + trap.item + "\nmove girlArea\nexpect text girlDialog \"" + trap.warning +
         "\"\nmove @0,-540\nrelease\nwait 2.5\nexpect hidden girlDialog and not step wing and not "
         "step towel");
  }
}

// Picking the wing up to merge it warns of one wing; once merged, the warning goes with it.
TEST_F(Level024, TheWingsWarningEndsWithTheMerge) {
  Play(R"(wait-until shown processBarContainer
          drag wingDg haloArea time=0.3
          wait-until shown wingHaloDg
          wait-until hidden girlDialog within=0.7)");
}

// The parachute is seen being made: both ropes go onto the towel before it turns into one.
TEST_F(Level024, TheRopesTieOntoTheTowelBeforeItIsAParachute) {
  Play(R"(wait-until shown processBarContainer
          double-tap robeTouch
          wait-until shown ropeDg2
          drag haloDg wingArea
          drag wingHaloDg girlArea
          wait-until shown ropeDg1 within=5
          wait-until near ropeDg1 towelDg 100 and near ropeDg2 towelDg 100 within=2
          expect shown ropeDg1 and shown towelDg and hidden towelRobeDg
          wait-until shown towelRobeDg within=1
          expect hidden ropeDg1 and hidden ropeDg2 and hidden towelDg)");
}

// Landed, she cheers; the win is reported once the passer-by has her parachute over his head.
TEST_F(Level024, TheWinWaitsForThePasserBy) {
  BringTheTowelRope();
  Play(R"(drag towelRobeDg girlArea
          wait-until animation girlSkeletonFalling win within=10
          expect hidden passerBy and hidden popupWin
          wait-until shown fallingCanopy within=2
          expect hidden popupWin
          wait-until shown popupWin within=4)");
}

// The bare wing is seen on her back before it lets her down.
TEST_F(Level024, TheBareWingShowsOnHerBeforeSheFlails) {
  Play(R"(wait-until shown processBarContainer
          press wingDg
          move girlArea
          release
          expect animation girlSkeletonFalling one-wing and step wing
          wait-until animation girlSkeletonFalling falling2-wing within=1
          wait-until shown crater within=4)");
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
