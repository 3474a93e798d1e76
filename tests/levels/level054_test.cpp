/*
 * Tests how a piece of level 54 is picked up, turned and snapped into place, and that leaving
 * stops the scream. Both parameterised suites set an angle directly and aim at the same spot, with
 * opposite results expected.
 */
#include "engine/audio/audio_source.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level054 : public LevelFixture<54> {
 protected:
  // Picks up the bat piece, which goes top left, and turns it by hand to `degrees`.
  void PickUpTurnedTo(float degrees) {
    Play("tap piece0Face\nwait 0.5");
    Engine::Canvas().Find("piece0Face")->SetRotation(degrees);
  }
};

class Level054Upright : public Level054, public testing::WithParamInterface<float> {};
class Level054Askew : public Level054, public testing::WithParamInterface<float> {};

// However an upright piece's angle is written, it is upright: a hair short of a full turn included.
TEST_P(Level054Upright, SnapsIntoItsPlace) {
  PickUpTurnedTo(GetParam());
  Play("drag piece0 board@-160,160\nexpect step complete_piece_0");
}
INSTANTIATE_TEST_SUITE_P(Angles, Level054Upright,
                         testing::Values(359.99f, 0.01f, -359.99f, 720.0f, -4.0f));

TEST_P(Level054Askew, NeitherLightsItsPlaceNorSnaps) {
  PickUpTurnedTo(GetParam());
  // Press, move and release are separate so that slot0 can be checked while the piece is held over
  // it.
  Play(R"(press piece0
          move board@-160,160
          expect hidden slot0
          release
          wait 1
          expect not step complete_piece_0)");
}
// -4 passes above and 6 fails here, which pins the tilt allowed between 4 and 6 degrees.
INSTANTIATE_TEST_SUITE_P(Angles, Level054Askew, testing::Values(90.0f, 270.0f, -90.0f, 6.0f));

TEST_F(Level054, TheFirstTouchOnlyPicksAPieceUpAndTheNextTurnsIt) {
  const Ref<Object> face = Engine::Canvas().Find("piece0Face");
  const float lying = face->Rotation();
  Play("tap piece0Face\nwait 0.5");
  EXPECT_FLOAT_EQ(face->Rotation(), lying);
  EXPECT_FLOAT_EQ(face->Scale().x, 1);
  Play("tap piece0Face\nwait 0.5");
  // A tap turns the piece by -90. The remainder drops whole turns: from 0, a reading of -90 or 270
  // sums to 0 or 360, and both come out as 0.
  EXPECT_NEAR(std::remainder(face->Rotation() - lying + 90, 360.0f), 0, 0.01);
}

TEST_F(Level054, LeavingTheLevelSilencesItsScream) {
  const auto screaming = [] {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [](auto source) {
      return source->IsPlaying() && source->Clip() == Sound::Find("woman-scream");
    });
  };
  Play("tap piece4Face\ndrag piece4 board@0,0\nexpect step complete_dirty_piece");
  // Looks every 0.02 seconds, for about 2.4 at most, and stops as soon as the clip plays, so that
  // it is still sounding when the level is left.
  for (int frame = 0; frame < 120 && !screaming(); ++frame) Play("wait 0.02");
  ASSERT_TRUE(screaming());
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(screaming());
}

}  // namespace
}  // namespace quandrel::playtest
