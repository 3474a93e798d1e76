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

// Each bubble shows the kinds wanted, once each, and the money handed over. With at least one of
// every kind shown, exactly one count of each makes up that money, and the game takes it.
TEST_F(Level087, EachOrderHasOneWayToMakeItsMoney) {
  struct Kind {
    std::string good;
    int price;
  };
  struct Order {
    std::string who;
    std::vector<Kind> kinds;
    int pays;
  };
  const std::vector<Order> orders = {
      {"amy", {{"water", 1}, {"noodles", 3}}, 5},
      {"tom", {{"cookies", 2}, {"iceCream", 4}}, 8},
      {"rosa", {{"lipstick", 5}, {"cookies", 2}, {"iceCream", 4}}, 13},
  };
  for (size_t id = 0; id < orders.size(); ++id) {
    const Order& order = orders[id];
    SCOPED_TRACE(order.who);
    std::vector<std::vector<int>> ways;
    std::vector<int> counts(order.kinds.size(), 1);
    const auto sum = [&] {
      int total = 0;
      for (size_t k = 0; k < counts.size(); ++k) total += counts[k] * order.kinds[k].price;
      return total;
    };
    while (true) {
      if (sum() == order.pays) ways.push_back(counts);
      size_t k = 0;
      for (; k < counts.size(); ++k) {
        ++counts[k];
        if (sum() <= order.pays) break;
        counts[k] = 1;
      }
      if (k == counts.size()) break;
    }
    ASSERT_EQ(ways.size(), 1u);
    std::string script = "wait-until shown " + order.who + "/order within=4\n";
    script +=
        "expect text " + order.who + "/order/money/pays \"$" + std::to_string(order.pays) + "\"\n";
    for (size_t k = 0; k < order.kinds.size(); ++k)
      for (int n = 0; n < ways[0][k]; ++n)
        script += "drag " + order.kinds[k].good + " counterArea\nwait 0.5\n";
    Play(script + "tap ringUp\nwait 0.2\nexpect step correct_customer0" + std::to_string(id) + "_" +
         std::to_string(order.pays) + "$");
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
  Play("expect shown till/notOnList and hidden till/tooMuch");
  Play("expect not step wrong_00_5$_5$ and not event level_fail");
}

// A kind she did not ask for, only held over the counter, already makes her say so; let go
// elsewhere it returns and the till stays as it was. Too much of what she asked for says so.
TEST_F(Level087, SheSaysNotThatOneBeforeAnUnaskedGoodLands) {
  Play(R"(
    wait-until shown amy/order within=3
    press iceCream
    move counterArea
    wait 0.4
    expect shown saysDialog
    move @0,-480
    release
    wait 1
    expect text till/total "$0" and hidden till/notOnList
    drag noodles counterArea
    wait 0.5
    drag noodles counterArea
    wait 0.5
    expect text till/total "$6" and shown till/tooMuch and hidden till/notOnList)");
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
    expect text till/total "$0" and not event level_fail and not step wrong_01_8$_4$)");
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

// After the last serve the jar of coins tips over for a while before the result shows; a skip
// goes straight to the result without it.
TEST_F(Level087, TheLastServeEndsWithTheJarOfCoinsBeforeTheResult) {
  Play(ReadFile(ContentRoot() + "/levels/087/win.play").value());
  Play("wait 2.5\nexpect shown coinJar and hidden popupWin");
  Play("wait-until shown popupWin within=4\nexpect event level_complete");
  ASSERT_TRUE(EnterAgain());
  Play("wait 1.5");
  GameplayManager::Instance()->SkipLevel();
  Play("wait-until shown popupWin within=6\nexpect hidden coinJar");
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
