#pragma once

#include <deque>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace quandrel {

// Plays with one finger, a frame a step. Points are canvas units.
class PointerTest : public EngineTest {
 protected:
  static Vec2 OnScreen(Vec2 point) { return Screen::FromWorld(CanvasToWorld(point)); }
  static Vec2 PlaceOf(Ref<Node> node) { return WorldToCanvas(node->Position()); }

  void Press(Vec2 point) {
    Input::Press(0, _finger = OnScreen(point));
    Step();
  }
  void MoveTo(Vec2 point, int frames = 1) {
    Input::Move(0, _finger = OnScreen(point));
    Step(frames);
  }
  void Release() {
    Input::Release(0, _finger);
    Step();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  // Holds on until what is dragged has caught up.
  void Carry(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to, 50);
  }
  void Drag(Vec2 from, Vec2 to) {
    Carry(from, to);
    Release();
  }

  // Counts, from now on, the frames in which a routine finds the condition true.
  const int& CountFrames(std::function<bool()> condition) {
    int& count = _counts.emplace_back();
    _poller->StartRoutine([&count, condition]() -> Routine {
      while (true) {
        co_await Until(condition);
        ++count;
      }
    });
    return count;
  }

  template <class... Args>
  const int& CountRaises(Event<Args...>& event) {
    int& count = _counts.emplace_back();
    event.Add(&*_poller, [&count](Args...) { ++count; });
    return count;
  }

 private:
  Ref<Component> _poller = Engine::Canvas().AddChild("poller")->Add<Component>();
  std::deque<int> _counts;
  Vec2 _finger;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "it is at " << arg.x << " " << arg.y;
  return std::abs(arg.x - x) < 0.5f && std::abs(arg.y - y) < 0.5f;
}

}  // namespace quandrel
