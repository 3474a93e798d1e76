#include "components/touchable_object.h"

namespace quandrel {

// For what opens to a double tap or a swipe. A touch that leaves it shut rattles it and shows the
// gesture, so that nobody takes it for scenery. The cue rests while `touch` is not interactable.
// Its `lead`, where shown, is a still reminder of the gesture that goes at the first touch.
class DoubleTapCue : public Component {
  void OnActivate() override { StartRoutine(AnswerTouches()); }

  Routine AnswerTouches() {
    while (true) {
      co_await Until([this] { return _touch->isHold() || _touch->isTap(); });
      const bool secondTap = _touch->isDoubleTap();
      _lead->Hide();
      _badge->Hide();
      co_await Until([this] { return !_touch->isHold() && !_touch->dragging; });
      if (!secondTap && _touch->Interactable()) {
        _rattle.Complete();
        _rattle = PunchScale(_shaken, {0.07f, -0.07f}, 0.3f, 4);
        _badge->Show();
      }
      co_await NextFrame();
    }
  }

  FIELD(Ref<TouchableObject>, _touch);
  FIELD(Ref<Object>, _shaken);
  FIELD(Ref<Object>, _badge);
  FIELD(Ref<Object>, _lead);
  Tween _rattle;
};

REGISTER_COMPONENT(DoubleTapCue);

}  // namespace quandrel
