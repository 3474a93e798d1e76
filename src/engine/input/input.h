#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/per_engine.h"
#include "engine/input/pointer.h"

namespace quandrel {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { Backspace, Enter, Escape, R };

// The mouse is finger 0. Positions are screen pixels from the bottom left.
class Input : public PerEngine<Input> {
 public:
  // What the window or a script feeds in. It takes effect in the next frame.
  static void Press(int finger, Vec2 position);
  static void Move(int finger, Vec2 position);
  static void Release(int finger, Vec2 position);
  static void TurnWheel(float notches, Vec2 position);
  static void PressKey(Key key);
  static void Type(std::string_view text);

  // The primary pointer: the first finger down, or where the last one was.
  static Vec2 PointerPosition() { return Current()._primaryPosition; }
  static Vec2 PointerWorldPosition();
  static bool PointerPressed() { return Current()._primaryPressed; }  // in this frame
  static bool PointerReleased() { return Current()._primaryReleased; }
  static bool PointerHeld();
  static std::span<const Touch> Touches() { return Current()._touches; }

  // In this frame, which has at most one key, pressed after its text was typed.
  static bool KeyPressed(Key key) { return Current()._key == key; }
  // KeyPressed, for the first to ask: after that the key reads as not pressed.
  static bool TakeKey(Key key);
  static const std::string& TypedText() { return Current()._typed; }

  // Calls this frame's pointer handlers.
  void Dispatch();

 private:
  struct Change {
    TouchPhase phase;
    int finger;
    Vec2 position;
  };

  struct Contact {
    PointerEvent event;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool dragging = false;
    double lastDragTime = 0;
  };

  struct WheelPinch {
    bool active = false;
    Vec2 center;
    float span = 0;
    double lastTurnTime = 0;
  };

  bool Apply(const Change& change);
  void Begin(const Change& change);
  void Drag(Contact& contact, Vec2 position);
  void End(Contact& contact, Vec2 position);
  void DispatchWheel();
  void TakeKeystrokes();
  Contact* ContactOf(int finger);
  Touch& TouchOf(int finger);

  std::vector<Change> _changes;
  std::vector<Contact> _contacts;
  std::vector<Touch> _touches;
  Vec2 _primaryPosition;
  bool _primaryPressed = false;
  bool _primaryReleased = false;

  float _wheelNotches = 0;
  Vec2 _wheelPosition;
  WheelPinch _wheelPinch;

  std::deque<std::variant<Key, std::string>> _keystrokes;
  std::optional<Key> _key;
  std::string _typed;
};

}  // namespace quandrel
