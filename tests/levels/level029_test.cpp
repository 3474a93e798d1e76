#include <set>

#include "level_fixture.h"

#include "engine/render/label.h"
#include "levels/kit/card_stack.h"

namespace quandrel::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr std::string_view kRoom = R"(
  each place in sofaArea tableArea windowArea lightArea floorArea avatarArea
    drag card $place rest=0.6
  end
  drag card @180,100 rest=0.6)";
constexpr std::string_view kDog = "drag card dogArea rest=0.6\ndrag card dogArea rest=0.6\n";
constexpr std::string_view kHer =
    "drag card faceArea rest=0.6\ndrag card faceArea rest=0.6\ndrag card bodyArea rest=0.6\n";

class Level029 : public LevelFixture<29> {
 protected:
  void SetUp() override { Play("wait 1"); }

  void PlayToTheVip() { Play(std::string(kRoom) + "\n" + std::string(kDog) + std::string(kHer)); }

  // The lines the chat writes while `seconds` of play pass, in order.
  std::vector<std::string> ChatLines(float seconds) {
    std::vector<std::string> lines;
    Ref<Object> newest = NewestComment();
    for (float t = 0; t < seconds; t += 0.1f) {
      Play("wait 0.1");
      // Each line comes in on the box that has gone round to the bottom.
      if (NewestComment() != newest) {
        newest = NewestComment();
        lines.push_back(newest->Find("text")->Get<Label>()->Text());
      }
      const std::vector<std::string> now = ChatTexts();
      if (lines.size() >= now.size() && std::set(now.begin(), now.end()).size() < now.size())
        ++twinMoments;
    }
    return lines;
  }

  static Ref<Object> NewestComment() {
    Ref<Object> newest;
    for (int i = 1; i <= 5; ++i) {
      const Ref<Object> box = Engine::Canvas().Find("comment" + std::to_string(i));
      if (!newest || box->Position().y < newest->Position().y) newest = box;
    }
    return newest;
  }

  // Moments in which the chat showed one line twice.
  int twinMoments = 0;

  static std::vector<std::string> ChatTexts() {
    std::vector<std::string> texts;
    for (int i = 1; i <= 5; ++i) {
      const auto box = Engine::Canvas().Find("comment" + std::to_string(i));
      texts.push_back(box->Find("text")->Get<Label>()->Text());
    }
    return texts;
  }

  static int CardsLeft() {
    return Engine::Canvas().Find("draggableCard")->Get<CardStack>()->CardsLeft();
  }
};

// Twelve changes and the VIP take a card each, and no card is left over: the VIP button shows only
// with the last change, and the VIP window takes the thirteenth.
TEST_F(Level029, HoldsExactlyOneCardForEachChangeAndTheVip) {
  EXPECT_EQ(CardsLeft(), 13);
  Play(std::string(kRoom) + "\n" + std::string(kDog) + "drag card faceArea rest=0.6\n" +
       "drag card faceArea rest=0.6\nexpect hidden buttonOpenVip");
  Play("drag card bodyArea rest=0.6\nexpect shown buttonOpenVip and hidden popupBeauty");
  EXPECT_EQ(CardsLeft(), 1);
  Play(R"(drag card popupArea
          expect not step popup_vip
          tap buttonVipTouch
          expect step button_vip and shown popupBeauty
          drag card popupArea rest=0.2
          expect step popup_vip)");
  EXPECT_EQ(CardsLeft(), 0);
}

// The first card on her face does her hair and the second her face, and the flatmate takes two:
// each sparkles for its second card until it has it. A card where a smaller place lies over the
// wall belongs to that place.
TEST_F(Level029, TwoCardsOnHerFaceAndOnTheDogAndTheWallGivesWayToWhatIsOnIt) {
  Play(R"(drag card faceArea rest=0.6
          expect step hair_girl and not step face_girl and shown faceWantsMore
          drag card faceArea rest=0.6
          expect step face_girl and hidden faceWantsMore
          drag card dogArea rest=0.6
          expect step dog_1 and not step dog_2 and shown dogMan1 and hidden dogMan0
          expect shown dogWantsMore
          drag card dogArea rest=0.6
          expect step dog_2 and shown dogMan2 and hidden dogMan1 and hidden dogWantsMore
          drag card windowArea rest=0.6
          drag card sofaArea rest=0.6
          drag card avatarArea rest=0.6
          expect step window and step sofa and step account and not step wall
          drag card @-330,200 rest=0.6
          expect not step wall
          drag card @180,100 rest=0.6
          expect step wall)");
  EXPECT_EQ(CardsLeft(), 5);
}

// The new music comes with the third card: her flatmate dances to it only once his suit has had a
// card, whenever that is.
TEST_F(Level029, TheFlatmateDancesOnlyOnceTheMusicHasChangedAndHisSuitHasHadACard) {
  Play(R"(each place in sofaArea tableArea windowArea
            drag card $place rest=0.6
          end
          expect not animation dogMan0 dance
          drag card dogArea rest=0.6
          expect animation dogMan1 dance)");
}

// The chat writes every line once before any comes again, stops joking about the sofa once it is
// made over, never shows one line twice at once, and asks for a second card at once.
TEST_F(Level029, TheChatNeverRepeatsALineTooSoonAndMovesOnWithTheRoom) {
  // It opens with its hello, and the seven other lines follow.
  const std::vector<std::string> first = ChatLines(35);
  ASSERT_GE(first.size(), 7u);
  const std::set<std::string> round(first.begin(), first.begin() + 7);
  EXPECT_EQ(round.size(), 7u);
  EXPECT_THAT(round, Not(Contains("hello? anyone there?")));
  Play("drag card sofaArea rest=0.6\ndrag card dogArea rest=0.3");
  EXPECT_THAT(ChatTexts(), Contains("dog needs a dance outfit!"));
  EXPECT_THAT(ChatLines(40),
              AllOf(SizeIs(testing::Ge(8u)), Not(Contains("that sofa has seen things"))));
  EXPECT_EQ(twinMoments, 0);
}

TEST_F(Level029, TheShowGivesTheFlatmateTheLastWord) {
  PlayToTheVip();
  Play("tap buttonVipTouch\ndrag card popupArea rest=0.1");
  EXPECT_THAT(ChatLines(1), Contains("DogMan99: I'm the star!"));
}

// A card let go on nothing goes back and stays the live one.
TEST_F(Level029, ACardOnNothingGoesBack) {
  Play("drag card @-100,-400\nwait 1");
  EXPECT_EQ(CardsLeft(), 13);
}

TEST_F(Level029, HintsNameTheDogThenHerHairThenWhatIsLeftThenTheVip) {
  EXPECT_THAT(PossibleHints(), ElementsAre("lv29_hint_4"));
  Play("drag card dogArea rest=0.6");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv29_hint_10"));
  Play("drag card faceArea rest=0.6");
  EXPECT_THAT(PossibleHints(), AllOf(SizeIs(10), Each(StartsWith("lv29_hint_"))));
  Play(std::string(kRoom) + "\ndrag card dogArea rest=0.6\ndrag card faceArea rest=0.6\n" +
       "drag card bodyArea rest=0.6");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv29_hint_13"));
  Play("tap buttonVipTouch\ndrag card popupArea rest=0.2");
  EXPECT_EQ(TakeHint(session), "");
}

// The show after the last card runs its 5.32 seconds on the level's clock, with time to spare for
// a player who takes twice as long as one who knows the way.
TEST_F(Level029, TheShowEndsTheLevelWellWithinTheTimeLimit) {
  PlayToTheVip();
  Play("tap buttonVipTouch\ndrag card popupArea rest=0.1\nwait 5\nexpect not shown popupWin");
  const int played = GameplayManager::Instance()->GetPlayedTime();
  EXPECT_LE(2 * played + 7, GameplayManager::Instance()->GetPlayedTime() +
                                GameplayManager::Instance()->RemainingTime());
  Play("wait-until shown popupWin within=4");
}

// The clock stands still through the show, so that running out during it cannot take the win away.
TEST_F(Level029, TheShowHoldsTheClock) {
  PlayToTheVip();
  Play("tap buttonVipTouch\ndrag card popupArea rest=0.1");
  const int left = GameplayManager::Instance()->RemainingTime();
  Play("wait 4");
  EXPECT_EQ(GameplayManager::Instance()->RemainingTime(), left);
  Play("wait-until shown popupWin within=4");
}

// The show waits while the level is paused, as behind an advert, and then plays on to the win.
TEST_F(Level029, TheShowHoldsWhileTheLevelIsPaused) {
  PlayToTheVip();
  Play("tap buttonVipTouch\ndrag card popupArea rest=0.1\nwait 1");
  const Ref<LevelHandlerBase> level = GameplayManager::Instance()->Level();
  level->SetPaused(true);
  Play("wait 8\nexpect not shown popupWin");
  level->SetPaused(false);
  Play("wait-until shown popupWin within=7");
}

// A skip takes the cards out of the player's hands at once, even mid-show.
TEST_F(Level029, ASkipStopsEveryWatcher) {
  GameplayManager::Instance()->Level()->ForceWin();
  Play("drag card sofaArea rest=0.2\nexpect not step sofa");
  EXPECT_EQ(TakeHint(session), "");
}

}  // namespace
}  // namespace quandrel::playtest
