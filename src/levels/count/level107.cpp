// A burglar has hidden what he stole all over the flat he was caught in, and stands by looking
// innocent while the officer searches it. A few things lie in plain sight; the rest are under the
// blanket, behind the curtain, down the cellar hatch under the rug, behind the cupboard on the wall
// and behind the food in the fridge. His face gives each find away.
#include <algorithm>
#include <map>

#include "components/level_dialog.h"
#include "levels/count/find_records.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/hidden_object_level.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/sliding_cover.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::level107 {

NAMED_ENUM(StepLevel107, FridgeStep, WindowStep, BlanketStep, CarpetStep, BasementStep,
           OpenCabinetStep, MoveCabinetStep);

constexpr int kFridgeFoods = 3;
constexpr float kFigureSteps = 6;
constexpr int kHurryAt = 30;  // seconds left on the clock
// How far the pushed cupboard goes: up to the foot of the bed, and no further.
constexpr float kCupboardSlide = -80;
// An open door seen edge on, as a share of its width.
constexpr float kOpenDoorEdge = 0.12f;

class Level107 : public HiddenObjectLevel {
 public:
  void Initialize() override {
    HiddenObjectLevel::Initialize();
    Refs<ObjectTappable> targets;
    for (const Ref<ObjectTappable>& target : objectTapLevell107s) {
      // A target listed twice is found only once, and the search would never end.
      if (std::ranges::find(targets, target) != targets.end()) {
        LogError("{} is listed twice among the targets", target->Name());
        continue;
      }
      targets.push_back(target);
      Seek(target);
      ++_hiddenOfKind[KindOf(target)];
    }
    _targetCount = static_cast<int>(targets.size());
    ShowFoundCount();
    // A kind that nothing belongs to would be hinted at for ever.
    for (const auto& entry : std::vector(itemLevelHints.Entries())) {
      if (_hiddenOfKind[entry.step] == 0) itemLevelHints.TickOff(entry.step);
    }
    Watch(WaitInteractBed(), WaitInteractWindow(), WaitInteractCarpet(), WaitInteractCabinetDoor(),
          WaitInteractFrigdeTop(), WaitInteractFrigdeBottom());
    // Only the clock can lose the search: the officer says so while there is time to hurry.
    Watch(WarnWhenTimeRunsLow(
        kHurryAt, [this] { return AllFound(); },
        [this] { Say(officerVoice, "lv107_dialog_hurry", 4); }));
    StartRoutine(StepFigures(kFigureSteps, [this](float scale) {
      for (const Ref<SkeletalUIAnimationController>& figure : figures) figure->SetTimeScale(scale);
    }));
  }

  void OnDeactivate() override { sounds.StopAll(); }

  void ShowHint() override {
    if (AllFound()) return;
    if (!stepLevelHints.Empty()) {
      const auto& next = stepLevelHints.Entries().front();
      const TextParams fridgeCount = next.step == StepLevel107::FridgeStep
                                         ? MakeTextParams(_countFrigdeStep, kFridgeFoods)
                                         : TextParams{};
      ShowHintWith(next.hintKey, fridgeCount);
    } else if (!itemLevelHints.Empty()) {
      ShowHintWith(itemLevelHints.FirstHint(), {});
    }
  }

  // The officer and the burglar fight it out in a cloud, and he comes out of it in handcuffs.
  Routine ShowWinEffect() override {
    sounds.Play(huhManSfx);
    boyFace->Get<SkeletalUIAnimationController>()->SetAnimation("startle", false);
    co_await Seconds(1.5f);
    for (const Ref<Object>& side : {boyCanvas, policeCanvas})
      Fade(side, 0, 0.2f).SetEase(Ease::Linear);
    sounds.Play(combatSfx);
    handCuffs->Hide();
    for (int blow = 0; blow < 14; ++blow) {
      co_await Seconds(0.1f);
      fxHit1->Show();
      fxHit2->Hide();
      co_await Seconds(0.1f);
      fxHit1->Hide();
      fxHit2->Show();
    }
    for (const Ref<Object>& cloud : {fxHitCanvas1, fxHitCanvas2})
      Fade(cloud, 0, 0.5f).SetEase(Ease::Linear);
    for (const Ref<Object>& side : {policeCanvas, boyLoseCanvas})
      Fade(side, 1, 0.5f).SetEase(Ease::Linear);
    officer->SetAnimation("proud");
    co_await Seconds(0.5f);
    sounds.Play(yesGirlSfx);
    // Long enough to see him led off in handcuffs before the result covers the room.
    co_await Seconds(1.8f);
  }
  Routine ShowLoseEffect() override { co_await Seconds(0.5f); }

 private:
  using Cover = Ref<SlidingCover>;

  HintLevel107 KindOf(Ref<ObjectTappable> target) const {
    return target->Get<ItemLevel107>()->itemType;
  }

  void ShowHintWith(std::string_view key, TextParams params) {
    _popupHint->Init(TextKey(key), {}, true, std::move(params));
    _popupHint->Show();
  }

  // Finds

  void OnTargetObjFound(Ref<ObjectTappable> target) override {
    TakeNextCard()->Initialize(_contentTransform, target->TargetRect(), target->TargetSprite(),
                               target->IsSeparateObj());
    // Its card takes it out of the room, so nothing is left behind to look like a second one.
    target->Hide();
    // A kind's hint stays while any target of that kind is still hidden.
    if (--_hiddenOfKind[KindOf(target)] == 0) itemLevelHints.TickOff(KindOf(target));
    faceRoutine.Stop();
    faceRoutine = StartRoutine(ChangeFace());
    ++_foundTargetCount;
    LogFinishAction(SnakeCaseStep(target->Name()), StepType::Key_Step);
    sounds.Play(soundCorrect);
    ShowFoundCount();
  }

  Routine ChangeFace() {
    boyFace->ApplySkin({"face-scared"});
    co_await Seconds(1);
    boyFace->ApplySkin({});
  }

  // Openings

  bool CanInteract() const { return !AllFound(); }

  Routine Opened(Cover cover, std::string step) {
    co_await Until([this, cover] { return CanInteract() && cover->IsWorked(); });
    LogFinishAction(step, StepType::Normal_Step);
    cover->Hide();
  }

  Routine WaitInteractBed() {
    co_await Opened(bedScroll, "open_blaket");
    stepLevelHints.TickOff(StepLevel107::BlanketStep);
    sounds.Play(blanketSfx);
    blacketBed->Hide();
    itemUnderBed->Show();
  }

  Routine WaitInteractWindow() {
    co_await Opened(windowScroll, "open_window");
    stepLevelHints.TickOff(StepLevel107::WindowStep);
    sounds.Play(windowSfx);
    curtainClose->Hide();
    curtainOpen->Show();
    itemUnderWindow->Show();
  }

  Routine WaitInteractCarpet() {
    co_await Opened(carpetScroll, "open_carpet");
    stepLevelHints.TickOff(StepLevel107::CarpetStep);
    sounds.Play(carpetSfx);
    MoveLocal(carpet, {1000, 0}, 0.5f).SetRelative().SetEase(Ease::Linear);
    basementScroll->Show();
    StartRoutine(WaitInteractBasement());
  }

  Routine WaitInteractBasement() {
    co_await Opened(basementScroll, "open_basement");
    stepLevelHints.TickOff(StepLevel107::BasementStep);
    sounds.Play(ironDoorSfx);
    basementClose->Hide();
    basementOpen->Show();
    itemUnderCarpet->Show();
  }

  Routine WaitInteractCabinetDoor() {
    co_await Opened(cabinetDoorScroll, "open_cabinet_door");
    stepLevelHints.TickOff(StepLevel107::OpenCabinetStep);
    sounds.Play(cabinetDoorSfx);
    // The shut front gives way to the open cupboard, rather than vanishing at once.
    Fade(cabinetDoor, 0, 0.25f).SetEase(Ease::Linear).OnComplete([door = cabinetDoor] {
      door->Hide();
    });
    cabinetScroll->Show();
    StartRoutine(WaitInteractCabinet());
  }

  Routine WaitInteractCabinet() {
    const Vec2 against = cabinet->LocalPosition();
    RoutineHandle give = StartRoutine(FollowPush(cabinetScroll->scroll, cabinet));
    co_await Opened(cabinetScroll, "move_cabinet");
    give.Stop();
    stepLevelHints.TickOff(StepLevel107::MoveCabinetStep);
    sounds.Play(cabinetSfx);
    MoveLocal(cabinet, against + Vec2{kCupboardSlide, 0}, 1).SetEase(Ease::Linear);
    itemUnderCabinet->Show();
  }

  // A door turns on its hinge until only its edge shows.
  void SwingOpen(Ref<Object> door) { ScaleX(door, kOpenDoorEdge, 0.3f).SetEase(Ease::OutQuart); }

  // The empty cupboard gives under a push, so the player sees that it can be moved.
  Routine FollowPush(Ref<ScrollableObject> scroll, Ref<Object> picture) {
    const Vec2 pictureAt = picture->LocalPosition();
    const float scrollAt = scroll->LocalPosition().x;
    for (;;) {
      picture->SetLocalPosition({pictureAt.x + scroll->LocalPosition().x - scrollAt, pictureAt.y});
      co_await NextFrame();
    }
  }

  Routine WaitInteractFrigdeTop() {
    co_await Opened(fridgeDoorTopScroll, "open_frigde_door_top");
    sounds.Play(fridgeSfx);
    SwingOpen(fridgeDoorTop);
    fridgeFood1Scroll->Show();
    fridgeFood2Scroll->Show();
    StartRoutine(WaitInteractFrigdeFood(fridgeFood1Scroll, fridgeFood1, itemUnderFirdge1,
                                        "open_frigde_food1"));
    StartRoutine(WaitInteractFrigdeFood(fridgeFood2Scroll, fridgeFood2, itemUnderFirdge2,
                                        "open_frigde_food2"));
  }

  Routine WaitInteractFrigdeBottom() {
    co_await Opened(fridgeDoorBottomScroll, "open_frigde_door_Bottom");
    sounds.Play(fridgeSfx);
    fridgeFood3Scroll->Show();
    SwingOpen(fridgeDoorBottom);
    StartRoutine(WaitInteractFrigdeFood(fridgeFood3Scroll, fridgeFood3, itemUnderFirdge3,
                                        "open_frigde_food3"));
  }

  // The fridge is done when all three foods have been pushed aside.
  Routine WaitInteractFrigdeFood(Cover scroll, Ref<Object> food, Ref<ObjectTappable> item,
                                 std::string step) {
    co_await Opened(scroll, std::move(step));
    sounds.Play(fridgeFoodSfx);
    food->Hide();
    item->Show();
    if (++_countFrigdeStep == kFridgeFoods) stepLevelHints.TickOff(StepLevel107::FridgeStep);
  }

  FIELD(Refs<ObjectTappable>, objectTapLevell107s);
  FIELD(Ref<Object>, _contentTransform);
  FIELD(Ref<ObjectTappable>, itemUnderBed);
  FIELD(Ref<ObjectTappable>, itemUnderWindow);
  FIELD(Ref<ObjectTappable>, itemUnderCarpet);
  FIELD(Ref<ObjectTappable>, itemUnderCabinet);
  FIELD(Ref<ObjectTappable>, itemUnderFirdge1);
  FIELD(Ref<ObjectTappable>, itemUnderFirdge2);
  FIELD(Ref<ObjectTappable>, itemUnderFirdge3);
  FIELD(Ref<MixAndMatchGraphic>, boyFace);
  FIELD(Ref<SkeletalUIAnimationController>, officer);
  FIELD(Refs<SkeletalUIAnimationController>, figures);
  FIELD(Ref<LevelDialog>, officerVoice);

  FIELD(Cover, bedScroll);
  FIELD(Cover, windowScroll);
  FIELD(Cover, carpetScroll);
  FIELD(Cover, basementScroll);
  FIELD(Cover, cabinetDoorScroll);
  FIELD(Cover, cabinetScroll);
  FIELD(Cover, fridgeDoorTopScroll);
  FIELD(Cover, fridgeDoorBottomScroll);
  FIELD(Cover, fridgeFood1Scroll);
  FIELD(Cover, fridgeFood2Scroll);
  FIELD(Cover, fridgeFood3Scroll);

  FIELD(Ref<Object>, blacketBed);
  FIELD(Ref<Object>, curtainClose);
  FIELD(Ref<Object>, curtainOpen);
  FIELD(Ref<Object>, carpet);
  FIELD(Ref<Object>, basementClose);
  FIELD(Ref<Object>, basementOpen);
  FIELD(Ref<Object>, cabinetDoor);
  FIELD(Ref<Object>, cabinet);
  FIELD(Ref<Object>, fridgeDoorTop);
  FIELD(Ref<Object>, fridgeDoorBottom);
  FIELD(Ref<Object>, fridgeFood1);
  FIELD(Ref<Object>, fridgeFood2);
  FIELD(Ref<Object>, fridgeFood3);

  FIELD(Ref<Object>, boyCanvas);
  FIELD(Ref<Object>, policeCanvas);
  FIELD(Ref<Object>, boyLoseCanvas);
  FIELD(Ref<Object>, fxHitCanvas1);
  FIELD(Ref<Object>, fxHitCanvas2);
  FIELD(Ref<Object>, fxHit1);
  FIELD(Ref<Object>, fxHit2);
  FIELD(Ref<Object>, handCuffs);

  FIELD(Sound, soundCorrect);
  FIELD(Sound, blanketSfx);
  FIELD(Sound, windowSfx);
  FIELD(Sound, carpetSfx);
  FIELD(Sound, ironDoorSfx);
  FIELD(Sound, cabinetDoorSfx);
  FIELD(Sound, cabinetSfx);
  FIELD(Sound, fridgeSfx);
  FIELD(Sound, fridgeFoodSfx);
  FIELD(Sound, huhManSfx);
  FIELD(Sound, combatSfx);
  FIELD(Sound, yesGirlSfx);

  // What is still to open comes first, in this order, then the kinds of thing still hidden.
  ToDoList<StepLevel107> stepLevelHints{
      {StepLevel107::FridgeStep, "lv107_hint_fridge_step"},
      {StepLevel107::WindowStep, "lv107_hint_window_step"},
      {StepLevel107::BlanketStep, "lv107_hint_blanket_step"},
      {StepLevel107::CarpetStep, "lv107_hint_carpet_step"},
      {StepLevel107::BasementStep, "lv107_hint_basement_step"},
      {StepLevel107::OpenCabinetStep, "lv107_hint_cabinet_step"},
      {StepLevel107::MoveCabinetStep, "lv107_hint_move_fridge_step"}};
  ToDoList<HintLevel107> itemLevelHints{{HintLevel107::Window, "lv107_hint_window"},
                                        {HintLevel107::Bed, "lv107_hint_bed"},
                                        {HintLevel107::Carpet, "lv107_hint_carpet"},
                                        {HintLevel107::Wall, "lv107_hint_wall"},
                                        {HintLevel107::Fridge, "lv107_hint_fridge"}};
  std::map<HintLevel107, int> _hiddenOfKind;
  int _countFrigdeStep = 0;
  RoutineHandle faceRoutine;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level107);

}  // namespace quandrel::level107
