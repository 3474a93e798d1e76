#include "level_fixture.h"
#include "levels/kit/card_stack.h"

namespace quandrel::playtest {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

constexpr std::string_view kStreamOff = "drag card liveStandArea\n";
constexpr std::string_view kByHand = "double-tap windowTap\ndouble-tap whipTap\n";
constexpr std::string_view kEveryCardAfterTheStream = R"(
  each place in girlFaceArea girlFaceArea girlClothersArea girlSocksArea bedArea pillowArea
    drag card $place rest=0.6
  end
  each place in carpetArea lampArea loveSeatArea sexyOutfitArea whipArea floorArea
    drag card $place rest=0.6
  end)";

class Level027 : public LevelFixture<27> {
 protected:
  void SetUp() override { Play("wait 1"); }

  static int CardsLeft() {
    return Engine::Canvas().Find("draggableCard")->Get<CardStack>()->CardsLeft();
  }
};

// There is no card to spare: each of the thirteen things takes one, and the last one turned
// leaves the stack empty, takes the lock off the door and asks for the door to be tapped.
TEST_F(Level027, HoldsExactlyOneCardForEachThingToTurn) {
  EXPECT_EQ(CardsLeft(), 13);
  Play(std::string(kStreamOff) + std::string(kByHand) +
       "expect shown doorLock and hidden doorShine\n" + std::string(kEveryCardAfterTheStream));
  EXPECT_EQ(CardsLeft(), 0);
  Play(R"(expect hidden doorLock and shown doorShine
          expect text girlDialog "Done! Let them in.")");
  Play("expect not step open_door_key_Step\ntap doorTap\nexpect step open_door_key_Step");
}

// A card let go where its place is not ready, or on nothing, goes back and stays the live one.
TEST_F(Level027, ACardCountsOnlyWhereItsPlaceIsReady) {
  Play(R"(drag card bedArea
          drag card lampArea
          drag card @-300,300
          expect not step bed and not step lamp)");
  EXPECT_EQ(CardsLeft(), 13);
  Play(std::string(kStreamOff) + R"(
       drag card loveSeatArea
       drag card whipArea
       expect not step love_chair and not step whip and not step bed and not step carpet
       drag card girlFaceArea rest=0.1)");
  EXPECT_TRUE(Playing("magic") || Playing("sparkle") || Playing("poof"));
  Play(R"(expect step hair_girl and not step face_girl
       drag card girlFaceArea rest=0.6
       expect step face_girl)");
  EXPECT_EQ(CardsLeft(), 10);
  Play(R"(double-tap whipTap
          expect step Touch_Whip
          drag card whipArea rest=0.6
          expect step whip and not step bed and not step carpet and not step floor)");
}

// A card on a place that is not ready yet goes back, and she says what has to come first.
TEST_F(Level027, ACardTooSoonSaysWhatComesFirst) {
  Play(R"(drag card bedArea
          expect text girlDialog "Stream first!" and not step bed
          drag card liveStandArea
          drag card whipArea
          expect text girlDialog "Pull the guitar out first!" and not step whip
          drag card loveSeatArea
          expect text girlDialog "The curtain first!" and not step love_chair
          drag card girlFaceArea rest=0.6
          expect text girlDialog "Hair first, then the face!"
          expect step hair_girl and not step face_girl)");
  EXPECT_EQ(CardsLeft(), 11);
}

// Let in too soon, they say what they spot first: the stream before all else, and the guitar
// when it is all that is left.
TEST_F(Level027, TheParentsNameWhatTheySpot) {
  Play(R"(tap doorTap
          wait-until text momDialog "Are you... live on camera?!" within=3)");
}

TEST_F(Level027, TheParentsSpotTheGuitarWhenOnlyItIsLeft) {
  Play(std::string(kStreamOff) + R"(
       double-tap windowTap
       each place in girlFaceArea girlFaceArea girlClothersArea girlSocksArea bedArea pillowArea
         drag card $place rest=0.6
       end
       each place in carpetArea lampArea loveSeatArea sexyOutfitArea floorArea
         drag card $place rest=0.6
       end
       tap doorTap
       wait-until text momDialog "Is that... an electric guitar?!" within=3)");
}

TEST_F(Level027, HintsLeadFromTheStreamToTheCurtainToTheGuitarThenToWhatIsLeft) {
  EXPECT_THAT(PossibleHints(), ElementsAre("lv27_hint_1"));
  Play(std::string(kStreamOff));
  EXPECT_THAT(PossibleHints(), ElementsAre("lv27_hint_11"));
  Play("double-tap windowTap");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv27_hint_16"));
  Play("double-tap whipTap");
  EXPECT_THAT(PossibleHints(), AllOf(SizeIs(12), Each(StartsWith("lv27_hint_"))));
  Play(std::string(kEveryCardAfterTheStream));
  EXPECT_THAT(PossibleHints(), ElementsAre("lv27_hint_15"));
  Play("tap doorTap\nwait 0.2");
  EXPECT_EQ(TakeHint(session), "");
}

// The parents knock until the door opens, and not once after.
TEST_F(Level027, TheParentsKnockUntilTheDoorOpens) {
  Play("wait-until shown doorFx1 within=5");
  EXPECT_TRUE(Playing("knock"));
  Play(R"(tap doorTap
          repeat 24
            expect hidden doorFx1 and hidden doorFx2
            wait 0.25
          end)");
  EXPECT_FALSE(Playing("knock"));
}

// A skip takes the level out of the player's hands at once, before the cover comes down.
TEST_F(Level027, ASkipStopsEveryWatcher) {
  GameplayManager::Instance()->Level()->ForceWin();
  Play("double-tap windowTap rest=0.1\nexpect not step open_curtain");
}

}  // namespace
}  // namespace quandrel::playtest
