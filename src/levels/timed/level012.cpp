// She hides from a man with a club, and she has to let some wind go. Eight things of the room let
// her do it without a sound; the bar is how long she can hold it in.
#include "components/scrollable_object.h"
#include "engine/tween/prepared_tween.h"
#include "levels/kit/fart_cloud.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/muffler.h"
#include "levels/kit/pressure_bar.h"
#include "levels/kit/progress_bar.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level012 {

NAMED_ENUM(FartItemType, TrashBin, Pant, Bottle, WaterTree, YogaBall, Tree, Poster, Fan);

constexpr float kBreather = 1;       // seconds the bar holds after a right item
constexpr float kPatrolX = 255;      // the ends of his beat
constexpr float kPatrolSeconds = 2;  // from one end to the other
constexpr float kFigureSteps = 10;   // a second: enough for creeping and fidgeting, and cheap
constexpr float kIntroSeconds = 3.5f;
constexpr float kRunOffX = 1500;         // out of sight on the widest screen
constexpr float kRunSpeed = 750;         // slow enough to be seen going
constexpr float kCatFaintDegrees = 180;  // belly up, on the arm of the sofa
constexpr float kLockerRemarkSeconds = 2.5f;

class Level012 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    for (const Muffler<FartItemType>& muffler : mufflers)
      itemCompleteList.Add(muffler.type, muffler.hint);
    itemCompleteList.Add(FartItemType::Poster, "lv12_hint_07");
    itemCompleteList.Add(FartItemType::Fan, "lv12_hint_08");
    thingCount = static_cast<int>(itemCompleteList.Entries().size());
    fartBar->onFull.Add(this, [this] { HeldTooLong(); });
    fartBar->onAlarm.Add(this, [this] { CantHoldIt(); });
    for (const Ref<DraggableObject>& item : pickUps)
      item->OnStartDrag.Add(this, [this] { sounds.Play(pickItemSound); });
    dgTrashBin->OnStartDrag.Add(this, [this] { TurnOffLayerTrashbin(); });
    dgTrashBin->OnReturnToStartPos.Add(this, [this] { TurnOnLayerTrashbin(); });
    WarnOnPickUp(this, dgFerfume, remark, "lv12_warn_perfume");
    WarnOnPickUp(this, dgTrumpet, remark, "lv12_warn_trumpet");
    StartRoutine(StepFigures(
        kFigureSteps, [this, figures = ScaleEach({girlAnim, killerAnim, catAnim})](float scale) {
          figures(scale);
          patrol.SetTimeScale(scale);
        }));
  }

  // The bar is hers alone, but it only counts once the level is under way.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    Say(remark, "lv12_intro", kIntroSeconds);
    SetRoutines();
  }

  void ShowHint() override {
    if (HasResult()) return;
    ShowHintText(itemCompleteList.RandomHint());
  }

  void ForceWin() override {
    Level::ForceWin();
    GameplayManager::Instance()->StopCountDown();
    canDraggable = false;
    ticking.Stop();
    fartBar->Hold();
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await StartWinAnim();
  }

  Routine ShowLoseEffect() override { co_await StartLoseAnim(); }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  void SetRoutines() {
    SetCoolDownFart();
    for (const Muffler<FartItemType>& muffler : mufflers) Watch(WaitMufflerAreaGirl(muffler));
    Watch(WaitPosterAreaGirl(), WaitInteractFan(), WaitInteractLocker(), WaitPerfumeAreaGirl(),
          WaitTrumpetAreaGirl());
    StartAnimPatrolRightKiller();
  }

  // The bar

  // Each right item gives her a breather and starts her count again; the last ends it.
  void SetCoolDownFart() {
    stateAnimGirlRoutine.Stop();
    ticking.Stop();
    if (itemCompleteList.Empty() || HasResult()) return fartBar->Stop();
    stateAnimGirlRoutine = StartRoutine(CoolDownChangeAnimGirl());
    fartBar->DrainThenRestart(kBreather);
  }

  Routine CoolDownChangeAnimGirl() {
    girlAnim->SetAnimation("idle");
    co_await Seconds(4);
    girlAnim->SetAnimation("idle1");
    co_await Seconds(3);
    girlAnim->SetAnimation("idle2");
  }

  // The bar has turned red: she says so, and a clock ticks until she is helped.
  void CantHoldIt() {
    if (HasResult()) return;
    Say(remark, "lv12_cant_hold", 1.5f);
    ticking.Stop();
    ticking = sounds.Loop(tickingSound);
  }

  void HeldTooLong() {
    if (_lose || HasResult()) return;
    canDraggable = false;
    ticking.Stop();
    stateAnimGirlRoutine.Stop();
    girlAnim->SetAnimation("idle_fart");
    longCloud->LetGo();
    CatSmellsIt();
    _lose = true;
  }

  // The right things

  bool DroppedOnGirl(const Ref<DraggableObject>& item) const {
    return canDraggable && DroppedOn(item, girlArea);
  }

  Routine WaitMufflerAreaGirl(Muffler<FartItemType> muffler) {
    co_await Until([&] { return DroppedOnGirl(muffler.item); });
    LogFinishAction(muffler.step, StepType::Key_Step);
    canDraggable = false;
    itemCompleteList.TickOff(muffler.type);
    muffler.doing->Show();
    sounds.Play(muffler.noise);
    HeShrugsItOff();
    muffler.item->SetInteractable(false);
    muffler.item->Hide();
    if (muffler.type == FartItemType::TrashBin) trashBigLayer->Hide();
    SetCoolDownFart();
    co_await StartAnimFartGirl();
    muffler.doing->Hide();
    muffler.done->Show();
    ItemDone();
  }

  Routine StartAnimFartGirl() {
    girlAnim->SetAnimation("idle_fart");
    co_await Seconds(0.5f);
    puffCloud->Puff();
    girlAnim->SetAnimation("relief");
    CatSmellsIt();
    co_await Seconds(0.5f);
    girlAnim->SetAnimation("idle");
  }

  Routine WaitPosterAreaGirl() {
    co_await Until([this] { return DroppedOnGirl(dgPoster); });
    LogFinishAction("poster_yoga", StepType::Key_Step);
    canDraggable = false;
    itemCompleteList.TickOff(FartItemType::Poster);
    dgPoster->SetInteractable(false);
    dgPoster->Hide();
    poseNoise->Show();
    sounds.Play(poseSound);
    HeShrugsItOff();
    SetCoolDownFart();
    girlAnim->SetAnimation("idle_pose2");
    co_await Seconds(0.5f);
    poseCloud->Puff();
    CatSmellsIt();
    co_await Seconds(0.8f);
    poseNoise->Hide();
    posterRolled->Show();
    girlAnim->SetAnimation("idle");
    ItemDone();
  }

  Routine WaitInteractFan() {
    co_await Until([this] { return fanTouch->isDoubleTap() && canDraggable && !hasUseFan; });
    LogFinishAction("fan", StepType::Key_Step);
    StartRoutine(StartFanAnim());
  }

  Routine StartFanAnim() {
    canDraggable = false;
    hasUseFan = true;
    fanTouch->SetInteractable(false);
    itemCompleteList.TickOff(FartItemType::Fan);
    sounds.Play(soundFan);
    windTween1->Show();
    fanNoise->Show();
    HeShrugsItOff();
    fanTween1->Get<PreparedTween>()->Play();
    girlAnim->SetAnimation("relief");
    fanCloud->Puff();
    CatSmellsIt();
    SetCoolDownFart();
    co_await Seconds(1);
    girlAnim->SetAnimation("idle");
    fanTween1->Get<PreparedTween>()->Pause();
    windTween1->Hide();
    fanNoise->Hide();
    ItemDone();
  }

  // Something made a noise, but only that: he stops, looks round, shrugs and walks on.
  void HeShrugsItOff() {
    patrol.Pause();
    killerAnim->SetAnimation("shrug", false);
    killRectTransform->SetScale(Vec2{-hisWay, 1});  // turns away from her, puzzled
    puzzledMark->SetScale(Vec2{-hisWay, 1});        // so that it reads the right way round
    Pop(puzzledMark);
    glance.Kill();
    glance = After(kBreather, [this] {
      puzzledMark->Hide();
      killRectTransform->SetScale(Vec2{hisWay, 1});
      if (HasResult() || itemCompleteList.Empty()) return;
      killerAnim->SetAnimation("move");
      patrol.Play();
    });
  }

  static void Pop(const Ref<Object>& mark) {
    mark->Show();
    const Ref<PreparedTween> pop = mark->Get<PreparedTween>();
    pop->Kill();  // from the size it has now, which may be turned round
    pop->Play();
  }

  // He never hears it, but the cat on the sofa always knows.
  void CatSmellsIt() {
    catAnim->SetAnimation("react");
    catNap.Kill();
    catNap = After(1.2f, [this] { catAnim->SetAnimation(HasResult() ? "scared" : "sleep"); });
  }

  // Each right thing ends the same way, so that it can be told from a wrong one: a tick and her
  // "Phew!" over her, and one more mark on the bar at the top.
  void ItemDone() {
    progressBar->ShowDone(thingCount - static_cast<int>(itemCompleteList.Entries().size()),
                          thingCount);
    Pop(doneMark);
    doneMarkAway.Kill();
    doneMarkAway = After(kBreather, [this] { doneMark->Hide(); });
    Say(remark, "lv12_phew", kBreather);
    if (itemCompleteList.Empty()) {
      _win = true;
    } else {
      canDraggable = true;
    }
  }

  // The locker and the traps

  Routine WaitInteractLocker() {
    co_await Until([this] {
      return canDraggable &&
             DoubleTappedOrSlid(lockerTouch, lockerScroll, leftLockerTarget, rightLockerTarget);
    });
    LogFinishAction("open_locker", StepType::Normal_Step);
    sounds.Play(lockerOpenSound);
    lockerScroll->Hide();
    lockerClosed->Hide();
    lockerPerfumeLayer->Show();
    perfumeLayer->Show();
    // What is in it is no help, and she says so before it can be tried.
    Say(remark, "lv12_locker_perfume", kLockerRemarkSeconds);
  }

  void StopTheBarForTrap() {
    canDraggable = false;
    ticking.Stop();
    stateAnimGirlRoutine.Stop();
    fartBar->Stop();
  }

  Routine WaitPerfumeAreaGirl() {
    co_await Until([this] { return DroppedOnGirl(dgFerfume); });
    LogFinishAction("perfume", StepType::Wrong_Step);
    StopTheBarForTrap();
    dgFerfume->SetInteractable(false);
    dgFerfume->Hide();
    perfumeTween1->Show();
    sounds.Play(soundPerfume);
    co_await Seconds(1.2f);
    perfumeTween1->Hide();
    girlAnim->SetAnimation("idle_fart");
    perfumeCloud->LetGo();
    CatSmellsIt();
    co_await Seconds(1);
    _lose = true;
  }

  Routine WaitTrumpetAreaGirl() {
    co_await Until([this] { return DroppedOnGirl(dgTrumpet); });
    LogFinishAction("trumpet", StepType::Wrong_Step);
    StopTheBarForTrap();
    dgTrumpet->SetInteractable(false);
    dgTrumpet->Hide();
    trumpetTween1->Show();
    girlAnim->SetAnimation("idle_fart");
    puffCloud->Puff();
    sounds.Play(soundTrumpet);
    co_await Seconds(2.2f);
    girlAnim->SetAnimation("idle");
    trumpetTween1->Hide();
    _lose = true;
  }

  void TurnOffLayerTrashbin() {
    dgTrashBin->SetAlpha(1);
    trashBigLayer->Hide();
  }

  void TurnOnLayerTrashbin() {
    dgTrashBin->SetAlpha(0);
    trashBigLayer->Show();
  }

  // His beat, back and forth in front of her hiding place

  void StartAnimPatrolRightKiller() {
    hisWay = 1;
    killRectTransform->SetScale(Vec2{1, 1});
    killerAnim->SetAnimation("move");
    patrol = MoveAnchoredX(killRectTransform, kPatrolX, kPatrolSeconds)
                 .SetEase(Ease::Linear)
                 .OnComplete([this] { StartAnimPatrolLeftKiller(); });
  }

  void StartAnimPatrolLeftKiller() {
    hisWay = -1;
    killRectTransform->SetScale(Vec2{-1, 1});
    patrol = MoveAnchoredX(killRectTransform, -kPatrolX, kPatrolSeconds)
                 .SetEase(Ease::Linear)
                 .OnComplete([this] { StartAnimPatrolRightKiller(); });
  }

  // Endings

  // One beat after the last right thing, whichever it was: the police come, he looks round at
  // their lights, cries out and runs off where she can see him go, and at last she lets go.
  Routine StartWinAnim() {
    canDraggable = false;
    ticking.Stop();
    glance.Kill();
    patrol.Kill();
    puzzledMark->Hide();
    killerAnim->SetAnimation("idle");
    co_await Seconds(0.5f);
    sounds.Play(soundPolice);
    StartRoutine(StartLightPolice());
    killerAnim->SetAnimation("freeze", false);
    co_await Seconds(1);
    sounds.Play(soundShout);
    const float x = killRectTransform->LocalPosition().x;
    const float way = x >= 0 ? 1.f : -1.f;  // the nearer side
    killRectTransform->SetScale(Vec2{way, 1});
    killerAnim->SetAnimation("run");
    patrol = MoveAnchoredX(killRectTransform, way * kRunOffX, (kRunOffX - way * x) / kRunSpeed)
                 .SetEase(Ease::Linear);
    co_await Seconds(1.2f);
    girlAnim->SetAnimation("bliss");
    longCloud->LetGo();
    sounds.Play(soundHerLaugh);
    catAnim->SetAnimation("react", false);
    catNap.Kill();
    co_await Seconds(0.8f);
    // and the cat, who smelt every one of them, keels over at this
    catAnim->SetAnimation("sleep");
    catNap = RotateLocal(catBody, kCatFaintDegrees, 0.3f).SetEase(Ease::OutBounce);
    co_await Seconds(1);
  }

  // The lights of the car outside, red and blue in turn through the window.
  Routine StartLightPolice() {
    while (true) {
      for (const Ref<Object>& light : {redLightPolice, blueLightPolice}) {
        Fade(light, 1, 0.2f);
        co_await Seconds(0.5f);
        light->SetAlpha(0);
      }
    }
  }

  // He hears it, turns and sees the cloud; she is caught. Nothing worse is shown.
  Routine StartLoseAnim() {
    canDraggable = false;
    ticking.Stop();
    glance.Kill();
    patrol.Kill();
    const bool onHerRight = killRectTransform->Position().x >= girlArea->Position().x;
    killRectTransform->SetScale(Vec2{onHerRight ? -1.f : 1.f, 1});
    killerAnim->SetAnimation("detect");
    co_await Seconds(1);
    containerBloodhand->Show();
    Fade(containerBloodhand, 1, 0.3f);
    girlAnim->SetAnimation("caught");
    sounds.Play(soundScream);
    co_await Seconds(1.3f);
    sounds.Play(soundLaugh);
    co_await Seconds(1);
  }

  FIELD(std::vector<Muffler<FartItemType>>, mufflers);
  FIELD(Refs<DraggableObject>, pickUps);
  FIELD(Ref<PressureBar>, fartBar);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<SkeletalUIAnimationController>, girlAnim);
  FIELD(Ref<SkeletalUIAnimationController>, killerAnim);
  FIELD(Ref<SkeletalUIAnimationController>, catAnim);
  FIELD(Ref<Object>, catBody);
  FIELD(Ref<Object>, killRectTransform);
  FIELD(Ref<LevelDialog>, remark);
  FIELD(Ref<ProgressBar>, progressBar);
  FIELD(Ref<Object>, doneMark);
  FIELD(Ref<Object>, puzzledMark);

  FIELD(Ref<DraggableObject>, dgTrashBin);
  FIELD(Ref<Object>, trashBigLayer);
  FIELD(Ref<DraggableObject>, dgPoster);
  FIELD(Ref<Object>, posterRolled);
  FIELD(Ref<DraggableObject>, dgFerfume);
  FIELD(Ref<DraggableObject>, dgTrumpet);

  FIELD(Ref<TouchableObject>, fanTouch);
  FIELD(Ref<Object>, fanTween1);
  FIELD(Ref<Object>, windTween1);
  FIELD(Ref<TouchableObject>, lockerTouch);
  FIELD(Ref<ScrollableObject>, lockerScroll);
  FIELD(Ref<Object>, leftLockerTarget);
  FIELD(Ref<Object>, rightLockerTarget);
  FIELD(Ref<Object>, lockerClosed);
  FIELD(Ref<Object>, lockerPerfumeLayer);
  FIELD(Ref<Object>, perfumeLayer);
  FIELD(Ref<Object>, perfumeTween1);
  FIELD(Ref<Object>, trumpetTween1);
  FIELD(Ref<Object>, poseNoise);
  FIELD(Ref<Object>, fanNoise);

  FIELD(Ref<FartCloud>, puffCloud);
  FIELD(Ref<FartCloud>, poseCloud);
  FIELD(Ref<FartCloud>, fanCloud);
  FIELD(Ref<FartCloud>, longCloud);
  FIELD(Ref<FartCloud>, perfumeCloud);
  FIELD(Ref<Object>, redLightPolice);
  FIELD(Ref<Object>, blueLightPolice);
  FIELD(Ref<Object>, containerBloodhand);

  FIELD(Sound, pickItemSound);
  FIELD(Sound, lockerOpenSound);
  FIELD(Sound, soundPolice);
  FIELD(Sound, soundLaugh);
  FIELD(Sound, soundPerfume);
  FIELD(Sound, soundFan);
  FIELD(Sound, soundScream);
  FIELD(Sound, soundTrumpet);
  FIELD(Sound, poseSound);
  FIELD(Sound, tickingSound);
  FIELD(Sound, soundShout);
  FIELD(Sound, soundHerLaugh);

  ToDoList<FartItemType> itemCompleteList;
  LevelSounds sounds;
  RoutineHandle stateAnimGirlRoutine;
  Tween patrol;
  Tween catNap;
  Tween glance;
  Tween doneMarkAway;
  SfxHandle ticking;
  int thingCount = 0;
  float hisWay = 1;  // the way he faces on his beat
  bool canDraggable = true;
  bool hasUseFan = false;
};

REGISTER_COMPONENT(Level012);

}  // namespace quandrel::level012
