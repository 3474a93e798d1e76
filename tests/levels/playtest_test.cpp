// The tool itself: it must fail where a player would, and repeat a run exactly.
#include <fstream>

#include "components/scrollable_object.h"
#include "engine/base/files.h"
#include "playtest/level/level_run.h"
#include "playtest/session/targets.h"
#include "playtest/walkthrough/interpreter.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

// Holds one object for each way a press can fail: covered lies under the later and larger lid,
// tiny is 20 units wide, and far lies beyond the screen's side. The two piles share a name, so
// only the tag tells them apart, and they lie crosswise to the cards.
constexpr const char* kRoom = R"(
  <Object>
    <Touchpad name="free" at="-300 0" size="150" with="TouchableObject" onTap="Hide"/>
    <Touchpad name="covered" size="150" with="TouchableObject"/>
    <Touchpad name="lid" size="200"/>
    <Touchpad name="tiny" at="300 0" size="20" with="TouchableObject"/>
    <Touchpad name="far" at="900 0" size="150" with="TouchableObject"/>
    <Object name="cards" at="0 400">
      <Touchpad tag="red" at="-200 0" size="150" with="DraggableObject"/>
      <Touchpad tag="blue" at="200 0" size="150" with="DraggableObject"/>
    </Object>
    <RectangleArea name="pile" tag="blue" at="-200 -400" size="60"/>
    <RectangleArea name="pile" tag="red" at="200 -400" size="60"/>
  </Object>)";

// Each call has its own session and room, so a walkthrough that hides or moves something leaves
// nothing behind for the next.
void Play(std::string_view walkthrough) {
  Session session({});
  Template::Parse(kRoom).Instantiate(Engine::Canvas());
  Interpreter(session).Play(ParseScript(walkthrough, "test.play"));
}

TEST(Walkthrough, ChoosesByWhatItSees) {
  // Tapping free hides it, which ends the while loop. Red starts on the left and its pile is on
  // the right, so blue ends left of red only if each card found the pile with its own tag.
  EXPECT_NO_THROW(Play(R"(
    while shown free
      tap free
    end
    each card of cards/*
      drag $card pile[tag=$card.tag]
    end
    expect over cards/*[tag=red] pile[tag=red] and left-of cards/*[tag=blue] cards/*[tag=red])"));
}

TEST(Walkthrough, FailsWithTheLineAndTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1\ntap covered", "test.play:2: 'covered' cannot be pressed: it is covered by lid"},
      {"tap tiny", "too little of it is free"},
      {"tap far", "off the screen"},
      {"tap free\ntap free", ":2: 'free' cannot be pressed: it is hidden"},
      {"tap ghost", "there is no object 'ghost'"},
      {"expect hidden free", "does not hold"},
      {"wait-until hidden free within=1", "did not come true"},
      {"tap free speed=2", "no option 'speed'"},
      {"lick free", "not a walkthrough command"},
      {"repeat 2\ntap free", ":1: this block has no 'end'"},
  };
  for (const auto& [walkthrough, message] : cases) {
    // The matcher has to make the call itself to catch what it throws, hence the lambda. Faults of
    // parsing and of playing both arrive as ContentError.
    EXPECT_THAT([&] { Play(walkthrough); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
}

TEST(Trace, ReplaysToTheSameTrace) {
  const ErrorTrap errors;
  const TemporaryFolder folder;
  const std::string played = folder.Path() + "/played", replayed = folder.Path() + "/replayed";
  {
    // The braces end this session before the replay opens its own, and both have ended before the
    // two files are compared.
    Session session({.traceFile = played});
    ASSERT_EQ(LevelRun(session, 1).Play("win"), LevelResult::won);
  }
  {
    Session session({.traceFile = replayed});
    EXPECT_EQ(LevelRun(session, 1).Replay(played), LevelResult::won);
  }
  // Two empty traces would be equal as well, so a step known to belong to the win is looked for
  // first.
  EXPECT_THAT(ReadFile(played).value(), testing::HasSubstr(R"("step":"poster","type":"key_step")"));
  EXPECT_EQ(ReadFile(played), ReadFile(replayed));
}

TEST(TargetSurvey, FaultsWhatIsSmallCrowdedOrByAnEdgeButNotWhatLiesOnAnotherOrIsOff) {
  ErrorTrap errors;
  Session session({.size = {540, 1260}});
  const Ref<Object> level = Template::Parse(R"(
    <Object>
      <Touchpad name="room" size="1080 1920" with="TouchableObject"/>
      <Touchpad name="edge" at="-460 0" size="120" with="TouchableObject"/>
      <Touchpad name="low" at="0 -640" size="120" with="TouchableObject"/>
      <Touchpad name="tiny" at="300 300" size="90" with="TouchableObject"/>
      <Touchpad name="near" at="-150 300" size="120" with="TouchableObject"/>
      <Touchpad name="neighbour" at="0 300" size="120" with="TouchableObject"/>
      <Touchpad name="shelf" at="0 -200" size="400" with="TouchableObject">
        <Touchpad name="handle" at="0 100" size="120" with="DraggableObject"/>
      </Touchpad>
      <Touchpad name="jar" at="0 -300" size="120" with="DraggableObject"/>
      <Touchpad name="switchedOff" at="460 -300" size="60" with="TouchableObject" interactable="false"/>
      <Touchpad name="slidOpen" at="460 300" size="60" with="ScrollableObject"/>
    </Object>)")
                                .Instantiate(Engine::Canvas());
  level->Find("slidOpen")->Get<ScrollableObject>()->SetInteractable(false);  // a door slid open
  session.Frame();
  TargetSurvey().Look(*level);
  // The left side is at -540 and edge begins at -460 - 60 = -520, which leaves 20. Near ends at
  // -90 and neighbour begins at -60, which leaves 30. Handle and jar lie wholly on the shelf and
  // switchedOff and slidOpen take no touch, so none of them may be named, small or not.
  EXPECT_THAT(errors.Take(),
              testing::UnorderedElementsAre(
                  testing::HasSubstr("'edge' is 20 units from the stage's left side"),
                  testing::HasSubstr("'low' is -10 units from the bottom bar"),
                  testing::HasSubstr("'tiny' is 90 by 90 units"),
                  testing::HasSubstr("'near' and 'neighbour' are 30 units apart")));
}

// Level047 is won by its last drag, of the dog to the couple: held here until the clock runs out.
constexpr const char* kDogLeftToTheEnd = R"(
  drag scissors boxArea
  drag hammer crackWallArea
  swipe door right
  swipe rug left
  drag gold roseArea
  each gift in creditCard shoes rose cake newBag necklace piggyBank momBag cosmetics durian tablet ring cat mask massager
    drag $gift coupleArea
  end
  press dog
  wait-until shown popupTimeOut within=300
  move coupleArea
  release)";

// Lets the clock run out, then takes the offer and closes the advert. It ends with a line break,
// so that another walkthrough can be appended directly.
constexpr const char* kMoreTimeBought = R"(
  wait-until shown popupTimeOut within=300
  tap popupTimeOut/continueBtn
  wait-until shown advertRewarded within=15
  tap advertClose
)";

class TimeOut : public testing::Test {
 protected:
  LevelResult PlayLevel047(const std::string& walkthrough) {
    const std::string path = folder.Path() + "/test.play";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the run reads it.
    std::ofstream(path) << walkthrough;
    return LevelRun(session, 47).Play(path);
  }

  // Counted by the event for a rewarded advert that was shown.
  int MoreTimeBought() const { return session.CountEvents("ads_reward_show_success"); }

  ErrorTrap errors;
  TemporaryFolder folder;
  // Declared after the folder, so it is destroyed first and the folder outlasts it.
  Session session{{}};
};

TEST_F(TimeOut, IsNotBoughtWhenLeftAlone) {
  EXPECT_EQ(LevelRun(session, 47).Idle(), LevelResult::timed_out);
  EXPECT_EQ(MoreTimeBought(), 0);
}

TEST_F(TimeOut, MakesAWinAfterTheLimitLate) {
  // The dog is dropped on the couple only once the popup is up, so the last step comes too late to
  // win.
  EXPECT_EQ(PlayLevel047(kDogLeftToTheEnd), LevelResult::timed_out);
  EXPECT_EQ(MoreTimeBought(), 0);
}

// A walkthrough that dawdles fails at the popup, and the level is lost as the player's would be.
TEST_F(TimeOut, CutsADawdlingWalkthroughShort) {
  const std::string win = ReadFile(ContentFile("levels/047/win.play")).value();
  // The 250 seconds of waiting use up so much of the limit that the popup comes in the middle of
  // the winning moves.
  EXPECT_EQ(PlayLevel047("wait 250\n" + win), LevelResult::timed_out);
  // Exactly one error may be reported: the press that the popup blocked.
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("covered by")));
}

TEST_F(TimeOut, IsBoughtByAWalkthroughThatAsks) {
  const std::string win = ReadFile(ContentFile("levels/047/win.play")).value();
  // The whole win is played in the time that was bought, since the lines before it wait for the
  // limit to pass.
  EXPECT_EQ(PlayLevel047(kMoreTimeBought + win), LevelResult::won);
  EXPECT_EQ(MoreTimeBought(), 1);
}

}  // namespace
}  // namespace quandrel::playtest
