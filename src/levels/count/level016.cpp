// Eight women are jammed in a big drain pipe while a prankster kicks at the front door. Each right
// thing from the room sends the one at the bottom shooting up and out, and the next one shuffles
// in. When the pipe is empty the prankster bursts in to nobody and sulks. The live wire and the oil
// hurt the one at the bottom instead, and he catches her.
#include <algorithm>
#include <sstream>

#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level016 {

enum class LevelItem { Rocket, Fan, Spider, Hamburger, Tornado, Pipe, Whey, Socks };

// Where the woman at the bottom stands, and where she is out of the pipe.
constexpr Vec2 kBottomOfPipe{19, -457};
constexpr float kOutOfPipeY = 550;
constexpr float kSlideBackY = -600;
// Where he stops when he catches her: in front of the pipe's near wall, over her.
constexpr float kBesideHerX = -150;
constexpr float kClimbSeconds = 1.5f;
// Long enough to see what the thing does to her before she shoots up.
constexpr float kEffectSeconds = 1;
// A trap lets him in sooner.
constexpr float kHurtSeconds = 0.5f;
constexpr float kFigureSteps = 12;
constexpr float kPunchLineSeconds = 1.2f;
constexpr float kSwirlStepSeconds = 0.12f;

// The woman at the bottom of the pipe: her body says what the last thing did to her, and her head
// and colours say who she is.
class Level016GirlAnimator : public Component {
 public:
  void SetNormalSkin(int headId) { Wear(_normalSkins, headId); }
  void SetMachoSkin(int headId) { Wear(_machoSkins, headId); }
  void SetSpiderSkin(int headId) { Wear(_spiderSkin, headId); }
  void SetWaterPipeSkin(int headId) { Wear(_waterPipeSkin, headId); }

  void SetNothingAnimation() { _controller->SetAnimation(_nothing, false); }
  void SetElectrocuteAnimation() { _controller->SetAnimation(_electrocute); }
  void SetIdleAnimation() { _controller->SetAnimation(_idle); }
  void SetFastClimbAnimation() { _controller->SetAnimation(_fastClimb); }
  void SetSpiderAnimation() { _controller->SetAnimation(_spider); }
  void SetStandClimbAnimation() { _controller->SetAnimation(_standClimb); }
  void SetThrowUpAnimation() { _controller->SetAnimation(_throwUp); }
  void SetFlexAnimation() { _controller->SetAnimation(_flex); }
  void SetEatAnimation() { _controller->SetAnimation(_eat); }

  // A shock stands her hair on end, whoever she is.
  void SetHairOnEnd() { _mixAndMatch->AddSkinSkeletonAnimation({"hair-spiky", "face-surprised"}); }

  int HeadCount() const { return static_cast<int>(_headSkins.size()); }
  // Every woman must have colours that can be read.
  void RequireColours(int women) const {
    if (static_cast<int>(_colours.size()) < women)
      throw FieldError(fmt::format("colours holds {} sets for {} women", _colours.size(), women));
    for (int woman = 0; woman < women; ++woman) ColoursOf(woman);
  }

 private:
  // A head may be more than one skin, joined by "+": "hair-afro+tone-deep".
  void Wear(const SkinNames& body, int headId) {
    _skinList = body;
    std::istringstream head(_headSkins.at(headId));
    for (std::string skin; std::getline(head, skin, '+');) _skinList.push_back(skin);
    _mixAndMatch->ApplySkin(_skinList, true);
    _mixAndMatch->GetSkeletonGraphic()->Dye(ColoursOf(headId));
  }

  Dyes ColoursOf(int woman) const {
    std::string text = _colours.at(woman);
    std::ranges::replace(text, ',', ' ');
    std::optional<Dyes> dyes = Dyes::Parse(text);
    if (!dyes) throw FieldError(fmt::format("colours: \"{}\" is not a list of dyes", text));
    return *dyes;
  }

  FIELD(Ref<SkeletalUIAnimationController>, _controller);
  FIELD(Ref<MixAndMatchGraphic>, _mixAndMatch);
  FIELD(SkinNames, _normalSkins);
  FIELD(SkinNames, _machoSkins);
  FIELD(SkinNames, _spiderSkin);
  FIELD(SkinNames, _waterPipeSkin);
  FIELD(std::vector<std::string>, _headSkins);
  // One set of clothes and hair colours a woman, dyes joined by ",", as she wears them in the
  // feeder pipe too.
  FIELD(std::vector<std::string>, _colours);
  FIELD(std::string, _nothing);
  FIELD(std::string, _electrocute);
  FIELD(std::string, _idle);
  FIELD(std::string, _fastClimb);
  FIELD(std::string, _spider);
  FIELD(std::string, _standClimb);
  FIELD(std::string, _throwUp);
  FIELD(std::string, _flex);
  FIELD(std::string, _eat);
  SkinNames _skinList;
};

class Level016JokerAnimator : public Component {
 public:
  void PlayIdleAnim() { _animator->SetAnimation(_idleAnim); }
  void PlayAngryAnim() { _animator->SetAnimation(_angryAnim); }

 private:
  FIELD(Ref<SkeletalUIAnimationController>, _animator);
  FIELD(std::string, _idleAnim);
  FIELD(std::string, _angryAnim);
};

class Level016 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
  }

  // One of the right things still to use, at random; nothing once all are used.
  void ShowHint() override { ShowHintText(_hintDict.RandomHint()); }

  void ForceWin() override {
    Level::ForceWin();
    _win = true;
  }

  void SetLose() override {
    Level::SetLose();
    BreakIn(kBesideHerX).OnComplete([this] {
      _tremble.Stop();
      sounds.Play(_girlScare);
      After(1, [this] {
        _bgLose->Show();
        sounds.Play(_jumpScare);
        _lose = true;
      }).SetUnscaled();
    });
  }

  // The scenes were played before the result; these hold them a moment, so that his sulk and his
  // face are seen. A skip has no scene to hold.
  Routine ShowWinEffect() override {
    LogDebug("ShowWinEffect");
    co_await Seconds(_forceWin ? 0 : kPunchLineSeconds);
  }
  Routine ShowLoseEffect() override {
    LogDebug("ShowLoseEffect");
    co_await Seconds(kPunchLineSeconds);
  }

 private:
  // The winning count is the template's: every right thing but the last brings in a waiting
  // woman, so the template must hold one fewer of them than there are right things, and a head
  // for each woman. And it must open ready for a drop, or none would ever count.
  void OnLoaded() override {
    Level::OnLoaded();
    if (!_canInteract) throw FieldError("canInteract must be true: no drop counts until it is");
    const int women = static_cast<int>(_listGirl.size()) + 1;
    if (women != static_cast<int>(_hintDict.Entries().size()))
      throw FieldError(fmt::format("listGirl holds {} waiting women; the {} right things need {}",
                                   _listGirl.size(), _hintDict.Entries().size(),
                                   _hintDict.Entries().size() - 1));
    if (_girlAnimator->HeadCount() < women)
      throw FieldError(
          fmt::format("headSkins holds {} heads for {} women", _girlAnimator->HeadCount(), women));
    _girlAnimator->RequireColours(women);
  }

  void OnStart() override {
    InitLevel();
    _jokerSkeletal->animationEvent.Add(this, [this](std::string_view) { JokerSlamDoorSound(); });
    Say(_girlDialog, "lv16_dialog_start", 3);
    _tremble = sounds.Loop(_girlTremble);
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(_figures)));
  }

  void OnDeactivate() override {
    if (_jokerSkeletal) _jokerSkeletal->animationEvent.Remove(this);
    sounds.StopAll();
  }

  void InitLevel() {
    _stinkySocks->OnStartDrag.Add(this, [this] { OnBeginDragShoes(); });
    _stinkySocks->OnReturnToStartPos.Add(this, [this] { OnReleaseShoes(); });
    WarnOnPickUp(this, _electricWire, _girlDialog, "lv16_warn_wire");
    WarnOnPickUp(this, _lubricant, _girlDialog, "lv16_warn_oil");
    Watch(OnCabinetTap(), OnPipeTapeTap(), WaitElectricWire(), WaitLubricant(), WaitWhey(),
          WaitFan(), WaitRocket(), WaitWeb(), WaitWaterPipe(), WaitTornado(), WaitHamburger(),
          WaitSocks());
  }

  // Each knock and kick from behind is heard, and shakes the door (and him in its window) while it
  // still hangs.
  void JokerSlamDoorSound() {
    sounds.Play(_slamDoor);
    if (!_doorBroken) PunchRotation(_mainDoorRect, 3, 0.3f, 6);
  }

  // A drop that counts cuts her short at once: a bubble fading over the pipe would be a smudge.
  void Hush() {
    _girlDialog->HideDialog();
    Object& bubble = _girlDialog->GetObject();
    KillTweens(&bubble);
    bubble.SetAlpha(0);
  }

  bool Decided() const {
    return HasResult() || GameplayManager::Instance()->State == GameState::END;
  }

  bool DroppedOnPipe(Ref<DraggableObject> item) const {
    return _canInteract && DroppedOn(item, _pipeArea);
  }

  // A right thing: it is used up, does its trick on her, and up she goes.
  Routine Accept(Ref<DraggableObject> item, LevelItem hint, std::string_view step, Action effects,
                 Action afterWait = {}, Action onClimbEnd = {}) {
    co_await Until([this, item] { return DroppedOnPipe(item); });
    LogFinishAction(std::string(step), StepType::Key_Step);
    _canInteract = false;
    Hush();
    _hintDict.TickOff(hint);
    item->Hide();
    effects();
    co_await Seconds(kEffectSeconds);
    if (afterWait) afterWait();
    CheckWin(std::move(onClimbEnd));
  }

  // A trap: it goes back where it was, hurts her, and lets the prankster in.
  Routine Hurt(Ref<DraggableObject> item, std::string_view step, Action effects) {
    co_await Until([this, item] { return DroppedOnPipe(item); });
    LogFinishAction(std::string(step), StepType::Wrong_Step);
    _canInteract = false;
    Hush();
    sounds.Play(_girlRegret);
    effects();
    co_await Seconds(kHurtSeconds);
    if (!Decided()) SetLose();
  }

  Routine WaitElectricWire() {
    return Hurt(_electricWire, "electric_wire", [this] {
      _girlAnimator->SetElectrocuteAnimation();
      _girlAnimator->SetHairOnEnd();
      _zapFx->Show();
      sounds.Play(_electrocute);
    });
  }

  Routine WaitLubricant() {
    return Hurt(_lubricant, "lubricant", [this] {
      _oilFx->Show();
      MoveAnchoredY(_inActGirtRect, kSlideBackY, 2).SetEase(Ease::OutQuad).SetUnscaled();
    });
  }

  Routine WaitWhey() {
    return Accept(
        _whey, LevelItem::Whey, "whey",
        [this] {
          _girlAnimator->SetMachoSkin(_itemCounter);
          _girlAnimator->SetFlexAnimation();
        },
        [this] { _girlAnimator->SetFastClimbAnimation(); });
  }

  Routine WaitFan() {
    return Accept(
        _fan, LevelItem::Fan, "fan",
        [this] {
          _fansOnGirl->Show();
          _fanLoop = sounds.Play(_fanSound);
          _girlAnimator->SetNothingAnimation();
        },
        {},
        [this] {
          _fanLoop.Stop();
          _fansOnGirl->Hide();
        });
  }

  Routine WaitRocket() {
    return Accept(
        _rocket, LevelItem::Rocket, "rocket",
        [this] {
          _rocketOnGirl->Show();
          _rocketLoop = sounds.Loop(_rocketSound);
          _girlAnimator->SetNothingAnimation();
        },
        {},
        [this] {
          _rocketLoop.Stop();
          _rocketOnGirl->Hide();
        });
  }

  Routine WaitWeb() {
    return Accept(
        _web, LevelItem::Spider, "spider_web",
        [this] {
          _webFx->Show();
          _girlAnimator->SetSpiderSkin(_itemCounter);
          _girlAnimator->SetNothingAnimation();
        },
        [this] { _girlAnimator->SetSpiderAnimation(); }, [this] { _webFx->Hide(); });
  }

  Routine WaitWaterPipe() {
    return Accept(
        _waterPipe, LevelItem::Pipe, "water_pipe",
        [this] {
          _smallWaterPipe->Show();
          _girlAnimator->SetWaterPipeSkin(_itemCounter);
          _girlAnimator->SetNothingAnimation();
        },
        [this] { _girlAnimator->SetStandClimbAnimation(); }, [this] { _smallWaterPipe->Hide(); });
  }

  Routine WaitTornado() {
    return Accept(
        _tornado, LevelItem::Tornado, "tornado",
        [this] {
          _girlAnimator->SetNothingAnimation();
          sounds.Play(_tornadoSound);
          _bigTornado->Show();
          StartRoutine(Swirl());
        },
        {}, [this] { _bigTornado->Hide(); });
  }

  // The whirl turns by mirrored steps, which costs one redraw a step, while it is out.
  Routine Swirl() {
    const Vec2 scale = _whirl->Scale();
    for (bool mirrored = true; _bigTornado->IsActiveSelf(); mirrored = !mirrored) {
      _whirl->SetScale({mirrored ? -scale.x : scale.x, scale.y});
      co_await Seconds(kSwirlStepSeconds);
    }
    _whirl->SetScale(scale);
  }

  Routine WaitHamburger() {
    return Accept(
        _hamburger, LevelItem::Hamburger, "hamburger",
        [this] {
          _burgerInHand->Show();
          _girlAnimator->SetEatAnimation();
        },
        [this] {
          _burgerInHand->Hide();
          sounds.Play(_girlDespite);
          _girlAnimator->SetThrowUpAnimation();
          _fart->Show();
          sounds.Play(_fartSound);
        },
        [this] { _fart->Hide(); });
  }

  Routine WaitSocks() {
    return Accept(
        _stinkySocks, LevelItem::Socks, "socks",
        [this] {
          _socksInHand->Show();
          sounds.Play(_girlDespite);
          _girlAnimator->SetThrowUpAnimation();
        },
        [this] {
          _socksInHand->Hide();
          _rainbowThrowUp->Show();
          sounds.Play(_fartSound);
        },
        [this] { _rainbowThrowUp->Hide(); });
  }

  // Up and out she goes; then the next woman shuffles in, or, with nobody left, he breaks in.
  void CheckWin(Action onComplete) {
    MoveAnchoredY(_inActGirtRect, kOutOfPipeY, kClimbSeconds)
        .SetEase(Ease::OutQuad)
        .SetUnscaled()
        .OnComplete([this, onComplete = std::move(onComplete)] {
          if (onComplete) onComplete();
          // Out of time while she climbed: the next woman stays put, and he stays out.
          if (Decided()) return;
          if (_itemCounter < static_cast<int>(_listGirl.size())) {
            NextGirl();
          } else {
            _inActGirtRect->Hide();  // the last one is out: he finds the pipe empty
            BreakIn().OnComplete([this] {
              _jokerAnimator->PlayAngryAnim();
              sounds.Play(_jokerAngry);
              _win = true;
            });
          }
        });
  }

  void NextGirl() {
    _listGirl[_itemCounter]->Hide();
    ++_itemCounter;
    _girlAnimator->SetIdleAnimation();
    _girlAnimator->SetNormalSkin(_itemCounter);
    After(0.1f, [this] {
      _inActGirtRect->SetAnchoredPosition(kBottomOfPipe);
      _canInteract = true;
    }).SetUnscaled();
  }

  // The door flies off its hinges and he slides in, down into the pipe: to its middle when it is
  // empty, or up to her. Gives his slide, to follow it up.
  Tween BreakIn(std::optional<float> besideHer = {}) {
    GameplayManager::Instance()->StopCountdown();
    if (!besideHer) _tremble.Stop();
    sounds.Play(_breakDoor);
    _doorBroken = true;
    _jokerAtWindow->Hide();  // no longer at the window: he is coming through the door
    KillTweens(_mainDoorRect);
    RotateLocal(_mainDoorRect, 165, 0.25f).SetUnscaled();
    MoveAnchoredX(_mainDoorRect, -800, 0.5f).SetUnscaled();
    _jokerRect->SetAlpha(1);  // unseen behind the door until now, though heard
    _jokerAnimator->PlayIdleAnim();
    MoveAnchoredY(_jokerRect, kBottomOfPipe.y, 1).SetEase(Ease::OutQuad).SetUnscaled();
    return MoveAnchoredX(_jokerRect, besideHer.value_or(0), 1).SetEase(Ease::OutQuad).SetUnscaled();
  }

  Routine OnCabinetTap() {
    co_await Until([this] { return _cabinetTap->isTap(); });
    LogFinishAction("open_locker_hamburger", StepType::Normal_Step);
    Open(_cabinetDoorClose, _cabinetDoorOpen, _lockerOpenSound);
    _lockerTip->Hide();
    _hamburger->Show();
  }

  Routine OnPipeTapeTap() {
    co_await Until([this] { return _pipeTape->isTap(); });
    LogFinishAction("open_pipe_tornado", StepType::Normal_Step);
    _pipeTape->Hide();
    sounds.Play(_tapeSound);
    _tornado->Show();
  }

  void OnBeginDragShoes() { _stinkySocksGraph->SetAlpha(1); }
  void OnReleaseShoes() { _stinkySocksGraph->SetAlpha(0); }

  FIELD(Ref<Object>, _mainDoorRect);
  FIELD(Ref<Object>, _jokerRect);
  FIELD(Ref<SkeletonGraphic>, _jokerSkeletal);
  FIELD(Ref<Level016JokerAnimator>, _jokerAnimator);
  FIELD(Ref<Object>, _jokerAtWindow);

  FIELD(Ref<Level016GirlAnimator>, _girlAnimator);
  FIELD(Ref<Object>, _inActGirtRect);
  FIELD(Refs<Object>, _listGirl);
  FIELD(Ref<LevelDialog>, _girlDialog);
  FIELD(Refs<SkeletalUIAnimationController>, _figures);

  FIELD(Ref<Area>, _pipeArea);
  FIELD(Ref<TouchableObject>, _cabinetTap);
  FIELD(Ref<Object>, _lockerTip);
  FIELD(Ref<TouchableObject>, _pipeTape);

  FIELD(Ref<DraggableObject>, _electricWire);
  FIELD(Ref<DraggableObject>, _lubricant);
  FIELD(Ref<DraggableObject>, _whey);
  FIELD(Ref<DraggableObject>, _fan);
  FIELD(Ref<DraggableObject>, _rocket);
  FIELD(Ref<DraggableObject>, _web);
  FIELD(Ref<DraggableObject>, _tornado);
  FIELD(Ref<DraggableObject>, _waterPipe);
  FIELD(Ref<DraggableObject>, _hamburger);
  FIELD(Ref<DraggableObject>, _stinkySocks);
  FIELD(Ref<Object>, _stinkySocksGraph);

  FIELD(Ref<Object>, _oilFx);
  FIELD(Ref<Object>, _zapFx);
  FIELD(Ref<Object>, _webFx);
  FIELD(Ref<Object>, _fansOnGirl);
  FIELD(Ref<Object>, _rocketOnGirl);
  FIELD(Ref<Object>, _smallWaterPipe);
  FIELD(Ref<Object>, _bigTornado);
  FIELD(Ref<Object>, _whirl);
  FIELD(Ref<Object>, _cabinetDoorClose);
  FIELD(Ref<Object>, _cabinetDoorOpen);
  FIELD(Ref<Object>, _fart);
  FIELD(Ref<Object>, _rainbowThrowUp);
  FIELD(Ref<Object>, _burgerInHand);
  FIELD(Ref<Object>, _socksInHand);
  FIELD(Ref<Object>, _bgLose);

  FIELD(Sound, _girlRegret);
  FIELD(Sound, _girlTremble);
  FIELD(Sound, _girlDespite);
  FIELD(Sound, _girlScare);
  FIELD(Sound, _slamDoor);
  FIELD(Sound, _breakDoor);
  FIELD(Sound, _electrocute);
  FIELD(Sound, _fartSound);
  FIELD(Sound, _jumpScare);
  FIELD(Sound, _rocketSound);
  FIELD(Sound, _fanSound);
  FIELD(Sound, _tornadoSound);
  FIELD(Sound, _jokerAngry);
  FIELD(Sound, _lockerOpenSound);
  FIELD(Sound, _tapeSound);

  // Drops count only while the woman at the bottom is ready for the next thing.
  FIELD(bool, _canInteract);
  int _itemCounter = 0;
  bool _doorBroken = false;
  ToDoList<LevelItem> _hintDict{
      {LevelItem::Rocket, "lv16_hint_rocket"},   {LevelItem::Fan, "lv16_hint_fan"},
      {LevelItem::Spider, "lv16_hint_spider"},   {LevelItem::Hamburger, "lv16_hint_hamburger"},
      {LevelItem::Tornado, "lv16_hint_tornado"}, {LevelItem::Pipe, "lv16_hint_pipe"},
      {LevelItem::Whey, "lv16_hint_whey"},       {LevelItem::Socks, "lv16_hint_socks"},
  };
  SfxHandle _tremble;
  SfxHandle _fanLoop;
  SfxHandle _rocketLoop;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level016GirlAnimator);
REGISTER_COMPONENT(Level016JokerAnimator);
REGISTER_COMPONENT(Level016);

}  // namespace quandrel::level016
