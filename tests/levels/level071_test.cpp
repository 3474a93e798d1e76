#include "levels/states/level071.h"

#include "engine/engine.h"
#include "playtest/level/level_run.h"
#include "playtest/walkthrough/interpreter.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

using level071::Item;
using level071::MatchSlot;

class Level071 : public testing::Test {
 protected:
  void Play(std::string_view walkthrough) {
    Interpreter(session).Play(ParseScript(walkthrough, "test.play"));
  }

  static Ref<level071::Level071> Level() {
    return Engine::Canvas().GetInChildren<level071::Level071>();
  }

  // The name of the item in play on which the hint hand stands.
  static std::string UnderHand() {
    const Ref<Object> hand = Level()->Find("handHint");
    for (const Ref<MatchSlot>& slot : Level()->GetAllMatchSlotActive()) {
      for (const Ref<Item>& item : slot->GetCurrentItems()) {
        if (hand->IsActiveSelf() && Distance(item->Position(), hand->Position()) < 0.05f)
          return item->Name();
      }
    }
    return "";
  }

  // Makes the swap that the hand shows, if it shows one.
  bool FollowHand() {
    const std::string source = UnderHand();
    session.Wait(2.7f);
    const std::string target = UnderHand();
    if (source.empty() || target.empty()) return false;
    Play(fmt::format("drag {} {}\nexpect hidden handHint\nwait 0.6", source, target));
    return true;
  }

  ErrorTrap errors;
  Session session{{}};
  LevelRun run{session, 71};
};

TEST_F(Level071, ASlotThatIsBeingClearedTakesNoSwapAndIsClearedOnce) {
  // The third cupcake lands, and at once an aubergine is dropped on the shrinking row.
  Play(R"(
    drag d1Left a1Middle rest=0.26
    expect step complete_item_3
    swipe c1Left up 230 time=0.25 rest=0
    expect shown a1 and near c1Left a1Left 76
  )");
  // As the second item of a swap within the slot would report.
  Level()->Find("a1")->Get<MatchSlot>()->OnCompleteSlot();
  Play(R"(
    wait 1.5
    expect near c1Left c1@-154,0 1 and reachable c1Left
    expect hidden a1Left and reachable a2Left
    expect not step complete_item_3 2
  )");
}

TEST_F(Level071, ADropSwapsOnlyWithAnItemInReach) {
  Play(R"(
    drag a1Left a1Middle
    expect near a1Left a1 1 and near a1Middle a1@-154,0 1
    drag b1Left a1Right@0,-95 rest=1
    expect near b1Left b1@-154,0 1 and reachable b1Left
  )");
}

TEST_F(Level071, TheHintsAloneEmptyTheShop) {
  for (int swaps = 0; !Level()->GetAllMatchSlotActive().empty(); ++swaps) {
    ASSERT_LT(swaps, 40);
    Level()->ShowHint();
    ASSERT_TRUE(FollowHand()) << "after " << swaps << " swaps";
  }
  Level()->ShowHint();
  Play("expect hidden handHint");
}

TEST_F(Level071, AHintWaitsForAClearAndDigsForGoodsThatAreOutOfSight) {
  // This clear leaves two pumpkins in front, and the other in a third row.
  Play("drag a1Left d1Middle\ndrag a1Right d1Right\nexpect step complete_item_3 and shown d1");
  Level()->ShowHint();
  Play("wait-until shown handHint within=1");
  for (int swaps = 0; !Level()->GetAllMatchSlotActive().empty(); ++swaps) {
    ASSERT_LT(swaps, 40);
    ASSERT_TRUE(FollowHand()) << "after " << swaps << " swaps";
    Level()->ShowHint();
  }
}

}  // namespace
}  // namespace quandrel::playtest
