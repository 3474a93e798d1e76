#include <filesystem>
#include <fstream>

#include "engine/skeleton/skeleton_graphic.h"
#include "level_fixture.h"
#include "support/content_copy.h"

namespace quandrel::playtest {
namespace {

class Level016 : public LevelFixture<16> {
 protected:
  void SetUp() override { Play("wait 1\ntap popupWarning/continueBtn\nwait 1"); }

  static constexpr const char* kFirstSevenDrops = R"(
    drag rocket pipeArea
    wait 2.8
    drag whey pipeArea
    wait 2.8
    drag fan pipeArea
    wait 2.8
    drag web pipeArea
    wait 2.8
    drag socks pipeArea
    wait 2.8
    drag waterPipe pipeArea
    wait 2.8
    tap lockerDoor
    drag hamburger pipeArea
    wait 2.8
    tap tape)";

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// While she climbs, another right thing let go on the pipe goes back uncounted; it counts once the
// next woman is in place.
TEST_F(Level016, ARightThingLetGoWhileSheClimbsGoesBackAndCountsLater) {
  Play(R"(drag rocket pipeArea
          expect step rocket
          drag whey pipeArea
          expect not step whey
          wait 2.8
          expect shown whey
          drag whey pipeArea
          expect step whey)");
}

// The burger is in the locker and the whirlwind under the tape: neither is there to drag before.
TEST_F(Level016, TheBurgerAndTheWhirlwindShowOnlyOnceUncovered) {
  Play(R"(expect hidden hamburger and hidden tornado
          tap lockerDoor
          expect step open_locker_hamburger and shown hamburger and hidden lockerDoor and hidden lockerTip
          tap tape
          expect step open_pipe_tornado and shown tornado and hidden tape)");
}

// Whoever steps into the pipe is the woman from the front of the feeder pipe, with her own hair and
// skin, not the one before her with another head.
TEST_F(Level016, TheWomanWhoStepsInIsTheOneFromTheFrontOfTheQueue) {
  struct Case {
    std::string_view drop, front, hair, tone;
  };
  const Case cases[] = {{"rocket", "waiting1", "hair-bob", "tone-brown"},
                        {"fan", "waiting2", "hair-ponytail", "tone-light"}};
  const Ref<SkeletonGraphic> girl = Engine::Canvas().Find("girl")->Get<SkeletonGraphic>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.front);
    ASSERT_TRUE(Engine::Canvas().Find(c.front)->IsActiveSelf());
    Play(fmt::format("drag {} pipeArea\nwait 2.8", c.drop));
    EXPECT_FALSE(Engine::Canvas().Find(c.front)->IsActiveSelf());
    EXPECT_THAT(girl->Worn(), testing::IsSupersetOf({std::string(c.hair), std::string(c.tone)}));
  }
}

TEST_F(Level016, TheSocksSmellOnlyWhileCarried) {
  Play(R"(expect hidden sockSmell
          press socks
          move socks@0,-80
          expect shown sockSmell
          release
          wait 1
          expect hidden sockSmell and not step socks)");
}

// Only the right things still unused are hinted; with none left, the hint shows nothing.
TEST_F(Level016, TheHintNamesOnlyRightThingsStillUnused) {
  EXPECT_EQ(PossibleHints(),
            (std::set<std::string>{"lv16_hint_rocket", "lv16_hint_fan", "lv16_hint_spider",
                                   "lv16_hint_hamburger", "lv16_hint_tornado", "lv16_hint_pipe",
                                   "lv16_hint_whey", "lv16_hint_socks"}));
  Play(kFirstSevenDrops);
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv16_hint_tornado"});
  Play("drag tornado pipeArea\nexpect step tornado");
  game->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint\nwait-until event level_complete within=6");
}

// Once he is breaking in the level is decided: the clock has stopped, and a skip is refused.
TEST_F(Level016, TheBreakInStopsTheClockAndRefusesASkip) {
  Play("drag wire pipeArea\nwait-until step electric_wire within=1\nwait 1");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait-until event level_fail within=6\nexpect not event level_complete");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

TEST_F(Level016, LeavingTheLevelSilencesWhatItPlays) {
  Play("drag rocket pipeArea\nexpect step rocket");
  ASSERT_TRUE(Playing("rocket"));
  game->Level()->GetObject().SetActive(false);
  Play("wait 0.1");
  EXPECT_FALSE(Playing("rocket"));
  EXPECT_FALSE(Playing("woman-whimper"));
}

// The template sets what wins: one waiting woman fewer than the right things, and the pipe ready
// for the first drop. A template that would leave the level unwinnable, or won early, or dress a
// woman in colours that cannot be read, is refused.
TEST(Level016Template, ThatCannotBeWonAsItIsIsRefused) {
  struct Case {
    std::string_view from, to, error;
  };
  const Case cases[] = {
      {"listGirl=\"waiting1 waiting2 waiting3 waiting4 waiting5 waiting6 waiting7\"",
       "listGirl=\"waiting1 waiting2 waiting3 waiting4 waiting5 waiting6\"",
       "listGirl holds 6 waiting women"},
      {"canInteract=\"true\"", "canInteract=\"false\"", "canInteract must be true"},
      {"colours=\"top=#e8a23a,", "colours=\"top=yellowish,", "is not a list of dyes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    ErrorTrap errors;
    const ContentCopy content;
    const std::string file = ContentFile("levels/016/scene.xml");
    std::ifstream in(file);
    std::string scene{std::istreambuf_iterator<char>(in), {}};
    const size_t at = scene.find(c.from);
    ASSERT_NE(at, std::string::npos);
    scene.replace(at, c.from.size(), c.to);
    std::filesystem::remove(file);
    std::ofstream(file) << scene;
    Session session{{}};
    EXPECT_ANY_THROW(LevelRun(session, 16));
    const std::vector<std::string> logged = errors.Take();
    ASSERT_FALSE(logged.empty());
    EXPECT_THAT(logged.front(), testing::HasSubstr(c.error));
  }
}

}  // namespace
}  // namespace quandrel::playtest
