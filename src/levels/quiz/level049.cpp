// Spot the spy: four girls in party hats stand on the stage of a fun-fair game. In each of four
// rounds one of them, drawn at random, is the spy, and she gives herself away by how she takes the
// round's things: a cockroach in her hat where the others have a kitten, a lemon where they have
// melon, a heating bag where they have ice, durian where they chew gum. In the first two rounds
// she shows it at once; in the last two each girl is tested first (a double tap or a drag) to see
// whether she warms up, or whether her breath is a green cloud. The player picks a girl and
// presses the vote button: the spy moves on to the next round, any other girl loses.
#include <algorithm>

#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level049 {

constexpr float kFigureSteps = 10;       // a second: the girls move on a cartoon's beat
constexpr float kRightVotePause = 2;     // after a right vote nothing can be touched this long
constexpr float kTestedToChoose = 0.1f;  // a tested girl can be chosen this soon after
constexpr float kFinaleHold = 3.5f;      // the finale stays this long before the confetti
// What sits in a hat of the first round hides down in it and peeks over the brim only now and
// then, each girl's at her own moment: the spy's cockroach needs watching for.
constexpr float kPeekDown = 435, kPeekUp = 505;
constexpr float kPeekRest = 1.8f, kPeekHold = 1.1f, kPeekMove = 0.3f;

NAMED_ENUM(Level049Phase, CatCockroach = 0, LemonMelon = 1, IceHeatingBag = 2, DurianGum = 3);

class Level049;

// A girl of the row. Her things of each round are children of `items`, one a round, each with
// the spy's version first and the ordinary one second.
class Level049Girl : public Component {
 public:
  bool IsSpy() const { return isSpy; }
  bool IsChosen() const { return isChosen; }
  bool Tested() const { return tested; }
  void Init(Level049* level) { controller = level; }

  void SetupPhase(bool spy);
  void RevealHat();
  void OnOtherGirlButtonClick();
  void OnGirlButtonClick();
  void OnGirlInteracted();
  // After the vote: a caught spy hangs her head, one who got away laughs.
  void ShowVerdict(bool caught) {
    if (!isSpy) return;
    Pose(caught ? caughtPose : gotAwayPose);
    if (!caught) ShowGotAway();
  }
  // The finale: every girl was a spy of the same club, and now they are all found out.
  void Sulk() {
    RevealHat();
    for (const Ref<Object>& fx : {durianFx, gumFx, hotFx, coldFx}) fx->Hide();
    for (const Ref<Object>& item : items) item->Hide();
    clubBadge->Show();
    Pose(caughtPose);
  }

 protected:
  void OnCreate() override {
    touch->onTap = [this] { OnGirlButtonClick(); };
    touch->onSecondTap = [this] { OnGirlInteracted(); };
    touch->onDrag = [this] { OnGirlInteracted(); };
  }
  void OnDeactivate() override {
    chooseDelay.Kill();
    StopPeeking();
  }

 private:
  Level049Phase Phase() const;
  bool Testing() const {
    return Phase() == Level049Phase::IceHeatingBag || Phase() == Level049Phase::DurianGum;
  }
  void Pose(const std::string& animation) { animator->SetAnimation(animation, true); }
  void PoseForPhase();
  void ShowItem(int phase, bool show);
  void ShowGotAway();
  void StartPeeking();
  void StopPeeking();
  void MoveAll(float height);

  FIELD(Ref<SkeletalUIAnimationController>, animator);
  FIELD(Ref<TouchableObject>, touch);
  FIELD(Ref<Object>, handIcon);  // over the chosen girl
  FIELD(Ref<Object>, hatFront);  // hides what is in her hat, but for what peeks out of it
  FIELD(Refs<Object>, items);
  FIELD(Ref<Object>, durianFx);
  FIELD(Ref<Object>, gumFx);
  FIELD(Ref<Object>, hotFx);
  FIELD(Ref<Object>, coldFx);
  FIELD(Ref<Object>, clubBadge);
  FIELD(Ref<Object>, spyRing);  // round the real spy when the vote went to someone else  // the spy
                                // club's dark glasses, shown at the finale
  FIELD(Sound, girlSfx);
  FIELD(Sound, breathSfx);
  FIELD(Sound, warmSfx);
  FIELD(Sound, coldSfx);
  FIELD(float, peekDelay);  // her first peek comes this long after the round starts
  FIELD(std::string, idleHandOff, "idle");
  FIELD(std::string, scared, "tremble");
  FIELD(std::string, idleHandOn, "idle");
  FIELD(std::string, frown, "disgusted");
  FIELD(std::string, coldDefault, "shiver");
  FIELD(std::string, coldHand, "shiver");
  FIELD(std::string, hotHand, "happy");
  FIELD(std::string, smelt, "talk");  // breathing out for the test
  FIELD(std::string, caughtPose, "sad");
  FIELD(std::string, gotAwayPose, "laugh");

  Level049* controller = nullptr;
  bool isSpy = false;
  bool isChosen = false;
  bool tested = false;
  bool choosable = true;
  Tween chooseDelay;
  Tween peek;
  Tween peekLoop;
  LevelSounds sounds;
};

class Level049 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    voteBtn->onClick.Add(this, [this] { OnVoteButtonClick(); });
    for (const Ref<Level049Girl>& girl : girls) girl->Init(this);
    voteBtn->GetObject().SetActive(false);
    StartPhase();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  }

  Level049Phase CurrentPhase() const { return currentPhase; }
  int SpyIndex() const { return spyIndex; }

  void ShowHint() override {
    if (hintKeys.empty()) return;
    const int at =
        std::clamp(static_cast<int>(currentPhase), 0, static_cast<int>(hintKeys.size()) - 1);
    ShowHintText(hintKeys[at]);
  }

  // A skip wins as it stands: a right vote's pause that is still to run sets up nothing more.
  void ForceWin() override {
    Level::ForceWin();
    nextPhase.Kill();
  }

  Routine ShowWinEffect() override {
    ShowFinale();
    co_await Seconds(kFinaleHold);
    sounds.Play(winSfx);
    co_await Seconds(0.5f);
    confetti->Show();
    sounds.Play(confettiSfx);
    co_await Seconds(0.5f);
    sounds.Play(confettiSfx);
    co_await Seconds(2);
  }

  // The spy was someone else: she laughs and shows the round's tell under her hat.
  Routine ShowLoseEffect() override {
    sounds.Play(laughSfx);
    co_await Seconds(2);
  }

  void SetChosenGirl(Level049Girl* girl) {
    if (!voteBtn->GetObject().IsActiveSelf()) voteBtn->GetObject().SetActive(true);
    if (chosenGirl && chosenGirl != girl) chosenGirl->OnOtherGirlButtonClick();
    chosenGirl = girl;
  }

 protected:
  void OnDeactivate() override {
    nextPhase.Kill();
    sounds.StopAll();
  }

 private:
  // The rounds' spies were one club all along: the board says so and the whole row sulks.
  void ShowFinale() {
    for (const Ref<Object>& items : phaseItems) items->Hide();
    finaleBadge->Show();
    instruction->SetLanguageId(finaleKey);
    for (const Ref<Level049Girl>& girl : girls) girl->Sulk();
    sounds.Play(finaleSfx);
  }

  void StartPhase() {
    const int phase = static_cast<int>(currentPhase);
    if (phase < std::ssize(phaseItems)) phaseItems[phase]->Show();
    if (phase < std::ssize(instructionKeys))
      instruction->SetLanguageId(instructionKeys[phase], phase + 1, PhaseCount());
    spyIndex = Random::Int(0, static_cast<int>(girls.size()));
    for (size_t i = 0; i < girls.size(); ++i) girls[i]->SetupPhase(static_cast<int>(i) == spyIndex);
  }

  void EndPhase() {
    chosenGirl = nullptr;
    const int phase = static_cast<int>(currentPhase);
    if (phase < std::ssize(phaseItems)) phaseItems[phase]->Hide();
    if (phase + 1 < PhaseCount()) {
      currentPhase = static_cast<Level049Phase>(phase + 1);
      StartPhase();
    } else {
      _win = true;
    }
  }

  int PhaseCount() const { return static_cast<int>(phaseItems.size()); }

  void OnVoteButtonClick() {
    if (HasResult() || !chosenGirl) return;
    voteBtn->GetObject().SetActive(false);
    SetInteractable(false);
    const bool right = chosenGirl->IsSpy();
    for (const Ref<Level049Girl>& girl : girls) {
      girl->RevealHat();
      girl->ShowVerdict(right);
    }
    LogFinishAction(std::string(NameOf(currentPhase)),
                    right ? StepType::Key_Step : StepType::Wrong_Step);
    Haptics::Play(HapticPreset::Soft);
    if (!right) {
      SoundManager::PlayWrongItemSound();
      _lose = true;
      return;
    }
    sounds.Play(completePhaseSfx);
    SoundManager::PlayCorrectItemSound();
    nextPhase = After(kRightVotePause, [this] {
                  if (HasResult()) return;
                  SetInteractable(true);
                  EndPhase();
                }).SetUnscaled();
  }

  FIELD(std::vector<std::string>, hintKeys);
  FIELD(std::vector<std::string>, instructionKeys);
  FIELD(Ref<LocalizeText>, instruction);
  FIELD(Ref<Button>, voteBtn);
  FIELD(Refs<Object>, phaseItems);  // the shared things of each round; one a round
  FIELD(Refs<Level049Girl>, girls);
  FIELD(Ref<Object>, confetti);
  FIELD(Ref<Object>, finaleBadge);
  FIELD(std::string, finaleKey);
  FIELD(Sound, finaleSfx);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Sound, completePhaseSfx);
  FIELD(Sound, winSfx);
  FIELD(Sound, confettiSfx);
  FIELD(Sound, laughSfx);

  Level049Phase currentPhase = Level049Phase::CatCockroach;
  Level049Girl* chosenGirl = nullptr;
  int spyIndex = 0;
  Tween nextPhase;
  LevelSounds sounds;
};

Level049Phase Level049Girl::Phase() const {
  return controller ? controller->CurrentPhase() : Level049Phase::CatCockroach;
}

void Level049Girl::ShowItem(int phase, bool show) {
  if (phase < 0 || phase >= std::ssize(items)) return;
  const Ref<Object>& item = items[phase];
  item->SetActive(show);
  if (!show) return;
  const Refs<Object>& versions = item->Children();
  for (size_t i = 0; i < versions.size(); ++i) versions[i]->SetActive((i == 0) == isSpy);
}

void Level049Girl::SetupPhase(bool spy) {
  isSpy = spy;
  isChosen = false;
  tested = false;
  chooseDelay.Kill();
  hatFront->Show();
  handIcon->Hide();
  spyRing->Hide();
  for (const Ref<Object>& fx : {durianFx, gumFx, hotFx, coldFx}) fx->Hide();
  choosable = !Testing();
  touch->SetInteractable(true);
  touch->ResetState();
  PoseForPhase();
  const int phase = static_cast<int>(Phase());
  ShowItem(phase - 1, false);
  ShowItem(phase, true);
  StopPeeking();
  if (Phase() == Level049Phase::CatCockroach) StartPeeking();
}

// The hat of the first round: the cockroach or the kitten in it ducks down and peeks out in turn.
void Level049Girl::StartPeeking() {
  if (items.empty()) return;
  for (const Ref<Object>& inHat : items[0]->Children())
    inHat->SetLocalPosition({inHat->LocalPosition().x, kPeekDown});
  peek = After(peekDelay, [this] {
    peekLoop = Sequence();
    MoveAll(kPeekUp);
    peekLoop.AppendInterval(kPeekHold);
    MoveAll(kPeekDown);
    // On the girls' steps: a peek moves little, and drawn every frame it cost a frame each.
    peekLoop.AppendInterval(kPeekRest).SetLoops(-1).SetSteps(kFigureSteps);
  });
}

// Both things in the hat move together; only one of them is shown.
void Level049Girl::MoveAll(float height) {
  bool first = true;
  for (const Ref<Object>& inHat : items[0]->Children()) {
    const Tween move = MoveLocalY(inHat, height, kPeekMove);
    first ? peekLoop.Append(move) : peekLoop.Join(move);
    first = false;
  }
}

// Up over the brim for good: the hat is lifted, or the round is over.
void Level049Girl::StopPeeking() {
  peek.Kill();
  peekLoop.Kill();
  if (items.empty()) return;
  for (const Ref<Object>& inHat : items[0]->Children())
    inHat->SetLocalPosition({inHat->LocalPosition().x, kPeekUp});
}

// How she stands in this round before anyone picks her.
void Level049Girl::PoseForPhase() {
  switch (Phase()) {
    case Level049Phase::CatCockroach: Pose(isSpy ? scared : idleHandOff); break;
    case Level049Phase::LemonMelon: Pose(isSpy ? frown : idleHandOn); break;
    case Level049Phase::IceHeatingBag:
      Pose(tested ? (isSpy ? hotHand : coldHand) : coldDefault);
      break;
    case Level049Phase::DurianGum: Pose(tested ? smelt : idleHandOn); break;
  }
}

// A double tap or a drag: in the last two rounds it tests her, once a round.
void Level049Girl::OnGirlInteracted() {
  if (!Testing() || tested) return;
  tested = true;
  SoundManager::PlayPickItemSound();
  chooseDelay = After(kTestedToChoose, [this] { choosable = true; }).SetUnscaled();
  if (Phase() == Level049Phase::DurianGum) {
    sounds.Play(breathSfx);
    (isSpy ? durianFx : gumFx)->Show();
    Pose(smelt);
    if (isSpy) controller->LogFinishAction("found_durianGum_spy", StepType::Normal_Step);
    return;
  }
  sounds.Play(isSpy ? warmSfx : coldSfx);
  (isSpy ? hotFx : coldFx)->Show();
  Pose(isSpy ? hotHand : coldHand);
  if (isSpy) controller->LogFinishAction("found_iceHeatingBag_spy", StepType::Normal_Step);
}

void Level049Girl::OnGirlButtonClick() {
  if (isChosen || !choosable || !controller || controller->HasResult()) return;
  sounds.Play(girlSfx);
  SoundManager::PlayPickItemSound();
  Haptics::Play(HapticPreset::Light);
  isChosen = true;
  controller->SetChosenGirl(this);
  handIcon->Show();  // her pose stays her round's: it is the clue
}

void Level049Girl::OnOtherGirlButtonClick() {
  isChosen = false;
  SoundManager::PlayPickItemSound();
  handIcon->Hide();
  PoseForPhase();
}

// A wrong vote: the real spy is ringed in red, and a test she never had shows what she hid.
void Level049Girl::ShowGotAway() {
  spyRing->Show();
  if (Phase() == Level049Phase::IceHeatingBag) hotFx->Show();
  if (Phase() == Level049Phase::DurianGum) durianFx->Show();
}

// The vote: every hat is lifted, and what was in it shows.
void Level049Girl::RevealHat() {
  isChosen = false;
  StopPeeking();
  hatFront->Hide();
  handIcon->Hide();
  if (Phase() == Level049Phase::CatCockroach) Pose(isSpy ? scared : idleHandOn);
}

REGISTER_COMPONENT(Level049);
REGISTER_COMPONENT(Level049Girl);

}  // namespace quandrel::level049
