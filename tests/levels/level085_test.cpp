#include <algorithm>

#include "engine/audio/audio_source.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::Contains;
using testing::Each;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class Level085 : public LevelFixture<85> {
 protected:
  void SetUp() override { Play("wait 1"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The wardrobe comes first; then every step still to do, before any thing to load; then the
// things; and nothing once the level is won.
TEST_F(Level085, HintsGoFromTheWardrobeToTheStepsToTheThings) {
  Play("drag catDg cageArea\nexpect step cat");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv85_step_wardrobe"));
  Play("double-tap wardrobeTouch\nexpect step open_wardrobe");
  EXPECT_THAT(PossibleHints(),
              UnorderedElementsAre("lv85_step_ipad", "lv85_step_hammer", "lv85_step_lego",
                                   "lv85_step_lifebuoy", "lv85_step_bird", "lv85_step_chicken",
                                   "lv85_step_door", "lv85_step_wrench"));
  Play(R"(drag hammerDg breakArea
          drag tirePumpDg lifebuoyArea
          drag legoSmallDg legoArea
          drag wrenchDg lightArea
          double-tap doorTouch
          drag birdDg cageArea
          drag chickenDg cageArea
          expect step chicken)");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv85_step_ipad"));
  Play("drag ipadDg cageArea\nexpect step ipad");
  const std::set<std::string> things = PossibleHints();
  EXPECT_THAT(things, Each(StartsWith("lv85_hint_")));
  EXPECT_EQ(things.size(), 14u) << "all but the cat";
  EXPECT_THAT(things, Contains("lv85_hint_dad"));
  game->Level()->ForceWin();
  Play("wait-until event level_complete within=5");
  game->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// Dad without his tablet is counted and shown in the cage, which he opens, and still loses; the
// objective never claims him.
TEST_F(Level085, DadBeforeHisTabletOpensTheCageAndLoses) {
  Play(R"(drag dadDg cageArea
          expect step dad and shown dadSetup and shown cageOpen and hidden cageClose
          expect text objectiveText "A storm! Load everyone and everything into the cage 0/18"
          wait-until event level_fail within=5
          expect not over dadSetup cageArea)");
  game->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// A tool only goes in once its job is done; until then it comes back, uncounted.
TEST_F(Level085, ToolsWaitForTheirJob) {
  Play("double-tap wardrobeTouch");
  for (const char* tool : {"tirePumpDg", "wrenchDg"}) {
    SCOPED_TRACE(tool);
    Play(fmt::format(R"(drag {0} cageArea
                        wait 1
                        expect reachable {0} and not over {0} cageArea and hidden cageOpen
                        expect text objectiveText "A storm! Load everyone and everything into the cage 0/18")",
                     tool));
  }
  Play(R"(drag tirePumpDg lifebuoyArea
          drag tirePumpDg cageArea
          drag wrenchDg lightArea
          wait-until reachable lightDg
          drag wrenchDg cageArea
          expect step pump and step wrench
          expect text objectiveText "A storm! Load everyone and everything into the cage 2/18")");
}

// The door stands open for the first thing that can go in as soon as it is picked up, so nothing
// passes through shut bars; the hammer, which must stay out, leaves it shut.
TEST_F(Level085, TheCageOpensForTheFirstThingPickedUp) {
  Play(R"(press hammerDg
          move hammerDg@0,40
          expect hidden cageOpen and shown cageClose
          release
          wait 1
          press catDg
          move catDg@40,0
          expect shown cageOpen and hidden cageClose
          release)");
}

// While the wrench turns the bolt, the only wrench is the one at work; then it is back at its
// place and the mended lamp stands where the broken one was, with no frame of neither.
TEST_F(Level085, TheWrenchIsInTheRepairAndThenBackOnTheSideboard) {
  Play(R"(drag wrenchDg lightArea
          expect hidden wrenchDg and shown lightAnim and hidden light
          wait-until hidden lightAnim within=1
          expect shown lightDg and shown wrenchDg and still wrenchDg and not over wrenchDg lightArea)");
}

// The punch line comes before the result: the door shuts on everyone and lightning strikes.
TEST_F(Level085, TheWinShutsTheDoorBeforeTheStrike) {
  Play("drag catDg cageArea\nexpect shown cageOpen");
  game->Level()->ForceWin();
  Play(R"(wait 1.2
          expect shown cageClose and hidden cageOpen and shown strike
          expect not event level_complete)");
}

// The broken lamp and the unfinished tower, carried to the cage, come back with the son saying
// what they still need; mended, they are the things themselves.
TEST_F(Level085, TheUnmendedLampAndTowerSayWhatTheyNeed) {
  for (auto [item, line] :
       {std::pair{"brokenLampDg", "Not a broken lamp! Fix that sparking bolt first."},
        std::pair{"towerUnfinishedDg", "The tower is missing its blue brick! Finish it first."}}) {
    SCOPED_TRACE(item);
    Play(fmt::format(R"(drag {0} cageArea
                        expect shown dialog and text dialog "{1}"
                        wait 1
                        expect not over {0} cageArea
                        expect text objectiveText "A storm! Load everyone and everything into the cage 0/18"
                        wait 2.5)",
                     item, line));
  }
  Play(R"(double-tap wardrobeTouch
          drag legoSmallDg legoArea
          drag wrenchDg lightArea
          wait-until reachable lightDg
          expect hidden brokenLampDg and hidden towerUnfinishedDg)");
}

// The fish swims in its tank until it is carried, and Dad perks up while his tablet moves.
TEST_F(Level085, TheFishAndDadAnswerBeingCarriedOff) {
  Play(R"(double-tap wardrobeTouch
          press fishDg
          move fishDg@0,80
          expect hidden fishAnim
          release
          wait 1.5
          expect shown fishAnim
          press ipadDg
          move ipadDg@-80,0
          expect animation dadSkeleton idle2
          release
          wait 1.5
          expect animation dadSkeleton idle)");
}

// The hammer's three blows are the level's: leaving the level just after the first silences the
// two still to come.
TEST_F(Level085, LeavingTheLevelSilencesTheHammersLaterBlows) {
  const auto hammering = [] {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [](auto source) {
      return source->IsPlaying() && source->Clip() == Sound::Find("hammer");
    });
  };
  Play("drag hammerDg breakArea\nexpect step hammer_breake");
  game->Level()->GetObject().SetActive(false);
  Play("wait 0.6");
  EXPECT_FALSE(hammering());
}

// A skip while a trap plays out wins, and the trap's loss never follows.
TEST_F(Level085, ASkipDuringATrapWinsForGood) {
  Play("drag hammerDg cageArea\nexpect step hammer");
  game->Level()->ForceWin();
  Play("wait-until event level_complete within=5\nwait 3\nexpect not event level_fail");
}

}  // namespace
}  // namespace quandrel::playtest
