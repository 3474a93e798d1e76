// A shaggy gnome gets ready for the Moon Ball: tools from a bar, picked in their order, trim him,
// freshen him up and make him up. Then his friends climb under a lady's long cloak, one by one,
// and she throws it off: a tower of gnomes, the tallest costume of the ball.
#include <algorithm>

#include "components/canvas_scale_calculator.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/heart_row.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/makeover/tool_bar.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level065 {

constexpr int kEraserRadius = 80;   // pixels
// Also the divisor for the burst: the division is on whole numbers, so 1000 rubbed pixels give
// 1000 / 400 = 2 bits.
constexpr int kParticleUnit = 400;  // pixels rubbed out for each bit of hair that flies
constexpr float kErasedShare = 0.96f;
constexpr float kFigureSteps = 10;  // a second, for the figures at rest
// Equal to kCloak, the highest stage, and used to clamp the stage when the hint is chosen. A new
// stage at the end of the enum needs this raised too.
constexpr int kLastStage = 7;
constexpr float kWalkIn = 420;  // from past the right edge
constexpr float kWalkInSeconds = 1.2f;
constexpr float kMaskSets = 0.9f;  // seconds the clay shows before it is rinsed off
constexpr int kWashDrops = 18;
constexpr float kIntroLongest = 6;        // seconds the invitation waits for a tap
constexpr float kCalmAfterWrong = 1;      // seconds the bar rests after a wrong pick
constexpr float kNoseWobbleEvery = 2.5f;  // seconds
constexpr float kRevealHold = 3.2f;       // seconds the thrown-off cloak shows its tower

// The stages, in `currentQuestion`.
enum Stage { kAxe, kMask, kPencil, kLipstick, kNoseAndCap, kMirror, kGnomes, kCloak };

// Runs the level as a chain of stages held in currentQuestion. The tool bar starts the tool
// stages, and coroutine watchers wait for the right gesture, play its effect and move the stage
// on. Most steps advance through CompleteQuestion, which also starts the watchers of the nose and
// cap stage and of the gnome scene; the nose, the cap and the last gnome set the next stage
// themselves. Nearly all gesture watchers ask Ready first, so a decided result or a scene change
// makes them wait. Three wrong picks, by default, lose the level, and throwing off the cloak wins
// it.
class Level065 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    // A replay has no intro, so play is set up here at once. Otherwise the end of ShowIntro does
    // it, and the tools and the first watcher are wired a single time on either path.
    if (replay) InitializeRoutines();
  }

  // The intro begins only once the level has started, so none of it plays behind a warning, and
  // the clock it holds is the one that runs.
  void StartLevel() override {
    Level::StartLevel();
    if (replay) return;
    HoldForIntro();
    introRoutine = StartRoutine(ShowIntro());
  }

  void ForceWin() override {
    Level::ForceWin();
    // Stopping the intro here also keeps it from reaching its last lines, which would resume the
    // clock and wire up the tools after the win.
    EndIntro();
  }

  void ShowHint() override {
    // Stages count from 0 and hint keys from 1: at kPencil, stage 2, the key is lv65_hint_3. The
    // clamp keeps the number between 1 and 8.
    ShowHintText(fmt::format("lv65_hint_{}", std::clamp(currentQuestion, 0, kLastStage) + 1));
  }

  Routine ShowWinEffect() override {
    // A forced win may come at any stage, with no tower built, so the tower picture is left out.
    if (_forceWin) co_return;
    // The tower is the joke: it stands in full view, cheered, before the result covers it.
    co_await Seconds(0.5f);
    winAnimation->Show();
    co_await Fade(winAnimation, 1, 0.2f);
    co_await Seconds(kRevealHold);
  }

  Routine ShowLoseEffect() override {
    dwarfAnimator->SetAnimation(dwarfSad, true);
    Say(dialog, "lv65_dialog_lost", 2);
    co_await Seconds(1.5f);
  }

 private:
  // The intro: the invitation over the dimmed room, then the gnome as he is.

  Routine ShowIntro() {
    Play(introSound);
    introContainer->Show();
    heartContainer->Hide();
    toolBar->Hide();
    // A routine that does nothing but wait serves as the time limit: the Until below ends on a tap
    // or once this has run its 6 seconds.
    const RoutineHandle reading = StartRoutine(Pause(kIntroLongest));
    co_await Until([this, reading] { return introTap->isTap() || !reading.IsRunning(); });
    // After an early tap the time limit is still running, so it is ended here.
    reading.Stop();
    Play(interactSound);
    opacityImage->Show();
    // The cover is fully opaque before the invitation gives way to the tool bar and hearts, so the
    // swap is not seen.
    co_await Fade(opacityImage, 1, 0.5f);
    introContainer->Hide();
    toolBar->Show();
    heartContainer->Show();
    dwarfAnimator->SetAnimation(dwarfTalk, true);
    Say(dialog, "lv65_dialog_1", 2);
    Play(dialogSound1);
    co_await Fade(opacityImage, 0, 0.5f);
    opacityImage->Hide();
    co_await Seconds(1.5f);
    dwarfAnimator->AddAnimation(dwarfTalk, false);
    dwarfAnimator->AddAnimation(dwarfIdle, true);
    // The level may have been decided during the waits above. Going on would restart the clock and
    // open the tools after the result.
    if (HasResult()) co_return;
    ResumeAfterIntro();
    InitializeRoutines();
  }

  Routine Pause(float seconds) { co_await Seconds(seconds); }

  // A skip ends the intro where it stands, and leaves the clock as it is.
  void EndIntro() {
    introRoutine.Stop();
    introContainer->Hide();
    opacityImage->Hide();
  }

  void InitializeRoutines() {
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    // Copied here rather than at the declaration, because heartCount can be set by the template.
    // Until this runs the health is 0.
    currentHealth = heartCount;
    InitItemToggleEvent();
    // The axe rubs at both hair layers at once. This callback makes only the flying hair and the
    // sound; WaitForBeardAndNoseHair judges when the stage is done.
    RubAwayWhileDragged(this, axe, {beard, noseHair}, kEraserRadius, [this](int rubbed) {
      // Small rubs are dropped, 400 pixels included; from 401 the division below gives at least
      // one bit.
      if (rubbed <= kParticleUnit) return;
      hairCutEfx->SetPosition(axe->Position());
      hairCutEfx->Emit(rubbed / kParticleUnit);
      PlayHairCutSound();
    });
    Watch(WaitForBeardAndNoseHair());
  }

  // The tool bar

  void InitItemToggleEvent() {
    // Each entry ties a toggle to the stage in which it is right, a name and what a right pick
    // does. The name is used twice on a wrong pick, in the log and, with "Toggle" added, to find
    // the object in the tool bar, so renaming one means renaming the other. The current stage is
    // passed as a function because it changes after this call.
    PickInTurn(
        itemToggleManager,
        {{axeToggle, kAxe, "axe", [this] { TakeTool(axe); }},
         {maskToggle, kMask, "mask", [this] { StartRoutine(PutOnMask()); }},
         {pencilToggle, kPencil, "pencil",
          [this] {
            TakeTool(pencil);
            // A repeated pick replaces the two watchers. Left running, an old one would wait
            // beside the new one and answer the same stroke twice.
            leftEyeWatcher.Stop();
            rightEyeWatcher.Stop();
            leftEyeWatcher = StartRoutine(WaitForPencilEye(true));
            rightEyeWatcher = StartRoutine(WaitForPencilEye(false));
          }},
         {lipstickToggle, kLipstick, "lipstick",
          [this] {
            TakeTool(lipstick);
            // As with the pencil, the former watcher goes first, so that one stroke cannot finish
            // the stage twice.
            lipstickWatcher.Stop();
            lipstickWatcher = StartRoutine(WaitForLipstick());
          }},
         {mirrorToggle, kMirror, "mirror", [this] { StartRoutine(HoldUpMirror()); }}},
        [this] { return currentQuestion; },
        [this](const std::string& tool) { OnAnswerWrong(tool); });
  }

  // Locks the bar for as long as the tool is in use; CompleteQuestion opens it again when the
  // stage is done. The position is copied as a local one, so the tool and the centre marker need
  // parents with matching coordinates.
  void TakeTool(Ref<DraggableObject> tool) {
    LockItemToggles();
    tool->SetLocalPosition(centerPosition->LocalPosition());
    tool->Show();
    SoundManager::PlayPickItemSound();
  }

  void LockItemToggles() { itemToggleManager->SetInteractable(false, false); }
  void UnlockItemToggles() { itemToggleManager->SetInteractable(true, true); }

  void OnAnswerWrong(const std::string& tool) {
    // The stage is logged counting from 1: taking the mask while the axe is due gives
    // wrong_step_1_mask.
    LogFinishAction(fmt::format("wrong_step_{}_{}", currentQuestion + 1, tool),
                    StepType::Wrong_Step);
    ShowWrongEffect(toolBar->Find(tool + "Toggle"));
    --currentHealth;
    heartContainer->LoseOne();
    if (currentHealth <= 0) {
      // With hasResult set, Ready turns false and the gesture watchers that ask it stop answering.
      // The early return skips the dialog and CatchBreath, so the bar is not opened again.
      _lose = hasResult = true;
      itemToggleManager->SetInteractable(false, true);
      return;
    }
    Say(dialog, "lv65_dialog_wrong", 2);
    dwarfAnimator->SetAnimation(dwarfFrown, false);
    dwarfAnimator->AddAnimation(dwarfIdle, true);
    StartRoutine(CatchBreath());
  }

  // A nervous second tap right after a mistake is not a second mistake: the bar rests a moment.
  Routine CatchBreath() {
    LockItemToggles();
    co_await Seconds(kCalmAfterWrong);
    // Asked again after the wait, so that a result reached meanwhile leaves the bar locked.
    if (!hasResult) UnlockItemToggles();
  }

  // The cross lands on the tool that was picked out of turn, and the tool shakes its head.
  void ShowWrongEffect(Ref<Object> picked) {
    Play(wrongSound);
    // The bar rests 1 second but the cross begins to shrink only after 1.5, so a second mistake
    // can come while the first cross still stands. Without this, the old delayed shrink would hide
    // the new cross early.
    Tweener::KillTweens(wrongIcon);
    wrongIcon->SetPosition(picked->Position());
    wrongIcon->Show();
    wrongIcon->SetScale(0);
    ScaleTo(wrongIcon, 1, 0.25f).SetEase(Ease::OutBack);
    ScaleTo(wrongIcon, 0, 0.25f).SetEase(Ease::InBack).SetDelay(1.5f);
    Tweener::KillTweens(picked);
    // A shake cut off midway would leave the tool tilted, and the next one would start from that
    // angle.
    picked->SetLocalRotation(0);
    ShakeRotation(picked, 0.5f, 18);
  }

  void CompleteQuestion() {
    // The stage moves on first, because the tests below look at the new one: finishing the
    // lipstick, stage 3, starts the watchers for the nose and the cap, stage 4.
    ++currentQuestion;
    UnlockItemToggles();
    if (currentQuestion == kNoseAndCap) Watch(WaitForNose(), WaitForHair());
    if (currentQuestion == kGnomes) {
      Watch(CompleteQuestions());
      // Each gnome gets a watcher of its own, so they can be brought in any order.
      for (const Ref<DraggableObject>& gnome : draggableDwarfs) Watch(WaitForDwarf(gnome));
    }
  }

  // The axe

  void PlayHairCutSound() {
    // Rubbing can report many times in quick succession; the flag lets a new snip start at most
    // every 0.2 seconds.
    if (!playingHairCutSound) StartRoutine(PlayHairCutSoundRandomly());
  }

  Routine PlayHairCutSoundRandomly() {
    playingHairCutSound = true;
    Play(Random::Pick(hairCutSounds));
    co_await Seconds(0.2f);
    playingHairCutSound = false;
  }

  Routine WaitForBeardAndNoseHair() {
    // A 0.96 share is enough, so the player need not hunt for the last specks; what is left fades
    // out below.
    co_await Until([this] { return AllRubbedAway({beard, noseHair}, kErasedShare); });
    LogFinishAction("wash_beard_nose_hair", StepType::Key_Step);
    beard->FadeOutAndDisable(0.5f);
    noseHair->FadeOutAndDisable(0.5f);
    Play(manHmmSound);
    co_await Seconds(0.5f);
    axe->Hide();
    axeToggle->SetComplete();
    Play(completeSound);
    CompleteQuestion();
  }

  // The face mask

  Routine PutOnMask() {
    // The bar stays locked throughout: 0.2 + 0.1 + 0.4 + 0.9 = 1.6 seconds up to the splash, and
    // 0.6 more until the stage is completed.
    LockItemToggles();
    LogFinishAction("put_mask", StepType::Key_Step);
    itemToggleManager->SetInteractable(false, true);
    maskToggle->SetInteractable(false, false);
    maskAnimation->Show();
    co_await Seconds(0.2f);
    dwarfAnimator->SetAnimation(dwarfMask, false);
    co_await Seconds(0.1f);
    Play(maskSound);
    co_await Seconds(0.4f);
    Play(manMaskSound);
    co_await Seconds(kMaskSets);
    // Rinsed off with a splash, it leaves him fresh.
    washEfx->Emit(kWashDrops);
    Play(splashSound);
    dwarfAnimator->SetAnimation(dwarfWhiteSkin, false);
    dwarfAnimator->AddAnimation(dwarfIdle, true);
    dwarfLooks->AddSkin({freshLook});
    co_await Seconds(0.6f);
    maskToggle->SetComplete();
    maskAnimation->Hide();
    UnlockItemToggles();
    Play(completeSound);
    CompleteQuestion();
  }

  // The pencil: one watcher for each eye, in either order.

  Routine WaitForPencilEye(bool left) {
    const Ref<Area> area = left ? leftEyeArea : rightEyeArea;
    // These refer to the level's own flags, so each watcher sees what the other has done since it
    // started. If the left eye is done first, its watcher finds the right flag false and ends; the
    // right one later finds the left flag true and finishes the stage.
    bool& done = left ? makeUpLeftEye : makeUpRightEye;
    const bool& other = left ? makeUpRightEye : makeUpLeftEye;
    // The pencil has to be held in a drag, and it is its marker point, not the whole pencil, that
    // must be over the eye. Passing over is enough, with no release needed.
    co_await Until([&] {
      return Ready() && pencil->IsActiveInHierarchy() && !done && pencil->IsDragging() &&
             Over(pencilPosition, area);
    });
    // Set before the other flag is read, with no wait between, so exactly one of the two watchers
    // finds both eyes done and completes the pencil.
    done = true;
    Play(interactSound);
    dwarfLooks->AddSkin({left ? leftEyeLook : rightEyeLook});
    if (!other) {
      dwarfAnimator->SetAnimation(left ? dwarfLeftEyeFirst : dwarfRightEyeFirst, false);
      dwarfAnimator->AddAnimation(dwarfIdle, true);
      co_return;
    }
    dwarfAnimator->SetAnimation(left ? dwarfLeftEyeFinish : dwarfRightEyeFinish, false);
    dwarfAnimator->AddAnimation(dwarfIdle, true);
    co_await Seconds(0.3f);
    Play(manPhewSound);
    co_await Seconds(0.5f);
    PencilComplete();
  }

  void PencilComplete() {
    pencil->Hide();
    pencilToggle->SetComplete();
    Play(completeSound);
    CompleteQuestion();
    LogFinishAction("eyes", StepType::Key_Step);
  }

  // The lipstick

  Routine WaitForLipstick() {
    co_await Until([this] {
      return Ready() && lipstick->IsActiveInHierarchy() && lipstick->IsDragging() &&
             Over(lipstickPosition, lipArea);
    });
    LogFinishAction("lips", StepType::Key_Step);
    dwarfLooks->AddSkin({lipLook});
    dwarfAnimator->SetAnimation(dwarfLip, false);
    dwarfAnimator->AddAnimation(dwarfIdle, true);
    Play(interactSound);
    co_await Seconds(0.25f);
    Play(lipsSound);
    co_await Seconds(0.35f);
    lipstick->Hide();
    lipstickToggle->SetComplete();
    Play(completeSound);
    CompleteQuestion();
    // CompleteQuestion has just started the watchers for the nose and the cap, and they hold back
    // until these two lines make their objects interactable.
    nose->SetInteractable(true);
    cap->SetInteractable(true);
    capTip->Show();
    noseWobble = StartRoutine(WobbleTheNose());
  }

  // The sewn-on nose tugs at its stitches now and then, till it is pulled off.
  Routine WobbleTheNose() {
    while (!takeOffNose && !hasResult) {
      co_await Seconds(kNoseWobbleEvery);
      // Things may have changed during the wait, so the nose is checked again: one already off or
      // held by a finger is not shaken.
      if (!takeOffNose && !nose->IsDragging()) PunchRotation(noseImage, 12, 0.5f, 6);
    }
  }

  // The nose and the cap, in either order

  Routine WaitForNose() {
    co_await Until([this] { return nose->Interactable(); });
    // The nose counts as off as soon as it is dragged clear of its area, while still held.
    co_await Until([this] { return Ready() && nose->IsDragging() && !Over(nose, noseArea); });
    LogFinishAction("take_off_nose", StepType::Key_Step);
    Play(interactSound);
    // Set before the 0.2 second wait, so that the cap's watcher can already count the nose as
    // done.
    takeOffNose = true;
    noseWobble.Stop();
    nose->SetInteractable(false);
    MoveAnchoredX(noseImage, -500, 0.5f).SetEase(Ease::InQuad);
    Fade(noseImage, 0, 0.5f).OnComplete([this] { nose->Hide(); });
    co_await Seconds(0.2f);
    Play(noseSound);
    // Whichever of the two comes second moves the stage on. With the cap off first, hairAppear is
    // true and the nose takes stage 4 to 5; with the nose first, this does nothing and WaitForHair
    // makes the move. If both come within 0.2 seconds, the stage test lets just one of them act.
    // The bar is already open from the lipstick, so no unlocking is needed.
    if (hairAppear && currentQuestion == kNoseAndCap) currentQuestion = kMirror;
  }

  Routine WaitForHair() {
    co_await Until([this] { return cap->Interactable(); });
    co_await Until([this] { return Ready() && (cap->isDoubleTap() || cap->isDrag()); });
    LogFinishAction("hair", StepType::Key_Step);
    hairAppear = true;
    cap->SetInteractable(false);
    capTip->Hide();
    Play(interactSound);
    dwarfAnimator->SetAnimation(dwarfHair, false);
    dwarfAnimator->AddAnimation(dwarfIdle, true);
    MoveY(capImage, capImage->Position().y + capFlight, 0.5f).SetEase(Ease::OutQuad);
    Fade(capImage, 0, 0.5f).OnComplete([this] { capImage->Hide(); });
    co_await Seconds(0.2f);
    Play(cloakSound);
    // The counterpart of the test at the end of WaitForNose.
    if (takeOffNose && currentQuestion == kNoseAndCap) currentQuestion = kMirror;
  }

  // The mirror

  Routine HoldUpMirror() {
    LockItemToggles();
    LogFinishAction("put_mirror", StepType::Key_Step);
    itemToggleManager->SetInteractable(false, true);
    mirrorToggle->SetInteractable(false, false);
    mirrorAnimation->Show();
    heartContainer->Hide();
    glow->Show();
    Tween glowing = Sequence();
    for (const Color& color : glowColors) glowing.Append(Tint(glow, color, 0.5f));
    // Loops without end, back and forth through the colours, so it has to be killed by hand before
    // the glow is hidden.
    glowing.SetLoops(-1, LoopType::Yoyo);
    Say(dialog, "lv65_dialog_2", 4.2f);
    Play(dialogSound2);
    dwarfAnimator->SetAnimation(dwarfTalk, true);
    co_await Seconds(4.5f);
    Say(dialog, "lv65_dialog_3", 4.8f);
    Play(dialogSound3);
    co_await Seconds(4.8f);
    dwarfAnimator->SetAnimation(dwarfIdle, true);
    whiteLayerCover->Show();
    // Under full white the animated gnome is exchanged for the finished figure, so the change
    // itself is not seen.
    co_await Fade(whiteLayerCover, 1, 0.5f);
    dwarfAnimator->Hide();
    glowing.Kill();
    glow->Hide();
    dwarfMakeUpComplete->Show();
    Fade(whiteLayerCover, 0, 0.5f).OnComplete([this] { whiteLayerCover->Hide(); });
    mirrorToggle->SetComplete();
    UnlockItemToggles();
    MoveY(mirrorAnimation, mirrorAnimation->Position().y - mirrorDrop, 1).OnComplete([this] {
      mirrorAnimation->Hide();
    });
    Play(completeSound);
    co_await Seconds(0.5f);
    Play(sparkleSound);
    Play(wowSound);
    co_await Seconds(1.5f);
    // Comes last, 2 seconds after the mirror starts to drop, because it moves to kGnomes and
    // begins the change of scene at once.
    CompleteQuestion();
  }

  // The cloak

  Routine CompleteQuestions() {
    // While this is set Ready is false, so the gnomes' watchers accept nothing until the lady
    // begins to speak.
    playingEffect = true;
    toolBar->Hide();
    opacityImage->Show();
    co_await Fade(opacityImage, 1, 0.5f);
    dwarfMakeUpComplete->Hide();
    makeoverScene->Hide();
    dwarfs->Show();
    for (const Ref<DraggableObject>& gnome : draggableDwarfs) gnome->SetInteractable(false);
    // Ours walks in from the salon, the makeover on him.
    const Ref<SkeletalUIAnimationController> walker =
        ourGnome->Get<SkeletalUIAnimationController>();
    // His resting place is read before he is moved aside, as the walk has to end there: he starts
    // 420 to the right and covers it in 1.2 seconds.
    const float place = ourGnome->LocalPosition().x;
    ourGnome->SetLocalPosition({place + kWalkIn, ourGnome->LocalPosition().y});
    walker->SetAnimation(gnomeWalk, true);
    MoveLocalX(ourGnome, place, kWalkInSeconds).OnComplete([walker, this] {
      walker->SetAnimation(dwarfIdle, true);
    });
    co_await Fade(opacityImage, 0, 0.5f);
    opacityImage->Hide();
    // The fade has already taken 0.5 seconds of the walk. With 1.0 more, the lady speaks 1.5
    // seconds after he set out, 0.3 after he arrives.
    co_await Seconds(kWalkInSeconds - 0.2f);
    girlAnimator->SetAnimation(girlTalk, true);
    Say(dialogBubble, "lv65_dialog_4", 4.5f);
    Play(dialogSound4);
    playingEffect = false;
    for (const Ref<DraggableObject>& gnome : draggableDwarfs) gnome->SetInteractable(true);
    co_await Seconds(4.5f);
    // A gnome brought in during her speech has already replaced the talking with its own animation
    // and queued the idle one, so the talk is wound down only if none has come.
    if (dwarfsCount == 0) {
      girlAnimator->AddAnimation(girlTalk, false);
      girlAnimator->AddAnimation(girlIdle, true);
    }
  }

  Routine WaitForDwarf(Ref<DraggableObject> gnome) {
    co_await Until([&] { return Ready() && Over(gnome, girlArea) && currentQuestion == kGnomes; });
    // The count before this gnome serves as its index: the first is logged as drag_dwarf_1 and
    // uses entry 0 of the animations and sounds. Both lists need an entry for every gnome, since
    // at() throws beyond the end. No wait lies between here and the increment, so two gnomes
    // cannot take the same number.
    const size_t placed = dwarfsCount;
    LogFinishAction(fmt::format("drag_dwarf_{}", placed + 1), StepType::Normal_Step);
    gnome->SetInteractable(false);
    gnome->Hide();
    girlAnimator->SetAnimation(girlHeightAnimations.at(placed), false);
    girlAnimator->AddAnimation(girlIdle, true);
    Play(growUpSounds.at(placed));
    ++dwarfsCount;
    RaiseTheLady();
    // Only the watcher of the last gnome goes on to the cloak. With three gnomes, the first two
    // end here at counts 1 and 2.
    if (dwarfsCount < draggableDwarfs.size() || currentQuestion != kGnomes || hasResult) co_return;
    LogFinishAction("be_taller", StepType::Key_Step);
    co_await Seconds(0.5f);
    Play(completeSound);
    sounds.Play(yeahSound, 0.5f);
    currentQuestion = kCloak;
    // The cloak takes touches from here on, once all the gnomes are under it.
    cloakImage->SetBlocksHits(true);
    cloak->SetInteractable(true);
    cloakTip->Show();
    co_await Until([this] { return Ready() && (cloak->isDoubleTap() || cloak->isDrag()); });
    cloakTip->Hide();
    LogFinishAction("touch_cloak", StepType::Key_Step);
    // The win is set before the throw is played, which closes Ready at once; the remaining steps
    // of the reveal take another 0.75 seconds.
    _win = hasResult = true;
    girlAnimator->SetAnimation(girlThrowCloak, false);
    co_await Seconds(0.45f);
    cloakImage->Hide();
    throwCloakAnimation->Show();
    girlAnimator->AddAnimation(girlCheer, true);
    Play(cloakSound);
    co_await Seconds(0.3f);
    Say(dialogBubble, "lv65_dialog_reveal", kRevealHold);
    Play(yeahSound);
  }

  // Each gnome under the cloak lifts her a step, and the place to bring the next one with her.
  void RaiseTheLady() {
    // The cast matters: in whole numbers, 1 of 3 gnomes would give 0 rather than 0.33.
    const float share =
        std::clamp(static_cast<float>(dwarfsCount) / draggableDwarfs.size(), 0.f, 1.f);
    // Two marker areas give the lowest and highest top edge; the drop area's top is set between
    // them by the share.
    const float low = girlAreaMin->TopBound(), high = girlAreaMax->TopBound();
    girlArea->SetBoundTop((low + (high - low) * share) / CanvasScaleCalculator::ToWorld(1));
    // Reckoned from the starting pose, not the current one, so a gnome added during the last lift
    // does not pile up errors. With the default values, two gnomes give a lift of 300 and a cloak
    // 1 + 0.3 * 2 = 1.6 times its first height.
    MoveLocalY(lady, ladyStart.y + liftPerGnome * dwarfsCount, 0.5f).SetEase(Ease::OutBack);
    ScaleY(cloakImage, cloakStartScale.y * (1 + cloakGrowth * dwarfsCount), 0.5f)
        .SetEase(Ease::OutBack);
  }

  void OnStart() override {
    // Taken before any gnome is placed; RaiseTheLady measures every lift and stretch from these.
    ladyStart = lady->LocalPosition();
    cloakStartScale = cloakImage->Scale();
  }

  // The common gate of the gesture watchers: no result yet and no scene change under way.
  bool Ready() const { return !hasResult && !playingEffect; }

  // Going through the level's own sounds lets OnDeactivate silence them together.
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  // The figures
  FIELD(Ref<SkeletalUIAnimationController>, dwarfAnimator);
  FIELD(Ref<MixAndMatchGraphic>, dwarfLooks);
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(std::string, dwarfIdle, "idle");
  FIELD(std::string, dwarfTalk);
  FIELD(std::string, dwarfMask);
  FIELD(std::string, dwarfWhiteSkin);  // the mask washed off: fresh and glowing
  FIELD(std::string, dwarfLip);
  FIELD(std::string, dwarfLeftEyeFirst);
  FIELD(std::string, dwarfRightEyeFirst);
  FIELD(std::string, dwarfLeftEyeFinish);
  FIELD(std::string, dwarfRightEyeFinish);
  FIELD(std::string, dwarfHair);
  FIELD(std::string, dwarfSad);
  FIELD(std::string, dwarfFrown, "worried");  // after a tool picked out of turn
  FIELD(std::string, freshLook);
  FIELD(std::string, leftEyeLook);
  FIELD(std::string, rightEyeLook);
  FIELD(std::string, lipLook);
  FIELD(std::string, girlIdle, "idle");
  FIELD(std::string, girlTalk);
  FIELD(std::string, girlThrowCloak);
  FIELD(std::string, girlCheer, "cheer");
  FIELD(std::vector<std::string>, girlHeightAnimations);  // one for each gnome, in turn

  // What the scene shows
  FIELD(Ref<Object>, introContainer);
  FIELD(Ref<TouchableObject>, introTap);
  FIELD(Ref<Object>, makeoverScene);
  FIELD(Ref<Object>, maskAnimation);
  FIELD(Ref<Object>, mirrorAnimation);
  FIELD(float, mirrorDrop, 900);
  FIELD(Ref<Object>, dwarfMakeUpComplete);
  FIELD(Ref<Object>, dwarfs);
  FIELD(Ref<Object>, ourGnome);  // his figure among the three
  FIELD(std::string, gnomeWalk, "walk");
  FIELD(Ref<HeartRow>, heartContainer);
  FIELD(int, heartCount, 3);
  FIELD(Ref<Object>, throwCloakAnimation);
  FIELD(Ref<Object>, toolBar);
  FIELD(Ref<Object>, winAnimation);
  FIELD(Ref<Object>, wrongIcon);
  FIELD(Ref<ParticleEffect>, hairCutEfx);
  FIELD(Ref<ParticleEffect>, washEfx);
  FIELD(Ref<Object>, noseImage);
  FIELD(Ref<Object>, capImage);
  FIELD(Ref<Object>, capTip);
  FIELD(Ref<Object>, cloakTip);
  FIELD(float, capFlight, 260);
  FIELD(Ref<Object>, opacityImage);
  FIELD(Ref<Graphic>, glow);
  FIELD(std::vector<Color>, glowColors);
  FIELD(Ref<Object>, whiteLayerCover);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<LevelDialog>, dialogBubble);

  // Tools and what they work on
  FIELD(Ref<DraggableObject>, axe);
  FIELD(Ref<DraggableObject>, pencil);
  FIELD(Ref<DraggableObject>, lipstick);
  FIELD(Ref<DraggableObject>, nose);
  FIELD(Ref<TouchableObject>, cap);
  FIELD(Ref<ErasableObject>, beard);
  FIELD(Ref<ErasableObject>, noseHair);
  FIELD(Ref<Area>, lipArea);
  FIELD(Ref<Area>, leftEyeArea);
  FIELD(Ref<Area>, rightEyeArea);
  FIELD(Ref<Area>, noseArea);
  // Where a tool appears when it is taken from the bar.
  FIELD(Ref<Object>, centerPosition);
  // The point on the pencil that is tested against the eye areas.
  FIELD(Ref<Object>, pencilPosition);
  FIELD(Ref<Object>, lipstickPosition);

  // The cloak
  FIELD(Refs<DraggableObject>, draggableDwarfs);
  FIELD(Ref<TouchableObject>, cloak);
  FIELD(Ref<Object>, cloakImage);
  FIELD(Ref<Object>, lady);  // she and her cloak, lifted by each gnome
  FIELD(float, liftPerGnome, 150);
  FIELD(float, cloakGrowth, 0.3f);  // of its height, for each gnome
  FIELD(Ref<RectangleArea>, girlArea);
  // Only the top edges of this area and the next are read, as the limits for girlArea.
  FIELD(Ref<RectangleArea>, girlAreaMin);
  FIELD(Ref<RectangleArea>, girlAreaMax);

  // The tool bar
  FIELD(Ref<ItemToggleManager>, itemToggleManager);
  FIELD(Ref<ItemToggle>, axeToggle);
  FIELD(Ref<ItemToggle>, maskToggle);
  FIELD(Ref<ItemToggle>, pencilToggle);
  FIELD(Ref<ItemToggle>, lipstickToggle);
  FIELD(Ref<ItemToggle>, mirrorToggle);

  FIELD(Sound, introSound);
  FIELD(Sound, dialogSound1);
  FIELD(Sound, dialogSound2);
  FIELD(Sound, dialogSound3);
  FIELD(Sound, dialogSound4);
  FIELD(Sound, wrongSound);
  FIELD(Sound, completeSound);
  FIELD(Sound, interactSound);
  FIELD(Sound, maskSound);
  FIELD(Sound, manMaskSound);
  FIELD(Sound, splashSound);
  FIELD(Sound, manHmmSound);
  FIELD(Sound, manPhewSound);
  FIELD(Sound, noseSound);
  FIELD(Sound, lipsSound);
  FIELD(Sound, sparkleSound);
  FIELD(Sound, wowSound);
  FIELD(Sound, cloakSound);
  FIELD(Sound, yeahSound);
  FIELD(std::vector<Sound>, hairCutSounds);
  FIELD(std::vector<Sound>, growUpSounds);  // one for each gnome, in turn

  // Set together with _win or _lose, and read by Ready and by the waits that might otherwise
  // reopen the bar.
  bool hasResult = false;      // the level is decided
  bool playingEffect = false;  // the scene is changing
  int currentQuestion = kAxe;
  int currentHealth = 0;
  // Gnomes under the cloak so far, and so also the index of the next one's animation and sound.
  size_t dwarfsCount = 0;
  bool makeUpLeftEye = false;
  bool makeUpRightEye = false;
  bool takeOffNose = false;
  bool hairAppear = false;
  bool playingHairCutSound = false;
  Vec2 ladyStart;
  Vec2 cloakStartScale;
  RoutineHandle introRoutine;
  // Kept so that a repeated pick of the lipstick can stop the former watcher.
  RoutineHandle lipstickWatcher;
  RoutineHandle noseWobble;
  RoutineHandle leftEyeWatcher;
  RoutineHandle rightEyeWatcher;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level065);

}  // namespace quandrel::level065
