// A crocodile rises at the end of the jetty and sizes her up. What the player drops on it finishes
// an action of the template, whose areas also say how the crocodile takes it; two tasks of the
// template say when that has saved her, or cost her a bite. The level runs the crocodile's clock.
#include <algorithm>
#include <cmath>
#include <utility>

#include "components/task_system.h"
#include "core/sound/bgm.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/pressure_bar.h"
#include "levels/kit/task_hint.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level057 {

constexpr float kClockAfter = 2;  // seconds in which it only looks at her
constexpr float kBiteWhenTimeUp = 0.1f;
constexpr float kLoseWhenTimeUp = 0.5f;
constexpr float kScreamAfterBite = 0.2f;
constexpr float kFleeDistance = -0.6f;  // world units, back from her as it leaps
constexpr float kFleeSeconds = 1.4f;    // to where it plunges in
constexpr float kUnderAfter = 1.1f;     // of its leap, when it reaches the water
constexpr float kFadeUnder = 0.25f;     // as it goes under the water line
constexpr float kOpeningLineSeconds = 5;
constexpr float kJawsWide = 34;        // degrees the bar's jaws stand open once it is full
constexpr float kCreep = 70;           // canvas units it creeps towards her as the bar fills
constexpr float kCreepRate = 2.5f;     // of the way still to go, each second
constexpr Vec2 kIntoMouth{20, 10};     // from the middle of its head, where the jaws part
constexpr float kPepperFlies = 0.45f;  // seconds, into the mouth before the jaws shut
constexpr float kLickFrom = 0.4f;      // of the bar: from here it licks its lips
constexpr float kFigureSteps = 10;     // a second, while they only wait: creeping and trembling

class Level057 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    _home = _croc->LocalPosition();
    // While they wait, both move on the same few frames; the lunge, the gasp and the leap run
    // smoothly on every frame.
    StartRoutine(
        StepFigures(kFigureSteps, [this, figures = ScaleEach({_croc, _girl})](float scale) {
          const bool waiting = Waiting();
          // Coming back to steps, the time it ran freely is not made up for a second time.
          figures(!waiting ? 1 : _stepped || scale == 0 ? scale : 1);
          _stepped = waiting;
        }));
    for (const Ref<LevelTask>& task : {_winTask, _loseTask})
      for (const Ref<LevelAction>& action : task->Actions)
        action->OnActionFinish.Add(this, [this, action] { LogActionEvent(*action); });
    _progressBar->onFull.Add(this, [this] { TimeUp(); });
    WarnOnPickUp(this, _trap, _girlDialog, _trapWarning);
    _socksAction->OnActionFinish.Add(this, [this] { Say(_girlDialog, _afterSocksLine, 4); });
    OnReleasedOver(this, _gatedItem, _gatedArea, [this] {
      if (!_gatedAction->IsDone()) Say(_girlDialog, _gatedRemark, 2.5f);
    });
  }

  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    _sounds.Play(_crocSound);
    Say(_girlDialog, _openingLine, kOpeningLineSeconds);
    StartRoutine(StartTheClockSoon());
  }

  void ShowHint() override {
    if (HasResult()) return;
    ShowHintText(TaskHint(*_winTask));
  }

  void ForceWin() override {
    Level::ForceWin();
    _progressBar->Hold();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win || _winTask->IsDone(); });
    _win = true;
    _progressBar->Hold();
    SetInteractable(false);
    // Gone well before it leaps, so that no fading words hang over it.
    _girlDialog->HideDialog();
  }

  // Lost when the lose task is done, or when the clock, once it runs, is used up. A win is
  // never taken for a loss.
  Routine WaitForLose() override {
    co_await Until([this] {
      _lose = !_win && (_loseTask->IsDone() || _timeUp);
      return _lose;
    });
  }

  Routine ShowWinEffect() override {
    co_await Seconds(1.5f);
    _winAnimation->Show();
    _croc->SetAnimation(_leap, false);
    MoveX(_croc, kFleeDistance, kFleeSeconds).SetRelative().SetEase(Ease::InOutQuad);
    Fade(_croc, 0, kFadeUnder).SetDelay(kUnderAfter);
    _girl->SetAnimation("cheer");
    _girlLooks->ApplySkin({"face-laughing"}, false);
    co_await Seconds(_winDuration);
  }

  Routine ShowLoseEffect() override { co_await Seconds(_loseDuration); }

  // Operations that the template's areas call when their actions finish.

  OPERATION(ResetCountDown) {
    _clockTouched = true;
    _progressBar->Hold();
  }
  OPERATION(ContinueCouting) {
    if (HasResult()) return;
    _clockTouched = true;
    _progressBar->Restart();
  }
  OPERATION(StopBGM) {
    if (const Ref<Bgm> music = Bgm::Instance()) music->Stop();
  }
  OPERATION(PlaySfxGirlBreathing) {
    if (!_win) _sounds.Play(_girlBreathingSound);
  }
  OPERATION(PlaySfxGirlScreeming) { _sounds.Play(_girlScreemingSound); }
  OPERATION(SetCrocFire) { _crocLooks->ApplySkin(_fireEyeSkin); }
  OPERATION(SetCrocHeart) { _crocLooks->ApplySkin(_heartEyeSkin); }
  OPERATION(SetCrocStun) { _crocLooks->ApplySkin(_stunEyeSkin); }
  OPERATION(SetCrocAnimScare1) { _croc->SetAnimation(SocksOff() ? _scare1 : _scare1_socks); }
  OPERATION(SetCrocAnimScare2) {
    _crocLooks->ApplySkin({"default"}, false);
    _croc->SetAnimation(SocksOff() ? _scare2 : _scare2_socks);
  }
  // The bite that the template asks for comes `_biteDelay` seconds later.
  OPERATION(SetCrocAnimBite) { BiteAfter(_biteDelay); }
  // The pepper flies on from where it was dropped into the open mouth, which snaps shut on it
  // before the flames come out.
  OPERATION(SetCrocAnimBurn) {
    _croc->SetAnimation(_gulp, false);
    _croc->AddAnimation(_burn);
    _pepperInFlight->SetLocalPosition(_gatedItem->LocalPosition());
    _pepperInFlight->SetActive(true);
    MoveLocal(_pepperInFlight, _gatedArea->LocalPosition() + kIntoMouth, kPepperFlies)
        .SetEase(Ease::InQuad);
    ScaleTo(_pepperInFlight, 0.3f, kPepperFlies).OnComplete([this] {
      _pepperInFlight->SetActive(false);
    });
  }
  OPERATION(SetCrocScare1NoSocks) { _croc->SetAnimation(_scare1); }
  OPERATION(SetCrocScare2NoSocks) { UnlessBiting(_scare2); }
  OPERATION(SetCrocScare2Socks) { UnlessBiting(_scare2_socks); }

  // The action's name less "Action_": a step of the win task is a key step, one whose name says
  // "lose" a wrong one, and any other a normal one.
  void LogActionEvent(const LevelAction& action);

 private:
  Routine StartTheClockSoon() {
    co_await Seconds(kClockAfter);
    // Whatever the template did to the clock in the meantime stands: one clock, never two.
    if (!_clockTouched && !HasResult()) _progressBar->Restart();
  }

  void OnDeactivate() override { _sounds.StopAll(); }

  // The bite coming: the bar's jaws open with it, and the crocodile creeps nearer, licking its
  // lips. Once it lunges it closes in all the way; once she is saved it stays where it is.
  void Tick() override {
    if (_win) return HeldStill();
    const float share = _lunging ? 1 : _barFilling->fillAmount;
    bool moved = false;
    if (share != _shownShare) {
      _shownShare = share;
      _badgeJaw->SetLocalRotation(-kJawsWide * share);
      moved = true;
    }
    // It creeps on the figures' steps while it waits, and on every frame as it lunges.
    _creepHeld += Time::Delta();
    if (!Waiting() || Time::StepsAt(kFigureSteps)) moved |= Creep(share);
    if (share >= kLickFrom && AnimationIs(_lurk)) {
      _croc->SetAnimation(_lick);
      moved = true;
    }
    if (!moved) HeldStill();
  }

  // Whether it moved.
  bool Creep(float share) {
    const float held = std::exchange(_creepHeld, 0.f);
    const float to = _home.x + kCreep * share;
    const Vec2 at = _croc->LocalPosition();
    if (std::abs(to - at.x) <= 0.5f) return false;
    _croc->SetLocalPosition({at.x + (to - at.x) * std::min(1.f, kCreepRate * held), at.y});
    return true;
  }

  void TimeUp() {
    _timeUp = !_win;
    if (_win || Biting()) return;
    SetInteractable(false);
    BiteAfter(kBiteWhenTimeUp);
    _loseDuration = kLoseWhenTimeUp;
  }

  void BiteAfter(float delay) {
    StartRoutine([this, delay]() -> Routine {
      co_await Seconds(delay);
      _lunging = true;
      _croc->SetAnimation(SocksOff() ? _bite : _bite_socks, false);
      _sounds.Play(_biteSound);
      _sounds.Play(_girlScreemingSound, kScreamAfterBite);
      co_await Seconds(kScreamAfterBite);
      _girl->SetAnimation("jump", false);
      _girl->AddAnimation("tremble");
      _girlLooks->ApplySkin({"face-screaming"}, false);
    });
  }

  void UnlessBiting(std::string_view animation) {
    if (!Biting()) _croc->SetAnimation(animation);
  }

  bool Biting() const;
  bool AnimationIs(std::string_view name) const {
    return _croc->GetSkeletonGraphic()->CurrentAnimation() == name;
  }
  bool SocksOff() const { return _socksAction->IsDone(); }
  // Only sizing her up, or licking its lips, and she only trembles.
  bool Waiting() const { return !_win && !_lunging && (AnimationIs(_lurk) || AnimationIs(_lick)); }

  FIELD(Ref<LevelTask>, _winTask);
  FIELD(Ref<LevelTask>, _loseTask);
  FIELD(Ref<LevelAction>, _socksAction);

  FIELD(Ref<SkeletalUIAnimationController>, _croc);
  FIELD(Ref<MixAndMatchGraphic>, _crocLooks);
  FIELD(std::string, _scare1);
  FIELD(std::string, _scare2);
  FIELD(std::string, _bite);
  FIELD(std::string, _gulp);
  FIELD(std::string, _burn);
  FIELD(Ref<Object>, _pepperInFlight);
  FIELD(std::string, _leap);  // the punch line: it leaps and plunges away
  FIELD(std::string, _scare1_socks);
  FIELD(std::string, _scare2_socks);
  FIELD(std::string, _bite_socks);
  FIELD(SkinNames, _fireEyeSkin);
  FIELD(SkinNames, _stunEyeSkin);
  FIELD(SkinNames, _heartEyeSkin);
  FIELD(float, _biteDelay, 0.3f);
  FIELD(std::string, _lurk);
  FIELD(std::string, _lick);

  FIELD(Ref<SkeletalUIAnimationController>, _girl);
  FIELD(Ref<MixAndMatchGraphic>, _girlLooks);
  FIELD(Ref<LevelDialog>, _girlDialog);
  // The trap speaks up when picked up; the step that waits for another, when tried too soon.
  FIELD(Ref<DraggableObject>, _trap);
  FIELD(std::string, _trapWarning);
  FIELD(Ref<DraggableObject>, _gatedItem);
  FIELD(Ref<Area>, _gatedArea);
  FIELD(Ref<LevelAction>, _gatedAction);
  FIELD(std::string, _gatedRemark);
  FIELD(std::string, _openingLine);     // what she says as it starts: the clue to the first step
  FIELD(std::string, _afterSocksLine);  // and once it gasps: the clue to the second

  FIELD(Sound, _crocSound);
  FIELD(Sound, _biteSound);
  FIELD(Sound, _girlBreathingSound);
  FIELD(Sound, _girlScreemingSound);

  FIELD(Ref<Object>, _winAnimation);
  FIELD(float, _winDuration);
  FIELD(float, _loseDuration);
  FIELD(Ref<PressureBar>, _progressBar);
  FIELD(Ref<Image>, _barFilling);
  FIELD(Ref<Object>, _badgeJaw);

  LevelSounds _sounds;
  bool _clockTouched = false;  // started, held or restarted by a step
  bool _timeUp = false;
  bool _lunging = false;
  Vec2 _home;
  float _shownShare = -1;
  float _creepHeld = 0;   // seconds since it last crept
  bool _stepped = false;  // the figures moved on steps in the last frame
};

REGISTER_COMPONENT(Level057);

namespace {

std::string Lower(std::string_view text) {
  std::string lower{text};
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

bool Level057::Biting() const {
  return Lower(_croc->GetSkeletonGraphic()->CurrentAnimation()).find("bite") != std::string::npos;
}

void Level057::LogActionEvent(const LevelAction& action) {
  std::string step{action.Name()};
  if (Lower(step).starts_with("action_")) step.erase(0, std::string_view{"action_"}.size());
  const StepType type = Holds(_winTask->Actions, action)                ? StepType::Key_Step
                        : Lower(step).find("lose") != std::string::npos ? StepType::Wrong_Step
                                                                        : StepType::Normal_Step;
  LogFinishAction(step, type);
}

}  // namespace quandrel::level057
