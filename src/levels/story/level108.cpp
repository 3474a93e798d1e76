// A family with nothing gets a pile of banknotes. Each note dropped on a thing in their bare room
// pays for a better one, thirteen in all; their daughter is still outside the door. The quilt comes
// last, once there is a bed for it and a mother to tuck in.
#include "engine/particles/particle_effect.h"
#include "levels/kit/card_stack.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level108 {

// A thing of the room, and what a note turns it into.
struct Level108_Object {
  FIELD(std::string, name);
  FIELD(Ref<Area>, area);
  FIELD(Ref<Object>, before);
  FIELD(Ref<Object>, after);
  OPTIONAL_FIELD(Sound, completeSound);
  bool completed = false;
};

constexpr float kIntroSeconds = 1;
constexpr float kFlightSeconds = 0.1f;
constexpr float kBeckonSeconds = 2.5f;
constexpr float kFirstKnockSeconds = 1.5f;
constexpr float kKnockSeconds = 7;
constexpr float kKnockMarkSeconds = 1;
constexpr float kSecondTapSeconds = 0.6f;  // longer than a double tap takes
constexpr float kHomeLineSeconds = 1.8f;
constexpr float kPocketSeconds = 3.4f;
constexpr float kPullSeconds = 0.5f;
const Vec2 kPocketRise{60, 130};
constexpr float kFlutterSeconds = 1.2f;
constexpr int kFlutterSwings = 4;
constexpr float kFigureSteps = 10;  // a second: the family breathes on few frames, and cheaply

class Level108 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    for (const Level108_Object& thing : objs) {
      hintKeys.Add(thing.name, "lv108_hint_" + thing.name);
      areas.push_back(thing.area);
    }
    if (replay) InitializeRoutines();
  }

  // The opening hold begins with play, so that behind a warning it neither runs out unseen nor
  // leaves the clock stopped after it.
  void StartLevel() override {
    Level::StartLevel();
    if (replay) return;
    HoldForIntro();
    intro = StartRoutine(ShowIntro());
  }

  void ForceWin() override {
    Level::ForceWin();
    intro.Stop();
  }

  // "We have nothing left", said beside a room full of bought things: the father finds a last note
  // in his pocket, pulls it out, and it flutters into the piggy bank. His words stay up till the
  // result.
  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await Seconds(kHomeLineSeconds);
    Say(womanDialog, "lv108_dialog_pocket", kPocketSeconds);
    sounds.Play(pocketSound);
    PullOutOfThePocket();
    co_await Seconds(kPullSeconds + 0.2f);
    FlutterIntoThePiggyBank();
    co_await Seconds(kFlutterSeconds);
    lastNote->Hide();
    sounds.Play(coinSound);
    co_await Seconds(kPocketSeconds - kPullSeconds - 0.2f - kFlutterSeconds);
  }

  Routine ShowLoseEffect() override { co_await Seconds(1.5f); }

  void ShowHint() override { ShowHintText(hintKeys.RandomHint(lastHintKey)); }

  void OnDeactivate() override { sounds.StopAll(); }

 private:
  // From a peek of paper at his hip it rises out of the pocket to full size.
  void PullOutOfThePocket() {
    const Vec2 pocket = lastNote->LocalPosition();
    lastNote->SetLocalPosition(pocket - kPocketRise);
    lastNote->SetScale(0.3f);
    lastNote->Show();
    FollowLocalPath(lastNote, {pocket - kPocketRise * 0.5f, pocket}, kPullSeconds,
                    PathShape::Smooth)
        .SetEase(Ease::OutBack);
    ScaleTo(lastNote, 1, kPullSeconds).SetEase(Ease::OutBack);
  }

  // Side to side as it drops, as paper does, to the slot in the piggy bank's back.
  void FlutterIntoThePiggyBank() {
    const Vec2 from = lastNote->LocalPosition();
    const Vec2 slot = piggyBank->LocalPosition() + Vec2(0, 110);
    std::vector<Vec2> path;
    for (int i = 1; i <= kFlutterSwings; ++i) {
      const float t = static_cast<float>(i) / kFlutterSwings;
      const float sway = i == kFlutterSwings ? 0 : (i % 2 ? 60.f : -60.f);
      path.push_back(from + (slot - from) * t + Vec2(sway, sway * 0.5f));
    }
    FollowLocalPath(lastNote, path, kFlutterSeconds, PathShape::Smooth).SetEase(Ease::InOutSine);
  }

  Routine ShowIntro() {
    Say(womanDialog, "lv108_dialog_start", 3);
    co_await Seconds(kIntroSeconds);
    if (HasResult()) co_return;
    ResumeAfterIntro();
    InitializeRoutines();
  }

  void InitializeRoutines() {
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    if (replay) Say(womanDialog, "lv108_dialog_start", 3);
    Watch(WaitForMoneys(), WaitForDoor(), AnswerNotesAtTheDoor(), KnockUntilLetIn(),
          RattleTheStuckDoor(), BeckonWithTheBlanket());
  }

  // Only the top note of the pile is live; each one spent frees the next. The pile deals its notes
  // only once it has started, which on a replay is after this does.
  Routine WaitForMoneys() {
    while (!HasResult()) {
      Level108_Object* thing = nullptr;
      co_await Until([this, &thing] { return (thing = GetObjectDropMoneyTo()) != nullptr; });
    }
  }

  // The first listed place under the note decides, paid or not: the blanket lies on the bed, and
  // everything over the wall and the floor, which are listed last.
  Level108_Object* GetObjectDropMoneyTo() {
    if (HasResult()) return nullptr;
    const int index = moneys->FirstDroppedOn(areas);
    if (index < 0) return nullptr;
    Level108_Object& thing = objs[static_cast<size_t>(index)];
    if (thing.completed) return nullptr;
    if (thing.area == blanketArea && !BlanketReady()) {
      Say(motherDialog, "lv108_dialog_blanket", 3);
      return nullptr;
    }
    thing.completed = true;
    LogFinishAction(thing.name, StepType::Key_Step);
    TryRemoveHint(thing.name);
    FlyTo(moneys->Take(), thing);
    return &thing;
  }

  void FlyTo(Ref<StackedCard> note, const Level108_Object& thing) {
    note->SetInteractable(false);
    if (const Ref<Node> shadow = note->Find("shadow")) Fade(shadow, 0, kFlightSeconds);
    Move(note, thing.area->Position(), kFlightSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, note, &thing] {
          note->Hide();
          thing.before->Hide();
          thing.after->Show();
          sounds.Play(thing.completeSound);
          sounds.Play(upgradeSound);
        });
  }

  void TryRemoveHint(const std::string& name) {
    if (!hintKeys.Contains(name)) return;
    hintKeys.TickOff(name);
    if (hintKeys.Empty()) {
      _win = true;
      tinBox->Hide();
      piggyBank->Show();
      Say(womanDialog, "lv108_dialog_end", 3);
    }
  }

  // The quilt is for a made bed with the mother in it; before that a note on it comes back.
  bool BlanketReady() const { return !hintKeys.Contains("woman") && !hintKeys.Contains("bed"); }

  // Once the quilt can be bought, the old blanket twinkles and stirs now and then until it is.
  Routine BeckonWithTheBlanket() {
    co_await Until([this] { return BlanketReady() || HasResult(); });
    while (!HasResult() && hintKeys.Contains("blanket")) {
      blanketGlint->Play();
      PunchScale(OldBlanket(), {0.12f, -0.08f}, 0.5f, 4);
      co_await Seconds(kBeckonSeconds);
    }
  }

  Ref<Object> OldBlanket() const {
    for (const Level108_Object& thing : objs)
      if (thing.area == blanketArea) return thing.before;
    return {};
  }

  Routine WaitForDoor() {
    co_await Until([this] { return door->isDoubleTap() || door->isDrag(); });
    door->Hide();
    girlOutside->Hide();
    handle->Hide();
    knockMarks->Hide();
    sounds.Play(openDoorSound);
    girlAppearAnimation->Show();
  }

  bool LetIn() const { return girlAppearAnimation->IsActiveSelf(); }

  // A note brought to the shut door buys nothing yet: the father says who is behind it.
  Routine AnswerNotesAtTheDoor() {
    co_await Until([this] {
      if (LetIn() || HasResult()) return true;
      if (moneys->DroppedOn(doorArea)) Say(womanDialog, "lv108_dialog_door", 3);
      return false;
    });
  }

  // Until she is let in, the daughter knocks now and then and calls through the door, which
  // shakes with it: soon after the room opens, and again while it stays shut.
  Routine KnockUntilLetIn() {
    for (float wait = kFirstKnockSeconds;; wait = kKnockSeconds) {
      co_await Seconds(wait);
      if (LetIn() || HasResult()) co_return;
      sounds.Play(knockSound);
      PunchRotation(door, 3, 0.4f);
      knockMarks->Show();
      Say(girlDialog, "lv108_dialog_knock", 3);
      co_await Seconds(kKnockMarkSeconds);
      knockMarks->Hide();
    }
  }

  // One tap on the shut door rattles its handle, and if a second does not follow she asks for it.
  Routine RattleTheStuckDoor() {
    while (true) {
      co_await Until([this] { return LetIn() || HasResult() || door->isTap(); });
      if (LetIn() || HasResult()) co_return;
      sounds.Play(rattleSound);
      PunchRotation(door, 2, 0.5f);
      PunchRotation(handle, 25, 0.5f);
      co_await Seconds(kSecondTapSeconds);
      if (LetIn() || HasResult()) co_return;
      Say(girlDialog, "lv108_dialog_stuck", 2.5f);
    }
  }

  FIELD(std::vector<Level108_Object>, objs);
  FIELD(Ref<CardStack>, moneys);
  FIELD(Ref<Area>, blanketArea);
  FIELD(Ref<ParticleEffect>, blanketGlint);
  FIELD(Ref<TouchableObject>, door);
  FIELD(Ref<Object>, girlAppearAnimation);
  FIELD(Ref<Object>, girlOutside);
  FIELD(Ref<Object>, knockMarks);
  FIELD(Sound, upgradeSound);
  FIELD(Sound, openDoorSound);
  FIELD(Sound, knockSound);
  FIELD(Sound, rattleSound);
  FIELD(Ref<Object>, handle);
  FIELD(Ref<Area>, doorArea);
  FIELD(Ref<LevelDialog>, womanDialog);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<LevelDialog>, motherDialog);
  FIELD(Ref<Object>, tinBox);
  FIELD(Ref<Object>, piggyBank);
  FIELD(Ref<Object>, lastNote);
  FIELD(Sound, coinSound);
  FIELD(Sound, pocketSound);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  ToDoList<std::string> hintKeys;
  const std::string lastHintKey = "lv108_hint_default";
  Refs<Area> areas;
  RoutineHandle intro;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level108);

}  // namespace quandrel::level108
