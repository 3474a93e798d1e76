// A man in the park badly needs the loo, again and again, and there is none. The player finds him
// somewhere each time: a thing dragged to him, which he takes behind the hedge at the tree, or a
// spot double-tapped, the hedge or the bush. He goes out of sight, and only his relieved face shows
// over the screen. Her water bottle and the lake are not for that: she catches him reaching for
// her bottle and snatches it back; the lake wakes what lives in it.
#include <string>

#include "components/skeletal/skeletal_animator.h"
#include "components/touchable_object.h"
#include "core/ui_extensions.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/progress_bar.h"
#include "levels/kit/trap_warning.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"
#include "shell/localization/text_key.h"

namespace quandrel::level061 {

constexpr float kFigureSteps = 10;
constexpr float kFledTo = -900;   // off the stage to the left
constexpr float kCheersAt = 110;  // beside her bench
constexpr float kLeap = 90;       // how high she springs up off the bench
constexpr float kSnatchSeconds = 0.6f;

class Level061BoyAnimator : public SkeletalAnimator {
 public:
  // He goes behind his screen for as long as the relief takes, then `onComplete` runs once.
  void PlayPeeAnim(Action onComplete, bool hasUsedHat, LevelSounds& sounds) {
    SfxHandle stream = sounds.Loop(_sfx);
    const size_t index = _peeCount;
    if (!hasUsedHat) _hatArr[index]->Show();
    _peeVfxArr[index]->Show();
    auto finished = std::make_shared<bool>(false);
    PlayExtraAnimWithTimes(_peeAnimArr[index], _peeAnimTimes,
                           [this, index, hasUsedHat, stream, finished, onComplete] {
                             // The animation goes on looping after its count; end only once.
                             if (*finished) return;
                             *finished = true;
                             stream.Stop();
                             onComplete();
                             _peeVfxArr[index]->Hide();
                             if (!hasUsedHat) _hatArr[index]->Hide();
                           });
    _peeCount = (_peeCount + 1) % _peeAnimArr.size();
  }

  // Each figure's arrays are read at one index, so they must be as long as its animations.
  bool ArraysMatch() const {
    return !_peeAnimArr.empty() && _peeVfxArr.size() >= _peeAnimArr.size() &&
           _hatArr.size() >= _peeAnimArr.size();
  }

 private:
  FIELD(std::vector<std::string>, _peeAnimArr);
  FIELD(Refs<Object>, _peeVfxArr);
  FIELD(Refs<Object>, _hatArr);
  FIELD(int, _peeAnimTimes, 3);
  FIELD(Sound, _sfx);
  size_t _peeCount = 0;
};

// A place that the hint can name: a thing to drag to him or a spot to double-tap.
struct Level061HintData {
  OPTIONAL_FIELD(Ref<DraggableObject>, Drag);
  OPTIONAL_FIELD(Ref<TouchableObject>, Touch);
  FIELD(TextKey, HintLocalizeKeyId);

  bool Usable() const { return (Drag && Drag->Interactable()) || (Touch && Touch->Interactable()); }
};

class Level061 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    _totalItem = static_cast<int>(_listHint.size());
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(_figures)));
  }

  // The first listed place still to be used; nothing once all are.
  void ShowHint() override {
    for (const Level061HintData& hint : _listHint) {
      if (hint.Usable()) return ShowHintText(hint.HintLocalizeKeyId.Name());
    }
  }

  void ForceWin() override {
    Level::ForceWin();
    _itemCounter = _totalItem;
    for (const Ref<Object>& hat : _hatOnBoyArr) hat->Hide();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _itemCounter >= _totalItem; });
    _win = true;
  }

  // He comes out cheering, close to her; she looks up at the cloud, holds her nose and puts up her
  // umbrella. The win is reported once that has been seen.
  Routine ShowWinEffect() override {
    co_await Until([this] { return !_isInAction; });
    _boyLoop.Stop();
    _girlAnimator->PlayExtraAnim("disgusted");
    _girlUmbrella->Show();
    _idleBoy->Show();
    _idleBoy->PlayActionAnim(true);
    MoveLocalX(_idleBoy, kCheersAt, 0.5f).SetEase(Ease::OutQuad);
    co_await Seconds(0.5f);
    Play(_winSfx);
    _rainLoop.Stop();
    co_await Seconds(2);
  }

  Routine ShowLoseEffect() override {
    co_await Until([this] { return !_isInAction; });
    if (_hasUsedBottle) {
      Play(_girlSfx);
      co_await Seconds(0.1f);
      _girlAnimator->PlayActionAnim(true);
      _girlThrowUp->Show();
      _boyLoop.Stop();
      co_await Seconds(2);
      co_return;
    }
    if (!_hasUsedLake) co_return;
    co_await StormOverTheLake();
  }

  int ItemCounter() const { return _itemCounter; }
  bool IsInAction() const { return _isInAction; }

 private:
  void OnStart() override {
    _boyLoop = sounds.Loop(_boySfx);
    RegisterEvents();
  }

  void OnDeactivate() override { sounds.StopAll(); }

  void RegisterEvents() {
    AddDrop(_balloon, _balloonOnTree, _usedBalloon, "balloon");
    AddDrop(_cloud, _cloudOnTree, {}, "cloud", {}, [this] {
      _usedCloud->Show();
      _rainLoop = sounds.Loop(_rainSfx);
      sounds.Play(_ewSfx);
      _dirtyRain->Show();
    });
    AddDrop(_umbrella, _umbrellaOnTree, _usedUmbrella, "umbrella");
    AddDrop(_hat, _hatOnTree, _usedHat, "hat", [this] { _hasUsedHat = true; });
    AddDrop(_basket, _basketOnTree, _usedBasket, "basket");
    AddDrop(_carpet, _carpetOnTree, _usedCarpet, "carpet");
    _bottle->OnStopDrag.Add(this, [this] { OnBottleStopDrag(); });
    _tree->onSecondTap = [this] { OnTreeDoubleTap(); };
    _leftBush->onSecondTap = [this] { OnLeftBushDoubleTap(); };
    _lake->onSecondTap = [this] { OnLakeDoubleTap(); };
    _lake->onTap = [this] { Say(_girlDialog, "lv61_warn_lake", 2.5f); };
    _hat->OnStartDrag.Add(this, [this] { OnHatStartDrag(); });
    _hat->OnReturnToStartPos.Add(this, [this] { OnHatReturn(); });
    _bottle->OnStartDrag.Add(this, [this] { OnBottleStartDrag(); });
    _bottle->OnReturnToStartPos.Add(this, [this] { OnBottleReturn(); });
    for (const Ref<DraggableObject>& item : {_balloon, _cloud, _umbrella, _basket, _carpet})
      item->OnStartDrag.Add(this, [this] { OnPickItem(); });
    WarnOnPickUp(this, _bottle, _girlDialog, "lv61_warn_bottle");
  }

  void AddDrop(Ref<DraggableObject> item, Ref<Object> objOnTree, Ref<Object> usedObj,
               std::string step, Action ondrop = {}, Action callback = {}) {
    item->OnStopDrag.Add(this, [=, this] {
      // Only a drop that he takes is a step; a miss goes back and is no step.
      if (OnDropItem(item, objOnTree, usedObj, true, ondrop, callback))
        LogFinishAction(step, StepType::Key_Step);
    });
  }

  bool TakesDrop(Ref<DraggableObject> item) const {
    return !_isInAction && !HasResult() && !item->IsDragging() && !item->IsReturnPosition() &&
           _boyArea->ContainsPoint(item->Position());
  }

  bool OnDropItem(Ref<DraggableObject> item, Ref<Object> objOnTree, Ref<Object> usedObj,
                  bool updateProgress, Action ondrop, Action callback) {
    if (!TakesDrop(item)) return false;
    _itemDragged = true;
    _dragCue->Hide();
    if (ondrop) ondrop();
    BeginAction();
    item->SetInteractable(false);
    item->Hide();
    objOnTree->Show();
    _idleBoy->Hide();
    _actionBoy->Show();
    if (updateProgress) UpdateProgress();
    _actionBoy->PlayPeeAnim(
        [=, this] {
          EndAction(_actionBoy);
          if (callback) callback();
          objOnTree->Hide();
          if (usedObj) usedObj->Show();
        },
        _hasUsedHat, sounds);
    return true;
  }

  // She catches him reaching for her bottle: she is up in a leap and has it back in her hand
  // before anything can happen to it.
  void OnBottleStopDrag() {
    if (!TakesDrop(_bottle)) return;
    LogFinishAction("bottle", StepType::Wrong_Step);
    _lose = true;
    _hasUsedBottle = true;
    _bottle->SetInteractable(false);
    _bottle->Hide();
    _bottleOnGirl->Hide();
    _boyLoop.Stop();
    const Vec2 inHerHand = _usedBottleOnGirl->LocalPosition();
    _usedBottleOnGirl->Show();
    _usedBottleOnGirl->SetPosition(_bottle->Position());
    JumpLocal(_usedBottleOnGirl, inHerHand, kLeap, 1, kSnatchSeconds);
    JumpLocal(_girlAnimator, _girlAnimator->LocalPosition(), kLeap, 1, kSnatchSeconds);
    _girlAnimator->PlayActionAnim(true);
    Say(_girlDialog, "lv61_hands_off", 2.5f);
  }

  void OnTreeDoubleTap() {
    if (_isInAction || HasResult()) return;
    UseSpot(_tree, "tree", _actionBoy, [this] {
      _treeBush->Hide();
      _diedTreeBush->Show();
    });
  }

  void OnLeftBushDoubleTap() {
    if (_isInAction || HasResult()) return;
    UseSpot(_leftBush, "bush", _leftBushBoy, [this] {
      _leftBush->Hide();
      _diedBush->Show();
    });
  }

  void UseSpot(Ref<TouchableObject> spot, std::string step, Ref<Level061BoyAnimator> figure,
               Action after) {
    BeginAction();
    UpdateProgress();
    LogFinishAction(step, StepType::Key_Step);
    spot->SetInteractable(false);
    _idleBoy->Hide();
    figure->Show();
    figure->PlayPeeAnim(
        [=, this] {
          EndAction(figure);
          after();
          if (!_tree->Interactable() && !_leftBush->Interactable()) OutOfBushes();
        },
        _hasUsedHat, sounds);
  }

  // Both bushes are used up and all that is left is to be dragged to him: he says so, and unless
  // he has had something dragged to him already, a hand shows how, from the balloon.
  void OutOfBushes() {
    if (HasResult()) return;
    Say(_boyDialog, "lv61_no_more_bushes", 3);
    if (_balloon->Interactable() && !_itemDragged) _dragCue->Show();
  }

  void OnLakeDoubleTap() {
    if (HasResult() || _isInAction) return;
    BeginAction();
    LogFinishAction("lake", StepType::Wrong_Step);
    _lose = true;
    _hasUsedLake = true;
    _lake->SetInteractable(false);
    _girlDialog->HideDialog();
    Fade(_dirtyLakeImg, 1, 1).SetEase(Ease::OutQuad);
    _idleBoy->Hide();
    _lakeBoy->Show();
    _lakeBoy->PlayPeeAnim([this] { EndAction(_lakeBoy); }, _hasUsedHat, sounds);
  }

  void BeginAction() {
    _boyLoop.Stop();
    sounds.Play(_sighSfx);
    _isInAction = true;
  }

  void EndAction(Ref<Level061BoyAnimator> figure) {
    if (_itemCounter < _totalItem && !_lose) _boyLoop = sounds.Loop(_boySfx);
    _isInAction = false;
    _idleBoy->Show();
    figure->Hide();
  }

  void UpdateProgress() {
    ++_itemCounter;
    _progressBar->ShowDone(_itemCounter, _totalItem);
  }

  void OnPickItem() {
    SoundManager::PlayPickItemSound();
    Haptics::Play(HapticPreset::Light);
  }

  void OnHatStartDrag() {
    OnPickItem();
    _hatGraphic->SetAlpha(1);
    for (const Ref<Object>& hat : _hatOnBoyArr) hat->Hide();
  }

  void OnHatReturn() {
    if (_hasUsedHat) return;
    _hatGraphic->SetAlpha(0);
    for (const Ref<Object>& hat : _hatOnBoyArr) hat->Show();
  }

  void OnBottleStartDrag() {
    OnPickItem();
    _bottleGraphic->SetAlpha(1);
    _bottleOnGirl->Hide();
  }

  void OnBottleReturn() {
    if (_hasUsedBottle) return;
    _bottleGraphic->SetAlpha(0);
    _bottleOnGirl->Show();
  }

  // The sky darkens, lightning strikes, the lake bubbles and what lives in it comes up.
  Routine StormOverTheLake() {
    _darkSkyImg->Show();
    _darkLayerImg->Show();
    _monsterGraphic->Show();
    Fade(_darkSkyImg, 1, 2).SetEase(Ease::OutQuad);
    Fade(_darkLayerImg, 0.2f, 2).SetEase(Ease::OutQuad);
    co_await Seconds(2);
    sounds.Play(_thunderSfx);
    for (const Ref<Object>& bolt : _thunderArr) {
      bolt->Show();
      _thunderFx->Show();
      co_await Seconds(0.1f);
      _thunderFx->Hide();
      co_await Seconds(0.2f);
      Fade(bolt, 0, 1);
    }
    ShowBubble();
    co_await Seconds(1);
    sounds.Play(_monsterAppearSfx);
    Fade(_monsterGraphic, 1, 2).SetEase(Ease::OutQuad);
    MoveLocalY(_monsterGraphic, 0, 2).SetEase(Ease::OutQuad);
    co_await Seconds(0.5f);
    RunAway();
    co_await Seconds(1.5f);
    sounds.Play(_jumpScareSfx);
    _dirtyRain->Hide();
    _loseBg->Show();
    UIExtensions::DoPunchAnim(_loseBg, 1);
    co_await Seconds(1.5f);
    _boyLoop.Stop();
    _bubbleLoop.Stop();
    _lakeSeq.Kill();
  }

  // He takes to his heels as it comes up out of the water.
  void RunAway() {
    _boyLoop.Stop();
    _idleBoy->PlayExtraAnim("flee");
    MoveLocalX(_idleBoy, kFledTo, 1.8f).SetEase(Ease::InSine);
  }

  void ShowBubble() {
    _bubbleLoop = sounds.Loop(_bubbleSfx);
    _lakeSeq = Sequence().SetLoops(-1, LoopType::Yoyo);
    for (const Ref<Object>& bubble : _bubbleArr) {
      _lakeSeq.AppendCallback([bubble] { bubble->Show(); })
          .AppendInterval(0.1f)
          .AppendCallback([bubble] { bubble->Hide(); })
          .AppendInterval(0.1f);
    }
  }

  FIELD(std::vector<Level061HintData>, _listHint);
  FIELD(Ref<ProgressBar>, _progressBar);
  FIELD(Refs<SkeletalUIAnimationController>, _figures);

  FIELD(Ref<Area>, _boyArea);
  FIELD(Ref<SkeletalAnimator>, _idleBoy);
  FIELD(Ref<Level061BoyAnimator>, _actionBoy);
  FIELD(Ref<Level061BoyAnimator>, _leftBushBoy);
  FIELD(Ref<Level061BoyAnimator>, _lakeBoy);
  FIELD(Ref<LevelDialog>, _boyDialog);
  FIELD(Ref<Object>, _dragCue);
  FIELD(Sound, _boySfx);
  FIELD(Sound, _sighSfx);
  FIELD(Sound, _winSfx);

  FIELD(Ref<SkeletalAnimator>, _girlAnimator);
  FIELD(Ref<LevelDialog>, _girlDialog);
  FIELD(Ref<Object>, _girlThrowUp);
  FIELD(Ref<Object>, _girlUmbrella);
  FIELD(Sound, _girlSfx);

  FIELD(Ref<DraggableObject>, _balloon);
  FIELD(Ref<Object>, _balloonOnTree);
  FIELD(Ref<Object>, _usedBalloon);
  FIELD(Ref<DraggableObject>, _cloud);
  FIELD(Ref<Object>, _cloudOnTree);
  FIELD(Ref<Object>, _usedCloud);
  FIELD(Ref<DraggableObject>, _umbrella);
  FIELD(Ref<Object>, _umbrellaOnTree);
  FIELD(Ref<Object>, _usedUmbrella);
  FIELD(Ref<DraggableObject>, _hat);
  FIELD(Ref<Object>, _hatOnTree);
  FIELD(Ref<Object>, _hatGraphic);  // the look of the hat while it is carried
  FIELD(Ref<Object>, _usedHat);
  FIELD(Ref<DraggableObject>, _bottle);
  FIELD(Ref<Object>, _usedBottleOnGirl);
  FIELD(Ref<Object>, _bottleGraphic);
  FIELD(Ref<DraggableObject>, _basket);
  FIELD(Ref<Object>, _basketOnTree);
  FIELD(Ref<Object>, _usedBasket);
  FIELD(Ref<DraggableObject>, _carpet);
  FIELD(Ref<Object>, _carpetOnTree);
  FIELD(Ref<Object>, _usedCarpet);

  FIELD(Ref<Object>, _dirtyRain);
  FIELD(Sound, _rainSfx);
  FIELD(Sound, _ewSfx);
  FIELD(Refs<Object>, _hatOnBoyArr);
  FIELD(Ref<Object>, _bottleOnGirl);

  FIELD(Ref<TouchableObject>, _tree);
  FIELD(Ref<Object>, _treeBush);
  FIELD(Ref<Object>, _diedTreeBush);
  FIELD(Ref<TouchableObject>, _leftBush);
  FIELD(Ref<Object>, _diedBush);
  FIELD(Ref<TouchableObject>, _lake);
  FIELD(Ref<Object>, _dirtyLakeImg);

  FIELD(Refs<Object>, _bubbleArr);
  FIELD(Refs<Object>, _thunderArr);
  FIELD(Ref<Object>, _thunderFx);
  FIELD(Ref<Node>, _loseBg);
  FIELD(Ref<Object>, _darkSkyImg);
  FIELD(Ref<Object>, _darkLayerImg);
  FIELD(Ref<Object>, _monsterGraphic);
  FIELD(Sound, _thunderSfx);
  FIELD(Sound, _bubbleSfx);
  FIELD(Sound, _monsterAppearSfx);
  FIELD(Sound, _jumpScareSfx);

  int _itemCounter = 0;
  int _totalItem = 0;
  bool _isInAction = false;
  bool _hasUsedHat = false;
  bool _hasUsedBottle = false;
  bool _hasUsedLake = false;
  bool _itemDragged = false;
  Tween _lakeSeq;
  SfxHandle _boyLoop;
  SfxHandle _rainLoop;
  SfxHandle _bubbleLoop;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level061BoyAnimator);
REGISTER_COMPONENT(Level061);

}  // namespace quandrel::level061
