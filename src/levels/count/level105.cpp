// He stayed out in the snow too long and came home a block of ice. His friend melts him free layer
// by layer with whatever the flat has: a fan heater, sandpaper, a shovel, sunlight off a mirror, a
// drill, salt, a cup of hot water and a screwdriver. Once the last layer is thin enough, she hugs
// the rest off him. A hammer would shatter the ice, and lose.
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level105 {

// The hint of each tool, by its place in `_hintLocalizeKeyId`; the girl's is the one after them.
enum ToolHint { kThermalFan, kSandpaper, kShovel, kMirror, kDrill, kSalt, kWaterCup, kScrewdriver };

// StepFigures is given this rate, so ten steps a second comes to one step every 0.1 s.
constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move
// Shared by the drill and the screwdriver. Strength, duration and loop count are given at each
// call, so a change here alters the feel of both tools but not how long they work.
constexpr ShakeOptions kToolShake{.vibrato = 10, .randomness = 90, .fadeOut = true};

// Progress is one number, `_counter`. A tool's handler claims the level through `_isHavingItem`,
// plays its animation and ends in UpdateProgress, which fades one ice image and then adds one to
// the counter and frees the claim. When a single step is left the girl can be dragged, and her
// drop adds the last one. WaitForWin and WaitForLose only watch `_counter`, `_win` and `_lose`, so
// the handlers never call the win or lose effects themselves.
class Level105 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // He shivers, and she waits, on a few frames a second, so that a still scene is not drawn
    // every frame.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    RegisterEvents();
    // The predicate is asked at warning time, so picking up the hammer no longer brings the
    // warning once the level has a result.
    WarnOnPickUp(this, _hammer, _girlDialog, "lv105_warn_hammer", [this] { return !HasResult(); });
  }

  // She comes in once the level has started, so that none of it plays behind a popup.
  void StartLevel() override {
    Level::StartLevel();
    // The handle is kept so that EndIntro can tell whether the intro is still running and stop it.
    _introRoutine = StartRoutine(Intro());
  }

  // Skips to the win from any point. Setting the counter to the full count satisfies WaitForWin,
  // and it also sends a tool that finishes later down the early return in UpdateProgress, provided
  // there are no more ice images than hints.
  void ForceWin() override {
    Level::ForceWin();
    EndIntro();
    _counter = LayerCount();
  }

  Routine WaitForWin() override {
    // The test is "at least", not "equal": a layer still fading when ForceWin sets the counter
    // adds one more on completion, so nine can become ten.
    co_await Until([this] { return _counter >= LayerCount() || _win; });
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
  }

  // Runs the closing scene beside a fixed wait. The sequence takes 1 s for the fade, turn and move
  // together, 1 s of pause and 0.5 s for the monster, 2.5 s in all, so the 4 s wait leaves the
  // final picture up for about 1.5 s. Lengthen the wait if the sequence grows.
  Routine ShowWinEffect() override {
    Play(_iceMeltSfx);
    co_await Fade(_backIceImg, 0, 0.5f);
    _boyWithIce->Hide();
    Play(_thankYouSfx);
    _winBg->Show();
    Sequence()
        .Append(Fade(_winBg, 1, 1))
        .Join(Rotate(_boyImg, 0, 1))
        .Join(MoveAnchoredY(_boyImg, 0, 1))
        .AppendInterval(1)
        .AppendCallback([this] {
          Play(_laughSfx);
          _blingFx->Show();
        })
        .Append(Tint(_bgImg, _monsterBgColor, 0.5f))
        .Join(Fade(_monsterImg, 1, 0.5f).SetEase(Ease::OutQuad))
        .Join(Fade(_blingFx, 1, 0.5f));
    co_await Seconds(4);
  }

  // The girl is drawn from separate parts, so each normal part is hidden before the single losing
  // figure takes her place. The two waits keep the scene up for 2 s, with the losing sound
  // halfway.
  Routine ShowLoseEffect() override {
    Play(_iceBrokenSfx);
    _boyWithIce->Hide();
    _loseObj->Show();
    Play(_ohNoSfx);
    Play(_girlCrySfx);
    for (const Ref<Object>& part : {_girlBody, _girlNormalFace, _girlNormalHand}) part->Hide();
    _girlLose->Show();
    co_await Seconds(1);
    Play(_loseSfx);
    co_await Seconds(1);
  }

  // Any step still to do, whether or not it can be done yet.
  void ShowHint() override {
    // Collects every hint index not yet used and picks one at random. If the fan (0) and salt (5)
    // are done, it picks among 1, 2, 3, 4, 6, 7 and 8. The girl's index is never added to the used
    // list, so her hint can come up early and is the only one left at the end.
    std::vector<int> due;
    for (int i = 0; i < LayerCount(); ++i)
      if (std::ranges::find(_listUsedHint, i) == _listUsedHint.end()) due.push_back(i);
    if (due.empty()) return;
    ShowHintText(_hintLocalizeKeyId[Random::Pick(due)]);
  }

 private:
  // The hint list doubles as the step count: one entry for each tool plus one for the girl. Adding
  // or removing a hint therefore changes how many steps the win needs.
  int LayerCount() const { return static_cast<int>(_hintLocalizeKeyId.size()); }
  SfxHandle Play(const Sound& sound) { return _sounds.Play(sound); }
  // Looped tool sounds are otherwise stopped only when their animation completes, so leaving the
  // level halfway through a tool relies on this call to silence them.
  void OnDeactivate() override { _sounds.StopAll(); }

  // The intro: she walks up to him, and the room fades in.

  Routine Intro() {
    co_await Seconds(0.1f);
    Play(_girlWowSfx);
    // Each intro tween is stored as it starts, because stopping the routine alone would not end a
    // tween already under way; EndIntro kills them from this list.
    _introTweens.push_back(Move(_girl, _girlStartPos->Position(), 1).SetEase(Ease::OutBack));
    co_await Seconds(1);
    Say(_introDialog, "lv105_say_inside", 1.2f);
    co_await Seconds(0.5f);
    _blackBgImg->Show();
    co_await _introTweens.emplace_back(Fade(_blackBgImg, 1, 0.5f));
    // The swap from the intro scene to the room happens while the black image is fully opaque, so
    // the player does not see the objects change.
    ShowRoom();
    Play(_teethChatterSfx);
    co_await _introTweens.emplace_back(Fade(_blackBgImg, 0, 0.5f));
    _blackBgImg->Hide();
    _introTweens.clear();
  }

  // Only shows and hides, so it does no harm when EndIntro calls it again after a skip during the
  // last fade, when the intro has already called it.
  void ShowRoom() {
    _bgIntro->Hide();
    _main->Show();
    _girlIntro->Hide();
    for (const Ref<Object>& part : {_girlBody, _girlNormalFace, _girlNormalHand}) part->Show();
  }

  // A skip lands in the room, wherever the intro stood.
  void EndIntro() {
    // Once the intro has ended by itself nothing may be reset here, or a later skip would pull the
    // girl back to her start position from wherever she has been dragged.
    if (!_introRoutine.IsRunning()) return;
    // The routine stops first so that it cannot start another tween after the list has been killed
    // and cleared. Her position is then set outright, since a killed move leaves her partway.
    _introRoutine.Stop();
    for (const Tween& tween : _introTweens) tween.Kill();
    _introTweens.clear();
    _girl->SetPosition(_girlStartPos->Position());
    ShowRoom();
    _blackBgImg->Hide();
  }

  // Connects the input to its handlers. Tools react to being dropped, apart from the fan, which is
  // double-tapped. The curtain and the closet can each be opened by a double tap or by scrolling,
  // while the box needs both, the scroll first and then the tap.
  void RegisterEvents() {
    _hammer->OnStopDrag.Add(this, [this] { OnHammerDrop(); });
    _sandpaper->OnStopDrag.Add(this, [this] { OnSandpaperDrop(); });
    _shovel->OnStopDrag.Add(this, [this] { OnShovelDrop(); });
    _girl->OnStopDrag.Add(this, [this] { OnGirlDrop(); });
    _mirror->OnStopDrag.Add(this, [this] { OnMirrorDrop(); });
    _drill->OnStopDrag.Add(this, [this] { OnDrillDrop(); });
    _cup->OnStopDrag.Add(this, [this] { OnCupDrop(); });
    _salt->OnStopDrag.Add(this, [this] { OnSaltDrop(); });
    _screwdriver->OnStopDrag.Add(this, [this] { OnScrewdriverDrop(); });
    _thermalFan->onSecondTap = [this] { OnThermalFanDoubleTap(); };
    _curtainTch->onSecondTap = [this] { OnCurtainDoubleTap(); };
    _cabinet->onSecondTap = [this] { OnCabinetDoubleTap(); };
    _purifier->onSecondTap = [this] { OnPurifierDoubleTap(); };
    _closetTch->onSecondTap = [this] { OnClosetDoubleTap(); };
    _boxTch->onSecondTap = [this] { OnBoxDoubleTap(); };
    _curtainScr->onStopDrag = [this] { OnCurtainEndScroll(); };
    _closetScr->onStopDrag = [this] { OnClosetEndScroll(); };
    _boxScr->onStopDrag = [this] { OnBoxEndScroll(); };
  }

  // The common gate for drops that act on him or on the mirror's spot: the item must be over the
  // area and no other tool may be at work. When it fails the handlers return without changing any
  // state, so the same item can be tried again.
  bool IsDropItemOnPosition(Ref<Area> area, Ref<DraggableObject> item) const {
    return DroppedOn(item, area) && !_isHavingItem;
  }

  // A tool has started its work: nothing else counts until its layer has gone.
  void BeginTool(Ref<DraggableObject> tool, const std::string& step) {
    LogFinishAction(step, StepType::Key_Step);
    // Stays set through the tool's animation and the fade of its layer; UpdateProgress clears it.
    // Without it two tools could fade the same image, since the counter moves on only when a fade
    // ends.
    _isHavingItem = true;
    tool->SetInteractable(false);
  }

  void FinishTool(Ref<Node> tool, int hintId) {
    tool->Hide();
    UpdateProgress(hintId);
  }

  // The next layer melts, whichever tool did it. After a skip there may be none left to melt.
  void UpdateProgress(int hintId) {
    // Recorded before the fade, so a hint asked for while the layer is still melting no longer
    // offers this step.
    _listUsedHint.push_back(hintId);
    // With no image left to index, the claim is still released but the counter stays as it is.
    if (_counter >= static_cast<int>(_iceImgArr.size())) {
      _isHavingItem = false;
      return;
    }
    Play(_iceMeltSfx);
    // The counter is also the index of the next image, so layers go in list order whatever order
    // the tools are used in. The pointer is captured because the counter will have moved on by the
    // time anything else reads it.
    const Ref<Image> layer = _iceImgArr[_counter];
    Fade(layer, 0, 0.5f).OnComplete([this, layer] {
      layer->Hide();
      _isHavingItem = false;
      ++_counter;
      GrowPuddle();
      // With nine hints this holds from the eighth layer on, leaving her hug as the one step still
      // to do.
      if (_counter >= LayerCount() - 1) _girl->SetInteractable(true);
    });
  }

  // What has melted off him gathers at his feet.
  void GrowPuddle() {
    // The share of layers gone sets the size, from a base of 0.3. With eight layers the first
    // gives 0.3 + 0.7 × 0.125, about 0.39, and the eighth gives 1. The division needs a list that
    // isn't empty, which holds because the caller has just faded one of its images.
    const float melted = static_cast<float>(_counter) / static_cast<float>(_iceImgArr.size());
    _puddle->Show();
    ScaleTo(_puddle, Vec2{0.3f + 0.7f * melted, 0.3f + 0.7f * melted}, 0.4f);
  }

  // The tools

  void OnThermalFanDoubleTap() {
    // The fan is tapped rather than dropped, so it checks and sets the claim itself instead of
    // going through IsDropItemOnPosition and BeginTool. It works for 0.5 s of fade and twelve
    // swings of 0.25 s, 3.5 s in all, before its layer starts to melt.
    if (_isHavingItem) return;
    LogFinishAction("thermal_fan", StepType::Key_Step);
    Play(_thermalSfx);
    _isHavingItem = true;
    // Keeps the fan to a single use; a second one would melt another layer for the same hint.
    _thermalFan->interactable = false;
    _thermalFanImg->Show();
    Sequence()
        .Append(Fade(_thermalFanImg, 1, 0.5f))
        .AppendCallback([this] { _thermalFanFx->Show(); })
        .Append(Rotate(_thermalFanFx, 5, 0.25f).SetEase(Ease::Linear).SetLoops(12, LoopType::Yoyo))
        .OnComplete([this] {
          _thermalFanFx->Hide();
          _thermalFanImg->Hide();
          UpdateProgress(kThermalFan);
        });
  }

  void OnSandpaperDrop() {
    if (!IsDropItemOnPosition(_boyArea, _sandpaper)) return;
    BeginTool(_sandpaper, "sandpaper");
    // A looped sound has no end of its own, so its handle is copied into the completion callback,
    // which stops it after six strokes of 0.2 s, 1.2 s in all.
    const SfxHandle rasp = _sounds.Loop(_sandpaperSfx);
    _sandpaper->SetPosition(_sandpaperRightPos->Position());
    Move(_sandpaper, _sandpaperLeftPos->Position(), 0.2f)
        .SetEase(Ease::Linear)
        .SetLoops(6, LoopType::Yoyo)
        .OnComplete([this, rasp] {
          rasp.Stop();
          FinishTool(_sandpaper, kSandpaper);
        });
  }

  void OnShovelDrop() {
    if (!IsDropItemOnPosition(_boyArea, _shovel)) return;
    BeginTool(_shovel, "shovel");
    const SfxHandle scrape = _sounds.Loop(_shovelSfx);
    // Tilted and put at the left mark before the move starts, so each stroke runs between the two
    // marks and not from where the player let go.
    _shovel->SetRotation(_shovelRotateAngle);
    _shovel->SetPosition(_shovelLeftPos->Position());
    Move(_shovel, _shovelRightPos->Position(), 0.2f)
        .SetLoops(6, LoopType::Yoyo)
        .OnComplete([this, scrape] {
          scrape.Stop();
          FinishTool(_shovel, kShovel);
        });
  }

  void OnMirrorDrop() {
    // The mirror needs the light that OpenCurtain lets in, and its target is a spot of its own,
    // not the boy. Dropped before the curtain is open, it does nothing.
    if (!_hasOpenedCurtain || !IsDropItemOnPosition(_mirrorArea, _mirror)) return;
    LogFinishAction("mirror", StepType::Key_Step);
    _isHavingItem = true;
    // The dragged mirror gives way to a fixed picture of it with the light, so it needs no
    // locking, and the end calls UpdateProgress directly instead of FinishTool.
    _mirror->Hide();
    _mirrorReflectingLight->Show();
    Play(_mirrorSfx);
    _straightLightImg->Hide();
    _reflectedLightImg->fillAmount = 0;
    _reflectedLightImg->Show();
    TweenField(_reflectedLightImg, &Image::fillAmount, 1, 1);
    // The beam takes 1 s to fill, so a delay of 2 s leaves it whole for another second before the
    // layer melts.
    After(2, [this] {
      _mirrorReflectingLight->Hide();
      _reflectedLightImg->Hide();
      UpdateProgress(kMirror);
    }).SetUnscaled();
  }

  void OnDrillDrop() {
    if (!IsDropItemOnPosition(_boyArea, _drill)) return;
    BeginTool(_drill, "drill");
    Play(_drillSfx);
    _drillFx->Show();
    _drill->SetPosition(_drillPos->Position());
    // The strength is vertical only, and four shakes of 0.2 s make 0.8 s of drilling.
    ShakePosition(_drill, 0.2f, {0, 20}, kToolShake).SetLoops(4).OnComplete([this] {
      _drillFx->Hide();
      FinishTool(_drill, kDrill);
    });
  }

  void OnCupDrop() {
    // The cup has two targets, chosen by whether it holds water. Empty, it goes to the purifier,
    // and this branch skips the `_isHavingItem` check because filling melts nothing and may go on
    // while a tool works.
    if (!_hasWaterInCup && DroppedOn(_cup, _purifierArea)) {
      LogFinishAction("drag_cup_to_purifier", StepType::Normal_Step);
      _cupIsInPurifier = true;
      // Locked in place until the purifier has finished; OnPurifierDoubleTap makes it draggable
      // again.
      _cup->SetInteractable(false);
      _cup->SetPosition(_cupOnPurifierPos->Position());
      return;
    }
    if (!_hasWaterInCup || !IsDropItemOnPosition(_boyArea, _cup)) return;
    BeginTool(_cup, "water_cup");
    _cup->SetPosition(_cupOnBoyPos->Position());
    _waterFlowFromCupImg->fillAmount = 0;
    _waterFlowFromCupImg->Show();
    Play(_pouringSfx);
    // Tilt, stream and pulsing follow one another: 0.2 + 0.2 + 8 × 0.2 makes 2 s before the cup is
    // put away and its layer melts.
    Sequence()
        .Append(Rotate(_cup, _cupRotateAngle, 0.2f))
        .Append(TweenField(_waterFlowFromCupImg, &Image::fillAmount, 1, 0.2f))
        .Append(ScaleTo(_waterFlowFromCupImg, Vec2{-1, 1.2f}, 0.2f).SetLoops(8, LoopType::Yoyo))
        .OnComplete([this] {
          _waterFlowFromCupImg->Hide();
          FinishTool(_cup, kWaterCup);
        });
  }

  void OnSaltDrop() {
    if (!IsDropItemOnPosition(_boyArea, _salt)) return;
    BeginTool(_salt, "salt");
    Play(_saltSfx);
    _salt->SetRotation(_saltRotateAngle);
    // Shakes where it was dropped, as no position is set. With an angle of 120 it swings between
    // 120 and 100, seven times 0.2 s, 1.4 s in all.
    Rotate(_salt, _saltRotateAngle - 20, 0.2f).SetLoops(7, LoopType::Yoyo).OnComplete([this] {
      FinishTool(_salt, kSalt);
    });
  }

  void OnScrewdriverDrop() {
    if (!IsDropItemOnPosition(_boyArea, _screwdriver)) return;
    BeginTool(_screwdriver, "screwdriver");
    const SfxHandle whirr = _sounds.Loop(_screwdriverSfx);
    _screwdriverFx->Show();
    _screwdriver->SetRotation(_screwdriverRotateAngle);
    _screwdriver->SetPosition(_screwdriverPos->Position());
    // Six shakes of 0.2 s give 1.2 s. The sound is looped here, unlike the drill's, so the
    // callback has to stop it.
    ShakePosition(_screwdriver, 0.2f, {0, 20}, kToolShake).SetLoops(6).OnComplete([this, whirr] {
      whirr.Stop();
      _screwdriverFx->Hide();
      FinishTool(_screwdriver, kScrewdriver);
    });
  }

  // The last layer is hers: she hugs it off him.
  void OnGirlDrop() {
    if (!IsDropItemOnPosition(_boyArea, _girl)) return;
    LogFinishAction("girl", StepType::Key_Step);
    // Counts at once, without UpdateProgress, because there is no image to fade for her: eight
    // becomes nine and WaitForWin ends. ShowWinEffect then fades the ice that remains behind him.
    ++_counter;
    _girl->SetInteractable(false);
    _girl->SetPosition(_girlPos->Position());
    _girlNormalFace->Hide();
    _girlNormalHand->Hide();
    _girlHappyFace->Show();
    _girlHappyHand->Show();
  }

  void OnHammerDrop() {
    if (!IsDropItemOnPosition(_boyArea, _hammer)) return;
    LogFinishAction("hammer", StepType::Wrong_Step);
    // WaitForLose is waiting for this flag. The claim taken below is not released afterwards, so
    // no tool can melt a layer once the hammer has fallen.
    _lose = true;
    Play(_hammerSfx);
    _isHavingItem = true;
    _hammer->SetInteractable(false);
    _hammer->SetRotation(_hammerRotateAngle);
    PunchRotation(_hammer, 160, 0.5f, 1).OnComplete([this] { _hammer->Hide(); });
  }

  // What opens the way to a tool

  void OnCurtainDoubleTap() { OpenCurtain(); }
  void OnCurtainEndScroll() {
    // The curtain is pulled to the left: released with x at or below the threshold it opens, so
    // with a threshold of 200, 180 opens it and 220 does not.
    if (_curtainScr->Position().x <= _curtainThreshold->Position().x) OpenCurtain();
  }

  void OpenCurtain() {
    // Both the tap and the scroll lead here, and this flag keeps the second from replaying the
    // light. It is the same flag the mirror checks.
    if (_hasOpenedCurtain) return;
    LogFinishAction("open_curtain", StepType::Normal_Step);
    Play(_curtainSfx);
    _curtainTch->Hide();
    _hasOpenedCurtain = true;
    _curtainOpen->Show();
    _straightLightImg->fillAmount = 0;
    _straightLightImg->Show();
    TweenField(_straightLightImg, &Image::fillAmount, 1, 0.5f);
  }

  void OnCabinetDoubleTap() {
    LogFinishAction("cabinet", StepType::Normal_Step);
    Play(_cabinetSfx);
    // The closed cabinet takes the double taps, so hiding it also ends them; the drill appears in
    // the same step.
    _cabinet->Hide();
    _cabinetOpen->Show();
    _drill->Show();
  }

  void OnPurifierDoubleTap() {
    // Does nothing until the cup has been put in place by OnCupDrop.
    if (!_cupIsInPurifier) return;
    LogFinishAction("use_purifier", StepType::Normal_Step);
    Play(_purifierSfx);
    Play(_waterSfx);
    _purifierOn->Show();
    // Set as the pouring starts, but the cup stays locked until the sequence ends 1.5 s later, so
    // it cannot be carried off before the water is in it.
    _hasWaterInCup = true;
    _purifierWaterImg->fillAmount = 0;
    _purifierWaterImg->Show();
    Sequence()
        .Append(TweenField(_purifierWaterImg, &Image::fillAmount, 1, 0.5f))
        .AppendCallback([this] {
          _waterInCup->Show();
          _hotWaterFx->Show();
        })
        .AppendInterval(1)
        .OnComplete([this] {
          _purifierOn->Hide();
          _purifierWaterImg->Hide();
          _cup->SetInteractable(true);
        });
  }

  void OnClosetDoubleTap() { OpenCloset(); }
  void OnClosetEndScroll() {
    // The closet slides the other way from the curtain: it opens at or to the right of its
    // threshold.
    if (_closetScr->Position().x >= _closetThreshold->Position().x) OpenCloset();
  }

  void OpenCloset() {
    // The touch object serves as the closed state. It is hidden on the first opening, so a later
    // tap or scroll stops here and no separate flag is needed.
    if (!_closetTch->IsActiveSelf()) return;
    LogFinishAction("open_closet", StepType::Normal_Step);
    Play(_closetSfx);
    _closetTch->Hide();
    _closetClose->Hide();
    _closetOpen->Show();
    _salt->Show();
  }

  void OnBoxEndScroll() {
    // First of the box's two steps. It has to be drawn left to the threshold; it then snaps to its
    // resting place and is locked there, so it cannot be pushed back.
    if (_hasShownBox || _boxScr->Position().x > _boxThreshold->Position().x) return;
    LogFinishAction("show_screwdriver_box", StepType::Normal_Step);
    Play(_boxScrollSfx);
    _boxScr->SetInteractable(false);
    _boxScr->SetPosition(_boxPos->Position());
    _hasShownBox = true;
  }

  void OnBoxDoubleTap() {
    // Second step: a double tap counts only after the box has been drawn out, and turning off its
    // touch keeps it from being opened twice.
    if (!_hasShownBox) return;
    LogFinishAction("open_screwdriver_box", StepType::Normal_Step);
    Play(_boxOpenSfx);
    _boxTch->interactable = false;
    _boxClose->Hide();
    _boxOpen->Show();
    _screwdriver->Show();
  }

  // Must follow the order of ToolHint, with the girl's entry last, as the finished tools are
  // matched to hints by index alone.
  FIELD(std::vector<std::string>, _hintLocalizeKeyId);

  FIELD(Ref<Object>, _bgIntro);
  FIELD(Ref<Object>, _girlIntro);
  FIELD(Ref<Object>, _main);
  FIELD(Ref<Object>, _blackBgImg);
  FIELD(Ref<Object>, _girlStartPos);
  FIELD(Sound, _girlWowSfx);

  FIELD(Ref<RectangleArea>, _boyArea);
  FIELD(Ref<Object>, _boyWithIce);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  // Melted from index 0 upwards. It needs at least one image fewer than there are hints, eight for
  // nine; with a shorter list the counter would stop before the girl could be dragged.
  FIELD(Refs<Image>, _iceImgArr);
  FIELD(Ref<Object>, _backIceImg);
  FIELD(Sound, _iceMeltSfx);
  FIELD(Sound, _iceBrokenSfx);
  FIELD(Ref<Object>, _puddle);
  FIELD(Sound, _teethChatterSfx);

  FIELD(Ref<DraggableObject>, _girl);
  FIELD(Ref<Object>, _girlBody);
  FIELD(Ref<Object>, _girlNormalFace);
  FIELD(Ref<Object>, _girlNormalHand);
  FIELD(Ref<Object>, _girlHappyFace);
  FIELD(Ref<Object>, _girlHappyHand);
  FIELD(Ref<Object>, _girlLose);
  FIELD(Ref<Object>, _girlPos);
  FIELD(Ref<LevelDialog>, _girlDialog);
  FIELD(Ref<LevelDialog>, _introDialog);
  FIELD(Sound, _ohNoSfx);
  FIELD(Sound, _girlCrySfx);

  FIELD(Ref<Object>, _winBg);
  FIELD(Ref<Object>, _blingFx);
  FIELD(Ref<Object>, _boyImg);
  FIELD(Ref<Object>, _monsterImg);
  FIELD(Ref<Image>, _bgImg);
  FIELD(Color, _monsterBgColor);
  FIELD(Sound, _thankYouSfx);
  FIELD(Sound, _laughSfx);
  FIELD(Sound, _loseSfx);
  FIELD(Ref<Object>, _loseObj);

  FIELD(Ref<DraggableObject>, _hammer);
  FIELD(float, _hammerRotateAngle);
  FIELD(Sound, _hammerSfx);

  FIELD(Ref<TouchableObject>, _thermalFan);
  FIELD(Ref<Object>, _thermalFanImg);
  FIELD(Ref<Object>, _thermalFanFx);
  FIELD(Sound, _thermalSfx);

  FIELD(Ref<DraggableObject>, _sandpaper);
  FIELD(Ref<Object>, _sandpaperLeftPos);
  FIELD(Ref<Object>, _sandpaperRightPos);
  FIELD(Sound, _sandpaperSfx);

  FIELD(Ref<TouchableObject>, _curtainTch);
  FIELD(Ref<ScrollableObject>, _curtainScr);
  FIELD(Ref<Object>, _curtainThreshold);
  FIELD(Ref<Object>, _curtainOpen);
  FIELD(Ref<Object>, _mirrorReflectingLight);
  FIELD(Ref<Image>, _straightLightImg);
  FIELD(Ref<Image>, _reflectedLightImg);
  FIELD(Sound, _curtainSfx);
  FIELD(Sound, _mirrorSfx);
  FIELD(Ref<DraggableObject>, _mirror);
  FIELD(Ref<Area>, _mirrorArea);

  FIELD(Ref<TouchableObject>, _cabinet);
  FIELD(Ref<Object>, _cabinetOpen);
  FIELD(Ref<DraggableObject>, _drill);
  FIELD(Ref<Object>, _drillFx);
  FIELD(Ref<Object>, _drillPos);
  FIELD(Sound, _cabinetSfx);
  FIELD(Sound, _drillSfx);

  FIELD(Ref<DraggableObject>, _shovel);
  FIELD(float, _shovelRotateAngle);
  FIELD(Ref<Object>, _shovelLeftPos);
  FIELD(Ref<Object>, _shovelRightPos);
  FIELD(Sound, _shovelSfx);

  FIELD(Ref<TouchableObject>, _purifier);
  FIELD(Ref<DraggableObject>, _cup);
  FIELD(Ref<Area>, _purifierArea);
  FIELD(float, _cupRotateAngle);
  FIELD(Ref<Object>, _cupOnPurifierPos);
  FIELD(Ref<Object>, _cupOnBoyPos);
  FIELD(Ref<Image>, _purifierWaterImg);
  FIELD(Ref<Image>, _waterFlowFromCupImg);
  FIELD(Ref<Object>, _purifierOn);
  FIELD(Ref<Object>, _waterInCup);
  FIELD(Ref<Object>, _hotWaterFx);
  FIELD(Sound, _purifierSfx);
  FIELD(Sound, _waterSfx);
  FIELD(Sound, _pouringSfx);

  FIELD(Ref<TouchableObject>, _closetTch);
  FIELD(Ref<ScrollableObject>, _closetScr);
  FIELD(Ref<Object>, _closetThreshold);
  FIELD(Ref<Object>, _closetClose);
  FIELD(Ref<Object>, _closetOpen);
  FIELD(Ref<DraggableObject>, _salt);
  FIELD(float, _saltRotateAngle);
  FIELD(Sound, _closetSfx);
  FIELD(Sound, _saltSfx);

  FIELD(Ref<ScrollableObject>, _boxScr);
  FIELD(Ref<TouchableObject>, _boxTch);
  FIELD(Ref<Object>, _boxThreshold);
  FIELD(Ref<Object>, _boxPos);
  FIELD(Ref<Object>, _screwdriverPos);
  FIELD(Ref<Object>, _boxClose);
  FIELD(Ref<Object>, _boxOpen);
  FIELD(Ref<Object>, _screwdriverFx);
  FIELD(Ref<DraggableObject>, _screwdriver);
  FIELD(float, _screwdriverRotateAngle);
  FIELD(Sound, _boxScrollSfx);
  FIELD(Sound, _boxOpenSfx);
  FIELD(Sound, _screwdriverSfx);

  // ToolHint values of the tools that have finished; read only by ShowHint, so it has no say in
  // winning.
  std::vector<int> _listUsedHint;
  int _counter = 0;            // layers gone
  bool _isHavingItem = false;  // a tool is at work
  bool _hasOpenedCurtain = false;
  bool _cupIsInPurifier = false;
  bool _hasWaterInCup = false;
  bool _hasShownBox = false;
  RoutineHandle _introRoutine;
  // Tweens started by the intro so far; emptied when it ends or is skipped.
  std::vector<Tween> _introTweens;
  LevelSounds _sounds;
};

REGISTER_COMPONENT(Level105);

}  // namespace quandrel::level105
