/*
 * Works out the value of a keyed number at a given time. ValueAt finds the keys on either side,
 * then holds, eases or runs a smooth cubic between them. KeyAt lets it and SlopeAt ask for keys
 * beyond either end.
 */
#include "engine/skeleton/channel.h"

#include "engine/base/math.h"

namespace quandrel {
namespace {

bool Jumps(Keyed property) {
  return property == Keyed::Bend || property == Keyed::BoneLayer || property == Keyed::Variant ||
         property == Keyed::SlotLayer;
}

// Beyond its ends a repeating channel goes round again, and any other stands still.
ChannelKey KeyAt(const Channel& channel, int index) {
  const int count = static_cast<int>(channel.keys.size());
  if (channel.period <= 0) return channel.keys[std::clamp(index, 0, count - 1)];
  // With 3 keys and a period of 2, index -1 wraps to key 2, and its time moves back by 2.
  const int wrapped = (index % count + count) % count;
  ChannelKey key = channel.keys[wrapped];
  key.time += channel.period * static_cast<float>((index - wrapped) / count);
  return key;
}

// The harmonic mean of the slopes on either side, which keeps a cubic between its keys.
float SlopeAt(const Channel& channel, int index) {
  const ChannelKey before = KeyAt(channel, index - 1), key = KeyAt(channel, index),
                   after = KeyAt(channel, index + 1);
  // A peak, a dip or a still end gets a flat slope. This also returns before a clamped neighbour,
  // at the same time as the key, makes a division by zero.
  if ((key.value - before.value) * (after.value - key.value) <= 0) return 0;
  const float in = (key.value - before.value) / (key.time - before.time);
  const float out = (after.value - key.value) / (after.time - key.time);
  return 2 * in * out / (in + out);
}

}  // namespace

float Channel::ValueAt(float time) const {
  if (keys.size() == 1) return keys[0].value;
  time -= lag;
  if (period > 0) time -= period * std::floor(time / period);

  const auto next = std::ranges::upper_bound(keys, time, {}, &ChannelKey::time);
  const int index = static_cast<int>(next - keys.begin()) - 1;
  const ChannelKey from = KeyAt(*this, index), to = KeyAt(*this, index + 1);
  // Outside the keys of a channel that doesn't repeat, both are the same key, so this returns
  // before the span of zero divides.
  if (Jumps(property) || from.value == to.value) return from.value;

  const float span = to.time - from.time;
  const float t = (time - from.time) / span, rest = 1 - t;
  if (to.ease) return Lerp(from.value, to.value, Evaluate(*to.ease, t));
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * rest * (SlopeAt(*this, index) * rest - SlopeAt(*this, index + 1) * t);
}

}  // namespace quandrel
