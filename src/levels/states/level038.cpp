// A game show: walls with holes cut in them come at a team of sportsmen on a bridge over a foam
// pit. Each figure must stand in the hole of its own pose before the wall arrives, or it falls.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/base/text.h"
#include "engine/particles/particle_effect.h"
#include "engine/time.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "platform/haptics.h"

namespace quandrel::level038 {

// A figure counts as on its spot when dropped nearer to it than this, in world units.
constexpr float kSnapDistance = 0.5f;
constexpr float kFallTo = -1000;
constexpr float kFallSeconds = 1;
// When a figure falling from its podium meets the foam.
constexpr float kSplashAt = 0.92f;
constexpr float kHopHeight = 70;
// How far off their podiums the team runs between walls, and how long it takes.
constexpr float kRunLength = 700;
constexpr float kRunSeconds = 0.9f;
// A drop off the right place: how the hazard ring flashes.
constexpr float kFlashSeconds = 0.2f;
constexpr int kFlashes = 4;
// The pause after a wall's check, before the next wall sets out.
constexpr float kAfterCheck = 0.5f;
constexpr int kCountFrom = 3;
constexpr float kCaptainLineSeconds = 2.5f;
// Once faded out, a bubble is put away rather than left drawn at no opacity.
constexpr float kBubbleFade = 0.5f;
// The arrived wall holds a beat round the cheering team, then draws back to where walls come from.
constexpr float kPassHold = 0.25f;
constexpr float kPassSeconds = 0.5f;
// Once the whole turn stands on its spots, the wall hurries to arrive within this many seconds.
constexpr float kHurriedArrival = 2.5f;
// A passed player jumps down into the foam, clear of the next turn's outlines.
constexpr float kPitJumpSeconds = 0.55f;
constexpr float kPitJumpHeight = 90;
// The next turn's outlines fade in once the passed players are down off them.
constexpr float kOutlinesAfter = 0.35f;
constexpr float kOutlinesFade = 0.3f;
// How long the last pose's joke stays before the result covers it.
constexpr float kPunchLineSeconds = 2.6f;
// The team, the coming wall and the chasing lights all move on these steps a second.
constexpr float kSteps = 10;

class Player : public Component {
 public:
  bool IsInCorrectPosition() const { return _inPosition; }
  const Ref<SkeletalUIAnimationController>& Figure() const { return _figure; }
  bool IsInHand() const { return _draggable->IsDragging() || _draggable->IsReturnPosition(); }

  // A hop in its hole as the wall goes past, cheering if `cheers`, then back to its pose.
  void HopThrough(float seconds, bool cheers) {
    if (!IsActiveInHierarchy()) return;
    if (_figure && cheers) _figure->SetAnimation("cheer");
    JumpLocal(this, LocalPosition(), kHopHeight, 1, seconds).OnComplete([this] {
      if (_figure) _figure->SetAnimation(_restAnimation);
    });
  }

  // Down into the foam pit from its spot, once its wall has passed, under `holder`, as its turn's
  // group is put away; the next turn's outlines are left clear.
  void JumpIntoThePit(const Ref<Object>& holder) {
    const Ref<Object> stand = Parent();
    stand->SetParent(holder);
    const Vec2 from = stand->LocalPosition();
    _shadowImg->Hide();
    if (_figure) _figure->SetAnimation("cheer");
    Sequence()
        .Append(JumpLocal(stand, {from.x, from.y + kFallTo}, kPitJumpHeight, 1, kPitJumpSeconds))
        .InsertCallback(kPitJumpSeconds * kSplashAt,
                        [this] {
                          Play(_splashSfx);
                          _splash->Play();
                        })
        .AppendCallback([stand] { stand->Hide(); });
  }

  // On from its own side of the stage to its podium; it is taken only once there, and only while
  // `playing` holds.
  void RunIn(std::function<bool()> playing) {
    const Ref<Object> stand = Parent();
    const Vec2 home = stand->LocalPosition();
    const float side = home.x < 0 ? -1.0f : 1.0f;
    stand->SetLocalPosition({home.x + side * kRunLength, home.y});
    SetInteractable(false);
    if (_figure) _figure->SetAnimation("run");
    Sequence()
        .Append(MoveLocalX(stand, home.x, kRunSeconds).SetEase(Ease::OutQuad))
        .AppendCallback([this, playing = std::move(playing)] {
          if (_figure) _figure->SetAnimation(_restAnimation);
          if (!_inPosition && playing()) SetInteractable(true);
        });
  }

  void SetInteractable(bool value) {
    SetBlocksHits(value);
    _draggable->SetInteractable(value);
  }

  void OnLoseGame() {
    SetInteractable(false);
    _shadowImg->Hide();
    StopWarning();
    if (_inPosition) return;
    if (_figure) _figure->SetAnimation("fall");
    Play(_bonkSfx);
    _bonk->Play();
    Sequence()
        .Append(MoveAnchoredY(this, kFallTo, kFallSeconds).SetEase(Ease::InBack))
        .InsertCallback(kSplashAt,
                        [this] {
                          Play(_splashSfx);
                          _splash->Play();
                        })
        .AppendCallback([this] { Hide(); });
  }

 private:
  void OnCreate() override { _draggable = Get<DraggableObject>(); }

  void OnStart() override {
    _draggable->OnStartDrag.Add(this, [this] { OnStartDragPlayer(); });
    _draggable->OnDragUpdate.Add(this, [this] { OnDragPlayer(); });
    _draggable->OnStopDrag.Add(this, [this] { OnDropPlayer(); });
    _inPosition = _special;
    // One already in place shows it as a placed one does.
    if (_special) Tint(_correctHexCode);
    _shadowImg->SetActive(_special);
  }

  void OnStartDragPlayer() {
    StopWarning();
    SoundManager::PlayPickItemSound();
    _shadowImg->color = kBlack.WithAlpha(0.6f);
    _shadowImg->Show();
    _inPosition = false;
  }

  void OnDragPlayer() { _shadowImg->SetAnchoredPosition(AnchoredPosition() + _shadowOffset); }

  void OnDropPlayer() {
    if (Distance(Position(), _targetPos->Position()) < kSnapDistance) {
      SoundManager::PlayCorrectItemSound();
      Haptics::Play(HapticPreset::Soft);
      SetPosition(_targetPos->Position());
      _shadowImg->SetAnchoredPosition(AnchoredPosition() + _shadowOffset);
      _inPosition = true;
      SetInteractable(false);
      Tint(_correctHexCode);
    } else {
      _inPosition = false;
      Play(_offSpotSfx);
      Tint(_wrongHexCode);
      Warn();
    }
  }

  // Where it was let go off its place, a hazard ring flashes a few times and stays.
  void Warn() {
    if (!_hazard) return;
    _hazard->Show();
    _flashing = Sequence()
                    .AppendInterval(kFlashSeconds)
                    .AppendCallback([this] { _hazard->SetAlpha(0.25f); })
                    .AppendInterval(kFlashSeconds)
                    .AppendCallback([this] { _hazard->SetAlpha(1); })
                    .SetLoops(kFlashes);
  }

  void StopWarning() {
    if (!_hazard) return;
    _flashing.Kill();
    _hazard->SetAlpha(1);
    _hazard->Hide();
  }

  // A code that is no colour leaves the shadow as it is.
  void Tint(const std::string& code) {
    if (const std::optional<Color> color = ParseColor(code)) _shadowImg->color = *color;
  }

  FIELD(Ref<Object>, _targetPos);
  FIELD(Ref<Image>, _shadowImg);
  FIELD(Vec2, _shadowOffset);
  FIELD(bool, _special);
  FIELD(std::string, _correctHexCode, "#85de41");
  FIELD(std::string, _wrongHexCode, "#df2525");
  OPTIONAL_FIELD(Ref<SkeletalUIAnimationController>, _figure);
  FIELD(std::string, _restAnimation, "idle");
  FIELD(Sound, _offSpotSfx);
  FIELD(Sound, _splashSfx);
  FIELD(Ref<ParticleEffect>, _splash);
  OPTIONAL_FIELD(Ref<Object>, _hazard);
  FIELD(Sound, _bonkSfx);
  FIELD(Ref<ParticleEffect>, _bonk);
  Ref<DraggableObject> _draggable;
  Tween _flashing;
  bool _inPosition = false;
};

class Level038 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    _wallStartHeight = _mainWall->AnchoredPosition();
    _wallStartScale = _mainWall->Scale();
    _wallAmount = static_cast<int>(_wallArr.size());
    for (const Ref<Object>& group : _playerArr)
      _listPlayers.push_back(group->GetAllInChildren<Player>());
  }

  // The show starts only once the level does: behind a warning nothing may come at the team.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    Say(_captainDialog, _captainLineKey, kCaptainLineSeconds);
    After(kCaptainLineSeconds + kBubbleFade, [this] { _captainDialog->GetObject().Hide(); });
    StartRoutine(PlayLightFx());
    StartRoutine(StepFigures(kSteps, ScaleEach(_figures)));
    // The wall covers much of the stage: it comes on in steps too, on the team's.
    StartRoutine(
        StepFigures(kSteps, [this](float scale) { _wallSeq.SetTimeScale(scale * Hurry()); }));
    WallMove();
  }

  Routine ShowWinEffect() override {
    for (const Ref<Object>& confetti : _confettiArr) confetti->Show();
    for (const Ref<SkeletalUIAnimationController>& figure : _figures)
      if (figure != _lastPose) figure->SetAnimation("cheer");
    Play(_confettiSfx);
    Play(_cheerSfx);
    co_await Seconds(0.5f);
    Play(_confettiSfx);
    if (_forceWin) co_return;
    Say(_punchLineDialog, _punchLineKey, kPunchLineSeconds);
    Play(_laughSfx);
    co_await Seconds(kPunchLineSeconds);
  }

  // The misplaced splash into the pit before the result covers them.
  Routine ShowLoseEffect() override { co_await Seconds(kFallSeconds + 0.5f); }

  void ShowHint() override { ShowHintText(_hintLocalizeKey); }

  void ForceWin() override {
    Level::ForceWin();
    _wallSeq.Pause();
    _countdown->Hide();
  }

 private:
  void WallMove() {
    _wallSeq = Sequence();
    for (int id = 0; id < _wallAmount; ++id) _wallSeq.Append(PlayWallMove(id));
  }

  Tween PlayWallMove(int id) {
    const float travel = _wallMoveTime * static_cast<float>(id + 1);
    const float turn = travel + kAfterCheck;
    // The turn is eased as one: at a point `at` of it, sqrt(at x turn) seconds have gone by.
    const float arrival = std::sqrt(travel * turn);
    return Sequence()
        .AppendCallback([this, id] { BeginTurn(id); })
        .Append(MoveAnchoredY(_mainWall, _wallTarget, travel))
        .Join(ScaleTo(_mainWall, 1, travel))
        .Join(TweenValue(0, travel, travel,
                         [this, turn, arrival](float at) {
                           ShowTimeLeft(arrival - std::sqrt(at * turn), arrival);
                         })
                  .SetEase(Ease::Linear))
        .AppendCallback([this, id] { CheckTurn(id); })
        .AppendInterval(kAfterCheck)
        .AppendCallback([this, id] { EndTurn(id); })
        .SetEase(Ease::InQuad);
  }

  // How much faster than its own pace the wall comes: from when the whole turn is in place, as much
  // as brings it in within a few seconds.
  float Hurry() {
    if (_turn < 0 || !IsCorrectPosition(_turn)) return _hurry = 1;
    if (_hurry == 1) _hurry = std::max(1.0f, _secondsLeft / kHurriedArrival);
    return _hurry;
  }

  // The meter shrinks with the wall's way, and its last seconds are counted out on it, as they go
  // by at the wall's pace.
  void ShowTimeLeft(float unhurried, float total) {
    _secondsLeft = unhurried;
    const float seconds = unhurried / _hurry;
    _meter->SetScale({std::clamp(seconds / total, 0.0f, 1.0f), 1});
    const int count = seconds > 0 ? static_cast<int>(std::ceil(seconds)) : 0;
    if (count == _shownCount) return;
    _shownCount = count;
    _countdown->SetActive(count >= 1 && count <= kCountFrom);
    if (!_countdown->IsActiveSelf()) return;
    _countdown->SetText(std::to_string(count));
    Play(_countdownSfx);
    if (count == 1 && _turn >= 0) PutTheWaitingBehindTheWall(_turn);
  }

  // In its last second the wall is nearer than the podiums: those still waiting on them, and not in
  // the hand, are drawn behind it.
  void PutTheWaitingBehindTheWall(int id) {
    Refs<Player> team = _listPlayers[id];
    team.push_back(_commonHuman);
    for (const Ref<Player>& player : team)
      if (!player->IsInCorrectPosition() && !player->IsInHand()) PutBehindTheWall(player);
  }

  void BeginTurn(int id) {
    _turn = id;
    _wallArr[id]->Show();
    _playerArr[id]->Show();
    ShowOnly(_wallSign->Children(), id);
    if (id > 0) {
      for (const Ref<Player>& player : _listPlayers[id])
        player->RunIn([this] { return !HasResult(); });
      FadeInOutlines(id);
    }
    _mainWall->SetAnchoredPosition(_wallStartHeight);
    _mainWall->SetScale(_wallStartScale);
    _commonHuman->SetInteractable(true);
  }

  // A turn's outlines are the parts of its group that hold no player.
  void FadeInOutlines(int id) {
    for (const Ref<Object>& part : _playerArr[id]->Children()) {
      if (!part->GetAllInChildren<Player>().empty()) continue;
      part->SetAlpha(0);
      Sequence().AppendInterval(kOutlinesAfter).Append(Fade(part, 1, kOutlinesFade));
    }
  }

  void CheckTurn(int id) {
    _turn = -1;
    _countdown->Hide();
    _shownCount = 0;
    if (IsCorrectPosition(id)) {
      PassTheTeam(id);
      _tick->Show();
      SoundManager::PlayCorrectItemSound();
      Haptics::Play(HapticPreset::Soft);
      LogFinishAction(fmt::format("Finished turn {}", id), StepType::Key_Step);
      return;
    }
    SoundManager::PlayWrongItemSound();
    Haptics::Play(HapticPreset::Heavy);
    LogFinishAction(fmt::format("Failed turn {}", id), StepType::Wrong_Step);
    LoseTurn(id);
  }

  // The team cheers framed in the holes, and the wall draws back behind them, whole.
  void PassTheTeam(int id) {
    Play(_whooshSfx);
    ShowOnly(_passingWall->Children(), id);
    _passingWall->SetAnchoredPosition(_mainWall->AnchoredPosition());
    _passingWall->SetScale(_mainWall->Scale());
    _passingWall->Show();
    _wallArr[id]->Hide();
    Sequence()
        .AppendInterval(kPassHold)
        .Append(ScaleTo(_passingWall, _wallStartScale, kPassSeconds).SetEase(Ease::InOutQuad))
        .Join(
            MoveAnchoredY(_passingWall, _wallStartHeight.y, kPassSeconds).SetEase(Ease::InOutQuad))
        .AppendCallback([this] { _passingWall->Hide(); });
    _commonHuman->HopThrough(kPassSeconds * 2, true);
    // The last pose's sleeper sleeps on through it, for the joke that follows.
    for (const Ref<Player>& player : _listPlayers[id])
      player->HopThrough(kPassSeconds * 2, player->Figure() != _lastPose);
  }

  void EndTurn(int id) {
    _tick->Hide();
    if (id < _wallAmount - 1) {
      for (const Ref<Player>& player : _listPlayers[id])
        player->JumpIntoThePit(_mainWall->Parent());
      _wallArr[id]->Hide();
      _playerArr[id]->Hide();
      return;
    }
    if (IsCorrectPosition(id)) {
      _win = true;
    } else {
      LoseTurn(id);
    }
  }

  void LoseTurn(int id) {
    _wallSeq.Pause();
    _lose = true;
    SetInteractable(false);
    Refs<Player> team = _listPlayers[id];
    team.push_back(_commonHuman);
    for (const Ref<Player>& player : team) {
      if (!player->IsInCorrectPosition()) PutBehindTheWall(player);
      player->OnLoseGame();
    }
  }

  // The wall comes on behind the team, so that they can be reached; one left off its hole is hit by
  // it, and falls behind it.
  void PutBehindTheWall(const Ref<Player>& player) {
    const Ref<Object> stand = player->Parent();
    if (IsBehindTheWall(stand)) return;
    stand->SetParent(_mainWall->Parent());
    stand->SetSiblingIndex(_mainWall->SiblingIndex());
  }

  bool IsBehindTheWall(const Ref<Object>& stand) const {
    return stand->Parent() == _mainWall->Parent() &&
           stand->SiblingIndex() < _mainWall->SiblingIndex();
  }

  static void ShowOnly(const Refs<Object>& looks, int id) {
    for (size_t i = 0; i < looks.size(); ++i) looks[i]->SetActive(static_cast<int>(i) == id);
  }

  bool IsCorrectPosition(int id) const {
    return _commonHuman->IsInCorrectPosition() &&
           std::ranges::all_of(_listPlayers[id], &Player::IsInCorrectPosition);
  }

  Routine PlayLightFx() {
    const size_t n = _boardLightArr.size();
    for (size_t i = 0; !_win; i = (i + 1) % n) {
      _boardLightArr[i]->Show();
      _bridgeLightArr[i]->Show();
      // On the clock's steps, so that the lights are drawn in the team's frames.
      co_await Until([this] { return Time::StepsAt(1 / _lightFxTime) && Time::Delta() > 0; });
      _boardLightArr[i]->Hide();
      _bridgeLightArr[i]->Hide();
    }
  }

  FIELD(std::string, _hintLocalizeKey);
  FIELD(Refs<Object>, _boardLightArr);
  FIELD(Refs<Object>, _bridgeLightArr);
  FIELD(float, _lightFxTime);
  FIELD(Refs<Object>, _confettiArr);
  FIELD(Sound, _confettiSfx);
  FIELD(Ref<Object>, _mainWall);
  FIELD(float, _wallTarget);
  FIELD(Ref<Image>, _meter);
  // The coming wall in little, at the end the meter runs out to.
  FIELD(Ref<Object>, _wallSign);
  FIELD(Ref<Label>, _countdown);
  FIELD(Sound, _countdownSfx);
  FIELD(Ref<Player>, _commonHuman);
  // The captain, in his hole from the start, calls the team on.
  FIELD(Ref<LevelDialog>, _captainDialog);
  FIELD(std::string, _captainLineKey);
  FIELD(Ref<Object>, _tick);
  FIELD(Refs<Object>, _wallArr);
  FIELD(Refs<Object>, _playerArr);
  FIELD(float, _wallMoveTime);
  FIELD(Refs<SkeletalUIAnimationController>, _figures);
  // The arrived wall as it goes on past the team: the main one is already the next.
  FIELD(Ref<Object>, _passingWall);
  FIELD(Sound, _whooshSfx);
  FIELD(Sound, _cheerSfx);
  FIELD(Sound, _laughSfx);
  // The last wall's silliest pose, and what is said of it once the team is through.
  FIELD(Ref<SkeletalUIAnimationController>, _lastPose);
  FIELD(Ref<LevelDialog>, _punchLineDialog);
  FIELD(std::string, _punchLineKey);

  // The figures to place in each turn: those of its group.
  std::vector<Refs<Player>> _listPlayers;
  Vec2 _wallStartHeight;
  Vec2 _wallStartScale;
  int _wallAmount = 0;
  int _shownCount = 0;
  // The turn whose wall is on its way, or -1 between the check and the next wall.
  int _turn = -1;
  float _secondsLeft = 0;
  float _hurry = 1;
  Tween _wallSeq;
};

REGISTER_COMPONENT(Level038);
REGISTER_COMPONENT(Player);

}  // namespace quandrel::level038
