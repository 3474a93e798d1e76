/*
 * Plays the touch lines of a walkthrough. Perform finds the method for a verb, which takes its
 * words from the left, and then checks that none is left over, rests and takes a shot. Gestures
 * that start on a target go through Reach, which waits until it can be touched and remembers the
 * object in _reached. Move and Drag end in Carry, which uses that object, or the one that `tip`
 * names, to correct where the finger stops.
 */
#include "playtest/walkthrough/gestures.h"

#include "core/level_handler_base.h"
#include "engine/screen.h"
#include "playtest/session/sight.h"
#include "shell/popups/base_popup.h"

namespace quandrel::playtest {
namespace {

constexpr float kPatienceSeconds = 5;
// Follows a line that leaves the finger up and names no `rest`.
constexpr float kRestSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
// These are in canvas units.
constexpr float kSmallestTarget = 109;
constexpr float kSwipeLength = 320;
constexpr float kCloseEnough = 8;
constexpr float kLongestCorrection = 450;
constexpr float kRubSpacing = 70;

// Scales a distance and shifts nothing, so it suits strokes and offsets; places go through
// Screen::FromWorld.
Vec2 Pixels(Vec2 canvasUnits) { return canvasUnits * Screen::PixelsPerCanvasUnit(); }

Vec2 ReadStroke(Arguments& words) {
  // Braces evaluate from left to right, so x is read before y.
  if (words.NextIsNumber()) return {words.Number(), words.Number()};
  static const std::map<std::string, Vec2> kDirections{
      {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
  const auto direction = kDirections.find(words.Word());
  if (direction == kDirections.end())
    throw Failure("expected left, right, up, down or two numbers");
  return direction->second * (words.NextIsNumber() ? words.Number() : kSwipeLength);
}

bool IsTooSmall(const Object& object) {
  const Vec2 size = TouchSize(object);
  // The shorter side decides, so 200 by 90 is too small. An object with no LevelHandlerBase above
  // it passes at any size.
  return object.GetInParents<LevelHandlerBase>() && std::min(size.x, size.y) < kSmallestTarget;
}

// Its buttons would slide from under the finger.
bool IsOnOpeningPopup(const Object& object) {
  const Ref<BasePopup> popup = object.GetInParents<BasePopup>();
  return popup && popup->Alpha() < 1;
}

}  // namespace

// The script parser asks Knows, so a verb entered here is accepted there as well.
const std::map<std::string_view, Gestures::Gesture> Gestures::kGestures{
    {"tap", &Gestures::Tap},     {"double-tap", &Gestures::DoubleTap}, {"hold", &Gestures::Hold},
    {"drag", &Gestures::Drag},   {"swipe", &Gestures::Swipe},          {"rub", &Gestures::Rub},
    {"pinch", &Gestures::Pinch}, {"wheel", &Gestures::Wheel},          {"press", &Gestures::Press},
    {"move", &Gestures::Move},   {"release", &Gestures::Release}};

bool Gestures::Knows(std::string_view verb) { return kGestures.contains(verb); }

void Gestures::Perform(std::string_view verb, Arguments words) {
  const auto rest = words.NumberOption("rest");
  (this->*kGestures.at(verb))(words);
  // This comes after the gesture, so a word too many fails the line once the touch has been
  // played.
  words.End();
  // IsDown is asked after the gesture: with the finger still down, as after `press`, the next line
  // follows at once unless `rest` says otherwise.
  if (const float seconds = rest.value_or(_hand.IsDown() ? 0 : kRestSeconds); seconds > 0) {
    _session.Wait(seconds);
  }
  _session.Shot();
}

// Waits a little for the target, as a player would for a popup to open or a prop to come back.
Vec2 Gestures::Reach(const std::string& target) {
  // A place has no object, and one left from an earlier line would otherwise serve as the tip.
  _reached = nullptr;
  if (target.find('@') != target.npos) {
    _session.LookAtTargets();
    return Screen::FromWorld(_selector.Place(target));
  }
  std::optional<Vec2> point;
  const auto findPoint = [&] {
    // Matches are looked up again at each try, as they may change during the wait. _reached is set
    // before the checks, so on success it is the object that passed them.
    for (const Ref<Object>& object : _selector.All(target)) {
      _reached = object;
      if (!IsTooSmall(*object) && !IsOnOpeningPopup(*object) && (point = AimAt(*object)))
        return true;
    }
    return false;
  };
  if (_session.WaitUntil(findPoint, kPatienceSeconds)) {
    _session.LookAtTargets();
    return *point;
  }

  const Object& object = _selector.One(target);
  if (!AimAt(object))
    throw Failure(fmt::format("'{}' cannot be pressed: {}", target, WhyUnreachable(object)));
  throw Failure(fmt::format("'{}' is too small to touch: {:.0f} by {:.0f}, where 110 is the least",
                            target, TouchSize(object).x, TouchSize(object).y));
}

Ref<Object> Gestures::Tip(Arguments& words) const {
  const auto tip = words.Option("tip");
  // Without the option, this relies on Reach having run before, in this line or, for a separate
  // `move`, in an earlier one.
  return tip ? Ref(_selector.One(*tip)) : _reached;
}

// A carried thing rides a little way from the finger, so the finger corrects for it, as an eye
// would.
void Gestures::Carry(const std::string& destination, Ref<Object> tip,
                     std::optional<float> seconds) {
  const Vec2 tipAtStart = tip ? tip->Position() : Vec2{};
  _hand.MoveTo(Screen::FromWorld(_selector.Place(destination)), seconds);
  _session.Wait(kSettleSeconds);
  // A tip that has not moved at all is not being carried, so its distance says nothing about the
  // grip.
  if (!tip || !tip->IsActiveInHierarchy() || tip->Position() == tipAtStart) return;
  // The destination is looked up again, as it may have moved too. If the tip stops 30 units left
  // of it, the miss is (30, 0) and the finger goes 30 further right, once; a miss under 8 or over
  // 450 is left alone.
  const Vec2 miss = WorldToCanvas(_selector.Place(destination) - tip->Position());
  if (miss.Length() < kCloseEnough || miss.Length() > kLongestCorrection) return;
  _hand.MoveTo(_hand.Position() + Pixels(miss), kSettleSeconds / 2);
  _session.Wait(kSettleSeconds);
}

void Gestures::Tap(Arguments& words) { _hand.Tap(Reach(words.Word())); }
void Gestures::DoubleTap(Arguments& words) { _hand.DoubleTap(Reach(words.Word())); }
void Gestures::Press(Arguments& words) { _hand.Press(Reach(words.Word())); }
void Gestures::Release(Arguments&) { _hand.Release(); }

void Gestures::Hold(Arguments& words) {
  Press(words);
  _session.Wait(words.Number());
  _hand.Release();
}

void Gestures::Move(Arguments& words) {
  const Ref<Object> tip = Tip(words);
  const auto seconds = words.NumberOption("time");
  std::string destination = words.Word();
  // For `a b c` the loop moves to a and b and leaves c to Carry, so the last place alone is
  // corrected. Each leg gets the whole of `time`.
  for (; !words.Empty(); destination = words.Word()) {
    _hand.MoveTo(Screen::FromWorld(_selector.Place(destination)), seconds);
  }
  Carry(destination, tip, seconds);
}

void Gestures::Drag(Arguments& words) {
  const auto hold = words.NumberOption("hold");
  Press(words);
  Move(words);
  if (hold) _session.Wait(*hold);
  _hand.Release();
}

void Gestures::Swipe(Arguments& words) {
  // Read on its own line, since the order in which a call's arguments are evaluated is not fixed
  // and the target must be taken before the stroke.
  const Vec2 from = Reach(words.Word());
  _hand.Swipe(from, from + Pixels(ReadStroke(words)), words.NumberOption("time"));
}

void Gestures::Rub(Arguments& words) {
  Press(words);
  const Ref<Object> tip = Tip(words);
  const Rect surface = _selector.One(words.Word()).WorldBounds();
  // The floor of 1 keeps `spacing=0` from dividing by zero below.
  const float spacing = std::max(words.NumberOption("spacing").value_or(kRubSpacing), 1.f);
  _hand.MoveTo(Screen::FromWorld(surface.Center()));
  _session.Wait(kSettleSeconds);
  // Measured once the carried thing has settled, then added to each point, so that the tip and not
  // the finger follows the surface.
  const Vec2 grip = tip ? _hand.Position() - Screen::FromWorld(tip->Position()) : Vec2{};

  // A surface 350 units high at a spacing of 70 gets 5 strokes. At least 2 also keeps the division
  // by `strokes` below valid.
  const int strokes = std::max(2, static_cast<int>(WorldToCanvas(surface.Size()).y / spacing));
  for (int pass = 0, passes = words.Empty() ? 1 : static_cast<int>(words.Number()); pass < passes;
       ++pass) {
    for (int stroke = 0; stroke <= strokes; ++stroke) {
      // A zigzag: with 5 strokes the corners are (0, 1), (1, 0.8), (0, 0.6) and so on to (1, 0),
      // six points in all.
      const Vec2 corner{static_cast<float>(stroke % 2),
                        1 - static_cast<float>(stroke) / static_cast<float>(strokes)};
      const Vec2 point = Screen::FromWorld(surface.At(corner)) + grip;
      // Distance over speed, both in pixels: at 2200 canvas units a second, a stroke of 550 takes
      // 0.25 s.
      _hand.MoveTo(point, Distance(point, _hand.Position()) / Pixels({2200, 0}).x);
    }
  }
  _hand.Release();
}

void Gestures::Pinch(Arguments& words) {
  const Vec2 center = Reach(words.Word());
  const float factor = words.Number();
  if (factor <= 0) throw Failure("a pinch's factor is above 0");
  _hand.Pinch(center, factor);
}

void Gestures::Wheel(Arguments& words) {
  const Vec2 point = Reach(words.Word());
  _session.TurnWheel(words.Number(), point);
}

}  // namespace quandrel::playtest
