// A ghost chases a motorbike down a desert road. The riders throw all they have at it, strap on a
// rocket and pull down the moon. The front wheel and the passenger are better kept.
#include "levels/checklist/level009_chase.h"
#include "levels/kit/progress_bar.h"

namespace quandrel::level009 {

constexpr int kPillionOrder = 12, kScarfOrder = 15;
constexpr float kSidecarSag = 4;  // degrees, without its wheel
// As the road's markings and the dust step in the scene.
constexpr float kSceneryStepsASecond = 10;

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
          WaitForForwardWheel(), WaitForEmptySidecar());
    ride->SetOff(sceneryMotion);
    // The bubbles fade with the road, so that a line that comes or goes draws no frames of its own.
    for (const Ref<LevelDialog>& bubble : {dialog, ghostDialog})
      sceneryMotion.AddTweensOf(bubble->GetObject());
    ghost->MoveIn(ghostMotion);
    for (const auto& rider : riders) ridersMotion.Add(rider->GetSkeletonGraphic());
    ridersMotion.Add(scarfFlutter);
    SetRocketMove();
    SetPeopleScare();
    actionCount = StepsLeft();

    jacket->OnStartDrag.Add(this, [this] { manLooks->ApplySkin(withoutJacketSkinNames); });
    jacket->OnReturnToStartPos.Add(this, [this] { manLooks->ApplySkin(); });
    sideWheel->OnStartDrag.Add(this, [this] { RotateLocal(sidecar, kSidecarSag, 0.2f); });
    sideWheel->OnReturnToStartPos.Add(this, [this] { RotateLocal(sidecar, 0, 0.2f); });
    Say(dialog, "lv9_dialog_start", 4);
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    ghost->Panic();
    Say(ghostDialog, "lv9_dialog_ghost", 2.5f);
    co_await Seconds(2);
    ghost->Dissolve();
    SetPeopleNormal();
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
  // It only sets the pace of what moves, which shows when that moves; and the rocket's size while
  // it is dragged, through a setter.
  void Tick() override {
    HeldStill();
    for (SteppedMotion* motion : {&sceneryMotion, &ridersMotion, &ghostMotion}) motion->Tick();
    if (rocket->Interactable() && (rocket->IsDragging() || rocket->IsReturnPosition()))
      ScaleRocketByDistance();
  }

  // The steps

  Routine WaitForThrow(Missile missile) {
    AskForPatience(missile.item, ghostArea);
    co_await Until([&] { return HeldOver(missile.item, ghostArea) && ReadyForStep(); });
    TryRemoveHint(missile.step);
    LogFinishAction(missile.step, StepType::Key_Step);
    playingEffect = true;
    co_await HitGhost(missile.item, missile.target);
    co_await Seconds(2.5f);
    ghost->ShakeOff(missile.item);
    co_await ResumeChase();
  }

  Routine WaitForEmptySidecar() {
    co_await Until(
        [this] { return std::ranges::none_of(sidecarLoad, &DraggableObject::Interactable); });
    motorbikeSide->SetInteractable(true);
  }

  Routine WaitForRocket() {
    AskForPatience(rocket, rocketArea);
    co_await Until([this] { return DroppedOn(rocket, rocketArea) && !playingEffect; });
    playingEffect = true;
    TryRemoveHint("rocket");
    LogFinishAction("rocket", StepType::Key_Step);
    co_await Fit(rocket, rocketTarget);
    KillTweens(rocketContainer);
    SetPeopleNormal();
    ghost->FallBehind();
    co_await ride->SpeedUp();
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
    ride->SetNightToDay();
    _win = true;
  }

  // The two traps

  Routine WaitForForwardWheel() {
    co_await Until([this] { return DroppedOn(forwardWheel, ghostArea) && ReadyForStep(); });
    SpringTrap("forward_wheel_to_ghost");
    co_await HitGhost(forwardWheel, forwardWheelTarget);
    ride->BreakDown();
    co_await Seconds(2);
    ghost->ShakeOff(forwardWheel);
    ghost->CatchUp();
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
    ghost->Gloat();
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

  // Says why a right thing comes back when it is brought too soon after the last.
  void AskForPatience(Ref<DraggableObject> item, Ref<Area> area) {
    OnReleasedOver(this, item, area, [this, item] {
      if (item->Interactable() && playingEffect) Say(dialog, "lv9_dialog_wait", 1.5f);
    });
  }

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
    ghost->TakeHit();
    SetPeopleNormal();
  }

  Routine ResumeChase() {
    ghost->Chase();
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

  // The rocket

  void SetRocketMove() {
    ghostMotion.Add(BackAndForth(MoveLocal(rocketContainer, {40, 15}, 2)));
    ghostMotion.Add(BackAndForth(ScaleTo(rocketContainer, 0.05f, 2)));
    ghostMotion.Add(BackAndForth(ScaleTo(rocketFire, 0.1f, 0.25f)));
  }

  // It is small while far off in the sky, and full size by the time it reaches the motorbike.
  void ScaleRocketByDistance() {
    const float fromSky = Distance(rocketOnSky->Position(), rocket->Position());
    const float toTarget = Distance(rocketTarget->Position(), rocket->Position());
    rocket->SetScale(std::clamp(fromSky / std::max(toTarget, 0.001f), rocketOnSky->Scale().x,
                                rocketTarget->Scale().x));
  }

  FIELD(std::vector<Missile>, missiles);
  FIELD(Ref<DraggableObject>, jacket);
  FIELD(Ref<DraggableObject>, scarf);
  FIELD(Ref<Clip>, scarfFlutter);
  FIELD(Ref<DraggableObject>, sideWheel);
  FIELD(Ref<DraggableObject>, motorbikeSide);
  FIELD(Ref<Object>, sidecar);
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

  FIELD(Ref<ChasingGhost>, ghost);
  FIELD(Ref<Area>, ghostArea);
  FIELD(Ref<LevelDialog>, ghostDialog);
  FIELD(Ref<Object>, jumpsScare);

  FIELD(Ref<DesertRide>, ride);
  FIELD(Ref<DraggableObject>, rocket);
  FIELD(Ref<Area>, rocketArea);
  FIELD(Ref<Object>, rocketTarget);
  FIELD(Ref<Object>, rocketOnSky);
  FIELD(Ref<Object>, rocketContainer);
  FIELD(Ref<Object>, rocketFire);

  FIELD(Ref<DraggableObject>, moon);
  FIELD(Ref<Area>, moonArea);
  FIELD(Ref<ProgressBar>, progressBar);

  FIELD(Sound, ghostJumpScareSound);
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
  // The scenery steps as the road's markings and the dust do; the riders, who cover more of the
  // screen, half as often, on every other one of those frames. The ghost, the largest of all and
  // drifting slowly, on every third: its float and its reach read as well in fewer steps.
  SteppedMotion sceneryMotion{kSceneryStepsASecond};
  SteppedMotion ridersMotion{kSceneryStepsASecond / 2};
  SteppedMotion ghostMotion{kSceneryStepsASecond / 3};
  int actionCount = 0;
  bool hasResult = false;
  bool playingEffect = false;
};

REGISTER_COMPONENT(ChasingGhost);
REGISTER_COMPONENT(DesertRide);
REGISTER_COMPONENT(Level009);

}  // namespace quandrel::level009
