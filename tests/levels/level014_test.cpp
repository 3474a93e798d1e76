#include "components/object_tappable.h"
#include "components/skeletal/mix_and_match_graphic.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Every piece but the red nose, which waits for the scissors and comes last.
constexpr const char* kAllButTheNose = R"(drag dgCandy queenWomanArea
                                          drag dgCrown queenWomanArea
                                          drag dgGolve butcherArea
                                          drag dgSaw butcherArea
                                          tap nurseTap
                                          drag dgHand nurseArea
                                          tap puppetTap
                                          drag dgBow puppetArea
                                          drag dgScissors mummyArea)";

class Level014 : public LevelFixture<14> {
 protected:
  static bool Wears(std::string_view monster, std::string_view skin) {
    const auto& worn =
        Engine::Canvas().Find(monster)->Get<MixAndMatchGraphic>()->GetSkeletonGraphic()->Worn();
    return std::ranges::count(worn, skin) > 0;
  }

  static int LitSlots() {
    return static_cast<int>(
        std::ranges::count_if(Engine::Canvas().Find("bar/lit")->Children(),
                              [](const Ref<Object>& slot) { return slot->IsActiveSelf(); }));
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The bow waits for the clown head and the red nose for the snipped wraps: brought early, each goes
// back and its monster says why, and the same drop counts once the other is done.
TEST_F(Level014, APieceBroughtBeforeItsTurnIsRefusedWithAReason) {
  struct Case {
    const char *item, *area, *dialog, *first, *step;
  };
  for (const Case& c :
       {Case{"dgBow", "puppetArea", "puppetDialog", "tap puppetTap", "bow"},
        Case{"dgRedNose", "mummyArea", "mummyDialog", "drag dgScissors mummyArea", "red_nose"}}) {
    SCOPED_TRACE(c.item);
    Play(fmt::format(R"(drag {0} {1}
                        expect not step {4} and shown {2}
                        wait 1
                        expect not over {1} {0}
                        {3}
                        drag {0} {1}
                        expect step {4})",
                     c.item, c.area, c.dialog, c.first, c.step));
  }
  EXPECT_EQ(LitSlots(), 4);
}

// What answers a tap glints until it is tapped, and the snipped mummy asks for its nose.
TEST_F(Level014, TheSceneCuesWhatIsTappedAndWhatTheMummyLacks) {
  Play(R"(expect shown nurseGlint and shown puppetGlint
          tap nurseTap
          expect hidden nurseGlint and shown puppetGlint
          tap puppetTap
          expect hidden puppetGlint
          drag dgScissors mummyArea
          expect step scissors and shown mummyDialog)");
  EXPECT_FALSE(Wears("mummy", "red-nose"));
}

// A hint never names a piece that must wait; with one piece left it names that one, and with none
// left it shows nothing.
TEST_F(Level014, HintsNameOnlyWhatCanBeDoneNow) {
  EXPECT_THAT(PossibleHints(),
              ElementsAre("lv14_hint_01", "lv14_hint_02", "lv14_hint_03", "lv14_hint_04",
                          "lv14_hint_05", "lv14_hint_06", "lv14_hint_07", "lv14_hint_09"));
  Play(kAllButTheNose);
  Play("expect step scissors");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv14_hint_08"));
  Play("drag dgRedNose mummyArea\nexpect step red_nose");
  game->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// One slot a piece, whatever is touched again, and only the tenth piece wins.
TEST_F(Level014, EachPieceLightsOneSlotAndTheTenthWins) {
  Play("tap nurseTap\ntap puppetTap");
  for (const char* tapped : {"nurseTap", "puppetTap"}) {
    const auto tappable = Engine::Canvas().Find(tapped)->Get<ObjectTappable>();
    tappable->OnTargetTapEvent.Raise(tappable);
  }
  EXPECT_EQ(LitSlots(), 2);
  Play(R"(drag dgCandy queenWomanArea
          drag dgCrown queenWomanArea
          drag dgGolve butcherArea
          drag dgSaw butcherArea
          drag dgHand nurseArea
          drag dgBow puppetArea
          drag dgScissors mummyArea
          wait 2)");
  EXPECT_EQ(LitSlots(), 9);
  EXPECT_EQ(game->State, GameState::PLAYING);
  Play("drag dgRedNose mummyArea\nwait-until shown popupWin within=8");
  EXPECT_EQ(LitSlots(), 10);
}

// Her monster eye is drawn over her look, which keeps the hand whether it came before or after.
TEST_F(Level014, TheNurseKeepsHerHandWhicheverComesFirst) {
  Play("tap nurseTap");
  EXPECT_TRUE(Wears("nurse", "monster-eye"));
  EXPECT_FALSE(Wears("nurse", "eye-patch"));
  Play("drag dgHand nurseArea");
  EXPECT_TRUE(Wears("nurse", "monster-eye") && Wears("nurse", "holds-fake-hand"));
}

TEST_F(Level014, TheNurseGetsTheEyeAfterTheHandAndKeepsBoth) {
  Play("drag dgHand nurseArea\ntap nurseTap");
  EXPECT_TRUE(Wears("nurse", "monster-eye") && Wears("nurse", "holds-fake-hand"));
}

// The puppet lets go of the rubber hand while it is carried and holds it again when it comes back,
// keeping its bow.
TEST_F(Level014, TheHandLeavesThePuppetOnlyWhileItIsCarried) {
  Play("tap puppetTap\ndrag dgBow puppetArea\nexpect step bow");
  const Ref<Object> hand = Engine::Canvas().Find("dgHand");
  EXPECT_EQ(hand->Alpha(), 0);
  Interpreter carrying(session);
  carrying.Play(ParseScript("press dgHand\nmove @0,-160", "carry.play"));
  EXPECT_EQ(hand->Alpha(), 1);
  EXPECT_FALSE(Wears("puppet", "offers-fake-hand"));
  EXPECT_TRUE(Wears("puppet", "bow-tie"));
  carrying.Play(ParseScript("release\nwait 1", "carry.play"));
  EXPECT_EQ(hand->Alpha(), 0);
  EXPECT_TRUE(Wears("puppet", "offers-fake-hand") && Wears("puppet", "bow-tie"));
  EXPECT_THAT(PossibleHints(), Contains("lv14_hint_09"));
}

// The camera clicks as the photo starts; leaving the level then silences it.
TEST_F(Level014, LeavingDuringThePhotoSilencesTheCamera) {
  Play(kAllButTheNose);
  Play("drag dgRedNose mummyArea");
  for (int frame = 0; frame < 100 && !Playing("camera"); ++frame) Play("wait 0.05");
  ASSERT_TRUE(Playing("camera"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("camera"));
}

TEST_F(Level014, ASkipWinsWithoutThePhoto) {
  Play("drag dgCandy queenWomanArea");
  game->SkipLevel();
  Play(R"(while not shown popupWin
            expect hidden photoFinish and hidden photoFlashCanvas
            wait 0.1
          end)");
  EXPECT_THAT(PossibleHints(), Not(Contains("lv14_hint_02")));
}

}  // namespace
}  // namespace quandrel::playtest
