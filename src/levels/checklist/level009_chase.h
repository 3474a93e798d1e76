// The two sides of the chase: the ghost, and the motorbike with the desert that passes it.
#pragma once

#include "components/scrolling_effect_controller.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/clip.h"
#include "engine/tween/tween_runner.h"
#include "levels/kit/kit.h"

namespace quandrel::level009 {

constexpr float kWheelTurnSeconds = 1.25f;

inline Tween BackAndForth(Tween change) {
  return change.SetRelative().SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo);
}

// Moves what idles in the chase a few times a second and holds it still in between, as drawn
// animation does, so that a chase left alone is drawn only at those steps. The steps are those of
// the clock that the scenery and the dust step on, so that all of it is drawn in the same frames.
class SteppedMotion {
 public:
  explicit SteppedMotion(float stepsASecond) : _stepsASecond(stepsASecond) {}

  void Add(Tween tween) { _tweens.push_back(tween); }
  void Add(Ref<SkeletonGraphic> figure) { _figures.push_back(figure); }
  void Add(Ref<Clip> clip) { _clips.push_back(clip); }
  // Whatever is tweened on it from time to time, such as a bubble that fades in and out.
  void AddTweensOf(Ref<Object> target) { _tweened.push_back(target); }

  // Once a frame, before tweens, figures and clips move.
  void Tick() {
    _held += Time::Delta();
    float scale = 0;
    if (Time::StepsAt(_stepsASecond) && Time::Delta() > 0)
      scale = std::exchange(_held, 0.f) / Time::Delta();
    for (const Tween& tween : _tweens) tween.SetTimeScale(scale);
    for (const Ref<Object>& target : _tweened)
      if (target)
        for (const Tween& tween : TweenRunner::Current().TweensOf(*target))
          tween.SetTimeScale(scale);
    for (const Ref<SkeletonGraphic>& figure : _figures)
      if (figure) figure->timeScale = scale;
    for (const Ref<Clip>& clip : _clips)
      if (clip) clip->speed = scale;
  }

 private:
  float _stepsASecond;
  float _held = 0;  // seconds since the last step
  std::vector<Tween> _tweens;
  std::vector<Ref<SkeletonGraphic>> _figures;
  std::vector<Ref<Clip>> _clips;
  std::vector<Ref<Object>> _tweened;
};

class ChasingGhost : public Component {
 public:
  void Chase() {
    ghostAnimator->SetAnimation(ghostIdleAnimation);
    FlyTo(ghostNormalPosition, 0.5f, 0.5f);
  }

  void FallBehind() { FlyTo(ghostSlowPosition, 1.5f, 1.5f); }

  void TakeHit() {
    Play(ghostHitObjSound);
    Play(ghostHurt);
    hitEffect->Play();
    ghostAnimator->SetAnimation("dazed");
    FallBehind();
  }

  void ShakeOff(Ref<Node> item) {
    shakeOffEffect->SetPosition(item->Position());
    shakeOffEffect->Play();
    item->Hide();
  }

  void CatchUp() {
    ghostAnimator->SetAnimation(ghostIdleAnimation);
    FlyTo(ghostCatchUpPosition, 1.5f, 1).OnComplete([this] {
      Play(ghostLaughSound);
      ghostAnimator->SetAnimation(ghostAttackAnimation, false);
      ghostAnimator->AddAnimation(ghostIdleAnimation);
    });
  }

  void Gloat() {
    ghostAnimator->SetAnimation("happy");
    Play(ghostLaughSound);
  }

  void Panic() { ghostAnimator->SetAnimation("react"); }

  void MoveIn(SteppedMotion& motion) { motion.Add(ghostAnimator->GetSkeletonGraphic()); }

  void Dissolve() {
    TweenField(ghostAnimator->GetSkeletonGraphic(), &Graphic::dissolve, 1, 1);
    Play(ghostScream);
    ghostHurtEffect->Play();
  }

 private:
  // Gives the turn.
  Tween FlyTo(Ref<Object> pose, float moveSeconds, float turnSeconds) {
    KillTweens(this);
    Move(this, pose->Position(), moveSeconds);
    ScaleTo(this, pose->Scale(), moveSeconds);
    return Rotate(this, pose->Rotation(), turnSeconds);
  }

  FIELD(Ref<SkeletalUIAnimationController>, ghostAnimator);
  FIELD(std::string, ghostIdleAnimation);
  FIELD(std::string, ghostAttackAnimation);
  FIELD(Ref<Object>, ghostNormalPosition);
  FIELD(Ref<Object>, ghostSlowPosition);
  FIELD(Ref<Object>, ghostCatchUpPosition);
  FIELD(Ref<ParticleEffect>, hitEffect);
  FIELD(Ref<ParticleEffect>, shakeOffEffect);
  FIELD(Ref<ParticleEffect>, ghostHurtEffect);
  FIELD(Sound, ghostHitObjSound);
  FIELD(Sound, ghostHurt);
  FIELD(Sound, ghostScream);
  FIELD(Sound, ghostLaughSound);
};

// Sits on the motorbike.
class DesertRide : public Component {
 public:
  // The road's markings, the dust and the wheels give the speed; the motorbike holds still, as
  // rocking it would draw all of it again at every step.
  void SetOff(SteppedMotion& motion) {
    SoundManager::PlaySfx(motorbikeSound, true);
    // A turn in a second and a quarter, under half a spoke a step at ten steps a second: in
    // steps, a faster turn would look like a slow one, or a backward one.
    for (const Ref<Object>& wheel : wheelTransforms) {
      motion.Add(Spin(wheel, -359, kWheelTurnSeconds)
                     .SetEase(Ease::Linear)
                     .SetLoops(kEndless, LoopType::Incremental));
    }
  }

  Routine SpeedUp() {
    boost->Show();
    SetScrollSpeeds(2.5f, 0.15f, 3);
    Play(speedUpSound);
    co_await Seconds(2);
    SoundManager::StopSfx(motorbikeSound);
    SoundManager::PlaySfx(fastSpeedMotorbikeSound, true);
    co_await Seconds(1);
  }

  void BreakDown() {
    StopEngineSounds();
    boost->Hide();
    SetScrollSpeeds(0, 0, 2);
    for (const Ref<ParticleEffect>& effect : wheelEffects) effect->Stop();
    for (const Ref<Object>& wheel : wheelTransforms) {
      KillTweens(wheel);
      Spin(wheel, -2154, 1.6f).SetEase(Ease::OutSine);
    }
    Play(motorbikeStopSound);
    KillTweens(this);
    Move(this, motorbikeStopTarget->Position(), 1.6f);
    Rotate(this, motorbikeStopTarget->Rotation(), 1.1f).OnComplete([this] {
      sparkleEffect->Play();
    });
  }

  void SetNightToDay() {
    for (const Ref<Object>& image : nightImages) Fade(image, 0, 2).SetEase(Ease::Linear);
    for (const Ref<Object>& image : dayImages) Fade(image, 1, 2).SetEase(Ease::Linear);
    night->DOFadeTo0(2);
    day->DOFadeTo1(2);
    for (const Ref<Image>& image : {ground, road->image})
      Tint(image, Color{}, 2).SetEase(Ease::Linear);
    MoveY(moon, sun->Position().y, 1);
    MoveX(sun, sunTarget->Position().x, 1).SetDelay(1).SetEase(Ease::InQuad);
    MoveY(sun, sunTarget->Position().y, 1).SetDelay(1).SetEase(Ease::OutQuad);
  }

 private:
  void OnDeactivate() override { StopEngineSounds(); }

  void SetScrollSpeeds(float roadSpeed, float skylineSpeed, float seconds) {
    road->ChangeSpeedFactor(roadSpeed, seconds);
    day->ChangeSpeedFactor(skylineSpeed, seconds);
    night->ChangeSpeedFactor(skylineSpeed, seconds);
  }

  void StopEngineSounds() {
    SoundManager::StopSfx(motorbikeSound);
    SoundManager::StopSfx(fastSpeedMotorbikeSound);
  }

  FIELD(Refs<Object>, wheelTransforms);
  FIELD(Refs<ParticleEffect>, wheelEffects);
  FIELD(Ref<Object>, boost);
  FIELD(Ref<Object>, motorbikeStopTarget);
  FIELD(Ref<ParticleEffect>, sparkleEffect);
  FIELD(Sound, motorbikeSound);
  FIELD(Sound, speedUpSound);
  FIELD(Sound, fastSpeedMotorbikeSound);
  FIELD(Sound, motorbikeStopSound);

  FIELD(Ref<Image>, ground);
  FIELD(Ref<ScrollingEffectController>, road);  // its markings
  FIELD(Ref<ScrollingEffectController>, day);
  FIELD(Ref<ScrollingEffectController>, night);
  FIELD(Refs<Object>, dayImages);
  FIELD(Refs<Object>, nightImages);
  FIELD(Ref<Object>, moon);
  FIELD(Ref<Object>, sun);
  FIELD(Ref<Object>, sunTarget);
};

}  // namespace quandrel::level009
