#include "components/area.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

constexpr std::string_view kFirstSix = R"(
  drag boyDg boyArea
  wait 0.7
  drag auntDg auntArea
  wait 0.7
  drag blackDg blackArea
  wait 0.7
  drag grandpaDg grandpaArea
  wait 0.7
  double-tap crateTouch
  wait 0.6
  drag grandmaDg grandmaArea
  wait 0.7
  drag blueDg blueArea)";

class Level072 : public LevelFixture<72> {
 protected:
  void SetUp() override { Play("wait 1"); }

  static Vec2 At(std::string_view name) { return Engine::Canvas().Find(name)->Position(); }
  static bool In(std::string_view area, Vec2 point) {
    return Engine::Canvas().Find(area)->Get<Area>()->ContainsPoint(point);
  }
};

// Nothing may rest where it would be taken without being carried there, the butterfly on any
// stop of its flight included.
TEST_F(Level072, NothingRestsOrFliesInsideThePlaceThatWouldTakeIt) {
  for (const auto stop : {"flightStart", "stop1", "stop2", "stop3", "stop4", "butterfly"})
    EXPECT_FALSE(In("groomArea", At(stop))) << stop;
  EXPECT_FALSE(In("flowerArea", At("bouquetDg")));
  EXPECT_FALSE(In("greenArea", At("balloonDg")));
  EXPECT_FALSE(In("brideArea", At("tiaraDg")));
  const Vec2 waiting = At("boyDg") + Vec2{370, 0};
  for (const auto area : {"boyArea", "auntArea", "blackArea", "grandpaArea", "grandmaArea",
                          "blueArea", "kidArea", "pinkArea", "greenArea", "brideArea", "groomArea"})
    EXPECT_FALSE(In(area, waiting)) << area;
}

TEST_F(Level072, HintsFollowTheGuestWhoWaitsAndWhatTheirPlaceStillLacks) {
  EXPECT_EQ(TakeHint(session), "lv72_hint_item_pic3");
  Play("double-tap bagTouch\nwait 0.6");
  EXPECT_EQ(TakeHint(session), "lv72_hint_boy");
  Play(std::string(kFirstSix) + R"(
       wait 0.7
       drag kidDg kidArea
       wait 0.7)");
  EXPECT_EQ(TakeHint(session), "lv72_hint_item_flower");
  Play(R"(drag bouquetDg flowerArea
          wait 0.3
          drag pinkDg pinkArea
          drag balloonDg greenArea
          wait 0.4
          drag greenDg greenArea
          drag tiaraDg brideArea
          wait 0.4
          drag brideDg brideArea
          wait 0.7)");
  EXPECT_EQ(TakeHint(session), "lv72_hint_item_accessory2");
  Play("drag butterfly groomArea\nwait 0.3");
  EXPECT_EQ(TakeHint(session), "lv72_hint_groom");
  Play("drag groomDg groomArea\nexpect step char_middle\nwait 0.3");
  EXPECT_EQ(TakeHint(session), "");
}

// While a guest walks in, a thing that lies on its place is not taken.
TEST_F(Level072, NothingIsTakenWhileAGuestWalksIn) {
  Play("double-tap bagTouch\nwait 0.6\ndrag boyDg boyArea rest=0");
  const Ref<Object> tiara = Engine::Canvas().Find("tiaraDg");
  const Vec2 start = tiara->Position();
  tiara->SetPosition(At("brideArea"));
  Play("wait 0.2");
  Play("expect not step accessory");
  tiara->SetPosition(start);
  Play("wait 0.5\ndrag tiaraDg brideArea\nexpect step accessory");
}

// A thing given to the guest who waits for it, rather than to their place, is not taken: they ask
// for it on their spot. A thing that another guest wants, given to them, draws no such answer.
TEST_F(Level072, AGuestGivenWhatTheyWantAsksForItOnTheirSpot) {
  Play("double-tap bagTouch\nwait 0.6");
  Play(std::string(kFirstSix) + R"(
       wait 0.7
       drag kidDg kidArea
       wait 0.7
       drag balloonDg waitingArea
       wait 0.2
       expect not shown guestDialog
       drag bouquetDg waitingArea
       wait 0.2
       expect not step flower and shown guestDialog and text guestDialog "Put it on my spot!"
       wait 0.6
       drag bouquetDg flowerArea
       expect step flower)");
}

// Its flight stops while it is held, and goes on once it has been let go and is back.
TEST_F(Level072, TheButterflyRestsWhileHeldAndFliesOnOnceItIsBack) {
  Play("press butterfly\nmove @-200,300\nwait 1.2\nrelease\nwait 0.05");
  const Vec2 letGo = At("butterfly");
  EXPECT_TRUE(In("groomArea", letGo) == false);
  Play("wait 0.45");
  const Vec2 returned = At("butterfly");
  Play("wait 1.5");
  EXPECT_NE(At("butterfly"), returned);
}

TEST_F(Level072, ASkipTakesThePhotoToo) {
  Play("wait 2");
  GameplayManager::Instance()->SkipLevel();
  Play(R"(wait-until shown photoFlash within=3
          wait-until shown photoFinish within=4
          wait-until shown popupWin within=8)");
  EXPECT_EQ(GameplayManager::Instance()->State, GameState::END);
}

// The level starts as every level does, and so takes over the flag that a replay leaves.
TEST_F(Level072, EnteredAgainByReplayItTakesOverTheReplayFlag) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
}

TEST_F(Level072, LeavingTheLevelSilencesTheGuestsSteps) {
  Play("double-tap bagTouch\nwait 0.6\ndrag boyDg boyArea rest=0");
  const auto walking = [] { return Playing("footsteps") || Playing("tiptoe") || Playing("step"); };
  ASSERT_TRUE(walking());
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(walking());
}

}  // namespace
}  // namespace quandrel::playtest
