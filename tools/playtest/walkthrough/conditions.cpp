/*
 * Evaluates a condition by taking its words from the left. Holds splits it at `or` and `and`,
 * Single deals with `not` and looks the test up by name, and the test takes the words it needs.
 * They all share one Arguments through Test, so a test that takes a word too few or too many
 * upsets whatever follows it.
 */
#include "playtest/walkthrough/conditions.h"

#include "components/area.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "playtest/session/sight.h"

namespace quandrel::playtest {
namespace {

struct Test {
  Arguments& words;
  const Selector& selector;
  const Session& session;

  bool Any(const std::function<bool(const Object&)>& holds) const {
    return std::ranges::any_of(selector.All(words.Word()),
                               [&](const auto& object) { return holds(*object); });
  }

  // From the first place to the second, in canvas units.
  Vec2 Between() const {
    // Read in a statement of its own, which fixes that the first word is the first place.
    const Vec2 first = selector.Place(words.Word());
    return WorldToCanvas(selector.Place(words.Word()) - first);
  }

  bool Happened(std::string LoggedEvent::* what) const {
    const auto count = std::ranges::count(session.Events(), words.Word(), what);
    // At least, not exactly: `step open_door 2` holds from the second time on, and without a
    // number once is enough.
    return count >= (words.NextIsNumber() ? words.Number() : 1);
  }

  bool Has(std::string_view property) const {
    const Object& object = selector.One(words.Word());
    return PropertyOf(object, property) == words.Word();
  }
};

bool IsOver(const Test& test) {
  const Vec2 place = test.selector.Place(test.words.Word());
  const Object& target = test.selector.One(test.words.Word());
  // An Area decides by its own shape; the bounding box serves objects that have none.
  const Ref<Area> area = target.Get<Area>();
  return area ? area->ContainsPoint(place) : target.WorldBounds().Contains(place);
}

bool IsNear(const Test& test) {
  const float distance = test.Between().Length();
  return distance <= test.words.Number();
}

// The signs follow from Between, which is second minus first: for `left-of a b` with a at x 100
// and b at 250 it gives 150, so the test holds.
const std::map<std::string_view, bool (*)(const Test&)> kTests{
    {"shown", [](const Test& t) { return t.Any(IsShown); }},
    {"hidden", [](const Test& t) { return !IsShown(t.selector.One(t.words.Word())); }},
    {"reachable",
     [](const Test& t) { return t.Any([](const Object& o) { return AimAt(o).has_value(); }); }},
    {"still", [](const Test& t) { return !Tweener::IsTweening(t.selector.One(t.words.Word())); }},
    {"over", IsOver},
    {"near", IsNear},
    {"left-of", [](const Test& t) { return t.Between().x > 0; }},
    {"below", [](const Test& t) { return t.Between().y > 0; }},
    {"text", [](const Test& t) { return t.Has("text"); }},
    {"art", [](const Test& t) { return t.Has("art"); }},
    {"animation", [](const Test& t) { return t.Has("animation"); }},
    {"same", [](const Test& t) { return t.words.Word() == t.words.Word(); }},
    {"step", [](const Test& t) { return t.Happened(&LoggedEvent::step); }},
    {"event", [](const Test& t) { return t.Happened(&LoggedEvent::name); }},
    {"scene", [](const Test& t) { return Scenes::ActiveName() == t.words.Word(); }},
};

bool Single(const Test& test) {
  // The recursion makes `not` bind tighter than `and`, and lets a second `not` undo the first.
  if (test.words.TakeIf("not")) return !Single(test);
  const std::string name = test.words.Word();
  const auto found = kTests.find(name);
  if (found == kTests.end()) throw Failure(fmt::format("'{}' is not a condition", name));
  return found->second(test);
}

}  // namespace

bool Holds(Arguments condition, const Selector& selector, const Session& session) {
  const Test test{condition, selector, session};
  bool any = false;
  do {
    // The `&=` below runs the right-hand test even after a false one. With `&&`, a false `shown a`
    // in `shown a and shown b` would leave `shown b` untaken, and End would refuse it.
    bool all = Single(test);
    while (condition.TakeIf("and")) all &= Single(test);
    any |= all;
  } while (condition.TakeIf("or"));
  condition.End();
  return any;
}

}  // namespace quandrel::playtest
