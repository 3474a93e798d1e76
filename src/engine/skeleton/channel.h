#pragma once

#include <optional>
#include <vector>

#include "engine/base/ease.h"

namespace quandrel {

// One number of a bone or of a slot that an animation can key.
enum class Keyed {
  // Of a bone.
  X,
  Y,
  Turn,
  ScaleX,
  ScaleY,
  ReachX,
  ReachY,
  Bend,
  BoneLayer,
  // Of a slot.
  Variant,
  SlotLayer,
  Red,
  Green,
  Blue,
  Alpha,
};

struct ChannelKey {
  float time = 0;
  float value = 0;
  // How the value arrives at this key. Without one the curve flows through the keys and never
  // overshoots them.
  std::optional<Ease> ease;
};

// The course of one number through an animation.
struct Channel {
  Keyed property = Keyed::X;
  int target = 0;  // a bone or a slot, as the property says
  std::vector<ChannelKey> keys;
  float period = 0;  // above zero, the last key leads back to the first and the keys repeat
  float lag = 0;
  bool endless = false;  // keeps repeating after an animation that doesn't loop has ended

  float ValueAt(float time) const;
};

}  // namespace quandrel
