// A ghost chases a motorbike down a desert road. The riders throw all they have at it, strap on a
// rocket and pull down the moon. The front wheel and the passenger are better kept.
#include "components/scrolling_effect_controller.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/kit.h"
#include "levels/kit/progress_bar.h"

namespace quandrel::level009 {

constexpr int kPillionOrder = 12, kScarfOrder = 15;

struct Missile {
  FIELD(Ref<DraggableObject>, item);
  FIELD(Ref<Object>, target);  // where on the ghost it lands
  FIELD(std::string, step);
};

class Level009 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    for (const Missile& missile : missiles) Watch(WaitForThrow(missile));
    Watch(WaitForRocket(), WaitForMoon(), WaitForWomanToBackSeat(), WaitForWomanToGhost(),
          WaitForForwardWheel());
    SetMotorbikeTween();
    SetRocketMove();
    SetPeopleScare();
    SoundManager::PlaySfx(motorbikeSound, true);
    actionCount = StepsLeft();

    jacket->OnStartDrag.Add(this, [this] { manLooks->ApplySkin(withoutJacketSkinNames); });
    jacket->OnReturnToStartPos.Add(this, [this] { manLooks->ApplySkin(); });
    Say(dialog, "lv9_dialog_start", 4);
  }

  void ForceWin() override { forceWin = _win = true; }

  Routine ShowWinEffect() override {
    if (forceWin) co_return;
    ghostAnimator->SetAnimation("react");
    Say(ghostDialog, "lv9_dialog_ghost", 2.5f);
    co_await Seconds(2);
    TweenField(ghostAnimator->GetSkeletonGraphic(), &Graphic::dissolve, 1, 1);
    Play(ghostScream);
    SetPeopleNormal();
    ghostHurtEffect->Play();
    co_await Seconds(1.5f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(0.75f);
    jumpsScare->Show();
    Play(ghostJumpScareSound);
    co_await Seconds(2);
  }

  void ShowHint() override {
    ToDoList<std::string> ready = hintKeys;
    for (const char* step : {"side_wheel", "spare_wheel", "seat", "woman"}) {
      if (ready.Contains(step)) ready.TickOff("motorbike_side");
    }
    if (ready.Contains("jacket")) ready.TickOff("backpack");
    if (ready.Entries().size() > 1) ready.TickOff("moon");
    ShowHintText(ready.RandomHint(lastHintKey));
  }

 private:
  void Tick() override {
    if (rocket->Interactable() && (rocket->IsDragging() || rocket->IsReturnPosition()))
      ScaleRocketByDistance();
    if (!activeMotorbikeSideDrag &&
        std::ranges::none_of(sidecarLoad, &DraggableObject::Interactable)) {
      activeMotorbikeSideDrag = true;
      motorbikeSide->SetInteractable(true);
    }
  }

  void OnDeactivate() override { StopEngineSounds(); }

  // The steps

  Routine WaitForThrow(Missile missile) {
    co_await Until([&] { return HeldOver(missile.item, ghostArea) && ReadyForStep(); });
    TryRemoveHint(missile.step);
    LogFinishAction(missile.step, StepType::Key_Step);
    playingEffect = true;
    co_await HitGhost(missile.item, missile.target);
    co_await Seconds(2.5f);
    ShakeOff(missile.item);
    co_await ResumeChase();
  }

  Routine WaitForRocket() {
    co_await Until([this] { return DroppedOn(rocket, rocketArea) && !playingEffect; });
    playingEffect = true;
    TryRemoveHint("rocket");
    LogFinishAction("rocket", StepType::Key_Step);
    co_await Fit(rocket, rocketTarget);
    KillTweens(rocketContainer);
    boost->Show();
    SetMotorbikeFast();
    SetPeopleNormal();
    SetGhostSlow();
    Play(speedUpSound);
    co_await Seconds(2);
    SoundManager::StopSfx(motorbikeSound);
    SoundManager::PlaySfx(fastSpeedMotorbikeSound, true);
    co_await Seconds(1);
    co_await ResumeChase();
  }

  Routine WaitForWomanToBackSeat() {
    co_await Until([this] { return woman->Interactable() && DroppedOn(woman, backSeatArea); });
    TryRemoveHint("woman");
    LogFinishAction("woman_to_back_sit", StepType::Key_Step);
    woman->Get<Graphic>()->takesHits = false;
    womanLooks->ApplySkin(pillionSkinNames);
    Play(sitSound);
    co_await Fit(woman, womanTargetBackSeat);
    woman->SetSortingOrder(kPillionOrder);
    scarf->SetSortingOrder(kScarfOrder);
  }

  Routine WaitForMoon() {
    co_await Until(
        [this] { return HeldOver(moon, moonArea) && ReadyForStep() && StepsLeft() == 1; });
    TryRemoveHint("moon");
    LogFinishAction("moon", StepType::Key_Step);
    hasResult = true;
    moon->SetInteractable(false);
    dialog->Hide();
    SetNightToDay();
    _win = true;
  }

  // The two traps

  Routine WaitForForwardWheel() {
    co_await Until([this] { return DroppedOn(forwardWheel, ghostArea) && ReadyForStep(); });
    SpringTrap("forward_wheel_to_ghost");
    co_await HitGhost(forwardWheel, forwardWheelTarget);
    SetMotorbikeSlow();
    co_await Seconds(2);
    ShakeOff(forwardWheel);
    SetGhostCatchUp();
    SetPeopleScare();
    co_await Seconds(0.5f);
    _lose = true;
  }

  Routine WaitForWomanToGhost() {
    co_await Until([this] { return DroppedOn(woman, ghostArea) && ReadyForStep(); });
    SpringTrap("woman_to_ghost");
    woman->SetInteractable(false);
    woman->SetParent(womanGhostTarget->Parent());
    SetPeopleScare();
    Spin(woman, 840, 2).SetEase(Ease::InOutSine);
    Move(woman, womanGhostTarget->Position(), 2).SetRelative().SetEase(Ease::InOutSine);
    co_await Seconds(0.5f);
    ghostAnimator->SetAnimation("happy");
    Play(ghostLaughSound);
    co_await Seconds(0.5f);
    _lose = true;
  }

  void SpringTrap(std::string_view step) {
    hasResult = playingEffect = true;
    dialog->Hide();
    LogFinishAction(step, StepType::Wrong_Step);
  }

  // What the steps share

  bool ReadyForStep() const { return !playingEffect && !hasResult; }
  int StepsLeft() const { return static_cast<int>(hintKeys.Entries().size()); }

  void TryRemoveHint(const std::string& step) {
    hintKeys.TickOff(step);
    progressBar->ShowDone(actionCount - StepsLeft(), actionCount);
    if (StepsLeft() != 1) return;
    moon->SetInteractable(true);
    Say(dialog, "lv9_dialog_moon", 6);
  }

  // Takes the item out of the player's hand and puts it in the place of `target`.
  Tween Fit(Ref<DraggableObject> item, Ref<Object> target) {
    item->SetInteractable(false);
    item->SetParent(target->Parent());
    item->SetSiblingIndex(target->SiblingIndex());
    item->SetSorting({});
    return Sequence()
        .Append(MoveLocal(item, target->LocalPosition(), 0.2f))
        .Join(RotateLocal(item, target->LocalRotation(), 0.2f))
        .Join(ScaleTo(item, target->Scale(), 0.2f));
  }

  Routine HitGhost(Ref<DraggableObject> item, Ref<Object> target) {
    item->SetBlocksHits(false);
    co_await Fit(item, target);
    Play(ghostHitObjSound);
    Play(ghostHurt);
    hitEffect->Play();
    SetPeopleNormal();
    SetGhostSlow();
    ghostAnimator->SetAnimation("dazed");
  }

  void ShakeOff(Ref<DraggableObject> item) {
    shakeOffEffect->SetPosition(item->Position());
    shakeOffEffect->Play();
    item->Hide();
  }

  Routine ResumeChase() {
    SetGhostNormal();
    co_await Seconds(0.5f);
    SetPeopleScare();
    playingEffect = false;
  }

  // The riders

  void SetPeopleScare() {
    Play(screamSound);
    for (const auto& rider : riders) rider->SetAnimation("terrified");
  }

  void SetPeopleNormal() {
    for (const auto& rider : riders) rider->SetAnimation("relieved");
  }

  // The ghost

  void SetGhostSlow() { FlyGhostTo(ghostSlowPosition, 1.5f, 1.5f); }

  void SetGhostNormal() {
    ghostAnimator->SetAnimation(ghostIdleAnimation);
    FlyGhostTo(ghostNormalPosition, 0.5f, 0.5f);
  }

  void SetGhostCatchUp() {
    ghostAnimator->SetAnimation(ghostIdleAnimation);
    FlyGhostTo(ghostCatchUpPosition, 1.5f, 1).OnComplete([this] {
      Play(ghostLaughSound);
      ghostAnimator->SetAnimation(ghostAttackAnimation, false);
      ghostAnimator->AddAnimation(ghostIdleAnimation);
    });
  }

  // Gives the turn.
  Tween FlyGhostTo(Ref<Object> pose, float moveSeconds, float turnSeconds) {
    KillTweens(ghost);
    Move(ghost, pose->Position(), moveSeconds);
    ScaleTo(ghost, pose->Scale(), moveSeconds);
    return Rotate(ghost, pose->Rotation(), turnSeconds);
  }

  // The motorbike, the rocket and the sky

  static void Sway(Tween change) {
    change.SetRelative().SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo);
  }

  void SetMotorbikeTween() {
    Sway(MoveLocal(motorbike, {15, 5}, 1.2f));
    for (const Ref<Object>& wheel : wheelTransforms) {
      Spin(wheel, -359, 0.2f).SetEase(Ease::Linear).SetLoops(kEndless, LoopType::Incremental);
    }
  }

  void SetRocketMove() {
    Sway(MoveLocal(rocketContainer, {40, 15}, 2));
    Sway(ScaleTo(rocketContainer, 0.05f, 2));
    Sway(ScaleTo(rocketFire, 0.1f, 0.25f));
  }

  // It is small while far off in the sky, and full size by the time it reaches the motorbike.
  void ScaleRocketByDistance() {
    const float fromSky = Distance(rocketOnSky->Position(), rocket->Position());
    const float toTarget = Distance(rocketTarget->Position(), rocket->Position());
    rocket->SetScale(std::clamp(fromSky / std::max(toTarget, 0.001f), rocketOnSky->Scale().x,
                                rocketTarget->Scale().x));
  }

  void SetScrollSpeeds(float roadSpeed, float skylineSpeed, float seconds) {
    road->ChangeSpeedFactor(roadSpeed, seconds);
    day->ChangeSpeedFactor(skylineSpeed, seconds);
    night->ChangeSpeedFactor(skylineSpeed, seconds);
  }

  void SetMotorbikeFast() { SetScrollSpeeds(2.5f, 0.15f, 3); }

  void SetMotorbikeSlow() {
    StopEngineSounds();
    SetScrollSpeeds(0, 0, 2);
    for (const Ref<ParticleEffect>& effect : wheelEffects) effect->Stop();
    for (const Ref<Object>& wheel : wheelTransforms) {
      KillTweens(wheel);
      Spin(wheel, -2154, 1.6f).SetEase(Ease::OutSine);
    }
    Play(motorbikeStopSound);
    KillTweens(motorbike);
    Move(motorbike, motorbikeStopTarget->Position(), 1.6f);
    Rotate(motorbike, motorbikeStopTarget->Rotation(), 1.1f).OnComplete([this] {
      sparkleEffect->Play();
    });
  }

  void StopEngineSounds() {
    SoundManager::StopSfx(motorbikeSound);
    SoundManager::StopSfx(fastSpeedMotorbikeSound);
  }

  void SetNightToDay() {
    for (const Ref<Object>& image : nightImages) Fade(image, 0, 2).SetEase(Ease::Linear);
    for (const Ref<Object>& image : dayImages) Fade(image, 1, 2).SetEase(Ease::Linear);
    night->DOFadeTo0(2);
    day->DOFadeTo1(2);
    Tint(road->image, Color{}, 2).SetEase(Ease::Linear);
    MoveY(moon, sun->Position().y, 1);
    MoveX(sun, sunTarget->Position().x, 1).SetDelay(1).SetEase(Ease::InQuad);
    MoveY(sun, sunTarget->Position().y, 1).SetDelay(1).SetEase(Ease::OutQuad);
  }

  FIELD(std::vector<Missile>, missiles);
  FIELD(Ref<DraggableObject>, jacket);
  FIELD(Ref<DraggableObject>, scarf);
  FIELD(Ref<DraggableObject>, motorbikeSide);
  FIELD(Refs<DraggableObject>, sidecarLoad);  // all of it must go before the sidecar can
  FIELD(Ref<DraggableObject>, forwardWheel);
  FIELD(Ref<Object>, forwardWheelTarget);

  FIELD(Refs<SkeletalUIAnimationController>, riders);
  FIELD(Ref<MixAndMatchGraphic>, manLooks);
  FIELD(SkinNames, withoutJacketSkinNames);
  FIELD(Ref<DraggableObject>, woman);
  FIELD(Ref<MixAndMatchGraphic>, womanLooks);
  FIELD(SkinNames, pillionSkinNames);
  FIELD(Ref<Area>, backSeatArea);
  FIELD(Ref<Object>, womanTargetBackSeat);
  FIELD(Ref<Object>, womanGhostTarget);  // its position is how far she flies
  FIELD(Ref<LevelDialog>, dialog);

  FIELD(Ref<Object>, ghost);
  FIELD(Ref<Area>, ghostArea);
  FIELD(Ref<SkeletalUIAnimationController>, ghostAnimator);
  FIELD(std::string, ghostIdleAnimation);
  FIELD(std::string, ghostAttackAnimation);
  FIELD(Ref<Object>, ghostNormalPosition);
  FIELD(Ref<Object>, ghostSlowPosition);
  FIELD(Ref<Object>, ghostCatchUpPosition);
  FIELD(Ref<LevelDialog>, ghostDialog);
  FIELD(Ref<Object>, jumpsScare);

  FIELD(Ref<Object>, motorbike);
  FIELD(Ref<Object>, motorbikeStopTarget);
  FIELD(Refs<Object>, wheelTransforms);
  FIELD(Ref<DraggableObject>, rocket);
  FIELD(Ref<Area>, rocketArea);
  FIELD(Ref<Object>, rocketTarget);
  FIELD(Ref<Object>, rocketOnSky);
  FIELD(Ref<Object>, rocketContainer);
  FIELD(Ref<Object>, rocketFire);
  FIELD(Ref<Object>, boost);

  FIELD(Ref<DraggableObject>, moon);
  FIELD(Ref<Area>, moonArea);
  FIELD(Ref<Object>, sun);
  FIELD(Ref<Object>, sunTarget);
  FIELD(Refs<Object>, dayImages);
  FIELD(Refs<Object>, nightImages);
  FIELD(Ref<ScrollingEffectController>, road);
  FIELD(Ref<ScrollingEffectController>, day);
  FIELD(Ref<ScrollingEffectController>, night);
  FIELD(Ref<ProgressBar>, progressBar);

  FIELD(Ref<ParticleEffect>, hitEffect);
  FIELD(Ref<ParticleEffect>, shakeOffEffect);
  FIELD(Ref<ParticleEffect>, ghostHurtEffect);
  FIELD(Ref<ParticleEffect>, sparkleEffect);
  FIELD(Refs<ParticleEffect>, wheelEffects);

  FIELD(Sound, motorbikeSound);
  FIELD(Sound, speedUpSound);
  FIELD(Sound, fastSpeedMotorbikeSound);
  FIELD(Sound, motorbikeStopSound);
  FIELD(Sound, ghostHurt);
  FIELD(Sound, ghostScream);
  FIELD(Sound, ghostJumpScareSound);
  FIELD(Sound, ghostHitObjSound);
  FIELD(Sound, ghostLaughSound);
  FIELD(Sound, screamSound);
  FIELD(Sound, sitSound);

  const std::string lastHintKey = "lv9_default_hint";
  ToDoList<std::string> hintKeys{{"jacket", "lv9_hint_jacket"},
                                 {"backpack", "lv9_hint_backpack"},
                                 {"suitcase", "lv9_hint_suitcase"},
                                 {"side_wheel", "lv9_hint_side_wheel"},
                                 {"spare_wheel", "lv9_hint_spare_wheel"},
                                 {"scarf", "lv9_hint_scarf"},
                                 {"woman_helmet", "lv9_hint_woman_helmet"},
                                 {"man_helmet", "lv9_hint_man_helmet"},
                                 {"seat", "lv9_hint_seat"},
                                 {"woman", "lv9_hint_woman"},
                                 {"motorbike_side", "lv9_hint_motorbike_side"},
                                 {"rocket", "lv9_hint_rocket"},
                                 {"moon", "lv9_hint_moon"}};
  int actionCount = 0;
  bool forceWin = false;
  bool hasResult = false;
  bool playingEffect = false;
  bool activeMotorbikeSideDrag = false;
};

REGISTER_COMPONENT(Level009);

}  // namespace quandrel::level009
