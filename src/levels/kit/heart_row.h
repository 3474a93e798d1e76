#pragma once

#include "engine/render/image.h"

namespace quandrel {

// The mistakes that a player may still make. The piece is <HeartBar/>.
class HeartRow : public Component {
 public:
  bool AnyLeft() const { return _lost < _heartImages.size(); }
  int Left() const { return static_cast<int>(_heartImages.size() - _lost); }
  // The one that the next mistake costs; none when all are lost.
  Ref<Image> NextToGo() const { return AnyLeft() ? _heartImages[_lost] : nullptr; }
  // The heart counts as lost at once, and turns grey after a punch; it is returned, so that its
  // loss can be shown on it. With none left, does nothing and returns none.
  Ref<Image> LoseOne(Action onGrey = {});

 private:
  FIELD(Refs<Image>, _heartImages);  // in the order in which they are lost
  size_t _lost = 0;
};

}  // namespace quandrel
