// A monster has thrown the man's ball onto his roof and fallen asleep up there after laughing at
// him. The player piles things from the street under him until he can step onto the roof, hammer in
// hand, and bonk it. Glass breaking or a dog barking wakes it first.
#include <array>
#include <cmath>

#include "components/scrollable_object.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level022 {

NAMED_ENUM(ItemLevel22, Trash_Can, Hammer, Truck, Air_Conditioner, Brick, Moon, Chair, Carton_Box,
           Mail_Box);
using enum ItemLevel22;

constexpr size_t kRightItems = 9;
constexpr float kOverlap = 10;  // each piece sinks this far into the one below
constexpr float kSettleSeconds = 0.5f;
constexpr float kDoorOpenY = 280;  // up into its box, so the shelf shows
constexpr float kFigureSteps = 6;
constexpr float kFadeSteps = 4;  // the veil over the whole street lifts in so many steps
constexpr float kFadeSeconds = 0.5f;
constexpr float kWarnMargin = 40;  // round a window, where what would break it is warned of
constexpr float kCloserBy = 50;
constexpr float kOnRoofScale = 0.85f;  // a little smaller up there, further back

// A piece of the pile, hidden until the thing it shows is given.
class ItemDropLevel22 : public Component {
 public:
  FIELD(ItemLevel22, itemLevel);
};

class Level022 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    for (const Ref<DraggableObject>& item : listDraggable)
      item->OnStartDrag.Add(this, [this] { PlaySoundPickItem(); });
    StartAllRoutine();
    itemCompleteList = {
        {Trash_Can, "lv22_hint_1"},       {Hammer, "lv22_hint_2"},     {Truck, "lv22_hint_3"},
        {Air_Conditioner, "lv22_hint_4"}, {Brick, "lv22_hint_5"},      {Moon, "lv22_hint_7"},
        {Chair, "lv22_hint_6"},           {Carton_Box, "lv22_hint_8"}, {Mail_Box, "lv22_hint_9"}};
    WarnOnPickUp(this, dogHouseDg, manDialog, "lv22_dialog_dog");
    WarnOnPickUp(this, basketballDg, manDialog, "lv22_dialog_window");
    StartRoutine(StepFigures(kFigureSteps, [this](float scale) {
      for (const Ref<SkeletalUIAnimationController>& figure : figures) figure->SetTimeScale(scale);
    }));
  }

  // The laugh plays once play has begun, not behind a popup.
  void StartLevel() override {
    Level::StartLevel();
    introRoutine = StartRoutine(Intro());
  }

  void ShowHint() override { ShowHintText(itemCompleteList.RandomHint()); }

  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
    introRoutine.Stop();
    introContainer->Hide();
    fadeCanvas->Hide();
    monster->Show();
    snoring.Stop();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || itemCompleteList.Empty(); });
    canInteract = false;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return loseGame; });
    canInteract = false;
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await Seconds(kSettleSeconds);
    // Level with the gutter, he steps across onto the roof and goes for the sleeper.
    Move(manRect, roofSpot->Position(), 0.6f).SetEase(Ease::OutQuad);
    ScaleTo(manRect, kOnRoofScale, 0.6f);
    co_await Seconds(0.8f);
    snoring.Stop();
    monster->Hide();
    fight->Show();
    Play(soundFighting);
    co_await Seconds(1.6f);
    fight->Hide();
    winContainer->Show();
    manSkeleton->SetAnimation(manWinAnimation, true);
    co_await Seconds(2.5f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(2.5f);  // long enough to see what woke it
    monster->Hide();
    loseContainer->Show();
    Play(soundEvilLaught);
    Sequence()
        .Append(Fade(backHumanImage, 0, 0.2f))
        .Append(Fade(backHumanImage, 1, 0.2f))
        .Append(Fade(backHumanImage, 0, 0.2f))
        .Append(Fade(backHumanImage, 1, 0.2f));
    co_await Seconds(2);
    loseBgBlackContainer->Show();
    for (const Ref<Image>& scratch : {scratch1, scratch2, scratch3}) {
      TweenField(scratch, &Image::fillAmount, 1, 0.1f).SetEase(Ease::InOutSine);
      Play(soundSlash);
      co_await Seconds(0.5f);
    }
  }

 private:
  void StartAllRoutine() {
    if (listDraggable.size() < kRightItems) {
      LogError("Level022 needs {} right items in listDraggable, has {}", kRightItems,
               listDraggable.size());
    }
    const std::vector<ItemLevel22> types = ValuesOf<ItemLevel22>();
    for (size_t i = 0; i < types.size() && i < listDraggable.size(); ++i)
      Watch(WaitItemCanDetectArea(listDraggable[i], types[i]));
    chairDg->OnStartDrag.Add(this, [this] { ActiveChairCanvasGround(); });
    chairDg->OnReturnToStartPos.Add(this, [this] { DeactiveChairCanvasGround(); });
    Watch(WaitDoorTouch(), WaitWallTouch(), WaitWindowTouch());
    const std::array<Ref<Area>, 3> windows{areawindow1, areawindow2, areawindow3};
    for (size_t window = 0; window < windows.size(); ++window) {
      const int number = static_cast<int>(window) + 1;
      Watch(WaitThrownAtWindow(hammerDg, windows[window], fmt::format("hammer_window{}", number),
                               HammerWindow(number), number),
            WaitThrownAtWindow(basketballDg, windows[window], fmt::format("ball_window{}", number),
                               BallWindow(number), number),
            WaitThrownAtWindow(brickDg, windows[window], fmt::format("brick_window{}", number),
                               BrickWindow(number), number));
    }
    Watch(WaitDogHouseDettect(), WarnNearWindows());
  }

  Routine Intro() {
    co_await Seconds(0.5f);
    Play(soundEvilLaught);
    Say(manDialog, "lv22_dialog_intro", 4.5f);
    co_await Seconds(2);
    fadeCanvas->SetAlpha(1);
    fadeCanvas->Show();
    introContainer->Hide();
    monster->Show();  // laughed out, it has dozed off on the roof
    if (!HasResult()) snoring = sounds.Loop(soundSnore);
    co_await Seconds(0.5f);
    // In a few steps, so that the whole screen is not drawn anew each frame.
    TweenValue(1, 0, kFadeSeconds, [this](float alpha) {
      fadeCanvas->SetAlpha(std::ceil(alpha * kFadeSteps) / kFadeSteps);
    }).SetEase(Ease::Linear);
    co_await Seconds(kFadeSeconds);
    fadeCanvas->Hide();
  }

  // The pile

  // A drop counts in the frames after the release, before the thing starts back.
  bool DroppedIn(Ref<DraggableObject> item, Ref<Area> area) const {
    return canInteract && item->IsActiveInHierarchy() && DroppedOn(item, area);
  }

  Routine WaitItemCanDetectArea(Ref<DraggableObject> item, ItemLevel22 type) {
    co_await Until([this, item] { return DroppedIn(item, areaMan); });
    LogFinishAction(ToLower(NameOf(type)), StepType::Key_Step);
    item->SetInteractable(false);
    item->Hide();
    RemoveHint(type);
    if (type == Moon) {
      for (const Ref<Object>& window : windowsWithoutMoon) window->Show();
    }
    if (type == Hammer) {
      manSkeleton->SetAnimation(manArmedAnimation, true);
      if (hammerInHand) hammerInHand->Show();
      Play(soundArmed);
    } else {
      StartRoutine(SetupItemAndMoveMan(type));
    }
  }

  Routine SetupItemAndMoveMan(ItemLevel22 type) {
    canInteract = false;
    if (const Ref<Object> piece = GetRectItemDrop(type)) Stack(piece);
    co_await Seconds(kSettleSeconds);
    if (!itemCompleteList.Empty() && !loseGame && !_forceWin) canInteract = true;
  }

  // Puts the piece where the next one goes and lifts the man by what it adds to the pile.
  void Stack(Ref<Object> piece) {
    piece->SetAnchoredPosition(posItemSpawn);
    piece->SetAsLastSibling();
    piece->Show();
    Play(soundStack);
    const float rise = piece->Size().y - kOverlap;
    posItemSpawn.y += rise;
    MoveAnchoredY(manRect, rise, kSettleSeconds).SetRelative().SetEase(Ease::Linear);
  }

  Ref<Object> GetRectItemDrop(ItemLevel22 type) const {
    for (const Ref<ItemDropLevel22>& piece : itemDropLevelList) {
      if (piece->itemLevel == type) return Ref<Object>(&piece->GetObject());
    }
    LogError("Level022 has no pile piece for {}", NameOf(type));
    return {};
  }

  void RemoveHint(ItemLevel22 type) { itemCompleteList.TickOff(type); }

  void PlaySoundPickItem() { Play(soundDrag); }

  // The chair is drawn in the room until it is picked up through the window.
  void ActiveChairCanvasGround() {
    chairInRoom->Hide();
    chairCanvasGroup->SetAlpha(1);
  }
  void DeactiveChairCanvasGround() {
    chairInRoom->Show();
    chairCanvasGroup->SetAlpha(0);
  }

  // What opens the way to more things

  Routine WaitDoorTouch() {
    co_await Until([this] {
      return canInteract &&
             (doorTouch->isDoubleTap() || doorTouch->Position().y >= topDoorTarget->Position().y);
    });
    LogFinishAction("door_open", StepType::Normal_Step);
    doorScroll->SetInteractable(false);
    doorTouch->Hide();
    Play(soundRollingDoor);
    MoveAnchoredY(doorRect, kDoorOpenY, 1).SetEase(Ease::Linear);
  }

  Routine WaitWallTouch() {
    co_await Until([this] { return canInteract && wallTouch->isDoubleTap(); });
    LogFinishAction("wall_touch", StepType::Normal_Step);
    Play(soundBrickDrop);
    wallTouch->Hide();
    brickDg->Show();
  }

  Routine WaitWindowTouch() {
    co_await Until([this] {
      const float x = windowTouch->Position().x;
      return canInteract && (windowTouch->isDoubleTap() || x >= rightWindowTarget->Position().x ||
                             x <= leftWindowTarget->Position().x);
    });
    LogFinishAction("window_touch", StepType::Normal_Step);
    Play(soundOpenWindow);
    windowScroll->SetInteractable(false);
    windowTouch->Hide();
    windowOpen2->Hide();
  }

  // The traps

  Ref<Object> HammerWindow(int window) const {
    return std::array{hammerWindow1, hammerWindow2, hammerWindow3}[window - 1];
  }
  Ref<Object> BallWindow(int window) const {
    return std::array{ballWindow1, ballWindow2, ballWindow3}[window - 1];
  }
  Ref<Object> BrickWindow(int window) const {
    return std::array{brickWindow1, brickWindow2, brickWindow3}[window - 1];
  }

  Routine WaitThrownAtWindow(Ref<DraggableObject> item, Ref<Area> window, std::string step,
                             Ref<Object> thrown, int number) {
    co_await Until([this, item, window] { return DroppedIn(item, window); });
    LogFinishAction(step, StepType::Wrong_Step);
    canInteract = false;
    item->Hide();
    thrown->Show();
    loseGame = true;
    co_await Seconds(0.5f);
    Play(soundCrashWindow);
    if (number == 1) windowNormal1->Hide();
    if (number == 2) windowBroken2->Show();
    if (number == 3) windowBroken3->Show();
    thrown->Hide();
    WakeMonster();
  }

  // Whatever woke it, it is up and roaring before it comes down for him.
  void WakeMonster() {
    snoring.Stop();
    zzz->Hide();
    monsterSkeleton->SetAnimation(monsterAwakeAnimation, true);
    Play(soundRoar);
  }

  Routine WaitDogHouseDettect() {
    co_await Until([this] { return DroppedIn(dogHouseDg, areaMan); });
    LogFinishAction("dog_house", StepType::Wrong_Step);
    dogHouseDg->SetInteractable(false);
    dogHouseDg->Hide();
    canInteract = false;
    loseGame = true;
    Stack(dogRect);
    co_await Seconds(kSettleSeconds);
    dogSkeleton->SetAnimation(dogBarkAnimation, true);
    for (int bark = 0; bark < 3; ++bark) {
      Play(soundDog);
      co_await Seconds(0.5f);
      if (bark == 0) WakeMonster();
    }
  }

  // Whatever is carried towards a window, or held over one, makes the man speak up while there is
  // still time to turn away.
  Routine WarnNearWindows() {
    bool warned = false;
    while (!HasResult() && !loseGame) {
      const bool over = HeldOverWindow();
      if (over && !warned) Say(manDialog, "lv22_dialog_window", 2.5f);
      warned = over;
      co_await NextFrame();
    }
  }

  bool HeldOverWindow() const {
    for (const Ref<DraggableObject>& item : {hammerDg, basketballDg, brickDg}) {
      if (!item->IsActiveInHierarchy()) continue;
      for (const Ref<Area>& window : {areawindow1, areawindow2, areawindow3}) {
        if (HeldOver(item, window) || Nearing(item, window)) return true;
      }
    }
    return false;
  }

  // Held just short of the glass, and brought there from further off.
  static bool Nearing(Ref<DraggableObject> item, Ref<Area> window) {
    const Vec2 at = window->LocalPosition();
    const Vec2 off = item->LocalPosition() - at;
    const Vec2 reach = window->Size() / 2 + Vec2{kWarnMargin, kWarnMargin};
    return item->IsDragging() && std::abs(off.x) < reach.x && std::abs(off.y) < reach.y &&
           off.Length() < Distance(item->StartPosition(), at) - kCloserBy;
  }

  // Sounds still to come end with the level.
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  // The pile
  FIELD(Vec2, posItemSpawn);
  FIELD(Ref<Object>, manRect);
  FIELD(Refs<ItemDropLevel22>, itemDropLevelList);
  FIELD(Refs<DraggableObject>, listDraggable);  // the right things, in the order of ItemLevel22
  FIELD(Ref<DraggableObject>, chairDg);

  FIELD(Ref<DraggableObject>, basketballDg);
  FIELD(Ref<DraggableObject>, hammerDg);
  FIELD(Ref<DraggableObject>, brickDg);
  FIELD(Ref<DraggableObject>, dogHouseDg);

  FIELD(Ref<TouchableObject>, doorTouch);
  FIELD(Ref<ScrollableObject>, doorScroll);
  FIELD(Ref<TouchableObject>, wallTouch);
  FIELD(Ref<TouchableObject>, windowTouch);
  FIELD(Ref<ScrollableObject>, windowScroll);
  FIELD(Ref<Object>, topDoorTarget);
  FIELD(Ref<Object>, leftWindowTarget);
  FIELD(Ref<Object>, rightWindowTarget);

  FIELD(Ref<Area>, areaMan);
  FIELD(Ref<Area>, areawindow1);
  FIELD(Ref<Area>, areawindow2);
  FIELD(Ref<Area>, areawindow3);

  FIELD(Ref<Object>, chairInRoom);
  FIELD(Ref<Object>, windowNormal1);
  FIELD(Ref<Object>, windowBroken2);
  FIELD(Ref<Object>, windowOpen2);
  FIELD(Ref<Object>, windowBroken3);
  FIELD(Ref<Object>, hammerWindow1);
  FIELD(Ref<Object>, ballWindow1);
  FIELD(Ref<Object>, brickWindow1);
  FIELD(Ref<Object>, hammerWindow2);
  FIELD(Ref<Object>, ballWindow2);
  FIELD(Ref<Object>, brickWindow2);
  FIELD(Ref<Object>, hammerWindow3);
  FIELD(Ref<Object>, ballWindow3);
  FIELD(Ref<Object>, brickWindow3);

  FIELD(Ref<Object>, doorRect);
  FIELD(Ref<Object>, chairCanvasGroup);
  FIELD(Ref<Object>, dogRect);

  FIELD(Ref<SkeletalUIAnimationController>, manSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, dogSkeleton);
  FIELD(std::string, manArmedAnimation, "idle2");
  FIELD(std::string, dogBarkAnimation, "idle2");
  FIELD(std::string, manWinAnimation, "cheer");
  OPTIONAL_FIELD(Ref<Object>, hammerInHand);
  FIELD(Refs<SkeletalUIAnimationController>, figures);  // all who move while the street rests
  FIELD(Ref<Object>, monster);
  FIELD(Ref<SkeletalUIAnimationController>, monsterSkeleton);
  FIELD(std::string, monsterAwakeAnimation, "react");
  FIELD(Ref<Object>, zzz);
  FIELD(Ref<Object>, fight);
  FIELD(Ref<Object>, roofSpot);
  FIELD(Refs<Object>, windowsWithoutMoon);
  FIELD(Ref<LevelDialog>, manDialog);

  FIELD(Ref<Object>, fadeCanvas);
  FIELD(Ref<Object>, introContainer);
  FIELD(Ref<Object>, winContainer);
  FIELD(Ref<Object>, loseContainer);
  FIELD(Ref<Object>, backHumanImage);
  FIELD(Ref<Object>, loseBgBlackContainer);
  FIELD(Ref<Image>, scratch1);
  FIELD(Ref<Image>, scratch2);
  FIELD(Ref<Image>, scratch3);

  FIELD(Sound, soundDrag);
  FIELD(Sound, soundCrashWindow);
  FIELD(Sound, soundDog);
  FIELD(Sound, soundRollingDoor);
  FIELD(Sound, soundEvilLaught);
  FIELD(Sound, soundFighting);
  FIELD(Sound, soundSlash);
  FIELD(Sound, soundBrickDrop);
  FIELD(Sound, soundOpenWindow);
  FIELD(Sound, soundStack);
  FIELD(Sound, soundArmed);
  FIELD(Sound, soundSnore);
  FIELD(Sound, soundRoar);

  FIELD(bool, canInteract, true);
  bool loseGame = false;
  ToDoList<ItemLevel22> itemCompleteList;
  RoutineHandle introRoutine;
  LevelSounds sounds;
  SfxHandle snoring;
};

REGISTER_COMPONENT(ItemDropLevel22);
REGISTER_COMPONENT(Level022);

}  // namespace quandrel::level022
