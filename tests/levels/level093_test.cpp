#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level093 : public LevelFixture<93> {
 protected:
  void SetUp() override { Play("tap popupWarning/continueBtn\nwait 0.5"); }

  // Answers the test that the line starts, with the doll that gave itself away.
  void Answer(std::string_view start, std::string_view button) {
    Play(fmt::format("{}\nwait-until shown {}\ntap {}\nwait 2", start, button, button));
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Whatever the test, each right pick lights the next candle along.
TEST_F(Level093, EachRightPickLightsTheNextCandleWhicheverTestItWas) {
  Answer("drag boxDg dollArea", "buttonRight");
  Play("expect step box and shown stage1 and hidden stage2 and shown dollNormalRight");
  Answer("double-tap switchTouch", "buttonLeft");
  Play("expect step Light and shown stage2 and hidden stage3 and shown dollNormalLeft");
  Answer("swipe windowTouch left 600", "buttonRight");
  Play("expect step window and shown stage3 and hidden stage4 and hidden windowScroll");
}

TEST_F(Level093, AWrongPickLosesAndTheClockStandsStillThroughTheFinale) {
  Play("drag dogDg dollArea\nwait-until shown buttonLeft\ntap buttonLeft\nwait 0.5");
  const int remaining = game->RemainingTime();
  Play("wait-until shown jumpScareDoll within=8\nexpect shown amuletLose and hidden amuletDg");
  Play("wait-until shown popupLose within=5");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_FALSE(Playing("dog-bark"));
}

// The level is lost by a wrong pick, not by the clock: a knowing player needs less than half of
// it, and the finale starts only after the clock has stopped.
TEST_F(Level093, TheTimeLimitIsTwiceAKnowingPlayersTime) {
  Play(ReadFile(ContentFile("levels/093/win.play")).value());
  Play("wait-until shown popupWin within=10");
  EXPECT_GE(game->RemainingTime(), game->GetPlayedTime());
}

TEST_F(Level093, HintsNameARemainingTestBetweenTestsAndTheAnswerDuringAQuestion) {
  EXPECT_EQ(PossibleHints().size(), 7u);
  Answer("drag thermometerDg dollArea", "buttonLeft");
  const std::set<std::string> left = PossibleHints();
  EXPECT_EQ(left.size(), 6u);
  EXPECT_FALSE(left.contains("lv93_hint_themometer"));

  // While the window's reaction plays, no test is under way yet.
  Play("double-tap windowTouch\nwait 0.5");
  EXPECT_TRUE(PossibleHints().contains("lv93_hint_window"));
  Play("wait-until shown buttonRight");
  EXPECT_EQ(TakeHint(session), "lv93_option_window");
  Play("tap buttonRight\nwait 2");
  EXPECT_FALSE(PossibleHints().contains("lv93_hint_window"));
}

TEST_F(Level093, TheDogBarksEverySecondUntilEitherPick) {
  Play("drag dogDg dollArea\nwait 0.2");
  int barks = 0;
  for (int tick = 0; tick < 40; ++tick) {
    const bool was = Playing("dog-bark");
    Play("wait 0.1");
    if (!was && Playing("dog-bark")) ++barks;
  }
  EXPECT_GE(barks, 3);
  Play("wait-until shown buttonRight\ntap buttonRight\nwait 1.5");
  EXPECT_FALSE(Playing("dog-bark"));
  Play("expect step dog and shown stage1");
}

// The bracelet is drawn by its dish at rest and by itself only while it is carried.
TEST_F(Level093, TheBraceletShowsItselfOnlyWhileCarried) {
  const Ref<Object> bracelet = Engine::Canvas().Find("braceletDg");
  EXPECT_EQ(bracelet->Alpha(), 0);
  Interpreter hand(session);
  hand.Play(
      ParseScript("press braceletDg\nmove @0,-300\nexpect hidden braceletHand", "carry.play"));
  EXPECT_EQ(bracelet->Alpha(), 1);
  hand.Play(ParseScript("release\nwait 1", "drop.play"));
  EXPECT_EQ(bracelet->Alpha(), 0);
  Play("expect shown braceletHand and not step bracelet");
}

// One test at a time: what is tried while another runs goes back and starts nothing.
TEST_F(Level093, NothingStartsWhileATestOrItsQuestionRuns) {
  Play(R"(drag thermometerDg dollArea
          drag boxDg dollArea
          double-tap switchTouch
          wait-until shown buttonLeft
          drag dogDg dollArea
          wait 1
          expect shown boxDg and shown dogDg and hidden lightEffect and hidden doorOpen)");
  Play("tap buttonLeft\nwait 2\nexpect shown stage1 and hidden stage2");
}

TEST_F(Level093, ASkipDuringAQuestionWinsAtOnce) {
  Play("drag thermometerDg dollArea\nwait-until shown buttonLeft");
  const int remaining = game->RemainingTime();
  game->Level()->ForceWin();
  Play("wait-until shown popupWin within=3");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
}

// A skip stops the test under way: its scare, its question and its bark do not come after the win.
TEST_F(Level093, ASkipEndsTheTestUnderWay) {
  Play("double-tap switchTouch\nwait 0.5");
  game->Level()->ForceWin();
  Play("wait 1\nexpect hidden jumpScareDoll and hidden buttonLeft and hidden chatLeft");
  Play("wait-until shown popupWin within=3\nwait 3");
  Play("expect not step Light and hidden buttonLeft and hidden dollLightLeft2");
}

// The dolls take turns, so a wrong pick is answered by the doll that really gave itself away:
// it says so in its own bubble, and it is its face, in its own hair, that jumps out.
TEST_F(Level093, AWrongPickIsAnsweredByTheDollThatGaveItselfAway) {
  struct Case {
    const char* test;
    const char* wrong;
    const char* guiltyChat;
    const char* guiltyFace;
    const char* otherFace;
  };
  bool first = true;
  for (const Case& c :
       {Case{"drag thermometerDg dollArea", "buttonRight", "chatLeft", "jumpFaceLeft",
             "jumpFaceRight"},
        Case{"drag dogDg dollArea", "buttonLeft", "chatRight", "jumpFaceRight", "jumpFaceLeft"}}) {
    SCOPED_TRACE(c.test);
    if (!first) {
      ASSERT_TRUE(EnterAgain());
      Play("wait 0.5\nif shown popupWarning\ntap popupWarning/continueBtn\nend\nwait 0.5");
    }
    first = false;
    Play(fmt::format("{}\nwait-until shown {}", c.test, c.wrong));
    Play("expect text objectiveText \"Which doll gave itself away?\"");
    Play(fmt::format("tap {}\nwait 0.5\nexpect shown {}", c.wrong, c.guiltyChat));
    Play(fmt::format("wait-until shown jumpScareDoll within=8\nexpect shown {} and hidden {}",
                     c.guiltyFace, c.otherFace));
  }
}

TEST_F(Level093, LeavingTheLevelSilencesTheDog) {
  Play("drag dogDg dollArea\nwait 0.1");
  ASSERT_TRUE(Playing("dog-bark"));
  game->Level()->GetObject().SetActive(false);
  Play("wait 2");
  EXPECT_FALSE(Playing("dog-bark"));
}

}  // namespace
}  // namespace quandrel::playtest
