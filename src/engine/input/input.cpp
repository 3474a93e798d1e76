/*
 * Queues what is fed in and, once a frame, turns it into state for pollers and calls to handlers.
 * Dispatch takes the keystrokes, ages the touches, applies changes until one has to wait, and then
 * sends drags and the wheel. A touch is what pollers see and outlasts the release by the rest of
 * that frame; a contact is a finger that is down, with the objects that its press picked out. The
 * wheel's pinch makes touches without contacts, so pointer handlers do not hear of it.
 */
#include "engine/input/input.h"

#include "engine/input/hit_test.h"
#include "engine/scene/world.h"
#include "engine/screen.h"

namespace quandrel {
namespace {

constexpr float kDragThreshold = 16;  // canvas units
// A millisecond short of a 60th, so that a slightly early frame at 60 a second still sends its
// drag; at 120 a second every other frame does.
constexpr double kDragInterval = 1 / 60.0 - 1e-3;

// The two fingers that the wheel stands in for.
constexpr int kLeftPinchFinger = -1, kRightPinchFinger = -2;
constexpr float kPinchSpan = 8;  // pixels: so close that both stay on what the pointer is on
constexpr float kPinchPerNotch = 1.2f;
constexpr double kPinchRestSeconds = 0.3;

// Argument is deduced from the callback alone, so an event can be passed where a const reference
// is wanted. The object and its component count are checked anew at each step, as a handler may
// change them.
template <class Handler, class Argument>
void Send(Ref<Object> object, void (Handler::*callback)(Argument),
          std::type_identity_t<Argument> argument) {
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component* component = object->Components()[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsActiveAndEnabled())
      Guarded([&] { (handler->*callback)(argument); });
  }
}

}  // namespace

void Input::Press(int finger, Vec2 position) {
  Current()._changes.push_back({TouchPhase::Began, finger, position});
}

void Input::Move(int finger, Vec2 position) {
  Current()._changes.push_back({TouchPhase::Moved, finger, position});
}

void Input::Release(int finger, Vec2 position) {
  Current()._changes.push_back({TouchPhase::Ended, finger, position});
}

void Input::TurnWheel(float notches, Vec2 position) {
  Current()._wheelNotches += notches;
  Current()._wheelPosition = position;
}

void Input::PressKey(Key key) { Current()._keystrokes.emplace_back(key); }

bool Input::TakeKey(Key key) {
  if (!KeyPressed(key)) return false;
  Current()._key.reset();
  return true;
}
void Input::Type(std::string_view text) { Current()._keystrokes.emplace_back(std::string(text)); }
Vec2 Input::PointerWorldPosition() { return Screen::ToWorld(PointerPosition()); }
bool Input::PointerHeld() { return !Current()._contacts.empty(); }

Input::Contact* Input::ContactOf(int finger) {
  const auto found =
      std::ranges::find(_contacts, finger, [](const Contact& c) { return c.event.finger; });
  return found == _contacts.end() ? nullptr : &*found;
}

Touch& Input::TouchOf(int finger) {
  const auto found = std::ranges::find(_touches, finger, &Touch::finger);
  return found == _touches.end() ? _touches.emplace_back(Touch{finger}) : *found;
}

void Input::Dispatch() {
  if (!_keystrokes.empty() || !_changes.empty() || !_contacts.empty() || !_touches.empty() ||
      _wheelNotches != 0 || _wheelPinch.active)
    World::Current().NoteChange();
  TakeKeystrokes();
  _primaryPressed = _primaryReleased = false;
  // Ended touches have been seen for a frame and go first. The rest become Stationary, by which
  // Apply knows that a finger has not changed yet in this frame.
  std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;

  size_t applied = 0;
  while (applied < _changes.size() && Apply(_changes[applied])) ++applied;
  _changes.erase(_changes.begin(), _changes.begin() + static_cast<ptrdiff_t>(applied));

  for (Contact& contact : _contacts) {
    // A move that comes too soon is not lost: the touch keeps the latest position, and the next
    // drag covers the whole way.
    if (Time::UnscaledNow() - contact.lastDragTime >= kDragInterval) {
      Drag(contact, TouchOf(contact.event.finger).position);
    }
  }
  DispatchWheel();
}

// What follows a key waits for the next frame, so that fast typing is neither lost nor reordered.
void Input::TakeKeystrokes() {
  // Text "ab", Enter and text "c" give "ab" with Enter in this frame, and "c" in the next.
  _key.reset();
  _typed.clear();
  for (; !_key && !_keystrokes.empty(); _keystrokes.pop_front()) {
    if (const Key* key = std::get_if<Key>(&_keystrokes.front())) {
      _key = *key;
    } else {
      _typed += std::get<std::string>(_keystrokes.front());
    }
  }
}

// False leaves the change, and those behind it, for the next frame: however fast a finger is, its
// press, its moves and its release each get a frame of their own, so that pollers see them all.
bool Input::Apply(const Change& change) {
  const auto touch = std::ranges::find(_touches, change.finger, &Touch::finger);
  Contact* contact = ContactOf(change.finger);
  // Moves may share a frame: a press, two moves and a release take three frames, with both moves
  // in the second.
  if (touch != _touches.end() && touch->phase != TouchPhase::Stationary) {
    if (touch->phase != TouchPhase::Moved || change.phase != TouchPhase::Moved) return false;
  }
  // With no finger down, a hovering mouse steers it too; a second finger does not.
  if (_contacts.empty() || contact == &_contacts.front()) _primaryPosition = change.position;

  // Moves and releases of a finger that is not down are dropped. A finger with a contact also has
  // a touch, so the last branch can read it.
  if (!contact) {
    if (change.phase == TouchPhase::Began) Begin(change);
  } else if (change.phase == TouchPhase::Ended) {
    End(*contact, change.position);
  } else if (change.position != touch->position) {
    *touch = {change.finger, change.position, TouchPhase::Moved};
  }
  return true;
}

void Input::Begin(const Change& change) {
  // Has to be read before the contact is added: a press counts as primary only when no other
  // finger is down.
  _primaryPressed |= _contacts.empty();
  TouchOf(change.finger) = {change.finger, change.position, TouchPhase::Began};
  Contact& contact = _contacts.emplace_back();
  contact.event = {change.finger, change.position, {}, change.position, Hit(change.position)};
  contact.pressed = HandlerOf<PressHandler>(contact.event.hit);
  contact.dragged = HandlerOf<DragHandler>(contact.event.hit);
  Send(contact.pressed, &PressHandler::OnPointerDown, contact.event);
}

void Input::Drag(Contact& contact, Vec2 position) {
  PointerEvent& event = contact.event;
  if (!contact.dragged || position == event.position) return;
  const float threshold = kDragThreshold * Screen::PixelsPerCanvasUnit();
  // At half a pixel per canvas unit the threshold is 8 pixels. Until it is passed event.position
  // stays at the press, so moves of 6 and then 4 more start the drag with a delta of 10.
  if (!contact.dragging && Distance(position, event.pressPosition) < threshold) return;
  event.delta = position - std::exchange(event.position, position);
  contact.lastDragTime = Time::UnscaledNow();

  if (!std::exchange(contact.dragging, true)) {
    // Dragging a list lets go of the button in it.
    if (contact.pressed != contact.dragged) {
      // Clearing pressed also keeps End from sending a second OnPointerUp or a click.
      Send(std::exchange(contact.pressed, nullptr), &PressHandler::OnPointerUp, event);
    }
    Send(contact.dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(contact.dragged, &DragHandler::OnDrag, event);
}

void Input::End(Contact& contact, Vec2 position) {
  // Sends the last stretch even if the drag interval is not over.
  Drag(contact, position);
  contact.event.position = position;
  // A copy, since the erase below destroys the contact. Handlers then run with the finger already
  // gone from the list.
  const Contact ended = contact;
  _primaryReleased |= &contact == &_contacts.front();
  _contacts.erase(_contacts.begin() + (&contact - _contacts.data()));
  TouchOf(ended.event.finger) = {ended.event.finger, position, TouchPhase::Ended};

  // Looked up before any handler runs, as OnPointerUp may change what is under the pointer.
  const bool overPressed = HandlerOf<PressHandler>(Hit(position)) == ended.pressed;
  Send(ended.pressed, &PressHandler::OnPointerUp, ended.event);
  if (overPressed) Send(ended.pressed, &PressHandler::OnPointerClick, ended.event);
  if (ended.dragging) Send(ended.dragged, &DragHandler::OnEndDrag, ended.event);
}

void Input::DispatchWheel() {
  WheelPinch& pinch = _wheelPinch;
  const auto place = [&](TouchPhase phase) {
    TouchOf(kLeftPinchFinger) = {kLeftPinchFinger, pinch.center - Vec2{pinch.span / 2, 0}, phase};
    TouchOf(kRightPinchFinger) = {kRightPinchFinger, pinch.center + Vec2{pinch.span / 2, 0}, phase};
  };
  if (_wheelNotches == 0 || !_contacts.empty()) {
    // Notches turned while a finger is down are dropped, not saved up.
    _wheelNotches = 0;
    if (pinch.active &&
        (!_contacts.empty() || Time::UnscaledNow() > pinch.lastTurnTime + kPinchRestSeconds)) {
      pinch.active = false;
      place(TouchPhase::Ended);
    }
  } else if (pinch.active) {
    // Two notches take the span from 8 to 11.52 pixels, and one back from 8 to about 6.67. A
    // running pinch keeps its center and takes the notches even if the pointer has moved over a
    // list.
    pinch.span *= std::pow(kPinchPerNotch, std::exchange(_wheelNotches, 0));
    pinch.lastTurnTime = Time::UnscaledNow();
    place(TouchPhase::Moved);
  } else if (const Ref<Object> list = HandlerOf<WheelHandler>(Hit(_wheelPosition))) {
    Send(list, &WheelHandler::OnWheel, std::exchange(_wheelNotches, 0));
  } else {
    // The fingers land now; the notches move them in the next frame.
    pinch = {true, _wheelPosition, kPinchSpan, Time::UnscaledNow()};
    place(TouchPhase::Began);
  }
}

}  // namespace quandrel
