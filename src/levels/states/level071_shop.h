#pragma once

#include "engine/particles/particle_effect.h"
#include "levels/kit/kit.h"

namespace quandrel::level071 {

// What goes on in front of the shelves: the customer eats and swells, and his bill grows.
class Level071_Shop : public Component {
 public:
  void OpenFor(int goodsInStock);
  // Three of these fly from a shelf into the customer.
  void Serve(const Sprite& good, Vec2 from);
  OPERATION(ExplainSwapping);

  Routine PresentBill();
  Routine LoseTill();

 private:
  Routine Greet();
  Routine Feed(Sprite good, Vec2 from);
  Tween TossIntoMouth(Ref<Object> food, float seconds);
  void RingUp();
  void GrocerSays(std::string_view line, float seconds);
  void CustomerSays(std::string_view line, float seconds);

  FIELD(Ref<SkeletalUIAnimationController>, grocer);
  FIELD(Ref<SkeletalUIAnimationController>, customer);
  FIELD(Ref<LevelDialog>, grocerDialog);
  FIELD(Ref<LevelDialog>, customerDialog);
  FIELD(Ref<Object>, girth);  // scales the customer
  FIELD(Vec2, fullGirth);
  FIELD(Ref<Object>, mouth);
  FIELD(Ref<Object>, morsel);
  FIELD(Ref<Object>, till);
  FIELD(Ref<Image>, bill);
  FIELD(Ref<Object>, wayOut);
  FIELD(Ref<ParticleEffect>, matchEffect);
  FIELD(Ref<ParticleEffect>, crumbsEffect);
  FIELD(Ref<ParticleEffect>, burpEffect);
  FIELD(Ref<ParticleEffect>, coinsEffect);

  FIELD(Sound, matchSound);
  FIELD(Sound, eatSound);
  FIELD(Sound, tillSound);
  FIELD(Sound, burpSound);
  FIELD(Sound, roarSound);
  FIELD(Sound, despairSound);

  int _stock = 0;
  int _eaten = 0;
  Tween _backToWaiting;
  Tween _tillShaking;  // as he first eyes it
};

}  // namespace quandrel::level071
