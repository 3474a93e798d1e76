// A queue of ghosts follows a woman down the stairs. Each gift sends the front one away; the
// mirror, or joss paper that has not been burnt, makes it furious.
#include <functional>

#include "components/scrollable_object.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"

namespace quandrel::level001 {

// The gift that was accepted. It picks the front ghost's reaction in React and the hint to strike
// from hintKeys.
enum class GhostLeaveType {
  OfferingFruit,
  Clock,
  RedDress,
  JossPaper,
  WoodenFish,
  Poster,
  MaleGhost,
  Sock
};
enum class GhostAngryType { Mirror, JossPaper };

// Used as scales: a negative x mirrors the picture.
constexpr Vec2 kFacingLeft{-1, 1}, kFacingRight{1, 1};

// One ghost of the queue. Its index is its state: Level001 looks for index 0 to find the ghost
// that receives a gift, and counts those from 0 up to learn how many are left. The level calls
// SetLeave or SetAngry on the front ghost, and MoveDownFloor on those still following.
class Level001_Ghost : public Component {
 public:
  int Index() const { return index; }
  bool IsFollowGirl() const { return index >= 0; }
  // Idling in its place in the queue: not moving down it, leaving or in a fury.
  bool IsWaiting() const { return IsFollowGirl() && !ghostSequence.IsPlaying() && !angry; }

  void SetFigureTimeScale(float scale) { figure->SetTimeScale(scale); }

  void SetLeave(GhostLeaveType leaveType, Action onComplete) {
    // Set before anything is shown, so that from this moment the level neither counts this ghost
    // nor offers it another gift.
    index = -1;
    React(leaveType);
    Fade(this, 0, 0.5f).SetDelay(1.5f);
    // The reaction has 1.5 seconds to play, then the ghost drifts for 2, so onComplete, which sets
    // the rest of the queue moving, comes 3.5 seconds after the gift. The fade is over by then.
    Move(this, leavePosition->Position(), 2).SetDelay(1.5f).OnComplete([=, this] {
      onComplete();
      // What it took with it must not catch the pointer, unseen.
      SetBlocksHits(false);
    });
  }

  void SetAngry(GhostAngryType angryType) {
    // Nothing clears this. An angry ghost no longer counts as waiting, so its figure moves on the
    // faster steps.
    angry = true;
    figure->SetAnimation("angry");
    Say(dialog, angryType == GhostAngryType::Mirror ? "lv2_fail_mirror" : "lv2_fail_joss_paper", 6);
  }

  // Walks the ghost off the bottom of the stairs, puts it at the top, and brings it to the place
  // one further forward. The index changes only at the end, so while the queue moves no ghost has
  // index 0 and gifts are not accepted. The ghost with index 3, when 3 are left, drifts 3 * 0.2 +
  // 0.6 = 1.2 seconds to the turn, 1.7 down, waits 3 * 0.15 = 0.45, then drifts 1.7 to place 2.
  void MoveDownFloor(int activeGhosts) {
    const int next = std::max(index - 1, 0);
    figure->SetAnimation("move");
    // A sequence still running would pull the ghost towards its old goal at the same time.
    ghostSequence.Kill();
    ghostSequence = Sequence()
                        .Append(Drift(turnPosition, index * 0.2f + 0.6f))
                        .AppendCallback([this] { Face(kFacingLeft, 15); })
                        .Append(Drift(stairDownPosition, 1.7f))
                        .AppendCallback([this, next] {
                          // The jump from the foot to the top of the stairs stands for reaching
                          // the next floor. The ghost turns round and takes a lower sorting order
                          // before it comes into view again.
                          Face(kFacingRight, 8);
                          StandAt(stairUpPosition);
                          // The coming front ghost already reaches out while it drifts to its
                          // place, though its index is not yet 0.
                          next == 0 ? SetTouchingSprite() : SetNormalSprite();
                        })
                        .Append(Drift(idlePositions[next], 1.7f).SetDelay(activeGhosts * 0.15f))
                        .OnComplete([this, next] { index = next; });
  }

  OPERATION(SetNormalSprite) { figure->SetAnimation("idle"); }
  OPERATION(SetTouchingSprite) { figure->SetAnimation("reach"); }

 private:
  void OnLoaded() override { StandAt(idlePositions.at(index)); }
  void OnStart() override {
    // The other ghosts keep the animation that their figure starts with.
    if (index == 0) SetTouchingSprite();
  }

  void React(GhostLeaveType leaveType) {
    switch (leaveType) {
      case GhostLeaveType::OfferingFruit:
        BePleased("happy", "lv2_dialog_fruit");
        Take(offeringFruit, image, offeringFruitPosition, 1, 9);
        break;
      case GhostLeaveType::Clock: Answer("react", "lv2_dialog_clock"); break;
      case GhostLeaveType::RedDress:
        Play(wowSound);
        Answer("love", "lv2_dialog_dress");
        break;
      case GhostLeaveType::JossPaper:
        // This is the ghost's own paper; the level hides the one that the player dragged.
        jossPaper->Show();
        BePleased("happy", "lv2_dialog_joss_paper");
        break;
      case GhostLeaveType::WoodenFish:
        Answer("calm", "lv2_dialog_wooden_fish");
        Play(peacefulSound);
        Take(woodenFish, image, woodenFishPosition, 1, 7);
        break;
      case GhostLeaveType::Poster:
        BePleased("love", "lv2_dialog_poster");
        Take(poster, image, posterPosition, 0.8f, 7);
        ScaleTo(poster, posterPosition->Scale(), 0.8f);
        break;
      case GhostLeaveType::MaleGhost:
        BePleased("love", "lv2_dialog_male_ghost");
        // He is held by the ghost itself and not by its image, so that mirroring the image does
        // not mirror him.
        Take(maleGhost, this, maleGhostPosition, 0.8f, 7);
        break;
      case GhostLeaveType::Sock: Answer("sick", "lv2_dialog_sock"); break;
    }
  }

  void Answer(std::string_view animation, std::string_view line) {
    figure->SetAnimation(animation);
    Say(dialog, line, 3);
  }

  void BePleased(std::string_view animation, std::string_view line) {
    happyMark->Show();
    PlayRandomLaughSound();
    Answer(animation, line);
  }

  void PlayRandomLaughSound() { Play(Random::Pick(laughSounds)); }

  // Hangs the gift on the ghost so that it travels along when the ghost leaves. The goal is a
  // local position, so `place` has to be laid out in the space of the same holder.
  void Take(Ref<Object> gift, Ref<Node> holder, Ref<Object> place, float seconds, int order) {
    gift->SetParent(holder);
    gift->SetSortingOrder(order);
    MoveLocal(gift, place->LocalPosition(), seconds);
  }

  // A place has a scale too: the further back in the queue, the smaller.
  void StandAt(Ref<Object> place) {
    SetPosition(place->Position());
    SetScale(place->Scale());
  }

  // Position and scale run together with the same easing, so that the ghost seems to come nearer
  // or go further off as it moves.
  Tween Drift(Ref<Object> place, float seconds) {
    return Sequence()
        .Append(Move(this, place->Position(), seconds).SetEase(Ease::InOutSine))
        .Join(ScaleTo(this, place->Scale(), seconds).SetEase(Ease::InOutSine));
  }

  void Face(Vec2 facing, int order) {
    // Only the image is mirrored. The ghost's own scale belongs to its place in the queue, and
    // Drift animates it; a flip there would be overwritten.
    image->SetScale(facing);
    SetSortingOrder(order);
  }

  FIELD(int, index);  // its place in the queue: 0 at the front, -1 once it has left
  FIELD(Ref<Object>, image);
  FIELD(Ref<SkeletalUIAnimationController>, figure);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<Object>, happyMark);
  FIELD(Ref<Object>, jossPaper);

  FIELD(Ref<Object>, offeringFruit);
  FIELD(Ref<Object>, offeringFruitPosition);
  FIELD(Ref<Object>, woodenFish);
  FIELD(Ref<Object>, woodenFishPosition);
  FIELD(Ref<Object>, poster);
  FIELD(Ref<Object>, posterPosition);
  FIELD(Ref<Object>, maleGhost);
  FIELD(Ref<Object>, maleGhostPosition);

  FIELD(Refs<Object>, idlePositions);
  FIELD(Ref<Object>, leavePosition);
  FIELD(Ref<Object>, turnPosition);
  FIELD(Ref<Object>, stairDownPosition);
  FIELD(Ref<Object>, stairUpPosition);

  FIELD(std::vector<Sound>, laughSounds);
  FIELD(Sound, peacefulSound);
  FIELD(Sound, wowSound);

  // The current walk down the stairs; IsWaiting reads it to tell whether the ghost stands still.
  Tween ghostSequence;
  bool angry = false;
};

// Dresses and animates the woman. Skin and animation are separate, so she can walk in whatever she
// wears; the level remembers whether her socks are off and picks the matching skin.
class Level001_GirlAnimation : public Component {
 public:
  void SetNormalSkin() { mixAndMatch->ApplySkin(normalSkinNames); }
  void SetWithoutSockSkin() { mixAndMatch->ApplySkin(withOutSocksSkinNames); }
  void SetRedDressSkin() { mixAndMatch->ApplySkin(redDressSkinNames); }
  void SetRedDressWithoutSockSkin() { mixAndMatch->ApplySkin(redDressWithoutSocksSkinNames); }

  void SetTimeScale(float scale) { animationController->SetTimeScale(scale); }
  void SetIdleAnimation() { animationController->SetAnimation(idleAnimation); }
  // The callback receives the names of the animation's events, which the level uses to time her
  // footsteps.
  void SetWalkAnimation(AnimationEventCallback onEvent) {
    animationController->SetAnimation(walkAnimation, true, {}, std::move(onEvent));
  }
  // The one animation here that brings its own skin, replacing the dress or bare feet she had.
  void SetHappyAnimation() {
    mixAndMatch->ApplySkin(happySkinNames);
    animationController->SetAnimation(happyAnimation);
  }

 private:
  FIELD(Ref<SkeletalUIAnimationController>, animationController);
  FIELD(Ref<MixAndMatchGraphic>, mixAndMatch);
  FIELD(SkinNames, normalSkinNames);
  FIELD(SkinNames, withOutSocksSkinNames);
  FIELD(SkinNames, redDressSkinNames);
  FIELD(SkinNames, redDressWithoutSocksSkinNames);
  FIELD(SkinNames, happySkinNames);
  FIELD(std::string, idleAnimation);
  FIELD(std::string, walkAnimation);
  FIELD(std::string, happyAnimation);
};

constexpr float kFigureSteps = 10;  // a second, with the idle effects: smooth enough, and cheap
// A second, for the ghosts that only wait in the queue and the gentleman in the window: their slow
// float needs fewer, and they fill much of the screen.
constexpr float kQueueSteps = kFigureSteps / 2;

// Runs the level as a set of routines, each waiting for its own step. An accepted gift goes
// through SendAway to the front ghost; once that has left, MoveDownFloor takes the woman and the
// remaining ghosts down a floor. The routines share a few flags: someGhostAngry shuts out all
// gifts, waitForGhostReact holds the sock in place, and withOutSock and sockGiven record what
// became of it.
class Level001 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // These run side by side, so the player may take the steps in any order; what depends on
    // another step, such as burnt paper, is checked inside the routine.
    Watch(WaitForOfferingFruit(), WaitForPoster(), WaitForClock(), WaitForDress(),
          WaitForWoodenFish(), WaitForDoor(), WaitForCabinet(), BurnJossPaper(), WaitForJossPaper(),
          WaitForMirror(), WaitForMaleGhost(), WaitForSock(), WaitForCurtain());
    Say(dialog, "lv2_dialog_girl", 30);
    girlAnimator->SetNormalSkin();
    girlAnimator->SetIdleAnimation();
    lighter->OnStartDrag.Add(this, [this] { Play(lighterSound); });
    // The woman and her queue of ghosts move on the same few frames; the ghosts that only wait, and
    // the gentleman in the window, on every other one of them.
    StartRoutine(StepFigures(kFigureSteps, [this](float scale) {
      girlAnimator->SetTimeScale(scale);
      mirrorGhost->timeScale = scale;
      // The test is made anew at each step, so a ghost passes from one loop to the other by itself
      // when it starts or stops waiting. One that is leaving does not count as waiting and gets
      // the faster steps.
      StepGhosts(scale, [](const Level001_Ghost& ghost) { return !ghost.IsWaiting(); });
    }));
    StartRoutine(StepFigures(kQueueSteps, [this](float scale) {
      if (const auto gentleman = maleGhost->Get<SkeletonGraphic>()) gentleman->timeScale = scale;
      StepGhosts(scale, [](const Level001_Ghost& ghost) { return ghost.IsWaiting(); });
    }));
  }

  Routine WaitForWin() override {
    // A ghost stops counting when its gift is accepted, so this holds as soon as the last gift is
    // given, before that ghost has faded.
    co_await Until([this] { return IfAllGhostsLeave() || _win; });
  }

  Routine ShowWinEffect() override {
    LogDebug("ShowWinEffect");
    // A win through _win alone, with ghosts still in the queue, skips the effect.
    if (!IfAllGhostsLeave()) co_return;
    co_await Seconds(1);
    co_await Fade(darkBg, 0, 1).SetEase(Ease::Linear);
    co_await Seconds(1);
  }

  void ShowHint() override { ShowHintText(hintKeys.RandomHint(defaultHintKey)); }

 private:
  // The eight gifts

  Routine WaitForOfferingFruit() {
    // Both conditions must hold in the same check. Fruit that lies over the ghosts while the queue
    // is moving is accepted once a ghost stands at the front again.
    co_await Until([this] { return Over(offeringFruit, ghostsArea) && SomeGhostReadyToReact(); });
    HandOver(offeringFruit, GhostLeaveType::OfferingFruit, "offering_fruit");
  }

  Routine WaitForPoster() {
    co_await Until([this] { return HeldOver(poster, ghostsArea) && SomeGhostReadyToReact(); });
    HandOver(poster, GhostLeaveType::Poster, "poster");
  }

  Routine WaitForMaleGhost() {
    co_await Until([this] { return maleGhost->Touched(); });
    // Dropped at the first touch, and not together with the gift, so that it no longer lies in the
    // way while he is dragged.
    maleGhostIgnoreBlockRaycast->Hide();
    co_await Until([this] { return Over(maleGhost, ghostsArea) && SomeGhostReadyToReact(); });
    HandOver(maleGhost, GhostLeaveType::MaleGhost, "male_ghost");
  }

  Routine WaitForClock() {
    co_await Until([this] {
      // The clock can be given in two ways, by a tap where it stands or by dragging; both are
      // switched off below once either has worked.
      return (clock->isTap() || Over(clockDrag, ghostsArea)) && SomeGhostReadyToReact();
    });
    clock->SetInteractable(false);
    clockDrag->SetInteractable(false);
    clock->Hide();
    ringingClock->Show();
    SendAway(GhostLeaveType::Clock, "clock");
    Play(clockSound);
  }

  Routine WaitForDress() {
    co_await Until([this] { return Over(dress, girlArea) && SomeGhostReadyToReact(); });
    dress->SetInteractable(false);
    dress->Hide();
    // The skins are whole outfits, so the dress has to be chosen with or without socks. She wears
    // it until ReachNextFloor puts her usual skin back.
    withOutSock ? girlAnimator->SetRedDressWithoutSockSkin() : girlAnimator->SetRedDressSkin();
    SendAway(GhostLeaveType::RedDress, "red_dress");
    Play(pickItemSound);
  }

  Routine WaitForWoodenFish() {
    co_await Until([this] { return HeldOver(woodenFish, ghostsArea) && SomeGhostReadyToReact(); });
    woodenFish->SetInteractable(false);
    // The stick makes 15 strokes of 0.15 seconds, 2.25 in all. The count starts at 0 and sounds on
    // even numbers, so strokes 1, 3 and so on to 15 knock: 8 knocks, one for each swing out and
    // none for the swing back.
    RotateLocal(woodenFishStick, 5, 0.15f)
        .SetLoops(15, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .OnStepComplete([this, knocks = 0]() mutable {
          if (knocks++ % 2 == 0) Play(woodenFishSound);
        });
    SendAway(GhostLeaveType::WoodenFish, "wooden_fish");
  }

  Routine WaitForJossPaper() {
    co_await Until([this] { return Over(jossPaper, ghostsArea) && SomeGhostReadyToReact(); });
    // Whether the paper is burnt is decided once, when it reaches the ghosts. Unburnt paper ends
    // this routine in the scare, and the player gets no second try.
    if (!jossPaperBurnt()) {
      co_await RejectJossPaper();
      co_return;
    }
    jossPaper->Hide();
    SendAway(GhostLeaveType::JossPaper, "joss_paper");
    Play(jossPaperSound);
  }

  Routine WaitForSock() {
    // Both this and the lambda live in the coroutine's frame across the wait, which is why the
    // capture by reference holds.
    const Vec2 onHerFeet = sock->LocalPosition();
    co_await Until([&] {
      if (sock->Touched() && !waitForGhostReact) return true;
      // Until she stands idle and the sock is touched, each check puts it back on her foot, so it
      // cannot be pulled off while a ghost is leaving or the queue is moving.
      sock->SetLocalPosition(onHerFeet);
      return false;
    });
    LogFinishAction("take_off_socks", StepType::Normal_Step);
    sockImage->Show();
    stinkSockEfx->Play();
    // From now on the red dress and the next floor both choose the skins without socks.
    withOutSock = true;
    girlAnimator->SetWithoutSockSkin();
    Play(pickItemSound);

    // It is the smell that has to reach a ghost, and at its face, not just anywhere over the
    // queue.
    co_await Until([this] { return Over(stinkSockEfx, ghostFaceArea) && SomeGhostReadyToReact(); });
    SendAway(GhostLeaveType::Sock, "socks");
    Play(ewSound);
    // MoveDownFloor begins only after the ghost has drifted away, so this is set well before the
    // end of her walk reads it to decide whether the sock can be dragged again.
    sockGiven = true;
    sock->SetInteractable(false);
    sock->SetBlocksHits(false);
    sockImage->Hide();
    co_await Seconds(0.5f);
    stinkSockEfx->Stop();
  }

  void HandOver(Ref<DraggableObject> gift, GhostLeaveType type, std::string_view step) {
    Play(pickItemSound);
    // Switched off before the ghost takes it, or the player could drag the gift out of its hands.
    gift->SetInteractable(false);
    SendAway(type, step);
  }

  // The common end of all eight gifts. Callers must have checked SomeGhostReadyToReact, since the
  // step is logged even if no ghost stands at the front.
  void SendAway(GhostLeaveType type, std::string_view step) {
    SetClosestGhostLeave(type);
    LogFinishAction(step, StepType::Key_Step);
  }

  // Side steps

  Routine WaitForDoor() {
    co_await Until([this] { return DoubleTappedOrSwiped(door); });
    Open(door, doorOpen, doorOpenSound);
    LogFinishAction("open_door", StepType::Normal_Step);
  }

  Routine WaitForCabinet() {
    co_await Until([this] { return TappedOrSwiped(cabinet); });
    Open(cabinet, cabinetOpen, cabinetOpenSound);
    LogFinishAction("open_cabinet", StepType::Normal_Step);
  }

  Routine WaitForCurtain() {
    co_await Until([this] {
      // A double tap opens it, and so does dragging it left as far as the threshold; the tween
      // below covers whatever way is left to its limit.
      return curtainTouch->isDoubleTap() ||
             curtain->Position().x <= curtainThresholdPosition->Position().x;
    });
    curtain->SetInteractable(false);
    curtainTouch->SetInteractable(false);
    Move(curtain, curtain->LeftLimit()->Position(), 0.5f);
    ScaleX(curtain, 0.3f, 0.5f);
    co_await NextFrame();
    Play(curtainSound);
    LogFinishAction("curtain", StepType::Normal_Step);
  }

  Routine BurnJossPaper() {
    co_await Until([this] { return HeldOver(lighter, jossPaperArea); });
    lighter->Hide();
    // Showing the fire is also what records that the paper is burnt.
    jossPaperFire->Show();
    Play(jossPaperBurnSound);
    LogFinishAction("burn_joss_paper", StepType::Normal_Step);
  }

  // The fire object is the only record, so hiding it or one of its parents would make the paper
  // count as unburnt again.
  bool jossPaperBurnt() const { return jossPaperFire->IsActiveInHierarchy(); }

  // The two traps

  Routine WaitForMirror() {
    co_await Until([this] { return Over(mirror, ghostsArea) && SomeGhostReadyToReact(); });
    Play(mysticSound);
    dialog->HideDialog();
    mirror->Hide();
    // From here the mirror's group takes the pointer, which keeps the player from touching things
    // behind it during the scare.
    mirrorCanvasGroup->SetBlocksHits(true);
    Fade(darkCover, 1, 0.5f);
    co_await Fade(mirrorCanvasGroup, 1, 0.5f);
    co_await Seconds(0.5f);

    SetGhostAngry(GhostAngryType::Mirror);
    LogFinishAction("mirror", StepType::Wrong_Step);
    // The face must leave the group before the group's alpha drops to 0, or it would vanish with
    // it.
    jumpScareInMirror->SetParent(mirrorCanvasGroup->Parent());
    jumpScareInMirror->SetSortingOrder(450);
    mirrorCanvasGroup->SetAlpha(0);
    co_await ScareWith(jumpScareInMirror);
  }

  Routine RejectJossPaper() {
    dialog->HideDialog();
    // Done before the paper moves, so that no other gift is accepted during the seconds in which
    // it falls.
    SetGhostAngry(GhostAngryType::JossPaper);
    LogFinishAction("joss_paper_not_burnt", StepType::Wrong_Step);
    jossPaper->SetInteractable(false);
    jossPaper->SetSortingOrder(9);
    lighter->SetInteractable(false);
    // The paper is held up for 0.5 seconds after a move of 0.5, falls for 0.6 and bounces for 0.3,
    // so 1.9 in all. Sideways it moves evenly while it drops ever faster, which bends its way into
    // the arc of a thrown thing. The shifts are relative to where it was held up.
    co_await Sequence()
        .Append(Move(jossPaper, rejectedJossPaperRectTrans->Position(), 0.5f))
        .Join(ScaleTo(jossPaper, rejectedJossPaperRectTrans->Scale(), 0.5f))
        .AppendCallback([this] { Play(mysticSound); })
        .AppendInterval(0.5f)
        .Append(Rotate(jossPaper, 60, 0.6f).SetEase(Ease::InQuad))
        .Join(MoveAnchoredX(jossPaper, -120, 0.6f).SetRelative().SetEase(Ease::Linear))
        .Join(MoveAnchoredY(jossPaper, -560, 0.6f).SetRelative().SetEase(Ease::InQuad))
        .AppendCallback([this] { Play(potDropSound); })
        .Append(MoveAnchoredY(jossPaper, 12, 0.3f).SetRelative().SetEase(jossPaperFallCurve))
        .Join(Rotate(jossPaper, -20, 0.3f).SetEase(Ease::OutQuad));
    co_await Seconds(1.5f);
    darkCover->SetAlpha(1);
    jumpScare->Show();
    co_await ScareWith(jumpScare);
  }

  // Shared end of both traps. The face springs slightly past full size and settles; the loss is
  // declared only after two seconds, so that the scare is seen first.
  Routine ScareWith(Ref<Object> face) {
    face->SetAlpha(1);
    ScaleTo(face, 1, 0.2f).SetEase(Ease::OutBack);
    jumpScareEfx->Show();
    Play(jumpScareSound);
    co_await Seconds(2);
    _lose = true;
  }

  // The queue

  void StepGhosts(float scale, const std::function<bool(const Level001_Ghost&)>& which) {
    for (const Ref<Level001_Ghost>& ghost : ghosts)
      if (which(*ghost)) ghost->SetFigureTimeScale(scale);
  }

  // The ghost with index 0, or null when there is none: after a gift is accepted, until the next
  // ghost has finished moving up, and after the last has left.
  Ref<Level001_Ghost> GetClosestGhost() const {
    const auto front = std::ranges::find(ghosts, 0, &Level001_Ghost::Index);
    return front == ghosts.end() ? nullptr : *front;
  }

  // Counts ghosts on the move too, since they keep their old index until they arrive.
  int GetActiveGhost() const {
    return static_cast<int>(std::ranges::count_if(ghosts, &Level001_Ghost::IsFollowGirl));
  }

  bool IfAllGhostsLeave() const { return GetActiveGhost() == 0; }
  // The gate before every gift and both traps. It closes by itself when the front ghost leaves,
  // opens when the next one arrives, and stays shut once a ghost is angry.
  bool SomeGhostReadyToReact() const { return GetClosestGhost() && !someGhostAngry; }

  void SetClosestGhostLeave(GhostLeaveType type) {
    const Ref<Level001_Ghost> ghost = GetClosestGhost();
    if (!ghost) return;
    // Pins the sock to her foot from now until she stands idle on the next floor.
    waitForGhostReact = true;
    dialog->HideDialog();
    hintKeys.TickOff(type);
    // The rest of the queue waits for the ghost to be gone; moving at once would walk it through
    // the reaction.
    ghost->SetLeave(type, [this] { MoveDownFloor(); });
  }

  void SetGhostAngry(GhostAngryType type) {
    const Ref<Level001_Ghost> ghost = GetClosestGhost();
    if (!ghost) return;
    ghost->SetAngry(type);
    // Never cleared: the trap is sprung and the level is on its way to being lost.
    someGhostAngry = true;
  }

  // Runs after each ghost has left. With 3 still following, she walks down for 2 seconds, changes
  // floors, waits 3 * 0.15 = 0.45 and walks 2 more, standing idle at 4.45. The nearest ghost,
  // index 1, needs 0.8 + 1.7 + 0.45 + 1.7 = 4.65 and so arrives just behind her.
  void MoveDownFloor() {
    const int following = GetActiveGhost();
    // With nobody left to follow her she celebrates where she stands. Her idle state is not
    // restored, and waitForGhostReact stays set.
    if (following == 0) return girlAnimator->SetHappyAnimation();

    girlAnimator->SetWalkAnimation([this](std::string_view event) {
      // Footsteps come from the animation's own events, so they stay in time with her feet even
      // though the figure moves in coarse steps.
      if (event == "grounded") Play(Random::Pick(walkSounds));
    });
    TurnGirl(kFacingLeft, 11);
    // Her socks are out of reach on the stairs, unless they are in the player's hand.
    if (!sock->IsDragging()) sock->SetInteractable(false);
    Fade(darkCover, 1, 0.5f).SetDelay(following * 0.15f + 2);
    girlSequence.Kill();
    girlSequence = Sequence()
                       .Append(WalkTo(girlStairDown))
                       .AppendCallback([=, this] { ReachNextFloor(following); })
                       .Append(WalkTo(girlIdlePosition).SetDelay(following * 0.15f))
                       .OnComplete([this] {
                         // A sock that a ghost already has must not become draggable again.
                         sock->SetInteractable(!sockGiven);
                         Say(dialog, "lv2_dialog_girl", 3);
                         girlAnimator->SetIdleAnimation();
                         // Cleared last, once she is in place, so that the sock can be taken from
                         // where she now stands.
                         waitForGhostReact = false;
                       });
    for (const Ref<Level001_Ghost>& ghost : ghosts) {
      // A ghost that has left must be passed over: its index of -1 would give max(-2, 0) = 0, and
      // it would come back to the front of the queue.
      if (ghost->IsFollowGirl()) ghost->MoveDownFloor(following);
    }
  }

  // Puts her at the top of the next stairs, where she takes her ordinary clothes again, with or
  // without socks; a red dress does not last beyond its floor. The cover clears after a wait that
  // grows with the queue.
  void ReachNextFloor(int following) {
    TurnGirl(kFacingRight, 1);
    girlContainer->SetPosition(girlStairUp->Position());
    withOutSock ? girlAnimator->SetWithoutSockSkin() : girlAnimator->SetNormalSkin();
    Fade(darkCover, 0, 0.5f).SetDelay(following * 0.1f + 1);
  }

  Tween WalkTo(Ref<Object> place) {
    return Move(girlContainer, place->Position(), 2).SetEase(Ease::InOutSine);
  }

  void TurnGirl(Vec2 facing, int order) {
    // The flip is on her figure and the sorting order on its container, so what else the container
    // holds is not mirrored. Her orders, 11 and 1, stay below the 15 and 8 that the ghosts take on
    // the same stretches.
    girlAnimator->SetScale(facing);
    girlContainer->SetSortingOrder(order);
  }

  FIELD(Refs<Level001_Ghost>, ghosts);
  FIELD(Ref<Area>, ghostsArea);
  FIELD(Ref<Area>, ghostFaceArea);

  FIELD(Ref<Level001_GirlAnimation>, girlAnimator);
  FIELD(Ref<Object>, girlContainer);
  FIELD(Ref<Object>, girlIdlePosition);
  FIELD(Ref<Object>, girlStairDown);
  FIELD(Ref<Object>, girlStairUp);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<LevelDialog>, dialog);

  FIELD(Ref<DraggableObject>, offeringFruit);
  FIELD(Ref<DraggableObject>, poster);
  FIELD(Ref<DraggableObject>, dress);
  // The clock is two objects: this one is dragged, the next is tapped.
  FIELD(Ref<DraggableObject>, clockDrag);
  FIELD(Ref<TouchableObject>, clock);
  FIELD(Ref<Object>, ringingClock);
  FIELD(Ref<DraggableObject>, woodenFish);
  FIELD(Ref<Object>, woodenFishStick);
  FIELD(Ref<DraggableObject>, maleGhost);
  FIELD(Ref<Object>, maleGhostIgnoreBlockRaycast);
  FIELD(Ref<DraggableObject>, sock);
  FIELD(Ref<Object>, sockImage);
  FIELD(Ref<ParticleEffect>, stinkSockEfx);
  FIELD(Ref<DraggableObject>, lighter);
  FIELD(Ref<DraggableObject>, jossPaper);
  FIELD(Ref<Area>, jossPaperArea);
  FIELD(Ref<Object>, jossPaperFire);
  FIELD(Ref<Object>, rejectedJossPaperRectTrans);
  FIELD(Curve, jossPaperFallCurve);
  FIELD(Ref<DraggableObject>, mirror);

  FIELD(Ref<TouchableObject>, door);
  FIELD(Ref<Object>, doorOpen);
  FIELD(Ref<TouchableObject>, cabinet);
  FIELD(Ref<Object>, cabinetOpen);
  FIELD(Ref<ScrollableObject>, curtain);
  FIELD(Ref<TouchableObject>, curtainTouch);
  FIELD(Ref<Object>, curtainThresholdPosition);

  FIELD(Ref<Object>, darkBg);
  FIELD(Ref<Object>, darkCover);
  FIELD(Ref<Object>, mirrorCanvasGroup);
  FIELD(Ref<SkeletonGraphic>, mirrorGhost);  // in the mirror, on the figures' steps
  FIELD(Ref<Object>, jumpScare);
  FIELD(Ref<Object>, jumpScareInMirror);
  FIELD(Ref<Object>, jumpScareEfx);

  FIELD(Sound, pickItemSound);
  FIELD(Sound, clockSound);
  FIELD(Sound, woodenFishSound);
  FIELD(Sound, lighterSound);
  FIELD(Sound, jossPaperBurnSound);
  FIELD(Sound, jossPaperSound);
  FIELD(Sound, doorOpenSound);
  FIELD(Sound, cabinetOpenSound);
  FIELD(Sound, curtainSound);
  FIELD(Sound, mysticSound);
  FIELD(Sound, potDropSound);
  FIELD(Sound, ewSound);
  FIELD(Sound, jumpScareSound);
  FIELD(std::vector<Sound>, walkSounds);

  const std::string defaultHintKey = "lv4_hint_hall";
  // Hints for gifts not yet given. Joss paper has one entry, ticked off only when it is accepted
  // burnt.
  ToDoList<GhostLeaveType> hintKeys{{GhostLeaveType::OfferingFruit, "lv2_hint_fruit"},
                                    {GhostLeaveType::Clock, "lv2_hint_clock"},
                                    {GhostLeaveType::RedDress, "lv2_hint_dress"},
                                    {GhostLeaveType::Poster, "lv2_hint_poster"},
                                    {GhostLeaveType::WoodenFish, "lv2_hint_wooden_fish"},
                                    {GhostLeaveType::JossPaper, "lv2_hint_joss_paper"},
                                    {GhostLeaveType::MaleGhost, "lv2_hint_male_ghost"},
                                    {GhostLeaveType::Sock, "lv2_hint_sock"}};
  Tween girlSequence;
  bool withOutSock = false;
  bool sockGiven = false;
  // Set from an accepted gift until she is idle again; it holds back the sock alone, as the other
  // gifts wait for a front ghost.
  bool waitForGhostReact = false;
  bool someGhostAngry = false;
};

REGISTER_COMPONENT(Level001);
REGISTER_COMPONENT(Level001_Ghost);
REGISTER_COMPONENT(Level001_GirlAnimation);

}  // namespace quandrel::level001
