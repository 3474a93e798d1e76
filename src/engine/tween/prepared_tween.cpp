/*
 * Builds a tween from fields set in content and keeps one handle to it. Play and Restart make the
 * tween if there is none alive, while Pause, Rewind and Kill leave an empty handle as it is.
 */
#include "engine/tween/prepared_tween.h"

namespace quandrel {

REGISTER_COMPONENT(PreparedTween);

void PreparedTween::OnLoaded() {
  if (_tween == TweenKind::Path && _path.empty()) throw FieldError("a Path tween needs 'path'");
}

void PreparedTween::OnCreate() {
  if (_autoPlay) Play();
}

// A tween that has completed stays at its end here, and needs Restart to run again.
void PreparedTween::Play() { GetTween().Play(); }
void PreparedTween::Pause() { _running.Pause(); }
void PreparedTween::Restart() { GetTween().Restart(); }
void PreparedTween::Rewind() { _running.Rewind(); }
void PreparedTween::Kill() { _running.Kill(); }

Tween PreparedTween::GetTween() {
  if (_running.IsActive()) return _running;
  // Keep lets the handle outlive completion, so that a later Restart uses the same tween and start
  // values. After a Kill the next call makes a new one.
  _running = Make().SetDelay(_delay).SetLoops(_loops, _loopType).Keep().Pause();
  _running.OnComplete([this] { OnComplete.Raise(); });
  if (_ease) _running.SetEase(*_ease);
  if (_unscaled) _running.SetUnscaled();
  // Comes last because it reads both ends and moves the object at once, so the relative flag from
  // Make must already be set.
  if (_from) _running.From();
  return _running;
}

Tween PreparedTween::Make() {
  switch (_tween) {
    case TweenKind::Move: return MoveAnchored(this, _to, _duration);
    case TweenKind::MoveBy: return MoveAnchored(this, _to, _duration).SetRelative();
    case TweenKind::Rotate: return RotateLocal(this, _to.x, _duration);
    case TweenKind::Spin: return Spin(this, _to.x, _duration);
    case TweenKind::Scale: return ScaleTo(this, _to, _duration);
    case TweenKind::Fade: return Fade(this, _to.x, _duration);
    case TweenKind::Path: return FollowLocalPath(this, _path, _duration, PathShape::Smooth);
    case TweenKind::PunchPosition: return PunchPosition(this, _to, _duration);
    case TweenKind::PunchScale: return PunchScale(this, _to, _duration);
    case TweenKind::PunchRotation: return PunchRotation(this, _to.x, _duration);
    case TweenKind::ShakePosition: return ShakePosition(this, _duration, _to);
    case TweenKind::ShakeRotation: return ShakeRotation(this, _duration, _to.x);
  }
  return {};
}

}  // namespace quandrel
