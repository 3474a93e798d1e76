#include "engine/audio/audio_source.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::Contains;
using testing::Not;

class Level077 : public LevelFixture<77> {
 protected:
  static bool Playing(std::string_view name) {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [&](auto source) {
      return source->IsPlaying() && source->Clip() == Sound::Find(name);
    });
  }
};

// The driftwood is wedged in under the pearl, so its hint waits for the pearl.
TEST_F(Level077, TheWoodIsNotHintedWhileThePearlIsToDo) {
  EXPECT_THAT(PossibleHints(), Not(Contains("lv77_hint_wood_piece")));
  Play(R"(
    drag key chestArea
    wait-until shown pearl
    drag pearl ladderArea
    expect step pearl)");
  EXPECT_THAT(PossibleHints(), Contains("lv77_hint_wood_piece"));
}

TEST_F(Level077, TheHammerBreaksTheChestOnlyOnceItIsOpenAndEmpty) {
  Play(R"(
    drag hammer chestArea
    expect not step hammer_break_chest and shown hammer
    drag key chestArea
    wait-until shown pearl
    drag hammer chestArea
    expect not step hammer_break_chest
    drag pearl ladderArea
    drag hammer chestArea
    expect step hammer_break_chest and hidden hammer)");
}

// Once a skip has decided the level, nothing more goes onto the ladder and the trap is harmless.
TEST_F(Level077, ASkipLeavesTheLadderUnfinishedAndTheTrapHarmless) {
  Interpreter player(session);
  player.Play(ParseScript("drag bread ladderArea\npress tentacle\nmove grill", "test.play"));
  GameplayManager::Instance()->Level()->ForceWin();
  player.Play(ParseScript("move ladderArea\nrelease", "test.play"));
  Play(R"(
    wait-until event level_complete
    expect step bread and not step take_uncooked_tentacle and not step tentacle
    expect not event level_fail and hidden win and shown girl)");
}

TEST_F(Level077, TheGrillCooksTheTentacleIntoARung) {
  Play(R"(
    drag grill tentacleArea
    expect step grill_cook_tentacle
    drag tentacle ladderArea
    expect not step tentacle and not step take_uncooked_tentacle
    wait 3.2
    drag tentacle ladderArea
    expect step tentacle and not step take_uncooked_tentacle)");
}

// The shower runs, and the gull is about to fly off, when the player leaves: both end with the
// level.
TEST_F(Level077, LeavingTheLevelSilencesItAndCallsOffTheGullsFlight) {
  Play(R"(
    double-tap window
    wait 0.5
    press fish
    wait 0.1
    release)");
  ASSERT_TRUE(Playing("shower-loop"));
  ASSERT_TRUE(Engine::Canvas().Find("birdFlyAnimation") != nullptr);
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("shower-loop"));
  EXPECT_FALSE(Playing("woman-hum"));
  Play("wait 1");
  EXPECT_FALSE(Engine::Canvas().Find("birdFlyAnimation")->IsActiveSelf());
}

}  // namespace
}  // namespace quandrel::playtest
