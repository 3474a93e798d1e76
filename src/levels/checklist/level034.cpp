// The nursery is full of crying babies, and their mother and father are at their wits' end. Every
// baby is carried to someone or something that cheers it up: the spider's web, the monkey at the
// window, the cat, the television, the robot, a ride on the vacuum cleaner, mum once she has lain
// down, and dad, who takes three and juggles them.
#include "levels/kit/crying_babies.h"

namespace quandrel::level034 {

using Level034_Baby = CryingBaby;
using Level034_Target = BabyPlace;

constexpr int kDadHolds = 3;

class Level034 : public BabyRoomLevel {
 public:
  Level034()
      : BabyRoomLevel(
            "lv34_hint_",
            {"spider", "monkey", "mom", "cat", "tv", "vacuum", "robot", "dad_1", "dad_2", "dad_3"},
            StepType::Key_Step) {}

  void Initialize() override {
    BabyRoomLevel::Initialize();
    Watch(WaitForOpenWindow(), WaitForVacuum(), WaitForMom());
    for (const Ref<CryingBaby>& baby : babies) StartRoutine(WaitForDragBabyDad(baby));
  }

  // Dad is named for one baby at a time, and mum only once she is lying down.
  void ShowHint() override {
    ToDoList<std::string> due = hintKeys;
    if (due.Contains("lv34_hint_dad_1")) {
      due.TickOff("lv34_hint_dad_2");
      due.TickOff("lv34_hint_dad_3");
    }
    if (due.Contains("lv34_hint_dad_2")) due.TickOff("lv34_hint_dad_3");
    if (!momOnBed->IsActiveInHierarchy()) due.TickOff("lv34_hint_mom");
    ShowHintText(due.RandomHint(lastHintKey));
  }

  // The web bounces to it; it twangs four times at most.
  OPERATION(PlaySpringSound) {
    if (springSoundCount > 3) return;
    sounds.Play(springSound);
    ++springSoundCount;
  }

 private:
  Routine WaitForOpenWindow() {
    co_await Until([this] { return window->isDoubleTap() || window->isDrag(); });
    sounds.Play(pickItemSound);
    window->Hide();
    monkeyArea->Show();
    LogFinishAction("open_window", StepType::Normal_Step);
  }

  Routine WaitForVacuum() {
    co_await Until([this] { return !hintKeys.Contains("lv34_hint_vacuum"); });
    co_await VacuumMove();
  }

  // She calms down as the babies do, and at last lies down and can take one herself.
  Routine WaitForMom() {
    co_await Until([this] { return KeysLeft() < 9; });
    momAnimator->SetAnimation(mom2HandAnimation, true);
    co_await Until([this] { return KeysLeft() < 7; });
    momAnimator->SetAnimation(mom1HandAnimation, true);
    co_await Until([this] { return KeysLeft() < 4; });
    momOnBed->Show();
    momAnimator->GetObject().Hide();
    sounds.Play(momOnBedSound);
  }

  int KeysLeft() const { return static_cast<int>(hintKeys.Entries().size()); }

  // Dad

  Routine WaitForDragBabyDad(Ref<CryingBaby> baby) {
    const Ref<DraggableObject> carried = baby->Draggable();
    while (true) {
      co_await Until([&] {
        return dadHugCount >= kDadHolds ||
               (carried->Interactable() && carried->IsDragging() && Over(carried, dadArea));
      });
      if (dadHugCount >= kDadHolds) break;
      TakeToDad(baby);
    }
    if (dadHappy) co_return;
    Juggle();
  }

  void TakeToDad(Ref<CryingBaby> baby) {
    babiesWithDad.push_back(baby);
    PlayBabyLaugh();
    ++dadHugCount;
    if (!dadHoldBaby) {
      dadHoldBaby = true;
      dadAnimator->SetAnimation(dadHugAnimation, true);
      sounds.Play(dadCrySound);
    }
    baby->SettleOn(dadTargets[dadHugCount - 1]);
    sounds.Play(pickItemSound);
    TryRemoveHint(fmt::format("lv34_hint_dad_{}", dadHugCount));
    LogFinishAction(fmt::format("dad_{}", dadHugCount), StepType::Key_Step);
  }

  // Three babies, up and over his head from hand to hand, for as long as anyone watches.
  void Juggle() {
    dadHappy = true;
    dadAnimator->SetAnimation(dadHappyAnimation, true);
    sounds.Play(dadLaughSound);
    Throw(babiesWithDad[0], dadHandRight, dadHandLeft);
    Throw(babiesWithDad[1], dadHandLeft, dadHandRight);
    const Ref<Node> last = LiftOntoDad(babiesWithDad[2], dadHeadAbove);
    MoveX(last, dadHandRight->Position().x, 0.4f).SetEase(Ease::Linear);
    MoveY(last, dadHandRight->Position().y, 0.4f).SetEase(Ease::InSine).OnComplete([this, last] {
      Arc(last, dadHandLeft);
    });
  }

  void Throw(Ref<CryingBaby> baby, Ref<Object> from, Ref<Object> to) {
    Arc(LiftOntoDad(baby, from), to);
  }

  Ref<Node> LiftOntoDad(Ref<CryingBaby> baby, Ref<Object> at) {
    const Ref<Node> flying = baby->Draggable();
    flying->SetParent(dadAnimator->GetObject());
    flying->SetPosition(at->Position());
    return flying;
  }

  void Arc(Ref<Node> flying, Ref<Object> to) {
    Sequence()
        .Append(MoveX(flying, to->Position().x, 0.8f).SetEase(Ease::Linear))
        .Join(MoveY(flying, dadHeadAbove->Position().y, 0.8f).SetEase(babyFlyCurve))
        .SetLoops(kEndless, LoopType::Yoyo);
  }

  FIELD(Ref<Area>, dadArea);
  FIELD(Ref<Object>, dadHandLeft);
  FIELD(Ref<Object>, dadHandRight);
  FIELD(Ref<Object>, dadHeadAbove);
  FIELD(Refs<Object>, dadTargets);  // where in his arms the first, second and third baby go
  FIELD(Ref<TouchableObject>, window);
  FIELD(Ref<Object>, monkeyArea);
  FIELD(Ref<Object>, momOnBed);
  FIELD(Ref<SkeletalUIAnimationController>, momAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, dadAnimator);
  FIELD(std::string, mom1HandAnimation);
  FIELD(std::string, mom2HandAnimation);
  FIELD(std::string, dadHugAnimation);
  FIELD(std::string, dadHappyAnimation);
  FIELD(Curve, babyFlyCurve);  // up over his head and down again

  FIELD(Sound, pickItemSound);
  FIELD(Sound, springSound);
  FIELD(Sound, dadCrySound);
  FIELD(Sound, dadLaughSound);
  FIELD(Sound, momOnBedSound);

  const std::string lastHintKey = "lv34_hint_default";
  std::vector<Ref<CryingBaby>> babiesWithDad;
  int dadHugCount = 0;
  bool dadHoldBaby = false;
  bool dadHappy = false;
  int springSoundCount = 0;
};

REGISTER_COMPONENT(Level034);

}  // namespace quandrel::level034
