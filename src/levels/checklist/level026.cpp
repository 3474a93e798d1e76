// The storm has knocked the aerial over, and the ghost who lives in his television stands in his
// living room until her cooking show is back. The light, the closet, the loft hatch and the aerial
// come first; the doll, the hair stick and a poke at her cost him the evening.
#include <algorithm>

#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level026 {

constexpr float kFigureSteps = 10;  // a second, with the idle effects: smooth enough, and cheap

class Level026 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The man and the static move on the same few frames, and so does the ghost when something
    // happens to her; while she only sulks, the most of what a step draws, on every other one.
    StartRoutine(StepFigures(kFigureSteps, [this, both = ScaleEach(steppedFigures, steppedLoops),
                                            her = ScaleEach({ghostAnimator})](float scale) {
      both(scale);
      if (!Sulking()) her(scale);
    }));
    StartRoutine(
        StepFigures(kFigureSteps / 2, [this, her = ScaleEach({ghostAnimator})](float scale) {
          if (Sulking()) her(scale);
        }));
    Watch(WaitForTurnOnLight(), WaitForDoor(), WaitForCeilingPanel(), WaitForAntenna(),
          WaitForRoomLadder(), WaitForRoofLadder(), AnswerEarlyRemote());
    traps = {StartRoutine(WaitForDoll()), StartRoutine(WaitForTouchGhost()),
             StartRoutine(WaitForHairStick())};
    tvSfx = SoundManager::PlaySfx(tvNoSignalSound, true);
    rainySfx = SoundManager::PlaySfx(rainySound, true);
    rainySfx.SetVolume(0);  // the rain is heard on the roof only
    WarnOnPickUp(this, hairStick, boyDialog, "lv26_dialog_hair_stick");
    hairStick->OnStartDrag.Add(this, [this] { Blush(); });
    hairStick->OnReturnToStartPos.Add(this, [this] { CalmDown(); });
    Say(boyDialog, "lv26_dialog_start", 4);  // she cannot be touched in the dark, nor the doll
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    ghostAnimator->SetAnimation(ghostLookBack);
    co_await Seconds(1);
    ghostAnimator->SetAnimation(ghostHappy);
    PlayOnce(ghostLaughSound);
    Say(ghostDialog, "lv26_dialog_win", 3);
    ghostAnimator->SetParentKeepingLocal(ghostOnTvTarget);  // small, in the picture
    ghostAnimator->SetLocalPosition({0, 0});
    happyScreenEfx->Show();
    co_await Seconds(1);
    boyAnimator->SetAnimation(boyBye);
    Say(boyDialog, "lv26_dialog_bye", 2.5f);
    co_await Seconds(2);
  }

  void ShowHint() override {
    const bool lightOrDoorLeft =
        hintKeys.Contains("lv26_hint_light") || hintKeys.Contains("lv26_hint_door");
    ShowHintText(lightOrDoorLeft ? LightOrDoorHints().RandomHint(lastHintKey)
                                 : hintKeys.FirstHint(lastHintKey));
  }

  // A skip wins at once and calls off a trap that is under way: he is himself again.
  void ForceWin() override {
    Level::ForceWin();
    hasResult = true;
    for (const RoutineHandle& trap : traps) trap.Stop();
    if (!trapSprung) return;
    darkEffect->Stop();
    dateScreenEfx->Hide();
    KillTweens(boyAnimator);
    FadeFigures(1);
    Become(boyHome, boyIdle);
    ghostAnimator->SetAnimation(ghostIdle);
  }

  bool FixedAntenna() const { return !antenna->IsActiveInHierarchy(); }

  bool Sulking() const {
    return ghostAnimator->GetSkeletonGraphic()->CurrentAnimation() == ghostIdle;
  }

 private:
  void OnDeactivate() override {
    tvSfx.Stop();
    rainySfx.Stop();
    oneShots.StopAll();
  }

  void PlayOnce(const Sound& sound) { oneShots.Play(sound); }

  ToDoList<std::string> LightOrDoorHints() const {
    ToDoList<std::string> due = hintKeys;
    for (const char* later : {"lv26_hint_ceiling_panel", "lv26_hint_ladder", "lv26_hint_antenna",
                              "lv26_hint_channel"}) {
      due.TickOff(later);
    }
    return due;
  }

  // Every step but the remote takes a tap or a push the way the thing goes. Once the level is
  // decided none of them plays: a raised aerial could otherwise win behind a trap.
  bool Ready() const { return !hasResult; }
  bool Free() const { return !hasResult && !playingEffect; }

  static bool DraggedUp(Ref<TouchableObject> touch) {
    return touch->isDrag() && touch->lastDragVector.y > 0;
  }

  // The room

  Routine WaitForTurnOnLight() {
    co_await Until([this] { return Ready() && (lightSwitch->isTap() || DraggedUp(lightSwitch)); });
    LogFinishAction("turn_on_light", StepType::Normal_Step);
    hintKeys.TickOff("lv26_hint_light");
    PlayOnce(switchSound);
    lightSwitch->interactable = false;
    lightOn->Show();
    Fade(switchGlow, 0, 0.4f);
    for (const Ref<Image>& shadow : shadows) {
      Fade(shadow, 0, 0.4f).OnComplete([shadow] { shadow->takesHits = false; });
    }
    Say(boyDialog, "lv26_dialog_doll", 4);  // before the doll can be reached
  }

  Routine WaitForDoor() {
    co_await Until([this] {
      return Ready() &&
             (doorTouch->isTap() || doorScroll->Position().x >= doorScrollThreshold->Position().x);
    });
    LogFinishAction("open_door", StepType::Normal_Step);
    hintKeys.TickOff("lv26_hint_door");
    doorTouch->interactable = false;
    doorScroll->SetInteractable(false);
    PlayOnce(openDoorSound);
    co_await Move(doorScroll, doorScroll->RightLimit()->Position(), 1);
  }

  Routine WaitForCeilingPanel() {
    co_await Until([this] {
      return Ready() && (ceilingPanel->isDoubleTap() ||
                         (ceilingPanel->isDrag() && ceilingPanel->lastDragVector.y < 0));
    });
    LogFinishAction("open_ceiling_panel", StepType::Normal_Step);
    hintKeys.TickOff("lv26_hint_ceiling_panel");
    Open(ceilingPanel, ceilingPanelOpen, openCeilingPanelSound);
    Move(roomLadder, ladderTarget->Position(), 0.5f).SetEase(Ease::InOutSine).OnComplete([this] {
      roomLadder->interactable = true;
    });
  }

  // Up the ladder and back

  Routine WaitForRoomLadder() {
    while (!hasResult) {
      co_await Until([this] { return roomLadder->isTap() && Free(); });
      PlayOnce(pickItemSound);
      LogFinishAction("go_roof", StepType::Normal_Step);
      hintKeys.TickOff("lv26_hint_ladder");
      co_await MoveView(containerDownTarget);
    }
  }

  Routine WaitForRoofLadder() {
    while (!hasResult) {
      co_await Until([this] { return roofLadder->isTap() && Free(); });
      PlayOnce(pickItemSound);
      LogFinishAction("go_room", StepType::Normal_Step);
      co_await MoveView(containerUpTarget);
    }
  }

  // A whole trip takes a second, and one begun part of the way through takes less.
  Routine MoveView(Ref<Object> goal) {
    playingEffect = true;
    const float trip = Distance(containerUpTarget->Position(), containerDownTarget->Position());
    const float seconds = std::max(0.25f, Distance(container->Position(), goal->Position()) / trip);
    const bool up = goal == containerDownTarget;
    rainySfx.FadeTo(up ? 1 : 0, seconds - 0.05f);
    if (up) tvSfx.FadeTo(0, seconds - 0.05f);
    if (!up && !FixedAntenna()) tvSfx.FadeTo(1, seconds - 0.05f);
    co_await Move(container, goal->Position(), seconds).SetEase(Ease::InOutSine);
    playingEffect = false;
  }

  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

  // The aerial, and the channels that it brings in

  Routine WaitForAntenna() {
    co_await Until(
        [this] { return Ready() && (antenna->isTap() || antenna->lastDragVector.y > 0); });
    LogFinishAction("turn_antenna", StepType::Normal_Step);
    hintKeys.TickOff("lv26_hint_antenna");
    antenna->Hide();
    antennaUp->Show();
    PlayOnce(radioSignalSound);
    tvScreens[0]->Hide();
    tvScreens[1]->Show();
    int channel = 1;
    while (channel < std::ssize(tvScreens) - 1) {
      co_await Until([this] { return remote->isTap() && Free(); });
      playingEffect = true;
      PlayOnce(changeChannelSound);
      co_await ScaleY(tvScreens[channel], 0, 0.1f);
      tvScreens[channel]->Hide();
      const Ref<Object> next = tvScreens[++channel];
      next->Show();
      next->SetScale({1, 0});
      co_await ScaleY(next, 1, 0.1f);
      if (channel == 2) ghostAnimator->SetAnimation(ghostScare);
      playingEffect = false;
    }
    if (hasResult) co_return;
    playingEffect = hasResult = true;
    _win = true;
  }

  // Before the aerial is up every channel is static, and he says where the fault is.
  Routine AnswerEarlyRemote() {
    while (!FixedAntenna()) {
      co_await Until([this] { return remote->isTap() || FixedAntenna(); });
      if (!FixedAntenna() && !hasResult) Say(boyDialog, "lv26_dialog_static", 3);
      co_await NextFrame();
    }
  }

  // The traps. Only the first plays, and each is cued before it costs the level.

  Routine WaitForDoll() {
    co_await Until(
        [this] { return Free() && (girlDollTouch->isTap() || HeldOver(girlDoll, ghostArea)); });
    SpringTrap("doll");
    PlayOnce(mysteriousSound);
    girlDoll->SetInteractable(false);
    girlDollTouch->interactable = false;
    girlDoll->SetParent(girlDollTarget);
    MoveLocal(girlDoll, {0, 0}, 0.5f);
    co_await ScaleTo(girlDoll, girlDollTarget->Scale(), 0.5f);
    darkEffect->Play();
    co_await Seconds(0.3f);
    PlayOnce(boyScreamSound);
    co_await Seconds(0.3f);
    Become(boyDollPosition, boyDoll);
    co_await Seconds(1);
    _lose = true;
  }

  Routine WaitForTouchGhost() {
    co_await Until([this] { return ghostTouch->isTap() && Free(); });
    SpringTrap("pull_ghost");
    PlayOnce(mysteriousSound);
    ghostTouch->interactable = false;
    Become(boyPullPosition, boyPull);
    ghostAnimator->SetAnimation(ghostPulled);
    PlayOnce(boyTryPullingSound);
    Say(ghostDialog, "lv26_dialog_pulled", 2);
    co_await Seconds(1);
    _lose = true;
  }

  Routine WaitForHairStick() {
    co_await Until([this] { return HeldOver(hairStick, ghostArea) && Free(); });
    SpringTrap("hair_stick");
    hairStick->SetInteractable(false);
    hairStick->SetParent(hairStickTarget);
    co_await MoveLocal(hairStick, {0, 0}, 0.5f);
    co_await Seconds(0.25f);
    hairStick->Hide();

    FadeFigures(1);
    Become(boyHairStickPosition, boyHairStick);
    ghostAnimator->SetAnimation(ghostIdle);
    co_await Seconds(1);

    PlayOnce(pickItemSound);
    ghostAnimator->SetAnimation(ghostHairStickShy, false);
    boyAnimator->SetAnimation(boyRubHead);
    PlayOnce(pickItemSound);
    co_await Seconds(0.5f);
    PlayOnce(pickItemSound);
    co_await Seconds(0.5f);

    boyAnimator->SetAnimation(boyIdle);
    boyAnimator->SetPosition(boyPulledPositionStart->Position());
    PlayOnce(ghostLaughSound);
    Say(ghostDialog, "lv26_dialog_date", 2);
    co_await Seconds(2);

    ghostAnimator->SetAnimation(ghostPull, false);
    Move(boyAnimator, boyPulledPositionEnd->Position(), 0.35f).SetDelay(0.3f);
    PlayOnce(boyScreamSound);
    co_await Seconds(0.5f);
    FadeFigures(0);
    dateScreenEfx->Show();  // the two of them, in the picture now
    co_await Seconds(0.75f);
    _lose = true;
  }

  void SpringTrap(std::string_view step) {
    LogFinishAction(step, StepType::Wrong_Step);
    playingEffect = hasResult = trapSprung = true;
    boyDialog->HideDialog();
  }

  // He is put where the trap wants him, doing what it does to him, at the size the place gives.
  void Become(Ref<Object> place, const std::string& animation) {
    boyAnimator->SetParentKeepingLocal(place);
    boyAnimator->SetLocalPosition({0, 0});
    boyAnimator->SetAnimation(animation);
  }

  void FadeFigures(float alpha) {
    FadeGraphic(ghostAnimator->GetSkeletonGraphic(), alpha, 0.05f);
    FadeGraphic(boyAnimator->GetSkeletonGraphic(), alpha, 0.05f);
  }

  // A present for her hair is a proposal, as far as she is concerned, and he sees it coming.
  void Blush() {
    if (hasResult) return;
    ghostAnimator->SetAnimation(ghostHairStickShy, false);
    ghostAnimator->AddAnimation(ghostIdle);
    boyAnimator->SetAnimation(boyWarn);
  }

  void CalmDown() {
    if (!hasResult) boyAnimator->SetAnimation(boyIdle);
  }

  FIELD(Refs<Object>, tvScreens);  // no signal first, her show last
  FIELD(Ref<Object>, lightOn);
  FIELD(Ref<Object>, ceilingPanelOpen);
  FIELD(Ref<Object>, antennaUp);
  FIELD(Ref<Object>, happyScreenEfx);
  FIELD(Ref<Object>, dateScreenEfx);

  FIELD(Ref<Object>, doorScrollThreshold);
  FIELD(Ref<Object>, ladderTarget);
  FIELD(Ref<Object>, container);
  FIELD(Ref<Object>, containerUpTarget);    // the room in view
  FIELD(Ref<Object>, containerDownTarget);  // the roof in view
  FIELD(Ref<Object>, boyHome);
  FIELD(Ref<Object>, boyDollPosition);
  FIELD(Ref<Object>, boyPullPosition);
  FIELD(Ref<Object>, boyPulledPositionStart);
  FIELD(Ref<Object>, boyPulledPositionEnd);
  FIELD(Ref<Object>, boyHairStickPosition);
  FIELD(Ref<Object>, girlDollTarget);
  FIELD(Ref<Object>, hairStickTarget);
  FIELD(Ref<Object>, ghostOnTvTarget);

  FIELD(Refs<Image>, shadows);
  FIELD(Ref<Image>, switchGlow);
  FIELD(Ref<SkeletalUIAnimationController>, ghostAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, boyAnimator);
  FIELD(std::string, ghostPulled);
  FIELD(std::string, ghostPull);
  FIELD(std::string, ghostHairStickShy);
  FIELD(std::string, ghostHappy);
  FIELD(std::string, ghostLookBack);
  FIELD(std::string, ghostScare);
  FIELD(std::string, ghostIdle);
  FIELD(std::string, boyDoll);
  FIELD(std::string, boyBye);
  FIELD(std::string, boyHairStick);
  FIELD(std::string, boyRubHead);
  FIELD(std::string, boyIdle);
  FIELD(std::string, boyPull);
  FIELD(std::string, boyWarn);
  FIELD(Ref<LevelDialog>, boyDialog);
  FIELD(Ref<LevelDialog>, ghostDialog);

  FIELD(Ref<Area>, ghostArea);
  FIELD(Ref<TouchableObject>, lightSwitch);
  FIELD(Ref<TouchableObject>, doorTouch);
  FIELD(Ref<TouchableObject>, ceilingPanel);
  FIELD(Ref<TouchableObject>, roomLadder);
  FIELD(Ref<TouchableObject>, roofLadder);
  FIELD(Ref<TouchableObject>, girlDollTouch);
  FIELD(Ref<TouchableObject>, ghostTouch);
  FIELD(Ref<TouchableObject>, antenna);
  FIELD(Ref<TouchableObject>, remote);
  FIELD(Ref<ScrollableObject>, doorScroll);
  FIELD(Ref<DraggableObject>, hairStick);
  FIELD(Ref<DraggableObject>, girlDoll);
  FIELD(Ref<ParticleEffect>, darkEffect);

  FIELD(Sound, openDoorSound);
  FIELD(Sound, openCeilingPanelSound);
  FIELD(Sound, switchSound);
  FIELD(Sound, changeChannelSound);
  FIELD(Sound, tvNoSignalSound);
  FIELD(Sound, radioSignalSound);
  FIELD(Sound, rainySound);
  FIELD(Sound, mysteriousSound);
  FIELD(Sound, ghostLaughSound);
  FIELD(Sound, boyScreamSound);
  FIELD(Sound, boyTryPullingSound);
  FIELD(Sound, pickItemSound);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<Object>, steppedLoops);  // the screen's static, with the man

  ToDoList<std::string> hintKeys{
      {"lv26_hint_light", "lv26_hint_light"},
      {"lv26_hint_door", "lv26_hint_door"},
      {"lv26_hint_ceiling_panel", "lv26_hint_ceiling_panel"},
      {"lv26_hint_ladder", "lv26_hint_ladder"},
      {"lv26_hint_antenna", "lv26_hint_antenna"},
      {"lv26_hint_channel", "lv26_hint_channel"},
  };
  const std::string lastHintKey = "lv26_default_hint";

  SfxHandle tvSfx, rainySfx;
  LevelSounds oneShots;
  std::vector<RoutineHandle> traps;
  bool hasResult = false;
  bool playingEffect = false;  // a trap, a channel change or a trip up or down the ladder
  bool trapSprung = false;
};

REGISTER_COMPONENT(Level026);

}  // namespace quandrel::level026
