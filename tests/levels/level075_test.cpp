#include "engine/base/files.h"
#include "engine/render/image.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level075 : public LevelFixture<75> {
 protected:
  static float Fill() { return Engine::Canvas().Find("fartBar/filling")->Get<Image>()->fillAmount; }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The bar fills fast at first and slowly near the top, and she holds it for twelve seconds.
TEST_F(Level075, TheBarEasesOutAndLosesAfterTwelveSeconds) {
  Play("wait 6");
  EXPECT_NEAR(Fill(), 0.75f, 0.05f);
  Play("wait 5.6\nexpect hidden fatLong");
  Play("wait 0.6\nexpect shown fatLong\nwait-until shown popupLose within=5");
}

// Once the bar turns red she strains and says she cannot hold it; each thing done takes one mark
// off the row at once, and the row has a mark for each.
TEST_F(Level075, SheWarnsWhenTheBarTurnsRedAndTheRowCountsEachMoveAtOnce) {
  Play(R"(wait 9
          expect text chat "I can't hold it much longer!" and animation girl strain
          drag trashBag girlArea
          wait 0.4
          expect hidden toCome9 and shown toCome8
          wait 2.4
          each item in balloon cola shoppingBags trousers
            drag $item girlArea
            wait 2.8
          end
          expect shown toCome4 and hidden toCome5)");
}

// A right thing with the bar nearly full saves her: it stops at once and runs down.
TEST_F(Level075, AMaskedFartWithTheBarNearlyFullSavesHer) {
  Play("wait 10.5\npress cola\nmove girlArea\nwait 0.5\nrelease\nexpect step coke_bottle");
  const float full = Fill();
  EXPECT_GT(full, 0.98f);
  Play("wait 1.2");
  EXPECT_LT(Fill(), 0.2f);
  Play("wait 6\nexpect hidden fatLong and not shown popupLose");
}

// While she lets one go, nothing else is taken and the fan stays off; the openers still open.
TEST_F(Level075, DuringAFartSceneOnlyTheOpenersWork) {
  Play(R"(drag trashBag girlArea
          drag cola girlArea
          double-tap airCon
          double-tap bush
          expect step trash_bag and not step coke_bottle and not step air_con and step show_frog
          wait 3
          drag cola girlArea
          expect step coke_bottle)");
}

// Picked up, the ball names the window it is for.
TEST_F(Level075, TheBallBreaksTheWindowAndHeLooksAwayBeforeSheLetsGo) {
  Play(R"(wait 4
          press tennisBall
          move neighbourWindow
          expect text chat "If this smashed the neighbour's window over there, he'd look that way!"
          release
          expect shown brokenWindow and animation thief look-away
          wait 0.3
          expect step tennis_ball
          wait 1.2
          expect animation thief idle)");
}

// The sweet potato is behind the window, and the window opens only after the fan has run. She
// eats it, and only then does the worst of it come out.
TEST_F(Level075, TheSweetPotatoWaitsForTheFanAndThenTheWindow) {
  Play(R"(double-tap windowPane
          wait 1
          expect not step open_window
          double-tap airCon
          wait 4
          double-tap windowPane
          wait 1
          expect step open_window
          drag sweetPotato girlArea
          expect step sweet_potato and shown potatoOnGirl and animation girl eat and hidden fatLong
          wait 1.5
          expect shown fatLong and not shown popupLose
          wait-until shown popupLose within=5)");
}

// Held, the trumpet says why it is wrong; played, he turns and stares at her with it.
TEST_F(Level075, TheTrumpetSaysWhyAndHeStaresAtHerWithIt) {
  Play(R"(wait 4
          press trumpet
          move girlArea
          expect text chat "Not the trumpet! If I play it, he'll see it's ME making the noise!"
          release
          wait 0.6
          expect step trumpet and animation thief stare and shown trumpetOnGirl
          wait 1.2
          expect animation thief stare
          wait-until shown popupLose within=5)");
}

// The garage door and the window also open when slid far enough; a short slide lets them fall back.
TEST_F(Level075, SlidingOpensTheGarageAndTheWindowToo) {
  Play(R"(swipe garageDoor up 30
          wait 1
          expect not step open_garage
          swipe garageDoor up 300
          wait 1
          expect step open_garage
          double-tap airCon
          wait 4
          swipe windowPane right 40
          wait 1
          expect not step open_window
          swipe windowPane right 240
          wait 1
          expect step open_window)");
}

TEST_F(Level075, HintsNameOnlyWhatCanBeDoneNowAndNeverATrap) {
  const std::set<std::string> all{"lv75_hint_01", "lv75_hint_02", "lv75_hint_03",
                                  "lv75_hint_04", "lv75_hint_05", "lv75_hint_06",
                                  "lv75_hint_07", "lv75_hint_08", "lv75_hint_09"};
  EXPECT_EQ(PossibleHints(), all);
  Play(R"(each item in trashBag balloon cola shoppingBags trousers
            drag $item girlArea
            wait 2.8
          end
          double-tap airCon
          wait 4)");
  EXPECT_EQ(PossibleHints(),
            (std::set<std::string>{"lv75_hint_06", "lv75_hint_07", "lv75_hint_08"}));
  // Once the bush is open the frog's hint stays until the frog is used.
  Play("double-tap bush\nwait 1");
  EXPECT_TRUE(PossibleHints().contains("lv75_hint_06"));
  Play("drag frog girlArea\nwait 2.8");
  EXPECT_FALSE(PossibleHints().contains("lv75_hint_06"));
}

// Her bar stands still while a hint is read and behind a full-screen advert.
TEST_F(Level075, TheBarWaitsBehindAHintAndAnAdvert) {
  Play("wait 5");
  game->Level()->ShowHint();
  Play("wait 12\nexpect shown popupHint and hidden fatLong");
  Play(R"(tap textHintContinueBtn
          wait 1
          tap moreTimeButton
          wait-until shown advertRewarded within=15
          wait 12
          expect hidden fatLong
          tap advertClose
          wait-until shown fatLong within=10)");
}

// A skip in the middle of a fart wins at once, stops both clocks, and the scene restarts neither.
TEST_F(Level075, ASkipMidSceneWinsAndStopsBothClocks) {
  Play("wait 4\ndrag cola girlArea\nwait 0.5");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 15\nexpect shown popupWin and hidden fatLong and not shown popupLose");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

// The last one unheard: she beams, he shrugs under a "?", then her smell reaches him and he holds
// his nose before he crawls off, and only then is the win shown. A skip has no such wait.
TEST_F(Level075, TheWinWaitsForHimToSmellItAndCrawlOff) {
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/075/win.play"));
  Play(R"(wait-until shown puzzledMark within=5
          expect animation thief shrug and animation girl relief and shown stink and hidden toCome1
          wait 1.4
          expect animation thief stink and not shown popupWin
          wait 1.2
          expect animation thief crawl and not shown popupWin
          wait-until shown popupWin within=2)");
}

TEST_F(Level075, ASkipWinsWithoutThePunchLine) {
  Play("wait 2");
  game->SkipLevel();
  Play("wait-until shown popupWin within=3\nexpect hidden puzzledMark");
}

// Entered again by Replay, the level takes the flag up so that it does not reach a later level.
TEST_F(Level075, AReplayUsesUpTheReplayFlag) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
}

TEST_F(Level075, LeavingTheLevelSilencesTheFan) {
  Play("double-tap airCon\nwait 1");
  ASSERT_TRUE(Playing("fan-loop"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("fan-loop"));
}

}  // namespace
}  // namespace quandrel::playtest
