// She has fallen down the old harbour well, and the only way out is a ladder of whatever the quay
// can spare, wedged across the shaft one rung at a time. Much of it has to be won first: from the
// captain, the octopus, the gull, the chest and the neighbour in her shower. A raw tentacle will
// not stay a rung.
#include <optional>

#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/progress_bar.h"
#include "levels/kit/rung_ladder.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level077 {

// One rung: the thing the player brings, and how it looks wedged in the shaft.
struct Level077_LadderObject {
  FIELD(Ref<Object>, renderOnLadder);
  FIELD(Ref<DraggableObject>, draggableObject);
  FIELD(std::string, hintKey);
  FIELD(std::string, logAction);
};

constexpr float kFigureSteps = 20;  // a second: smooth enough for an idle loop, and cheap

class Level077 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The woman in the shower moves on a few frames a second.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, steppedLoops)));
    ladder.emplace(ladderSteps, girlTransform, girlAnimator, girlClimb, girlIdle);
    key->OnStartDrag.Add(this, [this] { PickUpKey(); });
    bottle->OnStartDrag.Add(this, [this] { PickUpBottle(); });
    fish->OnStartDrag.Add(this, [this] { StartRoutine(PickUpFish()); });
    bread->OnStartDrag.Add(this, [this] { PickUpBread(); });
    hook->OnStartDrag.Add(this, [this] { PickUpHook(); });
    WarnOnPickUp(this, tentacle, girlDialog, "lv77_dialog_raw_tentacle",
                 [this] { return !cookedTentacle && !hasResult; });
    Watch(WaitForUncookedTentacle(), WaitForHook(), WaitForAnchor(), WaitForGrill(),
          WaitForOpenChest(), WaitForUmbrella(), WaitForOpenWindow(), WaitForFertilizer());
    for (const Level077_LadderObject& rung : ladderObjects) Watch(WaitForObject(rung));
    StartRoutine(PlaySound());
    progressBar->ShowDone(0, RungCount());
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    sounds.Play(winSound);
    co_await ClimbOut();
    win->Show();
    co_await Seconds(1.25f);
    sounds.Play(girlLaughSound);
    girlAnimator->SetAnimation(girlLaugh);
    co_await Seconds(2);
  }

  Routine ShowLoseEffect() override { co_await Seconds(2); }

  // The wood is wedged in under the pearl's rung, so it is not offered before the pearl.
  void ShowHint() override {
    ToDoList<std::string> due = hintKeys;
    if (due.Contains("lv77_hint_pearl")) due.TickOff("lv77_hint_wood_piece");
    ShowHintText(due.RandomHint(lastHintKey));
  }

  // A skip decides the level as the last rung would: nothing climbs, cooks or grabs after it.
  void ForceWin() override {
    Level::ForceWin();
    hasResult = true;
  }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  // From the top rung she climbs over the rim, within the second before the cheer.
  Routine ClimbOut() {
    girlAnimator->SetAnimation(girlClimb);
    Tweener::KillTweens(girlTransform);
    co_await Move(girlTransform, girlOutTarget->Position(), 1).SetEase(Ease::InOutSine);
  }

  int RungCount() const { return std::ssize(ladderObjects); }

  void TryRemoveHint(const std::string& hintKey) {
    if (!hintKeys.Contains(hintKey)) return;
    hintKeys.TickOff(hintKey);
    CheckWin();
  }

  void CheckWin() {
    if (!hintKeys.Empty()) return;
    hasResult = true;
    _win = true;
  }

  void PlayGruntSound() {
    if (gruntSounds.empty()) return;
    sounds.Play(gruntSounds[gruntSoundIndex]);
    gruntSoundIndex = (gruntSoundIndex + 1) % gruntSounds.size();
  }

  Routine PlaySound() {
    sounds.Play(seaSound);
    co_await Seconds(1);
    sounds.Play(helpSound);
    sounds.Play(monsterSound);
    Say(girlDialog, "lv77_dialog_help", 3);
  }

  // The ladder

  Routine WaitForObject(Level077_LadderObject rung) {
    co_await Until([&] { return !hasResult && HeldOver(rung.draggableObject, ladderArea); });
    if (rung.logAction == "tentacle" && !cookedTentacle) co_return;  // the trap takes it
    TryRemoveHint(rung.hintKey);
    LogFinishAction(rung.logAction, StepType::Key_Step);
    rung.draggableObject->Hide();
    ladder->Place(rung.renderOnLadder);
    sounds.Play(rungSound);
    progressBar->ShowDone(ladder->Placed(), RungCount());
    co_await NextFrame();
    co_await ladder->Climb(*this, rung.renderOnLadder, [this] { PlayGruntSound(); });
  }

  // The trap

  Routine WaitForUncookedTentacle() {
    co_await Until(
        [this] { return !hasResult && !cookedTentacle && HeldOver(tentacle, ladderArea); });
    LogFinishAction("take_uncooked_tentacle", StepType::Wrong_Step);
    hasResult = true;
    _lose = true;
    tentacle->Hide();
    girlAnimator->Hide();
    uncookedTentacleAnimation->SetPosition(girlTransform->Position());
    uncookedTentacleAnimation->Show();
    sounds.Play(tentacleGrabSound);
  }

  // Side steps

  Routine WaitForHook() {
    co_await Until([this] { return !hasResult && DoubleTappedOrSwiped(captain); });
    LogFinishAction("tap_captain", StepType::Normal_Step);
    sounds.Play(interactSound);
    captain->Hide();
    captainArmBefore->Hide();
    captainArmAfter->Show();
  }

  Routine WaitForAnchor() {
    co_await Until([this] { return !hasResult && DoubleTappedOrSwiped(chain); });
    LogFinishAction("pull_chain", StepType::Normal_Step);
    chain->Hide();
    pullChainAnimation->Show();
    sounds.Play(chainSound);
    co_await Seconds(0.5f);
    anchor->SetInteractable(true);
  }

  Routine WaitForGrill() {
    co_await Until([this] { return !hasResult && HeldOver(grill, tentacleArea); });
    LogFinishAction("grill_cook_tentacle", StepType::Normal_Step);
    cookedTentacle = true;
    grill->SetInteractable(false);
    cookTentacleAnimation->Show();
    sounds.Play(sizzleSound);
    tentacle->SetInteractable(false);
    co_await Seconds(3);
    tentacle->SetInteractable(true);
  }

  Routine WaitForOpenChest() {
    co_await Until([this] { return !hasResult && HeldOver(key, chestArea); });
    LogFinishAction("key_open_chest", StepType::Normal_Step);
    key->Hide();
    openChestAnimation->Show();
    co_await Seconds(1.2f);
    pearl->Show();

    co_await Until([this] { return !pearl->IsActiveSelf(); });
    co_await Until([this] { return !hasResult && HeldOver(hammer, chestArea); });
    LogFinishAction("hammer_break_chest", StepType::Normal_Step);
    hammer->Hide();
    breakChestAnimation->Show();
  }

  Routine WaitForUmbrella() {
    co_await Until([this] { return !hasResult && DoubleTappedOrSwiped(umbrella); });
    LogFinishAction("close_umbrella", StepType::Normal_Step);
    sounds.Play(closeUmbrellaSound);
    umbrella->Hide();
    umbrellaDraggable->Show();
  }

  Routine WaitForOpenWindow() {
    co_await Until([this] { return !hasResult && DoubleTappedOrSwiped(window); });
    LogFinishAction("open_window", StepType::Normal_Step);
    sounds.Play(openWindowSound);
    window->Hide();
    showerParticle->Play();
    sounds.Play(womanSing);
    shower = sounds.Loop(showerSound);
    showerPipe->OnStartDrag.Add(this, [this] { OnDragShowerPipe(); });
  }

  Routine WaitForFertilizer() {
    co_await Until([this] { return !hasResult && HeldOver(fertilizer, seaWeedArea); });
    LogFinishAction("drag_fertilize", StepType::Normal_Step);
    sounds.Play(fertilizerSound);
    fertilizer->Hide();
    seaweedAnimation->Show();
    co_await Seconds(1);
    seaweed->SetInteractable(true);
  }

  // Pick-ups: each answers the first time its thing is taken.

  void OnDragShowerPipe() {
    if (std::exchange(removeShowerPipe, true)) return;
    LogFinishAction("take_shower_pipe", StepType::Normal_Step);
    showerWoman->Hide();
    angryWoman->Show();
    sounds.Play(womanScreamSound);
    showerPipeRenderBefore->Hide();
    showerPipeRenderAfter->Show();
    showerParticle->Stop();
    shower.Stop();
  }

  // Logs the step, and takes the thing out of where it was kept, the first time it is picked up.
  bool FirstPickUp(bool& taken, Ref<DraggableObject> thing, const std::string& step) {
    if (std::exchange(taken, true)) return false;
    LogFinishAction(step, StepType::Normal_Step);
    sounds.Play(interactSound);
    thing->SetParent(girlTransform->Parent());
    return true;
  }

  void PickUpKey() { FirstPickUp(removeKey, key, "get_key"); }

  void PickUpBottle() {
    if (!FirstPickUp(removeBottle, bottle, "get_bottle")) return;
    octopusBottle->Hide();
    bottleRender->Show();
  }

  void PickUpBread() {
    if (!FirstPickUp(removeBread, bread, "get_bread")) return;
    breadRender->Show();
    breadPosterBefore->Hide();
    breadPosterAfter->Show();
  }

  void PickUpHook() {
    if (std::exchange(removeHook, true)) return;
    sounds.Play(captainSound);
  }

  // The gull lets go of its fish, squawks, and a moment later flies off. The wait is in real
  // time, and ends with the level.
  Routine PickUpFish() {
    if (!FirstPickUp(removeFish, fish, "get_fish")) co_return;
    fishRender->Show();
    birdAnimator->SetAnimation(birdWithoutFish, false);
    sounds.Play(birdSound);
    co_await RealSeconds(0.5f);
    birdAnimator->SetAnimation(birdFly);
    birdFlyAnimation->Show();
  }

  FIELD(std::vector<Level077_LadderObject>, ladderObjects);
  FIELD(Refs<Object>, ladderSteps);  // the places of the rungs, from the bottom up
  FIELD(Ref<ProgressBar>, progressBar);
  FIELD(Ref<LevelDialog>, girlDialog);

  FIELD(Ref<DraggableObject>, tentacle);
  FIELD(Ref<DraggableObject>, grill);
  FIELD(Ref<DraggableObject>, key);
  FIELD(Ref<DraggableObject>, hammer);
  FIELD(Ref<DraggableObject>, fertilizer);
  FIELD(Ref<DraggableObject>, anchor);
  FIELD(Ref<DraggableObject>, seaweed);
  FIELD(Ref<DraggableObject>, pearl);
  FIELD(Ref<DraggableObject>, showerPipe);
  FIELD(Ref<DraggableObject>, umbrellaDraggable);
  FIELD(Ref<DraggableObject>, bottle);
  FIELD(Ref<DraggableObject>, fish);
  FIELD(Ref<DraggableObject>, bread);
  FIELD(Ref<DraggableObject>, hook);

  FIELD(Ref<TouchableObject>, captain);
  FIELD(Ref<TouchableObject>, chain);
  FIELD(Ref<TouchableObject>, umbrella);
  FIELD(Ref<TouchableObject>, window);

  FIELD(Ref<Area>, ladderArea);
  FIELD(Ref<Area>, tentacleArea);
  FIELD(Ref<Area>, chestArea);
  FIELD(Ref<Area>, seaWeedArea);

  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, birdAnimator);
  FIELD(std::string, girlIdle);
  FIELD(std::string, girlClimb);
  FIELD(std::string, girlLaugh);
  FIELD(std::string, birdWithoutFish);
  FIELD(std::string, birdFly);
  FIELD(Ref<Object>, girlTransform);
  FIELD(Ref<Object>, girlOutTarget);  // on the rim of the well, where she stands once out

  FIELD(Ref<Object>, win);
  FIELD(Ref<Object>, captainArmBefore);
  FIELD(Ref<Object>, captainArmAfter);
  FIELD(Ref<Object>, pullChainAnimation);
  FIELD(Ref<Object>, octopusBottle);
  FIELD(Ref<Object>, bottleRender);
  FIELD(Ref<Object>, cookTentacleAnimation);
  FIELD(Ref<Object>, uncookedTentacleAnimation);
  FIELD(Ref<Object>, openChestAnimation);
  FIELD(Ref<Object>, breakChestAnimation);
  FIELD(Ref<Object>, showerWoman);
  FIELD(Ref<Object>, angryWoman);
  FIELD(Ref<Object>, showerPipeRenderBefore);
  FIELD(Ref<Object>, showerPipeRenderAfter);
  FIELD(Ref<Object>, seaweedAnimation);
  FIELD(Ref<Object>, fishRender);
  FIELD(Ref<Object>, birdFlyAnimation);
  FIELD(Ref<Object>, breadPosterBefore);
  FIELD(Ref<Object>, breadPosterAfter);
  FIELD(Ref<Object>, breadRender);
  FIELD(Ref<ParticleEffect>, showerParticle);

  FIELD(Sound, interactSound);
  FIELD(Sound, closeUmbrellaSound);
  FIELD(Sound, openWindowSound);
  FIELD(Sound, womanSing);
  FIELD(Sound, womanScreamSound);
  FIELD(Sound, showerSound);
  FIELD(Sound, birdSound);
  FIELD(Sound, winSound);
  FIELD(Sound, fertilizerSound);
  FIELD(Sound, seaSound);
  FIELD(Sound, captainSound);
  FIELD(Sound, girlLaughSound);
  FIELD(Sound, helpSound);
  FIELD(Sound, monsterSound);
  FIELD(Sound, rungSound);
  FIELD(Sound, chainSound);
  FIELD(Sound, sizzleSound);
  FIELD(Sound, tentacleGrabSound);
  FIELD(std::vector<Sound>, gruntSounds);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<Object>, steppedLoops);  // what stirs in the water, on the figures' steps

  ToDoList<std::string> hintKeys{
      {"lv77_hint_umbrella", "lv77_hint_umbrella"},
      {"lv77_hint_shower_pipe", "lv77_hint_shower_pipe"},
      {"lv77_hint_bread", "lv77_hint_bread"},
      {"lv77_hint_seaweed", "lv77_hint_seaweed"},
      {"lv77_hint_fish", "lv77_hint_fish"},
      {"lv77_hint_railing", "lv77_hint_railing"},
      {"lv77_hint_pearl", "lv77_hint_pearl"},
      {"lv77_hint_wood_piece", "lv77_hint_wood_piece"},
      {"lv77_hint_bottle", "lv77_hint_bottle"},
      {"lv77_hint_hook", "lv77_hint_hook"},
      {"lv77_hint_anchor", "lv77_hint_anchor"},
      {"lv77_hint_tentacle", "lv77_hint_tentacle"},
      {"lv77_hint_rope", "lv77_hint_rope"},
  };
  const std::string lastHintKey = "lv77_hint_default";

  LevelSounds sounds;
  SfxHandle shower;
  size_t gruntSoundIndex = 0;
  std::optional<RungLadder> ladder;  // rungs fill the shaft from the bottom up, in any order
  bool hasResult = false;
  bool cookedTentacle = false;
  bool removeKey = false, removeBottle = false, removeFish = false, removeBread = false,
       removeHook = false, removeShowerPipe = false;
};

REGISTER_COMPONENT(Level077);

}  // namespace quandrel::level077
