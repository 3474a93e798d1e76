// Two rag dolls sit side by side in the nursery, and one of them is not only a doll. The player
// puts them to seven tests, in any order: a thermometer, a scale, the dog, the light, a bracelet,
// the window and a box. Each test makes the haunted one give itself away, and two buttons ask which
// one it was. A right pick shows the thing for a moment and lights the next of seven candles; all
// seven lit win. A wrong pick loses at once.
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/language_manager.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::level093 {

// Runs a set of independent coroutine watchers, each waiting for its own trigger and serving its
// test once. canInteract is the shared lock: the first watcher through clears it, plays its
// reaction, binds an action to both answer buttons and ends. From then on the buttons drive the
// level: a wrong pick sets loseGame, a right one starts ActiveDollCrepy, which lights a candle and
// reopens the lock. WaitForWin and WaitForLose watch that shared state and shut down whatever is
// still running, so the effects that follow start without a test in progress.
enum class ItemLevel093 { None, Thermometer, ElectricScale, Dog, Light, Bracelet, Window, Box };

// Light and Box don't use it: they time their longer scenes step by step.
constexpr float kReaction = 2.5f;  // a test's reaction plays that long before the question

// The dolls take turns: which one gives itself away depends on the test.
constexpr bool LeftIsGuilty(ItemLevel093 test) {
  // ShowLoseEffect reads this, but the watchers wire their buttons by hand. Moving a test to the
  // other doll therefore means changing both this list and the two actions that the watcher passes
  // to AskQuestion. Dog, Window and Box give false, which means the right doll.
  return test == ItemLevel093::Thermometer || test == ItemLevel093::ElectricScale ||
         test == ItemLevel093::Light || test == ItemLevel093::Bracelet;
}

class Level093 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    for (const Ref<DraggableObject>& item : {electricDg, thermometerDg, boxDg, dogDg})
      item->OnStartDrag.Add(this, [this] { sounds.Play(interactSfx); });
    // The bracelet stands outside the loop above because it is invisible at rest: braceletHand is
    // shown in its place until a drag makes the real item visible. RestBracelet swaps them back
    // when the item returns.
    braceletDg->OnStartDrag.Add(this, [this] {
      sounds.Play(interactSfx);
      braceletDg->SetAlpha(1);
      braceletHand->Hide();
    });
    braceletDg->OnReturnToStartPos.Add(this, [this] { RestBracelet(); });
    RestBracelet();
    SetInteract(true);
    // All the watchers wait side by side, which is what lets the tests come in any order. They go
    // through Run so that EndTests can stop those still waiting.
    Routine watchers[] = {
        WaitInteractLight(), WaitInteractThermometer(), WaitInteractElectricScale(),
        WaitInteractDog(),   WaitInteractBracelet(),    WaitInteractWindow(),
        WaitInteractBox()};
    for (Routine& watcher : watchers) Run(std::move(watcher));
    itemLevelHints = {{ItemLevel093::Thermometer, "lv93_hint_themometer"},
                      {ItemLevel093::ElectricScale, "lv93_hint_electric_scale"},
                      {ItemLevel093::Dog, "lv93_hint_dog"},
                      {ItemLevel093::Light, "lv93_hint_light"},
                      {ItemLevel093::Bracelet, "lv93_hint_bracelet"},
                      {ItemLevel093::Window, "lv93_hint_window"},
                      {ItemLevel093::Box, "lv93_hint_box"}};
    // These answer a hint during a test, the ones above a hint between tests, so both lists need
    // an entry for a new test.
    optionHints = {{ItemLevel093::Thermometer, "lv93_option_themometer"},
                   {ItemLevel093::ElectricScale, "lv93_option_electric_scale"},
                   {ItemLevel093::Dog, "lv93_option_dog"},
                   {ItemLevel093::Light, "lv93_option_light"},
                   {ItemLevel093::Bracelet, "lv93_option_bracelet"},
                   {ItemLevel093::Window, "lv93_option_window"},
                   {ItemLevel093::Box, "lv93_option_box"}};
  }

  void ShowHint() override {
    if (winGame || _forceWin || loseGame) return;
    // With no test marked as current, the hint is drawn from the tests still to do; otherwise it
    // is about the test in hand.
    std::string key =
        currentItem == ItemLevel093::None ? itemLevelHints.RandomHint() : OptionHint();
    ShowHintText(key);
  }

  void ForceWin() override {
    Level::ForceWin();
    SetInteract(false);
  }

  Routine WaitForWin() override {
    // indexDollCrepy counts the lit candles, so with seven in the list the wait ends when it goes
    // from 6 to 7. The goal follows the length of the list.
    co_await Until([this] { return indexDollCrepy >= std::ssize(listDollCrepy) || _forceWin; });
    winGame = true;
    SetInteract(false);
    EndTests();
  }

  Routine WaitForLose() override {
    co_await Until([this] { return loseGame; });
    SetInteract(false);
    EndTests();
  }

  // The seventh candle stays lit a moment; then the circle holds both dolls, back as toys.
  Routine ShowWinEffect() override {
    if (_forceWin) {
      co_await Seconds(0.5f);
      co_return;
    }
    co_await Seconds(1.2f);
    // The last reveal doesn't bring the dolls back itself: the seventh candle ends WaitForWin
    // during the half second that follows, and EndTests stops the reveal before it reaches that
    // step.
    for (const Ref<Object>& doll : {dollNormalLeft, dollNormalRight}) doll->Show();
    SetChatLeft(true, "lv93_finale_left");
    co_await Seconds(1.5f);
    SetChatRight(true, "lv93_finale_right");
    sounds.Play(jumpScareLow);
    co_await Seconds(2);
  }

  // The doll that really gave itself away says so, then jumps at the player.
  Routine ShowLoseEffect() override {
    // currentItem still names the test that was answered wrongly, because Lose leaves it alone.
    // After the dog test it is Dog, LeftIsGuilty gives false, and the right doll speaks and lends
    // its face to the scare.
    const bool left = LeftIsGuilty(currentItem);
    (left ? chatLeft : chatRight)->SetActive(true);
    (left ? txtChatLeft : txtChatRight)
        ->SetText(LanguageManager::CurrentLanguageData().GetString("lv93_wrong_doll"));
    co_await Seconds(1.5f);
    HideChats();
    // Only chooses the face; jumpScareDoll itself comes up after the flickering, 3.2 seconds
    // later.
    ShowScareFace(left);
    sounds.Play(jumpScareHight);
    co_await Seconds(0.2f);
    Flicker(true);
    co_await Seconds(0.5f);
    Flicker(false);
    co_await Seconds(0.5f);
    Flicker(true);
    amuletLose->Show();
    amuletDg->Hide();
    co_await Seconds(0.5f);
    Flicker(false);
    // Index 6 is the seventh candle, so the list must hold at least seven entries. It shows for
    // half a second and isn't counted in indexDollCrepy.
    listDollCrepy.at(6)->Show();
    co_await Seconds(0.5f);
    Flicker(true);
    listDollCrepy.at(6)->Hide();
    co_await Seconds(1);
    jumpScareDoll->Show();
    co_await Seconds(2);
  }

  ItemLevel093 CurrentItem() const { return currentItem; }
  int StagesShown() const { return indexDollCrepy; }

 protected:
  void OnDeactivate() override {
    sounds.StopAll();
    // StopAll deals with the sounds already started, but SoundDog would start another bark within
    // a second, so its routine has to end too.
    soundDogLoop.Stop();
  }

 private:
  // Keeps what a test has started, so that a decided level stops it where it is.
  void Run(Routine routine) { running.push_back(StartRoutine(std::move(routine))); }

  // WaitForWin and WaitForLose call this and are not in running themselves, so they don't stop
  // their own routine. The list is never emptied, so handles of routines that have already ended
  // are stopped again here.
  void EndTests() {
    for (RoutineHandle& routine : running) routine.Stop();
    // The barking is started without Run and is therefore not covered by the loop above.
    soundDogLoop.Stop();
    SetActiveButton(false);
    HideChats();
  }

  void ShowScareFace(bool left) {
    jumpFaceLeft->SetActive(left);
    jumpFaceRight->SetActive(!left);
  }

  void RestBracelet() {
    braceletDg->SetAlpha(0);
    braceletHand->Show();
  }

  void Flicker(bool on) {
    sounds.Play(lightSfx);
    lightEffect->SetActive(on);
  }

  std::string OptionHint() const {
    for (const auto& entry : optionHints.Entries())
      if (entry.step == currentItem) return entry.hintKey;
    return "";
  }

  // The light switch and windowTouch are not switched off here, so their watchers must check
  // canInteract themselves before they accept a tap.
  void SetInteract(bool active) {
    canInteract = active;
    windowScroll->SetInteractable(active);
    // Between tests the items lie still, so that only the answer buttons take a finger.
    for (const Ref<DraggableObject>& item : {electricDg, thermometerDg, braceletDg, dogDg, boxDg})
      item->SetInteractable(active);
  }

  // The first click answers: both buttons go and forget their handlers.
  void SetActiveButton(bool active, Action left = {}, Action right = {}) {
    // Old handlers go first in either case, so a second call can't leave two picks bound to one
    // button.
    buttonLeft->onClick.Remove(this);
    buttonRight->onClick.Remove(this);
    buttonLeft->GetObject().SetActive(active);
    buttonRight->GetObject().SetActive(active);
    if (!active) return;
    const auto bind = [this](Ref<Button> button, Action pick) {
      button->onClick.Add(this, [this, pick] {
        // AskQuestion replaced the objective with the question; either answer puts the level's own
        // objective back.
        ShowObjective(Data().ObjectiveLocalizeKey);
        if (pick) pick();
        // Comes last because it removes the very handler that is running, and pick is held by that
        // handler.
        SetActiveButton(false);
      });
    };
    bind(buttonLeft, std::move(left));
    bind(buttonRight, std::move(right));
  }

  void ShowObjective(const std::string& key) {
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(key);
  }

  void SetChatLeft(bool active, std::string_view key) {
    SetChat(chatLeft, txtChatLeft, active, key);
  }
  void SetChatRight(bool active, std::string_view key) {
    SetChat(chatRight, txtChatRight, active, key);
  }
  void HideChats() {
    SetChatLeft(false, "");
    SetChatRight(false, "");
  }
  // When hiding, the key is ignored and the text is cleared, so no old line is left for the next
  // time the bubble opens.
  static void SetChat(Ref<Object> chat, Ref<Label> text, bool active, std::string_view key) {
    chat->SetActive(active);
    text->SetText(active ? LanguageManager::CurrentLanguageData().GetString(key) : "");
  }

  void RemoveItemHint(ItemLevel093 type) { itemLevelHints.TickOff(type); }

  // The item was let go over the dolls while no other test runs.
  bool Released(Ref<DraggableObject> item) const {
    return canInteract && DroppedOn(item, dollArea);
  }

  // Callers come here straight from their wait, with no other wait between, so that the lock
  // closes before another test can begin. An empty node is allowed: the light has no item to put
  // away.
  void BeginTest(Ref<Node> used, ItemLevel093 type) {
    if (used) used->Hide();
    SetInteract(false);
    currentItem = type;
  }

  // The step is logged when the question is put, so it counts as finished whichever doll is then
  // picked.
  void AskQuestion(std::string_view step, Action left, Action right) {
    LogFinishAction(std::string(step), StepType::Key_Step);
    ShowObjective("lv93_question");
    SetActiveButton(true, std::move(left), std::move(right));
  }

  // Only raises the flag; WaitForLose notices it and does the stopping.
  void Lose() { loseGame = true; }

  // The haunted one shows itself, the next candle lights, and the dolls sit as before.
  Routine ActiveDollCrepy(ItemLevel093 type, Ref<Object> crepyLeft, Ref<Object> crepyRight,
                          Action beforeWait = {}, Action afterWait = {}) {
    // An empty side means that doll is left as it is. Nothing here checks the guilt, so the caller
    // must pass the figure on the proper side.
    if (crepyRight) {
      crepyRight->Show();
      dollNormalRight->Hide();
    }
    if (crepyLeft) {
      crepyLeft->Show();
      dollNormalLeft->Hide();
    }
    if (beforeWait) beforeWait();
    // Ticked off before input opens again, so the next random hint can't point to a finished test.
    RemoveItemHint(type);
    sounds.Play(jumpScareLow);
    co_await Seconds(1);
    if (crepyLeft) crepyLeft->Hide();
    if (crepyRight) crepyRight->Hide();
    // Showing the candle and counting it happen together: with two lit, entry 2 is shown and the
    // count becomes 3. The bound keeps the index inside the list.
    if (indexDollCrepy < std::ssize(listDollCrepy)) listDollCrepy[indexDollCrepy++]->Show();
    co_await Seconds(0.5f);
    if (afterWait) afterWait();
    // A decided level must not get its input back, so the reveal ends before the lock is reopened.
    if (winGame || HasDecision()) co_return;
    dollNormalLeft->Show();
    dollNormalRight->Show();
    SetInteract(true);
    // Cleared only now, so a hint asked for during the reveal still comes from optionHints.
    currentItem = ItemLevel093::None;
  }

  bool HasDecision() const { return _forceWin || loseGame; }

  // A right pick starts the reveal; the watcher that asked waits for nothing more.
  Action Reveal(ItemLevel093 type, Ref<Object> crepyLeft, Ref<Object> crepyRight,
                Action beforeWait = {}, Action afterWait = {}) {
    // The values are copied into the action because it runs on a later click, when the watcher
    // that built it has ended. Calling Reveal alone starts nothing; the returned action has to be
    // called.
    return [=, this] { Run(ActiveDollCrepy(type, crepyLeft, crepyRight, beforeWait, afterWait)); };
  }

  Routine WaitInteractThermometer() {
    co_await Until([this] { return Released(thermometerDg); });
    BeginTest(thermometerDg, ItemLevel093::Thermometer);
    // The thermometers are laid over the seated dolls, which stay visible, and are taken off as
    // the reveal begins.
    thermomerterLeft->Show();
    thermomerterRight->Show();
    SetChatLeft(true, "lv93_chat_themometer_ab");
    SetChatRight(true, "lv93_chat_themometer");
    sounds.Play(thermometerSfx);
    co_await Seconds(kReaction);
    HideChats();
    AskQuestion("thermometer",
                Reveal(ItemLevel093::Thermometer, dollCrepyLeft, {},
                       [this] {
                         thermomerterLeft->Hide();
                         thermomerterRight->Hide();
                       }),
                [this] { Lose(); });
  }

  Routine WaitInteractElectricScale() {
    co_await Until([this] { return Released(electricDg); });
    BeginTest(electricDg, ItemLevel093::ElectricScale);
    // Both dolls leave their seats for the figures on the scales; the end of ActiveDollCrepy seats
    // them again.
    dollNormalLeft->Hide();
    dollNormalRight->Hide();
    dollElectronicScaleLeft->Show();
    dollElectronicScaleRight->Show();
    SetChatLeft(true, "lv93_chat_electric_scale_ab");
    SetChatRight(true, "lv93_chat_electric_scale_ab");
    sounds.Play(electricScaleSfx);
    co_await Seconds(kReaction);
    HideChats();
    // Both dolls are off their seats already, so the figure on the scale stands in for the right.
    AskQuestion("electric",
                Reveal(
                    ItemLevel093::ElectricScale, {}, dollCrepyElectronicScaleLeft,
                    [this] { dollElectronicScaleLeft->Hide(); },
                    [this] { dollElectronicScaleRight->Hide(); }),
                [this] { Lose(); });
  }

  Routine WaitInteractDog() {
    co_await Until([this] { return Released(dogDg); });
    BeginTest(dogDg, ItemLevel093::Dog);
    dogLeft->Show();
    dogRight->Show();
    dollScaryRight->Show();
    dollNormalRight->Hide();
    SetChatLeft(true, "lv93_chat_dog");
    SetChatRight(true, "lv93_chat_dog_ab");
    // The barking goes on past the reaction until an answer is given, so both answers stop it. Its
    // own handle lets them do that without touching the other routines.
    soundDogLoop = StartRoutine(SoundDog());
    sounds.Play(dollHurtSfx);
    co_await Seconds(kReaction);
    HideChats();
    AskQuestion(
        "dog",
        [this] {
          soundDogLoop.Stop();
          Lose();
        },
        [this] {
          soundDogLoop.Stop();
          // Reveal hides only the normal doll, so the scared figure standing in for it must go
          // first or it would show together with the haunted one.
          dollScaryRight->Hide();
          Reveal(ItemLevel093::Dog, {}, dollCrepyRight, [this] {
            dogLeft->Hide();
            dogRight->Hide();
          })();
        });
  }

  Routine WaitInteractLight() {
    co_await Until([this] { return canInteract && switchTouch->isDoubleTap(); });
    // The switch serves one test and is never turned on again.
    switchTouch->interactable = false;
    BeginTest({}, ItemLevel093::None);
    sounds.Play(lightSfx);
    lightEffect->Show();
    co_await Seconds(1);
    dollLightLeft1->Show();
    dollNormalLeft->Hide();
    // Until here currentItem was None, so a hint during the first second was a random one. It has
    // to be set before the question, since the hint and the losing scene both read it.
    currentItem = ItemLevel093::Light;
    co_await Seconds(1.2f);  // long enough to see the monster's shadow on the wall
    sounds.Play(jumpScareLow);
    // The left face, in line with LeftIsGuilty for the light, and chosen before the figure
    // appears.
    ShowScareFace(true);
    jumpScareDoll->Show();
    co_await Seconds(1);
    jumpScareDoll->Hide();
    dollLightLeft1->Hide();
    dollLightLeft2->Show();
    co_await Seconds(0.2f);
    dollLightLeft2->Hide();
    dollNormalLeft->Show();
    lightEffect->Hide();
    co_await Seconds(0.5f);
    // These lines stay up while the question is open, so both answers have to hide them.
    SetChatLeft(true, "lv93_chat_switch_ab");
    SetChatRight(true, "lv93_chat_switch");
    AskQuestion(
        "Light",
        [this] {
          HideChats();
          Reveal(ItemLevel093::Light, dollCrepyLeft, {})();
        },
        [this] {
          HideChats();
          Lose();
        });
  }

  Routine WaitInteractBracelet() {
    co_await Until([this] { return Released(braceletDg); });
    BeginTest(braceletDg, ItemLevel093::Bracelet);
    braceletHand->Hide();
    braceletLeft->Show();
    braceletRight->Show();
    dollScaryLeft->Show();
    dollNormalLeft->Hide();
    SetChatRight(true, "lv93_chat_themometer");
    sounds.Play(braceletSfx);
    sounds.Play(dollHurtSfx);
    co_await Seconds(kReaction);
    SetChatRight(false, "");
    AskQuestion(
        "bracelet",
        [this] {
          dollScaryLeft->Hide();
          Reveal(ItemLevel093::Bracelet, dollCrepyLeft, {}, [this] {
            braceletLeft->Hide();
            braceletRight->Hide();
          })();
        },
        [this] { Lose(); });
  }

  Routine WaitInteractWindow() {
    // Nothing is dropped on the dolls here: a double tap or a slide of the window starts the test,
    // so the lock is checked directly instead of through Released.
    co_await Until([this] {
      return canInteract &&
             DoubleTappedOrSlid(windowTouch, windowScroll, windowLeftLimit, windowRightLimit);
    });
    BeginTest(windowScroll, ItemLevel093::None);
    dollScaryRight->Show();
    lightWindow->Show();
    dollNormalRight->Hide();
    SetChatLeft(true, "lv93_chat_window");
    SetChatRight(true, "lv93_chat_window_ab");
    sounds.Play(windowSfx);
    sounds.Play(dollHurtSfx);
    co_await Seconds(kReaction);
    HideChats();
    // Set just before the question, as with the light, so that OptionHint and ShowLoseEffect find
    // the right test.
    currentItem = ItemLevel093::Window;
    AskQuestion(
        "window", [this] { Lose(); },
        [this] {
          dollScaryRight->Hide();
          Reveal(ItemLevel093::Window, {}, dollCrepyRight, [this] { lightWindow->Hide(); })();
        });
  }

  Routine WaitInteractBox() {
    co_await Until([this] { return Released(boxDg); });
    BeginTest(boxDg, ItemLevel093::Box);
    doorOpen->Show();
    boxLeft->Show();
    boxRight->Show();
    dollNormalLeft->Hide();
    dollNormalRight->Hide();
    // Runs beside the scene instead of being awaited, and through Run so that a decided level cuts
    // it off. Its knocks fall at 0, 0.5 and 2 seconds, the last as boxReturn1 appears.
    Run(SoundBox());
    co_await Seconds(2);
    boxReturn1->Show();
    co_await Seconds(1.2f);
    SetChatRight(true, "lv93_chat_box_ab");
    // The door shuts on the boxes that went out through it.
    for (const Ref<Object>& gone : {doorOpen, boxLeft, boxRight}) gone->Hide();
    boxReturn1->Hide();
    boxReturn2->Show();
    AskQuestion(
        "box",
        [this] {
          SetChatRight(false, "");
          Lose();
        },
        [this] {
          SetChatRight(false, "");
          boxReturn2->Hide();
          Reveal(ItemLevel093::Box, {}, dollCrepyRight, {}, [this] { boxReturn2->Hide(); })();
        });
  }

  Routine SoundBox() {
    sounds.Play(boxSfx);
    co_await Seconds(0.5f);
    sounds.Play(boxSfx);
    co_await Seconds(1.5f);
    sounds.Play(boxSfx);
  }

  Routine SoundDog() {
    // Has no end of its own; only stopping soundDogLoop ends it.
    while (true) {
      sounds.Play(dogSfx);
      co_await Seconds(1);
    }
  }

  FIELD(Ref<Area>, dollArea);
  FIELD(Ref<Object>, chatLeft);
  FIELD(Ref<Object>, chatRight);
  FIELD(Ref<Label>, txtChatLeft);
  FIELD(Ref<Label>, txtChatRight);
  // Despite the name these are the candles, in the order they light.
  FIELD(Refs<Object>, listDollCrepy);
  FIELD(Ref<Button>, buttonLeft);
  FIELD(Ref<Button>, buttonRight);
  FIELD(Ref<DraggableObject>, electricDg);
  FIELD(Ref<DraggableObject>, thermometerDg);
  FIELD(Ref<DraggableObject>, braceletDg);
  FIELD(Ref<DraggableObject>, dogDg);
  FIELD(Ref<DraggableObject>, boxDg);
  FIELD(Ref<Object>, dollNormalLeft);
  FIELD(Ref<Object>, dollScaryLeft);
  FIELD(Ref<Object>, dollNormalRight);
  FIELD(Ref<Object>, dollScaryRight);
  FIELD(Ref<Object>, dollCrepyLeft);
  FIELD(Ref<Object>, dollCrepyRight);
  FIELD(Ref<Object>, dollElectronicScaleRight);
  FIELD(Ref<Object>, dollElectronicScaleLeft);
  FIELD(Ref<Object>, dollCrepyElectronicScaleLeft);
  FIELD(Ref<Object>, thermomerterLeft);
  FIELD(Ref<Object>, thermomerterRight);
  FIELD(Ref<Object>, dogLeft);
  FIELD(Ref<Object>, dogRight);
  FIELD(Ref<Object>, dollLightLeft1);
  FIELD(Ref<Object>, dollLightLeft2);
  FIELD(Ref<Object>, jumpScareDoll);
  FIELD(Ref<Object>, jumpFaceLeft);
  FIELD(Ref<Object>, jumpFaceRight);
  FIELD(Ref<Object>, lightEffect);
  FIELD(Ref<Object>, braceletLeft);
  FIELD(Ref<Object>, braceletRight);
  FIELD(Ref<Object>, braceletHand);
  FIELD(Ref<Object>, lightWindow);
  FIELD(Ref<Object>, boxLeft);
  FIELD(Ref<Object>, boxRight);
  FIELD(Ref<Object>, boxReturn1);
  FIELD(Ref<Object>, boxReturn2);
  FIELD(Ref<Object>, doorOpen);
  FIELD(Ref<Object>, amuletLose);
  FIELD(Ref<Object>, amuletDg);
  FIELD(Ref<TouchableObject>, switchTouch);
  FIELD(Ref<TouchableObject>, windowTouch);
  FIELD(Ref<ScrollableObject>, windowScroll);
  FIELD(Ref<Object>, windowLeftLimit);
  FIELD(Ref<Object>, windowRightLimit);
  FIELD(Sound, thermometerSfx);
  FIELD(Sound, electricScaleSfx);
  FIELD(Sound, dogSfx);
  FIELD(Sound, lightSfx);
  FIELD(Sound, braceletSfx);
  FIELD(Sound, windowSfx);
  FIELD(Sound, boxSfx);
  FIELD(Sound, interactSfx);
  FIELD(Sound, jumpScareHight);
  FIELD(Sound, jumpScareLow);
  FIELD(Sound, dollHurtSfx);

  bool winGame = false;
  bool loseGame = false;
  bool canInteract = false;
  // Both the number of candles lit and the index of the next one; signed to compare with
  // std::ssize.
  std::ptrdiff_t indexDollCrepy = 0;
  ToDoList<ItemLevel093> itemLevelHints;
  ToDoList<ItemLevel093> optionHints;  // never shrinks
  // None between tests. After a wrong pick it keeps its value for the losing scene.
  ItemLevel093 currentItem = ItemLevel093::None;
  RoutineHandle soundDogLoop;
  std::vector<RoutineHandle> running;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level093);

}  // namespace quandrel::level093
