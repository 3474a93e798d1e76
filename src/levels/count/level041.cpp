// Laundry day in a shared flat. Some of the thirty socks pass for other things in plain sight; the
// rest are under something that has to be opened, or behind the wall.
#include "components/scrollable_object.h"
#include "levels/count/find_records.h"
#include "levels/kit/hidden_object_level.h"
#include "levels/kit/kit.h"
#include "levels/kit/sliding_cover.h"
#include "shell/localization/text_key.h"

namespace quandrel::level041 {

// Runs a search for socks in which taps and openings proceed side by side. Initialize registers
// the sock targets with the base class and starts eight routines, seven waiting for a cover to be
// worked and one for the hammer to be dropped on the wall; they bring further targets into view.
// Finds arrive in OnTargetObjFound, which adds to the count, ticks off a hint and starts the
// closing scene after the last one. The routines set isOpen and isBreakWall and the finds shorten
// listHint, and ChooseHint reads these to pick the next hint.
constexpr std::string_view kMenHintKey = "lv41_hint_21";

// Depends on the order of ItemLevel41: SocksMan1 and whatever follows it share one key, and
// earlier items get their value plus 9, so value 3 gives "lv41_hint_12". Reordering the enum
// changes which text is shown.
std::string HintKey(ItemLevel41 item) {
  if (item >= ItemLevel41::SocksMan1) return std::string(kMenHintKey);
  return fmt::format("lv41_hint_{}", static_cast<int>(item) + 9);
}

// A cover with socks under it, and an unseen handle over it to double-tap or pull.
class Level041_HidingPlace : public SlidingCover {
 public:
  FIELD(Ref<Object>, cover);
  FIELD(Ref<ObjectTappable>, tappable);
  FIELD(Sound, sound);
  FIELD(TextKey, hintKey);
  FIELD(Event<>, onOpen);
  // Set by WaitToOpen as soon as the handle is worked, so that ChooseHint stops pointing here.
  bool isOpen = false;
};

class Level041 : public HiddenObjectLevel {
 public:
  void Initialize() override {
    HiddenObjectLevel::Initialize();
    ShowFoundCount();
    for (const Ref<ObjectTapLevel41>& socks : ObjectTapLevell41s) {
      Seek(socks->objectTappable);
      listHint.Add(socks->itemLevel41, HintKey(socks->itemLevel41));
    }
    Watch(WaitToUncover(fan), WaitDurianInteract(), WaitHotPotInteract(), WaitToUncover(rug),
          WaitDoorInteract(), WaitToUncover(blanket), WaitBagInteract(), WaitBreakInteract());
    Say(dialog, "lv41_dialog_start", 3);
  }

  void ShowHint() override {
    if (!listHint.Empty()) ShowHintText(ChooseHint());
  }

  Routine ShowWinEffect() override { co_await Seconds(2); }
  Routine ShowLoseEffect() override { co_await Seconds(2); }

 private:
  using HidingPlace = Ref<Level041_HidingPlace>;

  // What is still shut comes first, then the men, then any socks.
  std::string ChooseHint() const {
    // The order of this list is the order of the hints: with the door open and both bag and fan
    // shut, the bag is hinted at.
    for (const HidingPlace& place : {door, bag, fan, rug, blanket, durian, hotpot}) {
      if (!place->isOpen) return place->hintKey.Name();
    }
    if (!isBreakWall) return "lv41_hint_8";
    for (const auto& entry : listHint.Entries()) {
      if (entry.hintKey == kMenHintKey) return entry.hintKey;
    }
    return listHint.RandomHint();
  }

  // Finds

  void OnTargetObjFound(Ref<ObjectTappable> target) override {
    // The record is fetched from the tapped object itself, so it has to be reachable from there as
    // well as listed in ObjectTapLevell41s.
    const Ref<ObjectTapLevel41> socks = target->Get<ObjectTapLevel41>();
    TakeNextCard()->InitializeNoMaskTarget(target->TargetRect(), target->TargetSprite(),
                                           centerPos->Position(), socks->numberItem);
    target->Hide();
    // One tap may count for several socks. With 4 found and numberItem 2, before keeps 4 and the
    // total becomes 6, so the progress runs from 4 to 6.
    const int before = std::exchange(_foundTargetCount, _foundTargetCount + socks->numberItem);
    listHint.TickOff(socks->itemLevel41);
    if (socks->sfx) socks->sfx->Hide();
    LogFinishAction(SnakeCaseStep(target->Name()), StepType::Key_Step);
    ShowFoundCount();
    PlayRandomSound();
    TweenValue(before, _foundTargetCount, 1,
               [this](float count) { ShowProgress(static_cast<int>(count), _targetCount); });

    if (socks->wearer) StartRoutine(Blush(socks->wearer));
    if (AllFound()) StartRoutine(HangOutTheWashing());
  }

  // Goes round the list in order. The index moves before playing, so three sounds come as 1, 2, 0,
  // 1. The list needs at least one entry, as its size is the divisor.
  void PlayRandomSound() {
    indexSound = (indexSound + 1) % soundTroll.size();
    Play(soundTroll[indexSound]);
  }

  Routine Blush(Ref<MixAndMatchGraphic> wearer) {
    wearer->ApplySkin({"face-embarrassed"});
    co_await Seconds(2);
    // After the last find the men turn dizzy at 1 second, and clearing the skin here at 2 seconds
    // would wipe that face off a wearer among them.
    if (!AllFound()) wearer->ApplySkin({});
  }

  Routine HangOutTheWashing() {
    washing->Show();
    woman->SetAnimation("angry");
    Say(dialog, "lv41_dialog_end", 4);
    co_await Seconds(1);
    Play(soundStink);
    for (const Ref<MixAndMatchGraphic>& man : men) man->ApplySkin({"face-dizzy"});
  }

  // Hiding places

  bool CanInteract() const { return !AllFound(); }

  // Shared first half of the cover routines; what the caller does to the cover comes after onOpen
  // has been raised. The place is taken by value, so it stays alive in the coroutine while the
  // condition refers to it.
  Routine WaitToOpen(HidingPlace place) {
    co_await Until([&] { return CanInteract() && place->IsWorked(); });
    place->isOpen = true;
    LogFinishAction("open_" + place->Name(), StepType::Normal_Step);
    Play(place->sound);
    place->scroll->Hide();
    place->onOpen.Raise();
  }

  Routine WaitToUncover(HidingPlace place) {
    co_await WaitToOpen(place);
    place->cover->Hide();
    place->tappable->Show();
  }

  Routine WaitDoorInteract() {
    co_await WaitToOpen(door);
    // The move is relative and not awaited: the door slides 188 to the left while the socks can
    // already be tapped.
    MoveLocal(door->cover, {-188, 0}, 1).SetRelative().SetEase(Ease::Linear);
    door->tappable->Show();
  }

  Routine WaitBagInteract() {
    co_await WaitToOpen(bag);
    // A picture of the socks shows for half a second before the tappable ones take its place.
    socksInBag->Show();
    co_await Seconds(0.5f);
    socksInBag->Hide();
    bag->tappable->Show();
  }

  Routine WaitDurianInteract() {
    co_await WaitToOpen(durian);
    MoveLocal(durian->cover, {100, -70}, 1).SetRelative();
    durian->tappable->Show();
  }

  Routine WaitHotPotInteract() {
    co_await WaitToOpen(hotpot);
    MoveLocal(hotpot->cover, {0, 70}, 1).SetRelative();
    // The fade waits out the first half of the one-second lift, so both end together.
    Fade(hotpot->cover, 0, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    hotpot->tappable->Show();
  }

  Routine WaitBreakInteract() {
    co_await Until([this] { return CanInteract() && DroppedOn(hammerDg, breakArea); });
    isBreakWall = true;
    LogFinishAction("interact_break", StepType::Normal_Step);
    hammer->Show();
    hammerDg->SetInteractable(false);
    hammerDg->Hide();
    // Runs alongside this routine: the blows sound at 0.1 and 0.3 seconds, the second as the hole
    // appears.
    StartRoutine(PlaySoundHammer());
    co_await Seconds(0.3f);
    breakHole->Show();
    hammer->Hide();
    breakTappable->Show();
  }

  Routine PlaySoundHammer() {
    co_await Seconds(0.1f);
    Play(soundHammer);
    co_await Seconds(0.2f);
    Play(soundHammer);
  }

  FIELD(Refs<ObjectTapLevel41>, ObjectTapLevell41s);
  FIELD(Ref<Object>, centerPos);

  FIELD(HidingPlace, door);
  FIELD(HidingPlace, bag);
  FIELD(HidingPlace, fan);
  FIELD(HidingPlace, rug);
  FIELD(HidingPlace, blanket);
  FIELD(HidingPlace, durian);
  FIELD(HidingPlace, hotpot);
  FIELD(Ref<Object>, socksInBag);

  FIELD(Ref<DraggableObject>, hammerDg);
  FIELD(Ref<Area>, breakArea);
  FIELD(Ref<Object>, hammer);
  FIELD(Ref<Object>, breakHole);
  FIELD(Ref<ObjectTappable>, breakTappable);

  FIELD(Ref<SkeletalUIAnimationController>, woman);
  FIELD(Refs<MixAndMatchGraphic>, men);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<Object>, washing);

  FIELD(Sound, soundHammer);
  FIELD(Sound, soundStink);
  FIELD(std::vector<Sound>, soundTroll);

  ToDoList<ItemLevel41> listHint;
  size_t indexSound = 0;
  bool isBreakWall = false;
};

REGISTER_COMPONENT(Level041_HidingPlace);
REGISTER_COMPONENT(Level041);

}  // namespace quandrel::level041
