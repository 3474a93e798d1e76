/*
 * Plays the scene between customer and grocer: the greeting, the helpings and the two endings.
 * OpenFor has to come first, as RingUp divides by the stock it sets. Every Serve starts a Feed of
 * its own, so helpings can overlap; each ends in RingUp, where _eaten drives the girth, the bill
 * and some of the talk. _backToWaiting returns both figures to their waiting poses after a
 * helping.
 */
#include "levels/states/level071_shop.h"

#include "engine/content/template.h"
#include "levels/kit/figure_steps.h"

namespace quandrel::level071 {
namespace {

constexpr int kHelping = 3;
constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move

// The two bubbles share their place, so one must be gone before the other fades in.
void CutShort(Ref<LevelDialog> dialog) {
  dialog->SetAlpha(0);
  dialog->HideDialog();
}

}  // namespace

void Level071_Shop::OpenFor(int goodsInStock) {
  _stock = goodsInStock;
  // The customer, the grocer and the till he eyes move on the same few frames.
  StartRoutine(
      StepFigures(kFigureSteps, [this, figures = ScaleEach({customer, grocer})](float scale) {
        // _tillShaking is read afresh at each step, so the shake that Greet starts later gets the
        // same time scale as the figures.
        figures(scale);
        _tillShaking.SetTimeScale(scale);
      }));
  StartRoutine(Greet());
}

// How he orders is also how the shop is lost, so he says so, eyeing the till, before the first
// clear.
Routine Level071_Shop::Greet() {
  CustomerSays("lv71_dialog_order", 4);
  co_await Seconds(4.3f);
  CustomerSays("lv71_dialog_threat", 5);
  customer->SetAnimation("react", false);
  customer->AddAnimation("idle");
  _tillShaking = ShakeRotation(till, 1.2f, 8);
  co_await Seconds(5.3f);
  // RingUp gives the same advice after the first helping, so it is left out if that has come
  // already.
  if (_eaten == 0) GrocerSays("lv71_dialog_advice", 8);
}

void Level071_Shop::Serve(const Sprite& good, Vec2 from) {
  Play(matchSound);
  matchEffect->SetPosition(from);
  matchEffect->Play();
  StartRoutine(Feed(good, from));
}

void Level071_Shop::ExplainSwapping() { GrocerSays("lv71_dialog_swapping", 3); }

// Takes the picture by value, because the routine outlives the call that starts it. The three
// leave at 0.45, 0.54 and 0.63 seconds and fly for 0.4, so the last lands at about 1.03, and
// RingUp follows.
Routine Level071_Shop::Feed(Sprite good, Vec2 from) {
  co_await Seconds(0.45f);
  _backToWaiting.Kill();
  customer->SetAnimation("react");
  Tween lastToss;
  for (int i = 0; i < kHelping; ++i) {
    const Ref<Object> food = Clone(morsel, this);
    food->Get<Image>()->SetSprite(good);
    food->SetPosition(from);
    food->Show();
    lastToss = TossIntoMouth(food, 0.4f);
    co_await Seconds(0.09f);
  }
  co_await lastToss;
  Play(eatSound);
  crumbsEffect->Play();
  customer->SetAnimation("happy");
  RingUp();
}

Tween Level071_Shop::TossIntoMouth(Ref<Object> food, float seconds) {
  return Sequence()
      .Append(Jump(food, mouth->Position(), 0.6f, 1, seconds).SetEase(Ease::Linear))
      .Join(Spin(food, -200, seconds))
      .Join(ScaleTo(food, 0.4f, seconds).SetEase(Ease::InQuad))
      .OnComplete([food] { food->DestroyObject(); });
}

void Level071_Shop::RingUp() {
  _eaten += kHelping;
  // With 36 in stock and 9 eaten the share is 0.25: a quarter of the way to fullGirth and a
  // quarter of the bill.
  const float share = static_cast<float>(_eaten) / static_cast<float>(_stock);
  ScaleTo(girth, Lerp(Vec2{1, 1}, fullGirth, share), 0.4f).SetEase(Ease::OutBack);
  TweenField(bill, &Image::fillAmount, share, 0.4f);
  Play(tillSound);
  grocer->SetAnimation("cheer");
  if (_eaten == kHelping) GrocerSays("lv71_dialog_advice", 6);
  // Half the stock in whole helpings, so that _eaten, which grows by three, hits it exactly: 45
  // goods give 15 helpings, half of them is 7, and that makes 21.
  if (_eaten == _stock / kHelping / 2 * kHelping) CustomerSays("lv71_dialog_more", 3);

  // Feed has killed the timer once, but a helping that overlaps this one may have set it again
  // since.
  _backToWaiting.Kill();
  _backToWaiting = After(1.2f, [this] {
    customer->SetAnimation("idle");
    grocer->SetAnimation(_eaten * 2 < _stock ? "worried" : "happy");
  });
}

Routine Level071_Shop::PresentBill() {
  // The last helping's timer may still be pending and would break into these poses.
  _backToWaiting.Kill();
  customer->SetAnimation("idle");
  grocer->SetAnimation("proud");
  GrocerSays("lv71_dialog_bill", 2);
  Play(tillSound);
  co_await Seconds(2);

  customer->SetAnimation("react");
  Play(burpSound);
  burpEffect->Play();
  grocer->SetAnimation("disgusted");
  co_await Seconds(0.9f);

  customer->SetAnimation("happy");
  CustomerSays("lv71_dialog_browsing", 5);
  co_await Seconds(1.4f);

  grocer->SetAnimation("cry");
  Play(despairSound);
  customer->SetScale(customer->Scale() * Vec2{-1, 1});
  customer->SetAnimation("move");
  // The walk takes 3 seconds and is not awaited, so the routine ends while he is still on his way.
  Move(girth, wayOut->Position(), 3).SetEase(Ease::InSine);
  co_await Seconds(0.8f);
}

Routine Level071_Shop::LoseTill() {
  co_await Seconds(0.5f);  // the last helping is still in the air
  _backToWaiting.Kill();
  CustomerSays("lv71_dialog_till", 5);
  customer->SetAnimation("react");
  Play(roarSound);
  grocer->SetAnimation("scream");
  co_await ShakeRotation(till, 1.6f, 8);

  Fade(bill, 0, 0.2f);
  // The till itself flies, not a copy, and is destroyed on landing, so nothing after this may use
  // it.
  co_await TossIntoMouth(till, 0.6f);
  Play(eatSound);
  Play(tillSound);
  coinsEffect->Play();
  customer->SetAnimation("happy");
  grocer->SetAnimation("cry");
  Play(despairSound);
}

void Level071_Shop::GrocerSays(std::string_view line, float seconds) {
  CutShort(customerDialog);
  Say(grocerDialog, line, seconds);
}

void Level071_Shop::CustomerSays(std::string_view line, float seconds) {
  CutShort(grocerDialog);
  Say(customerDialog, line, seconds);
}

REGISTER_COMPONENT(Level071_Shop);

}  // namespace quandrel::level071
