// A man sleeps through everything and snores. Eight things are tried on him, each waking him for a
// moment and taking a bite out of how deeply he sleeps; once all eight are done he is up for good.
// The wardrobe hides the roll of tape, and the window hides the chicken and the baby next door.
#include "components/scrollable_object.h"
#include "engine/render/label.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"
#include "shell/localization/text_key.h"

namespace quandrel::level039 {

// The names matter outside the code: RemoveHint lowercases them for the log, so RollTape is logged
// as "rolltape", and renaming an item renames its logged step.
NAMED_ENUM(ItemLevel39, Cat, Lemon, Socks, Chicken, Baby, Remote, RollTape, Phone);
using enum ItemLevel39;

constexpr int kAsleepAtStart = 100;
constexpr float kLabelDrop = 30;
constexpr int kHurryAt = 20;        // seconds left on the clock
constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move

// Each item has its own routine that waits for one trigger, plays its show once and ends in Wake.
// Two things tie these routines together: canInteract, which lets one show run at a time, and
// listHint, which holds the items still to do and decides the win.
class Level039 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The man, the cat and the neighbours move on a few frames a second, so that a still bedroom
    // is not drawn every frame.
    StartRoutine(
        StepFigures(kFigureSteps, ScaleEach(GetAllInChildren<SkeletalUIAnimationController>())));
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    // The waiting routines and the win check read listHint, so it is put right before they are
    // started.
    CheckToDoList();
    // Taken before the label first moves, since PlayVfxTxt returns it to this spot on each run.
    textSleepvfxStart = textSleepvfx->LocalPosition();
    // All ten wait side by side, so the items can be done in any order. None of them loops: once
    // its trigger has come, it is finished for good.
    Watch(WaitCatDettectMan(), WaitSocksDettectMan(), WaitRemoteDettectMan(), WaitLemonDettectMan(),
          WaitRollTapeDettectWindow(), WaitTouchAndScrollWardrone(), WaitTouchAndScrollWindow(),
          WaitTouchChicken(), WaitTouchPhone(), WaitPacifierDettectMan());
    routineSoundNape = StartRoutine(PlaySoundNape());
    // The clock is the only way to lose: he gloats in his sleep while there is still time to hurry.
    Watch(WarnWhenTimeRunsLow(
        kHurryAt, [this] { return listHint.empty(); },
        [this] { levelDialog->ShowDialog(Localized("lv39_hurry"), 4); }));
    // The sock is drawn by one picture at rest and another in the hand. They swap here, and swap
    // back when the sock has returned to its place.
    sockDg->OnStartDrag.Add(this, [this] {
      sockSmail->Hide();
      sockDgImage->SetAlpha(1);
    });
    sockDg->OnReturnToStartPos.Add(this, [this] {
      sockSmail->Show();
      sockDgImage->SetAlpha(0);
    });
    for (const Ref<DraggableObject>& item :
         {lemonDg, rollTapeDg, catDg, sockDg, remoteDg, pacifierDg})
      item->OnStartDrag.Add(this, [this] { Play(soundPick); });
    itemCompleteList = {{Cat, "lv39_hint_1"},      {Lemon, "lv39_hint_2"}, {Socks, "lv39_hint_3"},
                        {Chicken, "lv39_hint_4"},  {Baby, "lv39_hint_5"},  {Remote, "lv39_hint_6"},
                        {RollTape, "lv39_hint_7"}, {Phone, "lv39_hint_8"}};
  }

  Routine WaitForWin() override {
    // The list empties when the last item's show begins, a few seconds before he is up.
    // ShowWinEffect therefore has to wait for awakeForGood as well.
    co_await Until([this] { return listHint.empty() || _forceWin; });
    canInteract = false;
  }

  Routine WaitForLose() override {
    // The condition is never true, so this routine never reports a loss by itself.
    co_await Until([] { return false; });
  }

  // Wide awake at last, he gets out of bed to glare at the whole racket. A skip just ends.
  Routine ShowWinEffect() override {
    // With items left over, awakeForGood would not be set and the wait below would not end. A skip
    // made after the last item was done still gets the full ending.
    if (_forceWin && !listHint.empty()) {
      co_await Seconds(1);
      co_return;
    }
    // Set at the end of SetupAwake, so the last item's show and his waking are seen before he gets
    // up.
    co_await Until([this] { return awakeForGood; });
    manAwake->Hide();
    bareLeg->Hide();
    catFartIdle->Hide();
    manUp->Show();
    Play(soundUp);
    co_await Seconds(4);
  }

  Routine ShowLoseEffect() override { co_await Seconds(1.5f); }

  // Before the window is open only it is named, then the wardrobe, then any item still to do.
  void ShowHint() override {
    if (listHint.empty() || itemCompleteList.Empty()) return;
    if (!isOpenWindow) return ShowHintText("lv39_hint_9");
    if (!isOpenWardrone) return ShowHintText("lv39_hint_10");
    ShowHintText(itemCompleteList.RandomHint());
  }

 private:
  // The to-do list is template data, and the figure reaches 0 only when it holds each item once.
  void CheckToDoList() {
    // Sorting a copy lets the list come in any order. A missing item or a duplicate makes it
    // differ from the full set, and then the full set replaces it.
    std::vector<ItemLevel39> sorted = listHint;
    std::ranges::sort(sorted);
    if (sorted != ValuesOf<ItemLevel39>()) {
      LogError("Level039 needs each of its {} items once in listHint, has {}",
               ValuesOf<ItemLevel39>().size(), listHint.size());
      listHint = ValuesOf<ItemLevel39>();
    }
  }

  // Once the level is decided, by him, a skip or the clock, he snores no more.
  bool Decided() const {
    return HasResult() || GameplayManager::Instance()->State == GameState::END;
  }

  Routine PlaySoundNape() {
    // The result is looked at before each snore, so after the level is decided no new one starts.
    // SetupAwake stops the loop directly when he wakes.
    while (!Decided()) {
      Play(soundNape);
      co_await Seconds(2);
    }
  }

  // Every dragged item asks through here, so a drop made while another item's show is running does
  // not count.
  bool Dropped(Ref<DraggableObject> item, Ref<Area> area) const {
    return canInteract && DroppedOn(item, area);
  }

  // What every item does once its show is under way: he wakes for a moment, and the level waits.
  Routine Wake(ItemLevel39 item, int cut) {
    // Callers must clear canInteract and call RemoveHint first, because SetupAwake and PlayVfxTxt
    // read listHint to tell whether this was the last item. The waking takes 0.5 + 1.5 = 2
    // seconds, so the cat, with its own 1 second, keeps other items out for 3.
    routineTmp.Stop();
    routineTmp = StartRoutine(SetupAwake(item, cut));
    co_await Until([this] { return !routineTmp.IsRunning(); });
    canInteract = true;
  }

  void TakeDragged(Ref<DraggableObject> item) {
    // Closed at once, before the show's first wait, so that no second item can start during it.
    canInteract = false;
    item->SetInteractable(false);
    item->Hide();
  }

  Routine WaitCatDettectMan() {
    co_await Until([this] { return Dropped(catDg, manArea); });
    TakeDragged(catDg);
    catFart->Show();
    RemoveHint(Cat);
    Play(soundCatFart);
    co_await Seconds(1);
    catFart->Hide();
    catFartIdle->Show();
    // The cuts of the eight items must add up to kAsleepAtStart: 20 each for the cat and the
    // remote and 10 for each of the other six make 100. Changing one cut means changing another.
    co_await Wake(Cat, 20);
  }

  Routine WaitLemonDettectMan() {
    co_await Until([this] { return Dropped(lemonDg, manArea); });
    TakeDragged(lemonDg);
    lemon->Show();
    RemoveHint(Lemon);
    Play(soundLemon);
    co_await Seconds(2);
    lemon->Hide();
    co_await Wake(Lemon, 10);
  }

  Routine WaitSocksDettectMan() {
    co_await Until([this] { return Dropped(sockDg, manArea); });
    TakeDragged(sockDg);
    sockBig->Show();
    RemoveHint(Socks);
    Play(soundSocks);
    co_await Seconds(1);
    sockBig->Hide();
    co_await Wake(Socks, 10);
  }

  Routine WaitRemoteDettectMan() {
    // The remote is dropped on the air conditioner, not on the man. Its show is the longest: 1 +
    // 0.5 + 1 seconds before Wake adds its 2.
    co_await Until([this] { return Dropped(remoteDg, airConditionerArea); });
    TakeDragged(remoteDg);
    remote->Show();
    ledAirCondition->Show();
    RemoveHint(Remote);
    co_await Seconds(1);
    Play(soundBeep);
    co_await Seconds(0.5f);
    remote->Hide();
    particalSnow->Show();
    co_await Seconds(1);
    co_await Wake(Remote, 20);
  }

  Routine WaitRollTapeDettectWindow() {
    // Despite the routine's name, the tape is dropped on the man. The wardrobe has to be opened
    // first, as that is what shows the roll.
    co_await Until([this] { return Dropped(rollTapeDg, manArea); });
    TakeDragged(rollTapeDg);
    RemoveHint(RollTape);
    legHairRollTap->Show();
    co_await Seconds(0.4f);
    Play(soundTape);
    // The hair goes while the tape still covers the leg, and the sore leg appears only as the tape
    // is taken away.
    legHair->Hide();
    co_await Seconds(0.5f);
    legHairRollTap->Hide();
    legHurt->Show();
    co_await Wake(RollTape, 10);
  }

  Routine WaitPacifierDettectMan() {
    // The pacifier goes to the window, not to the man, and counts only once the window is open.
    co_await Until([this] { return isOpenWindow && Dropped(pacifierDg, windowArea); });
    TakeDragged(pacifierDg);
    RemoveHint(Baby);
    babyWish->Hide();
    pacifier->Show();
    co_await Seconds(0.2f);
    Play(soundBaby);
    babyCry->Show();
    babySleep->Hide();
    pacifier->Hide();
    co_await Wake(Baby, 10);
  }

  Routine WaitTouchChicken() {
    co_await Until([this] { return canInteract && chickenTouch->isDoubleTap(); });
    // Touched items are not dragged, so they close the gate themselves instead of through
    // TakeDragged.
    canInteract = false;
    chicken->Show();
    chickenTouch->Hide();
    Play(soundChicken);
    RemoveHint(Chicken);
    co_await Seconds(1);
    co_await Wake(Chicken, 10);
  }

  Routine WaitTouchPhone() {
    co_await Until([this] { return canInteract && phoneTouch->isDoubleTap(); });
    canInteract = false;
    phone->Show();
    phoneTouch->Hide();
    RemoveHint(Phone);
    Play(soundPhone);
    co_await Seconds(1);
    co_await Wake(Phone, 10);
  }

  Routine WaitTouchAndScrollWardrone() {
    // A double tap opens it, and so does sliding it to either limit, up or down. canInteract is
    // not asked, so it can be opened while an item's show is running.
    co_await Until([this] {
      const float y = wardroneTouch->Position().y;
      return wardroneTouch->isDoubleTap() || y >= limitTopWardrone->Position().y ||
             y <= limitBottomWardrone->Position().y;
    });
    LogFinishAction("open_wardrone", StepType::Normal_Step);
    Play(soundWardrone);
    isOpenWardrone = true;
    wardroneTouch->Hide();
    wardroneOpen->Show();
    rollTapeDg->Show();
  }

  Routine WaitTouchAndScrollWindow() {
    co_await Until([this] {
      const float x = winDowTouch->Position().x;
      return winDowTouch->isDoubleTap() || x >= limitRightWindow->Position().x ||
             x <= limitLeftWindow->Position().x;
    });
    LogFinishAction("open_window", StepType::Normal_Step);
    Play(soundWindow);
    winDowTouch->Hide();
    window->Hide();
    windowArea->Show();
    chickenTouch->Show();
    // Both the pacifier's routine and ShowHint go by this flag.
    isOpenWindow = true;
  }

  // The man

  Routine SetupAwake(ItemLevel39 item, int cut) {
    co_await Seconds(0.5f);
    routineSoundNape.Stop();
    sleepZzzVfx->Hide();
    Play(Random::Pick(listSoundAwake));
    UpdateTextSleepCount(cut);
    manAwake->Show();
    manSleep->Hide();
    // The baby has no face of its own, so FaceFor gives an empty reference and nothing is shown
    // over the waking man.
    if (const Ref<Object> face = FaceFor(item)) face->Show();
    co_await Seconds(1.5f);
    for (const Ref<Object>& face : {manFace2, manFaceCold, manFaceRotten, manFaceSour})
      face->Hide();
    // This comes before the Decided check: with the list empty the win may already be settled, yet
    // awakeForGood must still be set or the ending would wait forever.
    if (listHint.empty()) {
      awakeForGood = true;
      co_return;
    }
    // If the level was decided while he was awake, he stays awake and the snoring is not started
    // again.
    if (Decided()) co_return;
    sleepZzzVfx->Show();
    manAwake->Hide();
    manSleep->Show();
    routineSoundNape = StartRoutine(PlaySoundNape());
  }

  Ref<Object> FaceFor(ItemLevel39 item) const {
    switch (item) {
      case Cat:
      case Socks: return manFaceRotten;
      case Lemon: return manFaceSour;
      case Remote: return manFaceCold;
      case Baby: return {};
      // The chicken, the tape and the phone share this face.
      default: return manFace2;
    }
  }

  void UpdateTextSleepCount(int cut) {
    // After the cat, for example, 100 - 20 leaves "80%" on the counter while the floating label
    // reads "-20%".
    percentageSleep -= cut;
    textSleepCount->SetText(fmt::format("{}%", percentageSleep));
    routineTxt.Stop();
    routineTxt = StartRoutine(PlayVfxTxt(cut));
  }

  Routine PlayVfxTxt(int cut) {
    // He mumbles only while items remain; after the last one he is no longer asleep. The second
    // test keeps Pick from being given an empty list.
    if (!listHint.empty() && !listAsleepString.empty())
      levelDialog->ShowDialog(Localized(Random::Pick(listAsleepString)), 1.5f);
    textSleepvfx->SetLocalPosition(textSleepvfxStart);
    textSleepvfx->SetText(fmt::format("-{}%", cut));
    textSleepvfx->Show();
    // The move is relative, so the label ends kLabelDrop below its start after one second, just as
    // the wait below runs out.
    MoveLocalY(textSleepvfx, -kLabelDrop, 1).SetRelative().SetEase(Ease::InOutSine);
    co_await Seconds(1);
    textSleepvfx->SetLocalPosition(textSleepvfxStart);
    textSleepvfx->Hide();
  }

  // Each item is logged once, the first time it is done.
  void RemoveHint(ItemLevel39 item) {
    const auto found = std::ranges::find(listHint, item);
    if (found == listHint.end()) return;
    LogFinishAction(Lowercase(NameOf(item)), StepType::Key_Step);
    // listHint decides the win and itemCompleteList supplies the hints, so an item must leave both
    // together.
    listHint.erase(found);
    itemCompleteList.TickOff(item);
  }

  static std::string Lowercase(std::string_view name) {
    std::string lower(name);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
  }

  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  FIELD(Ref<Area>, manArea);
  FIELD(Ref<Area>, airConditionerArea);
  FIELD(Ref<Area>, windowArea);

  FIELD(Ref<Object>, manAwake);
  FIELD(Ref<Object>, manSleep);
  FIELD(Ref<Object>, manUp);    // out of bed, for the ending
  FIELD(Ref<Object>, bareLeg);  // in bed, out from under the blanket
  FIELD(Ref<Object>, manFace2);
  FIELD(Ref<Object>, manFaceCold);
  FIELD(Ref<Object>, manFaceRotten);
  FIELD(Ref<Object>, manFaceSour);
  FIELD(Ref<Object>, sleepZzzVfx);

  FIELD(Ref<Label>, textSleepCount);
  FIELD(Ref<Label>, textSleepvfx);
  FIELD(Ref<LevelDialog>, levelDialog);

  FIELD(Ref<DraggableObject>, lemonDg);
  FIELD(Ref<DraggableObject>, rollTapeDg);
  FIELD(Ref<DraggableObject>, catDg);
  FIELD(Ref<DraggableObject>, sockDg);
  FIELD(Ref<DraggableObject>, remoteDg);
  FIELD(Ref<DraggableObject>, pacifierDg);

  FIELD(Ref<Object>, limitBottomWardrone);
  FIELD(Ref<Object>, limitTopWardrone);
  FIELD(Ref<Object>, limitLeftWindow);
  FIELD(Ref<Object>, limitRightWindow);

  FIELD(Ref<TouchableObject>, winDowTouch);
  FIELD(Ref<TouchableObject>, phoneTouch);
  FIELD(Ref<TouchableObject>, chickenTouch);
  FIELD(Ref<TouchableObject>, wardroneTouch);

  FIELD(Ref<Object>, catFart);
  FIELD(Ref<Object>, catFartIdle);
  FIELD(Ref<Object>, sockSmail);
  FIELD(Ref<Object>, sockBig);
  FIELD(Ref<Object>, remote);
  FIELD(Ref<Object>, particalSnow);
  FIELD(Ref<Object>, ledAirCondition);
  FIELD(Ref<Object>, lemon);
  FIELD(Ref<Object>, wardroneOpen);
  FIELD(Ref<Object>, legHairRollTap);
  FIELD(Ref<Object>, legHurt);
  FIELD(Ref<Object>, legHair);
  FIELD(Ref<Object>, window);
  FIELD(Ref<Object>, chicken);
  FIELD(Ref<Object>, phone);
  FIELD(Ref<Object>, pacifier);
  FIELD(Ref<Object>, babySleep);
  FIELD(Ref<Object>, babyCry);
  FIELD(Ref<Object>, babyWish);  // the baby dreams of its dummy
  FIELD(Ref<Object>, sockDgImage);

  FIELD(Sound, soundPick);
  FIELD(Sound, soundUp);
  FIELD(Sound, soundBeep);
  FIELD(Sound, soundCatFart);
  FIELD(Sound, soundNape);
  FIELD(Sound, soundLemon);
  FIELD(Sound, soundSocks);
  FIELD(Sound, soundTape);
  FIELD(Sound, soundBaby);
  FIELD(Sound, soundPhone);
  FIELD(Sound, soundWindow);
  FIELD(Sound, soundWardrone);
  FIELD(Sound, soundChicken);
  FIELD(std::vector<Sound>, listSoundAwake);

  FIELD(std::vector<ItemLevel39>, listHint);
  FIELD(std::vector<std::string>, listAsleepString);
  // True while an item may be tried. Initialize does not set it, so the field must start out true
  // for the first item to be accepted.
  FIELD(bool, canInteract);
  Vec2 textSleepvfxStart;

  int percentageSleep = kAsleepAtStart;
  bool isOpenWindow = false;
  bool isOpenWardrone = false;
  bool awakeForGood = false;
  ToDoList<ItemLevel39> itemCompleteList;
  RoutineHandle routineTmp;
  RoutineHandle routineTxt;
  RoutineHandle routineSoundNape;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level039);

}  // namespace quandrel::level039
