#include "engine/base/files.h"
#include "engine/render/label.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

// The first customer served as she asks, and rung up.
constexpr std::string_view kServeAmy = R"(
    wait-until shown amy/order within=3
    drag water counterArea
    wait 0.5
    drag water counterArea
    wait 0.5
    drag noodles counterArea
    wait 0.5
    tap ringUp
)";

class Level087 : public LevelFixture<87> {
 protected:
  bool TotalShowsWrong() {
    const Color shown = Engine::Canvas().Find("level/till/total")->Get<Label>()->color;
    return shown.r > 0.6f && shown.g < 0.3f;
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The first customer asks for two waters and noodles, $5. What is judged is the money and the
// kinds: how many of each, and which of the ordered kinds were left out, do not matter.
TEST_F(Level087, AServeIsJudgedByItsTotalAndItsKinds) {
  struct Serve {
    std::string goods;
    std::string step;
  };
  const std::vector<Serve> serves = {
      {"", "wrong_00_5$_0$"},
      {"water water water water water", "correct_customer00_5$"},
      {"noodles noodles", "wrong_00_5$_6$"},
      {"cookies noodles", "wrong_00_5$_5$"},
      {"noodles water water", "correct_customer00_5$"},
  };
  for (const Serve& serve : serves) {
    SCOPED_TRACE(serve.goods);
    ASSERT_TRUE(EnterAgain());
    std::string script = "wait-until shown amy/order within=3\n";
    for (size_t at = 0, end = 0; at < serve.goods.size(); at = end + 1) {
      end = std::min(serve.goods.find(' ', at), serve.goods.size());
      script += "drag " + serve.goods.substr(at, end - at) + " counterArea\nwait 0.5\n";
    }
    Play(script + "tap ringUp\nwait 0.2\nexpect step " + serve.step);
  }
}

// The till turns red, and the customer shakes her head, as soon as the counter holds what cannot
// be her order, before the key is pressed; while it still can be, it stays dark.
TEST_F(Level087, TheTillWarnsOfAWrongServeBeforeItIsRungUp) {
  Play(R"(
    wait-until shown amy/order within=3
    drag noodles counterArea
    wait 0.5
    expect text till/total "$3")");
  EXPECT_FALSE(TotalShowsWrong());
  Play("drag cookies counterArea\nwait 0.5");
  EXPECT_TRUE(TotalShowsWrong());
  Play("expect not step wrong_00_5$_5$ and not event level_fail");
}

// Between two customers the key and the counter take nothing: a second press and a good let go
// while the next customer walks in count for neither.
TEST_F(Level087, NothingCountsWhileTheNextCustomerComesIn) {
  Play(R"(
    wait-until shown amy/order within=3
    drag noodles counterArea
    wait 0.5
    drag water counterArea
    wait 0.5
    drag water counterArea
    wait 0.5
    tap ringUp
    wait 0.3
    tap ringUp
    drag iceCream counterArea
    wait-until shown tom/order within=4
    expect text till/total "$0" and not event level_fail and not step wrong_01_10$_4$)");
}

// The hint is the current customer's, and stays on the last one once she is served.
TEST_F(Level087, TheHintNamesTheCustomerAtTheCounter) {
  EXPECT_EQ(TakeHint(session), "lv87_hint_amy");
  Play(kServeAmy);
  Play("wait-until shown tom/order within=4");
  EXPECT_EQ(TakeHint(session), "lv87_hint_tom");
}

// A skip wins at once, whether a customer is walking in or one served is leaving: nobody else
// comes on after it.
TEST_F(Level087, ASkipWinsWithoutAnotherCustomerComingOn) {
  Play("wait 0.8");
  game->SkipLevel();
  Play("wait-until shown popupWin within=6\nexpect event level_complete and not event level_fail");
  ASSERT_TRUE(EnterAgain());
  Play(kServeAmy);
  Play("wait 0.5");
  GameplayManager::Instance()->SkipLevel();
  Play(R"(
    wait 3
    expect hidden tom and event level_complete and not event level_fail)");
}

// The time limit leaves a knowing player more than half of it, the closing included.
TEST_F(Level087, TheClockLeavesRoomForAKnowingPlayerAndTheEnding) {
  Play(ReadFile(ContentRoot() + "/levels/087/win.play").value());
  Play("wait-until shown popupWin within=6");
  EXPECT_GT(game->RemainingTime() * 2, game->GetPlayedTime());
  Play("expect event level_complete and not event level_fail");
}

}  // namespace
}  // namespace quandrel::playtest
