#pragma once

#include "engine/render/image.h"

namespace quandrel {

struct Pin {
  OPTIONAL_FIELD(Ref<Object>, localPin);  // a point on the image
  OPTIONAL_FIELD(Ref<Object>, pinTo);     // where it has to sit

  bool IsSet() const { return localPin && pinTo; }
};

// Scales, turns and moves an image so that two of its points sit on two other objects, as a rope
// does between a hand and a hook.
class ImagePinTwoPoint : public Component {
 public:
  bool Interactable() const { return _interactable; }

  OPTIONAL_FIELD(Ref<Image>, image);  // its own when left out
  FIELD(Pin, firstPin);
  FIELD(Pin, secondPin);

 protected:
  void OnLoaded() override;

 private:
  void Tick() override;
  Vec2 PinSpan() const { return secondPin.localPin->Position() - firstPin.localPin->Position(); }

  FIELD(bool, _interactable, true);
};

}  // namespace quandrel
