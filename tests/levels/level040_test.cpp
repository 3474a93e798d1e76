#include "engine/particles/particle_effect.h"
#include "level_fixture.h"
#include "levels/kit/card_stack.h"

namespace quandrel::playtest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Level040 : public LevelFixture<40> {
 protected:
  void SetUp() override { Play("wait 1"); }

  static int BoxesLeft() {
    return Engine::Canvas().Find("draggableBox")->Get<CardStack>()->CardsLeft();
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// One box for each of the ten things and one for the door: a box wasted would leave it unwinnable.
TEST_F(Level040, ThePileHoldsOneBoxForEachThingAndOneForTheDoor) {
  EXPECT_EQ(BoxesLeft(), 11);
  EXPECT_EQ(run.Play("win"), LevelResult::won);
  EXPECT_EQ(BoxesLeft(), 0);
}

TEST_F(Level040, BoxesDoNothingUntilTheRugIsOpenAndTheMicrophoneWaitsForTheCushion) {
  Play(R"(drag box socksArea rest=1
          expect not step socks
          double-tap rugTouchableClose
          drag box whipArea rest=1
          expect not step whip and step girl)");
  EXPECT_EQ(BoxesLeft(), 10);
}

// Pulled down, the rug would open only once the room takes boxes, which it does not until the rug
// is open: only pushing it back or a double tap opens it.
TEST_F(Level040, TheRugOpensWhenPushedBackNotWhenPulledDown) {
  Play(R"(swipe rugTouchableClose down 160
          wait 0.5
          expect not step open_rug
          swipe rugTouchableClose up 160
          wait 0.5
          expect step open_rug and shown rugOpen)");
}

TEST_F(Level040, WhereTheSofaAndTheManOverlapTheBoxTakesTheMan) {
  Play(R"(double-tap rugTouchableClose
          drag box @-200,-210 rest=1
          expect step man and not step girl)");
}

TEST_F(Level040, HintsFollowTheStageAndNeverRunOffTheirLists) {
  EXPECT_THAT(PossibleHints(), ElementsAre("lv40_hint_1"));
  Play("double-tap rugTouchableClose");
  const auto early = PossibleHints();
  EXPECT_THAT(early, Contains("lv40_hint_girl_first"));
  EXPECT_THAT(early, Not(Contains("lv40_hint_3")));
  EXPECT_THAT(early, Not(Contains("lv40_hint_4")));
  Play("drag box girlArea rest=1");
  EXPECT_THAT(PossibleHints(), Contains("lv40_hint_3"));
  game->SkipLevel();
  Play("wait 1");
  EXPECT_EQ(TakeHint(session), "");
}

// A box let go where it does nothing thunks on its way back, before the rug is open as after; one
// that packs something does not.
TEST_F(Level040, ABoxThatDoesNothingThunksBackAndOneThatPacksDoesNot) {
  for (const char* drop : {"drag box girlArea rest=0.1", "drag box @250,500 rest=0.1"}) {
    SCOPED_TRACE(drop);
    Play(drop);
    EXPECT_TRUE(Playing("thud"));
    Play("wait 2");
    EXPECT_EQ(BoxesLeft(), 11);
  }
  Play("double-tap rugTouchableClose\nwait 2\ndrag box girlArea rest=0.1");
  EXPECT_FALSE(Playing("thud"));
  Play("wait 2\nexpect step girl");
  EXPECT_EQ(BoxesLeft(), 10);
}

// The next step catches the eye every few seconds while it is next, and not before or after: the
// cushion once the sofa is clear, the tulip once the rug is back.
TEST_F(Level040, TheCushionAndTheTulipCatchTheEyeOnlyWhileTheyAreNext) {
  const Ref<Object> cushion = Engine::Canvas().Find("pillowHide");
  const Ref<ParticleEffect> glint = Engine::Canvas().Find("tulipGlint")->Get<ParticleEffect>();
  const auto wiggles = [&] {
    return session.WaitUntil([&] { return cushion->LocalRotation() != 0; }, 4);
  };
  const auto glints = [&] { return session.WaitUntil([&] { return glint->IsPlaying(); }, 4); };
  Play("double-tap rugTouchableClose\nwait 2");
  EXPECT_FALSE(wiggles());
  Play("drag box girlArea rest=2");
  EXPECT_TRUE(wiggles());
  Play(R"(each place in socksArea foodArea tvArea pcArea lampArea shelfArea beerArea
            drag box $place rest=1
          end
          double-tap pillowTouchable
          drag box whipArea rest=1
          wait 1)");
  EXPECT_FALSE(wiggles());
  Play("drag box manArea rest=1");
  EXPECT_FALSE(glints());
  Play("double-tap rugTouchableOpen\nexpect step close_rug");
  EXPECT_TRUE(glints());
  Play("drag draggableFlower manOnFloorArea\nwait 1");
  EXPECT_FALSE(glints());
}

// While a box is held over the door he warns and the door glows, every time; a box let go beside
// it, or carried elsewhere, is no cue. Let go over the door, it lets her in all the same.
TEST_F(Level040, HeWarnsWhileABoxIsHeldOverTheDoorAndAtNoOtherTime) {
  Play(R"(wait 2
          double-tap rugTouchableClose
          drag box tvArea rest=1
          press box
          move doorArea@-170,0
          wait 0.5
          expect hidden doorGlow and not text manDialog "Not yet! She'd see the mess!"
          release
          wait 1
          expect step tv and not text manDialog "Not yet! She'd see the mess!")");
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    Play(R"(press box
            move doorArea
            wait 0.5
            expect text manDialog "Not yet! She'd see the mess!" and shown doorGlow
            move doorArea@-170,0
            wait 0.3
            expect hidden doorGlow
            release
            wait 2.5
            expect hidden manDialog and not step open_door_lose)");
  }
  Play(R"(press box
          move doorArea
          release
          wait-until step open_door_lose within=6)");
}

// Her walk takes four seconds; a clock that ran through it could turn her verdict into a time-out.
TEST_F(Level040, TheClockHoldsWhileSheWalksRoundTheRoom) {
  Play(std::string("wait ") + std::to_string(game->RemainingTime() - 2));
  ASSERT_LE(game->RemainingTime(), 3);
  Play("drag box doorArea\nwait 6");
  EXPECT_GT(game->RemainingTime(), 0);
  Play("expect step open_door_lose\nwait-until shown popupLose within=8");
}

// A skip while she is on her way wins, and her walk ends without a verdict of its own.
TEST_F(Level040, ASkipDuringHerWalkWinsWithoutHerVerdict) {
  Play("drag box doorArea\nwait 1");
  game->SkipLevel();
  Play("wait 8\nexpect not step open_door_lose and not step open_door_win and shown popupWin");
}

TEST_F(Level040, LeavingTheLevelSilencesHerSteps) {
  Play("drag box doorArea rest=0.1");
  ASSERT_TRUE(Playing("footsteps"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("footsteps"));
}

}  // namespace
}  // namespace quandrel::playtest
