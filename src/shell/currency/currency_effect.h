#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// A burst of icons that scatter from one place and then fly to another.
class CurrencyEffect : public Component {
 public:
  // None is the middle of the screen.
  void SetStartPos(Ref<Node> start) { _startPos = start ? start->Position() : Vec2{}; }
  // `startCollect` runs as the first icon arrives, `callback` when the burst is over.
  void Play(Ref<Node> target, Ref<Node> currencyTargetIcon, Action callback = nullptr,
            Action startCollect = nullptr);

 private:
  void OnCreate() override;
  Ref<Object> TakePile();
  // Gives the flight to the target.
  Tween Launch(Ref<Object> icon, size_t index, Vec2 target);

  FIELD(Ref<Object>, _pileOfCurrency);  // its children are the icons, laid out as they scatter
  Refs<Object> _fxPool;
  std::vector<Vec2> _initialPos;
  Vec2 _startPos;
};

}  // namespace quandrel
