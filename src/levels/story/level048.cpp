// A worn-out woman has twelve chores and a pile of thirteen cats. Each cat takes on the chore that
// it is dropped on, four of which must be got ready first. The last cat walks the dog.
#include "components/scrollable_object.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/card_stack.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"

namespace quandrel::level048 {

// Runs the level as a set of polling routines that Initialize starts, among them one for each
// place, each excuse, each preparation and the ending. They share two lists: listHintStep holds
// the preparations still to do and blocks the places that depend on them, and listHint holds the
// places still without a cat. A drop passes through CatDroppedOn to WaitForCat, which puts the cat
// to work, ticks the place off and lets the woman react. Once listHint is empty, a drop on the
// dog's area sets _win, and from then on no cat drop counts.
NAMED_ENUM(ItemLevel48, Laptop, Car, DirtyRug, Window, Wardrobe, Mouse, TrashNearBed, Drone,
           GirlShoulder, GirlLeg, TrashBin, Dog, Wall);

enum class StepHintLevel48 { InteractWardrobe, InteractCheese, InteractTrashCan, InteractDrone };

// Where a cat can work, and what changes when one does.
struct Place {
  FIELD(ItemLevel48, item);
  FIELD(std::string, step);
  FIELD(std::string, hint);
  FIELD(Ref<Area>, area);
  FIELD(Ref<Object>, cat);
  OPTIONAL_FIELD(Sound, sound);
  FIELD(Event<>, changes);
};

// What the woman says when a cat is dropped there too early: for as long as `obstacle` is shown.
struct Excuse {
  FIELD(Ref<Area>, area);
  // Once this is found hidden the excuse is over for good: its routine ends and is not started
  // again, even if the object is shown later.
  FIELD(Ref<Object>, obstacle);
  FIELD(std::string, line);
};

constexpr float kFigureSteps = 20;  // a second: smooth enough for an idle loop, and cheap

class Level048 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The woman, the dog, the piled cats, her aches and the rattling wardrobe move on the same
    // few frames.
    Refs<SkeletalUIAnimationController> figures = steppedFigures;
    // `figures` is a copy, so the cats of the pile join the stepping without being added to the
    // steppedFigures field.
    for (const auto& cat : catPile->GetAllInChildren<SkeletalUIAnimationController>())
      figures.push_back(cat);
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(figures, steppedLoops)));
    for (Place& place : places) {
      listHint.Add(place.item, place.hint);
      Watch(WaitForCat(&place));
    }
    // Started only after the loop has filled listHint. The dog's routine takes an empty list to
    // mean that all the work is done, so on an unfilled list the very first cat could end the
    // level.
    Watch(WaitOpenWardrobe(), WaitTrashDropDettect(), WaitDroneStart(), WaitCheeseDropDettect(),
          WaitDogCatAreaDettect());
    // After the places, so that a cat which is taken on is gone before these see it.
    for (const Excuse& excuse : excuses) Watch(TurnCatsAway(&excuse));
    Watch(WaitForSleeperTouched());
    RegisterEventTrashDraggable();
    for (const Ref<DraggableObject>& item : {trashDg, droneDg, cheeseDg})
      item->OnStartDrag.Add(this, [this] { Play(SoundPickItem); });
    GirlSays("lv48_dialog_start");
  }

  // From _win to the glare the ending takes 2 + 1 + 0.6 + 0.8 = 4.4 s, so 4.5 s just covers it.
  // Change those waits and this number together.
  Routine ShowWinEffect() override { co_await Seconds(_forceWin ? 0.5f : 4.5f); }

  void ShowHint() override {
    if (_win) return;
    // The trash near the bed outranks every other hint until it is done. Then come the
    // preparations, and the remaining places only when all four of those are finished.
    if (listHint.Contains(ItemLevel48::TrashNearBed)) return ShowHintText("lv48_hint_cat_trash");
    ShowHintText(listHintStep.Empty() ? listHint.RandomHint("lv48_hint_cat_dog")
                                      : listHintStep.RandomHint());
  }

 private:
  // The cats

  Routine WaitForCat(Place* place) {
    // Readiness is tested first, so a cat dropped too early is not spent and the place goes on
    // waiting.
    co_await Until([=, this] { return IsReady(place->item) && CatDroppedOn(place->area); });
    LogFinishAction(place->step, StepType::Key_Step);
    Play(place->sound);
    PutCatToWork(place->cat);
    place->changes.Raise();
    // Must come before CheerGirlUp, which reads listHint to choose her mood: ticked off later, a
    // shoulder just treated would still look sore.
    listHint.TickOff(place->item);
    CheerGirlUp();
  }

  Routine WaitDogCatAreaDettect() {
    co_await Until([this] { return listHint.Empty() && CatDroppedOn(dogManCatArea); });
    LogFinishAction("dog_finish", StepType::Key_Step);
    // Set before the story plays, so that cats dropped during its waits are ignored.
    _win = true;
    dogAnim->Hide();
    PutCatToWork(dogManCat);
    co_await Seconds(2);
    manAnim->Show();
    Say(manDialog, "lv48_dialog_man", 4);
    co_await Seconds(1);
    Play(soundWhistle);
    co_await Seconds(0.6f);
    TakeTheCredit();
  }

  // These answer as they watch, and wake only to end, so that a still screen stays still.
  Routine TurnCatsAway(const Excuse* excuse) {
    co_await Until([excuse, this] {
      // Tested before the drop, so that she does not complain about an obstacle that has just
      // gone.
      if (!excuse->obstacle->IsActiveSelf()) return true;
      if (CatDroppedOn(excuse->area)) GirlSays(excuse->line);
      return false;
    });
  }

  Routine WaitForSleeperTouched() {
    co_await Until([this] {
      if (_win) return true;
      // With two cards left she still speaks; with one left, 1 > 1 fails and she stays silent.
      if (sleepers->isHold() && draggableCat->CardsLeft() > 1) GirlSays("lv48_dialog_asleep");
      return false;
    });
  }

  bool CatDroppedOn(Ref<Area> area) const { return !_win && draggableCat->DroppedOn(area); }

  // A place is ready once its step has left listHintStep, which FinishStep sees to. Items without
  // a case need no preparation.
  bool IsReady(ItemLevel48 item) const {
    switch (item) {
      case ItemLevel48::Wardrobe: return !listHintStep.Contains(StepHintLevel48::InteractWardrobe);
      case ItemLevel48::Mouse: return !listHintStep.Contains(StepHintLevel48::InteractCheese);
      case ItemLevel48::TrashBin: return !listHintStep.Contains(StepHintLevel48::InteractTrashCan);
      case ItemLevel48::Drone: return !listHintStep.Contains(StepHintLevel48::InteractDrone);
      default: return true;
    }
  }

  void PutCatToWork(Ref<Object> cat) {
    draggableCat->Spend();
    girlDialog->HideDialog();
    cat->Show();
    // Takes the sounds in turn: with three of them the indices run 0, 1, 2, 0. The list must not
    // be empty, as the remainder by zero is undefined.
    Play(listSound[indexSound++ % listSound.size()]);
  }

  // Getting places ready

  Routine WaitOpenWardrobe() {
    co_await Until([this] {
      const float x = wardrobeScroll->Position().x;
      // Reaching the limit is enough: with the right limit at 100, an x of 100 opens the wardrobe
      // and 99 does not.
      return wardrobeTouch->isDoubleTap() || x >= limitRightWardrobe->Position().x ||
             (x <= limitLeftWardrobe->Position().x && !_win);
    });
    FinishStep(StepHintLevel48::InteractWardrobe, "open_wardrobe");
    Open(wardrobeDoorAnim, clothersDirtyAnim, soundOpenWardrone);
  }

  Routine WaitCheeseDropDettect() {
    co_await Until([this] { return !_win && DroppedOn(cheeseDg, cheeseArea); });
    FinishStep(StepHintLevel48::InteractCheese, "drop_cheese");
    Play(soundMouseEat);
    cheeseDg->Hide();
    cheeseAnim->Show();
    mouseAnim->Show();
  }

  Routine WaitTrashDropDettect() {
    co_await Until([this] { return !_win && DroppedOn(trashDg, trashBinArea); });
    FinishStep(StepHintLevel48::InteractTrashCan, "drop_trash");
    trashCat->Hide();
    sweeperLeaves->Play();
    trashDg->Hide();
    trashBinNormal->Hide();
    trashBinFull->Show();
  }

  Routine WaitDroneStart() {
    co_await Until([this] { return !_win && DroppedOn(droneDg, startDroneArea); });
    FinishStep(StepHintLevel48::InteractDrone, "start_drone");
    droneDg->SetInteractable(false);
    Open(droneDg, drone, soundDrone);
  }

  void FinishStep(StepHintLevel48 step, std::string_view name) {
    LogFinishAction(name, StepType::Normal_Step);
    // This is what unlocks the matching place in IsReady, besides dropping the step's hint.
    listHintStep.TickOff(step);
    girlDialog->HideDialog();
  }

  // At rest the heap is part of the sweeper's animation; in the hand it is a picture of its own.
  void RegisterEventTrashDraggable() {
    trashDg->OnStartDrag.Add(this, [this] {
      trashDg->SetAlpha(1);
      sweeper->SetAnimation("quet_nha_ko_rac");
    });
    // Undoes both changes made at the start of the drag. Restoring only one would show the heap
    // twice or not at all.
    trashDg->OnReturnToStartPos.Add(this, [this] {
      trashDg->SetAlpha(0);
      sweeper->SetAnimation("quet_nha");
    });
  }

  // The woman

  void GirlSays(std::string_view line) { Say(girlDialog, line, 3); }

  void CheerGirlUp() {
    girl->SetAnimation("delighted", false);
    // The shoulder goes before the leg: with both untreated she shows the shoulder, with only the
    // leg left the leg, and with neither she is blissful.
    if (listHint.Contains(ItemLevel48::GirlShoulder))
      girl->AddAnimation("sore-shoulder");
    else
      girl->AddAnimation(listHint.Contains(ItemLevel48::GirlLeg) ? "sore-leg" : "bliss");
    if (listHint.Empty()) GirlSays("lv48_dialog_dog");
  }

  void TakeTheCredit() {
    girl->SetAnimation("boast");
    Say(girlDialog, "lv48_dialog_credit", 4);
    After(0.8f, [this] {
      Play(soundOutrage);
      // The figures are gathered when the 0.8 s are over, not when she starts to boast.
      for (const auto& figure : GetAllInChildren<SkeletalUIAnimationController>()) {
        if (figure->Tag() == "worker") figure->SetAnimation("glare", true, {}, {}, kFaceTrack);
      }
    });
  }

  static constexpr int kFaceTrack = 1;

  FIELD(Ref<CardStack>, draggableCat);
  FIELD(Ref<TouchableObject>, sleepers);
  // WaitForCat keeps pointers to these elements, as TurnCatsAway does to the excuses, so neither
  // vector may be resized after Initialize.
  FIELD(std::vector<Place>, places);
  FIELD(std::vector<Excuse>, excuses);

  FIELD(Ref<TouchableObject>, wardrobeTouch);
  FIELD(Ref<ScrollableObject>, wardrobeScroll);
  FIELD(Ref<Object>, limitLeftWardrobe);
  FIELD(Ref<Object>, limitRightWardrobe);
  FIELD(Ref<Object>, wardrobeDoorAnim);
  FIELD(Ref<Object>, clothersDirtyAnim);

  FIELD(Ref<DraggableObject>, cheeseDg);
  FIELD(Ref<Area>, cheeseArea);
  FIELD(Ref<Object>, cheeseAnim);
  FIELD(Ref<Object>, mouseAnim);

  FIELD(Ref<DraggableObject>, trashDg);
  FIELD(Ref<Area>, trashBinArea);
  FIELD(Ref<Object>, trashCat);
  FIELD(Ref<SkeletalUIAnimationController>, sweeper);
  FIELD(Ref<ParticleEffect>, sweeperLeaves);
  FIELD(Ref<Object>, trashBinNormal);
  FIELD(Ref<Object>, trashBinFull);

  FIELD(Ref<DraggableObject>, droneDg);
  FIELD(Ref<Area>, startDroneArea);
  FIELD(Ref<Object>, drone);

  FIELD(Ref<Area>, dogManCatArea);
  FIELD(Ref<Object>, dogAnim);
  FIELD(Ref<Object>, dogManCat);
  FIELD(Ref<Object>, manAnim);
  FIELD(Ref<LevelDialog>, manDialog);
  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(Ref<LevelDialog>, girlDialog);

  FIELD(Sound, SoundPickItem);
  FIELD(Sound, soundMouseEat);
  FIELD(Sound, soundOpenWardrone);
  FIELD(Sound, soundDrone);
  FIELD(Sound, soundWhistle);
  FIELD(Sound, soundOutrage);
  FIELD(std::vector<Sound>, listSound);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<Object>, catPile);
  FIELD(Refs<Object>, steppedLoops);

  ToDoList<ItemLevel48> listHint;
  // Serves as both the hints and the record of progress: a step still listed here has not been
  // done.
  ToDoList<StepHintLevel48> listHintStep{{StepHintLevel48::InteractWardrobe, "lv48_hint_wardrobe"},
                                         {StepHintLevel48::InteractCheese, "lv48_hint_cheese"},
                                         {StepHintLevel48::InteractTrashCan, "lv48_hint_trash"},
                                         {StepHintLevel48::InteractDrone, "lv48_hint_drone"}};
  size_t indexSound = 0;
};

REGISTER_COMPONENT(Level048);

}  // namespace quandrel::level048
