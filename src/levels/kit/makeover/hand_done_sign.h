#pragma once

#include "engine/render/graphic.h"

namespace quandrel {

// The thumb that pops up, wags and goes. A new answer replaces one that is still showing.
class HandDoneSign : public Component {
 public:
  void ShowCorrect(Action callBack) { Wag(0, _correctColor, std::move(callBack)); }
  void ShowWrong(Action callBack) { Wag(180, _wrongColor, std::move(callBack)); }

 private:
  void Wag(float angle, Color color, Action callBack);

  FIELD(float, _tweenTime, 0.25f);
  FIELD(Ref<Graphic>, _disc);
  FIELD(Color, _correctColor);
  FIELD(Color, _wrongColor);

  Tween _sequence;
};

}  // namespace quandrel
