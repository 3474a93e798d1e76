/*
 * Checks the intro, the clock around it, the zoom prompt and the pace of the hero's animation.
 * Most tests first wait for weightContainer, which marks the end of the intro; the others act
 * during the intro to show that input and gained time do not disturb it.
 */
#include "engine/skeleton/skeleton_graphic.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level032 : public LevelFixture<32> {};

TEST_F(Level032, TheIntroCostsNoTimeAndTakesNoInput) {
  Play(R"(wait 0.5
          wheel @0,0 4
          wait 7
          expect hidden countDownUI and hidden objectiveText
          wait-until shown weightContainer
          expect shown countDownUI and shown objectiveText)");
  // At least 7.5 seconds of waiting have passed by now, yet none of them count as played.
  EXPECT_EQ(GameplayManager::Instance()->GetPlayedTime(), 0);
  Play("wait 2.5\nexpect shown handZoom");
  EXPECT_EQ(GameplayManager::Instance()->GetPlayedTime(), 2);
}

TEST_F(Level032, TimeGainedInTheIntroWaitsForItsEnd) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  Play("wait 0.5");
  // Read during the intro, so the later sum holds only if the clock has stood still and the added
  // 60 seconds were kept.
  const int before = game->RemainingTime();
  game->GetMoreTime();
  Play("wait-until shown weightContainer");
  EXPECT_EQ(game->RemainingTime(), before + 60);
}

TEST_F(Level032, TheWheelAloneAnswersThePromptAndTheSkyTakesThingsLikeTheDoor) {
  Play(R"(wait-until shown weightContainer
          wait 1
          wheel pinchZoomObject@0,100 2
          wait-until hidden handZoom within=1
          drag laptop pilotArea
          wait 1
          expect not step coder_laptop and animation coderAnimator typing-on-air
          drag laptop @200,560
          expect step coder_laptop
          wait-until text weightContainer "2920 kg" within=1)");
}

// Between their steps, nothing of the figures changes, so nothing of them is drawn again.
TEST_F(Level032, TheHeroMovesFiveTimesASecondAndHoldsStillBetween) {
  Play("wait-until shown weightContainer\nwait 0.5");  // and the plane has come to rest
  const Ref<Object> hero =
      Engine::Canvas().Find("pinchZoomObject/planeFallContainer/planeContainer/plane/heroAnimator");
  const auto skeleton = hero->Get<SkeletonGraphic>();
  int changes = 0;
  Vec2 last = skeleton->BonePosition("handL");
  for (int frame = 0; frame < session.FramesIn(2); ++frame) {
    session.Frame();
    const Vec2 now = skeleton->BonePosition("handL");
    // Adds one for each frame whose position differs at all from the frame before, so a hand
    // drifting between steps would push the count far up.
    changes += now != last;
    last = now;
  }
  // Five moves a second over 2 seconds make 10; 8 to 12 pass, as the window may open or close in
  // the middle of a step.
  EXPECT_NEAR(changes, 10, 2);
}

}  // namespace
}  // namespace quandrel::playtest
