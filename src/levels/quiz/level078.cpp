// She is locked in an escape room with a trunk chained up by seven padlocks, each with a keyhole of
// its own shape, and a strip of tape seals the trunk's latch. Each key wears the shape of its lock.
// Once every lock is off and the tape too, she gets out: the rose from the cabinet wins her over,
// and the amulet on the wall, free once the calendar is torn down, calls up what it should not.
#include "engine/base/random.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level078 {

// One padlock and what its opening changes. WaitForLock keeps a pointer to its entry in `locks`
// across waits, so entries must not move once Initialize has run.
struct Level078_Lock {
  FIELD(Ref<Area>, area);
  // The key has to be held over this area for the padlock to open.
  FIELD(std::vector<std::string>, beforeSkins);
  // On opening, `beforeSkins` are taken out of `girlParts` and `afterSkins` put in.
  FIELD(std::vector<std::string>, afterSkins);
  FIELD(Ref<DraggableObject>, key);
  FIELD(Ref<Object>, lockCanvasGroup);
  FIELD(Ref<Object>, chainCanvasGroup);
  FIELD(Ref<Object>, lockShackle);
  FIELD(Ref<Object>, animation);
  // Must match an entry of `hintKeys` exactly. Erasing that entry drops the hint and also counts
  // towards the room turning shabby.
  FIELD(std::string, hintKey);
  // More than a log name: CheckCondition holds back "key_unlock" until the oil is used, and
  // ShowUnlockEffect ends the song for "music_unlock". Renaming either value changes how that
  // padlock behaves.
  FIELD(std::string, logAction);
  bool unlocked = false;
};

class Level078 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    // Every later change of her look edits this one list and applies it whole, so the padlocks and
    // the tape can come off in any order without undoing each other.
    girlParts = girlMixAndMatch->DefaultSkinNames();
    WarnOnPickUp(this, amulet, dialog, "lv78_dialog_amulet");
    // One routine for each padlock, so several can be opening at once. The loop variable is a
    // reference, which makes the pointer lead to the entry itself and not to a copy.
    for (Level078_Lock& lock : locks) Watch(WaitForLock(&lock));
    Watch(WaitForOpenPhone(), WaitForClosePhone(), WaitForPlayMusic(), WaitForOil(),
          WaitForCalendar(), WaitForTape(), WaitForOpenCabinet(), PlayGirlSound());
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || _win; });
  }

  Routine ShowWinEffect() override {
    // A forced win can come while she is still in the trunk, so nothing of the release is played.
    if (_forceWin) co_return;
    // The rose flies into her hand and she beams, in full light, long enough to read her.
    ScaleTo(rose->GetObject(), 1.6f, 0.45f);
    // The scaling above is not awaited and runs alongside this flight for the same 0.45 seconds.
    // The target is a local position, so the rose lands in her hand only if both objects share a
    // parent space.
    co_await MoveLocal(rose->GetObject(), roseInHand->LocalPosition(), 0.45f)
        .SetEase(Ease::OutBack);
    // Despite its name, `winSkin` is used as an animation name.
    releaseGirlAnimator->SetAnimation(winSkin);
    winHearts->Show();
    Say(dialog, winDialogKey, 5);
    Play(girlHappySound);
    co_await Seconds(3.5f);
  }

  Routine ShowLoseEffect() override {
    releaseGirlAnimator->SetAnimation(angryAnimation);
    Say(dialog, loseDialogKey, 3);
    Play(girlAngrySound);
    co_await Seconds(2);
    dialog->HideDialog();
    lose->Show();
    Play(jumpScareSound);
    co_await Seconds(3);
  }

  // The padlocks still shut and the tape while it is on; then the rose.
  void ShowHint() override {
    // A fresh copy each time, so the tape and rose hints never enter `hintKeys`, whose size
    // CheckChangeObjectsToDirty reads. With two padlocks shut and the tape on, the pick is among
    // three hints; with all of them gone, the rose keeps the list from being empty.
    std::vector<std::string> candidates = hintKeys;
    if (!removeTape) candidates.emplace_back("lv78_hint_tape");
    if (candidates.empty()) candidates.emplace_back("lv78_hint_rose");
    ShowHintText(Random::Pick(candidates));
  }

 private:
  void OnDeactivate() override { sounds.StopAll(); }
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }

  // Waits for something that the player does while the level is undecided.
  template <class Condition>
  auto UntilPlayer(Condition done) {
    // The result is tested first, so once the level is won or lost `done` is no longer asked and
    // the waiting routine goes no further. `done` is captured by copy because the wait outlives
    // this call.
    return Until([this, done] { return !HasResult() && done(); });
  }

  // The padlocks

  Routine WaitForLock(Level078_Lock* lock) {
    // A key held over the padlock too early is not used up: the wait goes on, and the padlock
    // opens as soon as CheckCondition allows it with the key still there.
    co_await UntilPlayer([this, lock] {
      return !lock->unlocked && HeldOver(lock->key, lock->area) && CheckCondition(*lock);
    });
    LogFinishAction(lock->logAction, StepType::Key_Step);
    // The hint goes as soon as the key lands, while `locksOff` rises only after the chain has
    // faded, so the two disagree while an unlock is playing.
    std::erase(hintKeys, lock->hintKey);
    lock->unlocked = true;
    lock->key->Hide();
    lock->animation->Show();
    co_await ShowUnlockEffect(lock);
    co_await Fade(lock->chainCanvasGroup, 0, 1);
    lock->chainCanvasGroup->Hide();
    for (const std::string& gone : lock->beforeSkins) std::erase(girlParts, gone);
    // Padlocks may share parts: one already on her is not added twice, and erasing one already
    // gone does nothing.
    for (const std::string& added : lock->afterSkins)
      if (std::ranges::count(girlParts, added) == 0) girlParts.push_back(added);
    girlMixAndMatch->ApplySkin(girlParts, true);
    CheckChangeObjectsToDirty();
    ++locksOff;
    if (!AllLocksOff()) co_return;
    // The last padlock and the tape can finish in either order, and whichever comes second
    // releases her. If the tape is still on, WaitForTape does it.
    if (removeTape)
      ReleaseGirl();
    else
      tapeTip->Show();
  }

  // Every padlock has gone, chain and all, not just been opened.
  bool AllLocksOff() const { return locksOff == locks.size(); }

  // The frozen padlock takes its key only once the ice has melted.
  bool CheckCondition(const Level078_Lock& lock) const {
    return lock.logAction != "key_unlock" || usedOil;
  }

  Routine ShowUnlockEffect(Level078_Lock* lock) {
    co_await Seconds(1);
    Play(keySound);
    // Counted from the key sound, the shackle turns until 0.5 s, and the body swings and drops
    // from 0.75 s to 1.55 s, fading from 1.25 s. This routine returns at 0.8 s, so the chain's
    // one-second fade overlaps the fall and outlasts it.
    RotateLocal(lock->lockShackle, lock->lockShackle->LocalRotation() - 60, 0.5f);
    const Ref<Object> body = lock->lockCanvasGroup;
    RotateLocal(body, body->LocalRotation() - 20, 0.4f).SetDelay(0.75f).SetLoops(2, LoopType::Yoyo);
    MoveLocal(body, body->LocalPosition() + Vec2{0, -140}, 0.8f)
        .SetDelay(0.75f)
        .SetEase(Ease::InBack);
    Fade(body, 0, 0.3f).SetDelay(1.25f).SetEase(Ease::InOutSine);
    co_await Seconds(0.8f);
    Play(unlockSound);
    // The song may never have been started, hence the test of the handle.
    if (lock->logAction == "music_unlock" && phoneMusicSfx) {
      phoneMusicSfx.FadeTo(0, 0.5f);
      After(0.5f, [this] { StopTheSong(); });
    }
  }

  void StopTheSong() {
    phoneMusicSfx.Stop();
    // Undoes the fade to zero, and only after the stop, so that the song is not heard again at
    // full volume.
    phoneMusicSfx.SetVolume(1);
    phonePlayingSong->Hide();
  }

  // The room turns shabby once, when no more than one padlock is left.
  void CheckChangeObjectsToDirty() {
    // Counts hints and not fallen chains: if the fifth and sixth keys land close together, the
    // first of those chains to fade already finds one hint left.
    if (hintKeys.size() > 1 || objChangedToDirty) return;
    // Set before the delay, so that another padlock finishing within that quarter second does not
    // start the change again.
    objChangedToDirty = true;
    After(0.25f, [this] {
      for (const Ref<Object>& clean : cleanObjectRenders) Fade(clean, 0, 0.5f);
      for (const Ref<Object>& dirty : dirtyObjectRenders) {
        dirty->Show();
        Fade(dirty, 1, 0.5f);
      }
      Play(softMysterySound);
    });
  }

  // The tape and her release

  Routine WaitForTape() {
    co_await UntilPlayer([this] { return DoubleTappedOrSwiped(tape); });
    // Set before the padlocks are checked, as WaitForLock reads it when the last chain goes.
    removeTape = true;
    LogFinishAction("remove_tape", StepType::Key_Step);
    tapeTip->Hide();
    Play(interactSound);
    tape->Hide();
    tapeOff->Show();
    After(0.6f, [this] { tapeOff->Hide(); });  // it flies off and leaves nothing behind
    if (!AllLocksOff()) {
      Play(girlBreathSound);
      // Only needed while she stays in the trunk. ReleaseGirl swaps this figure for another one.
      std::erase(girlParts, tapeSkin);
      girlMixAndMatch->ApplySkin(girlParts, true);
    } else {
      ReleaseGirl();
    }
  }

  void ReleaseGirl() {
    // A second pass would start the rose and amulet waits twice.
    if (releaseGirl) return;
    releaseGirl = true;
    Play(girlLaughSound);
    girlAnimator->GetObject().Hide();
    releaseGirlAnimator->GetObject().Show();
    Say(dialog, releaseDialogKey, 2);
    if (!cabinetOpen) cabinetTip->Show();
    // Neither the rose nor the amulet has any effect on her before this point. Both waits then run
    // side by side, and the first to set a result shuts out the other through UntilPlayer.
    Watch(WaitForBoutique(), WaitForAmulet());
  }

  Routine WaitForBoutique() {
    co_await UntilPlayer([this] { return HeldOver(rose, releasedGirlArea); });
    LogFinishAction("give_rose", StepType::Key_Step);
    _win = true;
    Play(interactSound);
    // The rose must not be dragged away while ShowWinEffect flies it to her hand.
    rose->SetInteractable(false);
  }

  Routine WaitForAmulet() {
    co_await UntilPlayer([this] { return HeldOver(amulet, releasedGirlArea); });
    LogFinishAction("use_amulet", StepType::Wrong_Step);
    _lose = true;
    Play(mysterySound);
    amulet->Hide();
    amuletGlint->Hide();
    cabinetTip->Hide();
    amuletFallAnimation->Show();
  }

  // What lies about the room

  Routine WaitForOpenPhone() {
    // Tested on entry and after each tap, not during the wait. WaitForPlayMusic hides the phone,
    // which leaves nothing to tap.
    while (phone->GetObject().IsActiveInHierarchy()) {
      co_await UntilPlayer([this] { return phone->isTap(); });
      // The two phone waits that loop reset the control before waiting again, so that one tap is
      // not taken for the next.
      phone->ResetState();
      LogFinishAction("open_phone", StepType::Normal_Step);
      Play(interactSound);
      phoneZoomIn->Show();
    }
  }

  Routine WaitForClosePhone() {
    while (true) {
      co_await UntilPlayer([this] { return phoneExitButton->isTap(); });
      phoneExitButton->ResetState();
      LogFinishAction("close_phone", StepType::Normal_Step);
      Play(buttonSound);
      phoneZoomIn->Hide();
    }
  }

  Routine WaitForPlayMusic() {
    co_await UntilPlayer([this] { return phonePlayButton->isTap(); });
    LogFinishAction("play_music", StepType::Normal_Step);
    phone->GetObject().Hide();
    phonePlayButton->GetObject().Hide();
    pauseButton->Show();
    phonePlayingSong->Show();
    Play(buttonSound);
    // The handle is kept so that the music padlock can fade out this very loop.
    phoneMusicSfx = sounds.Loop(phoneSong);
    Spin(albumIcon, -360, 5).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    songProgress->fillAmount = 0;
    // The bar fills over exactly one length of the song and starts again, in step with the looping
    // sound. It is emptied first because the tween starts from the current fill.
    TweenField(songProgress, &Image::fillAmount, 1, phoneSong.Length())
        .SetEase(Ease::Linear)
        .SetLoops(-1);
  }

  Routine WaitForOil() {
    co_await UntilPlayer([this] { return DoubleTappedOrSwiped(bedSheet); });
    LogFinishAction("drag_bed_sheet", StepType::Normal_Step);
    Play(interactSound);
    for (const Ref<Object>& covered : bedNormals) covered->Hide();
    for (const Ref<Object>& lifted : bedLiftedSheet) lifted->Show();
    oilBottle->GetObject().Show();

    // Reached only after the sheet is lifted, as that is what brings out the bottle.
    co_await UntilPlayer([this] { return HeldOver(oilBottle, lockArea); });
    LogFinishAction("use_oil", StepType::Normal_Step);
    oilBottle->SetInteractable(false);
    oilBottleAnimation->Show();
    co_await Seconds(1.5f);
    oilBottle->GetObject().Hide();
    // Comes after the 1.5 seconds of pouring, so the frozen padlock refuses its key until the
    // bottle has gone.
    usedOil = true;
  }

  Routine WaitForCalendar() {
    co_await UntilPlayer([this] { return DoubleTappedOrSwiped(calendar1); });
    LogFinishAction("tear_calendar_1", StepType::Normal_Step);
    Play(tearCalendarSound);
    calendar1->GetObject().Hide();
    calendarTear1->Show();
    calendar2->GetObject().Show();
    fullMoon->Hide();
    crescentMoon->Show();

    // The pages come off in order: the second is not listened for until the first is torn.
    co_await UntilPlayer([this] { return DoubleTappedOrSwiped(calendar2); });
    LogFinishAction("tear_calendar_2", StepType::Normal_Step);
    Play(tearCalendarSound);
    calendar2->GetObject().Hide();
    calendarTear2->Show();
    // The amulet can now be picked up, but it does nothing to her until ReleaseGirl starts
    // WaitForAmulet.
    amulet->SetInteractable(true);
    amuletGlint->Show();
  }

  Routine WaitForOpenCabinet() {
    co_await UntilPlayer([this] { return DoubleTappedOrSwiped(cabinet); });
    LogFinishAction("open_cabinet", StepType::Normal_Step);
    Play(openCabinetSound);
    cabinet->GetObject().Hide();
    cabinetOpened->Show();
    // Remembered for ReleaseGirl, which points to the cabinet only if it is still shut. If she is
    // already out, the tip is showing and goes here.
    cabinetOpen = true;
    cabinetTip->Hide();
    rose->GetObject().Show();
  }

  Routine PlayGirlSound() {
    co_await Seconds(1);
    Play(girlGagged);
  }

  FIELD(Ref<Object>, lose);
  FIELD(Sound, interactSound);
  FIELD(Sound, girlGagged);
  FIELD(Sound, girlLaughSound);
  FIELD(Sound, openCabinetSound);
  FIELD(Sound, keySound);
  FIELD(Sound, unlockSound);
  FIELD(Sound, mysterySound);
  FIELD(Sound, tearCalendarSound);
  FIELD(Sound, buttonSound);
  FIELD(Sound, phoneSong);
  FIELD(Sound, softMysterySound);
  FIELD(Sound, girlBreathSound);
  FIELD(Sound, jumpScareSound);
  FIELD(Sound, girlHappySound);
  FIELD(Sound, girlAngrySound);

  FIELD(Ref<LevelDialog>, dialog);
  // The figure in the trunk, dressed through `girlMixAndMatch`. ReleaseGirl hides it and shows
  // `releaseGirlAnimator`, which plays both endings.
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, releaseGirlAnimator);
  FIELD(Ref<MixAndMatchGraphic>, girlMixAndMatch);
  FIELD(std::string, tapeSkin);
  FIELD(std::string, winSkin);
  FIELD(std::string, angryAnimation, "angry");

  FIELD(std::vector<Level078_Lock>, locks);
  // Where the oil is poured, separate from the areas that take the keys.
  FIELD(Ref<Area>, lockArea);
  FIELD(Ref<Area>, releasedGirlArea);

  FIELD(Ref<TouchableObject>, phone);
  FIELD(Ref<TouchableObject>, phonePlayButton);
  FIELD(Ref<TouchableObject>, phoneExitButton);
  FIELD(Ref<TouchableObject>, bedSheet);
  FIELD(Ref<TouchableObject>, calendar1);
  FIELD(Ref<TouchableObject>, calendar2);
  FIELD(Ref<TouchableObject>, cabinet);
  FIELD(Ref<TouchableObject>, tape);
  FIELD(Ref<DraggableObject>, amulet);
  FIELD(Ref<DraggableObject>, rose);
  FIELD(Ref<DraggableObject>, oilBottle);

  FIELD(Ref<Object>, fullMoon);
  FIELD(Ref<Object>, crescentMoon);
  FIELD(Ref<Object>, phoneZoomIn);
  FIELD(Ref<Object>, pauseButton);
  FIELD(Ref<Object>, phonePlayingSong);
  FIELD(Ref<Object>, albumIcon);
  FIELD(Ref<Image>, songProgress);
  FIELD(Ref<Object>, calendarTear1);
  FIELD(Ref<Object>, calendarTear2);
  FIELD(Ref<Object>, cabinetOpened);
  FIELD(Ref<Object>, oilBottleAnimation);
  FIELD(Ref<Object>, amuletFallAnimation);
  FIELD(Ref<Object>, tapeOff);
  FIELD(Ref<Object>, roseInHand);
  FIELD(Ref<Object>, winHearts);
  FIELD(Ref<Object>, tapeTip);
  FIELD(Ref<Object>, cabinetTip);
  FIELD(Ref<Object>, amuletGlint);
  FIELD(Refs<Object>, bedNormals);
  FIELD(Refs<Object>, bedLiftedSheet);
  FIELD(Refs<Object>, cleanObjectRenders);
  FIELD(Refs<Object>, dirtyObjectRenders);

  // The hints of the padlocks still shut, shrinking as keys land. One entry or none left turns the
  // room shabby.
  FIELD(std::vector<std::string>, hintKeys,
        {"lv78_hint_moon", "lv78_hint_cat", "lv78_hint_temperature", "lv78_hint_key",
         "lv78_hint_face_id", "lv78_hint_music", "lv78_hint_magnet"});
  FIELD(std::string, releaseDialogKey, "lv78_dialog_release");
  FIELD(std::string, winDialogKey, "lv78_dialog_win");
  FIELD(std::string, loseDialogKey, "lv78_dialog_lose");

  LevelSounds sounds;
  SfxHandle phoneMusicSfx;
  std::vector<std::string> girlParts;
  // Raised once a chain has faded out, and compared with the size of `locks` to tell when the
  // trunk is free of them.
  size_t locksOff = 0;
  bool usedOil = false;
  bool objChangedToDirty = false;
  bool removeTape = false;
  bool releaseGirl = false;
  bool cabinetOpen = false;
};

REGISTER_COMPONENT(Level078);

}  // namespace quandrel::level078
