// A zombie reaches in through a broken door. Block its way with six things, spray its hand,
// then bonk it with the toy gun from the safe. A blow of any other kind, or a shot too soon,
// and it barges in.
#include <algorithm>
#include <array>
#include <functional>

#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/progress_bar.h"

namespace quandrel::level006 {

constexpr float kFigureSteps = 10;  // a second: smooth enough for an idle loop, and cheap
constexpr float kRattleSteps = 20;  // a second: the wardrobe is large, and a rattle reads on few

// Initialize starts one routine per possible action, side by side, and each sleeps until its own
// condition holds. They meet through shared flags: hasResult is set once an outcome is decided and
// shuts the waits on the doorway, the hand and the head; playingEffect keeps the spray and the
// shot apart; the seven completed flags decide whether a shot wins. A mistake ends in ZombieAngry,
// which sets _lose, while a good shot sets _win after its own ending has played.
class Level006 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The zombie at the door moves on a few frames a second.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    // The bat and the brick are each watched twice, for the doorway and for the head. A drop on
    // the head sets hasResult, which also ends the chance of using that item as a barricade.
    Watch(PlayZombieSound(), WaitForClosetOpen(), WaitForSafeOpen(),
          WaitForBarricade({baseballBat, baseballBatImage, baseballBatArea, baseballBatPosition,
                            baseballBatSound, "baseball_bat", "lv6_hint_baseball_bat",
                            &baseballBatCompleted}),
          WaitForBarricade({skull, skull, skullArea, skullPosition, pickItemSound, "skeleton",
                            "lv6_hint_skeleton", &skullCompleted}),
          WaitForBarricade({picture, picture, pictureArea, picturePosition, pickItemSound,
                            "painting", "lv6_hint_painting", &pictureCompleted}),
          WaitForBarricade({treePot, treePot, treePotArea, treePotPosition, pickItemSound,
                            "plant_pot", "lv6_hint_plant_pot", &treePotCompleted}),
          WaitForBarricade({table, table, tableArea, tablePosition, pickItemSound, "table",
                            "lv6_hint_table", &tableCompleted}),
          WaitForBarricade({brick, brick, brickArea, brickPosition, pickItemSound, "brick",
                            "lv6_hint_brick", &brickCompleted}),
          WaitForPepperSpray(), WaitForGunDragAndShootZombie(), WaitForHammerHitZombie(),
          WaitForBaseballBatHitZombie(), WaitForBrickHitZombie(), WarnBeforeTraps(),
          RattleCloset());
  }

  Routine ShowLoseEffect() override { co_await Seconds(1); }

  void ShowHint() override {
    // Keys leave hintKeys as their steps are done, so the shooting hint comes up once all seven
    // are gone. The empty test has to come first, since there would be nothing to pick from.
    ShowHintText(hintKeys.empty() ? lastHintKey : Random::Pick(hintKeys));
  }

  // A skip wins whatever is under way: a zombie that has been provoked does not barge in after it.
  void ForceWin() override {
    Level::ForceWin();
    // Shuts the waits that test the flag and ends the idle sound and the warnings. Stopping
    // angryRoutine keeps an ending already under way from reaching the line that sets _lose.
    hasResult = true;
    angryRoutine.Stop();
  }

 private:
  // Filled by position in Initialize, so the order of the members matters. The routine holds its
  // own copy, but sound and completed still refer to fields of the level, which must outlive it.
  struct Barricade {
    Ref<DraggableObject> item;
    // For most items this is the item itself; the bat gives its image instead.
    Ref<Node> tip;  // the point that must land in the area
    Ref<Area> area;
    Ref<Object> place;
    const Sound& sound;
    std::string_view step;
    std::string_view hintKey;
    bool* completed;
  };

  // Let go there, in the frame before it starts back.
  static bool DroppedOn(Ref<DraggableObject> item, Ref<Node> tip, Ref<Area> area) {
    // An item still held over the area does not count, nor does one that crosses it on the way
    // back. No earlier drag is asked for: an item at rest in the area passes too.
    return !item->IsDragging() && !item->IsReturnPosition() && Over(tip, area);
  }

  // The spray counts as a step beside the six objects. A new step needs a larger array here, a
  // flag, and a key in hintKeys; the order is free, as callers only count the values or test them
  // all.
  std::array<bool, 7> BarricadeSteps() const {
    return {tableCompleted,   baseballBatCompleted, brickCompleted,      treePotCompleted,
            pictureCompleted, skullCompleted,       pepperSprayCompleted};
  }

  bool BarricadeComplete() const { return std::ranges::all_of(BarricadeSteps(), std::identity{}); }

  // Seven steps with no other sign of progress read as a door that will not take any more.
  void ShowBarricadeProgress() {
    const auto steps = BarricadeSteps();
    // With the table and the brick in place, for example, this shows 2 of 7.
    progressBar->ShowDone(static_cast<int>(std::ranges::count(steps, true)),
                          static_cast<int>(steps.size()));
  }

  void TryRemoveHint(std::string_view key) {
    // A key that is no longer in the list is passed over, so removing one twice does no harm.
    if (const auto found = std::ranges::find(hintKeys, key); found != hintKeys.end())
      hintKeys.erase(found);
  }

  // Goes to the pose of `place` as a tween pair, for a sequence to hold.
  Tween MoveToPose(Ref<Node> thing, Ref<Object> place) {
    // The turn is joined to the move, so both finish together after half a second.
    // WaitForBarricade lets the pair run by itself; the hammering and the blows append it to a
    // longer sequence.
    return Sequence()
        .Append(Move(thing, place->Position(), 0.5f))
        .Join(RotateLocal(thing, place->LocalRotation(), 0.5f));
  }

  Routine PlayZombieSound() {
    // Tested again after each pause of 5 to 8 seconds and before the next sound, so the routine
    // may linger after the result but plays nothing more.
    while (!_win && !hasResult) {
      Play(zombieIdleSound);
      co_await Seconds(Random::Float(5, 8));
    }
  }

  // The barricade

  Routine WaitForBarricade(Barricade step) {
    co_await Until([&] { return DroppedOn(step.item, step.tip, step.area) && !hasResult; });
    TryRemoveHint(step.hintKey);
    LogFinishAction(step.step, StepType::Key_Step);
    step.item->SetInteractable(false);
    Play(step.sound);
    // Not awaited: the step is counted at once, while the item is still gliding into place.
    MoveToPose(step.item, step.place);
    // Remembered so that ZombieAngry can clear it from the doorway.
    objectsOnZombieWay.push_back(step.item->GetObject());
    *step.completed = true;
    // Has to follow the flag, because the progress is counted from the flags.
    ShowBarricadeProgress();
  }

  Routine WaitForPepperSpray() {
    co_await Until([this] {
      return DroppedOn(pepperSpray, pepperSpray, zombieHandArea) && !hasResult && !playingEffect;
    });
    // Raised before the first wait below, so that a shot cannot land during the spray. The step is
    // counted only when the sequence is over, and a shot let in earlier would find the barricade
    // incomplete.
    playingEffect = true;
    TryRemoveHint("lv6_hint_pepper_spray");
    LogFinishAction("pepper_spray", StepType::Key_Step);
    pepperSpray->SetInteractable(false);
    // The glide takes 0.5 s and the shaking six legs of 0.28 s, about 2.2 s in all. An even number
    // of yoyo legs brings the can and the ray back to where they started.
    co_await Sequence()
        .Append(Move(pepperSpray, pepperSprayPosition->Position(), 0.5f))
        .Join(
            RotateLocal(pepperSpray, pepperSprayPosition->LocalRotation(), 0.5f).OnComplete([this] {
              Play(spraySound);
              FlinchFromSpray();
            }))
        .Append(MoveLocalY(pepperSpray, -30, 0.28f)
                    .SetRelative()
                    .SetLoops(6, LoopType::Yoyo)
                    .SetEase(Ease::InOutSine))
        .Join(Fade(pepperSprayRay, 1, 0.25f).SetLoops(6, LoopType::Yoyo).SetEase(Ease::InOutSine));
    SetZombieIdle();
    pepperSpray->Hide();
    pepperSprayCompleted = true;
    playingEffect = false;
    ShowBarricadeProgress();
  }

  // The hand is stung: a yelp, a cloud round it, and it jerks about until it goes limp.
  void FlinchFromSpray() {
    Play(zombieHurtSound);
    sprayPuff->Play();
    // The closing 1 matches the Stop(1) in SetZombieIdle, which ends the flinch when the spray is
    // done. Change the two together.
    zombieAnimator->SetAnimation(zombieFlinch, true, {}, {}, 1);
  }

  // The closet, the safe and the gun

  // Now and then the closed wardrobe rattles, so that nobody takes it for scenery.
  Routine RattleCloset() {
    while (closet->IsActiveSelf()) {
      co_await Seconds(Random::Float(3.5f, 5.5f));
      // Asked again because the wardrobe may have been opened during the pause. At 20 steps a
      // second, a rattle of 0.45 s has 9 steps.
      if (closet->IsActiveSelf()) PunchRotation(closet, 2.5f, 0.45f, 6).SetSteps(kRattleSteps);
    }
  }

  Routine WaitForClosetOpen() {
    co_await Until([this] { return TappedOrSwiped(closet); });
    Open(closet, closetOpen, closetOpenSound);
    LogFinishAction("open_closet", StepType::Normal_Step);
  }

  Routine WaitForSafeOpen() {
    co_await Until([this] { return DroppedOn(hammer, hammerImage, safeArea); });
    hammer->SetInteractable(false);
    LogFinishAction("open_safe", StepType::Normal_Step);
    // Eight swings of 0.2 s and four fades of 0.4 s both last 1.6 s, so each flash spans one
    // stroke out and back.
    co_await Sequence()
        .Append(MoveToPose(hammer, hammerPosition))
        .Append(RotateLocal(hammer, 40, 0.2f)
                    .SetRelative()
                    .SetLoops(8, LoopType::Yoyo)
                    .SetEase(Ease::InQuad)
                    .OnStepComplete([this, swings = 0]() mutable {
                      // Runs at the end of each leg, with swings going from 0 to 7. The even ones
                      // are the strokes outward, so the clang sounds four times and not on the way
                      // back.
                      if (swings++ % 2 == 0) Play(hammerOnMetalSound);
                    }))
        .Join(Fade(hammerHitEffect, 1, 0.4f).SetLoops(4).SetEase(hammerHitEfxCurve));
    safeClose->Hide();
    safePuff->Play();
    Play(safeOpenSound);
    // The hammer is used up here, so opening the safe also takes away one of the traps.
    hammer->Hide();
  }

  Routine WaitForGunDragAndShootZombie() {
    // No drop is needed: the gun is out as soon as it no longer overlaps the cover, and the gun
    // with its crosshair takes its place.
    co_await Until([this] { return !Over(gun, safeAreaGunCover); });
    gun->Hide();
    gunAndCrosshair->Show();
    LogFinishAction("pull_out_gun", StepType::Normal_Step);

    co_await Until([this] {
      return DroppedOn(gunCrosshair, gunCrosshair, zombieHeadShootArea) && !hasResult &&
             !playingEffect;
    });
    // Set before any wait, so nothing else can decide the level while the shot plays. Neither flag
    // is cleared afterwards: there is one shot, good or bad.
    hasResult = playingEffect = true;
    gunCrosshair->SetInteractable(false);
    gunCrosshair->SetParent(gunAndCrosshair->Parent());  // it stays on the head while the gun kicks
    co_await Seconds(0.5f);
    // The flash peaks 0.05 s into the kick, and LandShot runs then, so the sound and the zombie's
    // reaction come with the flash and not after the sequence.
    co_await Sequence()
        .Append(MoveLocalY(gunAndCrosshair, 20, 0.2f)
                    .SetRelative()
                    .SetLoops(2, LoopType::Yoyo)
                    .SetEase(Ease::OutQuad))
        .Join(RotateLocal(gunAndCrosshair, 6, 0.2f)
                  .SetRelative()
                  .SetLoops(2, LoopType::Yoyo)
                  .SetEase(Ease::OutQuad))
        .Join(Fade(gunFlash, 1, 0.05f).OnComplete([this] { LandShot(); }))
        .Join(Fade(hitEfx, 1, 0.05f).SetLoops(2, LoopType::Yoyo))
        .AppendInterval(0.25f)
        .Append(Fade(gunFlash, 0, 0.15f));
    co_await Seconds(0.4f);
    // LandShot has already started the losing ending in this case, so the routine must leave
    // before it sets _win. Both tests get the same answer, as hasResult keeps further steps from
    // being counted in between.
    if (!BarricadeComplete()) co_return;
    zombieAnimator->Hide();
    vanishPuff->Play();
    _win = true;
    LogFinishAction("shoot_zombie", StepType::Key_Step);
  }

  // Chooses the reaction only. The win itself is left to the routine that fired, once the recoil
  // is over.
  void LandShot() {
    gunCrosshair->Hide();
    Play(shootSound);
    if (BarricadeComplete()) return SetZombieHurt();
    LogFinishAction("shoot_zombie_no_block", StepType::Wrong_Step);
    SetZombieAngry();
  }

  // The traps: a blow on the head only makes it angry.

  Routine WaitForHammerHitZombie() {
    co_await Until([this] { return DroppedOn(hammer, hammerImage, zombieHeadArea) && !hasResult; });
    co_await Whack(hammer, hammerHitPosition, 35, 0.2f, "hammer_hit_zombie");
  }

  Routine WaitForBaseballBatHitZombie() {
    co_await Until(
        [this] { return DroppedOn(baseballBat, baseballBatImage, zombieHeadArea) && !hasResult; });
    co_await Whack(baseballBat, baseballBatHitPosition, 40, 0.25f, "baseball_bat_hit_zombie");
  }

  // Shared by the hammer and the bat. hasResult goes up first, so no other drop counts during the
  // glide and the half-second pause before the blow.
  Routine Whack(Ref<DraggableObject> weapon, Ref<Object> pose, float degrees, float seconds,
                std::string_view step) {
    hasResult = true;
    LogFinishAction(step, StepType::Wrong_Step);
    weapon->SetInteractable(false);
    co_await Sequence()
        .Append(MoveToPose(weapon, pose))
        .AppendInterval(0.5f)
        .Append(RotateLocal(weapon, degrees, seconds)
                    .SetRelative()
                    .SetLoops(2, LoopType::Yoyo)
                    .SetEase(hammerHitZombieCurve)
                    .OnStepComplete([this, swings = 0]() mutable {
                      // Two legs make the swing. After the first, swings is 0: the blow lands,
                      // with the yelp, the anger and the bonk. After the second it is 1 and
                      // nothing happens. This test must stay ahead of the increment below.
                      if (swings == 0) {
                        Play(zombieHurtSound);
                        SetZombieAngry();
                      }
                      if (swings++ % 2 == 0) Play(bonkSound);
                    }));
    weapon->Hide();
  }

  Routine WaitForBrickHitZombie() {
    co_await Until([this] { return DroppedOn(brick, brick, zombieHeadArea) && !hasResult; });
    hasResult = true;
    LogFinishAction("brick_hit_zombie", StepType::Wrong_Step);
    brick->SetInteractable(false);
    // The brick glides for 0.5 s, hangs for 0.5 s and falls for 0.25 s, so it breaks 1.25 s after
    // the drop. The two halves then fly apart for 0.8 s and end with small bounces of their own.
    co_await Sequence()
        .Append(MoveToPose(brick, brickHitPosition))
        .AppendInterval(0.5f)
        .Append(MoveLocal(brick, {0, -88}, 0.25f)
                    .SetRelative()
                    .SetEase(hammerHitZombieCurve)
                    .OnComplete([this] { BreakBrick(); }))
        .Join(RotateLocal(brick, 20, 0.25f).SetRelative().SetEase(Ease::InQuad))
        .Append(MoveLocalX(brickPiece1, -320, 0.8f).SetRelative().SetEase(Ease::Linear))
        .Join(MoveLocalY(brickPiece1, -900, 0.8f).SetRelative().SetEase(brick1FallYCurve))
        .Join(RotateLocal(brickPiece1, 350, 0.8f).SetRelative().SetEase(brick1RotateCurve))
        .Join(MoveLocalX(brickPiece2, 220, 0.8f).SetRelative().SetEase(Ease::Linear))
        .Join(MoveLocalY(brickPiece2, -900, 0.8f).SetRelative().SetEase(brick1FallYCurve))
        .Join(RotateLocal(brickPiece2, 120, 0.8f)
                  .SetRelative()
                  .SetEase(brick1FallYCurve)
                  .OnComplete([this] { Play(brickDropSound); }))
        .Append(MoveLocalY(brickPiece1, -15, 0.3f).SetRelative().SetEase(brickDrop2Curve))
        .Join(MoveLocalY(brickPiece2, -20, 0.4f)
                  .SetRelative()
                  .SetEase(brickDrop2Curve)
                  .OnComplete([this] { Play(brickDropSound2); }))
        .Append(MoveLocalY(brickPiece2, -5, 0.2f).SetRelative().SetEase(brickDrop2Curve));
  }

  void BreakBrick() {
    Play(brickBreakSound);
    brick->Hide();
    for (const Ref<Object>& half : {brickPiece1, brickPiece2}) {
      half->Show();
      half->SetParent(brick->Parent());
      // The halves join the list in place of the whole brick, so that ZombieAngry hides them as
      // well.
      objectsOnZombieWay.push_back(half);
    }
    // One below the table's index. A table at index 0 would give -1, so the result is held at 0.
    brickPiece1->SetSiblingIndex(std::max(table->SiblingIndex() - 1, 0));
    SetZombieAngry();
  }

  // A fair warning, before a trap costs the level: once each time a trap is brought over the head.
  Routine WarnBeforeTraps() {
    // Remembers the last frame, so a bat held over the head for 30 frames brings one growl, and
    // another only after it has left and come back.
    bool wasOver = false;
    while (!hasResult) {
      const bool weaponOver =
          (baseballBat->IsDragging() && Over(baseballBatImage, zombieHeadArea)) ||
          (hammer->IsDragging() && Over(hammerImage, zombieHeadArea)) ||
          HeldOver(brick, zombieHeadArea);
      const bool earlyShot = !BarricadeComplete() && HeldOver(gunCrosshair, zombieHeadShootArea);
      if ((weaponOver || earlyShot) && !wasOver) {
        Play(zombieGrowlSound);
        // If a weapon and the crosshair both qualify, the weapon's line is the one spoken.
        Say(dialog, weaponOver ? "lv6_dialog_no_hitting" : "lv6_dialog_not_yet", 2.5f);
      }
      wasOver = weaponOver || earlyShot;
      co_await NextFrame();
    }
  }

  // The zombie

  void SetZombieIdle() {
    zombieAnimator->GetSkeletonGraphic()->Stop(1);
    Play(zombieHurtSound);
    zombieAnimator->SetAnimation(zombieIdle, true);
    doorBottom->fillAmount = 0.76f;
  }

  void SetZombieHurt() {
    Play(zombieHurtSound);
    zombieAnimator->SetAnimation(zombieHurt, true);
  }

  void SetZombieAngry() {
    if (_win) return;  // skipped: the ending belongs to the skip
    // Ends an earlier run before starting a new one, so two endings do not overlap. The handle is
    // kept for ForceWin. The callers are plain functions and tween callbacks, which cannot await
    // the ending themselves.
    angryRoutine.Stop();
    angryRoutine = StartRoutine(ZombieAngry());
  }

  Routine ZombieAngry() {
    Play(zombieHurtSound);
    // Clears a warning that may still be up from just before the drop.
    dialog->HideDialog();
    // The notice mark shows, rises and is gone by 0.75 s, its fade-out being inserted at 0.5 s.
    // The angry mark follows and pulses for six legs of 0.25 s, so the door breaks at 2.25 s and
    // the jump scare comes half a second later.
    co_await Sequence()
        .Append(Fade(noticeMark, 1, 0.25f))
        .Join(MoveLocalY(noticeMark, 5, 0.75f).SetRelative())
        .Insert(0.5f, Fade(noticeMark, 0, 0.25f))
        .Append(Fade(angryMark, 1, 0.25f))
        .Join(ScaleTo(angryMark, 0.4f, 0.25f)
                  .SetRelative()
                  .SetLoops(6, LoopType::Yoyo)
                  .SetEase(Ease::InOutSine));
    for (const Ref<Object>& thing : objectsOnZombieWay) {
      if (thing) thing->Hide();
    }
    Play(doorBreakSound);
    smokeEfx->Play();
    co_await Seconds(0.5f);
    zombieAnimator->Hide();
    jumpScare->Show();
    angryMark->Hide();
    Play(jumpScareSound);
    // Left to the very end, so that the scare is on screen before the level counts as lost, and a
    // skip until then can still prevent it.
    _lose = true;
  }

  FIELD(Ref<TouchableObject>, closet);
  FIELD(Ref<Object>, closetOpen);
  FIELD(Ref<DraggableObject>, table);
  FIELD(Ref<DraggableObject>, baseballBat);
  FIELD(Ref<DraggableObject>, brick);
  FIELD(Ref<DraggableObject>, treePot);
  FIELD(Ref<DraggableObject>, picture);
  FIELD(Ref<DraggableObject>, skull);
  FIELD(Ref<DraggableObject>, pepperSpray);
  FIELD(Ref<DraggableObject>, hammer);
  // Matters only until it leaves the safe; from then on the crosshair is what gets dragged and
  // dropped.
  FIELD(Ref<DraggableObject>, gun);
  FIELD(Ref<DraggableObject>, gunCrosshair);

  FIELD(Ref<Area>, tableArea);
  FIELD(Ref<Area>, baseballBatArea);
  FIELD(Ref<Area>, brickArea);
  FIELD(Ref<Area>, treePotArea);
  FIELD(Ref<Area>, pictureArea);
  FIELD(Ref<Area>, skullArea);
  FIELD(Ref<Area>, zombieHandArea);
  FIELD(Ref<Area>, safeArea);
  FIELD(Ref<Area>, safeAreaGunCover);
  // For blows with the hammer, the bat and the brick. The shot is tested against
  // zombieHeadShootArea instead.
  FIELD(Ref<Area>, zombieHeadArea);
  FIELD(Ref<Area>, zombieHeadShootArea);

  FIELD(Ref<Object>, tablePosition);
  FIELD(Ref<Object>, baseballBatPosition);
  FIELD(Ref<Object>, brickPosition);
  FIELD(Ref<Object>, treePotPosition);
  FIELD(Ref<Object>, picturePosition);
  FIELD(Ref<Object>, skullPosition);
  FIELD(Ref<Object>, pepperSprayPosition);
  FIELD(Ref<Object>, hammerPosition);
  FIELD(Ref<Object>, hammerHitPosition);
  FIELD(Ref<Object>, baseballBatHitPosition);
  FIELD(Ref<Object>, brickHitPosition);

  FIELD(Ref<SkeletalUIAnimationController>, zombieAnimator);
  FIELD(std::string, zombieIdle);
  FIELD(std::string, zombieHurt);
  FIELD(std::string, zombieFlinch);

  FIELD(Ref<Object>, baseballBatImage);
  FIELD(Ref<Object>, hammerImage);
  FIELD(Ref<Image>, doorBottom);
  FIELD(Ref<Object>, pepperSprayRay);
  FIELD(Ref<Object>, brickPiece1);
  FIELD(Ref<Object>, brickPiece2);
  FIELD(Ref<Object>, noticeMark);
  FIELD(Ref<Object>, angryMark);
  FIELD(Ref<Object>, gunFlash);
  FIELD(Ref<Object>, hammerHitEffect);
  FIELD(Ref<Object>, hitEfx);
  FIELD(Ref<ParticleEffect>, smokeEfx);
  FIELD(Ref<ParticleEffect>, vanishPuff);
  FIELD(Ref<ParticleEffect>, sprayPuff);
  FIELD(Ref<ParticleEffect>, safePuff);

  FIELD(Ref<Object>, safeClose);
  FIELD(Ref<Object>, jumpScare);
  FIELD(Ref<Object>, gunAndCrosshair);
  // Grows with each object placed at the door and with the halves of a broken brick. The spray can
  // is not added, since it hides itself after use.
  FIELD(Refs<Object>, objectsOnZombieWay);

  FIELD(Ref<ProgressBar>, progressBar);
  FIELD(Ref<LevelDialog>, dialog);  // the zombie's taunts, which warn of the traps

  // Despite its name it also shapes the fall and the spin of the second half.
  FIELD(Curve, brick1FallYCurve);
  FIELD(Curve, brick1RotateCurve);
  FIELD(Curve, brickDrop2Curve);
  FIELD(Curve, hammerHitEfxCurve);
  // Eases the bat's swing and the brick's fall as well as the hammer's blow, so a change to it
  // alters all three.
  FIELD(Curve, hammerHitZombieCurve);

  FIELD(Sound, closetOpenSound);
  FIELD(Sound, zombieIdleSound);
  FIELD(Sound, zombieHurtSound);
  FIELD(Sound, zombieGrowlSound);
  FIELD(Sound, spraySound);
  FIELD(Sound, hammerOnMetalSound);
  FIELD(Sound, brickBreakSound);
  FIELD(Sound, brickDropSound);
  FIELD(Sound, brickDropSound2);
  FIELD(Sound, bonkSound);
  FIELD(Sound, jumpScareSound);
  FIELD(Sound, shootSound);
  FIELD(Sound, baseballBatSound);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, doorBreakSound);
  FIELD(Sound, safeOpenSound);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  // Keys are removed by their text, so each must match the one its routine passes to
  // TryRemoveHint. One that differed would stay on offer after its step, and the list would not
  // run empty for lastHintKey to take over.
  std::vector<std::string_view> hintKeys{
      "lv6_hint_table",    "lv6_hint_baseball_bat", "lv6_hint_brick",       "lv6_hint_plant_pot",
      "lv6_hint_painting", "lv6_hint_skeleton",     "lv6_hint_pepper_spray"};
  const std::string_view lastHintKey = "lv6_hint_shoot";

  bool hasResult = false;      // decided, though the ending may still be playing
  bool playingEffect = false;  // the spray or the shot is playing
  // This flag and the five object flags after it are set through the pointers handed over in
  // Initialize; the spray sets its own directly.
  bool tableCompleted = false;
  bool baseballBatCompleted = false;
  bool brickCompleted = false;
  bool treePotCompleted = false;
  bool pictureCompleted = false;
  bool skullCompleted = false;
  bool pepperSprayCompleted = false;
  RoutineHandle angryRoutine;
};

REGISTER_COMPONENT(Level006);

}  // namespace quandrel::level006
