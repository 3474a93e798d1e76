#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level036 : public LevelFixture<36> {};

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
    EXPECT_EQ(GameplayManager::Instance()->State, GameState::PLAYING) << step.gesture;
  }
  Play("expect step meteorite_right and step meteorite_left and step wheel_front");
  EXPECT_EQ(TakeHint(session), "lv36_hint_leg");
  Play("swipe leg down 90\nwait-until text speedMeter \"0 km/h\" within=1");
  EXPECT_FALSE(Playing("scrape"));  // the leg done last only grunts
  Play("wait 0.5");
  EXPECT_NE(GameplayManager::Instance()->State, GameState::PLAYING);
}

// A skip mid-play wins at once: the car does not stop first, and its clock stops.
TEST_F(Level036, ASkipWinsWithoutTheCarStopping) {
  Play("drag rocket carArea\nwait 0.5");
  GameplayManager::Instance()->Level()->ForceWin();
  Play("wait 1.5");
  EXPECT_FALSE(Playing("car-halt"));
  EXPECT_NE(GameplayManager::Instance()->State, GameState::PLAYING);
}

}  // namespace
}  // namespace quandrel::playtest
