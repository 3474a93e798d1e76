// A player who presses whatever can be pressed, in any order and often twice, with every advert on.
#include <random>

#include "components/touchable_object.h"
#include "engine/engine.h"
#include "engine/input/hit_test.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "playtest/session/hand.h"
#include "shell/popups/base_popup.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

// False for an object that does not exist as well as for one that is hidden, itself or through a
// parent.
bool Showing(std::string_view name) {
  const Ref<Object> object = Engine::Canvas().Find(name);
  return object && object->IsActiveInHierarchy();
}

Vec2 MiddleOf(const Object& object) { return Screen::FromWorld(object.WorldBounds().Center()); }

Refs<Object> WithinReach() {
  Refs<Object> objects = Engine::Canvas().GetAllInChildren<Object>();
  // Keeps an object only if a press at its middle would really reach it: it is active, its middle
  // is on the screen, and the hit test there leads to that same object and not to something lying
  // over it.
  std::erase_if(objects, [](Ref<Object> object) {
    const Ref<Button> button = object->Get<Button>();
    // A button decides alone: while it is not interactable, a TouchableObject beside it does not
    // count.
    const bool reacts = button ? button->IsInteractable() : !!object->Get<TouchableObject>();
    // An advert's own face leads out of the game.
    const bool advert = object->Name().starts_with("advert") && object->Name() != "advertClose";
    return !reacts || advert || !object->IsActiveInHierarchy() ||
           !Rect{{}, Screen::Size()}.Contains(MiddleOf(*object)) ||
           HandlerOf<PressHandler>(Hit(MiddleOf(*object))) != object;
  });
  return objects;
}

// Each start is followed by at most one ending.
void ExpectNoLevelEndedTwice(const Session& session) {
  // An ending takes the flag down, so a second one before the next start fails, as does an ending
  // with no start at all.
  bool playing = false;
  for (const LoggedEvent& event : session.Events()) {
    if (event.name == "level_start") playing = true;
    if (event.name == "level_complete" || event.name == "level_fail")
      EXPECT_TRUE(std::exchange(playing, false));
  }
}

class HastyPlayer : public testing::TestWithParam<std::tuple<std::string, int>> {
  ErrorTrap _errors;
};

TEST_P(HastyPlayer, IsNeverStuckAndLeavesNoAdvertBehind) {
  const auto [menu, seed] = GetParam();
  Session session({.seed = seed,
                   .size = {540, 1200},
                   .remoteValues = JOURNEY_FOLDER "/every_advert.json",
                   .firstScene = fmt::format("workshop/{}_menu.xml", menu)});
  Hand hand(session);
  // Seeded with the run's own number, so a failing run repeats the same choices.
  std::mt19937 dice(seed);
  constexpr float kPauses[] = {0, 0, 0.05f, 0.15f, 0.3f, 0.5f, 1, 2.5f};
  constexpr float kAdvertSeconds = 4, kDaydreamSeconds = 22;

  for (int gesture = 0; gesture < 300; ++gesture) {
    // Mostly waits an advert out, but one time in four goes on pressing while it shows.
    if (Showing("advert") && dice() % 4 != 0) session.Wait(kAdvertSeconds);
    Refs<Object> targets;
    // The condition also fills `targets`. Forty seconds with nothing to press is what counts as
    // being stuck.
    ASSERT_TRUE(session.WaitUntil([&] { return !(targets = WithinReach()).empty(); }, 40));
    const Ref<Object> target = targets[dice() % targets.size()];
    // The path and the point are taken before the tap, which may destroy the target.
    SCOPED_TRACE(fmt::format("gesture {}, on {}", gesture, target->Path()));
    const Vec2 point = MiddleOf(*target);
    dice() % 3 == 0 ? hand.DoubleTap(point) : hand.Tap(point);
    // One time in twenty-five the player is idle for 22 seconds. Otherwise two of the eight pauses
    // are zero, so gestures can follow each other without a wait.
    session.Wait(dice() % 25 == 0 ? kDaydreamSeconds : kPauses[dice() % std::size(kPauses)]);

    // The rectangle belongs to popups: it may show only while one is up or the screen is fading.
    if (Showing("advertRectangle"))
      ASSERT_TRUE(PopupSortingOrder::AnyShown() || Showing("fadeScreen"));
    ASSERT_EQ(session.ErrorCount(), 0);
  }
  // Shows that the random presses did get into levels, without which the check below would prove
  // little.
  EXPECT_GT(session.CountEvents("level_start"), 1);
  ExpectNoLevelEndedTwice(session);
}

// Range leaves out its end, so the seeds are 1 and 2: four runs, with names such as
// listMenu_Seed1.
INSTANTIATE_TEST_SUITE_P(In, HastyPlayer,
                         testing::Combine(testing::Values("list", "book"), testing::Range(1, 3)),
                         [](const auto& run) {
                           return std::get<0>(run.param) + "Menu_Seed" +
                                  std::to_string(std::get<1>(run.param));
                         });

}  // namespace
}  // namespace quandrel::playtest
