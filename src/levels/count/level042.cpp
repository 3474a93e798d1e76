// A woman slides down a long hill path on whatever the player lays in front of her, one stretch per
// thing. Nine things take her to the bottom, where a hole waits unless it was dug away with the
// shovel, and the fisher lad must be standing by the path to catch her. A cactus hurts her at once.
#include <array>

#include "components/scrollable_object.h"
#include "components/skeletal/skeletal_animator.h"
#include "components/touchable_object.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level042 {

// Laid things that take her to the bottom of the path.
constexpr int kItemsToEnd = 9;
constexpr float kHandSeconds = 6;
constexpr float kSlideSeconds = 0.5f;
constexpr float kPunchLineSeconds = 2.5f;  // the landing is seen before the result comes up
// She leans forward down the slope while she slides, and sits up when she stops.
constexpr float kSlideTilt = -18;
constexpr float kTiltSeconds = 0.15f;
// From this many laid things on, an open hole is close enough below her to see it coming.
constexpr int kItemsNearTheHole = 6;

class Level042HintData : public Component {
 public:
  FIELD(Ref<DraggableObject>, Item);
  FIELD(std::string, HintLocalizeKeyId);
};

class Level042 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
  }

  // The first listed thing that can still be used; nothing once all are used.
  void ShowHint() override {
    for (const Ref<Level042HintData>& hint : _listHint) {
      if (hint && hint->Item && hint->Item->Interactable()) {
        ShowHintText(hint->HintLocalizeKeyId);
        return;
      }
    }
  }

  void ForceWin() override {
    Level::ForceWin();
    _win = true;
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win; });
  }
  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
  }

  Routine ShowWinEffect() override {
    co_await Seconds(0.5f);
    Play(_winSfx);
    _standingBoy->Hide();
    _girlAnimator->Hide();
    _winningPose->Show();
    co_await Seconds(kPunchLineSeconds);
  }

  Routine ShowLoseEffect() override {
    ShowGirlFeeling();
    co_await Seconds(0.1f);
    Play(_loseSfx);
    SoundManager::PlayWrongItemSound();
    MoveAnchored(_girlRect, _girlLosePos->AnchoredPosition(), 0.75f).SetEase(Ease::InQuad);
    co_await Seconds(kPunchLineSeconds);
  }

  int ItemCounter() const { return _itemCounter; }
  bool IsUpdating() const { return _isUpdating; }

 private:
  void OnCreate() override {
    _girlRect = _girlAnimator;
    _shovelRect = _shovelDg;
  }

  void OnStart() override { RegisterEvents(); }
  void OnDeactivate() override { sounds.StopAll(); }

  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }

  void RegisterEvents() {
    After(kHandSeconds, [this] { _handTutorial->Hide(); }).SetUnscaled();
    _shovelDg->OnStopDrag.Add(this, [this] { OnShovelStopDrag(); });
    _cactusDg->OnStartDrag.Add(this, [this] { HoldCactus(true); });
    _cactusDg->OnStopDrag.Add(this, [this] {
      HoldCactus(false);
      OnCactusStopDrag();
    });
    _paddleDg->OnStartDrag.Add(this, [this] { OnRestingStartDrag(_paddleDgGraphic, _paddleObj); });
    _paddleDg->OnStopDrag.Add(this, [this] {
      if (!LayOnPath(_paddleDg, _itemPaddle, "paddle")) Rest(_paddleDgGraphic, _paddleObj);
    });
    _bearDg->OnStartDrag.Add(this, [this] { OnRestingStartDrag(_bearDgGraphic, _bearObj); });
    _bearDg->OnStopDrag.Add(this, [this] {
      if (!LayOnPath(_bearDg, _itemBear, "bear")) Rest(_bearDgGraphic, _bearObj);
    });
    _broomDustpanDg->OnStartDrag.Add(this, [this] { OnBroomDustpanStartDrag(); });
    _broomDustpanDg->OnStopDrag.Add(this, [this] { OnBroomDustpanStopDrag(); });
    _trashCanScr->onStopDrag = [this] { OnTrashCanInteracted(); };
    _trashCanTch->onSecondTap = [this] { OnTrashCanInteracted(); };
    _trashCanDg->OnStopDrag.Add(this,
                                [this] { LayOnPath(_trashCanDg, _itemTrashCan, "trash_can"); });
    _fishingRodDg->OnStopDrag.Add(this, [this] { OnFishingRodStopDrag(); });
    _boyDg->OnStopDrag.Add(this, [this] { OnFisherBoyStopDrag(); });
    _swingDg->OnStopDrag.Add(this, [this] { LayOnPath(_swingDg, _itemSwing, "swing"); });
    _skateBoardDg->OnStopDrag.Add(
        this, [this] { LayOnPath(_skateBoardDg, _itemSkateBoard, "skateboard"); });
    _kiteDg->OnStopDrag.Add(this, [this] { LayOnPath(_kiteDg, _itemKite, "kite"); });
    _bridgeDg->OnStopDrag.Add(this, [this] { LayOnPath(_bridgeDg, _itemBridge, "bridge"); });
    WarnOnPickUp(this, _cactusDg, _girlDialog, "lv42_warn_cactus");
    WarnOnPickUp(this, _shovelDg, _girlDialog, "lv42_warn_shovel",
                 [this] { return !_hasRemovedHole; });
  }

  bool Accepts(Ref<DraggableObject> item, Ref<Area> area) const {
    return !_isUpdating && area->ContainsPoint(item->Position());
  }

  // A right thing let go on the path is laid there; anything else goes back.
  bool LayOnPath(Ref<DraggableObject> item, Ref<Object> picture, std::string_view step,
                 StepType type = StepType::Key_Step) {
    if (!Accepts(item, _slideArea)) return false;
    item->SetInteractable(false);
    item->Hide();
    UpdateProgress(picture, step, type, false);
    return true;
  }

  void OnPickUpItem() {
    SoundManager::PlayPickItemSound();
    Haptics::Play(HapticPreset::Light);
  }

  void OnRestingStartDrag(Ref<Object> graphic, Ref<Object> resting) {
    OnPickUpItem();
    graphic->SetAlpha(1);
    resting->Hide();
  }

  static void Rest(Ref<Object> graphic, Ref<Object> resting) {
    graphic->SetAlpha(0);
    resting->Show();
  }

  void OnBroomDustpanStartDrag() {
    OnPickUpItem();
    _broomDustGraphic->SetAlpha(1);
    _dogAnimator->PlayActionAnim(true);
  }

  void OnBroomDustpanStopDrag() {
    if (LayOnPath(_broomDustpanDg, _itemBroomDustpan, "broom_dustpan")) return;
    _broomDustGraphic->SetAlpha(0);
    _dogAnimator->PlayIdleAnim(true);
  }

  void HoldCactus(bool held) {
    _cactusHeld = held;
    ShowGirlFeeling();
  }

  // Her face: screaming once lost, scared while a cactus comes at her or the open hole is ahead
  // with no shovel left to fill it, glad once it is filled, and as each move has it otherwise.
  void ShowGirlFeeling() {
    const bool holeAhead =
        !_hasRemovedHole && (!_shovelDg->Interactable() || _itemCounter >= kItemsNearTheHole);
    if (_lose) {
      _girlLooks->AddSkinSkeletonAnimation({"face-screaming"});
    } else if (_cactusHeld || holeAhead) {
      _girlLooks->AddSkinSkeletonAnimation({"face-scared"});
    } else if (_hasRemovedHole) {
      _girlLooks->AddSkinSkeletonAnimation({"face-happy"});
    } else {
      _girlLooks->ApplySkin({}, false);
    }
  }

  void OnCactusStopDrag() {
    if (!Accepts(_cactusDg, _slideArea)) return;
    _cactusDg->Hide();  // stays interactable, but is gone from the scene
    UpdateProgress(_itemCactus, "cactus", StepType::Wrong_Step, true);
  }

  void OnFishingRodStopDrag() {
    if (!Accepts(_fishingRodDg, _slideArea)) return;
    _boyImg->SetBlocksHits(true);
    _boyDg->SetInteractable(true);
    FreeTheBoy();
    LayOnPath(_fishingRodDg, _itemFishingRod, "fishing_rod");
  }

  // The line that held him goes with the rod, and he waves to be taken to the path.
  void FreeTheBoy() {
    _boyLine->Hide();
    _boyLooks->AddSkinSkeletonAnimation({"face-happy"});
    _boyAnimator->PlayActionAnim(true);
  }

  void OnFisherBoyStopDrag() {
    if (!Accepts(_boyDg, _slideArea)) return;
    _hasStandingBoy = true;
    _boyDg->SetInteractable(false);
    _boyDg->Parent()->Hide();
    _standingBoy->Show();
    SoundManager::PlayCorrectItemSound();
    UpdateProgress({}, "standing_boy", StepType::Key_Step, false);
  }

  // The hole is tried first, so a drop where it meets the path digs.
  void OnShovelStopDrag() {
    if (Accepts(_shovelDg, _holeArea)) {
      Dig();
      return;
    }
    // Laid on the path, it can never fill the hole: she says so at once, not at the bottom.
    if (LayOnPath(_shovelDg, _itemShovel, "shovel", StepType::Wrong_Step))
      Say(_girlDialog, "lv42_shovel_wasted", 2.5f);
  }

  void Dig() {
    // The warning from picking the shovel up is spent once it is on the hole.
    _girlDialog->HideDialog();
    _isUpdating = _hasRemovedHole = true;
    _shovelDg->SetInteractable(false);
    _shovelRect->SetAnchoredPosition(_shovelStart->AnchoredPosition());
    Tween digging = Sequence()
                        .AppendCallback([this] { Play(_diggingSfx); })
                        .Append(MoveAnchored(_shovelRect, _shovelTarget->AnchoredPosition(), 0.2f))
                        .Append(RotateLocal(_shovelRect, -30, 0.2f))
                        .AppendInterval(0.1f)
                        .SetLoops(2, LoopType::Restart);
    digging.OnComplete([this] {
      _isUpdating = false;
      _shovelDg->Hide();
      _holeFront->Hide();
      _holeBack->Hide();
      _holeArea->Hide();
      SoundManager::PlayCorrectItemSound();
      ShowGirlFeeling();
      UpdateProgress({}, "remove_hole", StepType::Key_Step, false);
    });
  }

  void OnTrashCanInteracted() {
    Play(_trashCanSfx);
    _trashCanScr->Hide();
    Sequence()
        .Append(RotateLocal(_trashCanDg, 90, 0.5f).SetEase(Ease::OutBounce))
        .Join(Move(_trashCanDg, _trashCanTarget->Position(), 0.5f).SetEase(Ease::OutBounce))
        .AppendCallback([this] {
          _trashObj->Show();
          _dogAnimator->Show();
        })
        .Append(Move(_dogAnimator, _dogTarget->Position(), 0.5f))
        .AppendCallback([this] {
          _broomDustpanDg->Show();
          UpdateProgress({}, "push_trash_can", StepType::Normal_Step, false);
        });
  }

  void UpdateProgress(Ref<Object> itemRect, std::string_view step, StepType type,
                      bool instantLose) {
    _isUpdating = true;
    Haptics::Play(HapticPreset::Soft);
    LogFinishAction(std::string(step), type);
    // Once she is lost, nothing more is taken.
    After(_slideDelayDuration, [this] {
      if (!_lose) _isUpdating = false;
    }).SetUnscaled();
    if (!itemRect) return;
    itemRect->SetAnchoredPosition(_itemStartPos->AnchoredPosition() +
                                  _itemSlideOffset * static_cast<float>(_itemCounter));
    itemRect->Show();
    ++_itemCounter;
    _girlAnimator->PlayActionAnim(true);
    StartSlideLook();
    ShowGirlFeeling();
    MoveAnchored(_girlRect, _girlRect->AnchoredPosition() + _girlSlideOffset, kSlideSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete([this, instantLose] { EndSlide(instantLose); });
  }

  void StartSlideLook() {
    _whoosh->Show();
    RotateLocal(_girlRect, kSlideTilt, kTiltSeconds);
  }

  void EndSlideLook() {
    _whoosh->Hide();
    RotateLocal(_girlRect, 0, kTiltSeconds);
  }

  void EndSlide(bool instantLose) {
    _girlAnimator->PlayIdleAnim(true);
    EndSlideLook();
    if (instantLose) {
      Play(_loseSfx);
      _lose = true;
      return;
    }
    SoundManager::PlayCorrectItemSound();
    if (_itemCounter < kItemsToEnd) return;
    if (!_hasRemovedHole) {
      _lose = true;
    } else if (_hasStandingBoy) {
      _win = true;
    } else {
      StartRoutine(WaitForBoy());
    }
  }

  Routine WaitForBoy() {
    co_await Until([this] { return _hasStandingBoy; });
    _win = true;
  }

  FIELD(Refs<Level042HintData>, _listHint);
  FIELD(Ref<Area>, _slideArea);
  FIELD(Ref<Area>, _holeArea);

  FIELD(Ref<SkeletalAnimator>, _girlAnimator);
  FIELD(Vec2, _girlSlideOffset);
  FIELD(Ref<Object>, _girlLosePos);
  FIELD(Ref<LevelDialog>, _girlDialog);
  FIELD(Ref<Object>, _whoosh);
  FIELD(Ref<MixAndMatchGraphic>, _girlLooks);

  FIELD(Ref<Object>, _itemStartPos);
  FIELD(Vec2, _itemSlideOffset);
  FIELD(float, _slideDelayDuration, 0.6f);

  FIELD(Ref<Object>, _itemSwing);
  FIELD(Ref<Object>, _itemBear);
  FIELD(Ref<Object>, _itemSkateBoard);
  FIELD(Ref<Object>, _itemKite);
  FIELD(Ref<Object>, _itemBridge);
  FIELD(Ref<Object>, _itemPaddle);
  FIELD(Ref<Object>, _itemTrashCan);
  FIELD(Ref<Object>, _itemFishingRod);
  FIELD(Ref<Object>, _itemBroomDustpan);
  FIELD(Ref<Object>, _itemShovel);
  FIELD(Ref<Object>, _itemCactus);

  FIELD(Ref<DraggableObject>, _shovelDg);
  FIELD(Ref<DraggableObject>, _cactusDg);
  FIELD(Ref<DraggableObject>, _trashCanDg);
  FIELD(Ref<DraggableObject>, _broomDustpanDg);
  FIELD(Ref<DraggableObject>, _fishingRodDg);
  FIELD(Ref<DraggableObject>, _boyDg);
  FIELD(Ref<DraggableObject>, _paddleDg);
  FIELD(Ref<DraggableObject>, _bearDg);
  FIELD(Ref<DraggableObject>, _swingDg);
  FIELD(Ref<DraggableObject>, _skateBoardDg);
  FIELD(Ref<DraggableObject>, _kiteDg);
  FIELD(Ref<DraggableObject>, _bridgeDg);

  FIELD(Ref<Object>, _shovelStart);
  FIELD(Ref<Object>, _shovelTarget);
  FIELD(Ref<Object>, _holeFront);
  FIELD(Ref<Object>, _holeBack);
  FIELD(Sound, _diggingSfx);

  FIELD(Ref<ScrollableObject>, _trashCanScr);
  FIELD(Ref<TouchableObject>, _trashCanTch);
  FIELD(Ref<Object>, _trashCanTarget);
  FIELD(Ref<Object>, _trashObj);
  FIELD(Ref<SkeletalAnimator>, _dogAnimator);
  FIELD(Ref<Object>, _dogTarget);
  FIELD(Sound, _trashCanSfx);

  FIELD(Ref<Object>, _paddleObj);
  FIELD(Ref<Object>, _bearObj);
  FIELD(Ref<Object>, _paddleDgGraphic);
  FIELD(Ref<Object>, _bearDgGraphic);
  FIELD(Ref<Object>, _broomDustGraphic);
  FIELD(Ref<Object>, _boyImg);
  FIELD(Ref<Object>, _boyLine);
  FIELD(Ref<SkeletalAnimator>, _boyAnimator);
  FIELD(Ref<MixAndMatchGraphic>, _boyLooks);

  FIELD(Ref<Object>, _standingBoy);
  FIELD(Ref<Object>, _handTutorial);
  FIELD(Ref<Object>, _winningPose);
  FIELD(Sound, _winSfx);
  FIELD(Sound, _loseSfx);

  Ref<Node> _girlRect;
  Ref<Node> _shovelRect;
  int _itemCounter = 0;
  bool _isUpdating = false;
  bool _hasRemovedHole = false;
  bool _hasStandingBoy = false;
  bool _cactusHeld = false;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level042HintData);
REGISTER_COMPONENT(Level042);

}  // namespace quandrel::level042
