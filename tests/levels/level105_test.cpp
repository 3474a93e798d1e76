#include "engine/audio/audio_source.h"
#include "level_fixture.h"
#include "shell/loading_screen.h"

namespace quandrel::playtest {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class Level105 : public LevelFixture<105> {
 protected:
  void SetUp() override { Play("wait 3"); }  // she has walked in and the room has faded in

  bool Playing(std::string_view sound) {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [&](auto source) {
      return source->IsPlaying() && source->Clip() == Sound::Find(sound);
    });
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// While the fan heater blows, nothing else counts, the hammer included; what was let go comes back
// and works once the layer has gone.
TEST_F(Level105, OneToolWorksAtATime) {
  Play(R"(double-tap thermalFan
          drag shovel boyArea
          drag hammer boyArea
          expect step thermal_fan and not step shovel and not step hammer
          wait-until not shown thermalFanImg within=8
          wait 1
          drag shovel boyArea
          expect step shovel)");
  EXPECT_EQ(game->State, GameState::PLAYING);
}

// Each link waits for the one before it, and the water cooler fills the cup as often as it is
// asked.
TEST_F(Level105, TheMirrorTheCupAndHerWaitForWhatComesFirst) {
  Play(R"(drag mirror mirrorArea
          drag girl boyArea
          drag cup boyArea
          double-tap purifier
          expect not step mirror and not step girl and not step water_cup and not step use_purifier
          drag cup purifierArea
          double-tap purifier
          wait 2
          double-tap purifier
          wait 2
          expect step use_purifier 2
          drag cup purifierArea
          expect step drag_cup_to_purifier 1 and not step drag_cup_to_purifier 2)");
}

// What a tool melts stays to be seen: a puddle gathers at his feet from the first layer on. The
// cabinet looks shut until it is opened.
TEST_F(Level105, TheMeltingAndTheOpeningShow) {
  Play(R"(expect hidden puddle and hidden cabinetOpen
          double-tap thermalFan
          wait-until not shown thermalFanImg within=8
          wait 1
          expect shown puddle and hidden cabinetOpen
          double-tap cabinet
          expect shown cabinetOpen and shown drill)");
}

// The hint names any step still to do, even one that cannot be done yet, and at the end only her.
TEST_F(Level105, TheHintNamesWhatIsLeft) {
  EXPECT_THAT(PossibleHints(), Contains("lv105_hint_mirror"));
  Play(R"(double-tap thermalFan
          wait-until not shown thermalFanImg within=8
          wait 1)");
  EXPECT_THAT(PossibleHints(), Not(Contains("lv105_hint_fan")));
  EXPECT_THAT(PossibleHints(), Contains("lv105_hint_girl"));
}

// A skip while a tool works wins at once; the tool still finishes, with no layer left to melt.
TEST_F(Level105, ASkipDuringAToolWinsAndTheToolFinishes) {
  Play("swipe boxScr left 200\ndouble-tap boxScr\ndrag screwdriver boyArea");
  ASSERT_TRUE(Playing("machine-loop"));
  game->SkipLevel();
  Play("wait 9\nexpect hidden screwdriver and shown popupWin");
  EXPECT_FALSE(Playing("machine-loop"));
}

// The mirror's light goes out two seconds later, by the clock of the level it belongs to: leaving
// before then ends the call, as it ends a tool's sound.
TEST_F(Level105, LeavingEndsWhatTheToolsStarted) {
  Play(R"(swipe curtainScr left 200
          drag mirror mirrorArea
          expect step mirror)");
  LoadingScreen::Instance()->LoadScene(GameScene::MENU, 0.2f);
  Play("wait-until scene QuirloMenu\nwait 3");
  EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(Level105, LeavingSilencesTheSandpaper) {
  Play("drag sandpaper boyArea");
  ASSERT_TRUE(Playing("scrub-loop"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("scrub-loop"));
}

}  // namespace
}  // namespace quandrel::playtest
