// A ghost haunts the park by night. Eight friends must each get away from it in turn, before it
// gets to them: into the house, out through the window, up the tree, off in the boat, off in the
// car, armed with a water pistol, over the bridge and down the river on a life buoy. Most of the
// ways need something found or done first, and that can be done at any time. A friend lost to the
// ghost or to a wrong place does not end the level: it ends once every friend has had a turn.
#include <algorithm>

#include "components/scrollable_object.h"
#include "components/touchable_object.h"
#include "engine/base/random.h"
#include "engine/time.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/sliding_cover.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"
#include "shell/localization/text_key.h"

namespace quandrel::level106 {

constexpr float kFigureSteps = 10;  // a second: the figures and the ghost move on the same frames
constexpr float kBreather = 1;      // between one turn and the next
constexpr float kStepOut = 0.5f;    // from the queue to the front

// A friend: a figure to drag away, with a line of its own, and the marks the ghost leaves on it.
class Level106Draggable : public DraggableObject {
 public:
  // Its own line, or, with `key`, the line for how things stand when its turn comes.
  void ShowDialogue(std::string_view key = {}) {
    if (!_disableInteractable) SetInteractable(true);
    const std::string line =
        Localized(key.empty() ? std::string_view(_dialogueLocalizeKeyId) : key);
    _characterTxt->Show();
    _characterTxt->ShowDialog(line, _showTxtTime);
    _characterTxt->messageText->TypeText(line, 1).SetEase(Ease::Linear);
  }

  void ShowStun() {
    _stunObj->Show();
    figure->SetAnimation("dizzy");
  }

  // Scared out of their wits: the wits float off, and the friend is left standing crooked.
  void ShowSoul() {
    HideDialogue();
    figure->SetAnimation("tremble");
    _soulImg->SetScale(0);
    _soulImg->Show();
    ScaleTo(_soulImg, 1, 0.5f);
    // Off and gone: the wits of a queue of lost friends would pile over what is still to touch.
    MoveLocalY(_soulImg, _soulImg->LocalPosition().y + 60, 2).SetEase(Ease::OutSine);
    Fade(_soulImg, 0, 0.6f).SetDelay(1.6f);
    // Leaning towards the middle of the stage, so that nobody falls out of it.
    const float lean = static_cast<float>(std::abs(Random::Int(-45, 45)));
    Rotate(figure, LocalPosition().x < 0 ? -lean : lean, 0.5f);
  }

  // A remark in its bubble, under its name, as its own lines are.
  void Remark(std::string_view key, float seconds) {
    const std::string own = Localized(_dialogueLocalizeKeyId);
    const size_t nameEnd = own.find(": ");
    const std::string name = nameEnd == std::string::npos ? "" : own.substr(0, nameEnd + 2);
    const std::string remark = Localized(key);
    _characterTxt->ShowDialog(remark.starts_with(name) ? remark : name + remark, seconds);
  }

  void Act(std::string_view animation) { figure->SetAnimation(animation); }
  // At once: a bubble left fading over the scene would hide what is under it.
  void HideDialogue() {
    _characterTxt->HideDialog();
    _characterTxt->Hide();
  }
  Ref<LevelDialog> CharacterTxt() const { return _characterTxt; }
  Vec2 QueuePlace() const { return queuePlace; }

 protected:
  void OnLoaded() override {
    DraggableObject::OnLoaded();
    queuePlace = LocalPosition();
  }

 private:
  FIELD(std::string, _dialogueLocalizeKeyId);
  FIELD(Ref<LevelDialog>, _characterTxt);
  FIELD(float, _showTxtTime, 3);
  FIELD(bool, _disableInteractable);
  FIELD(Ref<Object>, _stunObj);
  FIELD(Ref<Object>, _soulImg);
  FIELD(Ref<SkeletalUIAnimationController>, figure);
  Vec2 queuePlace;
};

// The ghost drifts after the friend whose turn it is, and sulks when that friend gets away.
class Level106Ghost : public Component {
 public:
  void GetCharacterPos(Ref<Node> character) {
    _currentCharacter = character;
    _isFollowing = true;
    if (_gruntFace->IsActiveSelf()) _gruntFace->Hide();
    figure->SetAnimation("reach");
  }

  void StopFollowing() {
    _isFollowing = false;
    if (soaked) return;  // too wet to be cross
    sounds->Play(_gruntSfx);
    _gruntFace->Show();
    figure->SetAnimation("angry");
  }

  void Laugh() {
    _isFollowing = false;
    figure->SetAnimation("happy");
  }

  // Squirted: the sheet runs with water into a puddle, its face goes soggy and glum, and the
  // chains it floated on wind round it.
  void Soak() {
    _isFollowing = false;
    soaked = true;
    sounds->Play(_gruntSfx);
    if (_gruntFace->IsActiveSelf()) _gruntFace->Hide();
    figure->SetAnimation("sick");
    chains->Hide();
    tangledChains->Show();
    drips->Show();
    MoveLocalY(drips, drips->LocalPosition().y - 40, 0.6f).SetLoops(3);
    puddle->SetScale({0, 1});
    puddle->Show();
    ScaleTo(puddle, 1, 0.6f);
  }

  void SetSounds(LevelSounds* levelSounds) { sounds = levelSounds; }

 private:
  // It floats on the figures' steps, as they move, and closes in by a share of the way each step.
  void Tick() override {
    if (!_isFollowing || !_currentCharacter || !Time::StepsAt(kFigureSteps)) return HeldStill();
    const Vec2 target = Beside(Parent()->WorldToLocal(_currentCharacter->Position()));
    const Vec2 here = LocalPosition();
    if (Distance(target, here) < 1) return HeldStill();
    SetLocalPosition(here + (target - here) * std::clamp(_followRate / kFigureSteps, 0.f, 1.f));
  }

  // Off to the friend's side, on the other side where that would take it past the stage's edge,
  // so that it neither leaves the stage nor covers the friend.
  Vec2 Beside(Vec2 friendAt) const {
    Vec2 target = friendAt + _offset;
    if (std::abs(target.x) > _sideLimit) target.x = friendAt.x - _offset.x;
    target.x = std::clamp(target.x, -_sideLimit, _sideLimit);
    return target;
  }

  FIELD(Vec2, _offset);
  FIELD(float, _sideLimit, 400);     // its middle, from the stage's
  FIELD(float, _followRate, 0.75f);  // of the way, a second
  FIELD(Ref<Object>, _gruntFace);
  FIELD(Sound, _gruntSfx);
  FIELD(Ref<SkeletalUIAnimationController>, figure);
  FIELD(Ref<Object>, chains);
  FIELD(Ref<Object>, tangledChains);
  FIELD(Ref<Object>, drips);
  FIELD(Ref<Object>, puddle);
  Ref<Node> _currentCharacter;
  bool _isFollowing = false;
  bool soaked = false;
  LevelSounds* sounds = nullptr;
};

class Level106 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    _ghost->SetSounds(&sounds);
    RegisterEvents();
    Watch(ShowCarKey(), ShowWeaponBox());
    StartRoutine(CueTrapsWhileHeld());
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  }

  // The turns begin with play, so that nothing counts down behind a popup before it.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    if (std::exchange(turnsBegun, true)) return;
    StartRoutine([this]() -> Routine {
      co_await Seconds(kBreather);
      StartTurn();
    });
  }

  // The hint for the friend whose turn it is or is next; none once all have had theirs.
  void ShowHint() override {
    if (_counter < 0 || _counter >= std::ssize(_hintLocalizeKeyId)) return;
    ShowHintText(_hintLocalizeKeyId[_counter]);
  }

  void ForceWin() override {
    Level::ForceWin();
    _ghostSeq.Stop();
    turnDecided = true;
    waySign->Hide();
  }

  Routine ShowWinEffect() override {
    co_await Seconds(0.5f);
    if (leoArmed) co_await SoakTheGhost();
    sounds.Play(_winSfx);
    // Nobody left to chase: it sulks off into the night.
    _ghost->StopFollowing();
    MoveLocalY(_ghost, _ghost->LocalPosition().y + 900, 1.2f).SetEase(Ease::InSine);
    Fade(_ghost, 0, 1.2f);
    co_await Seconds(1.2f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(0.5f);
    sounds.Play(_loseSfx);
    _ghost->Laugh();
    co_await Seconds(1);
  }

  // The last word is Leo's: the ghost comes for him and gets the water pistol full in the face.
  Routine SoakTheGhost() {
    const Vec2 leo = _leo->LocalPosition();
    MoveLocal(_ghost, leo + ghostBeforeLeo, 0.6f).SetEase(Ease::OutSine);
    _ghost->Laugh();
    _leo->Act("proud");
    co_await Seconds(0.7f);
    sounds.Play(_weaponSfx);
    waterJet->SetLocalPosition(leo + _weapon->LocalPosition() + jetFromPistol);
    waterJet->SetScale({0, 1});
    waterJet->Show();
    ScaleTo(waterJet, 1, 0.2f);
    co_await Seconds(0.25f);
    _ghost->Soak();
    co_await Seconds(0.9f);
    waterJet->Hide();
    _leo->Act("run");
    MoveLocalX(_leo, leo.x + 700, 0.8f).SetEase(Ease::InSine).OnComplete([this] { _leo->Hide(); });
    co_await Seconds(0.9f);
  }

  void OnDeactivate() override { sounds.StopAll(); }

 private:
  int Turns() const { return static_cast<int>(_hintLocalizeKeyId.size()); }
  bool InPlay() const {
    return !HasResult() && GameplayManager::Instance()->State != GameState::END;
  }
  Ref<Level106Draggable> Current() const {
    return _counter < std::ssize(_characterArr) ? _characterArr[_counter]
                                                : Ref<Level106Draggable>();
  }

  // Turns

  void StartTurn() {
    if (!InPlay() || _counter >= Turns()) return;
    const Ref<Level106Draggable> friendNow = Current();
    turnDecided = false;
    // The friends still to go are over the ghost, so that it never hides one of their faces.
    _ghost->GetObject().SetAsLastSibling();
    for (int i = _counter; i < std::ssize(_characterArr); ++i)
      _characterArr[i]->GetObject().SetAsLastSibling();
    spotlight->Show();
    _ghost->GetCharacterPos(friendNow);
    friendNow->Act("worried");
    _ghostSeq = StartRoutine(TurnTimer(friendNow));
    // Once out in front, the friend can be led away.
    MoveLocal(friendNow, turnSpot->LocalPosition(), kStepOut)
        .SetEase(Ease::OutSine)
        .OnComplete([this, friendNow] {
          if (friendNow != Current() || turnDecided) return;
          friendNow->ShowDialogue(LineNow(friendNow));
          ShowWayOut();
          if (friendNow == _lisa && lisaHasShoes) _lisa->SetInteractable(true);
        });
  }

  // Luna asks for the window and Albert for his keys only while they still need asking for.
  std::string_view LineNow(Ref<Level106Draggable> friendNow) const {
    if (friendNow == _luna && _hasOpenWindow) return "lv106_line_luna_open";
    if (friendNow == _albert && _hasCarKey) return "lv106_line_albert_key";
    return {};
  }

  // A sign over the way out of the friend whose turn it is.
  void ShowWayOut() {
    if (_counter >= std::ssize(wayMarks)) return;
    const Ref<Object> mark = wayMarks[_counter];
    waySign->SetPosition(mark->Position());
    waySign->SetRotation(mark->Rotation());
    waySign->Show();
    PunchScale(waySign, {0.3f, 0.3f}, 0.4f, 3);
  }

  Routine TurnTimer(Ref<Level106Draggable> friendNow) {
    co_await Seconds(_timePerCharacter);
    if (!InPlay() || !Decide(friendNow)) co_return;
    sounds.Play(_ghostLaughSfx);
    sounds.Play(_screamSfx);
    _ghost->Laugh();
    // Whatever the finger was doing with the friend, the ghost has them now.
    friendNow->SetDragging(false);
    friendNow->SetInteractable(false);
    friendNow->ShowStun();
    friendNow->ShowSoul();
    Lose();
    NextTurn();
    // Back to the queue, out of the way of the next friend; Liam stays aboard.
    if (friendNow == _liam && _hasLiamOnBoat) co_return;
    After(kBreather, [this, friendNow] {
      MoveLocal(friendNow, friendNow->QueuePlace(), kStepOut).SetEase(Ease::InOutSine);
    });
  }

  // Only the friend whose turn it is can end it, and only once.
  bool Decide(Ref<Level106Draggable> character) {
    if (turnDecided || character != Current()) return false;
    turnDecided = true;
    _ghostSeq.Stop();
    spotlight->Hide();
    waySign->Hide();
    character->HideDialogue();
    return true;
  }

  void NextTurn() {
    ++_counter;
    if (_counter >= Turns()) {
      (someoneLost ? _lose : _win) = true;
      return;
    }
    StartRoutine([this]() -> Routine {
      co_await Seconds(kBreather);
      StartTurn();
    });
  }

  void Lose() { someoneLost = true; }

  bool Rescue(Ref<Level106Draggable> character, std::string_view step) {
    if (!Decide(character)) return false;
    LogFinishAction(std::string(step), StepType::Key_Step);
    _ghost->StopFollowing();
    character->Act("happy");
    NextTurn();
    return true;
  }

  // Drops

  void RegisterEvents() {
    OnDrop(_jack, [this] { return DropJack(); });
    OnDrop(_luna, [this] { return DropLuna(); });
    OnDrop(_annie, [this] { return DropAnnie(); });
    OnDrop(_liam, [this] { return DropLiam(); });
    OnDrop(_albert, [this] { return DropAlbert(); });
    OnDrop(_leo, [this] { return DropLeo(); });
    OnDrop(_lisa, [this] { return DropLisa(); });
    OnDrop(_lily, [this] { return DropLily(); });
    _paddle->OnStopDrag.Add(this, [this] { DropPaddle(); });
    _carKey->OnStopDrag.Add(this, [this] { DropCarKey(); });
    _shoes->OnStopDrag.Add(this, [this] { DropShoes(); });
    _lifeBuoy->OnStopDrag.Add(this, [this] { DropLifeBuoy(); });
    _window->onSecondTap = [this] { OpenWindow(); };
    _weaponBox->onSecondTap = [this] { OpenWeaponBox(); };
    for (const Ref<DraggableObject> item : {_paddle, _carKey, _shoes, _lifeBuoy}) {
      item->OnStartDrag.Add(this, [] { SoundManager::PlayPickItemSound(); });
    }
    WarnOnPickUp(this, _albert, _albert->CharacterTxt(), "lv106_warn_car",
                 [this] { return !_hasCarKey; });
    WarnOnPickUp(this, _lisa, _lisa->CharacterTxt(), "lv106_warn_bridge",
                 [this] { return !_hasUsedPaddle; });
    WarnOnPickUp(this, _lily, _lily->CharacterTxt(), "lv106_warn_water",
                 [this] { return !_hasLifeBuoy; });
  }

  // A friend held over a place that would cost them says so, once each time it comes over it,
  // before it can be let go there.
  Routine CueTrapsWhileHeld() {
    std::string_view said;
    while (true) {
      // Waking every frame would have the screen looked over every frame; with nobody held and
      // nothing left to take back, there is nothing to do.
      co_await Until([&] { return Holding() || !said.empty() || carLock->IsActiveSelf(); });
      const Ref<Level106Draggable> held = Current();
      const bool holding = Holding();
      const std::string_view trap = holding ? TrapUnder(held) : std::string_view();
      carLock->SetActive(holding && held == _albert && !_hasCarKey);
      if (!trap.empty() && trap != said) {
        held->Remark(trap, 2);
        if (held == _lisa) {
          paddleNudge.Complete();
          paddleNudge = PunchScale(_paddle, {0.15f, 0.15f}, 0.4f, 5);
        }
      }
      said = trap;
    }
  }

  bool Holding() const {
    const Ref<Level106Draggable> held = Current();
    return held && !turnDecided && held->IsDragging() && InPlay();
  }

  // The remark for the place under the friend that is a trap for them, in the order the drop
  // tries them; none where the drop would rescue them or do nothing.
  std::string_view TrapUnder(Ref<Level106Draggable> held) const {
    if (held == _albert && !_hasCarKey && Over(held, _carArea)) return "lv106_warn_car";
    if (held == _lisa && !_hasUsedPaddle && Over(held, _bridgeArea)) return "lv106_warn_bridge";
    if (held != _annie && Over(held, _treeArea)) return "lv106_warn_tree";
    if (held == _lily && !_hasLifeBuoy && Over(held, _waterArea)) return "lv106_warn_water";
    if (held != _liam && held != _lily && Over(held, _waterArea)) return "lv106_warn_swim";
    return {};
  }

  // A friend's drop that is neither its way out nor a wrong place sends it back to the front.
  void OnDrop(Ref<Level106Draggable> character, std::function<bool()> handled) {
    character->OnStopDrag.Add(this, [this, character, handled] {
      if (character != Current() || turnDecided) return;
      handled();
    });
  }

  // Tries the wrong places that are not the friend's own, tree first.
  bool WrongPlaces(Ref<Level106Draggable> character, std::string_view name, bool tree, bool water) {
    if (tree && Over(character, _treeArea)) return FallFromTree(character, name), true;
    if (water && Over(character, _waterArea))
      return Drown(character, std::string(name) + "_water"), true;
    return false;
  }

  bool DropJack() {
    if (Over(_jack, _doorArea)) {
      if (!Rescue(_jack, "jack_house")) return false;
      _jack->SetInteractable(false);
      Sequence()
          .AppendCallback([this] {
            sounds.Play(_openDoorSfx);
            _door->Show();
          })
          .AppendInterval(0.2f)
          .Append(Move(_jack, _jackPos->Position(), 0.5f).SetEase(Ease::InBack))
          .Join(ScaleTo(_jack, 0, 0.5f).SetEase(Ease::InBack))
          .AppendInterval(0.2f)
          .AppendCallback([this] {
            sounds.Play(_closeDoorSfx);
            _door->Hide();
            _jack->Hide();
          });
      return true;
    }
    return WrongPlaces(_jack, "jack", true, true);
  }

  bool DropLuna() {
    if (Over(_luna, _windowArea) && _hasOpenWindow) {
      if (!Rescue(_luna, "luna_window")) return false;
      _luna->SetInteractable(false);
      Sequence()
          .AppendInterval(0.2f)
          .Append(Move(_luna, _windowArea->Position(), 0.5f).SetEase(Ease::InBack))
          .Join(ScaleTo(_luna, 0, 0.5f).SetEase(Ease::InBack))
          .AppendInterval(0.2f)
          .AppendCallback([this] {
            sounds.Play(_closeDoorSfx);
            _windowOpen->Hide();
            _hasOpenWindow = false;
            _luna->Hide();
            if (_lifeBuoy->IsActiveSelf()) _lifeBuoy->Hide();
          });
      return true;
    }
    return WrongPlaces(_luna, "luna", true, true);
  }

  bool DropAnnie() {
    if (Over(_annie, _treeArea)) {
      if (!Rescue(_annie, "annie_tree")) return false;
      _annie->SetInteractable(false);
      _annie->SetPosition(_annieStartPos->Position());
      sounds.Play(_climbTreeSfx);
      _annie->Act("climb");
      MoveY(_annie, _annieEndPos->Position().y, 0.75f).SetEase(Ease::InBack).OnComplete([this] {
        _annie->Hide();
      });
      return true;
    }
    return WrongPlaces(_annie, "annie", false, true);
  }

  bool DropLiam() {
    if (Over(_liam, _waterArea)) {
      _liam->SetInteractable(false);
      LogFinishAction("liam_on_boat", StepType::Normal_Step);
      _hasLiamOnBoat = true;
      _liam->HideDialogue();
      sounds.Play(_liamOnBoatSfx);
      _liam->SetParent(_boat);
      _liam->SetLocalPosition(liamSeat->LocalPosition());
      _liam->Act("wave");
      SailWhenReady();
      return true;
    }
    return WrongPlaces(_liam, "liam", true, false);
  }

  // The boat goes with the second of Liam and the paddle, whichever that is.
  void SailWhenReady() {
    if (!_hasLiamOnBoat || !_hasUsedPaddle) return;
    // Liam may have been taken aboard, waiting for the paddle: then it sails off with him, for
    // nothing.
    if (Rescue(_liam, "liam_paddle")) _liam->Act("cheer");
    sounds.Play(_boatSfx);
    Move(_boat, _liamEscapePos->Position(), 0.5f).SetEase(Ease::InBack).OnComplete([this] {
      _boat->Hide();
    });
  }

  bool DropAlbert() {
    if (!Over(_albert, _carArea)) return WrongPlaces(_albert, "albert", true, true);
    _albert->SetInteractable(false);
    if (!_hasCarKey) {
      Decide(_albert);
      LogFinishAction("albert_car_no_key", StepType::Wrong_Step);
      sounds.Play(_ghostLaughSfx);
      _albert->ShowStun();
      Lose();
      After(1, [this] {
        sounds.Play(_screamSfx);
        _albert->ShowSoul();
        NextTurn();
      });
      return true;
    }
    if (!Rescue(_albert, "albert_car")) return false;
    _albert->SetParent(_car);
    _albert->SetLocalPosition({0, 0});
    _albert->Hide();
    if (engineLoop) engineLoop.Stop();
    sounds.Play(_carSfx);
    carShake.Kill();
    Move(_car, _albertEscapePos->Position(), 0.5f).SetEase(Ease::InBack).OnComplete([this] {
      _car->Hide();
    });
    return true;
  }

  bool DropLeo() {
    if (Over(_leo, _weaponArea) && _hasShownWeapon) {
      if (!Rescue(_leo, "leo_weapon")) return false;
      sounds.Play(_weaponSfx);
      _leo->SetInteractable(false);
      _leo->SetPosition(_weapon->Position());
      _weapon->SetParent(_leo);
      _weapon->SetLocalPosition({-50, -22});  // in his hand, on the ghost's side
      _leo->Act("proud");
      leoArmed = true;
      return true;
    }
    return WrongPlaces(_leo, "leo", true, true);
  }

  bool DropLisa() {
    if (!Over(_lisa, _bridgeArea)) return WrongPlaces(_lisa, "lisa", true, true);
    _lisa->SetInteractable(false);
    if (!_hasUsedPaddle) {
      Decide(_lisa);
      LogFinishAction("lisa_crash_paddle", StepType::Wrong_Step);
      Lose();
      _crashImg->SetScale(0);
      _crashImg->SetAlpha(1);
      _crashImg->Show();
      sounds.Play(_crashSfx);
      Sequence()
          .Append(ScaleTo(_crashImg, 1, 0.5f).SetEase(Ease::OutBack))
          .Append(Fade(_crashImg, 0, 0.5f))
          .AppendCallback([this] {
            _crashImg->Hide();
            _lisa->ShowStun();
          })
          .AppendInterval(1)
          .AppendCallback([this] {
            sounds.Play(_ghostLaughSfx);
            sounds.Play(_screamSfx);
            _lisa->ShowSoul();
            NextTurn();
          });
      return true;
    }
    if (!Rescue(_lisa, "lisa_shoes")) return false;
    sounds.Play(_runSfx);
    _lisa->Act("run");
    Move(_lisa, _lisaEscapePos->Position(), 0.75f).SetEase(Ease::InBack).OnComplete([this] {
      _lisa->Hide();
    });
    return true;
  }

  bool DropLily() {
    if (!Over(_lily, _waterArea)) return WrongPlaces(_lily, "lily", true, false);
    _lily->SetInteractable(false);
    if (!_hasLifeBuoy) {
      Decide(_lily);
      LogFinishAction("lily_no_lifebuoy", StepType::Wrong_Step);
      Lose();
      Sink(_lily);
      return true;
    }
    if (!Rescue(_lily, "lily_lifebuoy")) return false;
    sounds.Play(_swimSfx);
    _lily->SetParent(_lifeBuoyOnWater);
    _lily->SetLocalPosition({0, 57});
    _lily->Act("happy");
    Move(_lifeBuoyOnWater, _lilyEscapePos->Position(), 0.5f)
        .SetEase(Ease::InBack)
        .OnComplete([this] { _lifeBuoyOnWater->Hide(); });
    return true;
  }

  // Wrong places

  void FallFromTree(Ref<Level106Draggable> character, std::string_view name) {
    Decide(character);
    LogFinishAction(std::string(name) + "_tree", StepType::Wrong_Step);
    Lose();
    character->SetInteractable(false);
    character->SetPosition(_annieStartPos->Position());
    sounds.Play(_climbTreeSfx);
    character->Act("climb");
    Sequence()
        .Append(MoveY(character, _annieEndPos->Position().y, 0.75f).SetEase(Ease::InBack))
        .AppendInterval(0.25f)
        .AppendCallback([this, character] {
          sounds.Play(_fallSfx);
          character->ShowStun();
        })
        .AppendInterval(0.75f)
        .AppendCallback([this] { sounds.Play(_landFallSfx); })
        .Append(MoveY(character, _annieStartPos->Position().y, 0.5f).SetEase(Ease::OutBounce))
        .AppendCallback([this, character] {
          sounds.Play(_screamSfx);
          sounds.Play(_ghostLaughSfx);
          character->ShowSoul();
          NextTurn();
        });
  }

  void Drown(Ref<Level106Draggable> character, const std::string& step) {
    Decide(character);
    LogFinishAction(step, StepType::Wrong_Step);
    Lose();
    character->SetInteractable(false);
    Sink(character);
  }

  // A splash, a soaked friend and a shriek.
  void Sink(Ref<Level106Draggable> character) {
    sounds.Play(_drowningSfx);
    character->ShowStun();
    splash->SetPosition(_drownPos->Position());
    splash->Show();
    After(1.2f, [this] { splash->Hide(); });
    Move(character, _drownPos->Position(), 0.5f).OnComplete([this, character] {
      sounds.Play(_screamSfx);
      sounds.Play(_ghostLaughSfx);
      character->ShowSoul();
      NextTurn();
    });
  }

  // Preparations, for any time

  Routine ShowCarKey() {
    co_await Until([this] { return _carKeyBush->IsWorked(); });
    LogFinishAction("show_car_key", StepType::Normal_Step);
    SlideAside(_carKeyBush, _carKeyBushLimit);
    co_await Seconds(0.5f);
    _carKey->SetInteractable(true);
  }

  Routine ShowWeaponBox() {
    co_await Until([this] { return _weaponBush->IsWorked(); });
    LogFinishAction("show_weapon_box", StepType::Normal_Step);
    SlideAside(_weaponBush, _weaponBushLimit);
    co_await Seconds(0.5f);
    _weaponBox->SetInteractable(true);
  }

  void SlideAside(Ref<SlidingCover> bush, Ref<Object> limit) {
    if (bush->touch) bush->touch->SetInteractable(false);
    bush->scroll->SetInteractable(false);
    SoundManager::PlayPickItemSound();
    MoveX(bush->scroll, limit->Position().x, 0.5f);
  }

  void DropCarKey() {
    if (!Over(_carKey, _carArea)) return;
    LogFinishAction("get_car_key", StepType::Normal_Step);
    sounds.Play(_carKeySfx);
    engineLoop = sounds.Loop(_carEngineSfx);
    _carKey->SetInteractable(false);
    _carKey->Hide();
    carShake = ShakePosition(_car, 0.2f, {4, 4}, {.vibrato = 1, .randomness = 0}).SetLoops(-1);
    _hasCarKey = true;
    if (_albert == Current() && !turnDecided) _albert->ShowDialogue("lv106_line_albert_key");
  }

  void OpenWeaponBox() {
    if (_hasShownWeapon) return;
    LogFinishAction("show_weapon", StepType::Normal_Step);
    _hasShownWeapon = true;
    SoundManager::PlayPickItemSound();
    _weaponBox->SetInteractable(false);
    _weaponBox->Hide();
    _weapon->Show();
  }

  void DropShoes() {
    if (!Over(_shoes, _lisaArea)) return;
    LogFinishAction("lisa_gets_shoes", StepType::Normal_Step);
    sounds.Play(_shoesSfx);
    _shoes->SetInteractable(false);
    _shoes->SetParent(_lisa);
    _shoes->SetLocalPosition({40, -112});
    _shoes->SetScale(0.45f);  // at her feet, clear of her legs
    lisaHasShoes = true;
    // Only in her turn: a friend who is not up does not walk off.
    if (_lisa == Current() && !turnDecided) _lisa->SetInteractable(true);
  }

  void OpenWindow() {
    LogFinishAction("open_window", StepType::Normal_Step);
    _hasOpenWindow = true;
    sounds.Play(_openDoorSfx);
    _windowOpen->Show();
    if (!_hasLifeBuoy) _lifeBuoy->Show();
    if (_luna == Current() && !turnDecided) _luna->ShowDialogue("lv106_line_luna_open");
  }

  void DropLifeBuoy() {
    if (!Over(_lifeBuoy, _waterArea)) return;
    LogFinishAction("drop_lifebuoy", StepType::Normal_Step);
    sounds.Play(_lifeBuoySfx);
    _hasLifeBuoy = true;
    _lifeBuoy->SetInteractable(false);
    _lifeBuoy->Hide();
    _lifeBuoyOnWater->Show();
  }

  void DropPaddle() {
    if (!Over(_paddle, _waterArea)) return;
    _hasUsedPaddle = true;
    _paddle->SetInteractable(false);
    _paddle->SetParent(_boat);
    _paddle->SetLocalPosition(paddleRest->LocalPosition());
    _paddle->SetRotation(paddleRest->Rotation());
    sounds.Play(_liamOnBoatSfx);
    SailWhenReady();
  }

  FIELD(Refs<Level106Draggable>, _characterArr);
  FIELD(std::vector<std::string>, _hintLocalizeKeyId);
  FIELD(Ref<Level106Ghost>, _ghost);
  FIELD(float, _timePerCharacter);

  FIELD(Ref<Level106Draggable>, _jack);
  FIELD(Ref<Level106Draggable>, _luna);
  FIELD(Ref<Level106Draggable>, _annie);
  FIELD(Ref<Level106Draggable>, _liam);
  FIELD(Ref<Level106Draggable>, _albert);
  FIELD(Ref<Level106Draggable>, _leo);
  FIELD(Ref<Level106Draggable>, _lisa);
  FIELD(Ref<Level106Draggable>, _lily);

  FIELD(Ref<Area>, _doorArea);
  FIELD(Ref<Area>, _windowArea);
  FIELD(Ref<Area>, _treeArea);
  FIELD(Ref<Area>, _waterArea);
  FIELD(Ref<Area>, _carArea);
  FIELD(Ref<Area>, _weaponArea);
  FIELD(Ref<Area>, _lisaArea);
  FIELD(Ref<Area>, _bridgeArea);

  FIELD(Ref<DraggableObject>, _paddle);
  FIELD(Ref<DraggableObject>, _carKey);
  FIELD(Ref<DraggableObject>, _shoes);
  FIELD(Ref<DraggableObject>, _lifeBuoy);
  FIELD(Ref<SlidingCover>, _carKeyBush);
  FIELD(Ref<SlidingCover>, _weaponBush);
  FIELD(Ref<TouchableObject>, _weaponBox);
  FIELD(Ref<TouchableObject>, _window);

  FIELD(Ref<Object>, _drownPos);
  FIELD(Ref<Object>, _jackPos);
  FIELD(Ref<Object>, _annieStartPos);
  FIELD(Ref<Object>, _annieEndPos);
  FIELD(Ref<Object>, _boat);
  FIELD(Ref<Object>, _liamEscapePos);
  FIELD(Ref<Object>, _carKeyBushLimit);
  FIELD(Ref<Object>, _car);
  FIELD(Ref<Object>, _albertEscapePos);
  FIELD(Ref<Object>, _weaponBushLimit);
  FIELD(Ref<Object>, _weapon);
  FIELD(Ref<Object>, _lisaEscapePos);
  FIELD(Ref<Object>, _lilyEscapePos);
  FIELD(Ref<Object>, _door);
  FIELD(Ref<Object>, _windowOpen);
  FIELD(Ref<Object>, _lifeBuoyOnWater);
  FIELD(Ref<Object>, _crashImg);
  FIELD(Ref<Object>, turnSpot);
  FIELD(Ref<Object>, spotlight);
  FIELD(Ref<Object>, liamSeat);
  FIELD(Ref<Object>, paddleRest);
  FIELD(Ref<Object>, splash);
  FIELD(Ref<Object>, carLock);
  FIELD(Ref<Object>, waySign);
  FIELD(Refs<Object>, wayMarks);  // in turn order
  FIELD(Ref<Object>, waterJet);
  FIELD(Vec2, ghostBeforeLeo);  // where the ghost comes for Leo, from him
  FIELD(Vec2, jetFromPistol);   // the middle of his shot, from the pistol
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  FIELD(Sound, _fallSfx);
  FIELD(Sound, _landFallSfx);
  FIELD(Sound, _screamSfx);
  FIELD(Sound, _ghostLaughSfx);
  FIELD(Sound, _drowningSfx);
  FIELD(Sound, _winSfx);
  FIELD(Sound, _loseSfx);
  FIELD(Sound, _openDoorSfx);
  FIELD(Sound, _closeDoorSfx);
  FIELD(Sound, _climbTreeSfx);
  FIELD(Sound, _liamOnBoatSfx);
  FIELD(Sound, _boatSfx);
  FIELD(Sound, _carKeySfx);
  FIELD(Sound, _carEngineSfx);
  FIELD(Sound, _carSfx);
  FIELD(Sound, _weaponSfx);
  FIELD(Sound, _shoesSfx);
  FIELD(Sound, _runSfx);
  FIELD(Sound, _crashSfx);
  FIELD(Sound, _lifeBuoySfx);
  FIELD(Sound, _swimSfx);

  LevelSounds sounds;
  RoutineHandle _ghostSeq;  // the turn's timer
  SfxHandle engineLoop;
  Tween carShake;
  Tween paddleNudge;  // in Lisa's way
  int _counter = 0;
  bool turnsBegun = false;
  bool turnDecided = true;
  bool someoneLost = false;
  bool lisaHasShoes = false;
  bool leoArmed = false;
  bool _hasUsedPaddle = false;
  bool _hasLiamOnBoat = false;
  bool _hasCarKey = false;
  bool _hasShownWeapon = false;
  bool _hasOpenWindow = false;
  bool _hasLifeBuoy = false;
};

REGISTER_COMPONENT(Level106Draggable);
REGISTER_COMPONENT(Level106Ghost);
REGISTER_COMPONENT(Level106);

}  // namespace quandrel::level106
