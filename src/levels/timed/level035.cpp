// A boat in a race is far too slow. Magic tickets change whatever they are held over, and a few
// helpers from the sea and the sky push the speed up to 1000.
#include "core/gameplay_manager.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/number_meter.h"
#include "levels/timed/level035_hints.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level035 {

constexpr int kGoal = 1000;
constexpr int kHurryAt = 30;  // seconds left
constexpr float kRunOff = 1300, kRunOffSeconds = 1.5f;
// With the 50 at the start, the turtle, the shark, both flyers and the rocket give 50 + 20 + 50 +
// 2 * 200 + 100 = 620. The tickets' targets must bring at least the other 380, or kGoal can't be
// reached.
constexpr int kTurtleSpeed = 20, kSharkSpeed = 50, kHeroSpeed = 200, kRocketSpeed = 100;

// Something on the scene that a ticket turns into something faster.
struct Level035_TicketTarget {
  FIELD(Ref<Area>, area);
  OPTIONAL_FIELD(Refs<Object>, beforeChangeObjs);
  OPTIONAL_FIELD(Refs<Object>, afterChangeObjs);
  FIELD(Sound, completeSound);
  // May be 0 for a change that is only for show; IncreaseSpeed then leaves the meter alone.
  FIELD(int, deltaSpeed);
  FIELD(std::string, hintKey);
  FIELD(std::string, logAction);
  // Shared by the routines of all tickets waiting on this target; the first to set it ends the
  // others.
  bool changed = false;
};

// Each helper and each pairing of ticket and target has its own waiting routine, started in
// Initialize. They affect one another mostly through what is shown: a change made by a ticket can
// hide the passengers, which lets the shark's routine go on, or bring out swimmers for the clouds.
// Whatever helps ends in IncreaseSpeed, where `_win` is set.
class Level035 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    // Each cloud is watched for both swimmers, so the player may use either cloud for either of
    // them.
    Watch(WaitForTurtle(), WaitForShark(), WaitForCloudMan(cloud1), WaitForCloudMan(cloud2),
          WaitForCloudWoman(cloud1), WaitForCloudWoman(cloud2), WaitForWaterSplashEffect(),
          WaitForRocket());
    for (const Ref<DraggableObject>& ticket : tickets) {
      // While dragged, a ticket hangs beside its container instead of in it. On letting go it
      // returns only if it can still be used; WaitForTicket turns that off for a spent ticket,
      // which therefore stays out.
      ticket->OnStartDrag.Add(this,
                              [this, ticket] { ticket->SetParent(ticketsContainer->Parent()); });
      ticket->OnStopDrag.Add(this, [this, ticket] {
        if (ticket->Interactable()) ticket->SetParent(ticketsContainer);
      });
      // One routine for each pair, so six tickets and six targets would make 36. Each holds a
      // reference into `targets`, so that list must not grow or shrink after this.
      for (Level035_TicketTarget& target : targets) Watch(WaitForTicket(ticket, target));
    }
    speedText->ShowValue(totalSpeed);
    // Only the clock can lose the race: the man says so while there is still time.
    Watch(WarnWhenTimeRunsLow(
        kHurryAt, [] { return false; }, [this] { Say(manDialog, "lv35_dialog_hurry", 4); }));
  }

  void StartLevel() override {
    Level::StartLevel();
    if (!replay) StartRoutine(ShowWhatATicketDoes());
  }

  // Up to speed, the boat races off to the right with its pullers and its flyers before the win is
  // told. A skip wins at once.
  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    Play(cheerSound);
    celebration->Show();
    // Each racer goes 1300 from where it now is, so they keep their places relative to one
    // another: a boat at -200 ends at 1100. The wait below lasts as long as the run.
    for (const Ref<Object>& racer : {boat, turtlePullBoat, hero, heroine})
      MoveLocalX(racer, racer->LocalPosition().x + kRunOff, kRunOffSeconds).SetEase(Ease::InQuad);
    co_await Seconds(kRunOffSeconds);
  }

  void ShowHint() override { ShowHintText(PickHint(hintKeys, lastHintKey)); }

  void OnDeactivate() override { sounds.StopAll(); }

 private:
  // Once, as the race starts: a ticket goes from the board to the mast, and the man says why.
  Routine ShowWhatATicketDoes() {
    Say(manDialog, "lv35_dialog_ticket", 4);
    // The cue is a picture of its own, so the show uses up no ticket and changes no target.
    ticketCue->Show();
    co_await Seconds(0.4f);
    co_await Move(ticketCue, mastArea->Position(), 1.2f).SetEase(Ease::InOutQuad);
    co_await Seconds(0.5f);
    ticketCue->Hide();
  }

  Routine WaitForTicket(Ref<DraggableObject> ticket, Level035_TicketTarget& target) {
    // Two ways out: this ticket is held over the target, or another ticket has changed it. Without
    // the second, routines for targets already changed would wait on for nothing.
    co_await Until([&, ticket] {
      return target.changed ||
             (ticket->Interactable() && HeldOver(ticket, target.area) &&
              ticket->IsActiveInHierarchy() && target.area->IsActiveInHierarchy() && !HasResult());
    });
    if (target.changed) co_return;  // another ticket was quicker
    // Set first, and nothing below waits, so no other routine can find the target or the ticket
    // half used.
    target.changed = true;
    for (const Ref<Object>& before : target.beforeChangeObjs) before->Hide();
    for (const Ref<Object>& after : target.afterChangeObjs) after->Show();
    // Ends this ticket's part in its other routines as well: they ask for a ticket that is
    // interactable and active.
    ticket->SetInteractable(false);
    ticket->Hide();
    sounds.Play(target.completeSound);
    // One puff serves all targets, so it has to be moved to this one before it plays.
    poof->SetPosition(target.area->Position());
    poof->Play();
    TryRemoveHint(target.hintKey);
    IncreaseSpeed(target.deltaSpeed);
    LogFinishAction(target.logAction, StepType::Key_Step);
  }

  Routine WaitForTurtle() {
    co_await Until([this] { return !HasResult() && Over(turtle, turtleBoatArea); });
    LogFinishAction("drag_turtle", StepType::Key_Step);
    // Also opens the hint for the turtle's ticket, which OpenHints holds back while this one is on
    // the list.
    TryRemoveHint("lv35_hint_drag_turtle");
    IncreaseSpeed(kTurtleSpeed);
    sounds.Play(turtleSound);
    turtle->SetInteractable(false);
    turtle->Hide();
    turtlePullBoat->Show();
  }

  Routine WaitForShark() {
    // The passengers leave the boat through the beforeChangeObjs of ticket targets. Until both are
    // gone the routine does not look at the shark's place at all.
    co_await Until([this] {
      return !manOnBoat->IsActiveInHierarchy() && !womanOnBoat->IsActiveInHierarchy();
    });
    shark->SetInteractable(true);
    co_await Until([this] { return !HasResult() && HeldOver(shark, boatArea); });
    LogFinishAction("drag_shark", StepType::Key_Step);
    TryRemoveHint("lv35_hint_drag_shark");
    IncreaseSpeed(kSharkSpeed);
    sounds.Play(sharkSound);
    shark->SetInteractable(false);
    shark->Hide();
    sharkOnBoat->Show();
    sharkOar->Show();
    Say(sharkAboardDialog, "lv35_dialog_shark_rows", 3);
  }

  Routine WaitForCloudMan(Ref<DraggableObject> cloud) {
    co_await WaitForCloudOver(cloud, manSwim, manSwimArea);
    Rescue(cloud, manSwim, hero, "lv35_hint_hero", "hero", heroSound);
  }

  Routine WaitForCloudWoman(Ref<DraggableObject> cloud) {
    co_await WaitForCloudOver(cloud, womanSwim, womanSwimArea);
    Rescue(cloud, womanSwim, heroine, "lv35_hint_heroine", "heroine", heroineSound);
  }

  static Routine WaitForCloudOver(Ref<DraggableObject> cloud, Ref<Object> swimmer, Ref<Area> area) {
    // A rescue hides both the cloud and the swimmer. So a spent cloud can't lift the second
    // swimmer, and the other cloud can't lift the same one again.
    co_await Until([=] {
      return cloud->IsActiveInHierarchy() && swimmer->IsActiveInHierarchy() && Over(cloud, area);
    });
  }

  // A cloud lifts a swimmer out of the sea, and a flyer pushes the boat along.
  void Rescue(Ref<DraggableObject> cloud, Ref<Object> swimmer, Ref<Object> flyer,
              const std::string& hintKey, const std::string& step, const Sound& sound) {
    cloud->SetInteractable(false);
    cloud->Hide();
    flyer->Show();
    swimmer->Hide();
    TryRemoveHint(hintKey);
    IncreaseSpeed(kHeroSpeed);
    LogFinishAction(step, StepType::Key_Step);
    sounds.Play(sound);
  }

  Routine WaitForWaterSplashEffect() {
    co_await Until(
        [this] { return manSwim->IsActiveInHierarchy() || womanSwim->IsActiveInHierarchy(); });
    waterExplodeEfx->Show();
    // While both are in the sea, rescuing one leaves the splash on for the other.
    co_await Until(
        [this] { return !manSwim->IsActiveInHierarchy() && !womanSwim->IsActiveInHierarchy(); });
    waterExplodeEfx->Hide();
  }

  Routine WaitForRocket() {
    co_await Until(
        [this] { return !HasResult() && rocket->Interactable() && HeldOver(rocket, boatArea); });
    rocket->SetInteractable(false);
    rocket->Hide();
    rocketOnBoat->Show();
    sounds.Play(rocketSound);
    TryRemoveHint("lv35_hint_rocket");
    IncreaseSpeed(kRocketSpeed);
    LogFinishAction("drag_rocket", StepType::Key_Step);
  }

  // The meter moves a moment after what moved it, and the boat is fast enough at the goal.
  void IncreaseSpeed(int delta) {
    // The captures live in the lambda, not in the routine's own frame, so StartTask is handed the
    // lambda itself and must keep it until the routine has ended.
    StartTask([this, delta]() -> Routine {
      co_await Seconds(0.2f);
      if (delta == 0) co_return;
      totalSpeed += delta;
      speedText->ShowChange(totalSpeed, delta);
      // Passing the goal is as good as meeting it: 950 and the rocket's 100 make 1050.
      if (totalSpeed >= kGoal) _win = true;
    });
  }

  void TryRemoveHint(const std::string& key) {
    // A key that is not on the list, or has gone already, is simply passed over.
    if (const auto found = std::ranges::find(hintKeys, key); found != hintKeys.end())
      hintKeys.erase(found);
  }

  FIELD(Refs<DraggableObject>, tickets);
  FIELD(Ref<Object>, ticketsContainer);
  FIELD(std::vector<Level035_TicketTarget>, targets);

  FIELD(Ref<DraggableObject>, turtle);
  FIELD(Ref<DraggableObject>, cloud1);
  FIELD(Ref<DraggableObject>, cloud2);
  FIELD(Ref<DraggableObject>, rocket);
  FIELD(Ref<DraggableObject>, shark);

  FIELD(Ref<Area>, turtleBoatArea);
  FIELD(Ref<Area>, manSwimArea);
  FIELD(Ref<Area>, womanSwimArea);
  FIELD(Ref<Area>, boatArea);
  FIELD(Ref<Area>, mastArea);

  FIELD(Ref<Object>, boat);
  FIELD(Ref<Object>, turtlePullBoat);
  FIELD(Ref<Object>, manOnBoat);
  FIELD(Ref<Object>, womanOnBoat);
  FIELD(Ref<Object>, manSwim);
  FIELD(Ref<Object>, womanSwim);
  FIELD(Ref<Object>, hero);
  FIELD(Ref<Object>, heroine);
  FIELD(Ref<Object>, waterExplodeEfx);
  FIELD(Ref<Object>, rocketOnBoat);
  FIELD(Ref<Object>, sharkOnBoat);
  FIELD(Ref<Object>, sharkOar);
  FIELD(Ref<ParticleEffect>, poof);
  FIELD(Ref<Object>, ticketCue);
  FIELD(Ref<LevelDialog>, manDialog);
  FIELD(Ref<LevelDialog>, sharkAboardDialog);
  FIELD(Ref<Object>, celebration);

  FIELD(Sound, turtleSound);
  FIELD(Sound, heroSound);
  FIELD(Sound, heroineSound);
  FIELD(Sound, rocketSound);
  FIELD(Sound, sharkSound);
  FIELD(Sound, cheerSound);

  FIELD(Ref<NumberMeter>, speedText);

  LevelSounds sounds;
  int totalSpeed = 50;
  // All that is still to do, whether possible yet or not. PickHint filters a copy, so a hint held
  // back now can come up later.
  std::vector<std::string> hintKeys = AllHintKeys();
  const std::string lastHintKey = "lv35_hint_default";
};

REGISTER_COMPONENT(Level035);

}  // namespace quandrel::level035
