#include "level_fixture.h"
#include "levels/timed/level035_hints.h"

namespace quandrel::playtest {
namespace {

class Level035 : public LevelFixture<35> {
 protected:
  // The level's own sounds, which the shared library does not know.
  static bool PlayingOwn(std::string_view sound) {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [&](auto source) {
      return source->IsPlaying() && source->Clip().Name() == sound;
    });
  }
};

// Every step but the shark's, each thing to the nearest place that it changes.
constexpr std::string_view kAllButTheShark = R"(drag turtle turtleBoatArea
    drag rocket boatArea
    drag ticket1 sternArea
    drag ticket2 manArea
    drag ticket3 womanArea
    drag ticket4 mastArea
    drag ticket5 skyArea
    drag cloud1 manSwimArea
    drag cloud2 womanSwimArea
    drag ticket6 pullerArea
    )";

// The walkthrough sees each step add something. Here the sum: the shark's 50 is the least that
// nothing else waits for, and without it the boat stays short of 1000.
TEST_F(Level035, OnlyEveryStepTogetherBringsTheBoatUpToSpeed) {
  Play(std::string(kAllButTheShark) + R"(wait 3
                                         expect text speedText "950" and not shown popupWin
                                         drag shark boatArea
                                         wait-until shown popupWin within=5)");
}

// Up to speed, the boat races off to the right, past where the turtle was put, before the win is
// told.
TEST_F(Level035, TheWinWaitsWhileTheBoatRacesOff) {
  Play(std::string(kAllButTheShark) + R"(drag shark boatArea
                                    wait-until text speedText "1000" within=1
                                    wait-until left-of turtleBoatArea boat within=2
                                    expect not shown popupWin
                                    wait-until shown popupWin within=3)");
}

TEST_F(Level035, ASkipWinsAtOnceAndTheBoatStaysWhereItWas) {
  Play("drag turtle turtleBoatArea\nwait 1");
  GameplayManager::Instance()->SkipLevel();
  Play("wait-until shown popupWin within=3\nexpect left-of boat turtleBoatArea");
}

// The race is lost only on the clock, so the man calls out thirty seconds before it runs out.
TEST_F(Level035, TheManCallsOutWhenThirtySecondsAreLeft) {
  Play(R"(wait 10
          expect hidden manDialog
          wait 195
          expect hidden manDialog
          wait-until shown manDialog within=10
          expect text manDialog "Thirty seconds left! Faster, faster!")");
  EXPECT_LE(GameplayManager::Instance()->RemainingTime(), 30);
  EXPECT_GT(GameplayManager::Instance()->RemainingTime(), 25);
}

TEST_F(Level035, TheSharkComesAboardOnlyOnceBothPassengersAreInTheSea) {
  Play(R"(drag @-400,-425 boatArea
          wait-until shown sharkDialog within=1
          drag ticket2 manArea
          drag @-400,-425 boatArea
          wait 1
          expect not step drag_shark and text speedText "110"
          drag ticket3 womanArea
          drag shark boatArea
          wait-until text speedText "220" within=1
          expect step drag_shark)");
}

TEST_F(Level035, AtTheStartTheHintsNameOnlyWhatCanBeDoneAtOnce) {
  EXPECT_EQ(
      PossibleHints(),
      (std::set<std::string>{"lv35_hint_ticket_sky", "lv35_hint_ticket_woman",
                             "lv35_hint_ticket_man", "lv35_hint_boat_cabin", "lv35_hint_boat_sail",
                             "lv35_hint_rocket", "lv35_hint_drag_turtle"}));
}

TEST_F(Level035, LeavingTheLevelSilencesAManGoingOverboard) {
  Play("drag ticket2 manArea");
  ASSERT_TRUE(PlayingOwn("man-overboard"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(PlayingOwn("man-overboard"));
}

// Entered again by Replay, the level takes the flag up so that it does not reach a later level.
TEST_F(Level035, AReplayUsesUpTheReplayFlag) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
}

using level035::AllHintKeys;
using level035::OpenHints;
using Keys = std::vector<std::string>;

Keys Without(Keys keys, const Keys& done) {
  for (const std::string& key : done) std::erase(keys, key);
  return keys;
}

Keys Opened(const Keys& done) {
  const Keys open = OpenHints(Without(AllHintKeys(), done));
  Keys added;
  for (const std::string& key :
       {"lv35_hint_drag_shark", "lv35_hint_hero", "lv35_hint_heroine", "lv35_hint_ticket_turtle"})
    if (std::ranges::find(open, key) != open.end()) added.push_back(key);
  return added;
}

TEST(Level035Hints, AHintWaitsForWhatItNeeds) {
  const struct {
    Keys done;
    Keys opened;
  } cases[] = {
      {{}, {}},
      {{"lv35_hint_ticket_man"}, {}},
      {{"lv35_hint_ticket_man", "lv35_hint_ticket_woman"}, {"lv35_hint_drag_shark"}},
      {{"lv35_hint_ticket_man", "lv35_hint_ticket_sky"}, {"lv35_hint_hero"}},
      {{"lv35_hint_ticket_woman", "lv35_hint_ticket_sky"}, {"lv35_hint_heroine"}},
      {{"lv35_hint_drag_turtle"}, {"lv35_hint_ticket_turtle"}},
  };
  for (const auto& [done, opened] : cases)
    EXPECT_EQ(Opened(done), opened) << testing::PrintToString(done);
}

TEST(Level035Hints, APickComesOnlyFromWhatCanBeDoneOrIsTheLastWord) {
  EXPECT_EQ(level035::PickHint({}, "lv35_hint_default"), "lv35_hint_default");
  EXPECT_EQ(level035::PickHint({"lv35_hint_hero", "lv35_hint_ticket_man", "lv35_hint_drag_shark"},
                               "lv35_hint_default"),
            "lv35_hint_ticket_man");
  EXPECT_EQ(level035::PickHint({"lv35_hint_drag_shark", "lv35_hint_ticket_woman"}, "x"),
            "lv35_hint_ticket_woman");
}

}  // namespace
}  // namespace quandrel::playtest
