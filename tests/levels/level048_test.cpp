#include <set>

#include "core/gameplay_manager.h"
#include "core/level_handler_base.h"
#include "engine/engine.h"
#include "levels/kit/card_stack.h"
#include "playtest/level/level_run.h"
#include "playtest/walkthrough/interpreter.h"
#include "shell/localization/localize_text.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

class Level048 : public testing::Test {
 protected:
  void SetUp() override { Play("wait 1"); }

  void Play(std::string_view walkthrough) {
    Interpreter(session).Play(ParseScript(walkthrough, "test.play"));
  }

  std::set<std::string> PossibleHints() {
    const auto hint = Engine::Canvas().Find("popupHint/hintOnlyText")->Get<LocalizeText>();
    std::set<std::string> keys;
    for (int draw = 0; draw < 200; ++draw) {
      GameplayManager::Instance()->Level()->ShowHint();
      keys.emplace(hint->Key().Name());
    }
    Play("wait 1\ntap textHintContinueBtn\nwait 1");
    return keys;
  }

  ErrorTrap errors;
  Session session{{}};
  LevelRun run{session, 48};
};

TEST_F(Level048, HintsNameTheRubbishThenThePreparationsThenThePlaces) {
  EXPECT_THAT(PossibleHints(), ElementsAre("lv48_hint_cat_trash"));
  Play("drag cat trashCatArea\ndouble-tap wardrobeTouch\ndrag cheeseDg cheeseArea");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv48_hint_drone", "lv48_hint_trash"));
  Play("drag trashDg trashBinArea\ndrag droneDg startDroneArea");
  EXPECT_THAT(PossibleHints(), testing::AllOf(SizeIs(11), Each(StartsWith("lv48_hint_cat_"))));
}

// There is no cat to spare, so one wasted would leave the level unwinnable.
TEST_F(Level048, OnlyTheTopCatMovesAndAPlaceTakesOnlyOne) {
  Play(R"(drag @-166,-620 laptopCatArea
          expect not step laptop
          expect text girlDialog "Shh! Take the one that's awake."
          drag cat laptopCatArea
          drag cat laptopCatArea rest=1
          expect step laptop)");
  EXPECT_EQ(Engine::Canvas().Find("draggableCat")->Get<CardStack>()->CardsLeft(), 12);
}

}  // namespace
}  // namespace quandrel::playtest
