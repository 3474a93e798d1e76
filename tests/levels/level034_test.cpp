/*
 * Checks how many babies dad takes, when the hints for him and mum open up, and how many spring
 * sounds may overlap. Babies are dragged by name or, where it does not matter which one goes, by a
 * wildcard under babiesContainer.
 */
#include "engine/audio/audio_source.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level034 : public LevelFixture<34> {
 protected:
  int BabiesOnTheRug() {
    return static_cast<int>(Engine::Canvas().Find("babiesContainer")->Children().size());
  }
};

TEST_F(Level034, DadHoldsThreeAndTheFourthGoesBackToTheRug) {
  Play(R"(each baby in baby4 baby9 baby3 baby8
            drag $baby dadArea
          end
          wait 1
          expect step dad_3 and not step dad_4)");
  // The refused fourth baby must be a child of the rug again to make seven; had dad kept it, six
  // would be left.
  EXPECT_EQ(BabiesOnTheRug(), 7);
}

TEST_F(Level034, HintsNameDadOneBabyAtATimeAndMumOnlyOnceSheLiesDown) {
  std::set<std::string> hints = PossibleHints();
  EXPECT_TRUE(hints.contains("lv34_hint_dad_1"));
  for (const char* later : {"lv34_hint_dad_2", "lv34_hint_dad_3", "lv34_hint_mom"})
    EXPECT_FALSE(hints.contains(later)) << later;

  Play("drag baby4 dadArea");
  hints = PossibleHints();
  EXPECT_TRUE(hints.contains("lv34_hint_dad_2"));
  EXPECT_FALSE(hints.contains("lv34_hint_dad_3"));

  // With baby4 already placed, this hands out six more: one to the vacuum, two to dad and three to
  // the other places.
  Play(R"(drag babiesContainer/* vacuumArea
          each baby in baby9 baby3
            drag $baby dadArea
          end
          tap remote
          each place in tvArea catArea spiderArea
            drag babiesContainer/* $place
          end
          wait-until shown momOnBed)");
  EXPECT_TRUE(PossibleHints().contains("lv34_hint_mom"));
}

// The web twangs as it bounces, but not for ever.
TEST_F(Level034, TheSpringSoundsFourTimesAtMost) {
  const auto twangs = [] {
    return std::ranges::count_if(Engine::Canvas().GetAllInChildren<AudioSource>(), [](auto source) {
      return source->IsPlaying() && source->Clip() == Sound::Find("spring");
    });
  };
  const Action twang = GameplayManager::Instance()->Level()->FindOperation("PlaySpringSound");
  ASSERT_TRUE(twang);
  // No frame runs between the calls, so the sounds overlap and the fifth call must add none.
  for (int call = 0; call < 5; ++call) twang();
  EXPECT_EQ(twangs(), 4);
}

}  // namespace
}  // namespace quandrel::playtest
