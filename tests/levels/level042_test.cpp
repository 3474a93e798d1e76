#include "components/skeletal/mix_and_match_graphic.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::ElementsAre;

class Level042 : public LevelFixture<42> {
 protected:
  static bool Wears(std::string_view skin) {
    return Engine::Canvas().Find("girl")->Get<MixAndMatchGraphic>()->IsSkinAddedToCustomSkin(skin);
  }

  // Seven things on the path, the hole filled; the trash can still stands.
  void SevenLaid() {
    Play(R"(
      drag shovel holeArea
      wait-until step remove_hole within=3
      wait 0.7)");
    for (const char* item : {"swing", "kite", "bear", "skateboard", "bridge", "paddle", "rod"})
      Play(fmt::format("drag {} slideArea\nexpect step {}\nwait 0.7", item,
                       std::string_view(item) == "rod" ? "fishing_rod" : item));
  }

  // The bin knocked over, then it and the broom and dustpan under it laid.
  void BinAndBroomLaid() {
    Play(R"(
      double-tap standingCan
      wait-until shown broom within=3
      wait 0.7
      drag trashCan slideArea
      wait 0.7
      drag broom slideArea
      expect step broom_dustpan)");
  }
};

// While the shovel digs, a thing let go on the path goes back uncounted, and can be laid once the
// hole is filled.
TEST_F(Level042, AThingLetGoWhileTheShovelDigsGoesBackAndCountsLater) {
  Play(R"(
    drag shovel holeArea
    drag kite slideArea
    expect not step kite
    wait-until step remove_hole within=3
    wait 1
    expect reachable kite
    drag kite slideArea
    expect step kite)");
}

// The boy is held by his line until the rod goes. Nine laid with him still there: she waits at the
// bottom, the level is won only when he is brought to the path, and his catch stays in sight
// before the result comes up.
TEST_F(Level042, NineLaidBeforeTheBoyStandsWaitsForHimAndTheCatchIsSeen) {
  Play("expect shown boyLine");
  SevenLaid();
  Play("expect hidden boyLine");
  BinAndBroomLaid();
  Play(R"(
    wait 2
    expect not event level_complete and not event level_fail
    drag boy slideArea
    expect step standing_boy
    wait-until shown winningPose within=6
    wait 1.5
    expect shown winningPose and hidden popupWin
    wait-until event level_complete within=6)");
}

// The hint names the first listed thing that can still be used: the shovel first, the bin once all
// listed before it are laid, the boy only once his rod is gone, and nothing once all is used.
TEST_F(Level042, TheHintNamesTheFirstThingLeftAndNothingOnceAllIsUsed) {
  EXPECT_THAT(PossibleHints(), ElementsAre("lv42_hint_shovel"));
  SevenLaid();
  EXPECT_THAT(PossibleHints(), ElementsAre("lv42_hint_trash_can"));
  BinAndBroomLaid();
  Play("wait 0.7");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv42_hint_boy"));
  Play("drag boy slideArea\nexpect step standing_boy");
  // The cactus is never used up, but it is no way forward and is not listed.
  GameplayManager::Instance()->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// Her face answers what is coming: scared while the cactus is carried at her and calm again when it
// goes back, scared once the shovel is spent on the path.
TEST_F(Level042, HerFaceShowsTheCactusAndTheSpentShovel) {
  // One finger throughout, so that it is still down between the two looks.
  Interpreter finger(session);
  finger.Play(ParseScript("press cactus\nmove cactus@0,60", "hold.play"));
  EXPECT_TRUE(Wears("face-scared"));
  finger.Play(ParseScript("release\nwait 1", "hold.play"));
  EXPECT_FALSE(Wears("face-scared"));
  Play("drag shovel slideArea\nexpect step shovel");
  EXPECT_TRUE(Wears("face-scared"));
}

// With the hole still open she is calm until it is near, then scared, and glad once it is filled.
TEST_F(Level042, SheFearsTheHoleOnlyWhenItIsNearAndIsGladOnceItIsFilled) {
  for (const char* item : {"swing", "kite", "bear", "skateboard", "bridge"})
    Play(fmt::format("drag {} slideArea\nwait 0.7", item));
  EXPECT_FALSE(Wears("face-scared"));
  Play("drag paddle slideArea\nwait 0.7");
  EXPECT_TRUE(Wears("face-scared"));
  Play("drag shovel holeArea\nwait-until step remove_hole within=3");
  EXPECT_TRUE(Wears("face-happy"));
  EXPECT_FALSE(Wears("face-scared"));
}

}  // namespace
}  // namespace quandrel::playtest
