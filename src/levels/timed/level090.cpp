// A prowler with a sack on his head climbs out of the toilet, and a bar runs out until he gets you.
// Ten things in the washroom hit him, one at a time: each sends him back down the bowl with a
// flush, and when he comes up again the bar starts afresh. Three of them are hidden: the mouse
// behind the fan, the centipede under the drain and the bucket in the right cupboard. After the
// tenth he stays down.
#include "components/level_dialog.h"
#include "components/scrollable_object.h"
#include "engine/tween/prepared_tween.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/pressure_bar.h"
#include "levels/kit/progress_bar.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level090 {

NAMED_ENUM(StepLevel090, Wardrobe1, Wardrobe2, Manhole, Fan);
NAMED_ENUM(ItemLevel090, WaterHeater, Mouse, Centipede, Sliper, Hammer, ToiletStick, HairCurler,
           Spray, HairDry, Pile);

constexpr float kSunkY = -720;  // the man's body, all of it down the bowl
constexpr float kRiseSeconds = 0.6f;
constexpr float kSinkSeconds = 0.9f;
constexpr int kBlows = 10;                // everything in the washroom that hits him
constexpr float kLastSinkSeconds = 1.1f;  // the last time down, slow enough to be watched
constexpr float kClimbedOutY = 230;       // out of the bowl up to his knees, leaning over her
constexpr float kClimbSeconds = 0.7f;
constexpr float kLoomScale = 1.25f;
constexpr float kSwirlSeconds = 0.9f;    // the water goes on whirling once he is gone
constexpr float kLidHeldSeconds = 1.5f;  // the closed lid, long enough to be seen
constexpr float kFigureSteps = 10;       // a second: he sways over the bowl cheaply
constexpr float kDrainOpensBy = 0.3f;    // world units: how far the grate slides aside
constexpr float kFanPushedBy = 0.5f;     // world units: the fan, pushed off the mouse

class Level090 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    processBar->onFull.Add(this, [this] { loseGame = true; });
    for (const Ref<DraggableObject>& item : pickUps)
      item->OnStartDrag.Add(this, [this] { sounds.Play(pickItemSound); });
    StartRoutine(StepFigures(kFigureSteps, ScaleEach({killerSkeleton})));
  }

  // He comes up once the level is under way, never behind a popup, and on a replay too.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    StartRoutine(Intro());
    Watch(WaitInteractWardrobe1(), WaitInteractWardrobe2(), WaitInteractManHole(),
          WaitInteractFan());
    Watch(WaitInteractWaterHeater(), WaitInteractMouse(), WaitInteractCentipede(),
          WaitInteractSliper(), WaitInteractHammer(), WaitInteractToiletStick(),
          WaitInteractHairCurler(), WaitInteractSpray(), WaitInteractHairDry(), WaitInteractPile());
    StartRoutine(AnswerTries(flushTouch, leverSfx, "lv90_dialog_flush"));
    StartRoutine(AnswerTries(lidTouch, rattleSfx, "lv90_dialog_lid"));
    StartRoutine(AnswerEarlyTaps(waterHeaterTouch));
    StartRoutine(AnswerEarlyTaps(waterPileTap));
  }

  Routine WaitForWin() override {
    co_await Until([this] { return itemLevelHints.Empty() || _forceWin; });
    _win = true;
    processBar->Hold();
    canInteract = false;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return loseGame; });
    _lose = true;
    canInteract = false;
  }

  // The openers come first, as the things they hide are needed.
  void ShowHint() override {
    if (loseGame || HasResult()) return;
    ShowHintText(itemLevelSteps.Empty() ? itemLevelHints.RandomHint()
                                        : itemLevelSteps.RandomHint());
  }

  // A skip wins there and then: neither the bar nor the clock may run out behind it.
  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
    processBar->Hold();
    GameplayManager::Instance()->StopCountDown();
  }

  // The last blow's flush plays out, and once he is gone down comes the lid.
  Routine ShowWinEffect() override {
    if (_forceWin) {
      co_await Seconds(0.5f);
      co_return;
    }
    co_await Until([this] { return downForGood; });
    CalmHeater();
    flushSwirl->Hide();
    toiletLayer2->Hide();
    bowlFront->Hide();
    toiletLayer1->Show();
    sounds.Play(lidSfx);
    PunchScale(toiletLayer1, Vec2{0.1f, -0.1f}, 0.5f);
    co_await Seconds(kLidHeldSeconds);
  }

  // He has got you: he climbs right out of the bowl, laughs, and slaps his gloves on the screen.
  Routine ShowLoseEffect() override {
    co_await Seconds(0.5f);
    killerSkeleton->SetAnimation("up", false);
    killerSkeleton->AddAnimation("gloat");
    sounds.Play(upToiletSfx);
    motion = MoveLocalY(killerBody, kClimbedOutY, kClimbSeconds).SetEase(Ease::OutBack);
    ScaleTo(killerBody, kLoomScale, kClimbSeconds).SetEase(Ease::OutSine);
    co_await Seconds(kClimbSeconds);
    containerBloodhand->Show();
    sounds.Play(screamSfx);
    co_await Seconds(0.6f);
    bloodHandLeft->Show();
    ScaleTo(bloodHandLeft, 1, 0.3f).SetEase(Ease::InSine).OnComplete([this] {
      sounds.Play(handSfx);
      bloodHantRight->Show();
      ScaleTo(bloodHantRight, 1, 0.3f).SetEase(Ease::InSine).OnComplete([this] {
        sounds.Play(handSfx);
      });
    });
    co_await Seconds(0.3f);
    sounds.Play(laughSfx);
    co_await Seconds(1.2f);
  }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  Routine Intro() {
    co_await Seconds(1);
    killerSkeleton->Show();
    sounds.Play(upToiletSfx);
    killerSkeleton->SetAnimation("up", false);
    killerSkeleton->AddAnimation("idle");
    co_await Seconds(0.3f);
    peek->Hide();
    toiletLayer1->Hide();
    toiletLayer2->Show();
    bowlFront->Show();
    Rise();
    co_await Seconds(0.8f);
    if (HasResult()) co_return;  // skipped while he came up: there is nothing left to count for
    sounds.Play(screamSfx);
    killerSkeleton->AddAnimation("idle2");
    canInteract = true;
    processBar->Show();
    processBar->Restart();
    Say(dialog, "lv90_dialog_start", 2.5f);
  }

  // The last flush: the water whirls round the bowl as he goes, big enough to be heard out.
  void FlushForGood() {
    sounds.Play(flushWaterSfx);
    flushSwirl->Show();
    PunchScale(flushSwirl, Vec2{0.3f, 0.3f}, kSwirlSeconds);
  }

  void CalmHeater() {
    waterHeaterEffect->Hide();
    waterHeaterPartical->Hide();
    waterHeaterOn->Hide();
    waterHeaterOff->Show();
  }

  void Rise() { motion = MoveLocalY(killerBody, 0, kRiseSeconds).SetEase(Ease::OutBack); }
  void Sink() { motion = MoveLocalY(killerBody, kSunkY, kSinkSeconds).SetEase(Ease::InBack); }
  void SinkForGood() {
    motion = MoveLocalY(killerBody, kSunkY, kLastSinkSeconds).SetEase(Ease::InSine);
  }

  // A blow: no more blows until he is back up, and the bar stops where it is.
  void Hit(ItemLevel090 item) {
    canInteract = false;
    itemLevelHints.TickOff(item);
    blows->ShowDone(kBlows - static_cast<int>(itemLevelHints.Entries().size()), kBlows);
    processBar->Hold();
  }

  // He reels, is flushed away, and, unless that was the last blow, comes up again to a full bar.
  Routine ResetState(std::string nameAnimItem, std::string nameAnimDown, Ref<Object> onHim) {
    killerSkeleton->SetAnimation(nameAnimItem);
    co_await Seconds(1.3f);
    if (onHim) onHim->Hide();
    sounds.Play(flushWaterSfx);
    killerSkeleton->SetAnimation(nameAnimDown, false);
    if (itemLevelHints.Empty() || HasResult()) {
      SinkForGood();
      if (!_forceWin) FlushForGood();
      co_await Seconds(kLastSinkSeconds + kSwirlSeconds);
      downForGood = true;
      co_return;
    }
    Sink();
    co_await Seconds(1.5f);
    if (HasResult()) co_return;
    sounds.Play(upToiletSfx);
    killerSkeleton->SetAnimation("up", false);
    killerSkeleton->AddAnimation("idle");
    Rise();
    co_await Seconds(1.1f);
    killerSkeleton->AddAnimation("idle2");
    co_await Seconds(0.2f);
    if (HasResult()) co_return;
    canInteract = true;
    processBar->Restart();
  }

  // `onHim` is what was thrown, clinging to him until he goes down.
  void React(std::string nameAnimItem, std::string nameAnimDown, Ref<Object> onHim = {}) {
    if (onHim) onHim->Show();
    StartRoutine(ResetState(std::move(nameAnimItem), std::move(nameAnimDown), onHim));
  }

  bool Dropped(const Ref<DraggableObject>& item) const {
    return canInteract && DroppedOn(item, killerArea);
  }

  // A press on something that will not do it gets a sound and a line, every time, and no more.
  Routine AnswerTries(Ref<TouchableObject> pad, Sound sound, std::string key) {
    while (!HasResult()) {
      co_await Until([this, pad] { return pad->isTap() || HasResult(); });
      if (HasResult()) break;
      sounds.Play(sound);
      Say(dialog, key, 2.5f);
    }
  }

  // A double tap on what only works while he is up, while he is not, is told to wait.
  Routine AnswerEarlyTaps(Ref<TouchableObject> pad) {
    while (!HasResult()) {
      co_await Until([this, pad] { return pad->isDoubleTap() || HasResult(); });
      // a tap that landed the blow has hidden its pad already
      if (!HasResult() && !canInteract && pad->IsActiveSelf()) Say(dialog, "lv90_dialog_wait", 2);
      co_await Seconds(0.1f);
    }
  }

  // The openers

  Routine WaitInteractWardrobe1() {
    co_await Until([this] {
      return DoubleTappedOrSlid(wardrobe1Touch, wardrobe1Scroll, wardrobe1LeftLimit,
                                wardrobe1RightLimit);
    });
    LogFinishAction("open_wardrobe_right", StepType::Normal_Step);
    sounds.Play(openWardrobeSfx);
    wardrobe1Touch->Hide();
    wardrobe1Closed->Hide();
    wardrobe1->Show();
    waterPileTap->Show();
    itemLevelSteps.TickOff(StepLevel090::Wardrobe1);
  }

  Routine WaitInteractWardrobe2() {
    co_await Until([this] {
      return DoubleTappedOrSlid(wardrobe2Touch, wardrobe2Scroll, wardrobe2LeftLimit,
                                wardrobe2RightLimit);
    });
    LogFinishAction("open_wardrobe_left", StepType::Normal_Step);
    sounds.Play(openWardrobeSfx);
    wardrobe2Touch->Hide();
    wardrobe2Closed->Hide();
    wardrobe2->Show();
    itemLevelSteps.TickOff(StepLevel090::Wardrobe2);
  }

  Routine WaitInteractManHole() {
    co_await Until([this] {
      return DoubleTappedOrSlid(manHoleTouch, manHoleScroll, manHoleLeftLimit, manHoleRightLimit);
    });
    LogFinishAction("open_man_hole", StepType::Normal_Step);
    sounds.Play(openManHoleSfx);
    centipedeDg->Show();
    manHoleTouch->Hide();
    MoveX(manHole, manHole->Position().x + kDrainOpensBy, 0.5f).SetEase(Ease::Linear);
    itemLevelSteps.TickOff(StepLevel090::Manhole);
  }

  Routine WaitInteractFan() {
    co_await Until(
        [this] { return DoubleTappedOrSlid(fanTouch, fanScroll, fanLeftLimit, fanRightLimit); });
    LogFinishAction("open_fan", StepType::Normal_Step);
    sounds.Play(interactSfx);
    fanScroll->Hide();
    mouseDg->Show();
    MoveX(fan, fan->Position().x + kFanPushedBy, 0.5f).SetEase(Ease::OutSine);
    itemLevelSteps.TickOff(StepLevel090::Fan);
  }

  // The blows

  Routine WaitInteractWaterHeater() {
    co_await Until([this] { return canInteract && waterHeaterTouch->isDoubleTap(); });
    canInteract = false;
    LogFinishAction("water_heater", StepType::Key_Step);
    sounds.Play(waterSfx);
    waterHeaterTouch->Hide();
    waterHeaterOff->Hide();
    waterHeaterOn->Show();
    waterHeaterEffect->Show();
    waterHeaterPartical->Show();
    Hit(ItemLevel090::WaterHeater);
    React("burn2", "down2");
    sounds.Play(manScremHotSfx);
    co_await Seconds(2);
    waterHeaterEffect->Hide();
    waterHeaterPartical->Hide();
  }

  Routine WaitInteractMouse() {
    co_await Until([this] { return Dropped(mouseDg); });
    mouseDg->Hide();
    LogFinishAction("mouse", StepType::Key_Step);
    sounds.Play(mouseSfx);
    Hit(ItemLevel090::Mouse);
    sounds.Play(manScream1Sfx);
    React("hurt_mouse", "down_mouse", mouseOnHim);
  }

  Routine WaitInteractCentipede() {
    co_await Until([this] { return Dropped(centipedeDg); });
    centipedeDg->Hide();
    LogFinishAction("centipede", StepType::Key_Step);
    sounds.Play(centipedeSfx);
    Hit(ItemLevel090::Centipede);
    sounds.Play(manScream2Sfx);
    React("hurt_centipede", "down_centipede", centipedeOnHim);
  }

  Routine WaitInteractSliper() {
    co_await Until([this] { return Dropped(sliperDg); });
    sliperDg->Hide();
    LogFinishAction("sliper", StepType::Key_Step);
    sounds.Play(slipperSfx);
    Hit(ItemLevel090::Sliper);
    sounds.Play(manScream3Sfx);
    React("hurt", "down", slipperOnHim);
  }

  Routine WaitInteractHammer() {
    co_await Until([this] { return Dropped(hammerDg); });
    hammerDg->Hide();
    LogFinishAction("hammer", StepType::Key_Step);
    Hit(ItemLevel090::Hammer);
    sounds.Play(hammerSfx);
    sounds.Play(manScream1Sfx);
    React("hurt", "down", hammerAnim);
  }

  Routine WaitInteractToiletStick() {
    co_await Until([this] { return Dropped(toiletStickDg); });
    toiletStickDg->Hide();
    killerSkeleton->SetAnimation("hurt");
    LogFinishAction("toilet_stick", StepType::Key_Step);
    Hit(ItemLevel090::ToiletStick);
    toiletStickAnim->Show();
    sounds.Play(toiletStickSfx);
    co_await Seconds(2);
    sounds.Play(manScream2Sfx);
    toiletStickAnim->Hide();
    React("hurt", "down");
  }

  Routine WaitInteractHairCurler() {
    co_await Until([this] { return Dropped(hairCurlerDg); });
    hairCurlerDg->Hide();
    LogFinishAction("hair_curler", StepType::Key_Step);
    Hit(ItemLevel090::HairCurler);
    sounds.Play(haircurlerSfx);
    React("burn1", "down_burn", hairCurlerAnim);
    sounds.Play(manScremHotSfx);
  }

  Routine WaitInteractSpray() {
    co_await Until([this] { return Dropped(sprayDg); });
    sprayDg->Hide();
    LogFinishAction("spray", StepType::Key_Step);
    Hit(ItemLevel090::Spray);
    killerSkeleton->SetAnimation("hurt");
    sprayTween1->Show();
    sprayTween1->GetInChildren<PreparedTween>()->Restart();
    sprayTween2->Get<PreparedTween>()->Restart();
    sounds.Play(spraySfx);
    co_await Seconds(1);
    sprayTween1->Hide();
    sounds.Play(manScream1Sfx);
    React("hurt", "down", sprayOnHim);
  }

  Routine WaitInteractHairDry() {
    co_await Until([this] { return Dropped(hairDryDg); });
    hairDryDg->Hide();
    LogFinishAction("hair_dry", StepType::Key_Step);
    Hit(ItemLevel090::HairDry);
    killerSkeleton->SetAnimation("hurt");
    hairDryAnim->Show();
    sounds.Play(hairDrySfx);
    co_await Seconds(1.5f);
    sounds.Play(manScream2Sfx);
    React("hurt", "down", hairDryAnim);
  }

  Routine WaitInteractPile() {
    co_await Until([this] { return canInteract && waterPileTap->isDoubleTap(); });
    waterPileTap->Hide();
    killerSkeleton->SetAnimation("hurt");
    LogFinishAction("pile", StepType::Key_Step);
    Hit(ItemLevel090::Pile);
    waterPile->Hide();
    waterPileAnim->Show();
    sounds.Play(waterPileSfx);
    co_await Seconds(1.5f);
    sounds.Play(manScream3Sfx);
    waterPileAnim->Hide();
    React("hurt", "down");
  }

  FIELD(Refs<DraggableObject>, pickUps);
  FIELD(Ref<Area>, killerArea);
  FIELD(Ref<TouchableObject>, flushTouch);
  FIELD(Ref<TouchableObject>, lidTouch);
  FIELD(Ref<SkeletalUIAnimationController>, killerSkeleton);
  FIELD(Ref<Object>, killerBody);
  FIELD(Ref<Object>, toiletLayer1);
  FIELD(Ref<Object>, peek);  // his eyes under the lid, before he comes up
  FIELD(Ref<Object>, toiletLayer2);
  FIELD(Ref<Object>, bowlFront);
  FIELD(Ref<Object>, flushSwirl);
  FIELD(Ref<PressureBar>, processBar);
  FIELD(Ref<ProgressBar>, blows);
  FIELD(Ref<LevelDialog>, dialog);

  FIELD(Ref<DraggableObject>, mouseDg);
  FIELD(Ref<DraggableObject>, centipedeDg);
  FIELD(Ref<DraggableObject>, sliperDg);
  FIELD(Ref<DraggableObject>, hammerDg);
  FIELD(Ref<DraggableObject>, toiletStickDg);
  FIELD(Ref<DraggableObject>, hairCurlerDg);
  FIELD(Ref<DraggableObject>, sprayDg);
  FIELD(Ref<DraggableObject>, hairDryDg);
  FIELD(Ref<TouchableObject>, waterHeaterTouch);
  FIELD(Ref<TouchableObject>, waterPileTap);

  FIELD(Ref<TouchableObject>, wardrobe1Touch);
  FIELD(Ref<ScrollableObject>, wardrobe1Scroll);
  FIELD(Ref<Object>, wardrobe1LeftLimit);
  FIELD(Ref<Object>, wardrobe1RightLimit);
  FIELD(Ref<TouchableObject>, wardrobe2Touch);
  FIELD(Ref<ScrollableObject>, wardrobe2Scroll);
  FIELD(Ref<Object>, wardrobe2LeftLimit);
  FIELD(Ref<Object>, wardrobe2RightLimit);
  FIELD(Ref<TouchableObject>, manHoleTouch);
  FIELD(Ref<ScrollableObject>, manHoleScroll);
  FIELD(Ref<Object>, manHoleLeftLimit);
  FIELD(Ref<Object>, manHoleRightLimit);
  FIELD(Ref<TouchableObject>, fanTouch);
  FIELD(Ref<ScrollableObject>, fanScroll);
  FIELD(Ref<Object>, fanLeftLimit);
  FIELD(Ref<Object>, fanRightLimit);

  FIELD(Ref<Object>, wardrobe1);
  FIELD(Ref<Object>, wardrobe1Closed);
  FIELD(Ref<Object>, wardrobe2Closed);
  FIELD(Ref<Object>, wardrobe2);
  FIELD(Ref<Object>, manHole);
  FIELD(Ref<Object>, fan);
  FIELD(Ref<Object>, waterHeaterOff);
  FIELD(Ref<Object>, waterHeaterOn);
  FIELD(Ref<Object>, waterHeaterEffect);
  FIELD(Ref<Object>, waterHeaterPartical);
  FIELD(Ref<Object>, mouseOnHim);
  FIELD(Ref<Object>, centipedeOnHim);
  FIELD(Ref<Object>, slipperOnHim);
  FIELD(Ref<Object>, hammerAnim);
  FIELD(Ref<Object>, toiletStickAnim);
  FIELD(Ref<Object>, hairCurlerAnim);
  FIELD(Ref<Object>, hairDryAnim);
  FIELD(Ref<Object>, waterPile);
  FIELD(Ref<Object>, waterPileAnim);
  FIELD(Ref<Object>, sprayTween1);
  FIELD(Ref<Object>, sprayTween2);
  FIELD(Ref<Object>, sprayOnHim);

  FIELD(Ref<Object>, containerBloodhand);
  FIELD(Ref<Object>, bloodHandLeft);
  FIELD(Ref<Object>, bloodHantRight);

  FIELD(Sound, pickItemSound);
  FIELD(Sound, openWardrobeSfx);
  FIELD(Sound, openManHoleSfx);
  FIELD(Sound, interactSfx);
  FIELD(Sound, waterSfx);
  FIELD(Sound, mouseSfx);
  FIELD(Sound, slipperSfx);
  FIELD(Sound, hammerSfx);
  FIELD(Sound, toiletStickSfx);
  FIELD(Sound, haircurlerSfx);
  FIELD(Sound, spraySfx);
  FIELD(Sound, waterPileSfx);
  FIELD(Sound, centipedeSfx);
  FIELD(Sound, hairDrySfx);
  FIELD(Sound, manScream1Sfx);
  FIELD(Sound, manScream2Sfx);
  FIELD(Sound, manScream3Sfx);
  FIELD(Sound, manScremHotSfx);
  FIELD(Sound, flushWaterSfx);
  FIELD(Sound, upToiletSfx);
  FIELD(Sound, screamSfx);
  FIELD(Sound, laughSfx);
  FIELD(Sound, handSfx);
  FIELD(Sound, lidSfx);
  FIELD(Sound, leverSfx);
  FIELD(Sound, rattleSfx);

  ToDoList<ItemLevel090> itemLevelHints{{ItemLevel090::WaterHeater, "lv90_hint_water_heater"},
                                        {ItemLevel090::Mouse, "lv90_hint_mouse"},
                                        {ItemLevel090::Centipede, "lv90_hint_centipede"},
                                        {ItemLevel090::Sliper, "lv90_hint_slipper"},
                                        {ItemLevel090::Hammer, "lv90_hint_hammer"},
                                        {ItemLevel090::ToiletStick, "lv90_hint_toilet_plunger"},
                                        {ItemLevel090::HairCurler, "lv90_hint_hair_curler"},
                                        {ItemLevel090::Spray, "lv90_hint_spray"},
                                        {ItemLevel090::HairDry, "lv90_hint_hairdryer"},
                                        {ItemLevel090::Pile, "lv90_hint_pile"}};
  ToDoList<StepLevel090> itemLevelSteps{{StepLevel090::Wardrobe1, "lv90_step_wardrobe1"},
                                        {StepLevel090::Wardrobe2, "lv90_step_wardrobe2"},
                                        {StepLevel090::Manhole, "lv90_step_floor_drain"},
                                        {StepLevel090::Fan, "lv90_step_fan"}};
  LevelSounds sounds;
  Tween motion;
  bool loseGame = false;
  bool canInteract = false;
  bool downForGood = false;  // flushed away after the last blow, for the lid to close on
};

REGISTER_COMPONENT(Level090);

}  // namespace quandrel::level090
