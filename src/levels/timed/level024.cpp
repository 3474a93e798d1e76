// A killer on the roof, and a woman falls from the top of the hotel. Before the fall clock runs
// out, the player dresses her fall in what it takes to land softly.
#include <algorithm>
#include <string>

#include "components/scrolling_effect_controller.h"
#include "core/gameplay_manager.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/image.h"
#include "engine/time.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level024 {

NAMED_ENUM(ItemLevel24, Wing_Halo, Towel_Rope);

constexpr float kTotalTime = 30;    // seconds of fall
constexpr float kFastTick = 0.1f;   // a tick of the fall clock, and one step of the scrolling
constexpr float kSlowTick = 0.2f;   // while she is an angel, and while she glides
constexpr float kScrollStep = 200;  // how far the floors stream past in a step, every other tick
constexpr float kBarIconDrop = 215;
constexpr float kBeforeTheKiller = 0.3f;
constexpr float kSeeTheKiller = 1;  // seconds between his showing up and her toppling
constexpr float kWarningTime = 5;
constexpr float kPasserStop = 290;        // where the passer-by stops, beside her
constexpr float kPasserHat = -150;        // the top of his hat
constexpr float kWingWornTime = 0.6f;     // the bare wing seen on her before she flails
constexpr float kTieTime = 0.5f;          // the ropes going onto the towel
constexpr Vec2 kTowelCorner = {-60, 40};  // its top left corner, from its middle   // seconds of
                                          // fall left when she sees the ground coming
constexpr float kFigureSteps = 10;  // a second: she is drawn on the same few frames as the floors

using Animator = Ref<SkeletalUIAnimationController>;

class Level024 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    for (const Ref<DraggableObject>& item : listDraggable)
      item->OnStartDrag.Add(this, [this] { sounds.Play(soundDrag); });
    // The two that would cost her the fall say so as soon as they are picked up.
    WarnOnPickUp(this, wingDg, girlDialog, "lv24_say_wing");
    WarnOnPickUp(this, towelDg, girlDialog, "lv24_say_towel");
    canInteract = true;
    canCaculateTime = true;
    StartAllRoutine();
    // The floors move on every other one of her steps, and the clouds, far behind, on every fifth
    // (their own `fps`), so that the wall, which covers half the screen, is drawn again only five
    // times a second, and the sky twice.
    StartRoutine(
        StepFigures(kFigureSteps,
                    [this, figures = ScaleEach({girlSkeletonFalling, handSkeleton})](float scale) {
                      figures(scale);
                      imageHotelLoop->speedFactorY = hotelSpeed;
                      imageCloundLoop->speedFactorY = cloudSpeed;
                    }));
  }

  void StartLevel() override {
    Level::StartLevel();
    // Thirty seconds of falling are not lost to reading a hint.
    PauseBehindPopups();
  }

  void ShowHint() override {
    if (HasResult() || listLocalizeHint.empty()) return;
    const size_t entry = !mergeWing ? 0 : !tapRope ? 1 : 2;
    ShowHintText(listLocalizeHint[std::min(entry, listLocalizeHint.size() - 1)]);
  }

  // A skip wins at once: the clocks stop with it, and the glide is the win's own scene.
  void ForceWin() override {
    if (_forceWin || HasResult()) return;
    Level::ForceWin();
    introRoutine.Stop();
    StopFallClock();
    StopActionRoutine();
    waitMergeRoutine.Stop();
    waitTapRoutine.Stop();
    angelRoutine.Stop();
    secondRopeRoutine.Stop();
    processBarContainer->Hide();
    itemContainer->Hide();
    itemRope1->Hide();
    itemRope2->Hide();
    canInteract = canCaculateTime = false;
  }

  Routine ShowWinEffect() override {
    if (_forceWin) {
      if (!compeleIntro) co_return;
      sounds.Play(soundWindShort);
      Girl("nhaydu1");
      Glide();
      co_await Seconds(1.5f);
    } else {
      co_await Until([this] { return readyToLand; });
    }
    co_await ActiveWinAnim();
  }

  Routine ShowLoseEffect() override { co_await ActiveLoseAnim(); }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  void StartAllRoutine() {
    introRoutine = StartRoutine(Intro());
    waitWingRoutine = StartRoutine(WaitGirlAreaDettectWing());
    waitTowelRoutine = StartRoutine(WaitGirlAreaDettectTowel());
    waitMergeRoutine = StartRoutine(WaitMergeWingAndHalo());
    waitWingHaloRoutine = StartRoutine(WaitGirlAreaDettectWingHalo());
    waitRopeTowelRoutine = StartRoutine(WaitGirlAreaDettectRopeTowel());
    waitTapRoutine = StartRoutine(WaitTapRope());
  }

  void StopActionRoutine() {
    waitWingRoutine.Stop();
    waitTowelRoutine.Stop();
    waitWingHaloRoutine.Stop();
    waitRopeTowelRoutine.Stop();
  }

  void Girl(std::string_view animation) { girlSkeletonFalling->SetAnimation(animation, true); }

  bool Released(Ref<DraggableObject> item, Ref<Area> area) const {
    return canInteract && item->IsActiveInHierarchy() && DroppedOn(item, area);
  }

  // The roof, and the jump

  Routine Intro() {
    // She is in the picture at once; the beat goes to seeing him before she topples.
    co_await Seconds(kBeforeTheKiller);
    sounds.Play(soundHunter);
    killerOb->Show();
    // A beat to see him, before she topples.
    co_await Seconds(kSeeTheKiller);
    girlIntroAnimation->Show();
    sounds.Play(soundGirlScream);
    co_await Seconds(1.5f);

    compeleIntro = true;
    fadeContainer->Show();
    introBg->Hide();
    topBg->Show();
    midBg->Show();
    girlSkeletonFalling->Show();
    itemContainer->Show();
    for (const Ref<DraggableObject>& item : {wingDg, haloDg, towelDg}) item->SetInteractable(true);
    crane->Show();
    monObject->Hide();
    starObject->Hide();
    ActiveFallingAnimation();
    Fade(fadeContainer, 0, 0.3f).SetDelay(0.1f).SetEase(Ease::Linear);
    co_await Seconds(0.4f);
    fadeContainer->Hide();
    fadeContainer->SetAlpha(1);
    processBarContainer->Show();
  }

  void ActiveFallingAnimation() {
    MoveAnchoredY(BgMainRec, 1850, 0.925f).SetRelative().SetEase(Ease::Linear).OnComplete([this] {
      StartProcessLoop();
    });
  }

  // The fall clock

  void StartProcessLoop() {
    // Once stopped, it never starts again.
    if (clockStarted || HasResult()) return;
    clockStarted = true;
    loopRoutine = StartRoutine(ProcessLoopGame());
  }

  void StopFallClock() {
    loopRoutine.Stop();
    hotelSpeed = cloudSpeed = 0;
  }

  // The floors stream up past her by a step every other tick, the clouds behind them at two fifths
  // of their pace, by steps as long on fewer ticks.
  void StreamPast() {
    const float unitsPerSecond = kScrollStep / speedLoopBg;
    hotelSpeed = -0.5f * unitsPerSecond / floorHeight;
    cloudSpeed = -0.2f * unitsPerSecond / cloudHeight;
  }

  // It counts only while the level is being played: a tick is a tick of time that passed.
  Routine ProcessLoopGame() {
    for (;;) {
      if (GameplayManager::Instance()->State == GameState::PLAYING) remantTime -= speedLoopBg;
      StreamPast();
      if (remantTime > 0) {
        if (canCaculateTime) ShowFallClock();
        if (remantTime <= kWarningTime && !warned) WarnOfTheGround();
      } else {
        Girl("falling2");
        Lose();
        co_return;
      }
      // On the clock's own steps, which are hers and the floors', so that the bar moving on
      // does not have the screen drawn in frames of its own.
      co_await Until([this] { return Time::StepsAt(1 / speedLoopBg) && Time::Delta() > 0; });
    }
  }

  // A tick at a time, as the floors go by: the bar moves a pixel or so each.
  void ShowFallClock() {
    const float before = processBarFill->fillAmount;
    processBarFill->fillAmount = remantTime / totalTime;
    // The icon rides one tick behind the fill.
    const Vec2 icon = iconGirl->AnchoredPosition();
    iconGirl->SetAnchoredPosition({icon.x, processBarFillRec->Size().y * before - kBarIconDrop});
  }

  // The last seconds before the ground: the bar flashes red and she cries out.
  void WarnOfTheGround() {
    warned = true;
    Say(girlDialog, "lv24_say_nearly", 2.5f);
    Fade(barAlarm, 1, 0.25f).SetLoops(static_cast<int>(kWarningTime / 0.25f), LoopType::Yoyo);
  }

  // Held up, she falls slower: the floors go by at half the pace, and the clock is over.
  void Glide() {
    speedLoopBg = kSlowTick;
    StreamPast();
  }

  // Lost: the crash plays as the level's losing scene.
  void Lose() {
    canInteract = false;
    StopActionRoutine();
    StopFallClock();
    _lose = true;
  }

  // The wrong things

  Routine WaitGirlAreaDettectWing() {
    co_await Until([this] { return Released(wingDg, girlArea); });
    LogFinishAction("wing", StepType::Wrong_Step);
    canInteract = false;
    wingDg->Hide();
    // She wears it for a moment, and then it is plain that one wing will not do.
    Girl("one-wing");
    co_await Seconds(kWingWornTime);
    Girl("falling2-wing");
    Lose();
  }

  Routine WaitGirlAreaDettectTowel() {
    co_await Until([this] { return Released(towelDg, girlArea); });
    LogFinishAction("towel", StepType::Wrong_Step);
    canInteract = false;
    towelDg->Hide();
    Girl("nhaydu2");
    sounds.Play(soundWindShort);
    Lose();
  }

  // The winged halo, and the first rope

  Routine WaitMergeWingAndHalo() {
    co_await Until([this] { return Released(haloDg, wingArea) || Released(wingDg, HaloArea); });
    LogFinishAction("merge_wing_halo", StepType::Normal_Step);
    wingDg->Hide();
    haloDg->Hide();
    wingHaloDg->Show();
    // One wing is no longer alone: her warning about it no longer holds.
    girlDialog->HideDialog();
    sounds.Play(soundHalo);
  }

  Routine WaitGirlAreaDettectWingHalo() {
    co_await Until([this] { return Released(wingHaloDg, girlArea); });
    angelRoutine = StartRoutine(Angel());
  }

  Routine Angel() {
    LogFinishAction(ToLower(NameOf(ItemLevel24::Wing_Halo)), StepType::Key_Step);
    mergeWing = true;
    canInteract = false;
    wingHaloDg->Hide();
    speedLoopBg = kSlowTick;
    Girl("angel");
    // The wings only buy time for the ropes, and she says so.
    Say(girlDialog, "lv24_say_fly", 2);
    sounds.Play(soundHalo);
    sounds.Play(soundAngle);
    itemRope1->Show();
    co_await Seconds(1);
    sounds.Play(soundCorrect);
    co_await Seconds(1);
    MoveAnchored(itemRope1, itemRopeTarget1->AnchoredPosition(), 1).SetEase(Ease::InOutSine);
    co_await WingsWearOff(1);
    speedLoopBg = kFastTick;
    sounds.Play(soundGirlScream);
    Girl("falling1");
    itemRope1->Hide();
    ropeDg1->Show();
    canInteract = true;
    co_await RopeBrought();
  }

  // The wings flicker out over their last moments and shed their feathers.
  Routine WingsWearOff(float seconds) {
    constexpr int kFlickers = 6;
    co_await Seconds(seconds / 2);
    featherFall->Play();
    for (int flicker = 0; flicker < kFlickers; ++flicker) {
      Girl(flicker % 2 == 0 ? "falling1" : "angel");
      co_await Seconds(seconds / 2 / kFlickers);
    }
  }

  // The rope in the scene, and the second rope

  Routine WaitTapRope() {
    co_await Until([this] { return canInteract && robeTouch->isDoubleTap(); });
    secondRopeRoutine = StartRoutine(SecondRope());
  }

  Routine SecondRope() {
    LogFinishAction("tap_rope", StepType::Normal_Step);
    tapRope = true;
    robeTouch->Hide();
    itemRope2->Show();
    co_await Seconds(1);
    sounds.Play(soundCorrect);
    MoveAnchored(itemRope2, itemRopeTarget2->AnchoredPosition(), 1).SetEase(Ease::InOutSine);
    ScaleTo(itemRope2, 1, 1).SetEase(Ease::Linear);
    co_await Seconds(1);
    ropeDg2->Show();
    itemRope2->Hide();
    co_await RopeBrought();
  }

  Routine RopeBrought() {
    ++countRope;
    co_await Seconds(0.5f);
    if (countRope != 2) co_return;
    co_await TieRopesToTheTowel();
    ActiveTowelRopeDg();
    co_await Seconds(1);
    tutorialMergeAnim->Hide();
  }

  // The ropes go to the towel's two corners, and it is a parachute.
  Routine TieRopesToTheTowel() {
    const Vec2 towel = towelDg->AnchoredPosition();
    for (const auto& [rope, corner] : {std::pair{ropeDg1, kTowelCorner},
                                       std::pair{ropeDg2, Vec2{-kTowelCorner.x, kTowelCorner.y}}}) {
      MoveAnchored(rope, towel + corner, kTieTime).SetEase(Ease::InOutSine);
      ScaleTo(rope, 0.5f, kTieTime).SetEase(Ease::InOutSine);
    }
    co_await Seconds(kTieTime);
  }

  void ActiveTowelRopeDg() {
    tutorialMergeAnim->Show();
    ropeDg1->Hide();
    ropeDg2->Hide();
    towelDg->Hide();
    towelRobeDg->Show();
    PunchScale(towelRobeDg, {0.15f, 0.15f}, 0.35f, 3);
    sounds.Play(soundCorrect);
  }

  // The towel rope, and the glide

  Routine WaitGirlAreaDettectRopeTowel() {
    co_await Until([this] { return Released(towelRobeDg, girlArea); });
    LogFinishAction(ToLower(NameOf(ItemLevel24::Towel_Rope)), StepType::Key_Step);
    StopFallClock();
    Glide();
    processBarContainer->Hide();
    canInteract = canCaculateTime = false;
    towelRobeDg->Hide();
    itemContainer->Hide();
    Girl("nhaydu1");
    sounds.Play(soundWindLong);
    _win = true;
    co_await Seconds(1.5f);
    readyToLand = true;
  }

  Routine ActiveWinAnim() {
    StopFallClock();
    SetBackgroundInFirstFloor();
    Tween glide = Sequence();
    glide.Append(MoveAnchoredY(girlRect, -190, 1).SetRelative().SetEase(Ease::Linear));
    glide.Append(MoveAnchored(girlRect, {-220, -150}, 1).SetRelative().SetEase(Ease::Linear));
    co_await Seconds(2);
    Girl("landing");
    co_await Seconds(1);
    sounds.Play(soundYee);
    Girl("win");
    co_await Seconds(0.5f);
    if (!_forceWin) co_await PunchLine();
  }

  // A passer-by stops to look up at where she came from, and gets her parachute over his head.
  Routine PunchLine() {
    passerBy->Show();
    co_await MoveAnchoredX(passerBy, kPasserStop, 0.6f).SetEase(Ease::Linear);
    passerBy->SetAnimation("startle", false);
    fallingCanopy->Show();
    sounds.Play(soundWindShort);
    MoveAnchoredY(fallingCanopy, kPasserHat, 0.7f).SetEase(Ease::InQuad);
    PunchRotation(fallingCanopy, 12, 0.7f, 3);
    co_await Seconds(0.7f);
    passerBy->SetAnimation("shrug", false);
    co_await Seconds(0.8f);
  }

  // The crash

  Routine ActiveLoseAnim() {
    StopActionRoutine();
    StopFallClock();
    processBarContainer->Hide();
    SetBackgroundInFirstFloor();
    MoveAnchoredX(girlRect, 150, 0.01f).SetRelative();
    co_await MoveAnchoredY(girlRect, -650, 1).SetEase(Ease::Linear);
    co_await ActiveAnimationFallingGround();
  }

  Routine ActiveAnimationFallingGround() {
    girlRect->Hide();
    crater->Show();
    splashHoleLeft->Show();
    splashHoleRight->Show();
    shakeAnimtaionBG->Show();
    sounds.Play(soundLandfall);
    co_await Seconds(0.4f);
    splashHoleLeft->Hide();
    splashHoleRight->Hide();
    co_await Seconds(1.2f);
    handSkeleton->Show();
    handSkeleton->SetAnimation("lose", false);
    co_await Seconds(0.5f);
  }

  void SetBackgroundInFirstFloor() {
    bottomBg->Show();
    midBg->Hide();
    fadeContainer->Show();
    holeContainer->Show();
    itemContainer->Hide();
    crane->Hide();
    Fade(fadeContainer, 0, 0.5f).SetDelay(0.1f).SetEase(Ease::Linear);
    MoveAnchoredY(BgMainRec, 1500, 1).SetRelative().SetEase(Ease::Linear);
  }

  FIELD(Ref<DraggableObject>, wingDg);
  FIELD(Ref<DraggableObject>, haloDg);
  FIELD(Ref<DraggableObject>, towelDg);
  FIELD(Ref<DraggableObject>, wingHaloDg);
  FIELD(Ref<DraggableObject>, towelRobeDg);
  FIELD(Ref<DraggableObject>, ropeDg1);
  FIELD(Ref<DraggableObject>, ropeDg2);
  FIELD(Refs<DraggableObject>, listDraggable);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, wingArea);
  FIELD(Ref<Area>, HaloArea);
  FIELD(Ref<Object>, crane);  // its cable and hook stay when the rope is taken
  FIELD(Ref<TouchableObject>, robeTouch);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<Object>, itemRope1);
  FIELD(Ref<Object>, itemRope2);
  FIELD(Ref<Object>, itemRopeTarget1);
  FIELD(Ref<Object>, itemRopeTarget2);

  FIELD(Ref<Object>, BgMainRec);
  FIELD(Ref<Object>, topBg);
  FIELD(Ref<Object>, bottomBg);
  FIELD(Ref<Object>, midBg);
  FIELD(Ref<Object>, introBg);
  FIELD(Ref<Object>, monObject);
  FIELD(Ref<Object>, starObject);
  FIELD(Ref<Object>, killerOb);
  // Scrolled in pictures a second, on the frames she moves on.
  FIELD(Ref<ScrollingEffectController>, imageHotelLoop);
  FIELD(Ref<ScrollingEffectController>, imageCloundLoop);
  FIELD(float, floorHeight, 600);  // the height of the picture that repeats
  FIELD(float, cloudHeight, 1920);
  FIELD(Ref<Object>, fadeContainer);
  FIELD(Ref<Object>, holeContainer);
  FIELD(Ref<Object>, crater);  // the hole she leaves in the pavement
  FIELD(Ref<Object>, splashHoleLeft);
  FIELD(Ref<Object>, splashHoleRight);
  FIELD(Ref<Object>, itemContainer);
  FIELD(Ref<Object>, tutorialMergeAnim);

  FIELD(Ref<Object>, girlRect);
  FIELD(Animator, girlSkeletonFalling);
  FIELD(Ref<ParticleEffect>, featherFall);
  FIELD(Ref<Object>, girlIntroAnimation);  // clips, played each time they are shown
  FIELD(Ref<Object>, shakeAnimtaionBG);
  FIELD(Animator, handSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, passerBy);
  FIELD(Ref<Object>, fallingCanopy);

  FIELD(Ref<Object>, processBarContainer);
  FIELD(Ref<Image>, processBarFill);
  FIELD(Ref<Object>, barAlarm);
  FIELD(Ref<Object>, processBarFillRec);
  FIELD(Ref<Object>, iconGirl);

  FIELD(std::vector<std::string>, listLocalizeHint);

  FIELD(Sound, soundHunter);
  FIELD(Sound, soundGirlScream);
  FIELD(Sound, soundDrag);
  FIELD(Sound, soundCorrect);
  FIELD(Sound, soundLandfall);
  FIELD(Sound, soundAngle);
  FIELD(Sound, soundWindLong);
  FIELD(Sound, soundWindShort);
  FIELD(Sound, soundYee);
  FIELD(Sound, soundHalo);

  float totalTime = kTotalTime;
  float remantTime = kTotalTime;
  float speedLoopBg = kFastTick;
  float hotelSpeed = 0, cloudSpeed = 0;
  int countRope = 0;
  bool mergeWing = false;
  bool tapRope = false;
  bool canInteract = false;
  bool canCaculateTime = false;
  bool compeleIntro = false;
  bool clockStarted = false;
  bool readyToLand = false;
  bool warned = false;  // of the ground coming  // the glide has had its time before the landing

  RoutineHandle introRoutine;
  RoutineHandle waitWingRoutine;
  RoutineHandle waitTowelRoutine;
  RoutineHandle waitMergeRoutine;
  RoutineHandle waitWingHaloRoutine;
  RoutineHandle waitRopeTowelRoutine;
  RoutineHandle waitTapRoutine;
  RoutineHandle angelRoutine;
  RoutineHandle secondRopeRoutine;
  RoutineHandle loopRoutine;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level024);

}  // namespace quandrel::level024
