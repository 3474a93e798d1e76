#include "components/erasable_object.h"
#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level065 : public LevelFixture<65> {
 protected:
  void WaitForTheTools() { Play("wait-until reachable axeToggle within=12"); }

  void TrimAndMask() {
    WaitForTheTools();
    Play(R"(tap axeToggle
            rub axe beard 2
            wait-until step wash_beard_nose_hair within=3
            wait 1.2
            tap maskToggle
            wait-until step put_mask
            wait 2.6)");
  }

  void MakeUpTheFace() {
    TrimAndMask();
    Play(R"(tap pencilToggle
            drag pencil leftEyeArea tip=pencilPosition
            drag pencil rightEyeArea tip=pencilPosition
            wait-until step eyes within=3
            wait 0.5
            tap lipstickToggle
            drag lipstick lipArea tip=lipstickPosition
            wait-until step lips within=3
            wait 0.8)");
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

TEST_F(Level065, ATapOpensTheInvitation) {
  Play("wait 1\nexpect shown introContainer\ntap introTap\nwait 0.8\nexpect hidden introContainer");
  Play("wait-until reachable axeToggle within=3");
}

TEST_F(Level065, TheClockWaitsForTheIntroAndRunsOnceItEnds) {
  Play("wait 3\nexpect shown introContainer and hidden countDownUI");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  WaitForTheTools();
  Play("wait 3\nexpect shown countDownUI and shown objectiveText");
  EXPECT_GE(game->GetPlayedTime(), 2);
}

// The intro must not start the clock, nor lift the cover, of a level that a skip has won.
TEST_F(Level065, ASkipDuringTheIntroWinsAndLeavesTheClockStopped) {
  Play("wait 2");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 12\nexpect hidden introContainer and shown popupWin");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
  EXPECT_FALSE(game->Level()->IsInteractable());
}

// Marked as a scare, the level waits behind the warning: its intro plays only after it, and the
// clock that the intro holds runs once the intro ends.
TEST_F(Level065, BehindAWarningTheIntroWaitsAndTheClockRunsOnceItEnds) {
  ASSERT_TRUE(EnterBehindAWarning());
  Play("wait 10\nexpect shown popupWarning and hidden introContainer");
  Play("tap popupWarning/continueBtn\nwait 0.5\nexpect shown introContainer");
  WaitForTheTools();
  Play("wait 3");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 2);
}

TEST_F(Level065, ReplayedItHasNoIntroAndTheClockRuns) {
  WaitForTheTools();
  ASSERT_TRUE(EnterAsReplay());
  Play("wait 3\nexpect hidden introContainer and reachable axeToggle and hidden dialog");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 2);
}

// Each wrong pick is put back, costs a heart, is crossed out where it was picked and is logged
// with the stage it was made at. For a moment after it the bar rests, so a nervous double tap
// costs one heart; a tool that has been used can no longer be picked, so it costs nothing.
TEST_F(Level065, AToolPickedOutOfTurnCostsAHeartAndChangesNothing) {
  TrimAndMask();
  ASSERT_EQ(TakeHint(session), "lv65_hint_3");
  Play(R"(double-tap lipstickToggle
          tap mirrorToggle
          wait 0.3
          expect step wrong_step_3_lipstick 1 and not step wrong_step_3_mirror
          expect hidden lipstick and not shown lipstickToggle/selectedMark
          expect shown wrongIcon)");
  const Ref<Object> cross = Engine::Canvas().Find("wrongIcon");
  const Ref<Object> lipstick = Engine::Canvas().Find("lipstickToggle");
  EXPECT_NEAR(cross->Position().x, lipstick->Position().x, 1);
  EXPECT_NEAR(cross->Position().y, lipstick->Position().y, 1);
  Play(R"(wait 1
          tap axeToggle
          tap maskToggle
          wait 0.3
          expect not step wrong_step_3_axe and not step wrong_step_3_mask)");
  EXPECT_EQ(TakeHint(session), "lv65_hint_3");
  Play(R"(tap mirrorToggle
          wait 1.2
          tap pencilToggle
          wait 0.3
          expect step wrong_step_3_mirror 1
          expect shown pencil)");
  EXPECT_EQ(game->State, GameState::PLAYING);
}

TEST_F(Level065, TheEyesAreDrawnInEitherOrderAndCountOnce) {
  TrimAndMask();
  Play(R"(tap pencilToggle
          drag pencil rightEyeArea tip=pencilPosition
          wait 0.5
          expect not step eyes
          drag pencil rightEyeArea tip=pencilPosition
          wait 0.5
          expect not step eyes
          drag pencil leftEyeArea tip=pencilPosition
          wait-until step eyes within=3
          wait 0.5
          expect step eyes 1)");
  EXPECT_EQ(TakeHint(session), "lv65_hint_4");
}

// Neither is a tool of the bar: once the tools are done, the cap shows its gesture and the sewn-on
// nose tugs at its stitches, and each stops once it is off.
TEST_F(Level065, TheCapAndTheNoseGoInEitherOrderThenTheMirrorIsNext) {
  WaitForTheTools();
  Play("expect hidden capTip");
  MakeUpTheFace();
  Play("expect shown capTip");
  const Ref<Object> nose = Engine::Canvas().Find("noseImage");
  float tug = 0;
  for (int frame = 0; frame < 60 && tug == 0; ++frame) {
    Play("wait 0.05");
    tug = nose->LocalRotation();
  }
  EXPECT_NE(tug, 0);
  Play("double-tap cap\nwait 0.5\nexpect step hair and hidden capTip");
  EXPECT_EQ(TakeHint(session), "lv65_hint_5");
  Play("drag nose centerPosition\nwait 0.5\nexpect step take_off_nose");
  EXPECT_EQ(TakeHint(session), "lv65_hint_6");
}

// Clear pixels count as rubbed out, so a picture with a wide clear margin would be done long
// before its hair is gone. Rubbing half of what shows is not enough; rubbing all of it is.
TEST_F(Level065, TheHairIsCutOnlyWhenWhatShowsHasGone) {
  WaitForTheTools();
  for (const char* name : {"beard", "noseHair"}) {
    SCOPED_TRACE(name);
    const Ref<Object> object = Engine::Canvas().Find(name);
    const auto picture = object->Get<ErasableObject>();
    ASSERT_TRUE(picture->initialized());
    const Ref<Image> image = object->Get<Image>();
    const Rect box = image->PictureRect();
    const float step = box.Width() / 60;
    // Rows across the picture, from the bottom up to that share of its height.
    const auto rubRows = [&](float fromShare, float toShare) {
      for (float y = box.min.y + box.Height() * fromShare; y <= box.min.y + box.Height() * toShare;
           y += step) {
        picture->Erase(image->LocalToWorld() * Vec2{box.min.x, y}, 8);
        for (float x = box.min.x; x <= box.max.x; x += step)
          picture->Erase(image->LocalToWorld() * Vec2{x, y}, 8);
      }
    };
    Play("wait 0.1");
    EXPECT_LT(picture->clearRate(), 0.6f);
    rubRows(0, 0.5f);
    Play("wait 0.1");
    EXPECT_FALSE(picture->IsErasedCompletely(0.96f));
    rubRows(0.5f, 1);
    Play("wait 0.1");
    EXPECT_TRUE(picture->IsErasedCompletely(0.96f)) << picture->clearRate();
  }
  Play("wait-until step wash_beard_nose_hair within=2");
}

TEST_F(Level065, HintsFollowTheStageFromTheIntroToTheCloak) {
  Play("wait 1");
  EXPECT_EQ(TakeHint(session), "lv65_hint_1");
  Play(ReadFile(ContentFile("levels/065/win.play")).value());
  EXPECT_EQ(TakeHint(session), "lv65_hint_8");
}

// The mirror and the change of scene play on the clock: a knowing player still has half of it.
TEST_F(Level065, AKnowingPlayerWinsWithHalfTheTimeLeft) {
  Play(ReadFile(ContentFile("levels/065/win.play")).value());
  EXPECT_GE(game->RemainingTime() * 2, game->GetPlayedTime() + game->RemainingTime());
  Play("wait 8\nexpect shown popupWin");
}

// The tower under the cloak is the punch line: it is seen, with its line, before the result.
TEST_F(Level065, TheThrownOffCloakShowsTheTowerBeforeTheResult) {
  Play(ReadFile(ContentFile("levels/065/win.play")).value());
  Play(R"(wait 0.8
          expect shown throwCloakAnimation and hidden cloakImage and shown dialogBubble
          expect hidden cloakTip
          wait 2
          expect shown throwCloakAnimation and hidden popupWin
          wait-until shown popupWin within=6)");
}

TEST_F(Level065, LeavingTheLevelSilencesWhatItPlays) {
  Play("wait 0.2");
  ASSERT_TRUE(Playing("magic"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("magic"));
}

}  // namespace
}  // namespace quandrel::playtest
