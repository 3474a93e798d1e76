#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

constexpr std::array<int, 13> kLocksAtStart{2, 2, 2, 2, 3, 2, 3, 2, 2, 2, 1, 1, 2};

// One thing that the player does, who must be free before it works, and whose locks then fall
// (those that a freed guest then opens for a neighbour included). In an order that works.
struct Deed {
  std::string_view play;
  std::vector<int> needsFree;
  std::map<int, int> locksOff;
};
const std::vector<Deed>& Deeds() {
  static const std::vector<Deed> deeds{
      {"drag goblet1 person1Area\ndrag goblet2 person1Area", {}, {{1, 2}}},
      {"drag screwdriver fetterArea", {}, {{2, 2}}},
      {"double-tap person3Shirt\nwait 0.5\ndrag handcuffKey handcuffArea", {}, {{3, 2}}},
      {"double-tap person6Pant\nwait 0.5\ndrag pliers clothHangerArea", {2}, {{4, 2}}},
      {"double-tap exhaustPipeTouch\nwait 0.5\ndrag exhaustPipe iceArea", {}, {{6, 2}, {7, 1}}},
      {"double-tap person9Pant\nwait 0.5\ndrag hairComb1 hairArea\nwait 1\ndrag hairComb2 hairArea",
       {1, 3},
       {{7, 2}, {9, 2}, {10, 1}}},
      {"drag helmet stainArea", {}, {{8, 2}, {13, 1}}},
      {"double-tap person13", {8}, {{13, 1}}},
      {"drag magnifyingGlass rope1Area", {}, {{5, 1}}},
      {"double-tap person7Shirt\nwait 0.5\ndrag scissors rope2Area", {6}, {{5, 1}}},
      {"wait 0.6\ndrag shoe rope3Area", {4, 7}, {{5, 1}}},
      {"drag motorKey trunkArea\nwait 0.5\ndrag pants pantsArea", {}, {{10, 1}, {11, 1}}},
      {"wait 0.6\ndrag shirt shirtArea", {}, {{12, 1}}},
  };
  return deeds;
}

class Level044 : public LevelFixture<44> {
 protected:
  // What each cage shows on its roof.
  static std::array<int, 13> LocksShown() {
    std::array<int, 13> shown{};
    for (int person = 1; person <= 13; ++person)
      for (int lock = 0; lock < kLocksAtStart[person - 1]; ++lock) {
        const Ref<Object> padlock =
            Engine::Canvas().Find(fmt::format("padlock{}_{}", person, lock));
        if (padlock->Alpha() > 0.5f) ++shown[person - 1];
      }
    return shown;
  }
  void Settle() { Play("wait 4"); }  // the longest tool's work and the last padlock's fall
};

// Done in any order in which the guests each deed waits for are free, the deeds free everyone:
// the locks hold no cycle. And in the game, each deed takes off just the locks it should.
TEST_F(Level044, EachDeedTakesOffItsOwnLocksAndTogetherTheyFreeEveryone) {
  std::array<int, 13> left = kLocksAtStart;
  std::vector<bool> done(Deeds().size());
  for (bool progress = true; progress;) {
    progress = false;
    for (size_t i = 0; i < Deeds().size(); ++i) {
      const Deed& deed = Deeds()[i];
      if (done[i] || !std::ranges::all_of(deed.needsFree, [&](int p) { return left[p - 1] == 0; }))
        continue;
      for (const auto& [person, count] : deed.locksOff) left[person - 1] -= count;
      done[i] = progress = true;
    }
  }
  EXPECT_EQ(left, (std::array<int, 13>{})) << "a cycle, or locks that nothing takes off";

  left = kLocksAtStart;
  for (const Deed& deed : Deeds()) {
    Play(deed.play);
    Settle();
    for (const auto& [person, count] : deed.locksOff) left[person - 1] -= count;
    if (std::ranges::all_of(left, [](int locks) { return locks == 0; })) break;  // the escape
    EXPECT_EQ(LocksShown(), left) << deed.play;
    for (int person = 1; person <= 13; ++person)
      EXPECT_EQ(Engine::Canvas().Find(fmt::format("freed{}", person))->IsActiveSelf(),
                left[person - 1] == 0)
          << person << " after " << deed.play;
  }
  Play("wait 3\nexpect event level_complete");
}

TEST_F(Level044, SearchesAndTheShoeWaitForTheirNeighboursToBeFree) {
  Play(R"(
    double-tap person9Pant
    expect shown dialog
    double-tap person13
    double-tap person6Pant
    expect not step hair_comb_found and not step double_tap_person_13 and not step pliers_found
    drag goblet1 person1Area
    drag goblet2 person1Area
    double-tap person9Pant
    expect not step hair_comb_found)");
  Play("drag screwdriver fetterArea\nwait 3.5\ndouble-tap person6Pant\nexpect step pliers_found");
}

TEST_F(Level044, HintsLeaveOutWhatCannotBeDoneYet) {
  const std::set<std::string> atStart{"lv44_hint_exhaust_pipe", "lv44_hint_goblets",
                                      "lv44_hint_fetter",       "lv44_hint_handcuff",
                                      "lv44_hint_helmet",       "lv44_hint_magnifying_glass"};
  EXPECT_EQ(PossibleHints(), atStart);
  // The combs wait for the police officer too, but their hint comes once the vampire is out.
  Play(Deeds()[0].play);
  Settle();
  std::set<std::string> hints = PossibleHints();
  EXPECT_TRUE(hints.contains("lv44_hint_hair_comb"));
  // The trunk opens at once, yet the clothes are offered only once the nurse is out.
  EXPECT_FALSE(hints.contains("lv44_hint_pants"));
  Play(Deeds()[11].play);
  EXPECT_FALSE(PossibleHints().contains("lv44_hint_shirt"));
  // Then the shirt, once she is.
  Play(Deeds()[2].play);
  Settle();
  Play(Deeds()[5].play);
  Settle();
  hints = PossibleHints();
  EXPECT_TRUE(hints.contains("lv44_hint_shirt"));
  EXPECT_FALSE(hints.contains("lv44_hint_pants"));
}

// The thirsty guest shows a lock for each goblet he needs, and each one he drinks takes one off.
TEST_F(Level044, EachGobletTakesOffOneOfTheThirstyGuestsLocks) {
  Play("drag goblet1 person1Area");
  Settle();
  EXPECT_EQ(LocksShown()[0], 1);
  Play("expect hidden freed1\ndrag goblet2 person1Area");
  Settle();
  EXPECT_EQ(LocksShown()[0], 0);
  Play("expect shown freed1");
}

// The trunk's key, let go on a padlock, says where it goes, and still opens the trunk.
TEST_F(Level044, TheKeyOnAPadlockPointsToTheTrunk) {
  Play(R"(
    drag motorKey padlock4_0
    expect text dialog "Not this lock! Try the trunk."
    wait 1
    drag motorKey trunkArea
    expect step trunk_open)");
}

// Ten seconds before the clock runs out, those still caged fret, but for the frozen one and the
// sleeper; then the clock loses the level.
TEST_F(Level044, TheCagedFretInTheLastSeconds) {
  Play(Deeds()[1].play);
  Settle();
  const int left = GameplayManager::Instance()->RemainingTime();
  Play(std::string("wait ") + std::to_string(left - 12));
  Play("expect not animation guest3 worried");
  Play("wait 3");
  Play(R"(
    expect animation guest3 worried and animation guest5 worried
    expect animation guest6 shiver and animation guest13 doze
    expect not animation out2 worried)");
}

// A skip ends at once: no slowing float, no motorbike, no engine.
TEST_F(Level044, ASkipWinsWithoutTheEscape) {
  Play(Deeds()[0].play);
  GameplayManager::Instance()->Level()->ForceWin();
  Play("wait 3\nexpect event level_complete and hidden motorbikeAnimation and hidden finale");
}

// The escape plays once the clock has stopped: freed with a second to spare, it is still a win.
TEST_F(Level044, TheEscapeRunsOffTheClock) {
  for (size_t i = 0; i + 1 < Deeds().size(); ++i) {
    Play(Deeds()[i].play);
    Settle();
  }
  const int left = GameplayManager::Instance()->RemainingTime();
  Play(std::string("wait ") + std::to_string(left - 3));
  Play(Deeds().back().play);
  Play("wait-until shown finale within=2\nexpect not event level_complete");
  Play("wait-until shown motorbikeAnimation within=4\nwait 6");
  Play("expect event level_complete and not event level_fail");
}

}  // namespace
}  // namespace quandrel::playtest
