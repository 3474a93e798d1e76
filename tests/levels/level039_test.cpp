#include "engine/render/label.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Level039 : public LevelFixture<39> {
 protected:
  static std::string TextOf(std::string_view label) {
    return Engine::Canvas().Find(label)->Get<Label>()->Text();
  }
  static bool Shown(std::string_view name) {
    return Engine::Canvas().Find(name)->IsActiveInHierarchy();
  }
  // Whether he lets out a snore at some moment of the next few seconds.
  bool SnoresWithin(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      Play("wait 0.1");
      if (Playing("snore")) return true;
    }
    return false;
  }
  // Lets an item's waking run its course, up to the moment he dozes off again.
  void Doze() { Play("wait-until shown manAwake within=6\nwait-until shown manSleep within=4"); }
};

// Each item takes its own cut off the figure, and the cut floats down beside it.
TEST_F(Level039, TheFigureFallsByEachItemsCutAndShowsTheCut) {
  Play("drag catDg manArea\nwait-until shown manAwake within=6");
  EXPECT_EQ(TextOf("textSleepCount"), "80%");
  EXPECT_EQ(TextOf("textSleepvfx"), "-20%");
  EXPECT_TRUE(Shown("manFaceRotten"));
  Play("wait-until shown manSleep within=4\ndrag remoteDg airConditionerArea");
  Play("wait-until shown manAwake within=6");
  EXPECT_EQ(TextOf("textSleepCount"), "60%");
  EXPECT_EQ(TextOf("textSleepvfx"), "-20%");
  EXPECT_TRUE(Shown("manFaceCold"));
  Play("wait-until shown manSleep within=4\ndrag lemonDg manArea\nexpect step lemon");
  Play("wait-until shown manAwake within=6");
  EXPECT_EQ(TextOf("textSleepCount"), "50%");
  EXPECT_EQ(TextOf("textSleepvfx"), "-10%");
  EXPECT_TRUE(Shown("manFaceSour"));
}

// A second item let go while he is awake goes back, and counts when it is brought again.
TEST_F(Level039, AnItemBroughtWhileHeIsAwakeIsNotTakenThen) {
  Play("drag catDg manArea\nwait-until shown manAwake within=6\ndrag lemonDg manArea\nwait 2");
  Play("expect not step lemon");
  EXPECT_TRUE(Shown("lemonDg"));
  Play("wait-until shown manSleep within=4\ndrag lemonDg manArea\nexpect step lemon");
}

TEST_F(Level039, TheDummyCountsOnlyOnceTheWindowIsOpen) {
  Play("drag pacifierDg window\nwait 1\nexpect not step baby");
  EXPECT_TRUE(Shown("babySleep") || !Shown("windowArea"));
  Play(R"(swipe winDowTouch right 200
          expect step open_window)");
  EXPECT_TRUE(Shown("babyWish"));
  Play(R"(drag pacifierDg windowArea
          expect step baby
          wait-until shown babyCry within=2)");
  EXPECT_FALSE(Shown("babyWish"));
}

TEST_F(Level039, TheWardrobeOpensToASwipeAndOnlyThenOffersTheTape) {
  EXPECT_FALSE(Shown("rollTapeDg"));
  Play("swipe wardroneTouch up 200\nexpect step open_wardrone");
  EXPECT_TRUE(Shown("rollTapeDg"));
  Play("drag rollTapeDg manArea\nexpect step rolltape\nwait-until shown legHurt within=2");
  EXPECT_FALSE(Shown("legHair"));
}

// The window is named first, then the wardrobe, then the items still to do; once all is done the
// hint button shows nothing at all.
TEST_F(Level039, HintsFollowTheWayInAndNeverRunPastTheEnd) {
  EXPECT_THAT(PossibleHints(), ElementsAre("lv39_hint_9"));
  Play("double-tap winDowTouch");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv39_hint_10"));
  Play("double-tap wardroneTouch\ndrag catDg manArea");
  const std::set<std::string> hints = PossibleHints();
  EXPECT_THAT(hints, IsSupersetOf({"lv39_hint_2", "lv39_hint_5", "lv39_hint_7", "lv39_hint_8"}));
  EXPECT_THAT(hints, Not(Contains("lv39_hint_1")));
  Doze();
  for (const char* step : {"drag lemonDg manArea", "drag sockDg manArea", "drag rollTapeDg manArea",
                           "drag remoteDg airConditionerArea", "drag pacifierDg windowArea",
                           "double-tap chickenTouch"}) {
    Play(step);
    Doze();
  }
  Play("double-tap phoneTouch\nwait-until shown manUp within=8");
  EXPECT_EQ(TextOf("textSleepCount"), "0%");
  GameplayManager::Instance()->Level()->ShowHint();
  Play("wait 0.5");
  EXPECT_FALSE(Shown("popupHint"));
}

TEST_F(Level039, ASkipWinsAfterAShortPause) {
  Play("drag catDg manArea");
  GameplayManager::Instance()->Level()->ForceWin();
  Play("wait-until shown popupWin within=4");
  EXPECT_FALSE(Shown("manUp"));
}

// Whether the level ends by a skip or by the clock, his snoring ends with it, also when a waking
// was under way.
TEST_F(Level039, TheSnoringStopsOnceASkipHasWon) {
  Play("drag catDg manArea");
  GameplayManager::Instance()->Level()->ForceWin();
  Play("wait-until shown popupWin within=4");
  EXPECT_FALSE(SnoresWithin(5));
}

// Lost only by the clock, he gloats in his sleep while there is still time to hurry, not before.
TEST_F(Level039, WarnsWhenTimeRunsLow) {
  Play("wait 200\nexpect not text levelDialog \"Zzz... Almost morning... you'll never wake me!\"");
  Play("wait-until text levelDialog \"Zzz... Almost morning... you'll never wake me!\" within=30");
  const int left = GameplayManager::Instance()->RemainingTime();
  EXPECT_LE(left, 20);
  EXPECT_GE(left, 15);
}

TEST_F(Level039, TheSnoringStopsOnceTheClockHasRunOut) {
  Play(R"(wait 236
          drag catDg manArea
          wait-until shown popupTimeOut within=8
          tap popupTimeOut/giveUpBtn
          wait-until shown popupLose within=4)");
  EXPECT_FALSE(SnoresWithin(5));
}

}  // namespace
}  // namespace quandrel::playtest
