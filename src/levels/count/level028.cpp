// Twelve bumbling thieves hide in a frightened girl's room. One stands by the fish tank in plain
// sight; the rest are in the wardrobe, the air conditioner, behind the painting, in the teddy bear,
// under the table, up by the ceiling light, under the bin, under a floor tile, under the plant pot
// and behind the two curtains. A tap catches a thief that shows, and lights his icon in the row.
#include <algorithm>
#include <tuple>

#include "components/scrollable_object.h"
#include "components/touchable_object.h"
#include "engine/base/random.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/hidden_object_level.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "platform/haptics.h"

namespace quandrel::level028 {

constexpr float kMove = 0.5f;
constexpr float kFigureSteps = 6;
// How long the caught row shows before the win is reported, with the second that follows it.
constexpr float kCaughtRowSeconds = 1.2f;

class Level028 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // Each thief is caught once, so the count to win is the number of different thieves; the row
    // must have an icon for each, or the count and the row would disagree.
    Refs<TouchableObject> distinct;
    for (const Ref<TouchableObject>& thief : Thieves()) {
      if (std::ranges::find(distinct, thief) == distinct.end()) distinct.push_back(thief);
    }
    _targetCount = static_cast<int>(distinct.size());
    if (std::ssize(_thievesList) != _targetCount) {
      LogError("{} icons in the row for {} thieves", _thievesList.size(), _targetCount);
    }
    for (const Ref<Object>& icon : _thievesList) icon->SetAlpha(kUnlit);
    ShowProgress(_counter, _targetCount);
    ListHints();
  }

  void OnStart() override {
    Level::OnStart();
    InitLevel();
  }

  void OnDeactivate() override { sounds.StopAll(); }

  Routine WaitForWin() override {
    co_await Until([this] { return _win; });
  }
  Routine WaitForLose() override {
    co_await Until([] { return false; });
  }
  // The twelve tied up in a row with her bedsheet, and the girl up on her bed: a skip, which
  // caught nobody, goes straight to the win.
  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    caughtRow->Show();
    JumpLocal(girl, girlOnBed->LocalPosition(), 60, 1, kMove);
    co_await Seconds(kCaughtRowSeconds);
  }
  Routine ShowLoseEffect() override { co_await NextFrame(); }

  void ForceWin() override {
    Level::ForceWin();
    _scaredGirl.Stop();
  }

  void ShowHint() override { ShowHintText(_listHint.Next().Name()); }

 private:
  static constexpr float kUnlit = 0.3f;

  Refs<TouchableObject> Thieves() const {
    return {_fishTankThief,  _cabinetThief, _airConThief,       _paintingThief,
            _bearThief,      _tableThief,   _ceilingLightThief, _trashCanThief,
            _floorTileThief, _plantThief,   _leftCurtainThief,  _rightCurtainThief};
  }

  // A place's thief comes before the place, so a hint names a thief who shows before a place to
  // open.
  void ListHints() {
    const std::tuple<Ref<TouchableObject>, Ref<TouchableObject>, const char*> places[] = {
        {_fishTankThief, nullptr, "fish_tank"},
        {_cabinetThief, _cabinet, "cabinet"},
        {_airConThief, _airCon, "air_con"},
        {_paintingThief, _painting, "painting"},
        {_bearThief, _bear, "bear"},
        {_tableThief, _tableTouch, "table"},
        {_ceilingLightThief, _ceilingLightTouch, "ceiling_light"},
        {_trashCanThief, _trashCan, "trash_can"},
        {_floorTileThief, _floorTile, "floor_tile"},
        {_plantThief, _plant, "plant"},
        {_leftCurtainThief, _leftCurtainTouch, "left_curtain"},
        {_rightCurtainThief, _rightCurtainTouch, "right_curtain"},
    };
    for (const auto& [thief, opener, place] : places) {
      _listHint.Add(thief, fmt::format("lv28_hint_catch_{}", place));
      if (opener) _listHint.Add(opener, fmt::format("lv28_hint_{}", place));
    }
  }

  void InitLevel() {
    _scaredGirl = sounds.Loop(_scaredGirlSound);
    _fishTankThief->onTap = [this] { OnFishTankThiefTap(); };
    _cabinetThief->onTap = [this] { Catch(_cabinetThief, "cabinet", _cabinet); };
    _airConThief->onTap = [this] { Catch(_airConThief, "air_con", _airCon); };
    _paintingThief->onTap = [this] {
      if (!Catch(_paintingThief, "painting", _painting)) return;
      paintingDown->Hide();
    };
    _bearThief->onTap = [this] {
      if (!Catch(_bearThief, "teddy_bear", {})) return;
      // The bear is zipped up again once he is out of it.
      _bearHeadOff->Hide();
      _bearHeadOn->Show();
    };
    _tableThief->onTap = [this] { Catch(_tableThief, "table", _tableTouch); };
    _ceilingLightThief->onTap = [this] {
      if (!Catch(_ceilingLightThief, "ceiling_light", {})) return;
      MoveLocalY(_ceilingLightScroll, _ceilingLightStartHeight, kMove).SetEase(Ease::InQuad);
    };
    _trashCanThief->onTap = [this] {
      if (!Catch(_trashCanThief, "trash_can", {})) return;
      MoveLocalY(_trashCan, _trashCanStartHeight, kMove).SetEase(Ease::OutBounce);
    };
    _floorTileThief->onTap = [this] { Catch(_floorTileThief, "floor_tile", _floorTile); };
    _plantThief->onTap = [this] {
      if (!Catch(_plantThief, "plant", {})) return;
      JumpLocal(_plant, _plantStart, _plantTarget - _plantStart.y, 1, kMove);
    };
    _leftCurtainThief->onTap = [this] {
      if (!Catch(_leftCurtainThief, "left_curtain", {})) return;
      _hasFoundLeftCurtain = true;
      if (!_hasFoundRightCurtain) _rightCurtainScroll->SetBlocksHits(true);
    };
    _rightCurtainThief->onTap = [this] {
      if (!Catch(_rightCurtainThief, "right_curtain", {})) return;
      _hasFoundRightCurtain = true;
      if (!_hasFoundLeftCurtain) _leftCurtainScroll->SetBlocksHits(true);
    };

    _cabinet->onSecondTap = [this] { OpenInPlace(_cabinet, _cabinetThief, "open_cabinet"); };
    _airCon->onSecondTap = [this] { OpenInPlace(_airCon, _airConThief, "open_air_con"); };
    _painting->onSecondTap = [this] {
      // Taken down, the painting leans on the wall below until it is hung again.
      if (OpenInPlace(_painting, _paintingThief, "open_painting")) paintingDown->Show();
    };
    _bear->onSecondTap = [this] { OnBearDoubleTap(); };
    _tableTouch->onSecondTap = [this] { OnTableDoubleTap(); };
    _tableScroll->onStartDrag = [this] { OnTableDoubleTap(); };
    _ceilingLightTouch->onSecondTap = [this] { OnCeilingLightDoubleTap(); };
    _ceilingLightScroll->onStopDrag = [this] {
      if (_ceilingLightScroll->LocalPosition().y <= _ceilingLightThreshold) {
        OnCeilingLightDoubleTap();
      }
    };
    _trashCan->onSecondTap = [this] {
      Lift(_trashCan, _trashCanThief, _trashCanTarget, "open_trash_can");
    };
    _floorTile->onSecondTap = [this] { OnFloorTileDoubleTap(); };
    _plant->onSecondTap = [this] { OnPlantDoubleTap(); };

    _leftCurtainScroll->onStartDrag = [this] { sounds.Play(_curtainSound); };
    _rightCurtainScroll->onStartDrag = [this] { sounds.Play(_curtainSound); };
    _leftCurtainScroll->onStopDrag = [this] {
      if (_leftCurtainScroll->LocalPosition().x >= _leftCurtainThreshold) OpenLeftCurtain();
    };
    _rightCurtainScroll->onStopDrag = [this] {
      if (_rightCurtainScroll->LocalPosition().x <= _rightCurtainThreshold) OpenRightCurtain();
    };
    _leftCurtainTouch->onSecondTap = [this] { OpenLeftCurtain(); };
    _rightCurtainTouch->onSecondTap = [this] { OpenRightCurtain(); };

    _ceilingLightStartHeight = _ceilingLightScroll->LocalPosition().y;
    _trashCanStartHeight = _trashCan->LocalPosition().y;
    _plantStart = _plant->LocalPosition();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(figures)));
  }

  // Catches

  // A thief is caught once: he takes no tap after it, and no hint names him. False when he had
  // been caught already or the level is decided.
  bool Catch(Ref<TouchableObject> thief, std::string_view step, Ref<TouchableObject> place) {
    if (HasResult() || !thief->Interactable()) return false;
    thief->SetInteractable(false);
    thief->Hide();
    if (place) place->Show();
    OnThiefFound(step);
    return true;
  }

  void OnThiefFound(std::string_view step) {
    SoundManager::PlayCorrectItemSound();
    Haptics::Play(HapticPreset::Soft);
    LogFinishAction(std::string(step), StepType::Key_Step);
    if (_counter < std::ssize(_thievesList)) _thievesList[_counter]->SetAlpha(1);
    ++_counter;
    ShowProgress(_counter, _targetCount);
    if (_counter >= _targetCount) {
      _scaredGirl.Stop();
      girl->SetAnimation("cheer");
      sounds.Play(girlCheerSound);
      _win = true;
    }
  }

  void OnFishTankThiefTap() {
    if (!_fishTankThief->Interactable() || HasResult()) return;
    PlayThiefSound();
    Catch(_fishTankThief, "fish_tank", {});
    _fishTank->Show();
  }

  // Openings: each opens once, as its opener stops taking touches.

  bool StartOpening(Ref<TouchableObject> opener, std::string_view step) {
    if (HasResult() || !opener->Interactable()) return false;
    opener->SetInteractable(false);
    // What gave the thief away goes with the opening: he shows himself now.
    if (Ref<Object> tell = opener->Find("tell")) tell->Hide();
    LogFinishAction(std::string(step), StepType::Normal_Step);
    return true;
  }

  bool OpenInPlace(Ref<TouchableObject> opener, Ref<TouchableObject> thief, std::string_view step) {
    if (!StartOpening(opener, step)) return false;
    PlayThiefSound();
    thief->Show();
    opener->Hide();
    sounds.Play(openSound);
    return true;
  }

  void OnBearDoubleTap() {
    if (!StartOpening(_bear, "open_bear")) return;
    // The bear stays where it is, and its thief stands behind it: let his taps through.
    _bear->SetBlocksHits(false);
    PlayThiefSound();
    _bearThief->Show();
    _bearHeadOn->Hide();
    _bearHeadOff->Show();
  }

  void OnTableDoubleTap() {
    if (!StartOpening(_tableTouch, "open_table")) return;
    _tableScroll->SetInteractable(false);
    PlayThiefSound();
    sounds.Play(_curtainSound);
    _tableThief->Show();
    _tableTouch->Hide();
  }

  void OnCeilingLightDoubleTap() {
    if (!StartOpening(_ceilingLightTouch, "open_ceiling_light")) return;
    _ceilingLightScroll->SetInteractable(false);
    MoveLocalY(_ceilingLightScroll, _ceilingLightTarget, kMove)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] {
          PlayThiefSound();
          // He was curled up on top of the shade, and comes down crouching on it.
          _ceilingLightThief->Show();
          _ceilingLightThief->SetInteractable(true);
        });
  }

  // The bin rises off the thief squatting under it.
  void Lift(Ref<TouchableObject> cover, Ref<TouchableObject> thief, float to,
            std::string_view step) {
    if (!StartOpening(cover, step)) return;
    thief->Show();
    MoveLocalY(cover, to, kMove).SetEase(Ease::OutQuad).OnComplete([this] { PlayThiefSound(); });
  }

  // The pot is lifted over and set down on the floor beside its thief, not held up over him.
  void OnPlantDoubleTap() {
    if (!StartOpening(_plant, "open_plant")) return;
    _plantThief->Show();
    const Vec2 aside = _plantStart + plantAside;
    JumpLocal(_plant, aside, _plantTarget - _plantStart.y, 1, kMove).OnComplete([this] {
      PlayThiefSound();
    });
  }

  void OnFloorTileDoubleTap() {
    if (!StartOpening(_floorTile, "open_floor_tile")) return;
    sounds.Play(_floorTileSound);
    // The voice follows the tile's sound, and is stopped with it when the level ends.
    PlayThiefSound(_floorTileSound.Length());
    _floorTileThief->Show();
    _floorTile->Hide();
  }

  void OpenLeftCurtain() {
    OpenCurtain(_leftCurtainTouch, _leftCurtainScroll, _leftCurtainThief, _leftCurtainTarget,
                _hasFoundRightCurtain, _rightCurtainScroll, "open_left_curtain");
  }
  void OpenRightCurtain() {
    OpenCurtain(_rightCurtainTouch, _rightCurtainScroll, _rightCurtainThief, _rightCurtainTarget,
                _hasFoundLeftCurtain, _leftCurtainScroll, "open_right_curtain");
  }

  // The curtains overlap: while one is drawn aside and its thief free, the other cannot be
  // grabbed; once he is caught, drawing the other gathers both to its side, off the second thief.
  void OpenCurtain(Ref<TouchableObject> touch, Ref<ScrollableObject> curtain,
                   Ref<TouchableObject> thief, float to, bool otherFound,
                   Ref<ScrollableObject> other, std::string_view step) {
    if (!StartOpening(touch, step)) return;
    sounds.Play(_curtainSound);
    thief->SetInteractable(true);
    curtain->SetInteractable(false);
    curtain->SetBlocksHits(false);
    other->SetBlocksHits(false);
    if (otherFound) {
      other->SetInteractable(false);
      MoveLocalX(other, to, kMove).SetEase(Ease::OutQuad);
    }
    MoveLocalX(curtain, to, kMove).SetEase(Ease::OutQuad).OnComplete([this] { PlayThiefSound(); });
  }

  // Voices without repeats, until each has been heard; then a new round.
  void PlayThiefSound(float delay = 0) {
    if (_thiefSoundList.empty()) return;
    if (_playedSoundIdList.size() >= _thiefSoundList.size()) _playedSoundIdList.clear();
    int index;
    do {
      index = Random::Int(0, static_cast<int>(_thiefSoundList.size()));
    } while (std::ranges::find(_playedSoundIdList, index) != _playedSoundIdList.end());
    _playedSoundIdList.push_back(index);
    sounds.Play(_thiefSoundList[static_cast<size_t>(index)], delay);
  }

  FIELD(Refs<Object>, _thievesList);
  FIELD(Refs<SkeletalUIAnimationController>, figures);
  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(Ref<Object>, caughtRow);
  FIELD(Ref<Object>, girlOnBed);

  FIELD(Ref<TouchableObject>, _fishTankThief);
  FIELD(Ref<Object>, _fishTank);
  FIELD(Ref<TouchableObject>, _cabinet);
  FIELD(Ref<TouchableObject>, _cabinetThief);
  FIELD(Ref<TouchableObject>, _airCon);
  FIELD(Ref<TouchableObject>, _airConThief);
  FIELD(Ref<TouchableObject>, _painting);
  FIELD(Ref<TouchableObject>, _paintingThief);
  FIELD(Ref<Object>, paintingDown);
  FIELD(Ref<TouchableObject>, _bear);
  FIELD(Ref<TouchableObject>, _bearThief);
  FIELD(Ref<Object>, _bearHeadOn);
  FIELD(Ref<Object>, _bearHeadOff);
  FIELD(Ref<TouchableObject>, _tableTouch);
  FIELD(Ref<ScrollableObject>, _tableScroll);
  FIELD(Ref<TouchableObject>, _tableThief);
  FIELD(Ref<TouchableObject>, _ceilingLightTouch);
  FIELD(Ref<ScrollableObject>, _ceilingLightScroll);
  FIELD(Ref<TouchableObject>, _ceilingLightThief);
  FIELD(float, _ceilingLightThreshold);
  FIELD(float, _ceilingLightTarget);
  FIELD(Ref<TouchableObject>, _trashCan);
  FIELD(Ref<TouchableObject>, _trashCanThief);
  FIELD(float, _trashCanTarget);
  FIELD(Ref<TouchableObject>, _floorTile);
  FIELD(Ref<TouchableObject>, _floorTileThief);
  FIELD(Ref<TouchableObject>, _plant);
  FIELD(Ref<TouchableObject>, _plantThief);
  FIELD(float, _plantTarget);
  // How far aside the pot is set down, off its thief.
  FIELD(Vec2, plantAside);
  FIELD(Ref<TouchableObject>, _leftCurtainTouch);
  FIELD(Ref<ScrollableObject>, _leftCurtainScroll);
  FIELD(Ref<TouchableObject>, _leftCurtainThief);
  FIELD(float, _leftCurtainThreshold);
  FIELD(float, _leftCurtainTarget);
  FIELD(Ref<TouchableObject>, _rightCurtainTouch);
  FIELD(Ref<ScrollableObject>, _rightCurtainScroll);
  FIELD(Ref<TouchableObject>, _rightCurtainThief);
  FIELD(float, _rightCurtainThreshold);
  FIELD(float, _rightCurtainTarget);

  FIELD(Sound, _scaredGirlSound);
  FIELD(Sound, _floorTileSound);
  FIELD(Sound, _curtainSound);
  FIELD(Sound, openSound);
  FIELD(Sound, girlCheerSound);
  FIELD(std::vector<Sound>, _thiefSoundList);

  int _counter = 0;
  int _targetCount = 0;
  bool _hasFoundLeftCurtain = false;
  bool _hasFoundRightCurtain = false;
  float _ceilingLightStartHeight = 0;
  float _trashCanStartHeight = 0;
  Vec2 _plantStart;
  std::vector<int> _playedSoundIdList;
  TouchHints _listHint;
  SfxHandle _scaredGirl;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level028);

}  // namespace quandrel::level028
