#pragma once

#include "engine/scene/component.h"

namespace quandrel {

NAMED_ENUM(TweenKind, Move, MoveBy, Rotate, Spin, Scale, Fade, Path, PunchPosition, PunchScale,
           PunchRotation, ShakePosition, ShakeRotation);

// A tween of its own object that content sets up, and that plays by itself or when code says:
//
//   <Image art="key" with="PreparedTween" tween="MoveBy" to="0 20" loops="-1" loopType="Yoyo"/>
class PreparedTween : public Component {
 public:
  OPERATION(Play);
  OPERATION(Pause);
  OPERATION(Restart);
  OPERATION(Rewind);
  OPERATION(Kill);
  bool IsPlaying() const { return _running.IsPlaying(); }
  // Made on first use, paused, from the object's pose at that moment.
  Tween GetTween();

  FIELD(Event<>, OnComplete);

 protected:
  void OnLoaded() override;
  void OnCreate() override;

 private:
  Tween Make();

  FIELD(TweenKind, _tween);
  FIELD(Vec2, _to);  // the end, the amount or the strength; positions are local
  FIELD(std::vector<Vec2>, _path);
  FIELD(float, _duration, 1);
  FIELD(float, _delay);
  FIELD(std::optional<Ease>, _ease);
  FIELD(int, _loops, 1);
  FIELD(LoopType, _loopType);
  FIELD(bool, _from);
  FIELD(bool, _unscaled);
  FIELD(bool, _autoPlay, true);

  Tween _running;
};

}  // namespace quandrel
