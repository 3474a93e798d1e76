// A killer peers in through a barred window from the yard while a girl crawls along the floor below
// it to the door. Six things of the room hung on the bars, then the curtain, hide her all the way
// out; the pet mouse squeaks and the trash can clatters, and either tells him where she is.
#include <optional>

#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/progress_bar.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level063 {

NAMED_ENUM(ItemLevel063, Locker, Poster, Stannde, Towel, Tree, BathRobe, Mouse);
using enum ItemLevel063;

constexpr int kThingsToHang = 6;
constexpr int kStepsToWin = kThingsToHang + 1;  // and the curtain
constexpr float kCrawlStep = -130, kCrawlOutSeconds = 1.5f;
constexpr float kFirstRattle = 4.5f;  // just after her opening line
constexpr int kCanWarnings = 1;       // she names the rattling can once; after that it only rattles
constexpr float kCurtainDrawnX = -500;

// A picture of one thing as it hangs on the bars. Its object starts hidden.
class ItemSaveLevel063 : public Component {
 public:
  FIELD(ItemLevel063, itemLevel063);
  FIELD(float, xRect);  // its width along the row
  FIELD(float, yRect);  // its height in the row
};

constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move

class Level063 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The killer, the mouse and the girl move on the same few frames.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    trashcanDg->OnStartDrag.Add(this, [this] { OnMoveTrashCan(); });
    WarnOnPickUp(this, mouseDg, dialog, "lv63_dialog_mouse");
    canInteract = true;
    Watch(WaitOpenLocker(), WaitInteractBag(), WaitCompleteStepItemLocker(),
          WaitForThing(towelDg, Towel, "towel", &useTowel),
          WaitForThing(bathRobeDg, BathRobe, "bathrobe", &useBathrope),
          WaitForThing(standeeDg, Stannde, "standee"), WaitForThing(treeDg, Tree, "tree"),
          WaitForThing(posterDg, Poster, "poster"), WaitForThing(lockerDg, Locker, "locker"),
          WaitInteractCurtain(), WaitInteractMouse(), PeerNowAndThen(), NudgeNowAndThen());
    Say(dialog, "lv63_dialog_quiet", 4);
  }

  void OnDeactivate() override { sounds.StopAll(); }

  void ShowHint() override { ShowHintText(HintKey()); }

  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
  }

  Routine WaitForWin() override {
    co_await Until([this] { return stepItemFinish == kStepsToWin || _forceWin; });
    _win = true;
    canInteract = false;
  }

  Routine WaitForLose() override {
    co_await Level::WaitForLose();
    canInteract = false;
  }

  // Won by play, she is seen out of the door and him left scratching his head before the result.
  Routine ShowWinEffect() override {
    if (!_forceWin) {
      co_await Until([this] { return girlOut; });
      killerShadow->SetAnimation("fooled", true);
    }
    Play(winSfx);
    co_await Seconds(2);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(1);
    Play(killerSfx);
    eyeKillerCanvasGroup->Show();
    Fade(eyeKillerCanvasGroup, 1, 0.4f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    co_await Seconds(1.5f);
    containerBloodhand->Show();
    Play(screamSfx);
    co_await Seconds(1);
    Play(hahaSfx);
    bloodHandLeft->Show();
    ScaleTo(bloodHandLeft, 1, 0.3f).SetEase(Ease::InSine).OnComplete([this] {
      Play(handSfx);
      bloodHantRight->Show();
      ScaleTo(bloodHantRight, 1, 0.3f).SetEase(Ease::InSine).OnComplete([this] { Play(handSfx); });
    });
    co_await Seconds(1);
  }

  // Which hint the button shows now; empty once the level is decided.
  std::string_view HintKey() const {
    if (stepItemFinish == kStepsToWin || HasResult()) return {};
    if (!openBag) return "lv63_step_bag";
    if (!openLocker) return "lv63_step_key";
    if (!useTowel) return "lv63_step_towel";
    if (!useBathrope) return "lv63_step_bathrope";
    // With every thing up but the curtain still open, or an entry missing, the curtain is next.
    if (stepItemFinish == kThingsToHang || itemLevelHints.empty()) return "lv63_hint_curtain";
    return Random::Pick(itemLevelHints).hintName;
  }

 private:
  struct Hint {
    ItemLevel063 itemType;
    std::string_view hintName;
  };

  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }

  bool DroppedOnBars(Ref<DraggableObject> item) const {
    return canInteract && DroppedOn(item, ironBarArea);
  }

  Routine WaitInteractBag() {
    co_await Until([this] {
      return !HasResult() && DoubleTappedOrSlid(bagTouch, bagScroll, bagLeftLimit, bagRightLimit);
    });
    LogFinishAction("open_bag", StepType::Normal_Step);
    Play(openSfx);
    bagTouch->Hide();
    openBag = true;
    bagOpen->Show();
    bagClose->Hide();
    keyDg->Show();
  }

  Routine WaitOpenLocker() {
    co_await Until([this] { return canInteract && DroppedOn(keyDg, lockerArea); });
    LogFinishAction("open_locker", StepType::Normal_Step);
    openLocker = true;
    Play(openLockerSfx);
    keyDg->Hide();
    lockerClose->Hide();
    lockerOpen->Show();
    towelDg->Show();
    bathRobeDg->Show();
  }

  Routine WaitCompleteStepItemLocker() {
    co_await Until([this] { return stepItemLocker == 2 && canInteract; });
    lockerDg->Show();
    locker->Hide();
  }

  // One of the six things, let go over the bars.
  Routine WaitForThing(Ref<DraggableObject> item, ItemLevel063 type, std::string_view step,
                       bool* used = nullptr) {
    co_await Until([this, item] { return DroppedOnBars(item); });
    LogFinishAction(step, StepType::Key_Step);
    Play(interactSfx);
    SetupItem(type);
    item->Hide();
    ActiveCrawlGirl();
    if (used) {
      ++stepItemLocker;
      *used = true;
    }
  }

  // Only once all six hang there is the curtain within reach, and only then does it count.
  Routine WaitInteractCurtain() {
    co_await Until([this] {
      return stepItemFinish == kThingsToHang && !HasResult() &&
             DoubleTappedOrSlid(curtainTouch, curtainScroll, curtanLeftLimit, curtainRightLimit);
    });
    trashcanDg->SetInteractable(false);
    mouseDg->SetInteractable(false);
    LogFinishAction("curtain", StepType::Key_Step);
    ++stepItemFinish;
    processBar->ShowDone(++barSteps, kStepsToWin);
    Play(curtainSfx);
    curtainTouch->Hide();
    curtain->Show();
    curtainOld->Hide();
    MoveAnchoredX(curtain, kCurtainDrawnX, 1).SetEase(Ease::Linear);
    co_await Seconds(1);
    killerShadow->Show();
    Play(interactSfx);
    ActiveCrawlGirl();
  }

  Routine WaitInteractMouse() {
    co_await Until([this] { return DroppedOnBars(mouseDg); });
    LogFinishAction("mouse", StepType::Wrong_Step);
    mouseDg->Hide();
    Play(mouseSfx);
    if (const Ref<ItemSaveLevel063> entry = EntryOf(Mouse)) ShowInRow(entry);
    killer->SetAnimation("spot");
    _lose = true;
  }

  // Picking the trash can up tips it over, and its can clatters across the floor.
  void OnMoveTrashCan() {
    LogFinishAction("TrashCan", StepType::Wrong_Step);
    trashcan->Show();
    Rotate(trashcan, -90, 0.3f).OnComplete([this] { Play(plasticDropSfx); });
    trashcanDg->Hide();
    coca->Show();
    Sequence()
        .Append(
            MoveAnchoredY(coca, -280, 0.5f).SetRelative().SetEase(Ease::Linear).OnComplete([this] {
              Play(drop1sfx);
            }))
        .Append(MoveAnchoredY(coca, 20, 0.2f).SetRelative().SetEase(Ease::Linear))
        .Join(MoveAnchoredX(coca, -50, 0.2f).SetRelative().SetEase(Ease::Linear))
        .Append(
            MoveAnchoredY(coca, -20, 0.2f).SetRelative().SetEase(Ease::Linear).OnComplete([this] {
              Play(drop2sfx);
            }))
        .Join(Rotate(coca, 90, 0.2f))
        .OnComplete([this] {
          if (HasResult()) return;
          killer->SetAnimation("spot");
          _lose = true;
        });
  }

  void SetupItem(ItemLevel063 type) {
    if (++stepItemFinish == kThingsToHang) {
      curtainTied->Hide();
      curtainTouch->Show();
    }
    const Ref<ItemSaveLevel063> entry = EntryOf(type);
    if (!entry) {
      LogError("Null itemSaveLevel063");
      return;
    }
    processBar->ShowDone(++barSteps, kStepsToWin);
    ShowInRow(entry);
    nextPostX = NextPostX() - entry->xRect;
    std::erase_if(itemLevelHints, [type](const Hint& hint) { return hint.itemType == type; });
  }

  void ShowInRow(Ref<ItemSaveLevel063> entry) {
    entry->Show();
    entry->SetAnchoredPosition({NextPostX() - entry->xRect / 2, entry->yRect});
  }

  // The row starts at its anchor. Kept apart from any x, so that a row which passes the middle of
  // the window (x = 0) goes on there rather than starting over.
  float NextPostX() const { return nextPostX.value_or(initRectX); }

  Ref<ItemSaveLevel063> EntryOf(ItemLevel063 type) const {
    for (const Ref<ItemSaveLevel063> entry : listItemSave)
      if (entry->itemLevel063 == type) return entry;
    return {};
  }

  // A little further along the floor with each thing hung; out of the door with the curtain.
  void ActiveCrawlGirl() {
    KillTweens(girlRect, true);
    if (stepItemFinish == kStepsToWin) {
      Move(girlRect, exitDoor->Position(), kCrawlOutSeconds)
          .SetEase(Ease::Linear)
          .OnComplete([this] { Fade(girlRect, 0, 0.4f).OnComplete([this] { girlOut = true; }); });
      girlSkeleton->SetAnimation("crawl", true);
      return;
    }
    MoveAnchoredX(girlRect, kCrawlStep, 0.7f).SetRelative().SetEase(Ease::Linear);
    girlSkeleton->SetAnimation("crawl", false);
    girlSkeleton->AddAnimation("idle_scare", true);
  }

  // He leans in to look now and then, so that the bars read as the danger.
  Routine PeerNowAndThen() {
    while (!HasResult()) {
      co_await Seconds(Random::Float(4, 7));
      if (HasResult() || stepItemFinish == kStepsToWin) co_return;
      killer->SetAnimation("peer", false);
      killer->AddAnimation("lurk", true);
    }
  }

  // Now and then a thing that can go up on the bars stirs, and the can on the bin rattles.
  Routine NudgeNowAndThen() {
    for (int turn = 0; !HasResult(); ++turn) {
      co_await Seconds(turn == 0 ? kFirstRattle : Random::Float(3, 5));
      if (HasResult() || stepItemFinish == kStepsToWin) co_return;
      if (turn % 2 == 1) {
        const Ref<DraggableObject> covers[] = {posterDg, standeeDg, treeDg, lockerDg};
        std::vector<Ref<DraggableObject>> shown;
        for (const Ref<DraggableObject> cover : covers)
          if (cover->IsActiveInHierarchy() && !cover->IsDragging()) shown.push_back(cover);
        if (!shown.empty()) PunchRotation(Random::Pick(shown), 5, 0.5f, 6);
      } else if (coca->IsActiveInHierarchy() && trashcanDg->IsActiveInHierarchy()) {
        PunchRotation(coca, 10, 0.4f, 8);
        // She names it once, when she is not already saying something else.
        if (canWarnings < kCanWarnings && !dialog->IsActiveInHierarchy()) {
          ++canWarnings;
          Say(dialog, "lv63_dialog_trashcan", 3);
        }
      }
    }
  }

  FIELD(Ref<RectangleArea>, ironBarArea);
  FIELD(Ref<RectangleArea>, lockerArea);

  FIELD(Ref<DraggableObject>, towelDg);
  FIELD(Ref<DraggableObject>, bathRobeDg);
  FIELD(Ref<DraggableObject>, posterDg);
  FIELD(Ref<DraggableObject>, standeeDg);
  FIELD(Ref<DraggableObject>, treeDg);
  FIELD(Ref<DraggableObject>, lockerDg);
  FIELD(Ref<DraggableObject>, curtainTied);  // the curtain tied back, which only says why it waits
  FIELD(Ref<DraggableObject>, keyDg);
  FIELD(Ref<DraggableObject>, mouseDg);
  FIELD(Ref<DraggableObject>, trashcanDg);

  FIELD(Ref<TouchableObject>, bagTouch);
  FIELD(Ref<ScrollableObject>, bagScroll);
  FIELD(Ref<Object>, bagLeftLimit);
  FIELD(Ref<Object>, bagRightLimit);
  FIELD(Ref<TouchableObject>, curtainTouch);
  FIELD(Ref<ScrollableObject>, curtainScroll);
  FIELD(Ref<Object>, curtanLeftLimit);
  FIELD(Ref<Object>, curtainRightLimit);

  FIELD(Refs<ItemSaveLevel063>, listItemSave);
  FIELD(float, initRectX);

  FIELD(Ref<Object>, locker);
  FIELD(Ref<Object>, lockerClose);
  FIELD(Ref<Object>, lockerOpen);
  FIELD(Ref<Object>, bagOpen);
  FIELD(Ref<Object>, bagClose);
  FIELD(Ref<Object>, curtain);
  FIELD(Ref<Object>, curtainOld);
  FIELD(Ref<Object>, trashcan);
  FIELD(Ref<Object>, coca);

  FIELD(Ref<SkeletalUIAnimationController>, girlSkeleton);
  FIELD(Ref<Object>, girlRect);
  FIELD(Ref<Object>, exitDoor);
  FIELD(Ref<SkeletalUIAnimationController>, killer);
  FIELD(Ref<SkeletalUIAnimationController>, killerShadow);
  FIELD(Ref<LevelDialog>, dialog);

  FIELD(Ref<ProgressBar>, processBar);
  FIELD(Ref<Object>, eyeKillerCanvasGroup);
  FIELD(Ref<Object>, containerBloodhand);
  FIELD(Ref<Object>, bloodHandLeft);
  FIELD(Ref<Object>, bloodHantRight);

  FIELD(Sound, openLockerSfx);
  FIELD(Sound, interactSfx);
  FIELD(Sound, openSfx);
  FIELD(Sound, mouseSfx);
  FIELD(Sound, killerSfx);
  FIELD(Sound, drop1sfx);
  FIELD(Sound, drop2sfx);
  FIELD(Sound, plasticDropSfx);
  FIELD(Sound, winSfx);
  FIELD(Sound, curtainSfx);
  FIELD(Sound, screamSfx);
  FIELD(Sound, hahaSfx);
  FIELD(Sound, handSfx);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  LevelSounds sounds;
  bool canInteract = false;
  bool girlOut = false;  // through the door, at the end
  bool openBag = false, openLocker = false, useTowel = false, useBathrope = false;
  int stepItemLocker = 0;
  int stepItemFinish = 0;
  int barSteps = 0;
  int canWarnings = 0;             // a thing without its picture in the row does not fill the bar
  std::optional<float> nextPostX;  // the right edge of the next place in the row, once it has begun
  std::vector<Hint> itemLevelHints{{Locker, "lv63_hint_locker"},
                                   {Poster, "lv63_hint_poster"},
                                   {Stannde, "lv63_hint_standee"},
                                   {Tree, "lv63_hint_tree"}};
};

REGISTER_COMPONENT(ItemSaveLevel063);
REGISTER_COMPONENT(Level063);

}  // namespace quandrel::level063
