#include "level_fixture.h"
#include "levels/kit/pressure_bar.h"

namespace quandrel::playtest {
namespace {

class Level090 : public LevelFixture<90> {
 protected:
  void WaitUntilHeIsUp() { Play("wait-until animation killer idle2 within=12"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// A blow with a second to spare stops the bar, and once he is back up it gives fifteen seconds
// again, counted from then.
TEST_F(Level090, ABlowAtTheLastMomentGivesAFullBarAfterHeIsBackUp) {
  const Ref<PressureBar> bar = Engine::Canvas().Find("bar")->Get<PressureBar>();
  WaitUntilHeIsUp();
  ASSERT_TRUE(session.WaitUntil([&] { return bar->Elapsed() >= 13.2f; }, 16));
  Play("drag sliperDg killerArea\nexpect step sliper");
  EXPECT_GE(bar->Elapsed(), 13.6f);  // held where it was hit, with little to spare
  Play("wait 3\nexpect not shown popupLose\nwait-until animation killer idle2 within=4");
  EXPECT_LT(bar->Elapsed(), 3);  // counted afresh since he came up
  Play("wait 10\nexpect hidden containerBloodhand\nwait-until shown containerBloodhand within=6");
}

// While he reels nothing else lands: the hammer goes back to its shelf, and counts once he is up.
TEST_F(Level090, NothingLandsWhileHeReels) {
  WaitUntilHeIsUp();
  Play(R"(drag sliperDg killerArea
          wait 0.5
          drag hammerDg killerArea
          wait 1
          expect not step hammer and shown hammerDg
          wait-until animation killer idle2 within=6
          drag hammerDg killerArea
          expect step hammer)");
}

// The heater and the bucket work only while he is up: a double tap while he is down the bowl, as
// he is between blows, says so and is no blow; once he is back up the same tap lands, and each blow
// fills a tenth of the row.
TEST_F(Level090, TheHeaterAndTheBucketWaitTillHeIsUp) {
  const auto filling = Engine::Canvas().Find("blows/filling")->Get<Image>();
  WaitUntilHeIsUp();
  Play("double-tap wardrobe1Touch\ndrag sliperDg killerArea\nwait 2.4");
  EXPECT_LE(Engine::Canvas().Find("killerBody")->LocalPosition().y, -700);  // down the bowl
  Play(R"(double-tap waterHeaterTouch
          wait 0.2
          expect text dialog "Wait till he pops up!" and not step water_heater
          double-tap waterPileTap
          wait 0.2
          expect text dialog "Wait till he pops up!" and not step pile
          wait-until animation killer idle2 within=6
          double-tap waterPileTap
          expect step pile
          wait 1)");
  EXPECT_NEAR(filling->fillAmount, 2.f / 10, 0.01f);
}

// The flush handle and the lid are what anyone tries first: each says why not, every time, and
// neither is a blow nor holds the bar.
TEST_F(Level090, TheFlushAndTheLidOnlySayWhyNot) {
  const Ref<PressureBar> bar = Engine::Canvas().Find("bar")->Get<PressureBar>();
  WaitUntilHeIsUp();
  Play(R"(wait 3
          tap flushTouch
          wait 0.2
          expect text dialog "The flush is broken! I'll have to hit him back down myself."
          tap lidTouch
          wait 0.2
          expect text dialog "He's holding it open!"
          wait 3
          tap lidTouch
          wait 0.2
          expect text dialog "He's holding it open!" and animation killer idle2)");
  EXPECT_GE(bar->Elapsed(), 6);  // still running down from when he came up
  EXPECT_EQ(PossibleHints().size(), 4u);
}

// The mouse, the centipede and the bucket come out only from behind what hides them.
TEST_F(Level090, EachHiddenThingComesOutOnlyWithItsOpener) {
  for (const auto& [opener, hidden] :
       {std::pair{"fanTouch", "mouseDg"}, std::pair{"manHoleTouch", "centipedeDg"},
        std::pair{"wardrobe1Touch", "waterPileTap"}}) {
    SCOPED_TRACE(opener);
    Play(fmt::format("expect hidden {1}\ndouble-tap {0}\nwait 0.3\nexpect reachable {1}", opener,
                     hidden));
  }
  Play("double-tap wardrobe2Touch\nwait 0.3\nexpect reachable hairDryDg");
}

// While anything is still shut, every hint names an opener; then only the blows left; and once the
// level is decided, none at all.
TEST_F(Level090, HintsNameTheOpenersFirstThenTheBlowsThenNothing) {
  WaitUntilHeIsUp();
  EXPECT_EQ(PossibleHints(), (std::set<std::string>{"lv90_step_wardrobe1", "lv90_step_wardrobe2",
                                                    "lv90_step_floor_drain", "lv90_step_fan"}));
  Play(R"(double-tap wardrobe1Touch
          double-tap wardrobe2Touch
          double-tap manHoleTouch
          double-tap fanTouch
          drag sliperDg killerArea)");
  const std::set<std::string> hits = PossibleHints();
  EXPECT_EQ(hits.size(), 9u);
  EXPECT_FALSE(hits.contains("lv90_hint_slipper"));
  EXPECT_FALSE(hits.contains("lv90_step_fan"));
  game->SkipLevel();
  Play("wait 1");
  EXPECT_EQ(TakeHint(session), "");
}

// The plunger holds him longest before the flush; even so the lid comes down only once he is gone.
TEST_F(Level090, TheLidClosesOnlyOnceTheLastBlowHasFlushedHimAway) {
  Play(R"(double-tap wardrobe1Touch
          double-tap wardrobe2Touch
          double-tap manHoleTouch
          double-tap fanTouch
          wait-until shown killer
          each blow in mouseDg centipedeDg sliperDg hammerDg hairCurlerDg sprayDg hairDryDg
            wait-until animation killer idle2
            drag $blow killerArea
            wait-until not animation killer idle2
          end
          wait-until animation killer idle2
          double-tap waterHeaterTouch
          wait-until not animation killer idle2
          wait-until animation killer idle2
          double-tap waterPileTap
          wait-until not animation killer idle2
          wait-until animation killer idle2
          drag toiletStickDg killerArea
          wait-until shown toiletLayer1 within=8)");
  const Ref<Object> body = Engine::Canvas().Find("killerBody");
  EXPECT_LE(body->LocalPosition().y, -700);  // all of him down the bowl
}

// Behind a hint the bar stands still, however long the player reads.
TEST_F(Level090, TheBarWaitsBehindAHint) {
  WaitUntilHeIsUp();
  game->Level()->ShowHint();
  Play(R"(wait 20
          expect shown popupHint and hidden containerBloodhand
          tap textHintContinueBtn
          wait 3
          expect hidden containerBloodhand
          wait-until shown containerBloodhand within=16)");
}

// A skip while he reels wins cleanly: he stays down, the bar stays still and the clock stops.
TEST_F(Level090, ASkipWhileHeReelsKeepsHimDownAndStopsBothClocks) {
  WaitUntilHeIsUp();
  Play("drag hammerDg killerArea\nwait 1");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play(R"(wait 15
          expect shown popupWin and not animation killer idle2 and not animation killer up
          expect event level_complete and not event level_fail)");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

// A replay brings him up again, with the bar from full, and uses up the replay flag.
TEST_F(Level090, AReplayPlaysTheOpeningAgainAndUsesUpTheFlag) {
  Play("wait 0.5\nexpect hidden killer");
  WaitUntilHeIsUp();
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
  Play(R"(wait 0.5
          expect hidden killer
          wait-until animation killer idle2 within=12
          wait 10
          expect not shown popupLose)");
}

TEST_F(Level090, LeavingTheLevelSilencesItsSounds) {
  WaitUntilHeIsUp();
  Play("drag sprayDg killerArea");
  ASSERT_TRUE(Playing("spray"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("spray"));
}

}  // namespace
}  // namespace quandrel::playtest
