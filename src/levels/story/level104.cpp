// A young man meets three comic ghosts, one scene beside the other. Each thing he needs is first
// found in a scene and claimed in a popup, then dragged from the bar below: a pen and a picture to
// give the faceless ghost a face, eye drops for the ghost with tired eyes, and a needle threaded
// with spider silk to mend the ghost with the torn sheet.
#include "components/scrollable_object.h"
#include "engine/render/graphic.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level104 {

// Scenes in playing order. One forward slide leads from a scene to the next, and a slide from
// either end leads to the middle one.
NAMED_ENUM(StateLevel104, Level01, Level02, Level03);

// The order here is the order in which BuildHints adds the steps, and the names make up the text
// keys. Moving a step changes which hint comes first; renaming one changes its key.
NAMED_ENUM(HintLevel104, Pen_Level1, Picture_Level1, Drag_Pen_Level1, Drag_Picture_Level1,
           Tap_Girl_Level1, Drag_Pocket_Level1, Take_Item_Level1, Drag_Eyes_Drop_Level2,
           Tap_Flame_Level2, Drag_Flame_Level2, Drag_Flower_Level2, Tap_Needle_Level2,
           Tap_Spider_Silk_Level3, Use_Needle_Level3);

constexpr float kFigureSteps = 20;  // a second: smooth enough for an idle loop, and cheap

// The scenes lie a screen apart, the widest that the stage is shown at, so that only one shows.
constexpr float kScreen = 1440;

// Progress rests on watcher routines that wait for drops, on touches that open the claim popup,
// and on onNextLevel, the entrance a solved scene leaves for the next forward slide. A claimed
// item reaches the bar as the popup closes, and a drop in the right scene uses it up. canInteract
// is the shared lock: slides and scripted moments clear it and drops wait for it, so a path that
// clears it without winning or losing must set it again.
class Level104 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The young man and the ghosts move on a few frames a second.
    StartRoutine(StepFigures(kFigureSteps,
                             ScaleEach({boySkeleton, boySkeleton2, boySkeleton3, girlGhostSkeleton,
                                        eyeGhostSkeleton, flyGhostSkeleton})));
    BuildHints();
    canInteract = true;
    currentStateLevel = StateLevel104::Level01;
    // True hides both arrows: there is nowhere to slide until the first scene is solved.
    SetActiveButton(true);

    rightButton->onTap = [this] { Slide(false); };
    leftButton->onTap = [this] { Slide(true); };
    claimBtn->onTap = [this] { CloseItemPopup(); };

    // Two independent watchers, so pen and picture may be given to him in either order.
    Watch(WaitInteractPen(), WaitInteractPicture());
    girlGhostTouch->onTap = [this] { OnTouchGirl(); };
    Claims(penTouch, HintLevel104::Pen_Level1, "pen", penSripte, 1.4f, penDg);
    Claims(pictureTouch, HintLevel104::Picture_Level1, "picture", pictureSripte, 1, pictureDg);
    // Not made with Claims, because the ghost's bag has to be shown empty as well. The block is
    // tested first, or a refused tap would empty the bag with nothing claimed.
    eyesDropTouch->onTap = [this] {
      if (ClaimBlocked()) return;
      girlGhostSkeleton->SetAnimation(girlEmptyBag);
      Claim(eyesDropTouch, HintLevel104::Take_Item_Level1, "eyes_drop", eyesDropSripte, 2,
            eyesDropDg);
    };

    eyesGhostTouch->onTap = [this] { StartRoutine(OnTouchEyesGhost()); };
    // The right use of the eye drops, the candle and the losing throw wait side by side from the
    // start. DroppedIn ties them to the second scene.
    Watch(WaitInteractEyesDrop(), WaitInteractTombFire(), WaitInteractNeedleWithBoy());
    fireTouch->onTap = [this] {
      if (ClaimBlocked()) return;
      Claim(fireTouch, HintLevel104::Tap_Flame_Level2, "fire_ghost", fireSprite, 1.4f, fireDg);
      // Claim hides just the touch, so what holds it is put away here.
      fireTouch->Parent()->Hide();
    };
    // Each half is passed with its counterpart, so that ClaimHalf can tell whether this claim is
    // the first or the second of the two.
    needleTouch->onTap = [this] { ClaimHalf(needleTouch, needleDg, spiderSilkDg); };
    ghost03Touch->onTap = [this] { StartRoutine(WaitInteractGhost3()); };

    Watch(WaitInteractNeedleGhost03());
    spiderSilkTouch->onTap = [this] { ClaimHalf(spiderSilkTouch, spiderSilkDg, needleDg); };

    // Each trap looks like a way forward, so each is spoken of before it can cost the level.
    WarnOnPickUp(this, needleDg, say, "lv104_dialog_needle", [this] { return NeedleIsATrap(); });
  }

  void OnDeactivate() override { sounds.StopAll(); }

  Routine WaitForWin() override {
    co_await Until([this] { return _win; });
    canInteract = false;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
    canInteract = false;
  }

  Routine ShowWinEffect() override { co_await Seconds(_forceWin ? 0.5f : 2.5f); }
  Routine ShowLoseEffect() override { co_await Seconds(0.5f); }

  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
  }

  // The earliest step not yet done; once every step is done, nothing.
  void ShowHint() override { ShowHintText(hintsLevel.FirstHint()); }

 private:
  // Pen_Level1, for example, gets the key "lv104_pen_level1". Keys are built from the names, so a
  // new step needs a text under its own.
  void BuildHints() {
    for (const HintLevel104 step : ValuesOf<HintLevel104>())
      hintsLevel.Add(step, "lv104_" + ToLower(NameOf(step)));
  }

  void RemoveItemHint(HintLevel104 type) { hintsLevel.TickOff(type); }

  // Scenes

  void Slide(bool forward) {
    // The click is heard even when MoveContainer turns the slide down.
    sounds.Play(butonSfx);
    MoveContainer(forward, [this, forward] {
      currentStateLevel = SetLevelState(forward);
      SetActiveButton(false);
    });
  }

  // Works out the scene a slide leads to and changes nothing itself. Scenes 1 and 3 have one
  // neighbour, so the direction matters only in scene 2: left gives scene 3, otherwise scene 1.
  // SetActiveButton hides the arrow that would lead beyond either end.
  StateLevel104 SetLevelState(bool left) const {
    if (currentStateLevel != StateLevel104::Level02) return StateLevel104::Level02;
    return left ? StateLevel104::Level03 : StateLevel104::Level01;
  }

  void MoveContainer(bool left, Action action) {
    if (!canInteract) return;
    // Locked for the length of the slide. The move is relative, so a second one begun halfway
    // would leave the container between two scenes.
    canInteract = false;
    MoveAnchoredX(levelContainer, left ? kScreen : -kScreen, 0.2f)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .OnComplete([this, left, action] {
          // The entrance runs on a forward slide, before action has changed currentStateLevel, so
          // it must not rely on that field. It is dropped after a slide in either direction, which
          // keeps its relative moves from being played twice.
          if (left && onNextLevel) onNextLevel();
          canInteract = true;
          action();
          onNextLevel = nullptr;
        });
  }

  // With true both arrows go, at the start and for the ending; with false they follow the current
  // scene.
  void SetActiveButton(bool initLevel) {
    if (initLevel) {
      leftButton->Hide();
      rightButton->Hide();
      return;
    }
    switch (currentStateLevel) {
      case StateLevel104::Level01:
        leftButton->Show();
        rightButton->Hide();
        break;
      case StateLevel104::Level02:
        rightButton->Show();
        // Forward from the second scene stays shut until the eyes are healed, when
        // stateLevelUnlock moves past Level02.
        leftButton->SetActive(stateLevelUnlock != StateLevel104::Level02);
        break;
      case StateLevel104::Level03:
        leftButton->Hide();
        rightButton->Show();
        break;
    }
  }

  // The claim popup

  // While the popup is up, or the threaded needle is being made, a second claim would take the
  // place of the first, and its item would never reach the bar.
  bool ClaimBlocked() const { return popupClaim->IsActiveSelf() || merging; }

  // For finds that need nothing beyond the plain claim. step is taken as a string, not a view,
  // because the callback keeps it long after this call has returned.
  void Claims(Ref<TouchableObject> touch, HintLevel104 hint, std::string step, Sprite sprite,
              float scale, Ref<DraggableObject> item) {
    touch->onTap = [=, this] {
      if (!ClaimBlocked()) Claim(touch, hint, step, sprite, scale, item);
    };
  }

  // Ticks off the hint, logs the step and takes the find out of the scene at once; the item itself
  // appears in the bar when the popup closes. Callers test ClaimBlocked first.
  void Claim(Ref<TouchableObject> touch, HintLevel104 hint, std::string_view step,
             const Sprite& sprite, float scale, Ref<DraggableObject> item, Action onShow = {}) {
    RemoveItemHint(hint);
    LogFinishAction(step, StepType::Normal_Step);
    touch->Hide();
    OpenItemPopup(sprite, scale, item, std::move(onShow));
  }

  // The needle and the silk: whichever comes second is threaded through the other.
  void ClaimHalf(Ref<TouchableObject> touch, Ref<DraggableObject> item,
                 Ref<DraggableObject> other) {
    if (ClaimBlocked()) return;
    const bool needle = item == needleDg;
    // Read before the popup opens. A counterpart in the bar makes this the second half, and the
    // answer is kept by value, because onShow is about to show both halves.
    const bool otherInBar = other->IsActiveSelf();
    if (otherInBar) {
      // Runs as the popup closes, not now. merging is set before the popup is hidden, so
      // ClaimBlocked has no gap in which another find could be claimed.
      OnClaimItem = [this] {
        canInteract = false;
        merging = true;
        StartRoutine(MergeNeedleAndSpiderSilk());
      };
    }
    // The needle found first may still be thrown, so it brings its warning. The silk found first
    // needs no action at closing.
    if (needle && !otherInBar) OnClaimItem = [this] { WarnOfTheNeedle(); };
    Claim(touch, needle ? HintLevel104::Tap_Needle_Level2 : HintLevel104::Tap_Spider_Silk_Level3,
          needle ? "needle" : "spider_silk", needle ? needleSprite : spiderSilkSprite,
          needle ? 1.5f : 2, item, [this, otherInBar] {
            // Both halves are put in the bar as the popup opens, ready to be joined once it
            // closes.
            if (otherInBar) {
              needleDg->Show();
              spiderSilkDg->Show();
            }
          });
  }

  // onShow runs before the popup appears, so changes to the bar happen with the opening. item
  // stays hidden until CloseItemPopup shows it through draggableRef.
  void OpenItemPopup(const Sprite& sprite, float scale, Ref<DraggableObject> item, Action onShow) {
    sounds.Play(popupsfx);
    say->HideDialog();  // nothing covers the find
    if (onShow) onShow();
    draggableRef = item;
    popupClaim->Show();
    Fade(bgPopupClaim, 1, 0.5f).SetEase(Ease::Linear);
    imageItem->SetSprite(sprite);
    // Native size comes before the scale, so that scale multiplies the sprite's own measurements.
    imageItem->SetNativeSize();
    imageItem->SetScale(scale);
    // The button wakes when the popup has grown to full size, so it cannot be closed while it is
    // still opening.
    ScaleTo(itemClaimContainer, 1, 0.5f).SetEase(Ease::InOutSine).OnComplete([this] {
      claimBtn->SetInteractable(true);
    });
  }

  // The press takes 0.2 + 0.2 seconds and the shrinking 0.5, so the item appears in the bar 0.9
  // seconds after the tap. Shrinking to 0 also leaves the container ready to grow the next time.
  void CloseItemPopup() {
    sounds.Play(butonSfx);
    // Off at once, or a second tap would run the closing twice.
    claimBtn->SetInteractable(false);
    Sequence()
        .Append(ScaleTo(claimBtn, 0.9f, 0.2f).SetEase(Ease::InOutSine))
        .Append(ScaleTo(claimBtn, 1, 0.2f).SetEase(Ease::InOutSine))
        .AppendCallback([this] {
          Fade(bgPopupClaim, 0, 0.5f).SetEase(Ease::Linear);
          ScaleTo(itemClaimContainer, 0, 0.5f).SetEase(Ease::InOutSine).OnComplete([this] {
            // The action is taken out before it is called, so it runs for this claim and not again
            // for the next one.
            if (Action claimed = std::exchange(OnClaimItem, nullptr)) claimed();
            draggableRef->Show();
            popupClaim->Hide();
          });
        });
  }

  // The needle is spoken of as it reaches the bar, long before it could be thrown.
  bool NeedleIsATrap() const {
    // Matches the conditions under which WaitInteractNeedleWithBoy takes the needle: second scene,
    // eyes not healed. Should one change, the other must follow, or the warning and the trap will
    // part.
    return currentStateLevel == StateLevel104::Level02 && !saveEyesGhost;
  }
  void WarnOfTheNeedle() {
    if (NeedleIsATrap()) Say(say, "lv104_dialog_needle", 3);
  }

  Routine MergeNeedleAndSpiderSilk() {
    // Neither half may be dragged off during the second before they become one.
    needleDg->SetInteractable(false);
    spiderSilkDg->SetInteractable(false);
    co_await Seconds(1);
    // Cleared right before the popup opens in the same step, so ClaimBlocked passes from one
    // reason to the other without a break.
    merging = false;
    // The lock set in ClaimHalf is lifted here, and the halves leave the bar while the popup
    // covers the change. The threaded needle takes their place when it closes.
    OpenItemPopup(needleFullSprite, 1.7f, needleFullDg, [this] {
      canInteract = true;
      needleDg->Hide();
      spiderSilkDg->Hide();
    });
  }

  // A drop of the item on the area, in that scene, while the level takes one.
  Routine DroppedIn(
      Ref<DraggableObject> item, Ref<Area> area, StateLevel104 scene,
      std::function<bool()> also = [] { return true; }) {
    // Lock, scene, drop and the caller's own condition must hold together. A drop made while
    // canInteract is off does not count. Everything is captured by value, so the condition does
    // not depend on the parameters.
    co_await Until([=, this] {
      return canInteract && currentStateLevel == scene && DroppedOn(item, area) && also();
    });
  }

  // Scene 1: the faceless ghost

  Routine WaitInteractPen() {
    co_await DroppedIn(penDg, boy1Area, StateLevel104::Level01);
    sounds.Play(interactSfx);
    RemoveItemHint(HintLevel104::Drag_Pen_Level1);
    // Whichever of pen and picture comes second finds the other flag set and makes him ready; the
    // first shows him holding that one thing.
    boySkeleton->SetAnimation(usePicture ? boyReady : boyHoldsPen);
    LogFinishAction("pen", StepType::Normal_Step);
    penDg->Hide();
    usePen = true;
    boyPen->Show();
    // With the pen alone a tap on the ghost loses the level, so the remark comes before it can
    // happen. The picture silences it.
    if (!usePicture) Say(say, "lv104_dialog_need_picture", 3);
    barItemsContainer->Show();
  }

  Routine WaitInteractPicture() {
    co_await DroppedIn(pictureDg, boy1Area, StateLevel104::Level01);
    RemoveItemHint(HintLevel104::Drag_Picture_Level1);
    sounds.Play(interactSfx);
    boySkeleton->SetAnimation(usePen ? boyReady : boyHoldsPicture);
    LogFinishAction("picture", StepType::Normal_Step);
    pictureDg->Hide();
    usePicture = true;
    boyPicture->Show();
    say->HideDialog();  // he has his face to copy now
    barItemsContainer->Show();
  }

  // The lock goes on before the routine starts, so a second tap cannot begin another drawing.
  // WaitTouchGirlGhost and DrawFace have to lift it or end the level.
  void OnTouchGirl() {
    if (!canInteract) return;
    canInteract = false;
    StartRoutine(WaitTouchGirlGhost());
  }

  Routine WaitTouchGirlGhost() {
    sounds.Play(touchGhostSfx);
    // Three outcomes: pen and picture copy the face and pass, the pen alone scribbles one and
    // loses, and without the pen she merely turns and he speaks. The picture by itself counts as
    // having no pen, and the last case costs 2 seconds and gives control back.
    if (usePen && usePicture) {
      co_await DrawFace(true);
    } else if (usePen) {
      co_await DrawFace(false);
    } else {
      co_await Seconds(1);
      sounds.Play(openFaceSfx);
      girlGhostSkeleton->SetAnimation(girlTurns);
      Say(say, "lv104_dialog_no_pen", 2);
      co_await Seconds(1);
      girlGhostSkeleton->SetAnimation(girlIdle);
      canInteract = true;
    }
  }

  // He copies the face in the picture onto her, or, with no picture, makes one up.
  Routine DrawFace(bool copied) {
    // Both ways share the walk and the drawing and part at the face. A copied face opens the
    // second scene after 1 + 1 + 1 + 0.3 + 1 + 1 = 5.3 seconds; an invented one ends in _lose
    // without lifting the lock.
    if (copied) {
      RemoveItemHint(HintLevel104::Tap_Girl_Level1);
      LogFinishAction("pass_level1", StepType::Key_Step);
      co_await Seconds(1);
    } else {
      LogFinishAction("lose_level1", StepType::Wrong_Step);
    }
    MoveAnchoredX(boySkeleton, -116, 0.5f).SetRelative().SetEase(Ease::InOutSine);
    co_await Seconds(1);
    sounds.Play(openFaceSfx);
    girlGhostSkeleton->SetAnimation(girlTurns);
    co_await Seconds(1);
    sounds.Play(drawFaceSfx);
    boySkeleton->SetAnimation(boyDraws);
    co_await Seconds(0.3f);
    if (copied) {
      girlFaceBeauty->Show();
      girlLooks->AddSkin(beautySkins);
      girlGhostSkeleton->SetAnimation(girlBeauty, false);
      co_await Seconds(1);
      sounds.Play(touchGhostSfx);
      boySkeleton->SetAnimation(boyIdle);
      mirror->Show();
      girlGhostSkeleton->SetAnimation(girlMirror, false);
      co_await Seconds(1);
      sounds.Play(finishGhost1Sfx);
      girlGhostSkeleton->SetAnimation(girlHappy);
      // She is done with: another tap would draw on her again and replay the whole pass.
      girlGhostTouch->SetInteractable(false);
      StartRoutine(WaitInteractPocket());
      // Left for the forward slide to call, so the second scene's figures come in when the player
      // gets there.
      onNextLevel = [this] { EnterScene2(); };
      SetActiveButton(false);
      stateLevelUnlock = StateLevel104::Level02;
      // Last of all, since Slide needs canInteract: by now the entrance and the unlocked scene are
      // in place.
      canInteract = true;
      co_return;
    }
    girlFaceScribble->Show();
    girlGhostSkeleton->AddAnimation(girlUgly, false);
    co_await Seconds(1);
    boySkeleton->SetAnimation(boyWorried);
    sounds.Play(touchGhostSfx);
    girlGhostSkeleton->AddAnimation(girlCross);
    co_await Seconds(2);
    girlGhostSkeleton->AddAnimation(girlFurious);
    sounds.Play(ghostDropSfx);
    co_await Seconds(1);
    MoveLocalY(girlGhostSkeleton, 60, 0.1f).SetRelative().SetEase(Ease::Linear);
    girlGhostSkeleton->AddAnimation(girlFurious);
    _lose = true;
  }

  // Started by the passed drawing, so the bag cannot be opened before the ghost is content. A
  // double tap or a pull between the limits opens it, which uncovers the eye drops that the second
  // scene needs.
  Routine WaitInteractPocket() {
    pocketScroll->Show();
    co_await Until([this] {
      return DoubleTappedOrPulled(pocketTouch, pocketScroll, limitTopPocket, limitBottomPocket);
    });
    RemoveItemHint(HintLevel104::Drag_Pocket_Level1);
    sounds.Play(interactSfx);
    LogFinishAction("open_pocket_level1", StepType::Normal_Step);
    pocketScroll->Hide();
    bagOpen->Show();
    Sequence()  // the flap springs open
        .Append(ScaleTo(bagOpen, 1.12f, 0.15f).SetEase(Ease::OutQuad))
        .Append(ScaleTo(bagOpen, 1, 0.2f).SetEase(Ease::InOutSine));
    eyesDropTouch->Show();
  }

  // Scene 2: the ghost with tired eyes, and the grave

  void EnterScene2() {
    // Each scene has its own figure of him, so one is hidden as the other walks in. The moves are
    // relative, +200 for the ghost and -200 for him, and fit a single run.
    boySkeleton->Hide();
    boySkeleton2->Show();
    sounds.Play(walkSfx);
    eyeGhostSkeleton->Show();
    boySkeleton2->SetAnimation(boyWalk);
    MoveAnchoredX(eyeGhostSkeleton, 200, 1).SetRelative().SetEase(Ease::Linear);
    Fade(eyeGhostSkeleton, 1, 1).SetEase(Ease::Linear);
    MoveAnchoredX(boySkeleton2, -200, 1).SetRelative().SetEase(Ease::Linear).OnComplete([this] {
      boySkeleton2->SetAnimation(boyIdle);
      Say(say, "lv104_dialog_tired_eyes", 3);
    });
  }

  Routine OnTouchEyesGhost() {
    // The lock is tested inside the routine because each tap starts one. Once the ghost is healed
    // a touch does nothing; before that it loses the level.
    if (!canInteract || saveEyesGhost) co_return;
    LogFinishAction("touch_eyes_ghost", StepType::Wrong_Step);
    sounds.Play(touchGhostSfx);
    canInteract = false;
    eyeGhostSkeleton->SetAnimation(eyeGhostStartled);
    MoveAnchoredX(boySkeleton2, -100, 0.5f).SetRelative().SetEase(Ease::Linear);
    co_await Seconds(1.5f);
    sounds.Play(interactSfx);
    ShakePosition(eyeGhostSkeleton, 0.2f, {10, 15});
    boySkeleton2->SetAnimation(boyStartled, false);
    co_await Seconds(1);
    sounds.Play(ghost2HurtSfx);
    sounds.Play(ghost2CrySfx);
    boySkeleton2->SetAnimation(boyWorried, false);
    eyeGhostSkeleton->SetAnimation(eyeGhostSulks);
    // Set before the pacing below, which has no end and would leave nothing to set it afterwards.
    // One round adds 50 and takes 50 away, so the ghost does not drift.
    _lose = true;
    // It paces to and fro in a huff for as long as the level lasts.
    Sequence()
        .Append(ScaleX(eyeGhostSkeleton, 1, 0.01f))
        .Join(MoveAnchoredX(eyeGhostSkeleton, 50, 0.4f).SetRelative().SetEase(Ease::Linear))
        .AppendInterval(0.4f)
        .Append(ScaleX(eyeGhostSkeleton, -1, 0.01f))
        .Join(MoveAnchoredX(eyeGhostSkeleton, -50, 0.4f).SetRelative().SetEase(Ease::Linear))
        .AppendInterval(0.4f)
        .SetLoops(kEndless);
  }

  // He throws the needle to prick the ghost awake. It jumps clear, and the needle misses.
  Routine WaitInteractNeedleWithBoy() {
    // Healing the ghost ends the trap: from then on a needle dropped on him is ignored and stays
    // in the bar for the silk.
    co_await DroppedIn(needleDg, boy2Area, StateLevel104::Level02,
                       [this] { return !saveEyesGhost; });
    LogFinishAction("throw_needle_lose_level02", StepType::Wrong_Step);
    canInteract = false;
    needleDg->Hide();
    say->HideDialog();  // the warning was given on the bar; the throw is seen on its own
    // The needle leaves his hand when the animation sends throwEvent, which HandleEvent answers.
    // The ghost's leap is timed apart from that, 0.45 seconds after the start, so a changed
    // animation may need a changed wait.
    boySkeleton2->SetAnimation(boyThrows, false, {},
                               [this](std::string_view event) { HandleEvent(event); });
    boySkeleton2->AddAnimation(boyIdle);
    co_await Seconds(0.45f);
    sounds.Play(ghost2DodgeSfx);
    eyeGhostSkeleton->SetAnimation(eyeGhostDodges);
    MoveAnchoredY(eyeGhostSkeleton, 220, 0.15f).SetRelative().SetEase(Ease::OutQuad);
    co_await Seconds(1.6f);
    _lose = true;
  }

  void HandleEvent(std::string_view event) {
    // Other events of the same animation are passed over.
    if (event != throwEvent) return;
    needleAnim->Show();
    sounds.Play(bulletNeedleSfx);
    // It flies under the ghost as it jumps clear, and on out of the graveyard.
    MoveAnchoredX(needleAnim, -1200, 1.2f).SetRelative().SetEase(Ease::Linear).OnComplete([this] {
      needleAnim->Hide();
    });
  }

  Routine WaitInteractEyesDrop() {
    co_await DroppedIn(eyesDropDg, eyesGhostArea, StateLevel104::Level02);
    // Set first, so the touch on the ghost and the thrown needle lose their power the moment the
    // drops land, before the healing is played.
    saveEyesGhost = true;
    RemoveItemHint(HintLevel104::Drag_Eyes_Drop_Level2);
    canInteract = false;
    LogFinishAction("pass_level02", StepType::Key_Step);
    eyesDropTouch->SetInteractable(false);
    eyesDropDg->Hide();
    MoveAnchored(boySkeleton2, {-100, 100}, 0.5f).SetRelative().SetEase(Ease::Linear);
    // The way back stays hidden until the next slide. A slide back would clear onNextLevel and
    // with it the entrance to the third scene, so the player's next slide has to be forward.
    rightButton->Hide();
    co_await Seconds(0.5f);
    sounds.Play(eyesDropSfx);
    boySkeleton2->SetAnimation(boyDrops);
    eyeDrops->Show();
    eyeGhostSkeleton->SetAnimation(eyeGhostHeals);
    co_await Seconds(1);
    sounds.Play(ghost2HaloSfx);
    eyeDrops->Hide();
    tiredEyes->Hide();
    eyeGhostSkeleton->SetAnimation(eyeGhostWell, false);
    eyeGhostSkeleton->AddAnimation(eyeGhostIdle);
    boySkeleton2->SetAnimation(boyIdle);
    stateLevelUnlock = StateLevel104::Level03;
    onNextLevel = [this] { EnterScene3(); };
    leftButton->Show();
    canInteract = true;
    // The player is free again during this second and may have slid on or lit the candle, so both
    // are looked at anew before the remark about the dark.
    co_await Seconds(1);
    // With its eyes bright again, it wishes for light on its grave, unless the candle burns.
    if (fireTomb->IsActiveSelf() || currentStateLevel != StateLevel104::Level02) co_return;
    eyeGhostSkeleton->SetAnimation(eyeGhostPoints, false);
    eyeGhostSkeleton->AddAnimation(eyeGhostIdle);
    Say(say, "lv104_dialog_so_dark", 3);
  }

  // Does not ask whether the eyes are healed, so the candle can be lit before or after. The grave
  // answers 2 seconds later, when its own watcher starts.
  Routine WaitInteractTombFire() {
    co_await DroppedIn(fireDg, tombArea, StateLevel104::Level02);
    RemoveItemHint(HintLevel104::Drag_Flame_Level2);
    sounds.Play(interactSfx);
    LogFinishAction("tomb_fire", StepType::Normal_Step);
    fireDg->Hide();
    fireTomb->Show();
    co_await Seconds(2);
    tombOn->Show();
    tombOff->Hide();
    StartRoutine(WaitInteractTomb());
  }

  // Leads to the needle: the flower rises by a double tap or a pull, the ground breaks a second
  // later, and the needle can be tapped once the burst has grown for 0.3 seconds, as long as the
  // bone takes to come up.
  Routine WaitInteractTomb() {
    tombScroll->Show();
    co_await Until([this] {
      return DoubleTappedOrPulled(tombTouch, tombScroll, limitTopTomb, limitBottomTomb);
    });
    LogFinishAction("tomb_flower", StepType::Normal_Step);
    RemoveItemHint(HintLevel104::Drag_Flower_Level2);
    sounds.Play(interactSfx);
    tombScroll->Hide();
    flowerOff->Hide();
    flowerOn->Show();
    co_await Seconds(1);
    hole->Show();
    bone->Show();
    holeVfx->Show();
    sounds.Play(breakSfx);
    ScaleTo(holeVfx, {1.4f, 1.4f}, 0.3f).SetEase(Ease::Linear).OnComplete([this] {
      holeVfx->Hide();
      needleTouch->Show();
    });
    MoveAnchoredY(bone, 225, 0.3f).SetRelative().SetEase(Ease::Linear);
  }

  // Scene 3: the ghost with the torn sheet

  void EnterScene3() {
    // Built like EnterScene2 and likewise meant for one run. The floating loop follows once the
    // ghost has finished drifting in.
    boySkeleton2->Hide();
    boySkeleton3->Show();
    flyGhostSkeleton->Show();
    sounds.Play(walkSfx);
    boySkeleton3->SetAnimation(boyWalk);
    flyGhostSkeleton->SetAnimation(flyGhostAppears, false);
    MoveAnchoredX(flyGhostSkeleton, 150, 1).SetRelative().SetEase(Ease::Linear).OnComplete([this] {
      flyGhostSkeleton->AddAnimation(flyGhostFloats);
    });
    Fade(flyGhostSkeleton, 1, 1).SetEase(Ease::Linear);
    MoveAnchoredX(boySkeleton3, -200, 1).SetRelative().SetEase(Ease::Linear).OnComplete([this] {
      boySkeleton3->SetAnimation(boyIdle);
      Say(say, "lv104_dialog_torn_sheet", 3);
    });
  }

  // He would snip the torn flap off with scissors. The ghost will have none of it.
  Routine WaitInteractGhost3() {
    // A tap on this ghost loses the level whenever the lock is open, even with the threaded needle
    // in the bar. Closing the lock below also keeps a drop from sewing while he takes up the
    // scissors.
    if (!canInteract) co_return;
    LogFinishAction("lose_level03", StepType::Wrong_Step);
    sounds.Play(touchGhostSfx);
    canInteract = false;
    co_await Seconds(1);
    MoveAnchoredX(boySkeleton3, -150, 0.5f).SetRelative().SetEase(Ease::Linear);
    co_await Seconds(0.5f);
    woodsScissors->Hide();  // he takes up the pair that lay on the rock
    scissors->Show();
    boySkeleton3->SetAnimation(boyReaches);
    co_await Seconds(1);
    sounds.Play(scissorsSfx);
    sounds.Play(ghost3HurtSfx);
    boySkeleton3->SetAnimation(boySnips);
    flyGhostSkeleton->SetAnimation(flyGhostHurt, false);
    flyGhostSkeleton->AddAnimation(flyGhostCross, false);
    co_await Seconds(1.5f);
    boySkeleton3->SetAnimation(boyWorried);
    co_await Seconds(1);
    _lose = true;
  }

  // The lock closes for good here, since nothing but the win follows, and it shuts out the
  // scissors too. From the drop to _win it takes 1 + 1 + 0.8 + 0.2 + 0.8 = 3.8 seconds.
  Routine WaitInteractNeedleGhost03() {
    co_await DroppedIn(needleFullDg, ghostLevel03Area, StateLevel104::Level03);
    RemoveItemHint(HintLevel104::Use_Needle_Level3);
    LogFinishAction("pass_level03", StepType::Key_Step);
    canInteract = false;
    needleFullDg->Hide();
    // True hides both arrows, so the ending is not slid out of view.
    SetActiveButton(true);
    boySkeleton3->SetAnimation(boyWalk);
    MoveAnchored(boySkeleton3, {-130, -85}, 1).SetRelative().SetEase(Ease::Linear);
    co_await Seconds(1);
    sounds.Play(needleSfx);
    boySkeleton3->SetAnimation(boySews);
    sewing->Show();
    ghost03Skeleton->SetAnimation(ghost03Sewn, false);
    co_await Seconds(1);
    sounds.Play(finishGhost1Sfx);
    tear->Hide();
    sewing->Hide();
    stitches->Show();
    ghost03Skeleton->SetAnimation(ghost03Happy);
    boySkeleton3->SetAnimation(boyIdle);
    co_await Seconds(0.8f);
    stitches->Hide();  // the sheet is whole again
    co_await Seconds(0.2f);
    co_await GatherTheFriends();
  }

  // The three befriended ghosts come together with him, and the moment holds before the result.
  Routine GatherTheFriends() {
    ghost03Skeleton->Hide();
    boySkeleton3->Hide();
    woodsScissors->Hide();
    sounds.Play(finishSfx);
    finishAnim->Show();
    MoveAnchoredX(finishAnim, -1000, 0.8f).SetRelative().SetEase(Ease::OutQuad);
    co_await Seconds(0.8f);
    // Set when the group has come to rest; ShowWinEffect then holds the picture for another 2.5
    // seconds.
    _win = true;
  }

  // The drop areas
  FIELD(Ref<Area>, boy1Area);
  FIELD(Ref<Area>, boy2Area);
  FIELD(Ref<Area>, eyesGhostArea);
  FIELD(Ref<Area>, tombArea);
  FIELD(Ref<Area>, ghostLevel03Area);

  // The figures
  FIELD(Ref<SkeletalUIAnimationController>, boySkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, boySkeleton2);
  FIELD(Ref<SkeletalUIAnimationController>, boySkeleton3);
  FIELD(Ref<SkeletalUIAnimationController>, girlGhostSkeleton);
  FIELD(Ref<MixAndMatchGraphic>, girlLooks);
  FIELD(Ref<SkeletalUIAnimationController>, eyeGhostSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, flyGhostSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, ghost03Skeleton);

  // The bar's items, and what claims them
  FIELD(Ref<DraggableObject>, penDg);
  FIELD(Ref<DraggableObject>, pictureDg);
  FIELD(Ref<DraggableObject>, eyesDropDg);
  FIELD(Ref<DraggableObject>, fireDg);
  FIELD(Ref<DraggableObject>, needleDg);
  FIELD(Ref<DraggableObject>, spiderSilkDg);
  // Enters the bar by way of MergeNeedleAndSpiderSilk and no other claim.
  FIELD(Ref<DraggableObject>, needleFullDg);
  FIELD(Ref<TouchableObject>, leftButton);
  FIELD(Ref<TouchableObject>, rightButton);
  FIELD(Ref<TouchableObject>, girlGhostTouch);
  FIELD(Ref<TouchableObject>, eyesGhostTouch);
  FIELD(Ref<TouchableObject>, ghost03Touch);
  FIELD(Ref<TouchableObject>, penTouch);
  FIELD(Ref<TouchableObject>, pictureTouch);
  FIELD(Ref<TouchableObject>, eyesDropTouch);
  FIELD(Ref<TouchableObject>, fireTouch);
  FIELD(Ref<TouchableObject>, needleTouch);
  FIELD(Ref<TouchableObject>, spiderSilkTouch);
  FIELD(Ref<TouchableObject>, pocketTouch);
  FIELD(Ref<TouchableObject>, tombTouch);
  FIELD(Ref<TouchableObject>, claimBtn);
  FIELD(Ref<ScrollableObject>, pocketScroll);
  FIELD(Ref<ScrollableObject>, tombScroll);
  // These limits and the ones for the tomb bound the pull that DoubleTappedOrPulled looks for.
  FIELD(Ref<Object>, limitTopPocket);
  FIELD(Ref<Object>, limitBottomPocket);
  FIELD(Ref<Object>, limitTopTomb);
  FIELD(Ref<Object>, limitBottomTomb);

  // The scenes and what changes in them
  FIELD(Ref<Object>, levelContainer);
  FIELD(Ref<Object>, barItemsContainer);
  FIELD(Ref<Object>, boyPen);
  FIELD(Ref<Object>, boyPicture);
  FIELD(Ref<Object>, girlFaceBeauty);
  FIELD(Ref<Object>, girlFaceScribble);
  FIELD(Ref<Object>, mirror);
  FIELD(Ref<Object>, bagOpen);
  FIELD(Ref<Object>, tiredEyes);
  FIELD(Ref<Object>, eyeDrops);
  FIELD(Ref<Object>, fireTomb);
  FIELD(Ref<Object>, tombOn);
  FIELD(Ref<Object>, tombOff);
  FIELD(Ref<Object>, flowerOn);
  FIELD(Ref<Object>, flowerOff);
  FIELD(Ref<Object>, hole);
  FIELD(Ref<Object>, holeVfx);
  FIELD(Ref<Object>, bone);
  FIELD(Ref<Object>, needleAnim);
  FIELD(Ref<Object>, scissors);
  FIELD(Ref<Object>, woodsScissors);
  FIELD(Ref<Object>, sewing);
  FIELD(Ref<Object>, tear);
  FIELD(Ref<Object>, stitches);
  FIELD(Ref<Object>, finishAnim);
  FIELD(Ref<LevelDialog>, say);

  // The claim popup
  FIELD(Ref<Object>, popupClaim);
  FIELD(Ref<Object>, itemClaimContainer);
  FIELD(Ref<Object>, bgPopupClaim);
  FIELD(Ref<Image>, imageItem);
  FIELD(Sprite, penSripte);
  FIELD(Sprite, pictureSripte);
  FIELD(Sprite, eyesDropSripte);
  FIELD(Sprite, fireSprite);
  FIELD(Sprite, needleSprite);
  FIELD(Sprite, spiderSilkSprite);
  FIELD(Sprite, needleFullSprite);

  // What the figures play
  FIELD(std::string, boyIdle);
  FIELD(std::string, boyWalk);
  FIELD(std::string, boyHoldsPen);
  FIELD(std::string, boyHoldsPicture);
  FIELD(std::string, boyReady);
  FIELD(std::string, boyDraws);
  FIELD(std::string, boyWorried);
  FIELD(std::string, boyStartled);
  FIELD(std::string, boyThrows);
  // Must equal the event name inside the boyThrows animation, or no needle is seen to fly.
  FIELD(std::string, throwEvent);
  FIELD(std::string, boyDrops);
  FIELD(std::string, boyReaches);
  FIELD(std::string, boySnips);
  FIELD(std::string, boySews);
  FIELD(std::string, girlIdle);
  FIELD(std::string, girlTurns);
  FIELD(std::string, girlBeauty);
  FIELD(std::string, girlMirror);
  FIELD(std::string, girlHappy);
  FIELD(std::string, girlEmptyBag);
  FIELD(std::string, girlUgly);
  FIELD(std::string, girlCross);
  FIELD(std::string, girlFurious);
  FIELD(SkinNames, beautySkins);
  FIELD(std::string, eyeGhostIdle);
  FIELD(std::string, eyeGhostStartled);
  FIELD(std::string, eyeGhostSulks);
  FIELD(std::string, eyeGhostDodges);
  FIELD(std::string, eyeGhostHeals);
  FIELD(std::string, eyeGhostWell);
  FIELD(std::string, eyeGhostPoints);
  FIELD(std::string, flyGhostAppears);
  FIELD(std::string, flyGhostFloats);
  FIELD(std::string, flyGhostHurt);
  FIELD(std::string, flyGhostCross);
  FIELD(std::string, ghost03Sewn);
  FIELD(std::string, ghost03Happy);

  // Sounds
  FIELD(Sound, interactSfx);
  FIELD(Sound, butonSfx);
  FIELD(Sound, popupsfx);
  FIELD(Sound, drawFaceSfx);
  FIELD(Sound, openFaceSfx);
  FIELD(Sound, touchGhostSfx);
  FIELD(Sound, ghostDropSfx);
  FIELD(Sound, finishGhost1Sfx);
  FIELD(Sound, walkSfx);
  FIELD(Sound, eyesDropSfx);
  FIELD(Sound, ghost2HaloSfx);
  FIELD(Sound, ghost2HurtSfx);
  FIELD(Sound, ghost2CrySfx);
  FIELD(Sound, ghost2DodgeSfx);
  FIELD(Sound, bulletNeedleSfx);
  FIELD(Sound, breakSfx);
  FIELD(Sound, scissorsSfx);
  FIELD(Sound, ghost3HurtSfx);
  FIELD(Sound, needleSfx);
  FIELD(Sound, finishSfx);

  bool canInteract = false;
  bool usePen = false;
  bool usePicture = false;
  bool saveEyesGhost = false;
  bool merging = false;  // the second second of the needle and the silk, before the popup
  StateLevel104 currentStateLevel = StateLevel104::Level01;
  // The furthest scene opened so far, not the one on show. SetActiveButton reads it to decide on
  // the forward arrow in the second scene.
  StateLevel104 stateLevelUnlock = StateLevel104::Level01;
  // The item the open popup will put in the bar. OpenItemPopup sets it before the button can close
  // the popup.
  Ref<DraggableObject> draggableRef;
  Action onNextLevel;
  // Extra work for the closing of the current popup, empty for a plain claim.
  Action OnClaimItem;
  ToDoList<HintLevel104> hintsLevel;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level104);

}  // namespace quandrel::level104
