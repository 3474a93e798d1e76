// She is tangled in mom's knitting yarn, and mom keeps an eye on her: the wall clock counts ten
// seconds while mom looks away, then its alarm rings and mom looks at her. While mom looks away the
// player frees her, tidies up, feeds the mice and finally sets the garden alight so that mom runs
// out. Whatever is done while mom looks gives her away.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/label.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level091 {

constexpr float kFigureSteps = 10;       // a second, for the figures and for the mice and the clock
constexpr int kCountFrom = 10;           // seconds that mom looks away
constexpr float kWatchSeconds = 3.2f;    // that she looks at the girl
constexpr float kNeedleStep = 36;        // degrees a second
constexpr float kGuideReadSeconds = 40;  // the first guide closes by itself after that long

class Level091;

// A mouse that runs about the floor, takes the first food brought into its area and runs off with
// it.
class Level091_Mouse : public Component {
 public:
  using Foods = std::vector<std::pair<Ref<DraggableObject>, std::string>>;

  void Initialize(Level091* owner, const Foods& foods);
  bool IsRunningAway() const { return isRunningAway; }

 private:
  Routine WaitForFood(Ref<DraggableObject> food, std::string foodName);
  void Carry(Ref<DraggableObject> food);
  void MouseMove();
  void MouseRunAway();
  Tween Walk(const Refs<Object>& waypoints);

  FIELD(Ref<Object>, render);
  FIELD(Ref<Object>, foodContainer);
  FIELD(Refs<Object>, targets);
  FIELD(Refs<Object>, runAwayTargets);
  FIELD(Ref<Area>, area);
  FIELD(Sound, mouseSound);
  FIELD(Ref<Object>, squeak);
  FIELD(Refs<Object>, squeakAt);  // the legs that take it squeaking towards mom

  Level091* level = nullptr;
  Tween mouseMove;
  std::vector<RoutineHandle> foodWatchers;
  bool isRunningAway = false;
};

REGISTER_COMPONENT(Level091_Mouse);

class Level091 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    StartRoutine(StepFigures(kFigureSteps, [this, figures = ScaleEach(steppedFigures)](float s) {
      figures(s);
      std::erase_if(steppedTweens, [](const Tween& tween) { return !tween.IsActive(); });
      for (const Tween& tween : steppedTweens) tween.SetTimeScale(s);
    }));
    for (const Ref<DraggableObject>& food : {chocolate, jam, cream})
      food->OnStartDrag.Add(this, [this, food] { movedFoods.insert(food.Pointer()); });
    chocolate->OnStartDrag.Add(this, [this] { chocolateGlint->Hide(); });
    candle->OnStartDrag.Add(this, [this] { candleGlint->Hide(); });
    if (replay) StartGame();
  }

  // The guide opens once the level has started, so it never waits behind the scare's warning
  // with the clock held.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    if (replay) return;
    HoldForIntro();
    introRoutine = StartRoutine(Intro());
  }

  // A skip wins as things stand; a guide still open closes without starting the game.
  void ForceWin() override {
    Level::ForceWin();
    introRoutine.Stop();
    if (guidePaper->IsActiveSelf()) CloseGuide();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || _win; });
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    girlSeated->Hide();
    girlRunOutAnimation->Show();
    co_await Seconds(2);
    sounds.Play(winSound);
    burnGardenAnimation->Hide();
    winImage->SetAlpha(0);
    winImage->Show();
    Fade(winImage, 1, 0.2f);
    co_await Seconds(2);
  }

  Routine ShowLoseEffect() override {
    if (!caughtSaid) Say(momDialog, "lv91_dialog_time_up", 5);  // the clock ran out
    co_await Seconds(2);
    sounds.Play(jumpScareSound);
    loseImage->SetAlpha(0);
    loseImage->Show();
    Fade(loseImage, 1, 0.2f);
    co_await Seconds(2);
  }

  // The garden comes last: its hint shows only once every other task is done.
  void ShowHint() override {
    std::vector<std::string> candidates = hintKeys;
    if (candidates.size() > 1) std::erase(candidates, kBurnGardenHint);
    ShowHintText(candidates.empty() ? lastHintKey : Random::Pick(candidates));
  }

  void OnDeactivate() override { sounds.StopAll(); }

  bool IsMomLookingForward() const { return isMomLookingForward; }
  bool IsMomRunningOut() const { return isMomRunningOut; }
  bool Decided() const {
    return HasResult() || GameplayManager::Instance()->State == GameState::END;
  }

  // A food counts once, and only once the player has brought it out and it can be seen: a mouse
  // never takes one that another is carrying off, nor the jam still shut in its cabinet.
  bool CanBeTaken(Ref<DraggableObject> food) const {
    return !Decided() && food->IsActiveInHierarchy() && movedFoods.contains(food.Pointer()) &&
           !takenFoods.contains(food.Pointer());
  }

  void TakeFood(Ref<DraggableObject> food, const std::string& foodName) {
    takenFoods.insert(food.Pointer());
    food->SetInteractable(false);
    if (isMomLookingForward) return ActionFail(foodName + "_fail");
    sounds.Play(eatSound);
    if (TickOff("lv91_hint_" + foodName)) LogFinishAction(foodName, StepType::Key_Step);
  }

  // The mice squeak through the level, so that their sounds end with it.
  void PlaySound(const Sound& sound) { sounds.Play(sound); }

  // The mice and the clock step on the figures' few frames a second.
  Tween Stepped(Tween tween) {
    steppedTweens.push_back(tween);
    return tween;
  }

 private:
  static constexpr std::string_view kBurnGardenHint = "lv91_hint_burn_garden";

  // The guide

  Routine Intro() {
    co_await OpenGuide();
    for (float read = 0; read < kGuideReadSeconds && !closeGuidePopup->isTap();
         read += Time::Delta())
      co_await NextFrame();
    SoundManager::PlayButtonSound();
    closeGuidePopup->ResetState();
    CloseGuide();
    if (HasResult()) co_return;
    ResumeAfterIntro();
    StartGame();
  }

  Routine OpenGuide() {
    KillTweens(guidePaper);
    guidePaper->Show();
    co_await Fade(guidePaper, 1, 0.2f);
  }

  Tween CloseGuide() {
    KillTweens(guidePaper);
    return Fade(guidePaper, 0, 0.2f).OnComplete([this] { guidePaper->Hide(); });
  }

  Routine WaitForGuide() {
    while (!HasResult()) {
      co_await Until([this] { return paperOnWall->isTap(); });
      paperOnWall->ResetState();
      LogFinishAction("open_guide", StepType::Normal_Step);
      sounds.Play(interactSound);
      co_await OpenGuide();
      co_await Until([this] { return closeGuidePopup->isTap(); });
      closeGuidePopup->ResetState();
      SoundManager::PlayButtonSound();
      LogFinishAction("close_guide", StepType::Normal_Step);
      co_await CloseGuide();
      co_await Seconds(0.2f);
    }
  }

  void StartGame() {
    if (replay) GameplayManager::Instance()->StartCountDown();
    momLookingRoutine = StartRoutine(RotateHead());
    Watch(WaitForCutRope(), WaitForCleanFloor(), WaitForLockedCabinet(), WaitForCabinet(),
          WaitForGarden());
    const Level091_Mouse::Foods foods{{chocolate, "chocolate"}, {jam, "jam"}, {cream, "cream"}};
    for (const Ref<Level091_Mouse>& mouse : mouses) mouse->Initialize(this, foods);
    Watch(WaitForGuide());
    // Why the mice matter: their squeaks would turn mom round.
    Say(girlDialog, "lv91_dialog_mice", 4);
  }

  // The clock: ten seconds with mom looking away, the alarm, and her look.

  Routine RotateHead() {
    LookAway();
    const float startAngle = clockNeedle->LocalRotation();
    int count = kCountFrom;
    while (!Decided()) {
      co_await Seconds(1);
      if (Decided()) co_return;
      --count;
      timeCounter->SetText(std::to_string(count));
      Stepped(RotateLocal(clockNeedle, startAngle - kNeedleStep * count, 0.5f));
      if (count > 0) continue;
      co_await RingAndWatch();
      if (Decided()) co_return;
      count = kCountFrom;
      timeCounter->SetText(std::to_string(count));
      timeCounter->color = kWhite;
    }
  }

  Routine RingAndWatch() {
    timeCounter->color = kRed;
    if (!isMomRunningOut) Stepped(ScaleTo(noticeIcon, 1, 0.25f).SetEase(Ease::OutBack));
    co_await Seconds(0.25f);
    sounds.Play(alarmSound);
    clock->SetScale(1);
    Stepped(ScaleTo(clock, 0.05f, 0.2f)
                .SetRelative()
                .SetEase(Ease::OutBack)
                .SetLoops(16, LoopType::Yoyo));
    for (const Ref<Object>& bell : clockBells) {
      bell->SetLocalRotation(0);
      Stepped(RotateLocal(bell, 5, 0.1f)
                  .SetRelative()
                  .SetEase(Ease::OutBack)
                  .SetLoops(32, LoopType::Yoyo));
    }
    co_await Seconds(0.25f);
    isMomLookingForward = true;
    if (!isMomRunningOut) ShowMomLooking(true);
    co_await Seconds(kWatchSeconds);
    noticeIcon->SetScale(0);
    LookAway();
  }

  void LookAway() {
    isMomLookingForward = false;
    if (!isMomRunningOut) ShowMomLooking(false);
  }

  void ShowMomLooking(bool looking) {
    headLookBackward->SetActive(!looking);
    headLookForward->SetActive(looking);
  }

  void ActionFail(std::string_view step) {
    _lose = true;
    momLookingRoutine.Stop();
    LogFinishAction(step, StepType::Wrong_Step);
    sounds.Play(mysterySound);
    noticeIcon->SetScale(0);
    ShowMomLooking(true);
    // She turns to what she has caught her at, and says so.
    caughtSaid = true;
    Say(momDialog, step == "run_fail" ? "lv91_dialog_lose" : "lv91_dialog_caught", 5);
  }

  // Uses the thing up, and tells whether mom saw it.
  bool Caught(std::string_view failStep, Ref<DraggableObject> heldUp = {}) {
    if (!isMomLookingForward) return false;
    ActionFail(std::string(failStep) + "_fail");
    if (heldUp) ShowCaughtWith(heldUp);
    return true;
  }

  // What she was caught with stays in her hand's place, for the catch to show what she was at.
  static void ShowCaughtWith(Ref<DraggableObject> thing) {
    thing->SetInteractable(false);
    thing->Show();
  }

  bool TickOff(const std::string& key) {
    const auto found = std::ranges::find(hintKeys, key);
    if (found == hintKeys.end()) return false;
    hintKeys.erase(found);
    return true;
  }

  static bool Tapped(Ref<TouchableObject> touch) { return touch->isDoubleTap() || touch->isDrag(); }

  // The tasks

  Routine WaitForCutRope() {
    co_await Until([this] { return !HasResult() && HeldOver(scissors, ropeArea); });
    scissors->Hide();
    if (Caught("cut_rope", scissors)) co_return;
    LogFinishAction("cut_rope", StepType::Key_Step);
    TickOff("lv91_hint_cut_rope");
    sounds.Play(interactSound);
    sounds.Play(snipSound);
    yarnOnGirl->Hide();
    girlTied->Hide();
    girlFree->Show();
    cutRopeAnimation->Show();
    co_await Seconds(1.2f);
    if (HasResult()) co_return;
    runButton->Show();
    // The button looks like the way out at once; she says what it waits for.
    Say(girlDialog, "lv91_dialog_not_yet", 3);
    co_await Until([this] { return !HasResult() && runButton->isTap(); });
    runButton->SetInteractable(false);
    SoundManager::PlayButtonSound();
    if (!isMomRunningOut) {
      girlSeated->Hide();
      girlCaughtAtDoor->Show();
      // Mom's line carries the loss; hers would read as being held back.
      girlDialog->HideDialog();
      co_return ActionFail("run_fail");
    }
    LogFinishAction("click_button_run", StepType::Key_Step);
    _win = true;
  }

  Routine WaitForCleanFloor() {
    co_await Until([this] { return !HasResult() && HeldOver(broom, rubbishArea); });
    broom->Hide();
    if (Caught("clean_floor", broom)) co_return;
    LogFinishAction("clean_floor", StepType::Key_Step);
    TickOff("lv91_hint_clean_floor");
    sounds.Play(interactSound);
    sounds.Play(sweepSound);
    rubbish->Hide();
    yarnBall->Hide();
    cleanFloorAnimation->Show();
  }

  Routine WaitForCabinet() {
    co_await Until([this] { return !HasResult() && Tapped(cabinet); });
    cabinet->Hide();
    leftCabinetOpen->Show();
    jam->Show();
    sounds.Play(openCabinetSound);
    if (Caught("open_left_cabinet")) co_return;
    LogFinishAction("open_left_cabinet", StepType::Normal_Step);
  }

  Routine WaitForLockedCabinet() {
    co_await Until([this] { return !HasResult() && HeldOver(key, lockArea); });
    key->Hide();
    unlockCabinetAnimation->Show();
    if (Caught("unlock_by_key", key)) co_return;
    LogFinishAction("unlock_by_key", StepType::Normal_Step);
    sounds.Play(unlockSound);
    co_await Seconds(1.2f);
    if (HasResult()) co_return;
    lockedCabinet->Hide();
    unlockedCabinet->Show();
    co_await Until([this] { return !HasResult() && Tapped(unlockedCabinet); });
    unlockedCabinet->Hide();
    rightCabinetOpen->Show();
    cream->Show();
    sounds.Play(openCabinetSound);
    if (Caught("open_right_cabinet")) co_return;
    LogFinishAction("open_right_cabinet", StepType::Normal_Step);
  }

  Routine WaitForGarden() {
    co_await Until([this] { return !HasResult() && Tapped(window); });
    window->Hide();
    openWindow->Show();
    sounds.Play(openWindowSound);
    if (Caught("open_window")) co_return;
    LogFinishAction("open_window", StepType::Normal_Step);
    // The way to get mom out, said before it is needed.
    Say(girlDialog, "lv91_dialog_roses", 4);
    co_await Until([this] { return HasResult() || hintKeys.size() == 1; });
    if (HasResult()) co_return;
    if (!candle->IsDragging()) candleGlint->Show();
    co_await Until([this] { return !HasResult() && HeldOver(candle, gardenArea); });
    candleGlint->Hide();
    candle->Hide();
    burnGardenAnimation->Show();
    sounds.Play(burnSound);
    if (Caught("burn_garden", candle)) co_return;
    LogFinishAction("burn_garden", StepType::Key_Step);
    TickOff(std::string(kBurnGardenHint));
    isMomRunningOut = true;
    headLookBackward->Hide();
    headLookForward->Hide();
    momAlarmed->Show();
    momAwayFigure->SetAnimation(momStartle, false);
    Say(momDialog, "lv91_dialog_garden", 1);
    sounds.Play(ohNoSound);
    co_await Seconds(1);
    if (HasResult()) co_return;
    momAlarmed->Hide();
    noticeIcon->SetScale(0);
    momRunOutAnimation->Show();
    UnlockRunButton();
  }

  // The way out opens: the button turns green and beats until it is tapped.
  void UnlockRunButton() {
    runWaiting->Hide();
    runPadlock->Hide();
    Stepped(
        ScaleTo(runFace, 1.35f, 0.4f).SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo));
  }

  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<Object>, winImage);
  FIELD(Ref<Object>, loseImage);
  FIELD(Ref<Object>, guidePaper);
  FIELD(Ref<LevelDialog>, momDialog);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<Object>, chocolateGlint);
  FIELD(Ref<Object>, candleGlint);
  FIELD(Refs<Level091_Mouse>, mouses);

  FIELD(Ref<Object>, girlSeated);
  FIELD(Ref<Object>, yarnOnGirl);
  FIELD(Ref<Object>, girlTied);
  FIELD(Ref<Object>, girlFree);
  FIELD(Ref<Object>, rubbish);
  FIELD(Ref<Object>, yarnBall);  // left lying with the mess, it goes with it
  FIELD(Ref<Object>, openWindow);
  FIELD(Ref<Object>, cutRopeAnimation);
  FIELD(Ref<Object>, headLookBackward);
  FIELD(Ref<Object>, momAlarmed);
  FIELD(Ref<SkeletalUIAnimationController>, momAwayFigure);
  FIELD(std::string, momStartle);
  FIELD(Ref<Object>, headLookForward);
  FIELD(Ref<Object>, cleanFloorAnimation);
  FIELD(Ref<Object>, lockedCabinet);
  FIELD(Ref<Object>, leftCabinetOpen);
  FIELD(Ref<Object>, rightCabinetOpen);
  FIELD(Ref<Object>, unlockCabinetAnimation);
  FIELD(Ref<Object>, burnGardenAnimation);
  FIELD(Ref<Object>, momRunOutAnimation);
  FIELD(Ref<Object>, girlRunOutAnimation);
  FIELD(Ref<Object>, girlCaughtAtDoor);
  FIELD(Ref<Object>, runWaiting);
  FIELD(Ref<Object>, runPadlock);
  FIELD(Ref<Object>, runFace);

  FIELD(Ref<Object>, clockNeedle);
  FIELD(Ref<Object>, noticeIcon);
  FIELD(Ref<Object>, clock);
  FIELD(Refs<Object>, clockBells);
  FIELD(Ref<Label>, timeCounter);

  FIELD(Ref<Area>, gardenArea);
  FIELD(Ref<Area>, rubbishArea);
  FIELD(Ref<Area>, lockArea);
  FIELD(Ref<Area>, ropeArea);

  FIELD(Ref<DraggableObject>, candle);
  FIELD(Ref<DraggableObject>, cream);
  FIELD(Ref<DraggableObject>, jam);
  FIELD(Ref<DraggableObject>, scissors);
  FIELD(Ref<DraggableObject>, chocolate);
  FIELD(Ref<DraggableObject>, broom);
  FIELD(Ref<DraggableObject>, key);

  FIELD(Ref<TouchableObject>, cabinet);
  FIELD(Ref<TouchableObject>, unlockedCabinet);
  FIELD(Ref<TouchableObject>, paperOnWall);
  FIELD(Ref<TouchableObject>, window);
  FIELD(Ref<TouchableObject>, runButton);
  FIELD(Ref<TouchableObject>, closeGuidePopup);

  FIELD(Sound, interactSound);
  FIELD(Sound, mysterySound);
  FIELD(Sound, openCabinetSound);
  FIELD(Sound, burnSound);
  FIELD(Sound, openWindowSound);
  FIELD(Sound, alarmSound);
  FIELD(Sound, ohNoSound);
  FIELD(Sound, jumpScareSound);
  FIELD(Sound, snipSound);
  FIELD(Sound, sweepSound);
  FIELD(Sound, unlockSound);
  FIELD(Sound, eatSound);
  FIELD(Sound, winSound);

  // Also the tasks still to do: the candle waits until the garden is the last of them.
  std::vector<std::string> hintKeys{"lv91_hint_chocolate",   "lv91_hint_jam",
                                    "lv91_hint_cream",       "lv91_hint_cut_rope",
                                    "lv91_hint_clean_floor", std::string(kBurnGardenHint)};
  std::string lastHintKey = "lv91_hint_default";
  bool isMomLookingForward = false;
  bool isMomRunningOut = false;
  bool caughtSaid = false;
  RoutineHandle momLookingRoutine;
  RoutineHandle introRoutine;
  std::set<const DraggableObject*> movedFoods;
  std::set<const DraggableObject*> takenFoods;
  std::vector<Tween> steppedTweens;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level091);

// The mouse

void Level091_Mouse::Initialize(Level091* owner, const Foods& foods) {
  level = owner;
  MouseMove();
  for (const auto& [food, name] : foods)
    foodWatchers.push_back(StartRoutine(WaitForFood(food, name)));
}

Routine Level091_Mouse::WaitForFood(Ref<DraggableObject> food, std::string foodName) {
  co_await Until(
      [this, food] { return level->CanBeTaken(food) && area->ContainsPoint(food->Position()); });
  level->TakeFood(food, foodName);
  Carry(food);
  for (RoutineHandle& watcher : foodWatchers) watcher.Stop();
}

void Level091_Mouse::Carry(Ref<DraggableObject> food) {
  food->SetParent(foodContainer);
  MoveLocal(food, {}, 0.2f).SetEase(Ease::InOutSine);
  ScaleTo(food, 1, 0.2f).SetEase(Ease::InOutSine);
  RotateLocal(food, 0, 0.2f).SetEase(Ease::InOutSine);
  MouseRunAway();
}

void Level091_Mouse::MouseMove() { mouseMove = level->Stepped(Walk(targets).SetLoops(kEndless)); }

void Level091_Mouse::MouseRunAway() {
  if (std::exchange(isRunningAway, true)) return;
  level->PlaySound(mouseSound);
  squeak->Hide();
  mouseMove.Kill();
  mouseMove =
      level->Stepped(Walk(runAwayTargets).OnComplete([this] { GetObject().SetActive(false); }));
}

// Each leg turns the mouse its way at once and takes it there in about two seconds.
Tween Level091_Mouse::Walk(const Refs<Object>& waypoints) {
  Tween walk = Sequence().SetTarget(this);
  for (const Ref<Object>& waypoint : waypoints) {
    const bool squeaks = std::ranges::find(squeakAt, waypoint) != squeakAt.end();
    walk.AppendCallback([this, waypoint, squeaks] {
      render->SetScale(waypoint->Scale());
      squeak->SetActive(squeaks);
    });
    walk.Append(
        Move(this, waypoint->Position(), Random::Float(1.8f, 2.2f)).SetEase(Ease::InOutSine));
    walk.Join(RotateLocal(this, waypoint->LocalRotation(), 0.1f));
  }
  return walk;
}

}  // namespace quandrel::level091
