#include "components/draggable_object.h"
#include "components/skeletal/mix_and_match_graphic.h"
#include "engine/render/image.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

constexpr std::string_view kFirstFive = R"(drag drawersDg doorArea
  drag chairDg doorArea
  drag boxDg doorArea
  drag jacket doorArea
  drag shoes doorArea)";

class Level010 : public LevelFixture<10> {
 protected:
  static Ref<Object> Find(std::string_view name) { return Engine::Canvas().Find(name); }
  static bool Unlocked() { return Find("manBody")->Get<DraggableObject>()->Interactable(); }
  static bool AlarmLit() { return Find("alarmLamp")->Get<Image>()->greyscale == 0; }
  std::vector<LoggedEvent> Steps() const {
    std::vector<LoggedEvent> steps;
    for (const LoggedEvent& event : session.Events())
      if (event.name == "finish_action") steps.push_back(event);
    return steps;
  }
};

// Six things to pile: she trembles from the third, the pile rattles from the fourth, and the
// strongman wakes with the fifth, while the alarm's lamp stays dark until help is called. The
// rattle stays where the pile stands.
TEST_F(Level010, ThePileFrightensHerThenRattlesThenOffersTheLastResorts) {
  const Vec2 home = Find("pile")->LocalPosition();
  Play("drag drawersDg doorArea\ndrag chairDg doorArea\nexpect not animation girlInJacket tremble");
  Play("drag boxDg doorArea\nexpect animation girlInJacket tremble");
  Play("wait 2");
  EXPECT_EQ(Find("pile")->LocalPosition(), home);
  Play("drag jacket doorArea\nexpect animation girl tremble");
  EXPECT_FALSE(Unlocked());
  float furthest = 0;
  for (int frame = 0; frame < session.FramesIn(4); ++frame) {
    session.Frame();
    furthest = std::max(furthest, Distance(Find("pile")->LocalPosition(), home));
  }
  EXPECT_GT(furthest, 0.5f);
  EXPECT_LT(furthest, 12);
  Play("drag shoes doorArea");
  EXPECT_TRUE(Unlocked());
  EXPECT_FALSE(AlarmLit());
}

// Given the balloon, he steps in laughing with it in his hand, the saw dropped, and she says so;
// the doorway stays where it is.
TEST_F(Level010, TheBalloonLosesWithTheClownSteppingInFromTheDoorway) {
  const Vec2 pile = Find("pile")->Position();
  const Vec2 at = Find("clown")->Position();
  Play(R"(drag balloonDg doorArea
          expect step lose_balloon
          wait 1.5
          expect animation clown laugh
          expect text dialog "Oh no! He loves the balloon, and now he's coming in to play!")");
  EXPECT_EQ(Find("pile")->Position(), pile);
  EXPECT_NEAR((Find("clown")->Position() - at).x, -0.5f, 0.01f);
  EXPECT_EQ(Find("clown")->Position().y, at.y);
  const Ref<MixAndMatchGraphic> clown = Find("clown")->Get<MixAndMatchGraphic>();
  EXPECT_TRUE(clown->IsSkinAddedToCustomSkin("holds-balloon"));
  EXPECT_FALSE(clown->IsSkinAddedToCustomSkin("holds-saw"));
  EXPECT_TRUE(Find("droppedSaw")->IsActiveSelf());
}

TEST_F(Level010, ThingsOutOfOrderComeBackWithAReasonAndTheAlarmWaitsItsTurn) {
  Play(R"(drag chairDg doorArea
          expect not step chair and text dialog "That would topple off! Bigger things first."
          wait 3
          tap alarmButton
          expect text dialog "Help takes time! Block the door first." and not step sos
          wait 3
          tap balloonDg
          expect text dialog "A balloon? He'd LOVE that… and stay to play!"
          wait 3
          expect not step lose_balloon
          press balloonDg
          move @-200,-100
          wait 3
          expect text dialog "A balloon? He'd LOVE that… and stay to play!"
          release
          wait 1
          expect not step lose_balloon)");
}

// The strongman waits in the far corner, away from the door, and takes the doorway only when
// dragged there. When he and the alarm are the last resorts, her line names him and hands point at
// both. At his sight the clown drops the saw.
TEST_F(Level010, TheStrongmanWaitsAwayFromTheDoorAndTheAlarmAsksToBePressed) {
  const Ref<Area> door = Find("doorArea")->Get<Area>();
  EXPECT_FALSE(door->ContainsPoint(Find("manBody")->Position()));
  Play(kFirstFive);
  EXPECT_TRUE(Find("alarmHand")->IsActiveSelf());
  EXPECT_TRUE(Find("cutoutHand")->IsActiveSelf());
  Play(R"(wait 3
          expect text dialog "Clowns hate big strong guys… my cardboard bodybuilder!"
          drag manBody doorArea
          wait 3
          expect shown officer and shown droppedSaw and shown policeLight)");
  EXPECT_TRUE(door->ContainsPoint(Find("manBody")->Position()));
  EXPECT_FALSE(Find("alarmHand")->IsActiveSelf());
  EXPECT_FALSE(Find("cutoutHand")->IsActiveSelf());
  EXPECT_FALSE(Find("clown")->Get<MixAndMatchGraphic>()->IsSkinAddedToCustomSkin("holds-saw"));
}

// Her shoes come off as they land on the pile, and what is done to her looks later keeps her in
// socks, with her hat still on once the coat is off.
TEST_F(Level010, HerShoesStayOffWhenTheCoatComesOffAfterThem) {
  Play("drag drawersDg doorArea\ndrag chairDg doorArea\ndrag boxDg doorArea\ndrag shoes doorArea");
  EXPECT_TRUE(
      Find("girlInJacket")->Get<MixAndMatchGraphic>()->IsSkinAddedToCustomSkin("feet-socks"));
  Play("drag jacket doorArea\nwait 1");
  EXPECT_TRUE(Find("girl")->Get<MixAndMatchGraphic>()->IsSkinAddedToCustomSkin("feet-socks"));
  EXPECT_TRUE(Find("girl")->Get<MixAndMatchGraphic>()->IsSkinAddedToCustomSkin("hat-beanie"));
  EXPECT_FALSE(Find("girlInJacket")->IsActiveSelf());
}

// The hint walks down what the strongman waits for, to the thing that can be done now.
TEST_F(Level010, HintsNameTheDeepestThingStillToPile) {
  EXPECT_EQ(TakeHint(session), "lv10_hint_drawers");
  Play("drag drawersDg doorArea");
  EXPECT_EQ(TakeHint(session), "lv10_hint_chair");
  Play("drag chairDg doorArea\ndrag boxDg doorArea");
  EXPECT_EQ(TakeHint(session), "lv10_hint_jacket");
  Play("drag jacket doorArea");
  EXPECT_EQ(TakeHint(session), "lv10_hint_shoes");
  Play("drag shoes doorArea");
  EXPECT_EQ(TakeHint(session), "lv10_hint_cutout");
}

TEST_F(Level010, TheAlarmLightsAndWinsAsAKeyStepOnceOnlyOneThingIsLeft) {
  Play(kFirstFive);
  EXPECT_FALSE(AlarmLit());
  Play("tap alarmButton\nexpect step sos\nwait 0.1");
  EXPECT_TRUE(AlarmLit());
  Play("wait-until shown popupWin within=8");
  EXPECT_EQ(Steps().back().type, "key_step");
}

// A skip wins as things stand, with a short ending: it finishes no action, so no step is logged
// for it and the pile stops rattling.
class Level010Skip : public Level010, public testing::WithParamInterface<std::string_view> {};

TEST_P(Level010Skip, WinsCleanlyWhateverWasPiled) {
  const Vec2 home = Find("pile")->LocalPosition();
  Play(GetParam());
  const size_t steps = Steps().size();
  GameplayManager::Instance()->Level()->ForceWin();
  Play("wait-until shown popupWin within=3");
  EXPECT_EQ(Steps().size(), steps);
  Play("wait 1");
  EXPECT_EQ(Find("pile")->LocalPosition(), home);
}

INSTANTIATE_TEST_SUITE_P(Level010, Level010Skip,
                         testing::Values("wait 1", "drag drawersDg doorArea\ndrag chairDg doorArea",
                                         kFirstFive));

// The strongman's scare plays out in full even when he is placed in the last seconds.
TEST_F(Level010, TheEndingFitsInTheLastSecondsOfTheClock) {
  Play(kFirstFive);
  const Ref<GameplayManager> game = GameplayManager::Instance();
  ASSERT_TRUE(session.WaitUntil([&] { return game->RemainingTime() <= 3; }, 120));
  ASSERT_GT(game->RemainingTime(), 1);
  Play(R"(drag manBody doorArea
          expect step cutout
          wait-until shown popupWin within=8
          expect hidden popupLose)");
}

}  // namespace
}  // namespace quandrel::playtest
