/*
 * Each call of Meddle rolls a start, an end and a kind of gesture, and makes it with the shared
 * hand. All rolls come from one generator, so one roll more or less changes every gesture after it
 * for the same seed.
 */
#include "playtest/level/monkey.h"

#include "components/area.h"
#include "engine/input/hit_test.h"
#include "engine/screen.h"

namespace quandrel::playtest {
namespace {

// Between the bars, in canvas units.
constexpr Rect kPlayField{{-530, -660}, {530, 620}};

}  // namespace

// Gives 0 to 0.9999 in steps of 0.0001, never 1.
float Monkey::Roll() { return static_cast<float>(_dice() % 10'000) / 10'000; }

Vec2 Monkey::Somewhere(const Refs<Object>& objects) {
  Vec2 point = kPlayField.At({Roll(), Roll()});
  if (!objects.empty() && Roll() < 0.85f) {
    const Rect bounds = objects[_dice() % objects.size()]->WorldBounds();
    // Reaches a tenth of the object's size past each edge, for near misses. A point off the play
    // field is dropped for the random one above.
    const Vec2 onObject =
        WorldToCanvas(bounds.At({Lerp(-0.1f, 1.1f, Roll()), Lerp(-0.1f, 1.1f, Roll())}));
    if (kPlayField.Contains(onObject)) point = onObject;
  }
  return Screen::FromWorld(CanvasToWorld(point));
}

void Monkey::Meddle(const Object& level) {
  Refs<Object> things, places;
  for (const Ref<Object>& object : level.GetAllInChildren<Object>()) {
    if (!object->IsActiveInHierarchy()) continue;
    const bool reacts =
        object->FindComponent<PressHandler>() || object->FindComponent<DragHandler>();
    if (reacts) things.push_back(object);
    if (object->Get<Area>() || (reacts && Roll() < 0.2f)) places.push_back(object);
  }
  const Vec2 from = Somewhere(things), to = Somewhere(places);
  // Anything else there, such as a result popup's button, is not the level's.
  if (const Ref<Object> hit = Hit(from); hit && !hit->IsSelfOrUnder(level))
    return _session.Wait(0.1f);

  const float choice = Roll();
  // Of 100 gestures about 20 are taps, 10 double taps, 15 swipes, 5 pinches, 5 still presses and
  // 45 drags.
  if (choice < 0.2f) {
    _hand.Tap(from);
  } else if (choice < 0.3f) {
    _hand.DoubleTap(from);
  } else if (choice < 0.45f) {
    _hand.Swipe(from, to, 0.12f);
  } else if (choice < 0.5f) {
    _hand.Pinch(from, Lerp(0.3f, 3.f, Roll()));
  } else {
    _hand.Press(from);
    if (choice > 0.55f) _hand.MoveTo(to, 0.2f);
    _session.Wait(Roll() * (choice > 0.55f ? 0.3f : 1));
    _hand.Release();
  }
  _session.Wait(Roll() * 0.15f);
}

}  // namespace quandrel::playtest
