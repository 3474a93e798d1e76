// The wife is at the door and the flat is full of last night's party. Boxes from a pile pack each
// thing away down the cellar, under the rug; with the rug back in place and a flower in his hand,
// the man lets her in. She walks round the room, and what she finds decides it.
#include <map>
#include "components/scrollable_object.h"
#include "core/sound/music.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/card_stack.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/sliding_cover.h"

namespace quandrel::level040 {

NAMED_ENUM(ItemLevel40, Girl, Pillow, Whip, Socks, Food, Man, Tv, Pc, Lamp, Shelf, Beer);

// A thing that a box packs away: it is hidden, or swapped for its tidy look, and unless it is the
// man, a copy of it goes down into the cellar.
struct Thing {
  FIELD(ItemLevel40, item);
  FIELD(Ref<Area>, area);
  OPTIONAL_FIELD(Refs<Area>, unlessIn);  // a drop there belongs to something else
  FIELD(Refs<Object>, hide);
  OPTIONAL_FIELD(Refs<Object>, show);
  OPTIONAL_FIELD(Ref<Object>, cellarCopy);
};

// A double tap, or a pull as far as the upper limit, or, where `lowerToo`, the lower one.
bool Worked(const TouchableObject& touch, const ScrollableObject& scroll, bool lowerToo) {
  return touch.isDoubleTap() || SlidToUpperLimit(scroll) || (lowerToo && SlidToLowerLimit(scroll));
}

// Her walk round the room: four legs, each followed by a look round.
constexpr float kLegSeconds = 0.5f;
constexpr float kLookSeconds = 0.5f;
constexpr float kFigureSteps = 10;  // a second

class Level040 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, steppedLoops)));
    ResetRoutineAndSetUp();
    Watch(WaitRugOpenInteract(), WifeCheckDoor(), WaitDoorDettect(), WarnAtTheDoor(),
          WobbleMissedDrops());
  }

  Routine WaitForWin() override {
    co_await Until([this] { return winGame || _forceWin; });
    canInteract = false;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return loseGame; });
    canInteract = false;
  }

  Routine ShowWinEffect() override {
    if (_forceWin && !winGame) co_return;
    co_await Seconds(1.5f);
    sounds.Play(soundILoveU);
    winContainer->Show();
    Say(wifeDialog, "lv40_dialog_tulip", 3);
    co_await Seconds(1.5f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(1.5f);
    sounds.Play(soundScold);
    loseContainer->Show();
    Say(wifeDialog, "lv40_dialog_broom", 3);
    co_await Seconds(1.5f);
  }

  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
  }

  void ShowHint() override {
    if (winGame || _forceWin) return;
    ShowHintText(HintNow());
  }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  // A thing still to be done, drawn by its name rather than by its place in a list of hints, so
  // that a template which leaves some out cannot send it past the end.
  std::string HintNow() const {
    if (!isOpenRug) return "lv40_hint_1";
    if (!listItem.empty()) {
      const ItemLevel40 item = Random::Pick(listItem);
      const bool special = item == ItemLevel40::Pillow || item == ItemLevel40::Whip;
      if (special && indexStateSpecial < static_cast<int>(listHintByID.size()))
        return listHintByID[indexStateSpecial];
      return HintKeyOf(item);
    }
    if (!isFinishRug) return "lv40_hint_13";
    return isManTakeFlower ? "lv40_hint_15" : "lv40_hint_14";
  }

  static std::string HintKeyOf(ItemLevel40 item) {
    return "lv40_hint_" + std::to_string(static_cast<int>(item) + 2);
  }

  // The boxes

  bool BoxDroppedOn(const Thing& thing) const {
    if (!canInteract || !draggableBox->DroppedOn(thing.area, thing.unlessIn)) return false;
    return thing.item != ItemLevel40::Whip || isPillowChange;
  }

  Routine WaitForBox(Thing* thing) {
    co_await Until([this, thing] { return BoxDroppedOn(*thing); });
    if (thing->item == ItemLevel40::Girl) {
      isGirlChange = true;
      ++indexStateSpecial;
      Watch(NowAndThen([this] { return isPillowChange; },
                       [this] { PunchRotation(pillowHide, kWiggleDegrees, kWiggleSeconds, 5); }));
    }
    if (thing->item == ItemLevel40::Tv) SoundManager::PlayBGM(Music::FUNNY);
    // Up on his feet, he speaks from over his head rather than across his face.
    if (thing->item == ItemLevel40::Man)
      manDialog->GetObject().SetPosition(manStandingTalk->Position());
    // His buddy carries his own box down; any other box goes down the hatch with its thing.
    const bool walks = thing->item == ItemLevel40::Girl;
    if (thing->cellarCopy && !walks) {
      DropIntoCellar(draggableBox->Take());
    } else {
      draggableBox->Spend();
    }
    for (const Ref<Object>& hidden : thing->hide) hidden->Hide();
    for (const Ref<Object>& shown : thing->show) shown->Show();
    SetBoxCanUse();
    RemoveListItemCanUse(thing->item);
    ResetRoutineAndSetUp();
    if (thing->cellarCopy)
      MovetoCellar(thing->cellarCopy, walks ? kWalkToHatchSeconds : kToHatchSeconds);
  }

  // A box let go where it does nothing, or while the room is not taking boxes, thunks and wobbles
  // on its way back to the pile: the drop was seen, and missed.
  Routine WobbleMissedDrops() {
    while (!LetIn()) {
      Ref<StackedCard> box;
      co_await Until([&] {
        box = draggableBox->Top();
        return LetIn() || (box && box->IsDragging());
      });
      if (LetIn()) break;
      co_await Until([&] { return !box->IsDragging(); });
      co_await NextFrame();  // the watchers take it in the frame of its release
      if (draggableBox->Top() != box || LetIn()) continue;
      sounds.Play(soundMiss);
      PunchRotation(box, kWobbleDegrees, kWobbleSeconds, 6);
    }
  }

  void SetBoxCanUse() { sounds.Play(soundCorrect); }

  void RemoveListItemCanUse(ItemLevel40 item) {
    if (std::ranges::find(listItem, item) == listItem.end()) return;
    LogFinishAction(ToLower(NameOf(item)), StepType::Key_Step);
    std::erase(listItem, item);
  }

  // Each watcher that is still wanted starts again, in the order of the list, so that of two
  // areas that overlap the first listed keeps the box.
  void ResetRoutineAndSetUp() {
    for (const ItemLevel40 item : listItem) {
      Thing* thing = Find(item);
      if (!thing) continue;
      _watchers[item].Stop();
      _watchers[item] = StartRoutine(WaitForBox(thing));
    }
    if (isGirlChange && !isPillowChange) Restart(_pillowWatcher, WaitPillowInteract());
    if (listItem.empty()) {
      Restart(_rugCloseWatcher, WaitRugCloseInteract());
      TakeDownBunting();
    }
  }

  // Nothing of the party is left up once everything else is boxed.
  void TakeDownBunting() {
    MoveLocalY(bunting, bunting->LocalPosition().y + kBuntingLift, 0.6f).SetEase(Ease::InBack);
    Fade(bunting, 0, 0.6f).OnComplete([this] { bunting->Hide(); });
  }

  void Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = StartRoutine(std::move(routine));
  }

  Thing* Find(ItemLevel40 item) {
    const auto it = std::ranges::find(things, item, &Thing::item);
    return it == things.end() ? nullptr : &*it;
  }

  // The box that packed a thing goes down the hatch with it.
  void DropIntoCellar(Ref<StackedCard> box) {
    if (!box) return;
    box->SetSortingOrder(kCellarOrder);
    DownTheHatch(box, kToHatchSeconds, [box] { box->Hide(); });
  }

  // The copy goes down the hatch, and the hatch shuts behind it.
  void MovetoCellar(Ref<Object> copy, float seconds) {
    copy->Show();
    cellarOpen->Show();
    cellarClose->Hide();
    canInteract = false;
    const Vec2 from = copy->Position();
    const Vec2 scale = copy->Scale();
    DownTheHatch(copy, seconds, [=, this] {
      cellarOpen->Hide();
      cellarClose->Show();
      copy->Hide();
      copy->SetPosition(from);
      copy->SetScale(scale);
      canInteract = true;
    });
  }

  // To the open hatch, then down through it, growing small as it goes, so that the player sees
  // where it went. His buddy takes longer: he tiptoes there on his own feet.
  void DownTheHatch(Ref<Node> thing, float seconds, Action done) {
    Move(thing, hatchTop->Position(), seconds).SetEase(Ease::InOutQuad).OnComplete([=, this] {
      Move(thing, posTarget->Position(), kDownSeconds).SetEase(Ease::InQuad);
      ScaleTo(thing, 0, kDownSeconds).SetEase(Ease::InQuad).OnComplete(done);
    });
  }

  // The rug, the pillow and the flower

  Routine WaitRugOpenInteract() {
    co_await Until([this] { return Worked(*rugTouchableClose, *rugScrollClose, canInteract); });
    canInteract = true;
    isOpenRug = true;
    LogFinishAction("open_rug", StepType::Normal_Step);
    sounds.Play(soundRug);
    rugOpen->Show();
    rugClose->Hide();
    rugScrollClose->Hide();
    cellarClose->Show();
    ShowBoxToBuddy();
  }

  // Once, as the cellar opens: a hand carries a ghost of the top box from the pile to his buddy
  // on the sofa, so that the pile reads as boxes to drag and the buddy as the first to pack away.
  void ShowBoxToBuddy() {
    const Thing* buddy = Find(ItemLevel40::Girl);
    const Ref<StackedCard> box = draggableBox->Top();
    if (!buddy || !box) return;
    dragHand->SetPosition(box->Position());
    dragHand->Show();
    Move(dragHand, buddy->area->Position(), kHandSeconds)
        .SetDelay(kHandPause)
        .SetEase(Ease::InOutQuad)
        .OnComplete([this] { After(kHandPause, [this] { dragHand->Hide(); }); });
  }

  Routine WaitPillowInteract() {
    pillowTouchable->SetInteractable(true);
    pillowScroll->SetInteractable(true);
    co_await Until([this] { return Worked(*pillowTouchable, *pillowScroll, true); });
    isPillowChange = true;
    ++indexStateSpecial;
    RemoveListItemCanUse(ItemLevel40::Pillow);
    LogFinishAction("move_pillow", StepType::Normal_Step);
    sounds.Play(soundPillow);
    pillowTouchable->SetInteractable(false);
    pillowScroll->SetInteractable(false);
    MoveLocalX(pillowHide, pillowHide->LocalPosition().x - kPillowSlide, 1).SetEase(Ease::Linear);
  }

  Routine WaitRugCloseInteract() {
    rugTouchableOpen->SetInteractable(true);
    rugScrollOpen->SetInteractable(true);
    co_await Until([this] { return Worked(*rugTouchableOpen, *rugScrollOpen, canInteract); });
    isFinishRug = true;
    LogFinishAction("close_rug", StepType::Normal_Step);
    sounds.Play(soundRug);
    rugOpen->Hide();
    rugClose->Hide();
    rugFinish->Show();
    cellarClose->Hide();
    Watch(WaitFlowerDettect(),
          NowAndThen([this] { return isManTakeFlower; }, [this] { tulipGlint->Play(); }));
  }

  // The next thing to do catches the eye every few seconds, until it is done or the level is.
  Routine NowAndThen(std::function<bool()> done, Action cue) {
    while (!done() && !LetIn()) {
      cue();
      co_await Seconds(kNowAndThenSeconds);
    }
  }

  Routine WaitFlowerDettect() {
    co_await Until([this] { return canInteract && DroppedOn(draggableFlower, manOnFloorArea); });
    isManTakeFlower = true;
    draggableFlower->SetInteractable(false);
    draggableFlower->Hide();
    manNormal->Hide();
    manWithFlower->Show();
    sounds.Play(soundCorrect);
  }

  // The wife

  Routine WaitDoorDettect() {
    co_await Until([this] { return !winGame && !_forceWin && draggableBox->DroppedOn(doorArea); });
    draggableBox->Spend();
    SetBoxCanUse();
    // She is let in: what she finds settles it, and no clock may cut her walk short.
    GameplayManager::Instance()->StopCountDown();
    Watch(WifeCheckRoom());
  }

  // While a box is carried over the door before he has her flower, the door glows red and he
  // says what letting her in would cost; let go there, the box lets her in all the same. A box let
  // go beside the door is no cue, since it does nothing.
  Routine WarnAtTheDoor() {
    const auto over = [this] { return !LetIn() && draggableBox->HeldOver(doorArea); };
    while (!isManTakeFlower && !LetIn()) {
      co_await Until([&] { return isManTakeFlower || LetIn() || over(); });
      if (isManTakeFlower || LetIn()) break;
      doorGlow->Show();
      Say(manDialog, "lv40_dialog_not_yet", kWarnHoldSeconds);
      co_await Until([&] { return isManTakeFlower || !over(); });
      doorGlow->Hide();
      Say(manDialog, "lv40_dialog_not_yet", kWarnAfterSeconds);
    }
    doorGlow->Hide();
  }

  bool LetIn() const { return !recWifeDoor->IsActiveSelf() || winGame || _forceWin; }

  // Her outline in the door's pane and her feet in the light under it, pacing on the figures'
  // few frames a second, until she is let in.
  Routine WifeCheckDoor() {
    std::vector<Vec2> homes;
    for (const Ref<Object>& part : wifePacing) homes.push_back(part->LocalPosition());
    for (int step = 0; recWifeDoor->IsActiveSelf(); ++step) {
      const int phase = step % kPaceSteps;
      const int along = phase < kPaceSteps / 2 ? phase : kPaceSteps - phase;
      for (size_t i = 0; i < homes.size(); ++i)
        wifePacing[i]->SetLocalPosition(homes[i] + Vec2(along * kPaceStride - kPaceReach, 0));
      if (step % kKnockSteps == kFirstKnock) {
        sounds.Play(soundKnock);
        Say(doorDialog, "lv40_dialog_let_me_in", 2.5f);
      }
      if (step == kHostWakes) Say(manDialog, "lv40_dialog_host", 3);
      co_await Seconds(1 / kFigureSteps);
    }
  }

  Routine WifeCheckRoom() {
    canInteract = false;
    doorDialog->HideDialog();
    doorChain->Hide();
    recWifeDoor->Hide();
    doorOpen->Show();
    recWifeRoom->Show();
    sounds.Play(soundWalk);
    for (const Ref<Object>& leg : wifePath) {
      const Vec2 to = leg->LocalPosition();
      const Vec2 scale = recWifeRoom->Scale();
      const Vec2 size{std::abs(scale.x), std::abs(scale.y)};
      recWifeRoom->SetScale({to.x < recWifeRoom->LocalPosition().x ? -size.x : size.x, size.y});
      co_await MoveLocal(recWifeRoom, to, kLegSeconds).SetEase(Ease::Linear);
      co_await Seconds(kLookSeconds);
    }
    recWifeRoom->Hide();
    if (_forceWin) co_return;  // a skip has already won
    if (isManTakeFlower) {
      LogFinishAction("open_door_win", StepType::Key_Step);
      sounds.Play(soundLaught);
      winGame = true;
      for (const Ref<Object>& shown : {wifeHappy, particalHeart1, particalHeart2}) shown->Show();
    } else {
      LogFinishAction("open_door_lose", StepType::Wrong_Step);
      sounds.Play(soundAngry);
      wifeAngry->Show();
      loseGame = true;
    }
  }

  static constexpr float kPillowSlide = 100;
  static constexpr float kWarnHoldSeconds = 60;  // as long as the box is held there
  static constexpr float kWarnAfterSeconds = 1.5f;
  static constexpr int kPaceSteps = 24;  // there and back, on the figures' steps
  static constexpr float kPaceStride = 6;
  static constexpr float kPaceReach = kPaceStride * kPaceSteps / 4;
  static constexpr int kKnockSteps = 90;  // she knocks and calls out every nine seconds
  static constexpr int kFirstKnock = 8;
  static constexpr int kHostWakes = 20;  // her knock wakes him, and he knows what she must not see
  static constexpr float kHandSeconds = 1.2f;
  static constexpr float kBuntingLift = 160;
  static constexpr float kNowAndThenSeconds = 3;
  static constexpr float kWiggleDegrees = 10;
  static constexpr float kWiggleSeconds = 0.6f;
  static constexpr float kWobbleDegrees = 14;
  static constexpr float kWobbleSeconds = 0.45f;
  // Over the hatch's lid as they go down past it, the box under the thing it packed.
  static constexpr int kCellarOrder = 2;
  static constexpr float kToHatchSeconds = 0.45f;
  static constexpr float kWalkToHatchSeconds = 1.1f;
  static constexpr float kDownSeconds = 0.45f;
  static constexpr float kHandPause = 0.4f;

  FIELD(Ref<CardStack>, draggableBox);
  FIELD(std::vector<Thing>, things);
  FIELD(Ref<Area>, doorArea);
  FIELD(Ref<Object>, doorGlow);

  FIELD(Ref<DraggableObject>, draggableFlower);
  FIELD(Ref<ParticleEffect>, tulipGlint);
  FIELD(Ref<Area>, manOnFloorArea);
  FIELD(Ref<Object>, manNormal);
  FIELD(Ref<Object>, manWithFlower);
  FIELD(Ref<LevelDialog>, manDialog);
  FIELD(Ref<Object>, manStandingTalk);
  FIELD(Ref<LevelDialog>, wifeDialog);
  FIELD(Ref<LevelDialog>, doorDialog);

  FIELD(Ref<Object>, dragHand);
  FIELD(Ref<Object>, bunting);
  FIELD(Ref<Object>, hatchTop);  // where things stop before they go down
  FIELD(Ref<Object>, posTarget);
  FIELD(Ref<Object>, cellarOpen);
  FIELD(Ref<Object>, cellarClose);

  FIELD(Ref<Object>, rugClose);
  FIELD(Ref<Object>, rugOpen);
  FIELD(Ref<Object>, rugFinish);
  FIELD(Ref<TouchableObject>, rugTouchableClose);
  FIELD(Ref<ScrollableObject>, rugScrollClose);
  FIELD(Ref<TouchableObject>, rugTouchableOpen);
  FIELD(Ref<ScrollableObject>, rugScrollOpen);

  FIELD(Ref<TouchableObject>, pillowTouchable);
  FIELD(Ref<ScrollableObject>, pillowScroll);
  FIELD(Ref<Object>, pillowHide);

  FIELD(Ref<Object>, recWifeDoor);
  FIELD(Refs<Object>, wifePacing);
  FIELD(Ref<Object>, recWifeRoom);
  FIELD(Refs<Object>, wifePath);
  FIELD(Ref<Object>, doorChain);
  FIELD(Ref<Object>, doorOpen);
  FIELD(Ref<Object>, wifeHappy);
  FIELD(Ref<Object>, wifeAngry);
  FIELD(Ref<Object>, particalHeart1);
  FIELD(Ref<Object>, particalHeart2);
  FIELD(Ref<Object>, winContainer);
  FIELD(Ref<Object>, loseContainer);

  FIELD(Sound, soundCorrect);
  FIELD(Sound, soundRug);
  FIELD(Sound, soundPillow);
  FIELD(Sound, soundWalk);
  FIELD(Sound, soundLaught);
  FIELD(Sound, soundAngry);
  FIELD(Sound, soundILoveU);
  FIELD(Sound, soundScold);
  FIELD(Sound, soundKnock);
  FIELD(Sound, soundMiss);

  FIELD(std::vector<ItemLevel40>, listItem);
  OPTIONAL_FIELD(std::vector<std::string>, listHintByID);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  OPTIONAL_FIELD(Refs<Object>, steppedLoops);

  bool winGame = false;
  bool loseGame = false;
  bool canInteract = false;
  bool isOpenRug = false;
  bool isFinishRug = false;
  bool isGirlChange = false;
  bool isPillowChange = false;
  bool isManTakeFlower = false;
  int indexStateSpecial = 0;

  std::map<ItemLevel40, RoutineHandle> _watchers;
  RoutineHandle _pillowWatcher;
  RoutineHandle _rugCloseWatcher;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level040);

}  // namespace quandrel::level040
