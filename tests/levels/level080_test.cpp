#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/render/image.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::UnorderedElementsAre;

class Level080 : public LevelFixture<80> {
 protected:
  void NineBlows() {
    Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/080/nine-blows.play"));
    Play("wait-until shown tiredPervert within=3");
  }

  float HitPointsShown() {
    return Engine::Canvas().Find("hpBar/filling")->Get<Image>()->fillAmount;
  }
};

// Each blow takes a ninth off the bar, and a thing let go on him while he still reels from the
// last one goes back, uncounted.
TEST_F(Level080, EachBlowTakesANinthAndNoneLandsWhileHeReels) {
  EXPECT_FLOAT_EQ(HitPointsShown(), 1);
  Play(R"(
    drag dog pervertArea
    expect step dog
    drag plunger pervertArea
    expect not step plunger
    wait 1
    expect reachable plunger)");
  EXPECT_NEAR(HitPointsShown(), 8.f / 9, 0.01f);
  Play(R"(
    wait 2
    drag plunger pervertArea
    expect step plunger
    wait 2)");
  EXPECT_NEAR(HitPointsShown(), 7.f / 9, 0.01f);
}

// The hint names any thing not used yet, the log and the phone included while he can still fight;
// once all eleven are used, it has nothing to name.
TEST_F(Level080, TheHintNamesOnlyWhatIsLeftAndNothingOnceAllIsUsed) {
  EXPECT_THAT(PossibleHints(),
              UnorderedElementsAre("lv80_hint_dog", "lv80_hint_plunger", "lv80_hint_waste",
                                   "lv80_hint_shower", "lv80_hint_shampoo", "lv80_hint_woodpecker",
                                   "lv80_hint_hair_curler", "lv80_hint_water_pipe",
                                   "lv80_hint_wire", "lv80_hint_wood", "lv80_hint_phone"));
  NineBlows();
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv80_hint_wood", "lv80_hint_phone"));
  Play("drag wood pervertArea\nexpect step wood");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv80_hint_phone"));
  Play("drag phone pervertArea\nwait-until event level_complete within=6");
  GameplayManager::Instance()->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// Pinned down, he is no threat until the dress: he stands up in it, breaks the log and laughs.
TEST_F(Level080, TheDressAfterTheLogBreaksItAndLoses) {
  NineBlows();
  Play(R"(
    drag wood pervertArea
    wait 1
    expect not event level_fail
    drag dress pervertArea
    expect step dress and shown brokenWood and shown pervertAnimator and hidden tiredPervert
    wait-until shown loseDialog within=2
    wait-until event level_fail within=3)");
}

// The call is seen before the result: she dials, the siren's light and the officer come, he
// sulks under the log, and only then does the level end.
TEST_F(Level080, TheCallIsSeenBeforeTheResult) {
  NineBlows();
  Play(R"(
    drag wood pervertArea
    wait 1
    drag phone pervertArea
    wait-until shown girlPhone within=2
    expect hidden winBg and not event level_complete
    wait-until shown winBg within=2
    expect shown sulkingPervert and hidden dazedPervert and not event level_complete
    wait-until event level_complete within=4)");
}

// A skip while he crawls back still ends on him pinned under the log, with nothing of the
// crawl left to stand him up again.
TEST_F(Level080, ASkipMidBlowEndsWithHimPinned) {
  Play("wait 1\ndrag dog pervertArea\nwait 1.4");
  GameplayManager::Instance()->Level()->ForceWin();
  Play(R"(
    wait-until shown winBg within=3
    wait 1.5
    expect hidden pervertAnimator and shown tiredPervert and shown woodOnPervert and hidden dogOnPervert)");
}

// The plunger pops three times, the last two after a delay: leaving the level between them
// silences those still to come.
TEST_F(Level080, LeavingTheLevelSilencesThePopsStillToCome) {
  const auto popping = [] {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [](auto source) {
      return source->IsPlaying() && source->Clip() == Sound::Find("plunger");
    });
  };
  Play("drag plunger pervertArea\nexpect step plunger");
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  Play("wait 0.5");
  EXPECT_FALSE(popping());
}

}  // namespace
}  // namespace quandrel::playtest
