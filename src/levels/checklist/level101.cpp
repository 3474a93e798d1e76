// A burglar is prowling the yard and she has to get up onto the roof, out of his sight, before she
// calls the police. Her ladder is built of whatever the yard holds, one rung at a time. A sweet
// potato is for the mink in its hole: fed to her, it gives her away.
#include <optional>

#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/progress_bar.h"
#include "levels/kit/rung_ladder.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level101 {

// One thing of the ladder: what the player drags, and its picture in its place on the ladder.
struct Level101_Object {
  FIELD(std::string, name);
  FIELD(Ref<DraggableObject>, draggableObject);
  FIELD(Ref<Object>, renderOnLadder);
};

constexpr float kFigureSteps = 20;  // a second: smooth enough for an idle loop, and cheap

class Level101 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The intruder sneaks on a few frames a second.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    ladder.emplace(ladderSteps, girlTransform, girlAnimator, girlClimb, girlIdle);
    progressBar->ShowDone(0, std::ssize(objs));
    ShowObjective();
    if (replay) InitializeRoutines();
  }

  // The intro begins once the level has started, so that it does not run out behind the warning
  // of its scare and leave the clock held. The clock and the objective stay on screen through it,
  // the clock held at its full time.
  void StartLevel() override {
    Level::StartLevel();
    if (replay) return;
    GameplayManager::Instance()->StopCountDown();
    SetInteractable(false);
    introRoutine = StartRoutine(ShowIntro());
  }

  // A skip wins as it stands; an intro under way ends without starting the clock again.
  void ForceWin() override {
    Level::ForceWin();
    introRoutine.Stop();
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await Seconds(1.5f);
    policeAppearAnimation->Show();
    sounds.Play(sirenSound);
    co_await Seconds(1);
    badGuyNormalFace->Hide();
    badGuyScareFace->Show();
    co_await Seconds(1);
    for (const Ref<Object>& part : badGuyBeforeFightingParts) part->Hide();
    policeAppearAnimation->Hide();
    fightingEfx->Show();
    sounds.Play(fightSound);
    co_await Seconds(3);
    peopleAfterFighting->Show();
    co_await Fade(fightingEfx, 0, 0.5f);
    co_await Seconds(2);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(1);
    lose->SetAlpha(0);
    lose->Show();
    sounds.Play(scareSound);
    co_await Fade(lose, 1, 0.2f);
    co_await Seconds(2);
  }

  void ShowHint() override { ShowHintText(hintKeys.RandomHint("lv101_hint_call_police")); }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  Routine ShowIntro() {
    co_await Seconds(1);
    if (HasResult()) co_return;
    ResumeAfterIntro();
    InitializeRoutines();
  }

  // The objective is on screen from the start; setting it again with the watchers keeps it so.
  void ShowObjective() {
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
  }

  void InitializeRoutines() {
    ShowObjective();
    for (const Level101_Object& obj : objs) Watch(WaitForObject(obj));
    boots->OnStartDrag.Add(this, [this] { ChangeBoots(); });
    Watch(WaitForMink(), WaitForSweetPotato(), WarnWhenOffered());
  }

  void ChangeBoots() {
    if (std::exchange(dragBoots, true)) return;
    bootDraggableRender->Show();
    for (const Ref<Object>& look : bootAnimationRenders) look->Hide();
  }

  // The ladder: one thing at a time.

  Routine WaitForObject(Level101_Object obj) {
    const Ref<Area> area = obj.name == "boots" ? ladderAreaForBoots : ladderArea;
    co_await Until(
        [&] { return !hasResult && !playingEffect && HeldOver(obj.draggableObject, area); });
    LogFinishAction(obj.name, StepType::Key_Step);
    hintKeys.TickOff("lv101_hint_" + obj.name);
    obj.draggableObject->SetInteractable(false);
    ladder->Place(obj.renderOnLadder);
    obj.renderOnLadder->SetAlpha(0);
    Fade(obj.renderOnLadder, 1, 0.5f).SetEase(Ease::InOutSine);
    sounds.Play(interactSound);
    playingEffect = true;
    progressBar->ShowDone(ladder->Placed(), std::ssize(objs));
    co_await NextFrame();

    obj.draggableObject->SetParent(obj.renderOnLadder);
    MoveLocal(obj.draggableObject, {0, 0}, 0.5f).SetEase(Ease::InOutSine);
    co_await ScaleTo(obj.draggableObject, 0, 0.5f).SetEase(Ease::InOutSine);
    obj.draggableObject->Hide();
    co_await ladder->Climb(*this, obj.renderOnLadder);
    playingEffect = false;
    if (hintKeys.Empty() && !std::exchange(movedToSafePosition, true)) {
      Say(balconyDialog, "lv101_dialog_ladder_done", 2.5f);
      Watch(GirlMoveToSafePosition());
    }
  }

  // The sweet potato

  Routine WaitForMink() {
    co_await Until([this] { return !hasResult && HeldOver(sweetPotato, holeArea); });
    LogFinishAction("drag_sweet_potato", StepType::Normal_Step);
    sounds.Play(interactSound);
    sweetPotato->SetInteractable(false);
    Move(sweetPotato, holeArea->Position(), 0.5f);
    Spin(sweetPotato, 360, 0.5f);
    co_await ScaleTo(sweetPotato, 0, 0.5f);
    minkAppearAnimation->Show();
  }

  // She turns the sweet potato down as it is brought close to her, before it reaches her. The
  // space round her stops short of the hole, so on its way there it says nothing.
  Routine WarnWhenOffered() {
    while (!hasResult) {
      co_await Until([this] { return hasResult || HeldOver(sweetPotato, girlNearArea); });
      if (hasResult) co_return;
      Say(girlDialog, "lv101_dialog_sweet_potato", 2);
      co_await Until([this] { return !sweetPotato->IsDragging(); });
    }
  }

  Routine WaitForSweetPotato() {
    co_await Until(
        [this] { return !hasResult && !playingEffect && HeldOver(sweetPotato, girlArea); });
    hasResult = true;
    LogFinishAction("eat_sweet_potato", StepType::Wrong_Step);
    sounds.Play(interactSound);
    sweetPotato->SetInteractable(false);
    sweetPotato->SetParent(girlArea);
    MoveLocal(sweetPotato, {0, 0}, 0.5f);
    Spin(sweetPotato, 360, 0.5f);
    co_await ScaleTo(sweetPotato, 0, 0.5f);
    fartAnimation->Play();
    sounds.Play(fartSound);
    co_await Seconds(0.5f);
    badGuyNormalFace->Hide();
    badGuyScareFace->Show();
    detectedAnimation->Show();
    _lose = true;
  }

  // Up on the roof, out of his sight, she calls for help.

  Routine GirlMoveToSafePosition() {
    ScaleTo(girlTransform, girlWinTarget->Scale(), 0.5f).SetDelay(0.5f).SetEase(Ease::InOutSine);
    co_await Move(girlTransform, girlWinTarget->Position(), 1).SetEase(Ease::InOutSine);
    girlTouchable->Show();
    co_await Until([this] { return DoubleTappedOrSwiped(girlTouchable); });
    LogFinishAction("get_phone", StepType::Normal_Step);
    sounds.Play(interactSound);
    girlTouchable->Hide();
    phone->Show();
    co_await Until([this] { return DoubleTappedOrSwiped(phone); });
    phone->Hide();
    callPoliceAnimation->Show();
    LogFinishAction("call_police", StepType::Key_Step);
    sounds.Play(interactSound);
    hasResult = true;
    _win = true;
  }

  FIELD(std::vector<Level101_Object>, objs);
  FIELD(Refs<Object>, ladderSteps);  // the places of the rungs, from the bottom up
  FIELD(Ref<ProgressBar>, progressBar);

  FIELD(Ref<DraggableObject>, boots);
  FIELD(Ref<DraggableObject>, sweetPotato);
  FIELD(Ref<TouchableObject>, girlTouchable);
  FIELD(Ref<TouchableObject>, phone);
  FIELD(Ref<Area>, ladderArea);
  FIELD(Ref<Area>, ladderAreaForBoots);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, girlNearArea);  // round girlArea, where she sees what is brought to her
  FIELD(Ref<Area>, holeArea);
  FIELD(Ref<Object>, girlTransform);
  FIELD(Ref<Object>, girlWinTarget);
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(std::string, girlIdle);
  FIELD(std::string, girlClimb);

  FIELD(Ref<Object>, bootDraggableRender);
  FIELD(Refs<Object>, bootAnimationRenders);
  FIELD(Ref<Object>, minkAppearAnimation);
  FIELD(Ref<Object>, detectedAnimation);
  FIELD(Ref<Object>, badGuyNormalFace);
  FIELD(Ref<Object>, badGuyScareFace);
  FIELD(Refs<Object>, badGuyBeforeFightingParts);
  FIELD(Ref<Object>, callPoliceAnimation);
  FIELD(Ref<Object>, policeAppearAnimation);
  FIELD(Ref<Object>, peopleAfterFighting);
  FIELD(Ref<Object>, lose);
  FIELD(Ref<Object>, fightingEfx);
  FIELD(Ref<ParticleEffect>, fartAnimation);

  FIELD(Sound, interactSound);
  FIELD(Sound, fartSound);
  FIELD(Sound, sirenSound);
  FIELD(Sound, fightSound);
  FIELD(Sound, scareSound);

  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<LevelDialog>, balconyDialog);  // beside her on the balcony, clear of the top bar
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  ToDoList<std::string> hintKeys{
      {"lv101_hint_swing", "lv101_hint_swing"},
      {"lv101_hint_air_conditioner", "lv101_hint_air_conditioner"},
      {"lv101_hint_electric_pole", "lv101_hint_electric_pole"},
      {"lv101_hint_white_mink", "lv101_hint_white_mink"},
      {"lv101_hint_boots", "lv101_hint_boots"},
      {"lv101_hint_weather_vane", "lv101_hint_weather_vane"},
      {"lv101_hint_bough", "lv101_hint_bough"},
      {"lv101_hint_menu_board", "lv101_hint_menu_board"},
      {"lv101_hint_rope", "lv101_hint_rope"},
      {"lv101_hint_shovel", "lv101_hint_shovel"},
      {"lv101_hint_street_light", "lv101_hint_street_light"},
  };
  std::optional<RungLadder> ladder;  // rungs go up from the bottom, in any order
  LevelSounds sounds;
  RoutineHandle introRoutine;
  bool hasResult = false;
  bool playingEffect = false;
  bool dragBoots = false;
  bool movedToSafePosition = false;
};

REGISTER_COMPONENT(Level101);

}  // namespace quandrel::level101
