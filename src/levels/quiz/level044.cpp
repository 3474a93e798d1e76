// A costume party rolls through the night on a float towed by a motorbike, and thirteen of its
// guests are shut in cages on it, each by one to three locks that show on its door. What frees
// them is in the scene or in their own pockets and bags: a screwdriver for a fetter, the key for
// the handcuffs, pliers for a twisted hanger, a hot exhaust pipe for a block of ice, and so on.
// Each lock that falls is taken off by the effect that the template plays; some searches wait for
// a neighbour to be free first. Once all thirteen are out, the float slows down and they ride off.
#include "components/scrolling_effect_controller.h"
#include "engine/base/random.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level044 {

// One routine per puzzle waits for the player's moves and shows a clip. Locks come off through
// RemoveLocked, called by the clips' operations or straight from a routine. It lowers the person's
// count in peopleLocked, and that count decides the win, which searches are open, which hints are
// offered and who frets near the end. People are numbered from 1, while the lists start at 0.
class Level044 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // Read before any hint is erased. RemoveLocked compares the number of freed people with it, so
    // there must be as many hint keys as people; the defaults have 13 of each.
    targetCount = static_cast<int>(hintKeys.size());
    // A copy, because peopleLocked counts down while DropPadlock needs the first numbers to find a
    // person's place among the padlocks.
    locksAtStart = peopleLocked;
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    StartRoutine(StepFigures(10, ScaleEach(steppedFigures)));
    Watch(BobTheMotorbike());
    Watch(WaitForExhaustPipe(), WaitForGoblets(), WaitForFetter(), WaitForHairComb(),
          WaitForHandcuffKey(), WaitForClothHanger(), WaitForHelmet(), WaitForMagnifyingGlass(),
          WaitForScissors(), WaitForShoe(), WaitForPerson13(), WaitForTrunk(),
          WarnOffThePadlocks());
    Watch(WarnWhenTimeRunsLow(
              kWorryAt, [this] { return _win; }, [this] { Worry(); }),
          StopTickingWhenDecided());
  }

  Routine WaitForWin() override {
    // A forced win ends the wait with locks still in place; otherwise every count has to reach
    // zero.
    co_await Until([this] { return _forceWin || std::ranges::all_of(peopleLocked, IsFree); });
  }

  Routine WaitForLose() override {
    // The condition is never true, so no move of the player loses the level through this routine.
    co_await Until([] { return false; });
  }

  // The escape: the float rolls to a stop, the pale guest in the suit owns up to what he is, and
  // the motorbike takes them away.
  Routine ShowWinEffect() override {
    // After a forced win the guests may still be caged, so the farewell is left out.
    if (!_win || _forceWin) co_return;
    co_await Seconds(0.5f);
    // A speed factor of zero also ends BobTheMotorbike, so the float stops jolting as well.
    road->ChangeSpeedFactor(0, 1);
    Say(finale, finaleKey, kFinaleSeconds);
    Play(vampireSound);
    // The bike's clip starts 2 seconds before the line is over: with 4 seconds of speech, 2 pass
    // here and 2 after the motor sound.
    co_await Seconds(kFinaleSeconds - 2);
    motorbikeAnimation->Show();
    Play(motorSound);
    co_await Seconds(2);
  }

  // Only what can be done now, so a hint never points at a search that would be ignored.
  void ShowHint() override {
    std::vector<std::string> candidates;
    for (const std::string& key : hintKeys)
      if (!HeldBack(key)) candidates.push_back(key);
    // The list is empty when every hint is used up or those left are all held back; the default
    // key stands in then, so Pick has something to choose from.
    ShowHintText(candidates.empty() ? lastHintKey : Random::Pick(candidates));
  }

  // Takes one lock off that person (1 to 13); the last one frees them.
  void RemoveLocked(int personIndex) {
    if (personIndex < 1 || personIndex > static_cast<int>(peopleLocked.size())) {
      LogError("there is no person {} to unlock", personIndex);
      return;
    }
    const size_t i = personIndex - 1;
    // A late or repeated call for someone already free stops here. It would otherwise count that
    // person twice, and DropPadlock would subtract 1 from a zero count.
    if (peopleLocked[i] < 1) return;
    // Has to come before the count goes down, since DropPadlock works out the padlock from the
    // locks still on.
    DropPadlock(i);
    if (--peopleLocked[i] > 0) return;
    PlayThrowSound();
    if (i < peopleSound.size()) Play(peopleSound[i]);
    // A person without a clip or sound of their own is still counted as freed below.
    if (i < peopleAnimations.size()) peopleAnimations[i]->Show();
    // Each person gets here once, when their count reaches zero, so the equality is met exactly
    // when the last one is out.
    if (++foundTargetCount == targetCount) _win = true;
  }

  // The clippers snip on every other call of the template's clip, as the blades close.
  OPERATION(PlayScissorsEffect) {
    // The count is tested before it goes up: calls 1, 3 and 5 snip, calls 2 and 4 do nothing.
    if (scissorCount++ % 2 != 0) return;
    hairCutEfx->Emit(Random::Int(4, 6));
    Play(scissorSound);
  }

  // The template's clips call these as each lock falls.
  OPERATION(RemoveLocked1) { RemoveLocked(1); }
  OPERATION(RemoveLocked2) { RemoveLocked(2); }
  OPERATION(RemoveLocked3) { RemoveLocked(3); }
  OPERATION(RemoveLocked4) { RemoveLocked(4); }
  OPERATION(RemoveLocked5) { RemoveLocked(5); }
  OPERATION(RemoveLocked6) { RemoveLocked(6); }
  OPERATION(RemoveLocked7) { RemoveLocked(7); }
  OPERATION(RemoveLocked8) { RemoveLocked(8); }
  OPERATION(RemoveLocked9) { RemoveLocked(9); }
  // Person 10 starts with two locks and WaitForTrunk takes off just one, so the other depends on
  // this call.
  OPERATION(RemoveLocked10) { RemoveLocked(10); }
  OPERATION(RemoveLocked11) { RemoveLocked(11); }
  OPERATION(RemoveLocked12) { RemoveLocked(12); }
  OPERATION(RemoveLocked13) { RemoveLocked(13); }

  const std::vector<int>& LocksLeft() const { return peopleLocked; }

 private:
  static bool IsFree(int locks) { return locks <= 0; }
  // Takes the person's number from 1 and does not check it. Someone is free only when the last
  // lock has been counted off, not yet when the item is used.
  bool Free(int person) const { return IsFree(peopleLocked[person - 1]); }
  bool HasHint(std::string_view key) const { return std::ranges::count(hintKeys, key) > 0; }

  // Keys without a line here are never held back, so a new step that waits for a neighbour needs
  // its own line.
  bool HeldBack(std::string_view key) const {
    if (key == "lv44_hint_hair_comb") return !Free(1);
    if (key == "lv44_hint_cloth_hanger") return !Free(2);
    if (key == "lv44_hint_pants") return !Free(9);
    // WaitForTrunk looks for the shirt only after the pants are delivered, and the pants' hint key
    // disappears at that moment.
    if (key == "lv44_hint_shirt") return !Free(9) || HasHint("lv44_hint_pants");
    if (key == "lv44_hint_scissors") return !Free(6);
    if (key == "lv44_hint_shoe") return !Free(7);
    if (key == "lv44_hint_person_13") return !Free(8);
    return false;
  }

  // Each cage shows its locks on its roof, the first person's first; the last one on it falls
  // first.
  void DropPadlock(size_t person) {
    // With the default counts, persons 1 to 4 own padlocks 0 to 7. Person 5 has three locks, so
    // the first to fall is 3 - 1 + 8 = 10, then 9, then 8.
    size_t index = peopleLocked[person] - 1;
    for (size_t before = 0; before < person; ++before) index += locksAtStart[before];
    // With fewer padlocks than locks, the lock still counts as removed; it just has no padlock to
    // drop.
    if (index >= padlocks.size()) return;
    const Ref<Object> padlock = padlocks[index];
    // InBack pulls the padlock up a little before it drops. Fall and fade both last half a second,
    // so it is invisible on arrival.
    MoveLocal(padlock, padlock->LocalPosition() + Vec2{0, -160}, 0.5f).SetEase(Ease::InBack);
    Fade(padlock, 0, 0.5f);
  }

  // Play and the ticking loop both go through `sounds`, so this one call covers them.
  void OnDeactivate() override { sounds.StopAll(); }
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }
  void PlayThrowSound() {
    if (!throwSounds.empty()) Play(Random::Pick(throwSounds));
  }
  // Does nothing if the key is already gone.
  void TryRemoveHint(std::string_view key) { std::erase(hintKeys, key); }

  // Waits for what the player does while the level is undecided.
  template <class Condition>
  auto UntilPlayer(Condition done) {
    // Once the level has a result the condition stays false, so the puzzles stop where they are.
    // `done` is captured by value because it is called long after this function returns.
    return Until([this, done] { return !HasResult() && done(); });
  }
  auto UntilDelivered(Ref<DraggableObject> item, Ref<Area> area) {
    return UntilPlayer([item, area] { return HeldOver(item, area); });
  }
  auto UntilSearched(Ref<TouchableObject> clothes, std::initializer_list<int> freeFirst) {
    // An initializer_list does not own its numbers, so they are copied for the condition to keep.
    // An empty list means the search is open from the start.
    std::vector<int> people(freeFirst);
    return UntilPlayer([this, clothes, people] {
      // A swipe searches as well as a double tap, but only the double tap gets the spoken answer
      // when it comes too early.
      if (!DoubleTappedOrSwiped(clothes)) return false;
      if (std::ranges::all_of(people, [this](int person) { return Free(person); })) return true;
      // Ignored until the neighbours are out, so say so rather than seem broken.
      if (clothes->isDoubleTap()) Say(dialog, notYetKey, 2.5f);
      return false;
    });
  }

  // The engine idles: the float jolts up and back ten times a second.
  Routine BobTheMotorbike() {
    // Every position is set from this one, so the jolts never add up to a drift.
    const Vec2 rest = motorbikeContainer->LocalPosition();
    for (bool up = true;; up = !up) {
      co_await Seconds(0.1f);
      // Checked before the move, so the float stays where the last jolt put it. The routine does
      // not start again if the speed comes back.
      if (!road->speedFactor) co_return;
      motorbikeContainer->SetLocalPosition(rest + Vec2{0, up ? 1.f : 0.f});
    }
  }

  // Near the end of the clock the guests still caged fret and a clock ticks. The one in the ice
  // only shivers, and the sleeper sleeps on.
  void Worry() {
    // The handle is kept so that StopTickingWhenDecided can end the loop.
    ticking = sounds.Loop(tickingSound);
    for (int person = 1; person <= static_cast<int>(peopleLocked.size()); ++person) {
      const size_t i = person - 1;
      // The figures are expected in the order of the people; those past the end of the list are
      // skipped.
      if (Free(person) || person == kFrozen || person == kSleeper || i >= steppedFigures.size())
        continue;
      steppedFigures[i]->SetAnimation("worried");
    }
  }
  Routine StopTickingWhenDecided() {
    co_await Until(
        [this] { return HasResult() || GameplayManager::Instance()->State == GameState::END; });
    ticking.Stop();
  }

  // The key looks made for the padlocks on the roofs, but they only count what holds each guest.
  Routine WarnOffThePadlocks() {
    while (true) {
      co_await UntilPlayer([this] {
        return std::ranges::any_of(
            padlockRows, [this](const Ref<Area>& roof) { return DroppedOn(motorKey, roof); });
      });
      Say(dialog, notThisLockKey, 2.5f);
      // Lets the frame of the drop pass. Otherwise the same drop could be seen again at once, and
      // the loop could spin without ever giving way.
      co_await NextFrame();
    }
  }

  Routine WaitForExhaustPipe() {
    co_await UntilPlayer([this] { return exhaustPipeTouch->isDoubleTap(); });
    LogFinishAction("exhaust_pipe_tap", StepType::Normal_Step);
    Play(exhaustSound);
    // The tap is done with; from here on the pipe is something to drag.
    exhaustPipeTouch->interactable = false;
    exhaustPipeEfx->Show();
    exhaustPipe->SetInteractable(true);

    co_await UntilDelivered(exhaustPipe, iceArea);
    iceAnimation->Show();
    exhaustPipe->Hide();
    Play(iceSound);
    // The hint goes as soon as the item is used. No lock is taken off here: that happens when a
    // clip calls one of the RemoveLocked operations.
    TryRemoveHint("lv44_hint_exhaust_pipe");
    LogFinishAction("exhaust_pipe_defrost", StepType::Key_Step);
  }

  Routine WaitForGoblets() {
    co_await UntilDelivered(goblet1, person1Area);
    goblet1->Hide();
    goblet1Animation->Show();
    Play(drinkSound);
    LogFinishAction("drink_1", StepType::Normal_Step);

    // The goblets have a fixed order: the second is not looked at until the first has been drunk.
    co_await UntilDelivered(goblet2, person1Area);
    goblet2->Hide();
    goblet2Animation->Show();
    Play(drinkSound);
    TryRemoveHint("lv44_hint_goblets");
    LogFinishAction("drink_2", StepType::Key_Step);
    co_await Seconds(0.5f);
    Play(sighSound);
  }

  Routine WaitForFetter() {
    co_await UntilDelivered(screwdriver, fetterArea);
    screwdriver->Hide();
    fetterAnimation->Show();
    TryRemoveHint("lv44_hint_fetter");
    LogFinishAction("screwdriver", StepType::Key_Step);
    Play(screwdriverSound);
    // The screwdriver is heard at 0 and 1.2 seconds, the impulse at 3.1, in time after the clip is
    // shown.
    co_await Seconds(1.2f);
    Play(screwdriverSound);
    co_await Seconds(1.9f);
    Play(impulseSound);
  }

  Routine WaitForHairComb() {
    co_await UntilSearched(person9Pant, {1, 3});
    person9Pant->Hide();
    hairComb1->SetInteractable(true);
    Play(pickItemSound);
    LogFinishAction("hair_comb_found", StepType::Normal_Step);

    co_await UntilDelivered(hairComb1, hairArea);
    hairCombAnimation1->Show();
    hairComb1->Hide();
    Play(pickItemSound);
    LogFinishAction("hair_comb_1", StepType::Normal_Step);

    // The hint stays until this second comb is used, as the first is only half of the step.
    co_await UntilDelivered(hairComb2, hairArea);
    hairCombAnimation2->Show();
    hairComb2->Hide();
    Play(pickItemSound);
    TryRemoveHint("lv44_hint_hair_comb");
    LogFinishAction("hair_comb_2", StepType::Key_Step);
  }

  Routine WaitForHandcuffKey() {
    // Nobody has to be free first, so this search is open from the start.
    co_await UntilSearched(person3Shirt, {});
    person3Shirt->Hide();
    handcuffKeyShowAnimation->Show();
    Play(pickItemSound);
    LogFinishAction("handcuff_key_found", StepType::Normal_Step);

    co_await UntilDelivered(handcuffKey, handcuffArea);
    handcuffKey->Hide();
    handcuffKeyOpenAnimation->Show();
    TryRemoveHint("lv44_hint_handcuff");
    LogFinishAction("handcuff_open", StepType::Key_Step);
    Play(handcuffSound);
    co_await Seconds(1.2f);
    Play(handcuffSound);
  }

  Routine WaitForClothHanger() {
    co_await UntilSearched(person6Pant, {2});
    person6Pant->Hide();
    person6PantAnimation->Show();
    Play(pickItemSound);
    LogFinishAction("pliers_found", StepType::Normal_Step);

    co_await UntilDelivered(pliers, clothHangerArea);
    pliers->Hide();
    pliersAnimation->Show();
    TryRemoveHint("lv44_hint_cloth_hanger");
    LogFinishAction("pliers_cut", StepType::Key_Step);
    // Four snips, at 0, 0.5, 1 and 1.5 seconds.
    for (int snip = 0; snip < 4; ++snip) {
      Play(pliersSound);
      co_await Seconds(0.5f);
    }
  }

  Routine WaitForHelmet() {
    co_await UntilDelivered(helmet, stainArea);
    helmet->Hide();
    helmetAnimation->Show();
    Play(wateringSound);
    TryRemoveHint("lv44_hint_helmet");
    LogFinishAction("helmet", StepType::Key_Step);
  }

  Routine WaitForMagnifyingGlass() {
    co_await UntilDelivered(magnifyingGlass, rope1Area);
    magnifyingGlass->Hide();
    magnifyingGlassAnimation->Show();
    Play(fireSound);
    TryRemoveHint("lv44_hint_magnifying_glass");
    LogFinishAction("magnifying_glass", StepType::Key_Step);
  }

  Routine WaitForScissors() {
    co_await UntilSearched(person7Shirt, {6});
    person7Shirt->Hide();
    person7HandAnimation->Show();
    Play(pickItemSound);
    LogFinishAction("scissors_found", StepType::Normal_Step);

    co_await UntilDelivered(scissors, rope2Area);
    scissors->Hide();
    // No cutting sound is played here; it comes from PlayScissorsEffect.
    scissorsAnimation->Show();
    TryRemoveHint("lv44_hint_scissors");
    LogFinishAction("scissors_cut", StepType::Key_Step);
  }

  Routine WaitForShoe() {
    // Needs no touch: the shoe drops as soon as person 7's last lock is counted off.
    co_await UntilPlayer([this] { return Free(7); });
    shoeDropAnimation->Show();
    LogFinishAction("shoe_found", StepType::Normal_Step);

    // While person 4 is still caged, holding the shoe over the rope does nothing and no message is
    // shown.
    co_await UntilPlayer([this] { return HeldOver(shoe, rope3Area) && Free(4); });
    shoe->Hide();
    shoeAnimation->Show();
    Play(pickItemSound);
    TryRemoveHint("lv44_hint_shoe");
    LogFinishAction("shoe_use", StepType::Key_Step);
  }

  Routine WaitForPerson13() {
    co_await UntilSearched(person13, {8});
    // Takes one of this person's two locks. If the other is still on, they stay caged until it
    // falls through RemoveLocked13.
    RemoveLocked(13);
    TryRemoveHint("lv44_hint_person_13");
    LogFinishAction("double_tap_person_13", StepType::Key_Step);
  }

  Routine WaitForTrunk() {
    // The trunk runs strictly in turn: key, pants, shirt. An item brought early has no effect
    // until its turn comes.
    co_await UntilDelivered(motorKey, trunkArea);
    motorKey->Hide();
    trunkPantAnimation->Show();
    LogFinishAction("trunk_open", StepType::Normal_Step);
    Play(openSound);

    co_await UntilDelivered(pants, pantsArea);
    pants->Hide();
    couplePants->Hide();
    Play(pickItemSound);
    TryRemoveHint("lv44_hint_pants");
    LogFinishAction("trunk_pants_use", StepType::Key_Step);
    co_await Seconds(0.2f);
    RemoveLocked(10);
    // Person 11 has a single lock by default, so this call frees them, while person 10 may still
    // have one left.
    RemoveLocked(11);
    shirtAnimation->Show();

    co_await UntilDelivered(shirt, shirtArea);
    shirt->Hide();
    coupleShirt->Hide();
    Play(pickItemSound);
    TryRemoveHint("lv44_hint_shirt");
    LogFinishAction("trunk_shirt_use", StepType::Key_Step);
    co_await Seconds(0.2f);
    // This is person 12's only lock by default, so they can be freed only after the whole chain of
    // the trunk.
    RemoveLocked(12);
  }

  FIELD(Ref<ScrollingEffectController>, road);

  FIELD(Ref<Area>, fetterArea);
  FIELD(Ref<Area>, hairArea);
  FIELD(Ref<Area>, handcuffArea);
  FIELD(Ref<Area>, clothHangerArea);
  FIELD(Ref<Area>, person1Area);
  FIELD(Ref<Area>, shirtArea);
  FIELD(Ref<Area>, iceArea);
  FIELD(Ref<Area>, pantsArea);
  FIELD(Ref<Area>, rope1Area);
  FIELD(Ref<Area>, rope2Area);
  FIELD(Ref<Area>, rope3Area);
  FIELD(Ref<Area>, stainArea);
  FIELD(Ref<Area>, trunkArea);
  // Used only to notice the motor key being dropped on a roof; the padlocks that fall are in
  // `padlocks`.
  FIELD(Refs<Area>, padlockRows);

  FIELD(Ref<DraggableObject>, exhaustPipe);
  FIELD(Ref<DraggableObject>, hairComb1);
  FIELD(Ref<DraggableObject>, hairComb2);
  FIELD(Ref<DraggableObject>, helmet);
  FIELD(Ref<DraggableObject>, goblet1);
  FIELD(Ref<DraggableObject>, goblet2);
  FIELD(Ref<DraggableObject>, handcuffKey);
  FIELD(Ref<DraggableObject>, magnifyingGlass);
  FIELD(Ref<DraggableObject>, motorKey);
  FIELD(Ref<DraggableObject>, pants);
  FIELD(Ref<DraggableObject>, pliers);
  FIELD(Ref<DraggableObject>, scissors);
  FIELD(Ref<DraggableObject>, screwdriver);
  FIELD(Ref<DraggableObject>, shirt);
  FIELD(Ref<DraggableObject>, shoe);

  FIELD(Ref<TouchableObject>, exhaustPipeTouch);
  FIELD(Ref<TouchableObject>, person3Shirt);
  FIELD(Ref<TouchableObject>, person7Shirt);
  FIELD(Ref<TouchableObject>, person9Pant);
  FIELD(Ref<TouchableObject>, person6Pant);
  FIELD(Ref<TouchableObject>, person13);

  // One for each person in order, like peopleSound: person 1 is at index 0.
  FIELD(Refs<Object>, peopleAnimations);
  FIELD(Ref<Object>, exhaustPipeEfx);
  FIELD(Ref<Object>, iceAnimation);
  FIELD(Ref<Object>, goblet1Animation);
  FIELD(Ref<Object>, goblet2Animation);
  FIELD(Ref<Object>, fetterAnimation);
  FIELD(Ref<Object>, hairCombAnimation1);
  FIELD(Ref<Object>, hairCombAnimation2);
  FIELD(Ref<Object>, handcuffKeyShowAnimation);
  FIELD(Ref<Object>, handcuffKeyOpenAnimation);
  FIELD(Ref<Object>, pliersAnimation);
  FIELD(Ref<Object>, helmetAnimation);
  FIELD(Ref<Object>, person6PantAnimation);
  FIELD(Ref<Object>, magnifyingGlassAnimation);
  FIELD(Ref<Object>, scissorsAnimation);
  FIELD(Ref<Object>, person7HandAnimation);
  FIELD(Ref<Object>, shoeDropAnimation);
  FIELD(Ref<Object>, shoeAnimation);
  FIELD(Ref<Object>, trunkPantAnimation);
  FIELD(Ref<Object>, shirtAnimation);
  FIELD(Ref<Object>, motorbikeAnimation);
  FIELD(Ref<Object>, couplePants);
  FIELD(Ref<Object>, coupleShirt);
  FIELD(Ref<Object>, motorbikeContainer);
  FIELD(Ref<ParticleEffect>, hairCutEfx);

  FIELD(std::vector<Sound>, throwSounds);
  FIELD(Sound, scissorSound);
  FIELD(Sound, iceSound);
  FIELD(Sound, drinkSound);
  FIELD(Sound, screwdriverSound);
  FIELD(Sound, handcuffSound);
  FIELD(Sound, pliersSound);
  FIELD(Sound, wateringSound);
  FIELD(Sound, fireSound);
  FIELD(Sound, motorSound);
  FIELD(Sound, exhaustSound);
  FIELD(Sound, impulseSound);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, openSound);
  FIELD(Sound, sighSound);
  FIELD(std::vector<Sound>, peopleSound);

  // Locks left on each person, from person 1 on; 26 in all at the start.
  FIELD(std::vector<int>, peopleLocked, {2, 2, 2, 2, 3, 2, 3, 2, 2, 2, 1, 1, 2});
  // One flat list in the order of the people: by default person 1 has entries 0 and 1, person 13
  // has 24 and 25. A changed lock count shifts everyone after it.
  FIELD(Refs<Object>, padlocks);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(std::vector<std::string>, hintKeys,
        {"lv44_hint_exhaust_pipe", "lv44_hint_goblets", "lv44_hint_fetter", "lv44_hint_hair_comb",
         "lv44_hint_handcuff", "lv44_hint_helmet", "lv44_hint_cloth_hanger", "lv44_hint_pants",
         "lv44_hint_scissors", "lv44_hint_magnifying_glass", "lv44_hint_shirt", "lv44_hint_shoe",
         "lv44_hint_person_13"});
  FIELD(std::string, lastHintKey, "lv44_hint_default");
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<LevelDialog>, finale);
  FIELD(std::string, finaleKey, "lv44_dialog_finale");
  FIELD(Sound, vampireSound);
  FIELD(Sound, tickingSound);
  FIELD(std::string, notYetKey, "lv44_dialog_not_yet");
  FIELD(std::string, notThisLockKey, "lv44_dialog_not_this_lock");

  // Must stay above 2, because ShowWinEffect takes 2 seconds off it for the bike.
  static constexpr float kFinaleSeconds = 4;
  static constexpr int kWorryAt = 10;  // seconds left
  // A person's number, counted from 1, as is kSleeper.
  static constexpr int kFrozen = 6;
  static constexpr int kSleeper = 13;

  LevelSounds sounds;
  SfxHandle ticking;
  std::vector<int> locksAtStart;
  // Counts freed people, not locks.
  int foundTargetCount = 0;
  int targetCount = 0;
  int scissorCount = 0;
};

REGISTER_COMPONENT(Level044);

}  // namespace quandrel::level044
