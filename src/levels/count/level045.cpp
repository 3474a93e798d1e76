// Four friends on a winter street have tucked the street's odd things into what they wear. Some
// things are in plain sight; the rest come out when a bulky layer comes off (a hat, a muff, a cape,
// a scarf, a face warmer, two boots, the goggles, a snow boot), and one coat pocket keeps giving up
// one thing after another. Every find drops into the lost-property crate.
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
  FIELD(Refs<Object>, revealed);
  FIELD(Sound, sound);
};

constexpr float kFigureSteps = 8;
constexpr float kBigPicture = 200;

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
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(friends)));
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
    co_await Seconds(1);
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
    FlyToPile(imageTemplate, containerAnimObject, *target, centerPos->Position(), kBigPicture);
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

  // The pocket gives up its things one by one, until it is empty.
  void ActivePocketItem() {
    if (countItemPocket >= listItemTapPocketGirl2.size()) return;
    pocketTakeOff->Show();
    listItemTapPocketGirl2[countItemPocket++]->Show();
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
    if (layer->takenOff) layer->takenOff->Show();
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
  FIELD(bool, canInteract, true);

  int countRemoveOnHead = 0;
  size_t countItemPocket = 0;
  ToDoList<ItemLevel45> itemCompleteList = ThingHints();
  ToDoList<StepHintLevel45> stepCompleteList = StepHints();
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level045_Layer);
REGISTER_COMPONENT(Level045);

}  // namespace quandrel::level045
