// Locked out in the snow by a prankster, she freezes as the frost bar fills. Eight things warm her
// and empty the bar for a while: six to hand her, some of them made ready first, and two errands
// that send the prankster off while she stands up and stamps about. The phone and water not yet
// heated lose at once. When all eight are done the police come, and he runs.
#include <algorithm>

#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/pressure_bar.h"
#include "levels/kit/trap_warning.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level098 {

// The ways to warm her. Their order is the order of their hint keys in the template.
NAMED_ENUM(Warmer, Chilli, Jacket, Mouse, Dumbbell, Match, Door, Light, Water);

constexpr int kWarmers = 8;
constexpr float kFigureSteps = 10;  // a second, with the frost: a shiver reads on few frames
constexpr float kRiseSeconds = 0.2f;
constexpr float kBackScale = 0.73f;     // at the door he is a step further back
constexpr float kPunchLineSeconds = 2;  // the caught prankster is seen before the result

// Something that she is handed, and how she takes it.
struct Gift {
  FIELD(Warmer, type);
  FIELD(Ref<DraggableObject>, item);
  FIELD(std::string, step);
  FIELD(std::string, animation);
  FIELD(SkinNames, skins);
  OPTIONAL_FIELD(Sound, sound);
};

class Level098 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    // One key a warmer: a key beyond them would ask for an action that does not exist.
    const int keys = std::min(static_cast<int>(hintKeys.size()), kWarmers);
    for (int id = 0; id < keys; ++id) toDo.Add(static_cast<Warmer>(id), hintKeys[id]);
    actionsToWin = keys;
    freezeBar->onFull.Add(this, [this] { _lose = true; });
    for (const Ref<DraggableObject>& item : pickUps)
      item->OnStartDrag.Add(this, [this] { OnPickUpItem(); });
    WarnOnPickUp(this, phone, remark, "lv98_warn_phone");
    WarnOnPickUp(this, cup, remark, "lv98_warn_cold_water", [this] { return !isWaterHot; });
    for (const Gift& gift : gifts) Watch(WaitToGive(gift));
    Watch(WaitForPhone(), WaitForCheese(), WaitForBottle(), WaitForMicrowave(), WaitForCup(),
          WaitForDoor(), WaitForFuseBox(), WaitForLightSwitch());
    StartRoutine(StepFigures(kFigureSteps, ScaleEach({girl, prankster, closingPrankster, mouse})));
    Shiver();
    StartRoutine(FollowTheCold());
  }

  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    freezeBar->Restart();
  }

  // A random action not yet done; none once all are.
  void ShowHint() override {
    if (HasResult()) return;
    ShowHintText(toDo.RandomHint());
  }

  // A skip wins there and then: no clock or bar may run out behind it.
  void ForceWin() override {
    Level::ForceWin();
    counter = actionsToWin;
    GameplayManager::Instance()->StopCountDown();
    freezeBar->Stop();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return counter >= actionsToWin; });
  }

  Routine ShowWinEffect() override {
    co_await Until([this] { return !isHavingItem; });  // the last action plays out
    freezeBar->Stop();
    co_await Seconds(0.5f);
    sounds.Play(policeSfx);
    policeSign->Show();
    officer->SetAnimation("point", false);
    Face(prankster, kDoorSide);
    prankster->SetAnimation("startle", false);
    co_await Seconds(1);
    MoveAnchoredX(door, doorOpenPosX, 0.2f);
    // He bolts, slips on the ice and lands at the snowman's feet, while she cheers.
    prankster->SetAnimation("flee");
    Rise();
    Act("cheer", {});
    freezeCold->Hide();
    co_await MoveAnchored(pranksterRect, killerRunPos->AnchoredPosition(), 0.4f);
    prankster->SetAnimation("collapse", false);
    officer->SetAnimation("laugh");
    co_await Seconds(0.6f);
    sounds.Play(winSfx);
    co_await Seconds(kPunchLineSeconds);
  }

  Routine ShowLoseEffect() override {
    freezeBar->Hold();
    if (hasPhone) {
      co_await Seconds(1.5f);
    } else {
      sounds.Play(freezeSfx);
      Act("tremble", frozenSkins);
    }
    Face(prankster, kGirlSide);
    prankster->SetAnimation("walk");
    co_await MoveAnchored(pranksterRect, killerLosePos->AnchoredPosition(), 0.5f);
    sounds.Play(laughSfx);
    prankster->SetAnimation("laugh");
    co_await Seconds(0.5f);
    sounds.Play(loseSfx);
    co_await Seconds(1);
  }

  // Bound to every pick-up.
  void OnPickUpItem() {
    sounds.Play(pickItemSfx);
    Haptics::Play(HapticPreset::Light);
  }

 private:
  static constexpr float kGirlSide = -1, kDoorSide = 1;

  void OnDeactivate() override { sounds.StopAll(); }

  // Nothing is taken while an action plays, nor once the level is decided.
  bool Ready() const { return !isHavingItem && !HasResult() && counter < actionsToWin; }

  bool DroppedOnto(Ref<DraggableObject> item, Ref<Area> area) const {
    return Ready() && DroppedOn(item, area);
  }

  // The six things she is handed

  Routine WaitToGive(Gift gift) {
    co_await Until([&] { return DroppedOnto(gift.item, girlArea); });
    gift.item->Hide();
    sounds.Play(gift.sound);
    sounds.Play(girlSfx);
    if (gift.type == Warmer::Jacket) wearsJacket = true;
    WarmUp(gift.type, gift.step, gift.animation, gift.skins);
  }

  void WarmUp(Warmer type, std::string_view step, std::string_view animation, SkinNames skins) {
    BeginAction(type, step);
    freezeBar->Drain();
    Act(animation, std::move(skins));
    warmUp.Stop();
    warmUp = StartRoutine(HoldWarm());
  }

  Routine HoldWarm() {
    co_await Seconds(warmTime);
    EndAction();
  }

  void BeginAction(Warmer type, std::string_view step) {
    ++counter;
    toDo.TickOff(type);
    LogFinishAction(std::string(step), StepType::Key_Step);
    isHavingItem = true;
  }

  void EndAction() {
    Shiver();
    if (counter < actionsToWin) freezeBar->Restart();
    isHavingItem = false;
  }

  Routine WaitForPhone() {
    co_await Until([this] { return DroppedOnto(phone, girlArea); });
    LogFinishAction("phone", StepType::Wrong_Step);
    hasPhone = true;
    phone->Hide();
    sounds.Play(phoneSfx);
    Act("talk", phoneSkins);
    freezeBar->Hold();
    _lose = true;
  }

  // Making ready: the mouse, and the water

  Routine WaitForCheese() {
    co_await Until([this] { return DroppedOnto(cheese, mouseArea); });
    LogFinishAction("show_mouse", StepType::Normal_Step);
    sounds.Play(mouseSfx);
    cheese->Hide();
    mouseGrip->Show();
    mouseGrip->SetInteractable(false);
    Tween shake =
        ShakeRotation(mouseGrip, 0.2f, 10, {.vibrato = 10, .randomness = 90}).SetLoops(-1);
    ScaleTo(mouseGrip, 1, 1);
    co_await MoveAnchored(mouseGrip, mousePos->AnchoredPosition(), 1);
    shake.Kill();
    co_await Rotate(mouseGrip, 0, 0.5f);
    mouse->SetAnimation("idle");
    mouseGrip->SetInteractable(true);
  }

  Routine WaitForBottle() {
    co_await Until([this] { return DroppedOnto(bottle, cupArea); });
    LogFinishAction("pour_water", StepType::Normal_Step);
    bottle->Hide();
    pouringBottle->Show();
    waterImg->Show();
    sounds.Play(waterSfx);
    co_await TweenField(waterImg, &Image::fillAmount, 1, 1.5f);
    pouringBottle->Hide();
    cup->SetInteractable(true);
  }

  Routine WaitForMicrowave() {
    co_await Until([this] { return Ready() && microwave->isDoubleTap(); });
    LogFinishAction("open_microwave", StepType::Normal_Step);
    sounds.Play(switchDoorSfx);
    microwave->SetInteractable(false);
    microwave->Hide();
    isMicrowaveOpen = true;
    microwaveOpen->Show();
  }

  // The cup: heated in the open microwave first, or she is handed it cold.
  Routine WaitForCup() {
    while (true) {
      co_await Until([this] {
        return (isMicrowaveOpen && DroppedOnto(cup, microwaveArea)) || DroppedOnto(cup, girlArea);
      });
      if (isMicrowaveOpen && Over(cup, microwaveArea)) {
        co_await Heat();
        continue;
      }
      cup->Hide();
      if (!isWaterHot) {
        LogFinishAction("water_not_heat", StepType::Wrong_Step);
        freezeBar->Hold();
        _lose = true;
        co_return;
      }
      sounds.Play(girlSfx);
      WarmUp(Warmer::Water, "water", "eat", cupSkins);
      co_return;
    }
  }

  Routine Heat() {
    LogFinishAction("heat_water", StepType::Normal_Step);
    isWaterHot = true;
    remark->HideDialog();  // the cold-water warning no longer holds once it heats
    sounds.Play(microwaveSfx);
    cup->SetInteractable(false);
    cup->Hide();
    microwaveOpen->Hide();
    microwaveOn->Show();
    co_await Seconds(1);
    microwaveOn->Hide();
    microwaveOpen->Show();
    waterSteam->Show();
    cup->Show();
    cup->SetInteractable(true);
    cup->ReturnToStart();
    // On its way back it still lies in the microwave for a frame or so: that is no second drop.
    co_await Until([this] { return cup->IsDragging() || !Over(cup, microwaveArea); });
  }

  // The two errands

  Routine WaitForDoor() {
    co_await Until([this] { return Ready() && frontDoor->isDoubleTap(); });
    BeginAction(Warmer::Door, "door");
    frontDoor->SetInteractable(false);
    windImg->Show();
    warmAir->Show();

    sounds.Play(doorSfx);
    co_await MoveAnchoredX(door, doorOpenPosX, 0.5f);
    sounds.Play(windSfx);
    Tween gust = ShakePosition(windImg, 0.5f, Vec2{20, 0}, {.vibrato = 2, .randomness = 0})
                     .SetLoops(-1, LoopType::Yoyo);
    windImg->fillAmount = 0;
    TweenField(windImg, &Image::fillAmount, 1, 0.5f);
    prankster->SetAnimation("angry");
    Act("happy", {});  // the warm air on her face
    co_await Seconds(1);

    // He goes to shut it, and she is up on her feet.
    sounds.Play(girlSfx);
    freezeBar->Drain();
    Rise();
    Face(prankster, kDoorSide);
    prankster->SetAnimation("walk");
    ScaleTo(pranksterRect, kBackScale, 1);
    co_await MoveAnchored(pranksterRect, killerStartCloseDoorPos->AnchoredPosition(), 1);
    pranksterRect->Hide();
    pranksterRect->SetAnchoredPosition(killerFinishCloseDoorPos->AnchoredPosition());
    closingPrankster->Show();
    co_await Seconds(0.1f);

    sounds.Play(doorSfx);
    co_await MoveAnchoredX(door, doorClosePosX, 0.5f);
    gust.Kill();
    windImg->Hide();
    warmAir->Hide();
    closingPrankster->Hide();
    pranksterRect->Show();
    co_await WalkHome();
    EndErrand();
  }

  Routine WaitForFuseBox() {
    co_await Until([this] { return Ready() && fuseBox->isDoubleTap(); });
    LogFinishAction("open_switch_door", StepType::Normal_Step);
    sounds.Play(switchDoorSfx);
    fuseBox->Hide();
    switchDoorClose->Hide();
    switchDoorOpen->Show();
    lightSwitch->Show();
  }

  Routine WaitForLightSwitch() {
    co_await Until([this] { return Ready() && lightSwitch->isDoubleTap(); });
    BeginAction(Warmer::Light, "light");
    lightSwitch->Hide();
    ToggleLight(false);
    sounds.Play(girlSfx);
    Rise();
    freezeBar->Drain();

    Face(prankster, kDoorSide);
    prankster->SetAnimation("walk");
    ScaleTo(pranksterRect, kBackScale, 1);
    co_await MoveAnchored(pranksterRect, killerFinishCloseDoorPos->AnchoredPosition(), 1);
    prankster->SetAnimation("impatient");
    co_await Seconds(0.5f);
    ToggleLight(true);
    co_await WalkHome();
    EndErrand();
  }

  Routine WalkHome() {
    Face(prankster, kGirlSide);
    prankster->SetAnimation("walk");
    ScaleTo(pranksterRect, 1, 1);
    co_await MoveAnchored(pranksterRect, killerInitPos->AnchoredPosition(), 1);
    prankster->SetAnimation("laugh");
  }

  void EndErrand() {
    SitDown();
    EndAction();
  }

  void ToggleLight(bool isOn) {
    sounds.Play(lightSwitchSfx);
    for (const Ref<Object>& shown : {switchOn, light, freezeCold}) shown->SetActive(isOn);
    for (const Ref<Object>& shown : {switchOff, shadowBg}) shown->SetActive(!isOn);
  }

  // Her

  void Shiver() {
    SitDown();
    Act("shiver", {});
  }

  // Up on her feet, hugging herself and stamping; the seat is under her again when she sits.
  void Rise() {
    MoveAnchored(girlRect, risePos->AnchoredPosition(), kRiseSeconds);
    seated = false;
    Act("stamp", {});
  }

  void SitDown() {
    if (seated) return;
    MoveAnchored(girlRect, initPos->AnchoredPosition(), kRiseSeconds);
    seated = true;
  }

  // The coat stays on once she has it.
  void Act(std::string_view animation, SkinNames skins) {
    actSkins = std::move(skins);
    Dress();
    girl->SetAnimation(animation);
  }

  void Dress() {
    SkinNames worn = baseSkins;
    if (seated) worn.push_back("legs-seated");
    if (wearsJacket) worn.push_back(jacketSkin);
    if (chilled) worn.push_back(chilledSkin);
    worn.insert(worn.end(), actSkins.begin(), actSkins.end());
    girlLook->ApplySkin(worn, false);
  }

  // Her face follows the cold meter: she turns blue as it nears the ice, and warms with it.
  bool FeelsTheCold() const { return !isHavingItem && freezeBar->Elapsed() >= chillAfter; }

  Routine FollowTheCold() {
    while (true) {
      co_await Until([this] { return FeelsTheCold() != chilled; });
      chilled = !chilled;
      Dress();
    }
  }

  void Face(Ref<SkeletalUIAnimationController> figure, float side) {
    const Vec2 scale = figure->Scale();
    figure->SetScale(Vec2{side * std::abs(scale.x), scale.y});
  }

  FIELD(std::vector<std::string>, hintKeys);  // one a warmer, in its order
  FIELD(Ref<PressureBar>, freezeBar);
  FIELD(float, warmTime, 4);
  FIELD(Refs<DraggableObject>, pickUps);
  FIELD(std::vector<Gift>, gifts);
  FIELD(Ref<LevelDialog>, remark);

  FIELD(Ref<Object>, girlRect);
  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(Ref<MixAndMatchGraphic>, girlLook);
  FIELD(SkinNames, baseSkins);
  FIELD(std::string, jacketSkin);
  FIELD(SkinNames, phoneSkins);
  FIELD(SkinNames, cupSkins);
  FIELD(SkinNames, frozenSkins);
  FIELD(std::string, chilledSkin);
  FIELD(float, chillAfter, 7);  // seconds of cold before it shows on her face
  FIELD(Ref<Object>, initPos);
  FIELD(Ref<Object>, risePos);
  FIELD(Ref<Area>, girlArea);
  FIELD(Sound, girlSfx);
  FIELD(Sound, freezeSfx);

  FIELD(Ref<Object>, pranksterRect);
  FIELD(Ref<SkeletalUIAnimationController>, prankster);
  FIELD(Ref<SkeletalUIAnimationController>, closingPrankster);
  FIELD(Ref<Object>, killerInitPos);
  FIELD(Ref<Object>, killerStartCloseDoorPos);
  FIELD(Ref<Object>, killerFinishCloseDoorPos);
  FIELD(Ref<Object>, killerLosePos);
  FIELD(Ref<Object>, killerRunPos);
  FIELD(Ref<Object>, policeSign);
  FIELD(Ref<SkeletalUIAnimationController>, officer);
  FIELD(Sound, policeSfx);
  FIELD(Sound, laughSfx);
  FIELD(Sound, winSfx);
  FIELD(Sound, loseSfx);
  FIELD(Sound, pickItemSfx);

  FIELD(Ref<DraggableObject>, phone);
  FIELD(Sound, phoneSfx);

  FIELD(Ref<Area>, mouseArea);
  FIELD(Ref<DraggableObject>, cheese);
  FIELD(Ref<SkeletalUIAnimationController>, mouse);
  FIELD(Ref<DraggableObject>, mouseGrip);
  FIELD(Ref<Object>, mousePos);
  FIELD(Sound, mouseSfx);

  FIELD(Ref<Area>, cupArea);
  FIELD(Ref<Area>, microwaveArea);
  FIELD(Ref<DraggableObject>, bottle);
  FIELD(Ref<DraggableObject>, cup);
  FIELD(Ref<TouchableObject>, microwave);
  FIELD(Ref<Image>, waterImg);
  FIELD(Ref<Object>, pouringBottle);
  FIELD(Ref<Object>, waterSteam);
  FIELD(Ref<Object>, microwaveOpen);
  FIELD(Ref<Object>, microwaveOn);
  FIELD(Sound, waterSfx);
  FIELD(Sound, microwaveSfx);

  FIELD(Ref<TouchableObject>, frontDoor);
  FIELD(Ref<Object>, door);
  FIELD(Ref<Image>, windImg);
  FIELD(Ref<Object>, warmAir);  // the glow of it over her
  FIELD(float, doorOpenPosX);
  FIELD(float, doorClosePosX);
  FIELD(Sound, doorSfx);
  FIELD(Sound, windSfx);

  FIELD(Ref<TouchableObject>, fuseBox);
  FIELD(Ref<TouchableObject>, lightSwitch);
  FIELD(Ref<Object>, switchDoorOpen);
  FIELD(Ref<Object>, switchDoorClose);
  FIELD(Ref<Object>, switchOn);
  FIELD(Ref<Object>, switchOff);
  FIELD(Ref<Object>, light);
  FIELD(Ref<Object>, shadowBg);
  FIELD(Ref<Object>, freezeCold);
  FIELD(Sound, switchDoorSfx);
  FIELD(Sound, lightSwitchSfx);

  LevelSounds sounds;
  ToDoList<Warmer> toDo;
  RoutineHandle warmUp;
  int counter = 0;
  int actionsToWin = 0;
  bool isHavingItem = false;
  bool hasPhone = false;
  bool isMicrowaveOpen = false;
  bool isWaterHot = false;
  bool wearsJacket = false;
  bool seated = true;
  bool chilled = false;
  SkinNames actSkins;
};

REGISTER_COMPONENT(Level098);

}  // namespace quandrel::level098
