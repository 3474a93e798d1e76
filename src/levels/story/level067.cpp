// A boy must get through a row of curtains, each with its own lock, all opened at the same spot.
// Every lock wants one thing, in the order the template gives; most of them have to be found
// first. The last curtain is burnt away, and behind it a prankster laughs at him.
#include <fmt/format.h>
#include <array>

#include "components/scrollable_object.h"
#include "components/skeletal/skeletal_animator.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level067 {

enum class Level067Item { Phone, Heart, Whip, Flower, Waste, Key, Duck, Hand, Lighter };

constexpr std::array kItemNames{"phone", "heart", "whip", "flower", "waste",
                                "key",   "duck",  "hand", "lighter"};
constexpr int kHandLock = 7;            // the scanner that reads his palm
constexpr float kFigureSteps = 10;      // a second: the boy and the dog move on the same frames
constexpr float kWalk = 1;              // from his place to the lock, or back
constexpr float kPartySeconds = 4;      // how long he says what he hopes is behind the curtains
constexpr float kGotchaSeconds = 2.2f;  // the friend's "Gotcha!" is read before the level ends
constexpr int kWorryAt = 10;            // seconds left on the clock when he starts to worry
constexpr float kScanSweep = 90;  // a scan line runs down the screen from this far above its middle

// The locks' order, one item name a lock.
class Level067ItemOrder : public Component {
 public:
  Level067Item At(int lock) const { return items.at(static_cast<size_t>(lock)); }
  int Count() const { return static_cast<int>(items.size()); }

 protected:
  void OnLoaded() override {
    for (const auto& name : lockOrder) {
      const auto found = std::find(kItemNames.begin(), kItemNames.end(), name);
      if (found == kItemNames.end()) {
        LogError("no item of the curtains is called \"{}\"", name);
        continue;
      }
      items.push_back(static_cast<Level067Item>(found - kItemNames.begin()));
    }
  }

 private:
  FIELD(std::vector<std::string>, lockOrder);
  std::vector<Level067Item> items;
};

REGISTER_COMPONENT(Level067ItemOrder);

class Level067BoyAnimator : public SkeletalAnimator {
 public:
  void PlayHandScanAnim() { PlayExtraAnim(_handScanAnim, true); }
  void PlaySurprisedAnim() { PlayExtraAnim(_surprisedAnim, true); }
  void PlayAngryAnim() { PlayExtraAnim(_angryAnim, true); }
  void PlayWorriedAnim() { PlayExtraAnim(_worriedAnim, true); }

 private:
  FIELD(std::string, _handScanAnim);
  FIELD(std::string, _surprisedAnim);
  FIELD(std::string, _angryAnim);
  FIELD(std::string, _worriedAnim);
};

REGISTER_COMPONENT(Level067BoyAnimator);

class Level067 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    RegisterEvents();
    Say(_boyDialog, "lv67_dialog_party", kPartySeconds);
    Watch(WarnWhenTimeRunsLow(kWorryAt, [this] { return Decided(); }, [this] { Worry(); }));
    StartRoutine(StepFigures(kFigureSteps, [this](float scale) {
      _boyAnimator->SetTimeScale(_boyFrozen ? 0 : scale);
      for (const auto& dog : _steppedFigures) dog->SetTimeScale(scale);
      // Behind the cloth curtains he laughs unseen; he starts once he shows through the ice.
      _prankster->SetTimeScale(_curtainArr.back()->IsActiveInHierarchy() ? 0 : scale);
    }));
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win; });
  }

  // The burnt curtain is the ending: nothing more plays once the level is won.
  Routine ShowWinEffect() override { co_return; }

  void ShowHint() override {
    if (_listHintLocalizeKey.empty()) return;
    const auto last = static_cast<int>(_listHintLocalizeKey.size()) - 1;
    ShowHintText(_listHintLocalizeKey[static_cast<size_t>(std::clamp(_itemId, 0, last))]);
  }

  OPERATION(OnPickItem) {
    SoundManager::PlayPickItemSound();
    Haptics::Play(HapticPreset::Light);
  }

 private:
  void Play(const Sound& sound) { _sounds.Play(sound); }

  // The last seconds: he looks worried and the clock ticks aloud until the level is decided.
  void Worry() {
    if (!_unlocking) _boyAnimator->PlayWorriedAnim();
    StartRoutine([this]() -> Routine {
      while (!Decided() && !HasResult()) {
        Play(_tickSfx);
        co_await Seconds(1);
      }
    });
  }
  void OnDeactivate() override { _sounds.StopAll(); }

  bool Decided() const { return _win || _burning; }
  bool IsTurnOf(Level067Item item) const {
    return !Decided() && _itemId < _itemOrder->Count() && _itemOrder->At(_itemId) == item;
  }

  void RegisterEvents() {
    _toilet->onSecondTap = [this] { OnToiletDoubleTap(); };
    _corgi->onSecondTap = [this] { OnCorgiDoubleTap(); };
    _rugTch->onSecondTap = [this] { OnRugDoubleTap(); };
    _pocket->onSecondTap = [this] { OnPocketDoubleTap(); };
    _curtainTch->onSecondTap = [this] { OnCurtainDoubleTap(); };
    _handBag->onSecondTap = [this] { OnHandBagDoubleTap(); };
    _handTch->onSecondTap = [this] { OnUseHand(); };
    _rugScr->onStopDrag = [this] { OnRugStopDrag(); };
    _curtainScr->onStopDrag = [this] { OnCurtainStopDrag(); };
    _handScr->onStopDrag = [this] { OnUseHand(); };

    OnLockDrop(_waste, Level067Item::Waste, "waste", [this] {
      Play(_ewSfx);
      Play(_keyOnLockSfx);
      _wasteOnLock->Show();
    });
    OnLockDrop(_heart, Level067Item::Heart, "heart", [this] {
      _heartOnLock->Show();
      Play(_keyOnLockSfx);
    });
    OnLockDrop(_whip, Level067Item::Whip, "whip", [this] {
      _whipOnLock->Show();
      Play(_keyOnLockSfx);
    });
    OnLockDrop(_flower, Level067Item::Flower, "flower", [this] { Play(_keyOnLockSfx); });
    OnLockDrop(_key, Level067Item::Key, "key", [this] {
      _keyOnLock->Show();
      Play(_keySfx);
    });
    OnLockDrop(_duck, Level067Item::Duck, "duck", [this] {
      Play(_duckSfx);
      _duckOnLock->Show();
    });
    _phone->OnStopDrag.Add(this, [this] {
      if (!IsDropCorrectItem(_phone, Level067Item::Phone)) return;
      _phone->Hide();
      OnPhoneScan();
    });
    _lighter->OnStartDrag.Add(this, [this] { _lighterFire->Show(); });
    _lighter->OnStopDrag.Add(this, [this] { OnLighterStopDrag(); });
  }

  // Side actions: each brings out one of the things the locks want

  void OnToiletDoubleTap() {
    SoundManager::PlayPickItemSound();
    _toilet->SetInteractable(false);
    _waste->Show();
    LogFinishAction("show_waste", StepType::Normal_Step);
  }

  void OnCorgiDoubleTap() {
    SoundManager::PlayPickItemSound();
    _corgi->SetInteractable(false);
    _corgiFront->Hide();
    _corgiBack->Show();
    _heart->Show();
    LogFinishAction("show_heart", StepType::Normal_Step);
  }

  void OnRugDoubleTap() { FoldRug(); }
  void OnRugStopDrag() {
    if (_rugNormal->Position().x < _rugThreshold->Position().x) FoldRug();
  }
  void FoldRug() {
    if (!_rugTch->Interactable()) return;
    SoundManager::PlayPickItemSound();
    _rugTch->SetInteractable(false);
    _rugScr->SetInteractable(false);
    _rugNormal->Hide();
    _rugTch->Hide();  // the folded rug no longer lies over the whip
    _rugFold->Show();
    _whip->SetInteractable(true);
    LogFinishAction("show_whip", StepType::Normal_Step);
  }

  void OnPocketDoubleTap() {
    SoundManager::PlayPickItemSound();
    _pocket->SetInteractable(false);
    _pocketTip->Hide();
    _phonePeek->Hide();
    _phone->Show();
    MoveAnchoredY(_phone, _phoneTarget, 0.5f).OnComplete([this] { _phone->SetInteractable(true); });
    LogFinishAction("show_phone", StepType::Normal_Step);
  }

  void OnCurtainDoubleTap() { OpenSmallCurtain(); }
  void OnCurtainStopDrag() {
    if (_curtainScr->Position().x < _curtainThreshold->Position().x) OpenSmallCurtain();
  }
  void OpenSmallCurtain() {
    if (_curtainOpen->IsActiveSelf()) return;
    SoundManager::PlayPickItemSound();
    _curtainOpen->Show();
    _flower->SetInteractable(true);
    _curtainTch->Hide();
    _curtainScr->SetInteractable(false);
    LogFinishAction("show_flower", StepType::Normal_Step);
  }

  void OnHandBagDoubleTap() {
    SoundManager::PlayPickItemSound();
    Play(_lighterSfx);
    _handBag->SetInteractable(false);
    _handBagTip->Hide();
    _lighterPeek->Hide();
    _lighter->Show();
    MoveAnchoredY(_lighter, _lighterTarget, 0.5f).SetEase(Ease::OutBounce).OnComplete([this] {
      _lighter->SetInteractable(true);
    });
    LogFinishAction("show_lighter", StepType::Normal_Step);
  }

  // The locks

  // At its release over the lock area, in its turn; otherwise it simply goes back.
  bool IsDropCorrectItem(Ref<DraggableObject> item, Level067Item id) const {
    return DroppedOn(item, _lockArea) && IsTurnOf(id) && !_unlocking;
  }

  void OnLockDrop(Ref<DraggableObject> item, Level067Item id, std::string step, Action lockEffect) {
    item->OnStopDrag.Add(this, [=, this] {
      if (!IsDropCorrectItem(item, id)) return;
      item->Hide();
      OnDropItem(step, lockEffect);
    });
  }

  // He carries the thing to the lock, and the curtain drops.
  void BeginUnlock(std::string_view step) {
    _unlocking = true;
    Haptics::Play(HapticPreset::Soft);
    SoundManager::PlayCorrectItemSound();
    LogFinishAction(step, StepType::Key_Step);
    _boyAnimator->PlayActionAnim(true);
  }

  Ref<Object> Lock() const { return At(_lockArr, _itemId); }
  Ref<Object> Curtain() const { return At(_curtainArr, _itemId); }
  static Ref<Object> At(const Refs<Object>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                               : Ref<Object>();
  }

  void DropCurtain() {
    SoundManager::PlayPickItemSound();
    Play(_openCurtainLaugh);
    Curtain()->Hide();
    At(_curtainDropArr, _itemId)->Show();
    Lock()->Hide();
    if (const auto next = At(_lockArr, _itemId + 1)) next->Show();
  }

  void EndUnlock() {
    _boyAnimator->PlayIdleAnim(true);
    ++_itemId;
    _unlocking = false;
    PointToWhatIsNext();
  }

  // What the lock in front wants and is still hidden gets a cue: the palm lock takes nothing to
  // its plate, so the hand on the shelf lights up; the coat and the bag are pointed at.
  void PointToWhatIsNext() {
    if (_itemId == kHandLock) _handGlow->Show();
    if (IsTurnOf(Level067Item::Phone) && _pocket->Interactable()) _pocketTip->Show();
    if (IsTurnOf(Level067Item::Lighter) && _handBag->Interactable()) _handBagTip->Show();
  }

  Tween Walk(float x) { return MoveAnchoredX(_boyAnimator, x, kWalk); }

  void OnDropItem(std::string_view step, Action lockEffect) {
    BeginUnlock(step);
    At(_objectArr, _itemId)->Show();
    Sequence()
        .Append(Walk(_boyUnlockPos))
        .AppendCallback([this, lockEffect] {
          At(_objectArr, _itemId)->Hide();
          lockEffect();
        })
        .Append(Walk(_boyIdlePos))
        .Join(Fade(Lock(), 0, 0.5f))
        .Append(MoveAnchoredY(Curtain(), -80, 0.2f))
        .AppendCallback([this] { DropCurtain(); })
        .AppendCallback([this] { EndUnlock(); });
  }

  // He stands still at the scanner while it reads, and the curtain drops once it has.
  void ScanAtLock(Ref<Object> scanLine, float readSeconds, float curtainDrop, Action afterRead) {
    Sequence()
        .Append(Walk(_boyUnlockPos))
        .AppendCallback([this, scanLine] {
          _boyFrozen = true;
          Play(_scanSfx);
          scanLine->Show();
        })
        .Append(MoveAnchoredY(scanLine, -kScanSweep, readSeconds))
        .AppendCallback([this, scanLine, afterRead] {
          scanLine->Hide();
          Play(_beepSfx);
          afterRead();
        })
        .Append(Fade(Lock(), 0, 0.5f))
        .Append(MoveAnchoredY(Curtain(), curtainDrop, 0.2f))
        .AppendCallback([this] {
          DropCurtain();
          _boyFrozen = false;
        })
        .Append(Walk(_boyIdlePos))
        .AppendCallback([this] { EndUnlock(); });
  }

  // The phone opens a screen lock.
  void OnPhoneScan() {
    BeginUnlock("phone_scan");
    At(_objectArr, _itemId)->Show();
    ScanAtLock(_phoneScanLine, 0.6f, -64, [this] { At(_objectArr, _itemId)->Hide(); });
  }

  // The scanner reads his own palm: only at its lock, and only once.
  void OnUseHand() {
    if (_itemId != kHandLock || _unlocking || Decided()) return;
    _handTch->SetInteractable(false);
    _handScr->SetInteractable(false);
    BeginUnlock("hand_scan");
    _handGlow->Hide();
    _boyAnimator->PlayHandScanAnim();
    ScanAtLock(_palmScanLine, 0.8f, -80, [] {});
  }

  void OnLighterStopDrag() {
    if (DroppedOn(_lighter, _lighterArea) && IsTurnOf(Level067Item::Lighter) && !_unlocking) {
      _lighter->Hide();
      OnDropLighter();
      return;
    }
    _lighterFire->Hide();
  }

  // The last curtain burns away on the level's own time: the clock stops as it catches.
  void OnDropLighter() {
    _burning = true;
    GameplayManager::Instance()->StopCountdown();
    BeginUnlock("lighter");
    At(_objectArr, _itemId)->Show();
    Sequence()
        .Append(Walk(_boyUnlockPos))
        .AppendCallback([this] {
          Play(_burnSfx);
          At(_objectArr, _itemId)->Hide();
          _fireOnCurtain->Show();
        })
        .Append(Walk(_boyIdlePos))
        .AppendCallback([this] {
          _pervertShadow->Hide();
          _fireOnCurtain->Hide();
          _boyAnimator->PlayIdleAnim(true);
          Play(_pervertLaugh);
        })
        .Append(Fade(_iceCurtain, 0, 1))
        .AppendCallback([this] {
          Play(_surprisedSfx);
          _boyAnimator->PlaySurprisedAnim();
        })
        .AppendInterval(0.25f)
        .AppendCallback([this] { Play(_whatSfx); })
        .AppendInterval(0.75f)
        .AppendCallback([this] { Say(_pranksterDialog, "lv67_dialog_gotcha", kGotchaSeconds); })
        .AppendInterval(0.8f)
        .AppendCallback([this] {
          Play(_angrySfx);
          _boyAnimator->PlayAngryAnim();
        })
        .AppendInterval(kGotchaSeconds - 0.8f)
        .AppendCallback([this] { _win = true; });
  }

  FIELD(Ref<Level067ItemOrder>, _itemOrder);
  FIELD(std::vector<std::string>, _listHintLocalizeKey);
  FIELD(Ref<Area>, _lockArea);
  FIELD(Refs<Object>, _lockArr);
  FIELD(Refs<Object>, _curtainArr);
  FIELD(Refs<Object>, _curtainDropArr);
  FIELD(Refs<Object>, _objectArr);
  FIELD(Ref<Level067BoyAnimator>, _boyAnimator);
  FIELD(Refs<SkeletalUIAnimationController>, _steppedFigures);
  FIELD(Ref<SkeletalUIAnimationController>, _prankster);
  FIELD(float, _boyIdlePos);
  FIELD(float, _boyUnlockPos);

  FIELD(Ref<TouchableObject>, _toilet);
  FIELD(Ref<DraggableObject>, _waste);
  FIELD(Ref<Object>, _wasteOnLock);
  FIELD(Ref<TouchableObject>, _corgi);
  FIELD(Ref<Object>, _corgiFront);
  FIELD(Ref<Object>, _corgiBack);
  FIELD(Ref<DraggableObject>, _heart);
  FIELD(Ref<Object>, _heartOnLock);
  FIELD(Ref<TouchableObject>, _rugTch);
  FIELD(Ref<ScrollableObject>, _rugScr);
  FIELD(Ref<Object>, _rugNormal);
  FIELD(Ref<Object>, _rugFold);
  FIELD(Ref<Object>, _rugThreshold);
  FIELD(Ref<DraggableObject>, _whip);
  FIELD(Ref<Object>, _whipOnLock);
  FIELD(Ref<TouchableObject>, _pocket);
  FIELD(Ref<DraggableObject>, _phone);
  FIELD(float, _phoneTarget);
  FIELD(Ref<Object>, _pocketTip);
  FIELD(Ref<Object>, _phonePeek);
  FIELD(Ref<TouchableObject>, _curtainTch);
  FIELD(Ref<ScrollableObject>, _curtainScr);
  FIELD(Ref<Object>, _curtainThreshold);
  FIELD(Ref<Object>, _curtainOpen);
  FIELD(Ref<DraggableObject>, _flower);
  FIELD(Ref<DraggableObject>, _key);
  FIELD(Ref<Object>, _keyOnLock);
  FIELD(Ref<DraggableObject>, _duck);
  FIELD(Ref<Object>, _duckOnLock);
  FIELD(Ref<TouchableObject>, _handTch);
  FIELD(Ref<ScrollableObject>, _handScr);
  FIELD(Ref<Object>, _handGlow);
  FIELD(Ref<Object>, _phoneScanLine);
  FIELD(Ref<Object>, _palmScanLine);
  FIELD(Ref<TouchableObject>, _handBag);
  FIELD(Ref<Object>, _handBagTip);
  FIELD(Ref<Object>, _lighterPeek);
  FIELD(Ref<DraggableObject>, _lighter);
  FIELD(Ref<Area>, _lighterArea);
  FIELD(float, _lighterTarget);
  FIELD(Ref<Object>, _lighterFire);
  FIELD(Ref<Object>, _fireOnCurtain);
  FIELD(Ref<Object>, _iceCurtain);
  FIELD(Ref<Object>, _pervertShadow);
  FIELD(Ref<LevelDialog>, _boyDialog);
  FIELD(Ref<LevelDialog>, _pranksterDialog);

  FIELD(Sound, _openCurtainLaugh);
  FIELD(Sound, _pervertLaugh);
  FIELD(Sound, _scanSfx);
  FIELD(Sound, _beepSfx);
  FIELD(Sound, _keyOnLockSfx);
  FIELD(Sound, _surprisedSfx);
  FIELD(Sound, _whatSfx);
  FIELD(Sound, _angrySfx);
  FIELD(Sound, _ewSfx);
  FIELD(Sound, _keySfx);
  FIELD(Sound, _lighterSfx);
  FIELD(Sound, _burnSfx);
  FIELD(Sound, _duckSfx);
  FIELD(Sound, _tickSfx);

  int _itemId = 0;
  bool _unlocking = false;  // a lock is being opened: the next item waits
  bool _burning = false;    // the lighter is at work: the level is as good as won
  bool _boyFrozen = false;  // still while a scanner reads
  LevelSounds _sounds;
};

REGISTER_COMPONENT(Level067);

}  // namespace quandrel::level067
