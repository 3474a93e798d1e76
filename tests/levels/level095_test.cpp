#include <string>
#include <vector>

#include "components/area.h"
#include "components/draggable_object.h"
#include "components/touchable_object.h"
#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

constexpr std::string_view kTurnClockwise = "tap rightBtn\nwait 2.7";
constexpr std::string_view kTurnBack = "tap leftBtn\nwait 2.7";

class Level095 : public LevelFixture<95> {
 protected:
  static Ref<Object> Find(std::string_view name) { return Engine::Canvas().Find(name); }

  // The winning walkthrough up to, and without, its last `dropped` lines.
  void PlayWinningLinesBut(int dropped) {
    std::string lines = ReadFile(ContentRoot() + "/levels/095/win.play").value();
    for (int i = 0; i < dropped; ++i) lines.erase(lines.find_last_of('\n', lines.size() - 2) + 1);
    Play(lines);
  }

  void Skip() { GameplayManager::Instance()->Level()->ForceWin(); }
};

// Things that count as soon as they lie in their place must not lie there to begin with, with any
// wall turned to face her.
TEST_F(Level095, NothingRestsInAPlaceThatTakesItWhicheverWallFaces) {
  const std::vector<std::string> things{"key",     "mask",        "lighter",   "gemYellow",
                                        "gemBlue", "gemRed",      "gemOrange", "gemPink",
                                        "apple",   "sweetPotato", "rock",      "hammer"};
  const std::vector<std::string> places{"girlArea",      "lockChainArea", "lockGloveArea",
                                        "lockAppleArea", "lockIceArea",   "buttonBlueArea",
                                        "buttonRedArea", "doorArea"};
  for (int wall = 0; wall < 4; ++wall) {
    for (const std::string& thing : things)
      for (const std::string& place : places)
        EXPECT_FALSE(Find(place)->Get<Area>()->ContainsPoint(Find(thing)->Position()))
            << thing << " rests in " << place << " with wall " << wall << " facing";
    Play(kTurnClockwise);
  }
}

TEST_F(Level095, OnlyTheFacingWallsThingsCanBePickedUp) {
  const auto interactable = [](std::string_view name) {
    return Find(name)->Get<DraggableObject>()->Interactable();
  };
  Play("wait 0.5");
  EXPECT_TRUE(interactable("key") && interactable("sweetPotato"));
  EXPECT_FALSE(interactable("apple") || interactable("lighter") || interactable("hammer"));
  Play(kTurnBack);
  EXPECT_TRUE(interactable("hammer") && interactable("gemPink"));
  EXPECT_FALSE(interactable("key") || interactable("rock"));
  Play("drag key lockChainArea\nwait 1\nexpect not step open_chain and shown doorChain");
}

// The potato is harmless until the chain door is open; then, without the mask, it loses.
TEST_F(Level095, TheSweetPotatoLosesOnlyOnceItIsTheNoseDoorsTurn) {
  Play(R"(
    wait 0.5
    drag sweetPotato girlArea
    wait 1
    expect not step eat_sweet_potato and shown sweetPotato
    drag key lockChainArea
    wait 2.2
    drag sweetPotato girlArea
    wait 1
    expect step eat_sweet_potato and hidden sweetPotato
    wait-until event level_fail within=10)");
}

// Before the glove door's turn a gem is taken back; each gem then counts once, and the door
// waits for all five.
TEST_F(Level095, GemsCountOnlyAtTheGloveDoorAndTheDoorWaitsForAllFive) {
  Play(R"(
    wait 0.5
    drag gemBlue lockGloveArea
    wait 0.5
    expect hidden gemOnBlue and not step put_gemblue
    drag key lockChainArea
    wait 2.2
    drag mask girlArea
    drag sweetPotato girlArea
    wait 4.8
    drag gemBlue lockGloveArea
    expect step put_gemblue 1 and shown gemOnBlue)");
  Play(kTurnClockwise);
  Play("drag gemRed lockGloveArea");
  Play(kTurnClockwise);
  Play(R"(
    drag gemYellow lockGloveArea
    drag gemOrange lockGloveArea
    wait 2.5
    expect not step open_glove and shown doorGlove)");
  Play(kTurnClockwise);
  Play("drag gemPink lockGloveArea\nwait 0.5\nexpect step open_glove and step put_gemblue 1");
}

// The red button takes her only while the doorway faces; the played win walks her out.
TEST_F(Level095, TheRedButtonTakesHerOnlyWithTheDoorwayFacingAndSheWalksOut) {
  PlayWinningLinesBut(5);  // the rock is on the blue button, with wall 1 facing
  Play(R"(
    expect step press_blue_button
    drag girlDraggable buttonRedArea
    wait 1
    expect shown girlDraggable and not step open_red_blue)");
  Play(kTurnBack);
  Play(kTurnBack);
  Play(R"(
    drag girlDraggable buttonRedArea
    wait 2.5
    expect step open_red_blue and shown girlPressButton
    wait-until shown win within=6
    wait-until event level_complete within=8)");
}

TEST_F(Level095, TheHammerLosesEvenBeforeTheFirstDoor) {
  Play(kTurnBack);
  Play(R"(
    drag hammer doorArea
    expect step hit_door and shown hammerAnimation and not step open_chain
    wait-until event level_fail within=10)");
}

// Each hint is about the door being worked on.
TEST_F(Level095, TheHintFollowsTheDoor) {
  Play("wait 0.5");
  EXPECT_EQ(TakeHint(session), "lv95_hint_chain");
  Play("drag key lockChainArea\nwait 2.2");
  EXPECT_EQ(TakeHint(session), "lv95_hint_nose");
}

// A skip in the middle of a turn wins at once, shows no escape, and turns the room no more.
TEST_F(Level095, ASkipDuringATurnWinsWithoutTheEscape) {
  Play("wait 0.5\ntap rightBtn\nwait 1");
  Skip();
  Play(R"(
    wait-until event level_complete within=6
    expect hidden win and hidden girlPressButton and not event level_fail)");
}

// A thing in hand when the room starts to turn goes back to its shelf and is let go.
TEST_F(Level095, ATurnTakesBackWhatIsHeld) {
  Interpreter hand(session);
  hand.Play(ParseScript("wait 0.5\npress key\nmove girlArea", "hold.play"));
  const Ref<DraggableObject> key = Find("key")->Get<DraggableObject>();
  ASSERT_TRUE(key->IsDragging());
  Find("rightBtn")->Get<TouchableObject>()->onTap();
  hand.Play(ParseScript("wait 1", "turn.play"));
  EXPECT_FALSE(key->IsDragging());
  hand.Play(ParseScript("move lockChainArea\nrelease\nwait 2", "release.play"));
  EXPECT_FALSE(Find("lockChainArea")->Get<Area>()->ContainsPoint(key->Position()));
  EXPECT_FALSE(Find("girlArea")->Get<Area>()->ContainsPoint(key->Position()));
  Play("expect not step open_chain");
}

// A trap's line stays up for as long as it is held and a moment after, comes back with each
// pick-up, and the sweet potato keeps quiet once she wears the mask.
TEST_F(Level095, ATrapsWarningStaysUpWhileItIsHeldAndReturnsEachPickUp) {
  const Ref<Object> dialog = Find("dialog");
  Interpreter hand(session);
  hand.Play(ParseScript(
      "wait 0.5\n" + std::string(kTurnBack) + "\npress hammer\nmove @0,-250\nwait 4", "hold.play"));
  EXPECT_FLOAT_EQ(dialog->Alpha(), 1) << "the line faded while the hammer was still held";
  hand.Play(ParseScript("release\nwait 1.5", "release.play"));
  EXPECT_FLOAT_EQ(dialog->Alpha(), 1) << "the line went as soon as the hammer was let go";
  hand.Play(ParseScript("wait 2", "later.play"));
  EXPECT_FLOAT_EQ(dialog->Alpha(), 0);
  hand.Play(ParseScript("press hammer\nmove @0,-250\nwait 0.8", "again.play"));
  EXPECT_FLOAT_EQ(dialog->Alpha(), 1) << "the second pick-up said nothing";
  hand.Play(ParseScript("release\nwait 3\n" + std::string(kTurnClockwise) +
                            "\ndrag key lockChainArea\nwait 2.2\ndrag mask girlArea\n"
                            "press sweetPotato\nmove @0,-250\nwait 1",
                        "masked.play"));
  EXPECT_FLOAT_EQ(dialog->Alpha(), 0) << "the sweet potato warned although she wears the mask";
}

TEST_F(Level095, LeavingTheLevelSilencesWhatItPlays) {
  Play("wait 0.5\ntap rightBtn");
  ASSERT_TRUE(Playing("push-heavy"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("push-heavy"));
}

// The limit leaves a knowing player twice the time of the whole room, the escape included.
TEST_F(Level095, TheClockLeavesRoomForTwoEscapes) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/095/win.play"));
  const int played = game->GetPlayedTime();
  Play("wait-until event level_complete");
  EXPECT_GE(game->RemainingTime(), played);
}

}  // namespace
}  // namespace quandrel::playtest
