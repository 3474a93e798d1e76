/*
 * Computes easing curves from a single In form for each family; Evaluate gets the Out and InOut
 * forms by mirroring it.
 */
#include "engine/base/ease.h"

namespace quandrel {
namespace {

// In the order of Ease, where each family has an In, an Out and an InOut form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
  const auto arc = [t](float middle, float low) {
    // Each arc is a parabola with its lowest point at middle / 2.75. At t = 0.5 the second arc
    // gives about 0.016 + 0.75 = 0.766.
    const float offset = t - middle / 2.75f;
    return 7.5625f * offset * offset + low;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * t - 10);
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are exact this way; Expo alone would give 2^-10 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // Relies on threes in the order of Ease: index 4 is family 1, Quad, and form 1, Out. At t = 0.25
  // that gives 1 - 0.75 * 0.75 = 0.4375.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  switch (index % 3) {
    case 0: return EaseIn(family, t);
    case 1: return 1 - EaseIn(family, 1 - t);
    default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
  }
}

}  // namespace quandrel
