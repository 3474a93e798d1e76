// A ghost slips into the bride at the altar and, in a puff, hides among copies of her. Nine means
// each show up a few fakes: an exposed copy gives herself away, her veil lifts off, her dress drops
// and the ghost inside wails and flies off. The one left is the real bride, who goes to her groom.
#include <algorithm>
#include <functional>

#include "components/object_tappable.h"
#include "components/skeletal/skeletal_animator.h"
#include "levels/count/level017_brides.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level017 {

// The people and the dog move on a dozen frames a second, so that the chapel is drawn that often.
constexpr float kFigureSteps = 12;
// How long an exposed bride gives herself away before the ghost comes out, and how long the ghost
// takes to fly off: long enough to be seen.
constexpr float kTellSeconds = 0.35f;
constexpr float kFlightSeconds = 1.4f;

// Plays the level as a set of routines that wait side by side, one for each means. A routine wakes
// on its own gesture, plays its scene and calls RemoveFakeBride, which shrinks standing and starts
// the exposure. The exposure ends in AfterExposure, which opens play again. WaitForWin watches the
// size of standing from outside, so no step has to know that it was the last.
class Level17 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    for (const auto& entry : kHints) itemCompleteList.Add(entry.step, entry.hintKey);
    // Brides are known by their index from here on. The brides list itself is never shortened, so
    // an index stays good for the lists that run parallel to it.
    for (int i = 0; i < std::ssize(brides); ++i) standing.push_back(i);
    // The waits start before the opening has played. They hold still because canInteract is false
    // until IntroAnim sets it, and each runs through once, so a means works a single time.
    Watch(WaitInteractWindow(), WaitInteractTapMage(), WaitInteractMageClother(),
          WaitInteractBride(), WaitBoneDetectAreaDog(), WaitBowDetectAreaBride(),
          WaitWoodenFishDetectAreaBride(), WaitSwordDetectAreaBride(), WaitMirrorDetectAreaBride());
    for (const Ref<DraggableObject>& item : {dgSword, dgMinor, dgWoodenFish, dgBow, dgBone}) {
      item->OnStartDrag.Add(this, [this] { sounds.Play(soundPickItem); });
    }
    dgSword->OnStartDrag.Add(this, [this] { HoldSword(false); });
    dgSword->OnReturnToStartPos.Add(this, [this] {
      // WaitSwordDetectAreaBride sets usedWoodenSword before it puts the item away, so a return
      // that comes after the sword is spent does not put it back in the mage's hand.
      if (!usedWoodenSword) HoldSword(true);
    });
    // The man answers through an event, not a waiting routine, so his tap does not depend on
    // canInteract.
    tapMan->OnTargetTapEvent.Add(this, [this](Ref<ObjectTappable>) { OnTapMan(); });
    StartRoutine(StepFigures(kFigureSteps, [this](float scale) {
      for (const auto& figure : {groom, dogAnim, girlRec, mageSkeleton})
        figure->SetTimeScale(scale);
    }));
  }

  void StartLevel() override {
    Level::StartLevel();
    StartRoutine(IntroAnim());
  }

  void ShowTutorial() override { Watch(ShowTapTutorial(), ShowDragTutorial()); }

  void ShowHint() override {
    // With each means used there is nothing left to draw from.
    if (itemCompleteList.Empty()) return;
    // The draw is not yet the answer: HintedMeans gets it together with the sword and mirror
    // flags, since the robe and the mirror can be reached only after earlier steps.
    const BrideCatchType drawn =
        Random::Pick(HintableMeans(itemCompleteList.Entries(), mageArrived)).step;
    ShowHintText(HintFor(HintedMeans(drawn, usedWoodenSword, usedGhostMirror)));
  }

  // A skip wins at once, without the closing pictures.
  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
    // Killing the sequence keeps its later callbacks from showing the win pictures over a level
    // that is already decided.
    closing.Kill();
  }

  Routine WaitForWin() override {
    // The count falls at the moment of exposure, not when the ghosts have flown, so the closing
    // starts while the last fakes are still leaving.
    co_await Until([this] { return _win || standing.size() == 1; });
    if (_win) co_return;
    PlayClosing();
    // The closing sets _win when it completes, and a skip during it ends this wait too.
    co_await Until([this] { return _win; });
  }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  // The opening

  Routine IntroAnim() {
    // They are made transparent, not hidden, because HideAmongCopies brings them in by raising
    // their alpha.
    for (const Ref<Object>& bride : brides) bride->SetAlpha(0);
    co_await Seconds(1);
    // Runs beside the rest of the opening. It takes 1.5 + 1 = 2.5 seconds, and the waits of 1.2
    // and 1.3 seconds below add up to the same, so the copies spring out just as the little ghost
    // has faded.
    StartRoutine(GhostGirlLeaves());
    co_await Seconds(1.2f);
    sounds.Play(soundGirlLaught);
    girlRec->SetAnimation(girlLaugh);
    co_await Seconds(1.3f);
    StartRoutine(HideAmongCopies());
    // As long as the spread of the copies, so the mage sets off when they have reached their
    // places.
    co_await Seconds(0.5f);
    mageSkeleton->SetAnimation(walk);
    const Vec2 door = mageRec->LocalPosition();
    const float stop = mageStop->LocalPosition().x;
    // The lambda may hold door and stop by reference because this routine stays suspended, with
    // its locals alive, until the walk is over.
    co_await Stepped(0.8f, [&](float done) {
      mageRec->SetLocalPosition({door.x + (stop - door.x) * done, door.y});
    });
    mageSkeleton->SetAnimation(mageIdle);
    mageArrived = true;
    // The level may have been decided during the opening, and then nothing may be offered.
    if (HasResult()) co_return;
    // The touches on the mage are left out here: they depend on the sword and the mirror, and
    // AfterExposure shows them in their turn.
    canInteract = true;
    doorTouch->Show();
    brideTouch->Show();
    tapMan->Show();
    dgSword->Show();
  }

  // Motion in the opening keeps to the steps of the figures: a pose a step, held in between, so
  // that the chapel is drawn no more often than they are. `pose` takes the share done, 0 to 1.
  static Routine Stepped(float seconds, std::function<void(float)> pose) {
    constexpr float kPose = 1 / kFigureSteps;
    // The half step of slack keeps rounding from dropping the last pose and lets a length that is
    // no whole number of steps end near its time. For 0.8 seconds the limit is about 0.842, so the
    // tenth pose at 0.833 still runs. Its share would be 1.04, which the min below cuts to 1, so a
    // motion ends exactly on its target.
    for (float t = kPose; t <= seconds + kPose / 2; t += kPose) {
      pose(std::min(t / seconds, 1.0f));
      co_await Seconds(kPose);
    }
  }

  // A puff where the bride stood, and her copies spring out of it to their places in the rows,
  // on the steps of the figures.
  Routine HideAmongCopies() {
    introPuff->Show();
    sounds.Play(soundPuff);
    girlRec->Hide();
    // Used below as a local position for the brides, so the girl and the brides need to share the
    // same local space.
    const Vec2 from = girlRec->LocalPosition();
    // The places are read before the first pose moves anyone; after that the brides no longer
    // stand where the layout put them.
    std::vector<Vec2> places;
    for (const Ref<Object>& bride : brides) places.push_back(bride->LocalPosition());
    co_await Stepped(0.5f, [&](float done) {
      for (int i = 0; i < std::ssize(brides); ++i) {
        brides[i]->SetLocalPosition(from + (places[i] - from) * done);
        brides[i]->SetAlpha(std::min(done * 2.5f, 1.0f));  // in the first fifth of a second
      }
      // The puff grows from about 0.7 to 1.5 times its size and thins out late: halfway through,
      // its alpha is still 0.75.
      introPuff->SetScale(0.7f + 0.8f * done);
      introPuff->SetAlpha(1 - done * done);
    });
    introPuff->Hide();
  }

  // The little ghost slides into the bride, tips over and fades.
  Routine GhostGirlLeaves() {
    const Vec2 from = ghostGirlRec->LocalPosition();
    co_await Stepped(
        1.5f, [&](float done) { ghostGirlRec->SetLocalPosition({from.x - 155 * done, from.y}); });
    co_await Stepped(1, [&](float done) {
      ghostGirlRec->SetLocalRotation(-80 * done);
      ghostGirlRec->SetAlpha(1 - done);
    });
    ghostGirlRec->Hide();
  }

  // The steps

  Routine WaitInteractWindow() {
    // canInteract is tested first, so the gesture is not even asked for while another step holds
    // the level.
    co_await Until([this] { return canInteract && DoubleTappedOrSwiped(doorTouch); });
    Say(levelDialog, "lv17_dialog_window", 2.5f);
    sounds.Play(soundPickItem);
    // Keeps ShowTapTutorial from bringing up the hand later; the Hide below covers the case where
    // it is already up.
    windowOpened = true;
    tutorialHandTap->Hide();
    LogFinishAction("open_window", StepType::Key_Step);
    for (const Ref<Object>& shown : {bgOut, bgLight, sunLight}) shown->Show();
    bgDark->Hide();
    door->Hide();
    DeacticeTapObject();
    // Has to come before Smoke, which places its effects over the brides that this call writes to
    // listBrideTmp.
    RemoveFakeBride(BrideCatchType::Window);
    Smoke();
  }

  Routine WaitBowDetectAreaBride() {
    co_await Until([this] { return canInteract && DroppedOn(dgBow, areaBridies); });
    Say(levelDialog, "lv17_dialog_salt", 2.5f);
    LogFinishAction("bowl", StepType::Key_Step);
    DeacticeTapObject();
    // RemoveFakeBride would lock play as well, but it comes half a second later, and another step
    // could start in between.
    canInteract = false;
    PutAway(dgBow);
    // Ticked off now so that a hint asked for during the pouring does not name the bowl.
    // RemoveFakeBride ticks it off again, so the list must bear a means that is already gone.
    itemCompleteList.TickOff(BrideCatchType::SaltBowl);
    bowContainer->Show();
    riceBowImage->Show();
    co_await Seconds(0.5f);
    riceBowImage->Hide();
    riceImage->Show();
    RemoveFakeBride(BrideCatchType::SaltBowl);
    Smoke();
    sounds.Play(soundBurnRice);
    co_await Seconds(0.5f);
    riceImage->Hide();
    bowContainer->Hide();
  }

  Routine WaitSwordDetectAreaBride() {
    co_await Until([this] { return canInteract && DroppedOn(dgSword, areaBridies); });
    LogFinishAction("sword", StepType::Normal_Step);
    Say(levelDialog, "lv17_dialog_sword", 2.5f);
    canInteract = false;
    DeacticeTapObject();
    usedWoodenSword = true;
    PutAway(dgSword);
    itemCompleteList.TickOff(BrideCatchType::WoodenSword);
    swordInHand->Hide();
    woodenSwordAnim->Show();
    woodenSwordAnim->SetLocalRotation(-35);
    // Twelve swings of 0.3 seconds last 3.6 seconds, a little longer than the 0.5 and 3 seconds
    // waited below, so the sword is still moving when it is hidden.
    RotateLocal(woodenSwordAnim, 35, 0.3f).SetEase(Ease::InOutSine).SetLoops(12, LoopType::Yoyo);
    co_await Seconds(0.5f);
    PlaySoundSword();
    for (const Ref<Object>& part : listWoodenSwordAnim) part->Show();
    mageSkeleton->SetAnimation(mageSwordDance);
    co_await Seconds(3);
    for (const Ref<Object>& part : listWoodenSwordAnim) part->Hide();
    woodenSwordAnim->Hide();
    mageSkeleton->SetAnimation(mageEmptyHanded);
    RemoveFakeBride(BrideCatchType::WoodenSword);
    // Shown for 1.5 seconds, the same time ExposureFor gives this means before the ghosts rise.
    // The marks stay where they are put and do not follow the brides.
    ActicePartical(listWoodenSwordPoiter, 1.5f, swordMarkOffset, false);
  }

  // A side step: tapped once he has danced, the mage lets fall the mirror he carries.
  Routine WaitInteractTapMage() {
    // mageTouch is offered by AfterExposure once the sword is used, so this wait cannot end
    // earlier. The step exposes nobody and leaves canInteract on, so other means can be played
    // while the mirror falls.
    co_await Until([this] { return canInteract && DoubleTappedOrSwiped(mageTouch); });
    sounds.Play(soundPickItem);
    LogFinishAction("tap_mage_drop_mirro", StepType::Normal_Step);
    mageTouch->Hide();
    // From here on AfterExposure offers the robe instead of the mirror.
    usedGhostMirror = true;
    After(2, [this] {
      cloakLoose->Show();
      // Another step may be playing after these two seconds. The touch is then left hidden, and
      // AfterExposure shows it when that step ends.
      if (canInteract) mageClotherTouch->Show();
    });
    mirrorPeek->Hide();
    // The falling picture starts exactly where the mirror peeks out and ends where the draggable
    // mirror lies, so the two swaps are not seen as jumps.
    mirrorRec->SetPosition(mirrorPeek->Position());
    mirrorRec->Show();
    Move(mirrorRec, dgMinor->Position(), 0.8f).SetEase(Ease::Linear).OnComplete([this] {
      mirrorRec->Hide();
      if (!HasResult()) dgMinor->Show();
    });
  }

  Routine WaitMirrorDetectAreaBride() {
    co_await Until([this] { return canInteract && DroppedOn(dgMinor, areaBridies); });
    LogFinishAction("mirror", StepType::Normal_Step);
    Say(levelDialog, "lv17_dialog_mirror", 2.5f);
    DeacticeTapObject();
    canInteract = false;
    PutAway(dgMinor);
    itemCompleteList.TickOff(BrideCatchType::GhostMirror);
    mirrorAnim->Show();
    RemoveFakeBride(BrideCatchType::GhostMirror);
    // The effects hang on the brides for 2.5 seconds, the same time ExposureFor gives the mirror,
    // and so go along if the brides move.
    ActicePartical(listBridiesVfx, 2.5f, effectOffset, true);
    co_await Seconds(2.5f);
    mirrorAnim->Hide();
  }

  Routine WaitInteractMageClother() {
    co_await Until([this] { return canInteract && DoubleTappedOrSwiped(mageClotherTouch); });
    LogFinishAction("mage_clother", StepType::Key_Step);
    Say(levelDialog, "lv17_dialog_taoistrobe", 2.5f);
    // Hidden by name although the next call hides it too; the robe can come off once only, as this
    // routine then ends.
    mageClotherTouch->Hide();
    DeacticeTapObject();
    RemoveFakeBride(BrideCatchType::TaoistRobe);
    sounds.Play(soundGirlLaught);
    mageLooks->AddSkin({mageUnderRobe});
    mageSkeleton->SetAnimation(mageRobeOff);
    cloakLoose->Hide();
    robeCharms->Hide();
    robeFlung->Show();
  }

  Routine WaitInteractBride() {
    co_await Until([this] { return canInteract && DoubleTappedOrSwiped(brideTouch); });
    LogFinishAction("bride_clother", StepType::Key_Step);
    sounds.Play(soundTakeOffDress);
    Say(levelDialog, "lv17_dialog_feet", 2.5f);
    hemWisp->Hide();
    DeacticeTapObject();
    RemoveFakeBride(BrideCatchType::BridalDress);
  }

  Routine WaitBoneDetectAreaDog() {
    co_await Until([this] { return canInteract && DroppedOn(dgBone, areaDog); });
    // Tells ShowDragTutorial that the player has found the drag, in case its delay is still
    // running.
    useBone = true;
    Say(levelDialog, "lv17_dialog_dog", 2.5f);
    LogFinishAction("dog", StepType::Key_Step);
    DeacticeTapObject();
    canInteract = false;
    tutorialHandDrag->Hide();
    PutAway(dgBone);
    itemCompleteList.TickOff(BrideCatchType::Bone);
    dogAnim->SetAnimation(dogBark);
    RemoveFakeBride(BrideCatchType::Bone);
    ActicePartical(listBridiesVfx, 2.5f, effectOffset, true);
    // The barks are queued at once with rising delays, 0 to 2 seconds. The dog turns to its
    // closing animation at 2.4 seconds, when the sixth bark has had its 0.4 seconds too.
    for (int bark = 0; bark < 6; ++bark) sounds.Play(soundDogBark, bark * 0.4f);
    After(6 * 0.4f, [this] { dogAnim->SetAnimation(dogDone); });
  }

  Routine WaitWoodenFishDetectAreaBride() {
    co_await Until([this] { return canInteract && DroppedOn(dgWoodenFish, areaBridies); });
    Say(levelDialog, "lv17_dialog_wooderfish", 2.5f);
    LogFinishAction("wooden_fish", StepType::Key_Step);
    DeacticeTapObject();
    canInteract = false;
    PutAway(dgWoodenFish);
    itemCompleteList.TickOff(BrideCatchType::WoodenFish);
    woodenFishContainer->Show();
    constexpr float kStroke = 0.15f;
    // Ten strokes of 0.15 seconds fill the 1.5 seconds waited below, so the stick ends its last
    // swing as the fish is hidden.
    RotateLocal(woodenFishStick, 20, kStroke).SetEase(Ease::InOutSine).SetLoops(10, LoopType::Yoyo);
    // The stick goes out and back, two strokes to a knock, and the sound falls at the end of each
    // outward stroke: 0.15, 0.45, 0.75, 1.05 and 1.35 seconds.
    for (int knock = 0; knock < 5; ++knock) sounds.Play(soundWoodenFish, (2 * knock + 1) * kStroke);
    co_await Seconds(1.5f);
    RemoveFakeBride(BrideCatchType::WoodenFish);
    woodenFishContainer->Hide();
  }

  // The man fires once, whenever he shows, even while another step plays.
  void OnTapMan() {
    if (HasResult() || scratchesShown) return;
    // Set before anything is played, so a second tap finds it and AfterExposure does not offer the
    // man again.
    scratchesShown = true;
    DeacticeTapObject();
    Say(groomDialog, "lv17_dialog_scratch", 2.5f);
    scratchMarks->Show();
    RemoveFakeBride(BrideCatchType::Scratches);
  }

  void HoldSword(bool inHand) {
    // Keeps three things in step: the mage's pose, the sword in his hand and the sword that is
    // dragged. The dragged one turns transparent and is not hidden, so that a new drag can still
    // begin on it.
    mageSkeleton->SetAnimation(inHand ? mageIdle : mageEmptyHanded);
    swordInHand->SetActive(inHand);
    dgSword->SetAlpha(inHand ? 0 : 1);
  }

  void PutAway(Ref<DraggableObject> item) {
    // Nothing turns the item on again, so a means that is put away stays spent.
    item->SetInteractable(false);
    item->Hide();
  }

  void PlaySoundSword() {
    // Five swings start at 0, 0.7, 1.4, 2.1 and 2.8 seconds, within the three seconds that the
    // mage dances.
    for (int swing = 0; swing < 5; ++swing) sounds.Play(soundSwordSkill, swing * 0.7f);
  }

  void DeacticeTapObject() {
    // Draggable items stay in view; it is canInteract that keeps them from counting during a step.
    // AfterExposure brings back the touches that still apply.
    for (const Ref<TouchableObject>& touch : {doorTouch, mageTouch, brideTouch, mageClotherTouch}) {
      touch->Hide();
    }
    tapMan->Hide();
  }

  // Exposing brides

  int NextCount() const {
    // Steps beyond the end of the list count 0. With three entries, indexes 0 to 2 read the list
    // and a fourth step gets 0.
    return indexNumberRemove < std::ssize(listNumberRemove) ? listNumberRemove[indexNumberRemove]
                                                            : 0;
  }

  // Takes the count that the step's place in the order gives, never the last bride standing.
  void RemoveFakeBride(BrideCatchType type) {
    // Locks play until AfterExposure opens it at the end of the exposure started below.
    canInteract = false;
    // The order matters: the count is read before the index moves on, and listBrideTmp is filled
    // before the routine that copies it starts.
    listBrideTmp = ExposeBrides(standing, NextCount(), type);
    ++indexNumberRemove;
    itemCompleteList.TickOff(type);
    StartRoutine(type == BrideCatchType::BridalDress ? SetBridiesSpecialAnimation()
                                                     : SetBridiesAnimation(type));
  }

  // What a fake does between the moment she is found out and the rise of her ghost. The wait
  // covers that whole time, the tell included.
  struct Exposure {
    BrideCatchType type;
    const char* face;  // empty: she shows nothing before she is gone
    float wait;
  };

  static Exposure ExposureFor(BrideCatchType type) {
    static constexpr Exposure kExposures[] = {
        {BrideCatchType::GhostMirror, "", 2.5f},
        {BrideCatchType::SaltBowl, "face-screaming", 2.5f},
        {BrideCatchType::WoodenSword, "", 1.5f},
        {BrideCatchType::Bone, "", 2.5f},
        {BrideCatchType::WoodenFish, "", 0.3f},
        {BrideCatchType::TaoistRobe, "face-embarrassed", 2},
        {BrideCatchType::BridalDress, "face-scared", 2},
        {BrideCatchType::Scratches, "face-angry", 2.3f},
        {BrideCatchType::Window, "face-screaming", 2.5f},
    };
    // The result is dereferenced as it is, so each type passed in needs a row in the table above.
    return *std::ranges::find(kExposures, type, &Exposure::type);
  }

  // The fake gives herself away with a look, then the ghost comes out of the dress.
  Routine SetBridiesAnimation(BrideCatchType type) {
    const Exposure exposure = ExposureFor(type);
    // A copy, because this routine waits several times and a later removal writes a new list to
    // listBrideTmp.
    const std::vector<int> exposed = listBrideTmp;
    if (*exposure.face) {
      for (int i : exposed) brideLooks[i]->AddSkin({exposure.face});
    }
    // The tell may not outlast the whole wait. The wooden fish has 0.3 seconds, so its tell is 0.3
    // and nothing is left for the second wait; the window has 2.5, which splits into 0.35 and
    // 2.15.
    const float tell = std::min(kTellSeconds, exposure.wait);
    co_await Seconds(tell);
    for (int i : exposed) Unmask(i);
    co_await Seconds(exposure.wait - tell);
    // Awaited, not started on its own, because RiseAndFade takes the list by reference and the
    // list lives in this routine.
    co_await RiseAndFade(exposed);
  }

  // The hems lift: the fakes float on wisps, and the rest blush as they drop their hems again.
  Routine SetBridiesSpecialAnimation() {
    const std::vector<int> exposed = listBrideTmp;
    for (int i : exposed) {
      brideLooks[i]->AddSkin({"face-scared"});
      brideWisps[i]->Show();
    }
    // The exposed are already out of standing, so this reaches just the brides who stay.
    for (int i : standing) brideLooks[i]->AddSkin({"face-embarrassed"});
    co_await Seconds(0.6f);
    for (int i : exposed) Unmask(i);
    co_await Seconds(1.4f);
    for (int i : standing) brideLooks[i]->AddSkin({"face-neutral"});
    co_await RiseAndFade(exposed);
  }

  // The veil lifts off, the dress drops in a heap, and the ghost that wore them pops out.
  void Unmask(int bride) {
    // Wisps are shown in the hem step alone; hiding them here in each case spares a check of the
    // means.
    brideWisps[bride]->Hide();
    const Ref<Object>& veil = brideVeils[bride];
    veil->Show();
    MoveLocalY(veil, veil->LocalPosition().y + 380, 1.2f).SetEase(Ease::OutQuad);
    RotateLocal(veil, 25, 1.2f);
    Fade(veil, 0, 1.2f).SetEase(Ease::InQuad);
    const Ref<MixAndMatchGraphic>& look = brideLooks[bride];
    ScaleY(look, 0.15f, 0.3f).SetEase(Ease::InQuad);
    // The capture copies the Ref, so the callback does not lean on a local name that is gone when
    // the fade ends.
    Fade(look, 0, 0.3f).OnComplete([look] { look->Hide(); });
    const Ref<Object>& ghost = brideGhosts[bride];
    // The full size is read before the ghost is shrunk, as it is the target she grows back to from
    // 40 percent.
    const Vec2 full = ghost->Scale();
    ghost->SetScale(full * 0.4f);
    ghost->Show();
    ScaleTo(ghost, full, 0.45f).SetEase(Ease::OutBack);
  }

  // The ghost wails and flies off; what she leaves can be touched again as soon as she is clear.
  Routine RiseAndFade(const std::vector<int>& exposed) {
    // The list may be empty, and then there is nothing to pick from.
    if (!listSoundGhortHurt.empty()) sounds.Play(Random::Pick(listSoundGhortHurt));
    // A bubble would hide what is offered again, so it is gone by then.
    levelDialog->HideDialog();
    groomDialog->HideDialog();
    for (int i : exposed) {
      MoveLocalY(brides[i], brides[i]->LocalPosition().y + 160, kFlightSeconds)
          .SetEase(Ease::OutQuad);
      // The Ref is captured by value because the fade ends after 1.4 seconds, while this routine
      // and its loop are done after 0.5.
      Fade(brides[i], 0, kFlightSeconds).SetEase(Ease::InQuad).OnComplete([bride = brides[i]] {
        bride->Hide();
      });
    }
    // Play opens again 0.9 seconds before the ghosts have quite faded, so the player need not wait
    // out the flight.
    co_await Seconds(0.5f);
    AfterExposure();
  }

  // Once the level is decided, nothing is offered again.
  void AfterExposure() {
    // With one bride left the closing has taken over, and touches shown now would lie over it.
    if (HasResult() || standing.size() <= 1) return;
    doorTouch->Show();
    brideTouch->Show();
    if (!scratchesShown) tapMan->Show();
    // The mage offers one thing at a time: first the mirror, after his dance, and then the robe,
    // once the mirror has dropped.
    if (usedWoodenSword && !usedGhostMirror) mageTouch->Show();
    if (usedGhostMirror) mageClotherTouch->Show();
    canInteract = true;
  }

  // Effects over the brides just exposed, one entry each.
  void ActicePartical(const Refs<Object>& entries, float seconds, Vec2 offset = {},
                      bool setParent = false) {
    const std::vector<int> exposed = listBrideTmp;
    // The shorter list decides: with three brides exposed and two entries, the third bride gets no
    // effect.
    const int count = std::min<int>(std::ssize(exposed), std::ssize(entries));
    for (int n = 0; n < count; ++n) {
      const Ref<Object>& bride = brides[exposed[n]];
      entries[n]->SetPosition(bride->Position() + offset);
      // Comes after the position is set, so the entry is hung on the bride from the spot where it
      // is to be seen.
      if (setParent) entries[n]->SetParent(bride);
      entries[n]->Show();
    }
    // The list is held by reference until the delay is over, so pass one of the level's own lists
    // and never a temporary.
    After(seconds, [this, &entries, count, setParent] {
      for (int n = 0; n < count; ++n) {
        // Taken off the bride before she is hidden for good, so that the same entry can serve a
        // later step.
        if (setParent) entries[n]->SetParent(effectsContainer);
        entries[n]->Hide();
      }
    });
  }

  void Smoke() {
    sounds.Play(soundBurnSkin);
    ActicePartical(listSmoke, 2.5f, effectOffset);
  }

  // The ending

  void PlayClosing() {
    GameplayManager::Instance()->StopCountDown();
    // The exposure of the last fakes is still running, but AfterExposure does not undo this, as it
    // returns when one bride is left.
    canInteract = false;
    DeacticeTapObject();
    tutorialHandTap->Hide();
    tutorialHandDrag->Hide();
    // The one left is the real bride: she goes to the groom, kisses his scratched cheek, and
    // the ghosts sulk off.
    const Ref<Object> bride = brides[standing.front()];
    brideLooks[standing.front()]->AddSkin({"face-happy"});
    // The intervals and the walk add up to 8.5 seconds, after which _win is set and WaitForWin
    // returns.
    closing = Sequence()
                  .AppendInterval(1)
                  .Append(Move(bride, brideBesideGroom->Position(), 1.5f).SetEase(Ease::InOutSine))
                  .AppendInterval(1)
                  .AppendCallback([this, bride] {
                    // The copy in the row gives way to the girl of the opening, hidden since the
                    // puff, who has the animations for the scene.
                    bride->Hide();
                    girlRec->SetPosition(brideBesideGroom->Position());
                    // A negative width turns her round. The absolute value makes the result the
                    // same whichever way she faced before.
                    girlRec->SetScale({-std::abs(girlRec->Scale().x), girlRec->Scale().y});
                    girlRec->Show();
                    girlRec->SetAnimation(girlHappy);
                    groom->SetAnimation(girlHappy);
                    sounds.Play(soundKiss);
                  })
                  .AppendInterval(2.5f)
                  .AppendCallback([this] { winContainer->Show(); })
                  .AppendInterval(1.5f)
                  .AppendCallback([this] {
                    sounds.Play(soundEvilLaught);
                    winImage2->Show();
                    // A tween of its own, not part of the sequence: it runs 2.5 seconds while the
                    // sequence ends after one more, so the picture is still sliding when the level
                    // is won.
                    MoveLocalX(winImage2, winImage2->LocalPosition().x + 300, 2.5f);
                  })
                  .AppendInterval(1)
                  .OnComplete([this] { _win = true; });
  }

  // The pointing hands, for a first-time player

  Routine ShowTapTutorial() {
    co_await RealSeconds(tutorialDelay);
    if (windowOpened || HasResult()) co_return;
    tutorialHandTap->Show();
  }

  Routine ShowDragTutorial() {
    // Nine is the number of entries in kHints, so this waits for the first means to be ticked off.
    // Change it along with that list.
    co_await Until([this] { return itemCompleteList.Entries().size() < 9; });
    co_await Seconds(tutorialDelay);
    if (useBone || HasResult()) co_return;
    tutorialHandDrag->Show();
    const Vec2 start = tutorialHandDrag->Position();
    Sequence()
        .AppendCallback([this, start] {
          // Each round of the endless loop begins by putting the hand back, since the move leaves
          // it at the dog.
          tutorialHandDrag->SetPosition(start);
          handAnimator->PlayActionAnim(false);
        })
        .AppendInterval(0.5f)
        .Append(Move(tutorialHandDrag, areaDog->Position(), 0.5f).SetEase(Ease::OutQuad))
        .AppendInterval(0.5f)
        .SetLoops(kEndless);
  }

  static std::string HintFor(BrideCatchType type) {
    // Like ExposureFor, this needs an entry for each type it is asked about.
    return std::ranges::find(kHints, type, &ToDoList<BrideCatchType>::Entry::step)->hintKey;
  }

  // Serves twice: Initialize fills the list of open means from it, and HintFor looks up the text.
  // A means left out here would never be hinted at.
  inline static const ToDoList<BrideCatchType>::Entry kHints[] = {
      {BrideCatchType::GhostMirror, "lv17_hint_1"}, {BrideCatchType::SaltBowl, "lv17_hint_2"},
      {BrideCatchType::WoodenSword, "lv17_hint_3"}, {BrideCatchType::Bone, "lv17_hint_4"},
      {BrideCatchType::WoodenFish, "lv17_hint_5"},  {BrideCatchType::TaoistRobe, "lv17_hint_6"},
      {BrideCatchType::BridalDress, "lv17_hint_7"}, {BrideCatchType::Scratches, "lv17_hint_8"},
      {BrideCatchType::Window, "lv17_hint_9"},
  };

  FIELD(Ref<DraggableObject>, dgSword);
  FIELD(Ref<DraggableObject>, dgMinor);
  FIELD(Ref<DraggableObject>, dgBow);
  FIELD(Ref<DraggableObject>, dgWoodenFish);
  FIELD(Ref<DraggableObject>, dgBone);
  FIELD(Ref<Area>, areaBridies);
  FIELD(Ref<Area>, areaDog);

  FIELD(Ref<TouchableObject>, doorTouch);
  FIELD(Ref<TouchableObject>, mageTouch);
  FIELD(Ref<TouchableObject>, mageClotherTouch);
  FIELD(Ref<TouchableObject>, brideTouch);
  FIELD(Ref<ObjectTappable>, tapMan);
  FIELD(Ref<Object>, scratchMarks);

  FIELD(Ref<SkeletalUIAnimationController>, mageSkeleton);
  FIELD(Ref<MixAndMatchGraphic>, mageLooks);
  FIELD(Ref<Object>, swordInHand);
  FIELD(Ref<Object>, robeFlung);
  FIELD(Ref<Object>, mirrorPeek);
  FIELD(Ref<Object>, robeCharms);
  FIELD(Ref<Object>, cloakLoose);
  FIELD(Ref<Object>, hemWisp);
  FIELD(std::string, mageIdle, "idle");
  // Has the same default as mageIdle but is a field of its own, so that HoldSword can give the
  // mage another pose without his sword.
  FIELD(std::string, mageEmptyHanded, "idle");
  FIELD(std::string, mageSwordDance, "attack");
  FIELD(std::string, mageRobeOff, "shrug");
  FIELD(std::string, mageUnderRobe);
  FIELD(std::string, walk, "walk");
  FIELD(Ref<SkeletalUIAnimationController>, dogAnim);
  FIELD(Ref<SkeletalUIAnimationController>, groom);
  FIELD(std::string, dogBark, "react");
  FIELD(std::string, dogDone, "happy");
  FIELD(Ref<SkeletalAnimator>, handAnimator);

  FIELD(Refs<Object>, brides);  // the last of them the last in the back row
  // This list and the three below run parallel to brides and are read with the same index, so each
  // needs an entry for each bride, in the same order.
  FIELD(Refs<MixAndMatchGraphic>, brideLooks);
  FIELD(Refs<Object>, brideGhosts);
  FIELD(Refs<Object>, brideWisps);
  FIELD(Refs<Object>, brideVeils);
  // The counts together need to reach the number of brides less one, since WaitForWin waits for a
  // single bride left: ten brides need nine.
  FIELD(std::vector<int>, listNumberRemove);  // by the order the steps are played in

  FIELD(Ref<Object>, bgOut);
  FIELD(Ref<Object>, bgLight);
  FIELD(Ref<Object>, sunLight);
  FIELD(Ref<Object>, bgDark);
  FIELD(Ref<Object>, door);
  FIELD(Ref<Object>, bowContainer);
  FIELD(Ref<Object>, riceBowImage);
  FIELD(Ref<Object>, riceImage);
  FIELD(Ref<Object>, mirrorRec);
  FIELD(Ref<Object>, mirrorAnim);
  FIELD(Ref<Object>, woodenFishContainer);
  FIELD(Ref<Object>, woodenFishStick);
  FIELD(Ref<Object>, woodenSwordAnim);
  FIELD(Refs<Object>, listWoodenSwordAnim);
  FIELD(Refs<Object>, listWoodenSwordPoiter);
  FIELD(Vec2, swordMarkOffset);  // from a bride's feet
  FIELD(Vec2, effectOffset);
  FIELD(Refs<Object>, listSmoke);
  FIELD(Refs<Object>, listBridiesVfx);
  // The parent that effects go back to after they have hung on a bride.
  FIELD(Ref<Object>, effectsContainer);
  FIELD(Ref<Object>, winContainer);
  FIELD(Ref<Object>, winImage2);
  FIELD(Ref<Object>, ghostGirlRec);
  FIELD(Ref<SkeletalUIAnimationController>, girlRec);
  FIELD(std::string, girlLaugh, "laugh");
  FIELD(std::string, girlHappy, "happy");
  FIELD(Ref<Object>, brideBesideGroom);
  FIELD(Ref<Object>, introPuff);
  FIELD(Ref<Object>, mageRec);
  FIELD(Ref<Object>, mageStop);
  FIELD(Ref<Object>, tutorialHandTap);
  FIELD(Ref<Object>, tutorialHandDrag);
  FIELD(float, tutorialDelay);
  FIELD(Ref<LevelDialog>, levelDialog);  // the mage's
  FIELD(Ref<LevelDialog>, groomDialog);

  FIELD(Sound, soundPickItem);
  FIELD(Sound, soundDogBark);
  FIELD(Sound, soundGirlLaught);
  FIELD(Sound, soundSwordSkill);
  FIELD(Sound, soundBurnSkin);
  FIELD(Sound, soundEvilLaught);
  FIELD(Sound, soundBurnRice);
  FIELD(Sound, soundTakeOffDress);
  FIELD(Sound, soundWoodenFish);
  FIELD(Sound, soundKiss);
  FIELD(Sound, soundPuff);
  FIELD(std::vector<Sound>, listSoundGhortHurt);

  ToDoList<BrideCatchType> itemCompleteList;  // what is still to be used
  std::vector<int> standing;                  // indexes into brides
  std::vector<int> listBrideTmp;              // those the last removal exposed
  // Counts removals, whichever means caused them, so the first step played takes the first count.
  int indexNumberRemove = 0;
  // The one lock shared by the waiting routines: off in the opening, during a step and in the
  // closing.
  bool canInteract = false;
  bool usedWoodenSword = false;
  bool usedGhostMirror = false;
  bool useBone = false;
  bool mageArrived = false;
  bool windowOpened = false;
  bool scratchesShown = false;
  Tween closing;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level17);

}  // namespace quandrel::level017
