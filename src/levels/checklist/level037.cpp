// She needs the toilet, now, and the public one is a mess: a pig in the middle bowl, a clog in the
// left one, a filthy floor, a cockroach and a window anyone could look in at. Ten jobs, any order
// the room allows, and a curtain to finish.
#include <algorithm>

#include "components/draggable_object_on_scroll_rect.h"
#include "engine/base/random.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/progress_bar.h"

namespace quandrel::level037 {

constexpr float kFigureSteps = 10;  // a second: smooth enough for an idle loop, and cheap

class Level037 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The cockroach on its run, the pig and the girl move on the same few frames.
    StartRoutine(
        StepFigures(kFigureSteps, [this, figures = ScaleEach(steppedFigures)](float scale) {
          figures(scale);
          cockroachMove.SetTimeScale(scale);
        }));
    actionCount = std::ssize(hintKeys.Entries());
    CockroachMove();
    Watch(WaitForPig(), WaitForCockroach(), WaitForToothbrush(), WaitForTapToilet(),
          WaitForCurtain(), WaitForWindow(), WaitForTape(), WaitForGirl(), WaitForGirlSentBack(),
          PlayPigSound());
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || hintKeys.Empty(); });
  }

  Routine ShowWinEffect() override {
    if (!hintKeys.Empty()) co_return;  // a skip: no relief to hear
    PlayHeld(gruntSound3);
    co_await Seconds(0.5f);
    PlayHeld(girlFartSound);
    co_await Seconds(2);
    PlayHeld(sighSound);
    Say(relief, "lv37_relief", 1);
    co_await Seconds(1);
  }

  void ShowHint() override { ShowHintText(HintCandidates().RandomHint(lastHintKey)); }

  // The jobs that a hint may name now: none that the room does not yet allow.
  ToDoList<std::string> HintCandidates() const {
    ToDoList<std::string> due = hintKeys;
    const auto open = [&](const char* key) { return due.Contains(key); };
    if (std::ssize(due.Entries()) > 1) due.TickOff("lv37_hint_curtain");
    if (open("lv37_hint_girl_sit")) due.TickOff("lv37_hint_toilet_paper");
    if (open("lv37_hint_unclog_toilet") || open("lv37_hint_window")) {
      due.TickOff("lv37_hint_girl_sit");
    }
    if (open("lv37_hint_pig_hand")) {
      for (const char* later :
           {"lv37_hint_pig_fart", "lv37_hint_window", "lv37_hint_unclog_toilet"}) {
        due.TickOff(later);
      }
    }
    if (open("lv37_hint_tap_toilet")) due.TickOff("lv37_hint_unclog_toilet");
    return due;
  }

 private:
  void OnDeactivate() override {
    cockroachMove.Kill();
    for (const SfxHandle& sound : sounds) sound.Stop();
  }

  // A sound that ends with the level, if it has not ended before.
  void PlayHeld(const Sound& sound) {
    std::erase_if(sounds, [](const SfxHandle& old) { return !old; });
    sounds.push_back(Play(sound));
  }

  void TryRemoveHint(const std::string& key) {
    if (!hintKeys.Contains(key)) return;
    hintKeys.TickOff(key);
    progressBar->ShowDone(actionCount - std::ssize(hintKeys.Entries()), actionCount, 0.25f);
  }

  // A thing taken from the tray is gone from it once used.
  static void UseUp(Ref<DraggableObject> item) { item->Parent()->Hide(); }

  // The pig, the bowl it sits in and the wall it lands on

  Routine WaitForPig() {
    co_await Until([this] { return HeldOver(hand, middleToiletArea); });
    TryRemoveHint("lv37_hint_pig_hand");
    LogFinishAction("pig_slap", StepType::Key_Step);
    UseUp(hand);
    hitPigAnimation->Show();

    co_await Until([this] { return HeldOver(bottleCap, pigOnWallArea); });
    TryRemoveHint("lv37_hint_pig_fart");
    LogFinishAction("pig_stop_fart", StepType::Key_Step);
    UseUp(bottleCap);
    pigAnimator->SetAnimation(pigNotFart);
    pigCapped->Show();
    fartEffect->Stop();
    PlayHeld(fartSound);
  }

  Routine PlayPigSound() {
    while (!pigAnimator->IsActiveInHierarchy()) {
      PlayHeld(pigSound);
      co_await Seconds(Random::Float(6, 10));
    }
  }

  // The cockroach and the floor

  Routine WaitForCockroach() {
    co_await Until([this] { return HeldOver(pickleballPaddle, cockroachArea); });
    TryRemoveHint("lv37_hint_hit_cockroach");
    LogFinishAction("hit_cockroach", StepType::Key_Step);
    UseUp(pickleballPaddle);
    cockroachMove.Kill();
    cockroachHitAnimation->Show();
  }

  // Each leg turns it to face its way, then runs it there; the run starts over for ever. The area
  // that the paddle must reach runs with it.
  void CockroachMove() {
    cockroachMove = Sequence();
    for (const Ref<Object>& leg : cockroachTargets) {
      cockroachMove.Append(Rotate(cockroach, leg->Rotation(), 0.1f));
      cockroachMove.Join(ScaleTo(cockroachRender, leg->Scale(), 0));
      cockroachMove.Join(Move(cockroach, leg->Position(), 2).SetEase(Ease::InOutSine));
    }
    cockroachMove.SetLoops(kEndless).Play();
  }

  Routine WaitForToothbrush() {
    co_await Until([this] { return HeldOver(toothbrush, floorArea); });
    TryRemoveHint("lv37_hint_clean_floor");
    LogFinishAction("clean_floor", StepType::Key_Step);
    UseUp(toothbrush);
    cleanFloorAnimation->Show();
  }

  // The left toilet: someone in the drain holds up a sign until the plunger pulls him clear

  Routine WaitForTapToilet() {
    co_await Until([this] { return leftToilet->isDoubleTap(); });
    TryRemoveHint("lv37_hint_tap_toilet");
    LogFinishAction("tap_toilet", StepType::Key_Step);
    leftToilet->interactable = false;
    armAppearAnimation->Show();
    closeSignAppearAnimation->Show();

    co_await Until([this] { return !hand->IsActiveInHierarchy(); });
    co_await Until(
        [this] { return pigAnimator->IsActiveInHierarchy() && HeldOver(plunger, leftToiletArea); });
    TryRemoveHint("lv37_hint_unclog_toilet");
    LogFinishAction("unclog_toilet", StepType::Key_Step);
    UseUp(plunger);
    armAnimator->Hide();
    armRiseAnimation->Show();
    PlayHeld(armUpSound);
    co_await Seconds(1);

    cleanToilet->Show();
    dirtyToilet->Hide();
    PlayHeld(plungerSound);
    co_await Seconds(0.55f);
    PlayHeld(plungerSound);
    co_await Seconds(0.4f);
    PlayHeld(armDownSound);
  }

  // The window: a newspaper holds only while it is taped

  bool NewspaperUp() const { return !newspaperRender->IsActiveInHierarchy(); }

  Routine WaitForWindow() {
    while (!useTape) {
      co_await Until([this] { return !useTape && HeldOver(newspaper, windowArea); });
      LogFinishAction("window_newspaper", StepType::Normal_Step);
      PlayHeld(paperFlutterSound);
      newspaper->OnEndDrag();
      newspaperRender->Hide();
      newspaperBreakAnimation->Hide();
      newspaperAnimator->Show();
      peeper->Hide();
      resetNewspaper.Stop();
      resetNewspaper = StartRoutine(ResetNewspaper());
      co_await NextFrame();
    }
  }

  Routine ResetNewspaper() {
    co_await Seconds(5);
    if (useTape) co_return;
    LogFinishAction("window_newspaper_break", StepType::Normal_Step);
    PlayHeld(paperTearSound);
    newspaperAnimator->Hide();
    newspaperBreakAnimation->Show();
    co_await Seconds(0.9f);
    newspaperBreakAnimation->Hide();
    peeper->Show();
    newspaper->SetInteractable(true);
    newspaperRender->Show();
  }

  Routine WaitForTape() {
    co_await Until([this] { return NewspaperUp() && HeldOver(tape, windowArea); });
    TryRemoveHint("lv37_hint_window");
    LogFinishAction("window_covered", StepType::Key_Step);
    PlayHeld(tapeSound);
    useTape = true;
    UseUp(tape);
    newspaperTape->Show();
    resetNewspaper.Stop();
  }

  // She

  Routine WaitForGirl() {
    co_await Until([this] {
      return cleanToilet->IsActiveInHierarchy() && useTape && HeldOver(girl, middleToiletArea);
    });
    TryRemoveHint("lv37_hint_girl_sit");
    LogFinishAction("girl_sit", StepType::Key_Step);
    girl->Hide();
    girlAnimator->Show();
    PlayHeld(gruntSound1);

    co_await Until([this] { return HeldOver(toiletPaper, middleToiletArea); });
    TryRemoveHint("lv37_hint_toilet_paper");
    LogFinishAction("toilet_paper", StepType::Key_Step);
    PlayHeld(gruntSound2);
    girlAnimator->SetAnimation(girlSitPaper);
    UseUp(toiletPaper);
    paperHeld->Show();
    PlayHeld(pickItemSound);
  }

  // Brought to the toilet too soon, she says why and goes back; nothing is counted.
  Routine WaitForGirlSentBack() {
    while (girl->IsActiveInHierarchy()) {
      co_await Until([this] {
        return HeldOver(girl, middleToiletArea) && !(cleanToilet->IsActiveInHierarchy() && useTape);
      });
      girl->OnEndDrag();
      ShowDialog(cleanToilet->IsActiveInHierarchy() ? "lv37_dialog_window" : "lv37_dialog_dirty");
      co_await NextFrame();
    }
  }

  Routine WaitForCurtain() {
    co_await Until(
        [this] { return std::ssize(hintKeys.Entries()) == 1 && HeldOver(curtain, stallArea); });
    TryRemoveHint("lv37_hint_curtain");
    LogFinishAction("curtain", StepType::Key_Step);
    UseUp(curtain);
    curtainAnimation->Show();
    girlAnimator->SetAnimation(girlFinal, false);
  }

  void ShowDialog(std::string_view key) {
    dialog->HideDialog();
    Say(dialog, key, 2.5f);
  }

  FIELD(Ref<Object>, armAnimator);  // the arm in the drain, holding up its sign
  FIELD(Ref<SkeletalUIAnimationController>, pigAnimator);  // the pig on the wall
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(Ref<Object>, newspaperAnimator);  // the newspaper on the window
  FIELD(std::string, pigNotFart);
  FIELD(std::string, girlSitPaper);
  FIELD(std::string, girlFinal);

  FIELD(Ref<Area>, pigOnWallArea);
  FIELD(Ref<Area>, middleToiletArea);
  FIELD(Ref<Area>, leftToiletArea);
  FIELD(Ref<Area>, stallArea);
  FIELD(Ref<Area>, windowArea);
  FIELD(Ref<Area>, floorArea);
  FIELD(Ref<Area>, cockroachArea);

  FIELD(Ref<DraggableObjectOnScrollRect>, curtain);
  FIELD(Ref<DraggableObjectOnScrollRect>, pickleballPaddle);
  FIELD(Ref<DraggableObjectOnScrollRect>, plunger);
  FIELD(Ref<DraggableObjectOnScrollRect>, toothbrush);
  FIELD(Ref<DraggableObjectOnScrollRect>, tape);
  FIELD(Ref<DraggableObjectOnScrollRect>, toiletPaper);
  FIELD(Ref<DraggableObjectOnScrollRect>, bottleCap);
  FIELD(Ref<DraggableObjectOnScrollRect>, hand);
  FIELD(Ref<DraggableObject>, girl);
  FIELD(Ref<DraggableObject>, newspaper);
  FIELD(Ref<TouchableObject>, leftToilet);

  FIELD(Ref<Object>, cockroachHitAnimation);
  FIELD(Ref<Object>, hitPigAnimation);
  FIELD(Ref<Object>, cleanFloorAnimation);
  FIELD(Ref<Object>, armAppearAnimation);
  FIELD(Ref<Object>, armRiseAnimation);
  FIELD(Ref<Object>, closeSignAppearAnimation);
  FIELD(Ref<Object>, curtainAnimation);
  FIELD(Ref<Object>, newspaperBreakAnimation);
  FIELD(Ref<Object>, newspaperTape);
  FIELD(Ref<Object>, pigCapped);
  FIELD(Ref<Object>, paperHeld);
  FIELD(Ref<Object>, cleanToilet);
  FIELD(Ref<Object>, dirtyToilet);
  FIELD(Ref<Object>, cockroach);
  FIELD(Ref<Object>, cockroachRender);
  FIELD(Refs<Object>, cockroachTargets);
  FIELD(Ref<Object>, newspaperRender);
  FIELD(Ref<ParticleEffect>, fartEffect);
  FIELD(Ref<ProgressBar>, progressBar);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<LevelDialog>, relief);  // her sigh over the curtain
  FIELD(Ref<Object>, peeper);       // someone at the window until it is covered

  FIELD(Sound, pickItemSound);
  FIELD(Sound, plungerSound);
  FIELD(Sound, fartSound);
  FIELD(Sound, gruntSound1);
  FIELD(Sound, gruntSound2);
  FIELD(Sound, gruntSound3);
  FIELD(Sound, sighSound);
  FIELD(Sound, girlFartSound);
  FIELD(Sound, paperTearSound);
  FIELD(Sound, paperFlutterSound);
  FIELD(Sound, tapeSound);
  FIELD(Sound, pigSound);
  FIELD(Sound, armUpSound);
  FIELD(Sound, armDownSound);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  ToDoList<std::string> hintKeys{
      {"lv37_hint_pig_hand", "lv37_hint_pig_hand"},
      {"lv37_hint_pig_fart", "lv37_hint_pig_fart"},
      {"lv37_hint_tap_toilet", "lv37_hint_tap_toilet"},
      {"lv37_hint_unclog_toilet", "lv37_hint_unclog_toilet"},
      {"lv37_hint_clean_floor", "lv37_hint_clean_floor"},
      {"lv37_hint_hit_cockroach", "lv37_hint_hit_cockroach"},
      {"lv37_hint_window", "lv37_hint_window"},
      {"lv37_hint_girl_sit", "lv37_hint_girl_sit"},
      {"lv37_hint_toilet_paper", "lv37_hint_toilet_paper"},
      {"lv37_hint_curtain", "lv37_hint_curtain"},
  };
  const std::string lastHintKey = "lv37_hint_default";
  int actionCount = 0;
  bool useTape = false;
  Tween cockroachMove;
  RoutineHandle resetNewspaper;
  std::vector<SfxHandle> sounds;
};

REGISTER_COMPONENT(Level037);

}  // namespace quandrel::level037
