#include <numeric>

#include "engine/base/files.h"
#include "level_fixture.h"
#include "levels/count/level017_brides.h"

namespace quandrel::playtest {
namespace {

using level017::BrideCatchType;
using level017::ExposeBrides;
using level017::HintedMeans;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

struct Removal {
  int standing;
  int count;
  int exposed;
};

// A count from the template never takes the last bride, nor draws from an empty crowd.
TEST(Level17Brides, ARemovalLeavesOneStanding) {
  for (const Removal& removal : {Removal{10, 1, 1}, Removal{3, 2, 2}, Removal{3, 3, 2},
                                 Removal{3, 9, 2}, Removal{1, 1, 0}, Removal{4, 0, 0}}) {
    for (const BrideCatchType type : {BrideCatchType::Window, BrideCatchType::Scratches}) {
      std::vector<int> standing(removal.standing);
      std::iota(standing.begin(), standing.end(), 0);
      const std::vector<int> exposed = ExposeBrides(standing, removal.count, type);
      EXPECT_THAT(exposed, SizeIs(removal.exposed)) << removal.standing << " " << removal.count;
      EXPECT_THAT(standing, SizeIs(removal.standing - removal.exposed));
      for (int bride : exposed) EXPECT_EQ(std::ranges::count(standing, bride), 0);
    }
  }
}

TEST(Level17Brides, TheScratchesNameTheBridesAtTheEndOfTheLine) {
  std::vector<int> standing{0, 1, 2, 3, 4};
  EXPECT_THAT(ExposeBrides(standing, 2, BrideCatchType::Scratches), ElementsAre(4, 3));
  EXPECT_THAT(standing, ElementsAre(0, 1, 2));
}

TEST(Level17Brides, TheMirrorAndTheRobeAreHintedOnlyOnceTheMageCanGiveThem) {
  struct Case {
    BrideCatchType drawn;
    bool usedSword, usedMirror;
    BrideCatchType hinted;
  };
  for (const Case& c : {
           Case{BrideCatchType::TaoistRobe, false, false, BrideCatchType::WoodenSword},
           Case{BrideCatchType::TaoistRobe, true, false, BrideCatchType::GhostMirror},
           Case{BrideCatchType::TaoistRobe, true, true, BrideCatchType::TaoistRobe},
           Case{BrideCatchType::GhostMirror, false, false, BrideCatchType::WoodenSword},
           Case{BrideCatchType::GhostMirror, true, false, BrideCatchType::GhostMirror},
           Case{BrideCatchType::Bone, false, false, BrideCatchType::Bone},
       }) {
    EXPECT_EQ(HintedMeans(c.drawn, c.usedSword, c.usedMirror), c.hinted);
  }
}

class Level17 : public LevelFixture<17> {
 protected:
  void ShowTutorial() { game->Level()->ShowTutorial(); }
  void PlayToTheEnd() {
    Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/017/win.play"));
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Hints name only what is on screen: the sword, the mirror and the robe are the mage's, and he
// walks in at the end of the opening.
TEST_F(Level17, HintsWaitForTheMageAndEndWithTheMeans) {
  const std::set<std::string> beforeTheMage = PossibleHints();
  EXPECT_THAT(beforeTheMage, SizeIs(6));
  for (const char* mages : {"lv17_hint_1", "lv17_hint_3", "lv17_hint_6"}) {
    EXPECT_FALSE(beforeTheMage.contains(mages)) << mages;
  }
  Play("wait-until reachable dgSword within=8");
  const std::set<std::string> once = PossibleHints();
  EXPECT_THAT(once, SizeIs(7));
  EXPECT_TRUE(once.contains("lv17_hint_3"));
  PlayToTheEnd();
  Play("wait 1");
  const Ref<Object> popup = Engine::Canvas().Find("popupHint");
  game->Level()->ShowHint();
  EXPECT_FALSE(popup->IsActiveInHierarchy());
}

// The closing pictures take seconds: the clock must not lose a level that is already won, and
// nothing is offered to touch while they play.
TEST_F(Level17, TheLastBrideStopsTheClockAndTheClosingWins) {
  PlayToTheEnd();
  Play("wait 0.5");
  const int remaining = game->RemainingTime();
  Play(R"(wait 5
          expect hidden doorTouch and hidden brideTouch and hidden mageClotherTouch
          expect shown girlRec
          wait 1.5
          expect shown winContainer)");
  EXPECT_EQ(game->RemainingTime(), remaining);
  Play("wait-until shown popupWin within=6\nexpect event level_complete");
}

TEST_F(Level17, ASkipDuringTheOpeningOffersNothingWhenTheMageArrives) {
  Play("wait 2");
  game->SkipLevel();
  Play(R"(wait 5
          expect hidden doorTouch and hidden brideTouch and hidden tapMan and hidden dgSword
          expect shown popupWin and not event level_fail)");
}

// The tutorial only runs for a first level; here it is started by hand.
TEST_F(Level17, TheTapHandPointsAtTheWindowUntilItOpensAndNotAfter) {
  ShowTutorial();
  Play(R"(wait-until shown tutorialHandTap within=6
          double-tap doorTouch rest=0.6
          expect hidden tutorialHandTap)");
}

TEST_F(Level17, NoTapHandAppearsOnceTheWindowIsOpen) {
  Play("wait-until shown doorTouch within=8\ndouble-tap doorTouch rest=0.6");
  ShowTutorial();
  Play("wait 5\nexpect hidden tutorialHandTap");
}

TEST_F(Level17, TheDragHandShowsTheBoneToTheDogAfterTheFirstMeans) {
  ShowTutorial();
  Play(R"(wait-until reachable brideTouch within=8
          drag dgBow areaBridies
          expect hidden tutorialHandDrag
          wait-until shown tutorialHandDrag within=5
          drag dgBone areaDog
          expect hidden tutorialHandDrag)");
}

TEST_F(Level17, AGivenBoneKeepsTheDragHandAway) {
  ShowTutorial();
  Play(R"(wait-until reachable brideTouch within=8
          drag dgBone areaDog
          wait 5
          expect hidden tutorialHandDrag)");
}

// Once taken, the sword is out of his hand: it slashes over the brides, then it is spent.
TEST_F(Level17, TheSwordLeavesTheMagesHand) {
  Play(R"(wait-until reachable dgSword within=8
          expect shown swordInHand
          drag dgSword areaBridies rest=1
          expect hidden swordInHand and shown woodenSwordAnim
          expect over woodenSwordAnim areaBridies
          wait 5
          expect hidden swordInHand and hidden woodenSwordAnim)");
}

// The dog barks six times over two seconds: leaving the level in the middle silences the rest.
TEST_F(Level17, LeavingTheLevelEndsTheBarking) {
  const auto barking = [] { return Playing("dog-bark"); };
  Play("wait-until reachable brideTouch within=8\ndrag dgBone areaDog\nwait 0.2");
  ASSERT_TRUE(barking());
  game->Level()->GetObject().SetActive(false);
  Play("wait 0.5");
  EXPECT_FALSE(barking());
  Play("wait 2");
  EXPECT_FALSE(barking());
}

}  // namespace
}  // namespace quandrel::playtest
