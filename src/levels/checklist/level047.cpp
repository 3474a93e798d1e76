// He forgot their anniversary, and it takes sixteen gifts to make up for it. Some must be dug out
// first, three are her mother's, and the dog will not stir while it is being pampered.
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/progress_bar.h"

namespace quandrel::level047 {

// Runs a level that is won by bringing every listed gift to the couple. Initialize gives each gift
// a key in hintKeys and a routine that waits for its delivery, beside side routines that open,
// break or unlock other things in the scene. A delivery goes from WaitForObject to TryRemoveHint,
// which ticks the key off. The progress bar, the girl's mood, the dog, the mother and the win are
// all worked out from the keys still left, so hintKeys is the one record of progress.
struct Level047_DraggableObject {
  FIELD(Ref<DraggableObject>, draggableObject);
  FIELD(Refs<Object>, beforeObjs);
  FIELD(Refs<Object>, afterObjs);
  FIELD(bool, playGirlSound);
  FIELD(Sound, sound);
  // Names the gift in hintKeys and is also the hint shown for it. GiftsGiven relies on each gift
  // having a key of its own.
  FIELD(std::string, hintKey);
  FIELD(std::string, logAction);
};

// A gift that has been given. When shown, it hops to its place from where the player held it.
class Level047_Present : public Component {
  void OnActivate() override {
    // Read the resting place before moving: after SetPosition it would be the start of the hop,
    // and the present would land where it was let go.
    const Vec2 place = LocalPosition();
    SetPosition(from->Position());
    JumpLocal(this, place, 130, 1, 0.45f).SetEase(Ease::Linear).OnComplete([this] {
      PunchScale(this, {0.25f, -0.25f}, 0.35f, 6);
      onLand.Raise();
    });
  }

  FIELD(Ref<Object>, from);
  FIELD(Event<>, onLand);
};

constexpr float kFigureSteps = 10;  // a second, with the idle effects: smooth enough, and cheap

class Level047 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The couple, the pets and the buzzing massager move on the same few frames; the mother, whose
    // bag must stay in reach, keeps her own.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, steppedLoops)));
    Watch(UseTool(scissors, boxArea, scissorsAnimation, "open_box"),
          UseTool(hammer, crackWallArea, hammerAnimation, "hammer_break_wall"), WaitForGold(),
          WaitForDoor(), WaitForCreditCard());
    // Must come before UpdateProgressBar below: while hintKeys is still empty, GiftsGiven equals
    // GiftCount and the bar would show a finished level.
    for (const Level047_DraggableObject& gift : draggableObjects) {
      hintKeys.Add(gift.hintKey, gift.hintKey);
      Watch(WaitForObject(gift));
    }
    PlayGirlSound();
    UpdateProgressBar();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win || hintKeys.Empty(); });
  }

  Routine ShowWinEffect() override {
    // With gifts still owed, the win came through _win alone, and the happy ending is left out.
    if (!hintKeys.Empty()) co_return;
    coupleAnimator->SetAnimation(coupleHappy);
    girl->SetAnimation("overjoyed");
    Say(girlDialog, "lv47_girl_happy", 5);
    finale->Show();
    Play(girlLaughSound);
    co_await Seconds(1);
    coupleAnimator->SetAnimation("spent");
    Play(manSigh);
    co_await Seconds(1);
  }

  void ShowHint() override {
    // Works on a copy, so holding the dog's hint back does not count the dog as given. The hint
    // joins the draw once all of dogComforts have been delivered.
    ToDoList<std::string> due = hintKeys;
    if (CountLeft(dogComforts) > 0) due.TickOff("lv47_hint_dog");
    ShowHintText(due.RandomHint("lv47_hint_default"));
  }

 private:
  // The gifts

  Routine WaitForObject(Level047_DraggableObject gift) {
    // The gift is a by-value parameter and lives in the coroutine's frame, so the reference
    // capture stays valid through the wait.
    co_await Until([&] { return HeldOver(gift.draggableObject, coupleArea); });
    Play(gift.sound);
    TryRemoveHint(gift.hintKey);
    LogFinishAction(gift.logAction, StepType::Key_Step);
    // Tested after the key is ticked off, so the last gift skips this line and leaves the girl's
    // dialog to ShowWinEffect.
    if (gift.playGirlSound && !hintKeys.Empty()) PlayGirlSound();
    // Hiding comes first, so an object in both lists ends up shown.
    for (const Ref<Object>& before : gift.beforeObjs) before->Hide();
    for (const Ref<Object>& after : gift.afterObjs) after->Show();
  }

  void TryRemoveHint(const std::string& key) {
    if (!hintKeys.Contains(key)) return;
    // Tick off before the calls below, which all count what is left. A key that is already gone
    // returns above, so a gift is never celebrated twice.
    hintKeys.TickOff(key);
    UpdateProgressBar();
    PleaseGirl();
    if (std::ranges::count(dogComforts, key)) CheckDogState();
    if (std::ranges::count(momStrings, key)) CheckMomState();
  }

  int GiftCount() const { return std::ssize(draggableObjects); }
  // With 16 gifts and 13 keys left, 3 have been given.
  int GiftsGiven() const { return GiftCount() - std::ssize(hintKeys.Entries()); }

  size_t CountLeft(const std::vector<std::string>& keys) const {
    return std::ranges::count_if(keys, [this](const auto& key) { return hintKeys.Contains(key); });
  }

  void UpdateProgressBar() { progressBar->ShowDone(GiftsGiven(), GiftCount(), 0.25f); }

  void PleaseGirl() {
    girl->SetAnimation("delighted", false);
    // Spreads the moods evenly over the gifts, rounding down. With 16 gifts and 5 moods, the 4th
    // gift gives 4 * 4 / 16 = 1, the 15th gives 3, and only the 16th reaches the last mood, 4.
    // girlMoods needs at least one entry, since the size is unsigned and 0 - 1 would wrap.
    girl->AddAnimation(girlMoods[GiftsGiven() * (girlMoods.size() - 1) / GiftCount()]);
  }

  // The sound and the dialog key share one index, so sound 0 goes with lv47_girl_0. After the last
  // sound the index returns to 0; girlSounds must not be empty.
  void PlayGirlSound() {
    Play(girlSounds[girlSoundIndex]);
    Say(girlDialog, fmt::format("lv47_girl_{}", girlSoundIndex), 3);
    girlSoundIndex = (girlSoundIndex + 1) % girlSounds.size();
  }

  // Called for each comfort, but acts only on the last of them. Until then the dog's images are
  // not switched to take hits here.
  void CheckDogState() {
    if (CountLeft(dogComforts) > 0) return;
    for (const Ref<Graphic>& image : dogImages) image->takesHits = true;
    dogFigure->SetAnimation("react", false);
    dogFigure->AddAnimation("happy");
    ScaleTo(dogFigure, 0.82f, 0.3f);  // sitting up, it would hide the gifts behind it
  }

  // Her lines and moods are listed by how many of her things she has left.
  void CheckMomState() {
    // The key is already ticked off, so her three things give 2, 1 and then 0. A missing sound is
    // passed over, but momMoods needs an entry for each of these counts, as at() throws beyond the
    // end.
    const size_t left = CountLeft(momStrings);
    if (left < momSounds.size()) Play(momSounds[left]);
    Say(momDialog, fmt::format("lv47_mom_{}", left), 2.5f);
    mom->SetAnimation("robbed", false);
    mom->AddAnimation(momMoods.at(left));
  }

  // Side steps

  Routine UseTool(Ref<DraggableObject> tool, Ref<Area> area, Ref<Object> clip, std::string step) {
    co_await Until([&] { return HeldOver(tool, area); });
    // The tool has done its one job. It stays in the scene but can no longer be picked up.
    tool->SetInteractable(false);
    clip->Show();
    LogFinishAction(step, StepType::Normal_Step);
  }

  Routine WaitForGold() {
    co_await Until(
        [this] { return rug->isDoubleTap() || (rug->isDrag() && rug->lastDragVector.x < 0); });
    LogFinishAction("fold_rug_back", StepType::Normal_Step);
    Open(rug, rugFoldBack, pickItemSound);
    // The gold is enabled only once the rug is back, so the second wait cannot be met before the
    // first.
    gold->SetInteractable(true);

    co_await Until([this] { return HeldOver(gold, roseArea); });
    gold->Hide();
    for (const Ref<Object>& red : roseBefore) red->Hide();
    for (const Ref<Object>& gilded : roseAfter) gilded->Show();
    Play(upgradeSound);
    LogFinishAction("gold_rose", StepType::Normal_Step);
  }

  Routine WaitForDoor() {
    co_await Until([this] { return DoubleTappedOrSwiped(door); });
    Open(door, doorOpen, doorOpenSound);
    cake->SetInteractable(true);
    LogFinishAction("open_door", StepType::Normal_Step);
  }

  Routine WaitForCreditCard() {
    co_await Until([this] { return creditCard->IsDragging(); });
    // Moves the card to the parent of the couple's figure, whose animation then changes to the one
    // without the card.
    creditCard->SetParent(coupleAnimator->Parent());
    coupleAnimator->SetAnimation(coupleNoCard);
    Play(pickItemSound);
  }

  FIELD(std::vector<Level047_DraggableObject>, draggableObjects);
  FIELD(Ref<ProgressBar>, progressBar);

  FIELD(Ref<Area>, coupleArea);
  FIELD(Ref<SkeletalUIAnimationController>, coupleAnimator);  // the man; she is a figure apart
  FIELD(std::string, coupleNoCard);
  FIELD(std::string, coupleHappy);
  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(std::vector<std::string>, girlMoods);  // from no gifts to all of them
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<SkeletalUIAnimationController>, mom);
  FIELD(std::vector<std::string>, momMoods);
  FIELD(Ref<LevelDialog>, momDialog);
  FIELD(Refs<Graphic>, dogImages);
  FIELD(Ref<SkeletalUIAnimationController>, dogFigure);
  FIELD(Ref<Object>, finale);

  FIELD(Ref<DraggableObject>, creditCard);
  FIELD(Ref<DraggableObject>, scissors);
  FIELD(Ref<Area>, boxArea);
  FIELD(Ref<Object>, scissorsAnimation);
  FIELD(Ref<DraggableObject>, hammer);
  FIELD(Ref<Area>, crackWallArea);
  FIELD(Ref<Object>, hammerAnimation);
  FIELD(Ref<TouchableObject>, rug);
  FIELD(Ref<Object>, rugFoldBack);
  FIELD(Ref<DraggableObject>, gold);
  FIELD(Ref<Area>, roseArea);
  FIELD(Refs<Object>, roseBefore);  // the rose in its vase, and once given
  FIELD(Refs<Object>, roseAfter);
  FIELD(Ref<TouchableObject>, door);
  FIELD(Ref<Object>, doorOpen);
  FIELD(Ref<DraggableObject>, cake);

  FIELD(std::vector<Sound>, girlSounds);
  FIELD(std::vector<Sound>, momSounds);
  FIELD(Sound, doorOpenSound);
  FIELD(Sound, upgradeSound);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, girlLaughSound);
  FIELD(Sound, manSigh);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<Object>, steppedLoops);

  // These keys must match the gifts' hintKey exactly. CountLeft takes a key that is not in
  // hintKeys as already given, so a misspelt one would make the mother react one step ahead, or
  // the dog below stir too early.
  const std::vector<std::string> momStrings{"lv47_hint_bag_mom", "lv47_hint_ring",
                                            "lv47_hint_necklace"};
  const std::vector<std::string> dogComforts{"lv47_hint_cat", "lv47_hint_mask",
                                             "lv47_hint_massage"};
  ToDoList<std::string> hintKeys;
  size_t girlSoundIndex = 0;
};

REGISTER_COMPONENT(Level047);
REGISTER_COMPONENT(Level047_Present);

}  // namespace quandrel::level047
