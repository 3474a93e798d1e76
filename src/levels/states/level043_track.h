// What the runner passes: marks, patches that move her, cover, and the scenery behind it all.
#pragma once

#include <utility>

#include "components/skeletal/skeletal_animator.h"
#include "core/extended.h"
#include "core/ui_extensions.h"
#include "engine/physics/collider.h"
#include "levels/kit/kit.h"

namespace quandrel::level043 {

// A second, while the race is on: the track, the sky and the runner move together on these few
// frames, as a cartoon's run on threes does, so that the field is not drawn again every frame.
// What else moves in the scene steps at this rate or a half or a quarter of it, on the same frames.
constexpr float kRaceSteps = 8;

// A distant layer, which drifts while the track moves.
class SkyScroll : public Component {
 public:
  void SetSpeed(float speed) { _speed = speed; }
  void SetTimeScale(float scale) { _timeScale = scale; }

 private:
  // After the routines, so that it steps on the same frames as the track. A far layer may step
  // less often, on some of those frames, as its slow drift shows no less for it.
  void LateTick() override {
    _drift += _speed * _pace * _timeScale * Time::Delta();
    if (_drift == 0 || (_steps > 0 && !Time::StepsAt(_steps))) return HeldStill();
    _skyImg->textureOffset.x += std::exchange(_drift, 0.f);
  }

  FIELD(Ref<Image>, _skyImg);
  FIELD(float, _pace, 1);   // more for nearer layers
  FIELD(float, _steps, 0);  // a second; 0 is on every step of the track
  float _drift = 0;
  float _speed = 0;
  float _timeScale = 1;
};

// A mark on the track that starts the doll's song when it reaches the line.
class DollTrigger : public Component {
 public:
  void Init(std::function<void(bool showTutorial)> onReached, Ref<Object> threshold) {
    _onReached = std::move(onReached);
    _threshold = threshold;
  }

 private:
  void Tick() override {
    if (_isTriggered || !_threshold || Position().x > _threshold->Position().x) return HeldStill();
    _isTriggered = true;
    _onReached(_showTutorial);
  }

  FIELD(bool, _showTutorial);
  std::function<void(bool)> _onReached;
  Ref<Object> _threshold;
  bool _isTriggered = false;
};

// A patch that acts on a runner who stops on it.
class SpecialObstacle : public Component {
 public:
  void Init(Ref<Node> playerRect) { _playerRect = playerRect; }
  bool IsOverlapPlayer() { return UIExtensions::IsOverlaps(this, _playerRect); }
  void PlayStopSfx() const { Play(_stopSfx); }

 private:
  FIELD(Sound, _stopSfx);
  Ref<Node> _playerRect;
};

class Escalator : public SpecialObstacle {
  // The belt runs on the track's steps.
  void Tick() override {
    _run += _speed * Time::Delta();
    if (!Time::StepsAt(kRaceSteps)) return HeldStill();
    _whiteLineImg->textureOffset.x += std::exchange(_run, 0.f);
  }

  FIELD(Ref<Image>, _whiteLineImg);
  FIELD(float, _speed);
  float _run = 0;
};

// Cover, in the shape of its picture. Where a rig is shown instead, the picture is left clear.
class Obstacles : public Component {
  void OnStart() override { Extended::UpdateSprite(_collider, _image->GetSprite()); }

  FIELD(Ref<Image>, _image);
  FIELD(Ref<PolygonCollider>, _collider);
};

class Bird : public Obstacles {
 public:
  // On the track's steps: 0 between them, and on a step what makes up for the time held.
  void Step(float scale) { _skeletalAnimator->SetTimeScale(_pace * scale); }

  void PlaySurprise() {
    if (std::exchange(_found, true)) return;
    _snoring->Hide();
    _pace = 0.5f;
    _skeletalAnimator->PlayActionAnim(false, [this] { FlyAway(); });
  }

 private:
  void FlyAway() {
    Play(_flySfx);
    _skeletalAnimator->PlayIdleAnim();
    _shadow->Hide();
    MoveAnchoredY(this, 1000, 0.5f).SetEase(Ease::InQuad).OnComplete([this] { Hide(); });
  }

  FIELD(Ref<SkeletalAnimator>, _skeletalAnimator);
  FIELD(Ref<Object>, _shadow);
  FIELD(Ref<Object>, _snoring);
  FIELD(Sound, _flySfx);
  float _pace = 1;
  bool _found = false;
};

class Tractor : public Obstacles {
 public:
  void PlayMoving() {
    if (std::exchange(_found, true)) return;
    Play(_driveSfx);
    MoveAnchoredX(this, _target, _movingDuration)
        .SetDelay(_delayDuration)
        .SetEase(_easeType)
        .OnStart([this] { _skeletalAnimator->PlayActionAnim(); })
        .OnComplete([this] { _skeletalAnimator->PlayIdleAnim(); });
  }

 private:
  FIELD(Ref<SkeletalAnimator>, _skeletalAnimator);
  FIELD(float, _target);
  FIELD(float, _delayDuration);
  FIELD(float, _movingDuration);
  FIELD(Ease, _easeType);
  FIELD(Sound, _driveSfx);
  bool _found = false;
};

}  // namespace quandrel::level043
