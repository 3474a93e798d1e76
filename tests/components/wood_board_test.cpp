/*
 * Plays a whole wood board with taps and simulated time, then checks bolts, hinges and the result
 * passed to the callback of Initialize. The fixture loads the board before its constructor calls
 * Restart. MoveBolt taps one hole to lift a bolt and another to drop it. The last test plays the
 * same board among the services, for its adverts.
 */
#include "components/wood_nut_bolt/wnb_controller.h"
#include "components/wood_nut_bolt/wnb_nut.h"
#include "components/wood_nut_bolt/wnb_wood.h"
#include "core/sound/sfx.h"
#include "engine/base/content_error.h"
#include "engine/base/random.h"
#include "pointer_test.h"
#include "services/services_test.h"

namespace quandrel {
namespace {

using testing::ElementsAre;

class WoodBoard : public PointerTest {
 protected:
  WoodBoard() { Restart(); }

  void Restart() {
    board->Initialize([this](bool won) { results.push_back(won); });
  }
  void TapHole(std::string_view name) { Tap(PlaceOf(Find(name))); }
  void MoveBolt(std::string_view from, std::string_view to) {
    TapHole(from);
    TapHole(to);
    EXPECT_TRUE(HasBolt(to) && !HasBolt(from)) << from << " to " << to;
    // Gives the planks time to swing or drop before the next hole is tapped.
    RunFor(2);
  }
  static bool HasBolt(std::string_view hole) { return static_cast<bool>(Find<WNBNut>(hole)->bolt); }
  static std::string Hinges(std::string_view plank) {
    // One mark for each hole of the plank, x where its hinge is on: "x-x" is held at both ends and
    // not in the middle.
    std::string marks;
    for (const auto& hole : Find<WNBWood>(plank)->nutOnWoods)
      marks += hole->hingeJoint->IsEnabled() ? 'x' : '-';
    return marks;
  }

  Ref<WNBController> board = Template::Load("workshop/wood_board.xml")
                                 .Instantiate(Engine::Canvas())
                                 ->GetInChildren<WNBController>();
  std::vector<bool> results;
};

class WoodBoardAtSeed : public WoodBoard, public testing::WithParamInterface<int> {};
// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, WoodBoardAtSeed, testing::Range(1, 5));

TEST_P(WoodBoardAtSeed, IsWonOnceWhenTheLastPlankHasFallen) {
  // Seeding comes before Restart, so that anything Initialize draws follows the seed.
  Random::Seed(GetParam());
  Restart();
  MoveBolt("top", "spare1");
  MoveBolt("lowLeft", "spare2");
  MoveBolt("lowRight", "top");
  MoveBolt("topLeft", "lowRight");
  Restart();  // which must not forget the planks that have already gone
  MoveBolt("top", "topLeft");
  MoveBolt("topRight", "lowLeft");
  EXPECT_TRUE(results.empty());
  MoveBolt("topLeft", "topRight");
  // The extra time would also bring out a win reported twice, which the single expected result
  // rules out.
  RunFor(3);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(WoodBoard, APlankHangsOnItsOutermostBoltsAndSwingsOnTheLast) {
  EXPECT_EQ(Hinges("lintel"), "x-x");
  // Without its end bolt the plank hinges on the middle one; once the bolt is back, the outer pair
  // takes over again.
  MoveBolt("topRight", "spare1");
  EXPECT_EQ(Hinges("lintel"), "xx-");
  MoveBolt("spare1", "topRight");
  EXPECT_EQ(Hinges("lintel"), "x-x");
  EXPECT_NEAR(Find("lintel")->Rotation(), 0, 0.5);

  MoveBolt("lowRight", "spare1");
  RunFor(3);
  EXPECT_NEAR(Find("sill")->Rotation(), -90, 5);
  EXPECT_GT(Find("brace")->Rotation(), -86) << "it rests against the lower left bolt";
}

TEST_F(WoodBoard, ALiftedBoltStaysUpOverWoodAndGoesBackAtAnyOtherTap) {
  TapHole("spare1");
  TapHole("top");
  // This hole is under wood, so the tap neither drops the bolt nor puts it back. The loop then
  // tries the bolt's own hole, a taken hole and a bare spot.
  TapHole("hidden");
  EXPECT_TRUE(board->HasPulledBolt());
  for (const Vec2 point : {PlaceOf(Find("top")), PlaceOf(Find("topLeft")), Vec2{-200, -100}}) {
    Tap(point);
    EXPECT_FALSE(board->HasPulledBolt());
    TapHole("top");
  }
  // The loop's last tap has lifted the bolt again, yet the hole still has it: a lift does not
  // clear bolt, a move does.
  EXPECT_TRUE(HasBolt("top"));
}

TEST_F(WoodBoard, CoveredAndLockedHolesAreNotFree) {
  RunFor(0.1f);
  // What is left are holes that are taken, covered or locked.
  std::erase_if(board->nuts, [](const auto& nut) { return nut->Name().starts_with("spare"); });
  EXPECT_FALSE(board->HasFreeHole());
  board->UnlockRandomAdsNut();
  EXPECT_TRUE(board->HasFreeHole());
}

TEST_F(WoodBoard, AKnockIsAsLoudAsItIsHard) {
  const Ref<Object> sound = Load("<SoundSystem/>");
  const auto volumesAfter = [&](std::vector<float> impulses) {
    board->bolts[0]->collider()->onCollisionEnter.Raise({nullptr, std::move(impulses)});
    std::vector<float> volumes;
    for (const auto& player : sound->GetAllInChildren<Sfx>()) {
      if (player->IsActiveSelf()) volumes.push_back(SfxHandle(*player).Volume());
    }
    return volumes;
  };
  EXPECT_THAT(volumesAfter({0.2f}), testing::IsEmpty());
  // Three impulses make one sound. The knock of 0.2 before it was silent, so it left no active
  // player to be counted here.
  EXPECT_THAT(volumesAfter({0.2f, 1, 9}), ElementsAre(testing::FloatEq(0.6f)));
}

TEST_F(WoodBoard, APlankThatCannotLieAsWrittenIsAnError) {
  // One hole is too few, "a c" passes over b, d lies off the line from a to c, and "a c b" doubles
  // back.
  for (const char* through : {"a", "a c", "a d c", "a c b"}) {
    EXPECT_THROW(Load(fmt::format(R"(<WoodBoard>
      <BoltedHole name="a"/> <BoltedHole name="b" at="200 0"/> <BoltedHole name="c" at="400 0"/>
      <BoltedHole name="d" at="200 200"/> <WoodPlank through="{}"/>
    </WoodBoard>)",
                                  through)),
                 ContentError)
        << through;
  }
}

using LockedHoles = ServicesTest;

TEST_F(LockedHoles, OpenForAWholeAdvertOrAHint) {
  Start();
  Template::Load("workshop/wood_board.xml").Instantiate(Engine::Canvas());
  const auto board = Find<WNBController>("board");
  board->Initialize({});
  Tap("top");
  Tap("locked1");
  RunFor(40);
  // The advert has not been closed yet after 40 seconds, so the hole is still locked.
  EXPECT_TRUE(Find<WNBNut>("locked1")->needAds());
  Tap("advertClose");
  RunFor(1);
  EXPECT_TRUE(Find<WNBNut>("locked1")->bolt) << "the lifted bolt moves straight in";

  board->UnlockRandomAdsNut();
  board->UnlockRandomAdsNut();
  EXPECT_FALSE(Find<WNBNut>("locked2")->needAds());
}

}  // namespace
}  // namespace quandrel
