#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level059 : public LevelFixture<59> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();
};

// While a woman is being sent away, a thing held over the queue waits, and goes as soon as the
// queue has moved up, if it is still held there.
TEST_F(Level059, AThingHeldOverTheQueueDuringAScenePlaysOnceTheQueueHasMoved) {
  Play(R"(drag poster womenArea
          expect step poster
          press sun
          move womenArea
          expect not step sun
          wait-until step sun within=2.5
          expect near woman2 firstPosition 5 and still woman2
          release)");
}

// The trash alone frees the queue as it moves up; after any other thing the queue must settle.
TEST_F(Level059, OnlyAfterTheTrashMayTheNextThingComeWhileTheQueueMoves) {
  Play(R"(double-tap trashCan
          expect step trash_can_fell_over and shown trash
          drag trash womenArea
          expect step trash
          press ufo
          move womenArea
          wait-until step ufo within=4
          expect not still woman2
          release
          press poster
          move womenArea
          wait-until step poster within=4
          expect still woman3
          release)");
}

TEST_F(Level059, TheCrayonWorksOnTheDoorOnly) {
  Play(R"(double-tap babyBagLid
          expect step open_baby_bag and shown crayon
          drag crayon womenArea
          expect not step crayon and shown dialog
          wait 0.5
          drag crayon doorArea
          expect step crayon
          wait 2.2
          expect shown womanSignIcon and hidden manSignIcon)");
}

// Picking up the bone wakes nobody: it is taken even while another woman is being sent away.
TEST_F(Level059, TheBoneIsTakenFromTheDogDuringAScene) {
  Play(R"(drag bird womenArea
          expect step bird
          press bone
          move bone@0,60
          expect step take_bone_from_dog and not step bone
          release)");
}

// The bone is not put back by the dog bed: it flies from the hand into the woken dog's mouth.
TEST_F(Level059, TheBoneGoesToTheDog) {
  Play(R"(drag bone womenArea
          expect step bone
          wait-until hidden bone within=0.5
          expect near bone boneCaught 5 and shown boneAnimation/fetched)");
}

// The bags show their gesture from the start; a single tap takes that away and rattles the bag.
TEST_F(Level059, TheBagsShowTheirGestureUntilTouched) {
  Play(R"(expect shown girlBagLid/lead and shown babyBagLid/lead
          tap girlBagLid
          expect hidden girlBagLid/lead and shown babyBagLid/lead and not step open_girl_bag
          wait-until shown girlBagLid/badge within=1)");
}

// A skip in the middle of a scene wins at once: she is not walked into the stall, and the queue
// stops reacting.
TEST_F(Level059, ASkipDuringASceneWinsWithoutTheWalkIn) {
  Play("drag sun womenArea\nexpect step sun");
  game->SkipLevel();
  Play(R"(wait 4
          expect event level_complete and shown door and shown girl
          expect not near girl toiletTarget 50)");
  EXPECT_FALSE(game->Level()->IsInteractable());
}

}  // namespace
}  // namespace quandrel::playtest
