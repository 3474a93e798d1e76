// A car races down a night street with its brakes gone and a terrified driver at the wheel. Nine
// silly things each take some speed off it; only all nine together bring it to a halt.
#include "components/scrolling_effect_controller.h"
#include "engine/base/random.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/number_meter.h"

namespace quandrel::level036 {

constexpr int kScarf = 100, kHair = 100, kFuelPipe = 100, kRocket = 200, kMeteorite = 50,
              kWheel = 150, kLeg = 100;
constexpr float kMeterDelay = 0.2f;  // the speed needs a moment to drop
constexpr float kMotionSteps = 8;    // a second: the car, the street and what rides on it
constexpr float kStopSeconds = 2.5f;
constexpr float kJolt = 4, kJoltSeconds = 1 / kMotionSteps;
constexpr int kHurryAt = 30;  // seconds left when the driver begs

class Level036 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    Watch(WaitForHairScarf(), WaitForHair(), WaitForPipe(), WaitForDoor(), WaitForRocket(),
          WaitForMeteorite(meteoriteLeft, "left"), WaitForMeteorite(meteoriteRight, "right"),
          WaitForWrench(), WaitForLeg());
    Watch(WarnWhenTimeRunsLow(
        kHurryAt, [this] { return _win; }, [this] { Say(dialog, "lv36_dialog_hurry", 4); }));
    speedMeter->ShowValue(speed);
    // Once a second the car jolts over the road, up on one step and down on the next: the whole
    // car is drawn anew each time it moves, so it rests between.
    bobbing.push_back(
        Sequence()
            .Append(
                MoveLocalY(carContainer, kJolt, kJoltSeconds).SetRelative().SetEase(Ease::OutSine))
            .Append(
                MoveLocalY(carContainer, -kJolt, kJoltSeconds).SetRelative().SetEase(Ease::InSine))
            .AppendInterval(1 - 2 * kJoltSeconds)
            .SetLoops(kEndless));
    // All that rides along moves on the same few frames a second, and holds still between.
    StartRoutine(StepFigures(kMotionSteps,
                             [this, pace = driver->Get<SkeletonGraphic>()->timeScale](float scale) {
                               for (const Tween& tween : bobbing)
                                 tween.SetTimeScale(scale * motion);
                               driver->Get<SkeletonGraphic>()->timeScale = pace * scale;
                             }));
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    CarStop();
    co_await Seconds(3.5f);
  }

  void ShowHint() override { ShowHintText(hintKeys.RandomHint(lastHintKey)); }

  // What the meter reads now.
  int Speed() const { return speed; }

 private:
  Routine WaitForHairScarf() {
    co_await Until([this] { return HeldOver(hairScarf, carBackArea); });
    Done("hair_scarf", kScarf);
    hairScarf->Hide();
    parachuteTransform->Show();
    Ride(RotateLocal(parachuteTransform, 30, 0.2f).SetEase(Ease::InOutSine));
    Play(parachuteSound);
  }

  Routine WaitForHair() {
    co_await Until([this] { return HeldOver(hair, exhaustPipeArea); });
    Done("hair", kHair);
    hair->Hide();
    fire->Hide();
    hairOnExhaustPipe->Show();
    smokeEfx->Show();
    Play(pickItemSound);
  }

  Routine WaitForPipe() {
    co_await Until([this] { return DoubleTappedOrSwiped(carHood); });
    LogFinishAction("open_hood", StepType::Normal_Step);
    Open(carHood, openHood, openHoodSound);
    pipe->SetInteractable(true);

    co_await Until([this] { return HeldOver(pipe, fuelCapArea); });
    Done("fuel_pipe", kFuelPipe);
    pipe->Hide();
    fuelCap->Hide();
    fuelPipe->Show();
    Ride(RotateLocal(fuelPipe, -5, 0.3f).SetEase(Ease::InOutSine));
    Play(pickItemSound);
  }

  Routine WaitForDoor() {
    co_await Until([this] { return DoubleTappedOrSwiped(door); });
    LogFinishAction("open_door", StepType::Normal_Step);
    Open(door, openDoor, openDoorSound);
    wrench->SetInteractable(true);
    leg->SetInteractable(true);
    Look(gruntArms);
  }

  Routine WaitForRocket() {
    co_await Until([this] { return HeldOver(rocket, carArea); });
    Done("rocket", kRocket);
    rocket->Hide();
    rocketOnCar->Show();
    Play(rocketSound);
  }

  // A meteorite takes whichever half of the car is still free under it.
  Routine WaitForMeteorite(Ref<DraggableObject> meteorite, std::string position) {
    co_await Until([this, meteorite] {
      if (!HeldOver(meteorite, carArea)) return false;
      return OnBackHalf(meteorite) ? !meteoriteCarBack->IsActiveInHierarchy()
                                   : !meteoriteCarFront->IsActiveInHierarchy();
    });
    Done("meteorite_" + position, kMeteorite);
    meteorite->Hide();
    if (OnBackHalf(meteorite)) {
      meteoriteCarBack->Show();
      int swings = 0;
      Ride(RotateLocal(meteoriteBack, -10, 0.18f)
               .SetEase(Ease::OutQuad)
               .OnStepComplete([this, swings]() mutable {
                 if (swings++ % 2 == 1)
                   for (const Ref<ParticleEffect>& dust : meteoriteBackEfx)
                     dust->Emit(Random::Int(4, 7));
               }));
    } else {
      meteoriteCarFront->Show();
      Ride(ShakePosition(meteoriteFront, 0.2f, {3, 3}).SetEase(Ease::Linear));
      for (const Ref<ParticleEffect>& dust : meteoriteFrontEfx) dust->Play();
    }
    Play(meteoriteSound);
  }

  Routine WaitForWrench() {
    for (int wheel = 0; wheel < 2; ++wheel) {
      co_await Until([this] {
        return (HeldOver(wrench, backTireArea) && !backTireRoll->IsActiveInHierarchy()) ||
               (HeldOver(wrench, frontTireArea) && !frontTireRoll->IsActiveInHierarchy());
      });
      const bool back = Over(wrench, backTireArea) && !backTireRoll->IsActiveInHierarchy();
      Done(back ? "wheel_back" : "wheel_front", kWheel);
      (back ? backTireRoll : frontTireRoll)->Show();
      Play(tireSound);
    }
    wrench->Hide();
  }

  Routine WaitForLeg() {
    co_await Until(
        [this] { return (leg->isDrag() && leg->lastDragVector.y < 0) || leg->isDoubleTap(); });
    const bool last = hintKeys.Entries().size() == 1;
    Done("leg", kLeg);
    leg->Hide();
    legOutSide->Show();
    legSmoke->Play();
    Look(gruntFace);
    if (!last) Play(legSound);
    Play(gruntSound);
  }

  // One of the nine: logged, ticked off, and the speed lowered a moment later.
  void Done(const std::string& step, int delta) {
    LogFinishAction(step, StepType::Key_Step);
    hintKeys.TickOff(step);
    StartTask(DecreaseSpeed(delta));
  }

  Routine DecreaseSpeed(int delta) {
    co_await Seconds(kMeterDelay);
    speed -= delta;
    speedMeter->ShowChange(speed, -delta);
    if (speed <= 0) _win = true;
  }

  bool OnBackHalf(Ref<Node> thing) const { return thing->Position().x < carArea->Position().x; }

  // An endless swing or shake of something on the car, which stops with it.
  void Ride(Tween tween) {
    bobbing.push_back(tween.SetRelative().SetLoops(kEndless, LoopType::Yoyo));
  }

  void Look(const std::string& skin) { driver->AddSkinSkeletonAnimation({skin}); }

  void CarStop() {
    Play(carStopSound);
    for (const Ref<ScrollingEffectController>& scroll : bgScrolls) scroll->ChangeSpeedFactor(0, 2);
    TweenValue(1, 0, kStopSeconds, [this](float value) { motion = value; }).OnComplete([this] {
      for (const Ref<ParticleEffect>& dust : meteoriteFrontEfx) dust->Stop();
      legSmoke->Stop();
      smokeEfx->Hide();
      Look(sighFace);
      Play(sighSound);
    });
  }

  FIELD(Ref<DraggableObject>, rocket);
  FIELD(Ref<DraggableObject>, meteoriteLeft);
  FIELD(Ref<DraggableObject>, meteoriteRight);
  FIELD(Ref<DraggableObject>, hairScarf);
  FIELD(Ref<DraggableObject>, hair);
  FIELD(Ref<DraggableObject>, wrench);
  FIELD(Ref<DraggableObject>, pipe);
  FIELD(Ref<TouchableObject>, door);
  FIELD(Ref<TouchableObject>, carHood);
  FIELD(Ref<TouchableObject>, leg);

  FIELD(Ref<Area>, carArea);  // its middle parts the back half from the front
  FIELD(Ref<Area>, carBackArea);
  FIELD(Ref<Area>, exhaustPipeArea);
  FIELD(Ref<Area>, fuelCapArea);
  FIELD(Ref<Area>, backTireArea);
  FIELD(Ref<Area>, frontTireArea);

  FIELD(Ref<Object>, openDoor);
  FIELD(Ref<Object>, openHood);
  FIELD(Ref<Object>, hairOnExhaustPipe);
  FIELD(Ref<Object>, rocketOnCar);
  FIELD(Ref<Object>, legOutSide);
  FIELD(Ref<Object>, fuelCap);
  FIELD(Ref<Object>, backTireRoll);
  FIELD(Ref<Object>, frontTireRoll);
  FIELD(Ref<Object>, fire);
  FIELD(Ref<Object>, smokeEfx);
  FIELD(Ref<Object>, meteoriteCarBack);
  FIELD(Ref<Object>, meteoriteCarFront);

  // The driver's looks: each takes off the one of its kind before it.
  FIELD(Ref<MixAndMatchGraphic>, driver);
  FIELD(std::string, gruntArms);
  FIELD(std::string, gruntFace);
  FIELD(std::string, sighFace);

  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<NumberMeter>, speedMeter);
  FIELD(Ref<Object>, carContainer);
  FIELD(Ref<Object>, parachuteTransform);
  FIELD(Ref<Object>, fuelPipe);
  FIELD(Ref<Object>, meteoriteBack);
  FIELD(Ref<Object>, meteoriteFront);
  FIELD(Refs<ScrollingEffectController>, bgScrolls);
  FIELD(Refs<ParticleEffect>, meteoriteBackEfx);
  FIELD(Refs<ParticleEffect>, meteoriteFrontEfx);
  FIELD(Ref<ParticleEffect>, legSmoke);

  FIELD(Sound, pickItemSound);
  FIELD(Sound, parachuteSound);
  FIELD(Sound, rocketSound);
  FIELD(Sound, meteoriteSound);
  FIELD(Sound, tireSound);
  FIELD(Sound, legSound);
  FIELD(Sound, gruntSound);
  FIELD(Sound, sighSound);
  FIELD(Sound, openHoodSound);
  FIELD(Sound, openDoorSound);
  FIELD(Sound, carStopSound);

  const std::string lastHintKey = "lv36_hint_default";
  ToDoList<std::string> hintKeys{{"hair_scarf", "lv36_hint_hair_scarf"},
                                 {"hair", "lv36_hint_hair"},
                                 {"fuel_pipe", "lv36_hint_fuel_pipe"},
                                 {"rocket", "lv36_hint_rocket"},
                                 {"meteorite_left", "lv36_hint_meteorite"},
                                 {"meteorite_right", "lv36_hint_meteorite"},
                                 {"wheel_back", "lv36_hint_wheel"},
                                 {"wheel_front", "lv36_hint_wheel"},
                                 {"leg", "lv36_hint_leg"}};
  std::vector<Tween> bobbing;  // the car's and all that swings on it
  float motion = 1;            // falls to 0 as the car stops
  int speed = 1000;
};

REGISTER_COMPONENT(Level036);

}  // namespace quandrel::level036
