#include <set>

#include "core/gameplay_manager.h"
#include "core/level_handler_base.h"
#include "engine/engine.h"
#include "playtest/level/level_run.h"
#include "playtest/walkthrough/interpreter.h"
#include "shell/localization/localize_text.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;
using testing::SizeIs;

class Level047 : public testing::Test {
 protected:
  void Play(std::string_view walkthrough) {
    Interpreter(session).Play(ParseScript(walkthrough, "test.play"));
  }

  std::set<std::string> PossibleHints() {
    const auto hint = Engine::Canvas().Find("popupHint/hintOnlyText")->Get<LocalizeText>();
    std::set<std::string> keys;
    for (int draw = 0; draw < 300; ++draw) {
      GameplayManager::Instance()->Level()->ShowHint();
      keys.emplace(hint->Key().Name());
    }
    Play("wait 1\ntap textHintContinueBtn\nwait 1");
    return keys;
  }

  ErrorTrap errors;
  Session session{{}};
  LevelRun run{session, 47};
};

TEST_F(Level047, TheDogIsNeitherMovedNorHintedAtWhileItHasAComfortLeft) {
  Play("drag cat coupleArea\ndrag mask coupleArea\nexpect not reachable dog");
  EXPECT_THAT(PossibleHints(), AllOf(SizeIs(13), Not(Contains("lv47_hint_dog"))));
  Play("drag massager coupleArea\nexpect reachable dog");
  EXPECT_THAT(PossibleHints(), AllOf(SizeIs(13), Contains("lv47_hint_dog")));
}

TEST_F(Level047, TheRugFoldsOnlyLeftwardAndItsGoldGildsARoseAlreadyGiven) {
  Play(R"(
    drag rose coupleArea
    swipe rug right 80
    expect not step fold_rug_back
    swipe rug left
    drag gold roseGiven
    expect step gold_rose and shown roseGiven/gilded and hidden roseGiven/red
  )");
}

}  // namespace
}  // namespace quandrel::playtest
