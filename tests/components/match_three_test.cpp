/*
 * Plays an 8 by 8 tile board through swipes and checks that lines burst, tiles fall and the board
 * comes to rest whole. Tests compare tile references, not just types, to tell whether a particular
 * tile moved. After any play the board needs time to run before ExpectSettled can hold.
 */
#include "components/match_three/board.h"
#include "engine/base/random.h"
#include "pointer_test.h"

namespace quandrel {
namespace {

class MatchThree : public PointerTest {
 protected:
  // Member initialisers run before this body, so the board already exists when the seed is set.
  // The seed governs what is drawn from this first frame on, and the tests that swipe fixed cells
  // rely on a repeatable layout.
  MatchThree() {
    Random::Seed(1);
    Step();
  }

  Ref<Tile> At(int x, int y) const { return board->Tiles().Get(x, y); }
  Refs<Tile> Grid() const {
    Refs<Tile> tiles;
    for (int i = 0; i < 64; ++i) tiles.push_back(At(i % 8, i / 8));
    return tiles;
  }
  void Swipe(int x, int y, Vec2 by) {
    const Vec2 from = PlaceOf(At(x, y));
    Press(from);
    MoveTo(from + by, 2);
    Release();
  }
  // Counting the container's children catches burst tiles left behind as well as cells never
  // refilled.
  void ExpectSettled() {
    EXPECT_EQ(board->State(), BoardState::Idle);
    EXPECT_TRUE(board->Tiles().GetMatchTiles().empty());
    EXPECT_EQ(Find("tileContainer")->Children().size(), 64u);
    for (const Ref<Tile>& tile : Grid()) {
      const Vec2 home = board->GetAnchorPos(board->GetPosition(tile));
      EXPECT_THAT(tile->AnchoredPosition(), IsAt(home.x, home.y));
    }
  }

  static constexpr Vec2 kRight{60, 0}, kUp{0, 60};
  Ref<Board> board = Template::Load("workshop/match_three.xml")
                         .Instantiate(Engine::Canvas())
                         ->GetInChildren<Board>();
};

TEST_F(MatchThree, ALineBurstsAndWhatWasAboveItFalls) {
  const Ref<Tile> moved = At(1, 4), above = At(3, 5);
  Swipe(1, 4, kRight);
  RunFor(0.3f);
  EXPECT_TRUE(moved->matched());
  // The swipe takes the tile from (1, 4) to (2, 4) and completes a line through (3, 4), so the
  // tile above drops one row into the gap.
  EXPECT_EQ(At(3, 4), above);
  RunFor(10);
  ExpectSettled();
}

TEST_F(MatchThree, ASwapThatMakesNoLineOrLeavesTheBoardChangesNothing) {
  const Refs<Tile> before = Grid();
  // These three swipes point off the left, top and right edges, so there is no neighbour to swap
  // with.
  Swipe(0, 0, -kRight);
  Swipe(7, 7, kUp);
  Swipe(7, 3, kRight);
  EXPECT_EQ(board->State(), BoardState::Idle);

  Press(PlaceOf(At(3, 0)));
  MoveTo(PlaceOf(At(3, 1)), 2);
  EXPECT_EQ(board->State(), BoardState::Swapping);
  RunFor(1);
  MoveTo(PlaceOf(At(6, 1)), 2);  // one gesture is one swap
  EXPECT_EQ(Grid(), before);
  ExpectSettled();
}

TEST_F(MatchThree, NoSwapStartsWhileTheBoardIsSettling) {
  Swipe(1, 4, kRight);
  RunFor(0.25f);
  const Vec2 home = PlaceOf(At(7, 0));
  Swipe(7, 0, kUp);
  // Asks the board directly as well, so that the refusal does not depend on the touch input alone.
  board->OnDragTile(At(7, 0), Direct::Left);
  Step(5);
  EXPECT_EQ(PlaceOf(At(7, 0)), home);
}

TEST_F(MatchThree, StaysWholeUnderHastyPlay) {
  for (int i = 0; i < 400; ++i) {
    Swipe(Random::Int(0, 8), Random::Int(0, 8), kRight.Rotated(Random::Float(0, 360)));
    Step(Random::Int(0, 20));
  }
  RunFor(10);
  ExpectSettled();
}

TEST_F(MatchThree, CrossingLinesListEachTileOnceAndCellsAreChecked) {
  Refs<Tile> list;
  for (const char letter : std::string_view("RRRRR"
                                            "GBRGB"
                                            "BGRBG")) {
    const auto type = static_cast<TileType>(std::string_view("RGB").find(letter));
    list.push_back(Clone(board->GetTileTemplate(type), board));
  }
  MatrixTile matrix;
  matrix.FromList({5, 3}, list);
  // The list fills the matrix row by row, five to a row, so entries 2, 7 and 12 form the third
  // column. Entry 2 lies in both the row and that column but is listed once.
  EXPECT_THAT(matrix.GetMatchTiles(),
              testing::ElementsAre(list[0], list[1], list[2], list[3], list[4], list[7], list[12]));

  EXPECT_FALSE(matrix.Get(5, 0));
  matrix.Set(-1, 0, nullptr);
  matrix.Insert(0, 3, nullptr);
  EXPECT_THAT(errors.Take(),
              testing::ElementsAre("Index out of range: 5, 0", "Index out of range: -1, 0",
                                   "Index out of range: 0, 3"));
}

}  // namespace
}  // namespace quandrel
