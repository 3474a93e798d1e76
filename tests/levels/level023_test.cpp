#include "components/wood_nut_bolt/wnb_controller.h"
#include "components/wood_nut_bolt/wnb_nut.h"
#include "components/wood_nut_bolt/wnb_wood.h"
#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

constexpr std::string_view kFirstFive = R"(drag chair ladderArea
  drag brokenDoor ladderArea
  drag board ladderArea
  drag pot ladderArea
  drag firstAidKit ladderArea)";

class Level023 : public LevelFixture<23> {
 protected:
  static Ref<Object> Find(std::string_view name) { return Engine::Canvas().Find(name); }
  static Ref<GameplayManager> Game() { return GameplayManager::Instance(); }
  static Ref<WNBController> Board() { return Find("woodNutController")->Get<WNBController>(); }

  void BuildThePile() { Play(ReadFile(ContentRoot() + "/levels/023/pile.play").value()); }
  void SkipAndWin() {
    Game()->Level()->ForceWin();
    Play("wait 3\nexpect hidden ductView and hidden spare1 and shown grille");
    EXPECT_FALSE(Game()->IsCountingDown());
    Play("wait-until shown popupWin within=5");
  }
  void ClearTheBoard() {
    const std::string win = ReadFile(ContentRoot() + "/levels/023/win.play").value();
    Play(win.substr(win.find('#')));
  }
};

// However long the pile takes, and whatever more time is bought while it does, the clock only
// starts with the vent, and then with all its time.
TEST_F(Level023, TheClockWaitsOutOfSightForThePileWhateverMoreTimeIsBought) {
  const int limit = Game()->RemainingTime();
  Play("wait 40");
  Game()->GetMoreTime();
  Play("wait 20");
  EXPECT_FALSE(Game()->IsCountingDown());
  EXPECT_FALSE(Find("countDownUI")->IsActiveInHierarchy());
  const int bought = Game()->RemainingTime();
  EXPECT_GE(bought, limit);

  BuildThePile();
  Play("wait 1\nexpect hidden spare1");
  EXPECT_FALSE(Game()->IsCountingDown());
  EXPECT_EQ(Game()->RemainingTime(), bought);
  // Two seconds after the sixth thing lands, not after her climb, the vent comes close; the clock
  // starts once it is there.
  Play("wait 0.9\nexpect shown spare1");
  EXPECT_FALSE(Game()->IsCountingDown());
  Play("wait 0.7");
  EXPECT_TRUE(Game()->IsCountingDown());
  EXPECT_TRUE(Find("countDownUI")->IsActiveInHierarchy());
  EXPECT_EQ(Game()->RemainingTime(), bought);
}

// A thing stacked is no longer hinted at; with the pile done, even before the vent comes close,
// a hint frees an advert hole, which then takes a bolt like any other.
TEST_F(Level023, HintsNameWhatIsLeftThenFreeAHoleThatTakesABolt) {
  Play(kFirstFive);
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv23_hint_eye_bottle"});
  Play("drag eyeBottle ladderArea\nexpect step eye_bottle");
  EXPECT_EQ(TakeHint(session), "");
  EXPECT_EQ(Board()->adsNuts.size(), 1u);
  Play(R"(wait-until shown spare1
    wait 1
    expect hidden popupHint
    if hidden locked1/adsIcon
      tap strapLeftTop
      tap locked1
    else
      tap strapLeftTop
      tap locked2
    end
    wait 1)");
  EXPECT_FALSE(Find("strapLeftTop")->Get<WNBNut>()->bolt);
  EXPECT_TRUE(Find("locked1")->Get<WNBNut>()->bolt || Find("locked2")->Get<WNBNut>()->bolt);
}

// The bolts come out with the two spare holes alone: both advert holes stay locked to the end.
TEST_F(Level023, TheVentOpensWithoutTheAdvertHoles) {
  BuildThePile();
  Play("wait-until shown spare1\nwait 1");
  ClearTheBoard();
  EXPECT_EQ(Board()->adsNuts.size(), 2u);
  Play(
      "expect shown locked1/adsIcon and shown locked2/adsIcon\nwait-until shown popupWin "
      "within=10");
}

// A strap let go falls behind the crossbar and the other strap, which still hang, not across them.
TEST_F(Level023, AFallingPlankGoesBehindThoseStillBolted) {
  BuildThePile();
  Play(R"(wait-until shown spare1
    wait 1
    tap strapLeftBottom
    tap spare1
    wait 1
    tap strapLeftTop
    tap spare2
    wait 0.3)");
  const Refs<WNBWood>& woods = Board()->woods;  // the crossbar, then the left and right straps
  ASSERT_EQ(woods.size(), 3u);
  EXPECT_LT(woods[1]->SiblingIndex(), woods[0]->SiblingIndex());
  EXPECT_LT(woods[1]->SiblingIndex(), woods[2]->SiblingIndex());
}

// The crawl away takes a few seconds after the last plank: the clock, stopped by the win, cannot
// run out under it.
TEST_F(Level023, AWinInTheLastSecondsKeepsItsEnding) {
  BuildThePile();
  Play("wait-until shown spare1\nwait 1");
  ASSERT_TRUE(session.WaitUntil([] { return Game()->RemainingTime() <= 17; }, 90));
  ClearTheBoard();
  EXPECT_LT(Game()->RemainingTime(), 6);
  Play(R"(wait 2.5
    expect shown ductView
    wait-until shown popupWin within=10
    expect hidden popupTimeOut and hidden popupLose)");
}

// She goes into a duct already in sight and crawls along it inside the room, to fade out far
// inside it rather than at the edge of the screen.
TEST_F(Level023, SheCrawlsAwayInsideTheDuct) {
  BuildThePile();
  Play("wait-until shown spare1\nwait 1");
  ClearTheBoard();
  const Ref<Object> girl = Find("girl");
  const Ref<Object> inside = Find("ductView/inside");
  // Where she is along the duct, from the middle of the vent, in the room's units.
  const auto alongTheDuct = [&] { return girl->LocalPosition() + inside->LocalPosition(); };
  bool wentIn = false;
  float leftmost = 0;
  ASSERT_TRUE(session.WaitUntil(
      [&] {
        if (girl->Parent() == inside) {
          wentIn = true;
          EXPECT_TRUE(Find("ductView")->IsActiveInHierarchy());
          leftmost = std::min(leftmost, alongTheDuct().x);
        }
        return Find("popupWin")->IsActiveInHierarchy();
      },
      15));
  ASSERT_TRUE(wentIn);
  EXPECT_LT(girl->Alpha(), 0.05f);
  // Well past the vent, short of the duct's far end, which is inside the room.
  constexpr float kDuctLength = 430 * 1.5f;
  EXPECT_LT(alongTheDuct().x, -400);
  EXPECT_GT(leftmost, -kDuctLength);
  EXPECT_NEAR(alongTheDuct().y, -80, 1);
}

// With one thing left she says what the ending pays off, and says no more once she climbs on.
TEST_F(Level023, NearlyUpSheSetsUpTheEnding) {
  Play(kFirstFive);
  Play(
      "wait 1.5\nexpect shown highDialog\ndrag eyeBottle ladderArea\nwait 0.5\nexpect hidden "
      "highDialog");
}

TEST_F(Level023, TheClosetOpensAsASideStepAndLeavesThePileAsItWas) {
  Play("double-tap door\nexpect step open_door and shown closetInside");
  EXPECT_EQ(PossibleHints().size(), 6u);
  Play("wait 3\nexpect hidden spare1");
}

// Skipped while she piles, or in the moment before the vent comes close, it wins as it stands:
// no crawl, the vent never comes close and the clock never starts.
TEST_F(Level023, ASkipWhileShePilesWinsWithoutTheCrawlOrTheClock) {
  Play(kFirstFive);
  SkipAndWin();
}

TEST_F(Level023, ASkipBeforeTheVentComesCloseLeavesItShutAndTheClockStill) {
  BuildThePile();
  SkipAndWin();
}

}  // namespace
}  // namespace quandrel::playtest
