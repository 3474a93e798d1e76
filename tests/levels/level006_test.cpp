#include "engine/render/image.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::ElementsAre;

class Level006 : public LevelFixture<6> {
 protected:
  void SetUp() override { Play("wait 1\ntap popupWarning/continueBtn\nwait 1"); }

  void BlockTheDoor() {
    Play(R"(
      drag table tableArea
      drag baseballBat baseballBatArea tip=baseballBatImage
      drag brick brickArea
      drag treePot treePotArea
      drag picture pictureArea
      tap closet
      drag skull skullArea)");
  }

  void RaiseTheGun() {
    Play(R"(
      if shown closet
        tap closet
      end
      drag hammer safeArea tip=hammerImage
      wait-until hidden hammer
      drag gun @-100,-200
      wait-until shown gunCrosshair)");
  }
};

// Dropping is judged on every frame in which a thing lies still, so nothing may start in a place
// that would take it, and nothing placed may come to rest on the zombie's head.
TEST_F(Level006, NothingStirsUntilItIsMovedAndNothingPlacedLandsOnTheHead) {
  Play("wait 8\nexpect not event finish_action");
  BlockTheDoor();
  Play(R"(
    wait 3
    expect not step baseball_bat_hit_zombie and not step brick_hit_zombie
    expect not shown noticeMark)");
}

TEST_F(Level006, TheSprayIsPartOfTheBarricadeAndAShotWithoutItLoses) {
  BlockTheDoor();
  EXPECT_THAT(PossibleHints(), ElementsAre("lv6_hint_pepper_spray"));
  RaiseTheGun();
  Play(R"(
    drag gunCrosshair zombieHeadShootArea
    wait-until step shoot_zombie_no_block
    wait-until shown jumpScare
    wait 3
    expect event level_fail and not event level_complete)");
}

// The bar under the objective counts the spray as the seventh step, as the shot does.
TEST_F(Level006, OnceTheDoorIsBlockedAndTheHandSprayedTheBarIsFullAndTheHintTurnsToTheGun) {
  const auto filling = Engine::Canvas().Find("progressBar/filling")->Get<Image>();
  BlockTheDoor();
  Play("wait 1");
  EXPECT_NEAR(filling->fillAmount, 6.f / 7, 0.01f);
  Play("drag pepperSpray zombieHandArea\nwait-until hidden pepperSpray\nwait 1");
  EXPECT_FLOAT_EQ(filling->fillAmount, 1);
  EXPECT_THAT(PossibleHints(), ElementsAre("lv6_hint_shoot"));
}

TEST_F(Level006, AnAimTakenWhileTheSprayPlaysIsNotAShotAndTheZombieWarnsOfIt) {
  RaiseTheGun();
  Play(R"(
    drag pepperSpray zombieHandArea
    drag gunCrosshair zombieHeadShootArea
    expect not step shoot_zombie_no_block
    expect text dialog "Ha! Nothing is blocking this door yet!"
    wait-until hidden pepperSpray
    expect reachable gunCrosshair and not event level_fail)");
}

// The zombie is already angry when the skip comes: it must not break in over the win.
TEST_F(Level006, ASkipWhileTheZombieIsAngryWinsWithNoScare) {
  Play("drag brick zombieHeadArea\nwait-until step brick_hit_zombie\nwait 1.5");
  GameplayManager::Instance()->Level()->ForceWin();
  Play(R"(
    wait 4
    expect hidden jumpScare and shown zombie
    expect event level_complete and not event level_fail)");
}

}  // namespace
}  // namespace quandrel::playtest
