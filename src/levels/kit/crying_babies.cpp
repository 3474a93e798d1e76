/*
 * Runs a room in which each baby is watched against each place at once, one routine per pair, and
 * the first pair to meet settles the baby there. Settling turns off the baby's interaction and
 * marks the place as taken, which keeps both out of later matches. Each placing ticks its key off
 * hintKeys, and an empty list wins the level.
 */
#include "levels/kit/crying_babies.h"

#include "engine/base/random.h"
#include "levels/kit/figure_steps.h"
#include "shell/localization/localize_text.h"

namespace quandrel {

REGISTER_COMPONENT(CryingBaby);

void CryingBaby::SettleOn(Ref<Node> seat) {
  draggable->SetInteractable(false);
  draggable->SetParent(seat);
  draggable->SetLocalPosition({0, 0});
  draggable->SetScale(1);
  draggable->SetLocalRotation(0);
  cry->Hide();
  smile->Show();
}

BabyRoomLevel::BabyRoomLevel(std::string hintPrefix, std::initializer_list<const char*> steps,
                             StepType placeStep)
    : _hintPrefix(std::move(hintPrefix)), _placeStep(placeStep) {
  for (const char* step : steps) hintKeys.Add(_hintPrefix + step, _hintPrefix + step);
}

void BabyRoomLevel::Initialize() {
  Level::Initialize();
  GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(Data().ObjectiveLocalizeKey);
  Watch(WaitForRemote());
  WatchBabies();
  // Those in the room, the babies and the vacuum cleaner on its rounds move on a few frames a
  // second, so that a still room is not drawn every frame.
  Refs<SkeletalUIAnimationController> figures = steppedFigures;
  for (const Ref<CryingBaby>& baby : babies)
    figures.push_back(baby->Crying()->Get<SkeletalUIAnimationController>());
  // The tween is looked up at each step, so rounds that VacuumMove starts later are stepped as
  // well.
  StartRoutine(StepFigures(kFigureSteps, [this, steps = ScaleEach(figures)](float scale) {
    steps(scale);
    _vacuumRounds.SetTimeScale(scale);
  }));
}

Routine BabyRoomLevel::WaitForWin() {
  co_await Until([this] { return _forceWin || hintKeys.Empty(); });
}

Routine BabyRoomLevel::ShowWinEffect() {
  // A skip leaves keys on the list, so it ends without the pause.
  if (!hintKeys.Empty()) co_return;
  co_await Seconds(1.5f);
}

Routine BabyRoomLevel::WaitForRemote() {
  co_await Until([this] { return remote->isTap(); });
  sounds.Play(remoteSound);
  tvOff->Hide();
  tvOn->Show();
  LogFinishAction("turn_tv_on", StepType::Normal_Step);
}

void BabyRoomLevel::WatchBabies() {
  for (const Ref<CryingBaby>& baby : babies) {
    const Ref<DraggableObject> carried = baby->Draggable();
    carried->OnStartDrag.Add(this,
                             [this, carried] { carried->SetParent(babiesContainer->Parent()); });
    carried->OnStopDrag.Add(this, [this, carried] {
      // A baby that was seated while held is no longer interactable, and must stay on its seat
      // when the pointer lets go.
      if (carried->Interactable()) carried->SetParent(babiesContainer);
    });
    for (size_t place = 0; place < targets.size(); ++place)
      StartRoutine(WaitForDragBaby(baby, place));
  }
  sounds.Play(babiesCry);
}

Routine BabyRoomLevel::WaitForDragBaby(Ref<CryingBaby> baby, size_t place) {
  // This reference is held across the wait, so targets must not grow or shrink while watchers run.
  BabyPlace& target = targets[place];
  const Ref<DraggableObject> carried = baby->Draggable();
  // The place takes the baby while it is still being dragged, as soon as its position enters the
  // area. No release is needed.
  co_await Until([&] {
    return target.containBaby || (carried->Interactable() && carried->IsDragging() &&
                                  target.area->IsActiveInHierarchy() && Over(carried, target.area));
  });
  // Another baby got here first, so this watcher has nothing left to do.
  if (target.containBaby) co_return;
  target.containBaby = true;
  if (target.beforeContainBaby) target.beforeContainBaby->Hide();
  if (target.afterContainBaby) target.afterContainBaby->Show();
  baby->SettleOn(target.container);
  PlayBabyLaugh();
  sounds.Play(target.sound);
  TryRemoveHint(_hintPrefix + target.name);
  LogFinishAction(target.name, _placeStep);
}

Routine BabyRoomLevel::VacuumMove() {
  co_await MoveLocal(vacuum, vacuumTargets[0]->LocalPosition(), 2).SetEase(Ease::InOutQuad);
  Tween rounds = Sequence();
  for (size_t stop = 1; stop <= vacuumTargets.size(); ++stop) {
    // The remainder brings the last leg back to stop 0: three stops give 1, 2, 0. The loop can
    // then restart without a jump.
    const Vec2 next = vacuumTargets[stop % vacuumTargets.size()]->LocalPosition();
    rounds.Append(MoveLocal(vacuum, next, 2).SetEase(Ease::InOutQuad));
  }
  rounds.SetLoops(kEndless, LoopType::Restart);
  _vacuumRounds = rounds;
}

void BabyRoomLevel::PlayBabyLaugh() { sounds.Play(Random::Pick(babyLaughSounds)); }

void BabyRoomLevel::TryRemoveHint(const std::string& key) {
  if (hintKeys.Contains(key)) hintKeys.TickOff(key);
}

}  // namespace quandrel
