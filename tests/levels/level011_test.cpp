/*
 * Plays the eleventh level by script and checks its hints, the wife's shivering, the lamp, the
 * progress bar, a skip and the looping sounds. Setup closes the warning popup before a test acts.
 * The tests then drive the scene through gestures, reading the results from animations, logged
 * steps and the canvas, and reach the level through the shared manager for hints, skipping and
 * leaving.
 */
#include "engine/particles/particle_effect.h"
#include "engine/render/image.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

class Level011 : public LevelFixture<11> {
 protected:
  void SetUp() override { Play("wait 1\ntap popupWarning/continueBtn\nwait 1"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

TEST_F(Level011, HintsWaitForThePillowAndTheCurtainAndNeverRunDry) {
  EXPECT_THAT(PossibleHints(),
              UnorderedElementsAre("lv11_hint_wine", "lv11_hint_blanket", "lv11_hint_curtain",
                                   "lv11_hint_conditioner", "lv11_hint_plug", "lv11_hint_pillow",
                                   "lv11_hint_water_drop"));
  // Opening the curtain and giving the pillow retire their own hints and bring in three new ones.
  // With the seven offered at the start that makes ten, the number of tasks the bar divides by.
  Play(R"(swipe curtainTouch left 260
          drag pillow manArea
          wait-until shown sleepingHusband within=5)");
  EXPECT_THAT(PossibleHints(),
              AllOf(IsSupersetOf({"lv11_hint_window", "lv11_hint_man_hug", "lv11_hint_wardrobe"}),
                    Not(Contains("lv11_hint_curtain")), Not(Contains("lv11_hint_pillow"))));
  Play(R"(swipe manOnBedTouch up
          double-tap wardrobeTouch
          swipe windowTouch right 240
          swipe plugTouch down 140
          drag rug ceilArea
          drag wine girlArea
          drag blanket girlArea
          drag remote conditionerArea
          wait-until shown popupWin within=8)");
  // With every task done there is no specific hint left, so the popup must fall back on the
  // default text.
  game->Level()->ShowHint();
  const auto hint = Engine::Canvas().Find("popupHint/hintOnlyText")->Get<LocalizeText>();
  EXPECT_EQ(hint->Key().Name(), "lv11_default_hint");
}

TEST_F(Level011, EachWarmerStopsHerShiveringForAWhileAndTheThirdForGood) {
  Play(R"(drag wine girlArea
          wait-until animation wife lie-warm within=3)");
  EXPECT_FALSE(Playing("teeth-chatter"));
  Play("wait-until animation wife lie-cold within=5");
  EXPECT_TRUE(Playing("teeth-chatter"));
  // One warmer wears off within five seconds, as just seen, so still being warm after six shows
  // that the third one lasts.
  Play(R"(drag blanket girlArea
          drag remote conditionerArea
          wait 6
          expect animation wife lie-warm)");
  EXPECT_FALSE(Playing("teeth-chatter"));
}

// Pulled, the cord stops the sparks and leaves the room dim: a night-light, not the lights on. The
// bar under the objective counts each task, a removed key once.
TEST_F(Level011, TheMendedLampIsANightLightAndTheBarCountsEachTaskOnce) {
  const auto filling = Engine::Canvas().Find("progressBar/filling")->Get<Image>();
  const Ref<Object> darkness = Engine::Canvas().Find("darkness");
  Play(R"(swipe plugTouch down 140
          expect step electric_light_plug
          wait 1)");
  EXPECT_FALSE(Engine::Canvas().Find("electricEfx")->Get<ParticleEffect>()->IsPlaying());
  EXPECT_GT(darkness->Alpha(), 0.3f);
  EXPECT_LT(darkness->Alpha(), 0.5f);
  EXPECT_NEAR(filling->fillAmount, 1.f / 10, 0.01f);
  // The repeated swipe must add nothing: one task from before plus the rug gives 2/10, where
  // counting the plug twice would give 3/10.
  Play(R"(swipe plugTouch down 140
          drag rug ceilArea
          wait 1)");
  EXPECT_NEAR(filling->fillAmount, 2.f / 10, 0.01f);
}

TEST_F(Level011, TheWardrobeIsSafeFromTheMomentHeHasThePillow) {
  // The wardrobe is opened before the sleeping husband appears, which the hidden check confirms.
  // The five seconds then leave room for a delayed loss to show itself.
  Play(R"(drag pillow manArea
          double-tap wardrobeTouch
          expect step open_wardrobe and not step open_wardrobe_awake and hidden sleepingHusband
          wait 5)");
  EXPECT_EQ(game->State, GameState::PLAYING);
}

// A skip in the middle of her warm spell leaves her quiet: nothing starts her shivering again.
TEST_F(Level011, ASkipWinsAtOnceAndNothingStartsUpAgain) {
  Play("drag wine girlArea\nwait 2");
  game->SkipLevel();
  Play(
      "wait 6\nexpect shown popupWin and not animation wife sleep and not animation wife lie-cold");
  EXPECT_FALSE(Playing("teeth-chatter"));
}

TEST_F(Level011, LeavingTheLevelSilencesItsLoops) {
  Play(R"(drag pillow manArea
          wait-until shown sleepingHusband within=5)");
  const std::vector<std::string_view> loops = {"static-loop", "fan-loop", "cat-meow",
                                               "teeth-chatter", "snore-loop"};
  // All the loops must be heard first, or the silence after the level is switched off would prove
  // nothing.
  EXPECT_TRUE(std::ranges::all_of(loops, Playing));
  game->Level()->GetObject().SetActive(false);
  EXPECT_TRUE(std::ranges::none_of(loops, Playing));
}

}  // namespace
}  // namespace quandrel::playtest
