#include <fstream>
#include <sstream>

#include "components/skeletal/mix_and_match_graphic.h"
#include "engine/render/image.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

// Catches the werewolf of the stethoscope test: his heart beats, the vampire's reads 0.
constexpr std::string_view kStethoscopeCaught = R"(
  drag stethoScopeDg detectArea
  wait-until shown buttonCatch1
  if text heartTxtVampire1 "0"
    tap buttonCatch2
  else
    tap buttonCatch1
  end)";

class Level020 : public LevelFixture<20> {
 protected:
  void SetUp() override { Play("wait 1"); }

  static Vec2 At(std::string_view name) { return Engine::Canvas().Find(name)->LocalPosition(); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Between tests a hint names any test still to do; during one, the test that is running; once
// a test is done its hint is never drawn again.
TEST_F(Level020, AHintNamesTheRunningTestOrOneStillToDo) {
  EXPECT_EQ(PossibleHints(),
            (std::set<std::string>{"lv20_hint_1", "lv20_hint_2", "lv20_hint_3", "lv20_hint_4",
                                   "lv20_hint_5", "lv20_hint_6", "lv20_hint_7"}));
  Play("drag crossDg detectArea\nwait-until shown buttonCatch1");
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv20_hint_4"});
  Play(R"(if animation vampireGraphic1 idle5
            tap buttonCatch2
          else
            tap buttonCatch1
          end
          wait 4)");
  EXPECT_FALSE(PossibleHints().contains("lv20_hint_4"));
}

// While a test runs, or the pair walks, nothing else can be started: an item let go on them goes
// back, and a double tap on the iPad or the coffin is not kept for later. The coffin stays on the
// bench all the while.
TEST_F(Level020, NothingStartsWhileATestIsRunning) {
  Play(R"(drag garlicDg detectArea
          drag bloodDg detectArea
          double-tap touchableIpad
          double-tap touchableConffin
          expect shown bloodDg and shown touchableIpad and hidden ipadDg
          expect shown conffinScroll and hidden wolfSleepRect
          wait-until shown buttonCatch1
          tap buttonCatch1
          expect step garlic 1 and not step blood
          drag bloodDg detectArea rest=0.1
          expect shown bloodDg and hidden buttonCatch1
          wait 4
          expect shown touchableIpad and hidden ipadDg and not step blood
          expect shown conffinScroll and hidden wolfSleepRect)");
}

// One press ends the test: both buttons go, and the second press finds nothing to press.
TEST_F(Level020, EachTestLogsOneCatch) {
  Play(std::string(kStethoscopeCaught) + R"(
       expect hidden buttonCatch1 and hidden buttonCatch2 and step stetho_scope 1)");
}

// A right catch that is not the last fills one moon of the row and tells the player he got away,
// until the new pair has walked in; the moons still to come stay grey.
TEST_F(Level020, ACatchFillsAMoonAndSendsThePlayerOn) {
  const auto moon = [](std::string_view name) {
    return Engine::Canvas().Find(name)->Get<Image>()->greyscale;
  };
  EXPECT_EQ(moon("round0"), 1);
  Play(std::string(kStethoscopeCaught) + "\nwait 1\nexpect shown slippedAway");
  EXPECT_EQ(moon("round0"), 0);
  EXPECT_EQ(moon("round1"), 1);
  Play("wait 3\nexpect hidden slippedAway");
}

// The seventh catch holds: the werewolf sulks under a net, in the vest of the suspect he was,
// and nobody says he slipped away.
TEST_F(Level020, TheLastCatchNetsHimInHisOwnVest) {
  std::ifstream firstSix(SOURCE_FOLDER "/content/levels/020/first-six.play");
  Play((std::stringstream() << firstSix.rdbuf()).str());
  Play("expect hidden caughtNet and animation wolfGraphic0 howl");
  Play(R"(drag wolfsBaneDg detectArea
          wait-until shown buttonCatch1
          if animation vampireGraphic1 sneeze
            tap buttonCatch1
          else
            tap buttonCatch2
          end
          wait 1
          expect shown caughtNet and animation wolfGraphic6 sulk and hidden slippedAway)");
  const Ref<Object> stood = Engine::Canvas().Find("wolf6")->Parent();
  const bool left = stood == Engine::Canvas().Find("vampire1");
  ASSERT_TRUE(left || stood == Engine::Canvas().Find("vampire2"));
  EXPECT_EQ(Engine::Canvas().Find("caughtNet")->Parent(), stood);
  const auto wolf = Engine::Canvas().Find("wolfGraphic6")->Get<MixAndMatchGraphic>();
  EXPECT_TRUE(wolf->IsSkinAddedToCustomSkin(left ? "vest1" : "vest2"));
  EXPECT_FALSE(wolf->IsSkinAddedToCustomSkin(left ? "vest2" : "vest1"));
}

// The stethoscope's loop ends with its test, and the coffins open again at once after theirs.
TEST_F(Level020, ATestsLoopsAndLidsEndWithItsCatch) {
  const Vec2 lid1 = At("conffinLid1");
  const Vec2 lid2 = At("conffinLid2");
  Play("drag stethoScopeDg detectArea\nwait 0.5");
  EXPECT_TRUE(Playing("heartbeat"));
  Play(std::string(kStethoscopeCaught.substr(kStethoscopeCaught.find("wait-until"))) +
       "\nexpect hidden heartTxtVampire1 and hidden heartTxtVampire2\nwait 4");
  EXPECT_FALSE(Playing("heartbeat"));

  Play("double-tap touchableConffin\nwait-until shown buttonCatch1");
  EXPECT_NEAR(At("conffinLid1").x, lid1.x + 418, 1);
  EXPECT_NEAR(At("conffinLid2").x, lid2.x - 418, 1);
  EXPECT_TRUE(Playing("snore"));
  Play(R"(if left-of wolfSleepRect vampireSleepRect
            tap buttonCatch1
          else
            tap buttonCatch2
          end
          wait 0.1
          expect hidden wolfSleepRect and hidden vampireSleepRect and step coffin)");
  EXPECT_NEAR(At("conffinLid1").x, lid1.x, 1);
  EXPECT_NEAR(At("conffinLid2").x, lid2.x, 1);
  Play("wait 3");
  EXPECT_FALSE(Playing("snore"));
}

// A skip in the middle of a test wins at once: no catch is offered after it, the clock stays
// stopped, and a hint asked for then shows nothing.
TEST_F(Level020, ASkipDuringATestWinsWithoutACatch) {
  Play("drag stethoScopeDg detectArea\nwait 0.5");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  EXPECT_EQ(TakeHint(session), "");
  Play("wait 6\nexpect hidden buttonCatch1 and hidden buttonCatch2 and shown popupWin");
  EXPECT_EQ(game->State, GameState::END);
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_FALSE(Playing("heartbeat"));
}

// Leaving the level in the middle of the coffin test silences its snoring.
TEST_F(Level020, LeavingTheLevelSilencesItsLoops) {
  Play("double-tap touchableConffin\nwait 2");
  ASSERT_TRUE(Playing("snore"));
  ASSERT_TRUE(EnterAsReplay());
  Play("wait 0.5");
  EXPECT_FALSE(Playing("snore"));
}

}  // namespace
}  // namespace quandrel::playtest
