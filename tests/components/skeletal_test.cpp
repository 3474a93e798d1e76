/*
 * Tests skeletal characters: the order in which animations play, how often they report finishing,
 * which skins are worn and which sounds their events start. Cast loads one character and keeps its
 * graphic, controller and skin component for the test to drive. Several tests act between loading
 * and the first frame, because the components do their starting work after the load.
 */
#include "components/skeletal/mix_and_match_graphic.h"
#include "components/skeletal/skeletal_animation_controller.h"
#include "components/skeletal/skeletal_animator.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkeletalTest : public EngineTest {
 protected:
  void Cast(std::string_view attributes) {
    graphic = Load(fmt::format("<Character {}/>", attributes))->Get<SkeletonGraphic>();
    controller = graphic->Get<SkeletalUIAnimationController>();
    looks = graphic->Get<MixAndMatchGraphic>();
  }

  Ref<SkeletonGraphic> graphic;
  Ref<SkeletalUIAnimationController> controller;
  Ref<MixAndMatchGraphic> looks;
};

TEST_F(SkeletalTest, TheStartQueuePlaysEachOnceAndThenIdles) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {R"(listAnimationToQueue="nod hurt" loopIdleAnim="true")", {"nod", "hurt", "idle", "idle"}},
      {R"(listAnimationToQueue="nod hurt")", {"nod", "hurt"}},
      {R"(loopIdleAnim="true")", {"idle", "idle"}},
      {R"(listAnimationToQueue="nod" playOnStart="false")", {}},
  };
  for (const auto& [attributes, expected] : cases) {
    Cast(fmt::format(R"(animation="" {})", attributes));
    std::vector<std::string> completed;
    // The listener is added before any frame has run, so not even the first animation of the queue
    // can be missed.
    graphic->animationComplete.Add(graphic.Pointer(),
                                   [&](std::string_view name) { completed.emplace_back(name); });
    RunFor(8);
    EXPECT_EQ(completed, expected) << attributes;
    // The handler refers to a vector that ends with this pass, so the character is hidden to stop
    // it from playing on.
    graphic->Hide();
  }
}

TEST_F(SkeletalTest, PlayingSeveralTimesFinishesOnThatLoopAndEveryLaterOne) {
  Cast(R"(with="SkeletalAnimator")");
  const Ref<SkeletalAnimator> animator = graphic->Get<SkeletalAnimator>();
  int finishes = 0;
  // Playing at a speed equal to the animation's length makes one loop last one second, whatever
  // that length is.
  animator->SetTimeScale(graphic->Duration("nod"));  // a loop a second
  animator->PlayExtraAnimWithTimes("nod", 3, [&] { ++finishes; });
  RunFor(2.9f);
  EXPECT_EQ(finishes, 0);
  RunFor(1.2f);
  // By 4.1 s the third and fourth loops have ended, and each calls back. Going back to idle drops
  // the callback for good.
  EXPECT_EQ(finishes, 2);
  animator->PlayIdleAnim();
  RunFor(2);
  EXPECT_EQ(finishes, 2);
}

TEST_F(SkeletalTest, ApplyingReplacesAndAddingKeeps) {
  Cast(R"(baseSkinName="woman" defaultSkinNames="hair-bob")");
  Step();
  EXPECT_THAT(graphic->Worn(), ElementsAre("woman", "hair-bob"));

  // The base skin stays on while everything else is replaced. A skin the rig lacks is reported and
  // left out, and the rest are still applied.
  looks->ApplySkin({"hair-bun", "kilt", "hat-cap"});
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no skin 'kilt'")));
  looks->AddSkin({"kilt", "glasses-sun"});
  EXPECT_THAT(graphic->Worn(), ElementsAre("woman", "hair-bun", "hat-cap", "glasses-sun"));

  looks->AddSkinSkeletonAnimation({"hair-afro", "hat-missing"});
  // The new hair takes the place of the old and goes to the end of the list. The missing hat must
  // not take off the one being worn.
  EXPECT_THAT(graphic->Worn(), ElementsAre("woman", "hat-cap", "glasses-sun", "hair-afro"));

  looks->baseSkinName = "missing";
  looks->ApplySkin({"hat-cap"});
  EXPECT_THAT(graphic->Worn(), ElementsAre("hat-cap"));
}

TEST_F(SkeletalTest, ALookAppliedBeforeTheStartIsKept) {
  Cast(R"(defaultSkinNames="hair-bob")");
  // This comes before the first frame, so the default skins must not replace it when the character
  // starts.
  looks->ApplySkin({"hair-bun"});
  Step();
  EXPECT_THAT(graphic->Worn(), ElementsAre("hair-bun"));
}

TEST_F(SkeletalTest, SettingASkinOrARigStartsAfresh) {
  Cast(R"(skins="woman" with="SkeletalAnimationController")");
  // Changing the skin alone leaves no animation current; the call below sets rig, skin and
  // animation together.
  controller->SetSkin("outfit-suit");
  EXPECT_EQ(graphic->CurrentAnimation(), "");

  const auto inWorld = graphic->Get<SkeletalAnimationController>();
  inWorld->SetSkinAndAnimation(FindRig("cat"), "black", "sleep");
  inWorld->DOFade(0, 0.5f);
  RunFor(1);
  EXPECT_EQ(graphic->CurrentAnimation(), "sleep");
  EXPECT_THAT(graphic->Worn(), ElementsAre("black"));
  EXPECT_EQ(graphic->color.a, 0);
}

TEST_F(SkeletalTest, EverySoundOfAnEventPlays) {
  Load(R"(
    <Scene>
      <SoundSystem/>
      <Character with="AnimationSoundPlayer" startAnimation="walk">
        <animationSounds eventKey="grounded" sound="door-open"/>
        <animationSounds eventKey="Grounded" sound="door-open"/>
        <animationSounds eventKey="grounded" sound="door-close"/>
      </Character>
    </Scene>)");
  RunFor(0.1f);
  // Event keys are matched by case. Both "grounded" entries play at once, while "Grounded" stays
  // silent, or there would be three.
  EXPECT_EQ(std::ranges::count_if(Engine::Canvas().GetAllInChildren<AudioSource>(),
                                  [](const auto& source) { return source->IsPlaying(); }),
            2);
}

}  // namespace
}  // namespace quandrel
