/*
 * Checks components that move or dress a scene: animation events with sounds, followers, scrolling
 * textures, clipping and particle hits. Each test loads its markup, runs or steps time and reads
 * the result from the objects themselves. Time is chosen to fall clearly before or after the
 * moment being tested.
 */
#include "components/animation_manager.h"
#include "components/clip_rect_to_target.h"
#include "components/scrolling_effect_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

using Presentation = EngineTest;

TEST_F(Presentation, AClipCallsItsManagerWhoseDelayIgnoresTheTimeScale) {
  Load("<SoundSystem/>");
  int sounds = 0;
  // The sound system is loaded first so that its mixer is there to listen to, and the listener is
  // added before the clip can start a sound.
  AudioMixer::Current().onStarted.Add(&Engine::Canvas(), [&](auto) { ++sounds; });
  Load(R"(<Object>
    <Object name="box" active="false" with="Clip AnimationManager AnimationSfxEvent"
            startSfx="knock" eventSfx="knock" delayEventSfx="0.5" onComplete="done.Show">
      <event time="0" call="PlayStartSfx PlayEndSfx"/>
      <event time="0.1" call="PlayEventSfx OnAnimationComplete"/>
    </Object>
    <Object name="done" active="false"/>
  </Object>)");
  Find<AnimationManager>("box")->Enable();
  RunFor(0.2f);
  EXPECT_TRUE(Find("done")->IsActiveSelf());
  // Only startSfx has sounded. No endSfx is given, so PlayEndSfx adds nothing, and the event sound
  // asked for at 0.1 s waits out its delay until 0.6 s.
  EXPECT_EQ(sounds, 1);
  // With the time scale at 0 a delay in scaled time would never run out, yet the second sound must
  // still come.
  Time::SetScale(0);
  RunFor(0.5f);
  EXPECT_EQ(sounds, 2);
}

TEST_F(Presentation, AFollowerTurnsWithItsTargetButDoesNotSwingRoundIt) {
  Load(R"(<Object>
    <Object name="target">
      <AttachToObject name="upright" rotation="10" rotateType="FixedWorldSpace"/>
    </Object>
    <AttachToObject name="follower" at="192 0" rotation="10" rotateType="FixedToTarget"/>
  </Object>)");
  Step();
  Find("target")->SetPosition({0, 2});
  Find("target")->SetRotation(90);
  Step();
  // The follower keeps its offset of one world unit to the right. Had it swung round with the
  // quarter turn, it would be at {0, 3}.
  EXPECT_LT(Distance(Find("follower")->Position(), {1, 2}), 1e-5);
  EXPECT_FLOAT_EQ(Find("follower")->Rotation(), 100);
  EXPECT_FLOAT_EQ(Find("upright")->Rotation(), 10);
}

TEST_F(Presentation, ScrollingEndsAtTheSpeedLastAskedFor) {
  const auto road = Load(R"(<Image size="100" with="ScrollingEffectController"/>)")
                        ->Get<ScrollingEffectController>();
  road->ChangeSpeedFactor({5, 5}, 3);
  road->ChangeSpeedFactor(0.1f, 1);
  // Four seconds outlast both changes, so the earlier and longer one would show here if it still
  // had a hold on the speed.
  RunFor(4);
  const float before = road->image->textureOffset.x;
  RunFor(0.5f);
  // Half a second at 0.1 moves the texture by 0.05. The single number sets the speed along x and
  // leaves none along y.
  EXPECT_NEAR(road->image->textureOffset.x - before, 0.05, 1e-4);
  EXPECT_EQ(road->image->textureOffset.y, 0);
}

// Scenery that scrolls at rest steps a few times a second: still between steps, and as far in a
// second as scrolling every frame takes it.
TEST_F(Presentation, SteppedScrollingHoldsStillBetweenStepsAndKeepsItsPace) {
  const auto steady =
      Load(R"(<Image size="100" with="ScrollingEffectController" speedFactor="0.1"/>)")
          ->Get<ScrollingEffectController>();
  const auto stepped =
      Load(R"(<Image size="100" with="ScrollingEffectController" speedFactor="0.1" fps="10"/>)")
          ->Get<ScrollingEffectController>();
  // At ten steps a second each step moves 0.01, so the two may differ by about one step. Stopping
  // just past 1 s leaves room for the four frames below before the next step is due at 1.1 s.
  RunFor(1.02f);
  EXPECT_NEAR(stepped->image->textureOffset.x, steady->image->textureOffset.x, 0.011);
  const float steadyBefore = steady->image->textureOffset.x;
  const float stepBefore = stepped->image->textureOffset.x;
  Step(4);
  EXPECT_GT(steady->image->textureOffset.x, steadyBefore);
  EXPECT_EQ(stepped->image->textureOffset.x, stepBefore);

  // Held at a speed of 0, as a level holds it between steps of its own, it leaves the screen still.
  stepped->GetObject().Hide();
  steady->speedFactor = 0;
  // Lets the hiding and the new speed take effect before the changes are counted.
  Step();
  const uint64_t changes = World::Current().Changes();
  Step(4);
  EXPECT_EQ(World::Current().Changes(), changes);
}

TEST_F(Presentation, ClippingFollowsTheTargetWhileEnabled) {
  Load(R"(<Object>
    <Object name="window" at="300 0" size="100"/>
    <Image name="view" size="1000" takesHits="true" with="ClipRectToTarget" target="window"/>
  </Object>)");
  const auto clip = Find<ClipRectToTarget>("view");
  // A clipped image takes no hits outside its clip, so a hit test in the middle of the screen
  // shows whether the view is visible there. The window spans x from 250 to 350 and leaves the
  // middle out until it is moved.
  const auto middleShows = [] { return static_cast<bool>(Hit(Screen::Size() / 2)); };
  EXPECT_FALSE(middleShows());
  clip->SetEnabled(false);
  EXPECT_TRUE(middleShows());
  clip->SetEnabled(true);
  EXPECT_FALSE(middleShows());
  Find("window")->SetPosition({});
  EXPECT_TRUE(middleShows());
}

TEST_F(Presentation, ACircleMarkDrawsItselfAndParticlesReportWhatTheyHit) {
  Load(R"(<Object>
    <ParticleCollision art="swatches/disc" autoPlay="true" burst="1" speed="900" spread="0"
                       obstacles="ceiling" onCollision="mark.Show"/>
    <Object name="ceiling" at="0 300" size="200"/>
    <Image name="mark" size="100" fillAmount="0" active="false" with="CircleMarkAnimation"/>
  </Object>)");
  // The ceiling's lower edge is 200 up, which takes a little over 0.2 s at a speed of 900. At 0.1
  // s nothing has been hit yet; the later wait covers both the hit and the drawing of the mark.
  RunFor(0.1f);
  EXPECT_EQ(Find<Image>("mark")->fillAmount, 0);
  RunFor(0.6f);
  EXPECT_EQ(Find<Image>("mark")->fillAmount, 1);
}

}  // namespace
}  // namespace quandrel
