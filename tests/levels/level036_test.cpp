#include "components/scrolling_effect_controller.h"
#include "core/game_data_manager.h"
#include "core/open_level.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

// The nine things that stop the car, in the order of its own walkthrough.
constexpr const char* kAllNine = R"(drag hairScarf carBackArea
          drag hair exhaustPipeArea
          double-tap carHood
          drag pipe fuelCapArea
          drag rocket carArea
          drag meteoriteLeft carArea@-220,0
          drag meteoriteRight carArea@220,0
          double-tap door
          drag wrench backTireArea
          drag wrench frontTireArea
          swipe leg down 90)";

class Level036 : public LevelFixture<36> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();

  // The car's stopping noise is the level's own.
  static bool Braking() {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [](auto source) {
      return source->IsPlaying() && source->Clip().Name() == "car-halt";
    });
  }
};

// Each thing takes its own amount off, and only the ninth brings the car to a stop.
TEST_F(Level036, TheMeterFallsByEachThingAndOnlyAllNineStopTheCar) {
  const struct {
    const char* gesture;
    const char* reads;
  } steps[] = {
      {"drag hairScarf carBackArea", "900 km/h"},
      {"drag hair exhaustPipeArea", "800 km/h"},
      {"double-tap carHood", "800 km/h"},
      {"drag pipe fuelCapArea", "700 km/h"},
      {"drag rocket carArea", "500 km/h"},
      {"drag meteoriteRight carArea@-220,0", "450 km/h"},
      {"drag meteoriteLeft carArea@-220,0", "450 km/h"},  // that half is taken
      {"drag meteoriteLeft carArea@220,0", "400 km/h"},
      {"double-tap door", "400 km/h"},
      {"drag wrench frontTireArea", "250 km/h"},
      {"drag wrench backTireArea", "100 km/h"},
  };
  for (const auto& step : steps) {
    Play(step.gesture);
    Play(std::string("wait-until text speedMeter \"") + step.reads + "\" within=1");
    EXPECT_EQ(game->State, GameState::PLAYING) << step.gesture;
  }
  Play("expect step meteorite_right and step meteorite_left and step wheel_front");
  EXPECT_EQ(TakeHint(session), "lv36_hint_leg");
  Play("swipe leg down 90\nwait-until text speedMeter \"0 km/h\" within=1");
  EXPECT_FALSE(Playing("scrape"));  // the leg done last only grunts
  Play("wait 0.5");
  EXPECT_NE(game->State, GameState::PLAYING);
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv36_hint_default"});
}

// The meter's moment of delay is the level's time: it waits behind a full-screen advert.
TEST_F(Level036, TheSpeedDropWaitsBehindAnAdvert) {
  Play("drag rocket carArea@0,240 rest=0");  // just over its top edge, at the end of the way
  game->OnMoreTimeButtonClick();
  Play(R"(wait-until shown advertRewarded within=15
          wait 3
          expect text speedMeter "1000 km/h"
          tap advertClose
          wait-until text speedMeter "800 km/h" within=2)");
}

// A skip mid-play wins at once: the car does not stop first, and the countdown stops for good.
TEST_F(Level036, ASkipWinsWithoutTheCarStoppingAndStopsTheCountdown) {
  Play("drag rocket carArea\nwait 0.5");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 1.5");
  EXPECT_FALSE(Braking());
  Play("wait 10\nexpect shown popupWin");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

// Won for real, the car comes to a standstill and stays there, the street frozen, before the
// result.
TEST_F(Level036, TheWinWaitsWhileTheStoppedCarStandsStill) {
  Play(kAllNine);
  const auto street = Engine::Canvas().Find("kerb")->Get<ScrollingEffectController>();
  const Ref<Object> car = Engine::Canvas().Find("carContainer");
  Play("wait-until text speedMeter \"0 km/h\" within=1\nwait 2.6");
  EXPECT_EQ(street->speedFactor, 0);
  const Vec2 stopped = car->Position();
  Play("wait 0.5\nexpect hidden popupWin");
  EXPECT_NEAR(car->Position().y, stopped.y, 0.05f);  // it bobs by 4 while it runs
  Play("wait-until shown popupWin within=3");
}

// Half a minute before the time runs out, the driver begs for haste, and not before.
TEST_F(Level036, TheDriverBegsWhenHalfAMinuteIsLeft) {
  Play("drag rocket carArea\nwait 118\nexpect hidden dialog");
  Play(R"(wait-until shown dialog within=3
          expect text dialog/messageText "Quick! There's a red light ahead!")");
  EXPECT_LE(game->RemainingTime(), 30);
}

// Entered again by Replay, the level takes the flag up so that it does not reach a later level.
TEST_F(Level036, AReplayUsesUpTheReplayFlag) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
}

// Every sound it starts ends with it, the car's stopping noise among them.
TEST_F(Level036, LeavingTheLevelSilencesTheCarStopping) {
  Play(kAllNine);
  ASSERT_TRUE(session.WaitUntil([] { return Braking(); }, 3));
  OpenLevel(36);
  ASSERT_TRUE(session.WaitUntil([] { return !Braking(); }, 3));
}

}  // namespace
}  // namespace quandrel::playtest
