// Four friends on a winter street have tucked the street's odd things into what they wear. Some
// things are in plain sight; the rest come out when a bulky layer comes off (a hat, a muff, a cape,
// a scarf, a face warmer, two boots, the goggles, a snow boot), and one coat pocket keeps giving up
// one thing after another. Every find drops into the lost-property crate.
#include <array>
#include <optional>

#include "levels/count/find_records.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/hidden_object_level.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/sliding_cover.h"

namespace quandrel::level045 {

NAMED_ENUM(StepHintLevel45, Tires, Trash, Hat, Sleeve, Shirt, Hair, LeftPant, RightPant, Mouth,
           EyeGlasses, Socks, Blender);

// The hint of each thing, in the order of the things: the pocket's things share one, and the two
// on the hat and the blender are hinted at as steps instead.
ToDoList<ItemLevel45> ThingHints() {
  ToDoList<ItemLevel45> hints;
  int number = 12;
  for (const ItemLevel45 item : ValuesOf<ItemLevel45>()) {
    if (item == ItemLevel45::Tires || item == ItemLevel45::Trash || item == ItemLevel45::Blender) {
      continue;
    }
    if (item >= ItemLevel45::MeatSkewer && item <= ItemLevel45::scissors &&
        item != ItemLevel45::BeerGirl2) {
      hints.Add(item, "lv45_hint_21");
    } else if (item == ItemLevel45::BeerGirl2) {
      hints.Add(item, "lv45_hint_19");
    } else {
      if (item == ItemLevel45::Sign) number = 22;
      hints.Add(item, fmt::format("lv45_hint_{}", number++));
    }
  }
  return hints;
}

ToDoList<StepHintLevel45> StepHints() {
  ToDoList<StepHintLevel45> hints;
  int number = 1;
  for (const StepHintLevel45 step : ValuesOf<StepHintLevel45>()) {
    hints.Add(step, step == StepHintLevel45::Blender ? std::string("lv45_hint_20")
                                                     : fmt::format("lv45_hint_{}", number++));
  }
  return hints;
}

// A bulky outer layer with something under it: pulled to a limit or double-tapped, it comes off.
class Level045_Layer : public SlidingCover {
 public:
  FIELD(StepHintLevel45, step);
  FIELD(Ref<Object>, cover);              // the layer as it is worn
  OPTIONAL_FIELD(Ref<Object>, takenOff);  // the layer put down
  OPTIONAL_FIELD(Ref<Object>, tell);      // a bit of what it hides, peeking out
  FIELD(Refs<Object>, revealed);
  FIELD(Sound, sound);
};

constexpr float kFigureSteps = 8;
constexpr float kBigPicture = 100;  // a picture this big shrinks to fit the crate
constexpr float kArc = 120;  // how high a thing flies over what stands on its way to the crate
constexpr float kStepIn = 28;
constexpr float kDogShow = 1.6f;  // how long the dog in the hat is watched before the win

class Level045 : public FindLevel {
 public:
  void Initialize() override {
    FindLevel::Initialize();
    // The count that wins is the number of things, so that the last find always wins.
    const int templateCount = _targetCount;
    SeekEachOnce(listObjectTappable);
    if (templateCount != _targetCount) {
      LogError("{} things to find, not {}", _targetCount, templateCount);
    }
    for (const Ref<Level045_Layer>& layer : layers) {
      // The hat cannot come off while the tyre and the bin are on it: its handle waits for them.
      if (layer->step == StepHintLevel45::Hat) {
        layer->scroll->Hide();
      } else {
        StartRoutine(WaitTakeOff(layer));
      }
    }
    // The dog in the street sits on the friends' beat.
    Refs<SkeletalUIAnimationController> figures = friends;
    figures.push_back(streetDog);
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(figures)));
  }

  void OnDeactivate() override { sounds.StopAll(); }

  void ShowHint() override {
    if (AllFound()) return;
    ShowHintText(stepCompleteList.Empty() ? itemCompleteList.RandomHint()
                                          : stepCompleteList.FirstHint());
  }

  void ForceWin() override {
    canInteract = false;
    FindLevel::ForceWin();
  }

  Routine ShowWinEffect() override {
    for (const Ref<SkeletalUIAnimationController>& friendFigure : friends) {
      friendFigure->SetAnimation("cheer", true);
    }
    // The friend on the left steps in, so that her raised hand stays on the screen.
    const Ref<SkeletalUIAnimationController> left = friends.front();
    MoveLocal(left, left->LocalPosition() + Vec2{kStepIn, 0}, 0.3f);
    if (!canInteract) {  // a skip wins without the show
      co_await Seconds(1);
      co_return;
    }
    sounds.Play(cheerSound);
    co_await Seconds(0.4f);
    // The dog, found long ago, pops up out of the full crate in the purple hat.
    if (const Ref<Object> hat = Layer(StepHintLevel45::Hat)->takenOff) hat->Hide();  // he has it on
    crateDog->SetScale(0);
    crateDog->Show();
    ScaleTo(crateDog, 1, 0.35f).SetEase(Ease::OutBack);
    sounds.Play(barkSound);
    co_await Seconds(kDogShow);
  }
  Routine ShowLoseEffect() override { co_await Seconds(1); }

 private:
  std::optional<ItemLevel45> ThingOf(Ref<ObjectTappable> target) const {
    for (const Ref<ObjectTapLevel45>& record : objectTapLevel45s) {
      if (record->objectTappable == target) return record->itemType;
    }
    LogError("{} is not one of the things", target->Name());
    return std::nullopt;
  }

  void OnTargetObjFound(Ref<ObjectTappable> target) override {
    ++_foundTargetCount;
    sounds.Play(soundCorrect);
    if (const std::optional<ItemLevel45> thing = ThingOf(target)) Settle(*thing, target);
    target->Hide();
    FlyToPile(imageTemplate, containerAnimObject, *target, PlaceInCrate(_foundTargetCount),
              kBigPicture, kArc);
    ShowFoundCount();
  }

  // What the find of that thing opens, and the hints that it settles.
  void Settle(ItemLevel45 thing, Ref<ObjectTappable> target) {
    if (thing == ItemLevel45::Tires || thing == ItemLevel45::Trash) {
      if (++countRemoveOnHead == 2) StartRoutine(WaitTakeOff(Layer(StepHintLevel45::Hat)));
    }
    if (thing == ItemLevel45::Blender) {
      RemoveHintStep(StepHintLevel45::Blender);
      ActivePocketItem();
    } else if (std::ranges::find(listItemTapPocketGirl2, target) != listItemTapPocketGirl2.end()) {
      ActivePocketItem();
    }
    if (thing == ItemLevel45::Tires) RemoveHintStep(StepHintLevel45::Tires);
    if (thing == ItemLevel45::Trash) RemoveHintStep(StepHintLevel45::Trash);
    RemoveHintItem(thing);
  }

  void RemoveHintStep(StepHintLevel45 step) {
    LogFinishAction(ToLower(NameOf(step)), StepType::Normal_Step);
    stepCompleteList.TickOff(step);
  }

  void RemoveHintItem(ItemLevel45 item) {
    LogFinishAction(ToLower(NameOf(item)), StepType::Key_Step);
    itemCompleteList.TickOff(item);
  }

  // The pocket gives up its things one by one, until it is empty: it wriggles and rustles, and
  // each thing pops out of it, so that it is plain where they come from.
  void ActivePocketItem() {
    if (countItemPocket >= listItemTapPocketGirl2.size()) return;
    pocketTakeOff->Show();
    pocketWriggle.Complete();
    pocketWriggle = PunchScale(pocketTakeOff, {0.3f, 0.3f}, 0.5f, 6);
    sounds.Play(pocketSound);
    const Ref<ObjectTappable> thing = listItemTapPocketGirl2[countItemPocket++];
    thing->Show();
    thing->SetScale(0.2f);
    ScaleTo(thing, 1, 0.35f).SetEase(Ease::OutBack);
  }

  // Finds are laid side by side across the crate's mouth, so that none hangs out of it, and each
  // row a little higher than the last, so that the crate fills up until it overflows.
  Vec2 PlaceInCrate(int find) const {
    constexpr std::array<Vec2, 5> kSpots{{{-75, 4}, {0, -4}, {75, 4}, {-38, 10}, {38, 10}}};
    constexpr float kRowRise = 9;
    const size_t row = static_cast<size_t>(find) / kSpots.size();
    const Vec2 spot = centerPos->LocalPosition() +
                      kSpots[static_cast<size_t>(find) % kSpots.size()] +
                      Vec2{0, kRowRise * static_cast<float>(row)};
    return centerPos->Parent()->LocalToWorld() * spot;
  }

  // A layer taken off flies from where it was worn to its place in the crate.
  void FoldIntoCrate(Ref<Object> folded, Vec2 from) {
    const Vec2 place = folded->Position();
    folded->SetPosition(from);
    folded->Show();
    FlyOver(folded, place, kArc);
  }

  Ref<Level045_Layer> Layer(StepHintLevel45 step) const {
    for (const Ref<Level045_Layer>& layer : layers) {
      if (layer->step == step) return layer;
    }
    LogError("no layer for the step {}", NameOf(step));
    return layers.front();
  }

  Routine WaitTakeOff(Ref<Level045_Layer> layer) {
    layer->scroll->Show();
    co_await Until([this, layer] { return canInteract && !AllFound() && layer->IsWorked(); });
    RemoveHintStep(layer->step);
    sounds.Play(layer->sound);
    layer->scroll->Hide();
    layer->cover->Hide();
    if (layer->tell) layer->tell->Hide();
    if (layer->takenOff) FoldIntoCrate(layer->takenOff, layer->cover->Position());
    for (const Ref<Object>& thing : layer->revealed) thing->Show();
  }

  FIELD(Refs<ObjectTappable>, listObjectTappable);
  FIELD(Refs<ObjectTapLevel45>, objectTapLevel45s);
  FIELD(Refs<Level045_Layer>, layers);
  FIELD(Ref<Object>, pocketTakeOff);
  FIELD(Refs<ObjectTappable>, listItemTapPocketGirl2);
  FIELD(Ref<Image>, imageTemplate);
  FIELD(Ref<Object>, containerAnimObject);
  FIELD(Ref<Object>, centerPos);
  FIELD(Sound, soundCorrect);
  FIELD(Refs<SkeletalUIAnimationController>, friends);
  FIELD(Ref<SkeletalUIAnimationController>, streetDog);
  FIELD(Ref<Object>, crateDog);
  FIELD(Sound, cheerSound);
  FIELD(Sound, barkSound);
  FIELD(Sound, pocketSound);
  FIELD(bool, canInteract, true);

  int countRemoveOnHead = 0;
  size_t countItemPocket = 0;
  ToDoList<ItemLevel45> itemCompleteList = ThingHints();
  ToDoList<StepHintLevel45> stepCompleteList = StepHints();
  LevelSounds sounds;
  Tween pocketWriggle;
};

REGISTER_COMPONENT(Level045_Layer);
REGISTER_COMPONENT(Level045);

}  // namespace quandrel::level045
