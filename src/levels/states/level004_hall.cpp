// The ending, off the clock: knocks, she looks through the new peephole, the hall's light sinks and
// comes back, knocks again, and a ghost pops up in front of the lens.
#include "core/gameplay_manager.h"
#include "core/ui_extensions.h"
#include "levels/states/level004.h"

namespace quandrel::level004 {

// Eighteen seconds; the clock stops as it starts, so the ending can never time out.
Routine Level004::Hall() {
  GameplayManager::Instance()->StopCountdown();
  _dialog->Hide();
  const Vec2 atPeephole = -_peepholeInRoom * 5;

  Knock();
  co_await RealSeconds(2);
  StartRoutine(RoomTo(5, atPeephole));
  co_await RealSeconds(0.5f);
  _hallObj->SetAlpha(0);
  _hallObj->Show();
  co_await Fade(_hallObj, 1, 1).SetUnscaled();
  Dim(2, 0.55f, 1.4f, true);
  co_await RealSeconds(1.5f);
  Dim(2, 0.35f, 1, false);
  co_await RealSeconds(1);
  Dim(1, 0.2f, 0.75f, false);
  co_await RealSeconds(0.75f);
  KillTweens(_hallShadowImg);
  UIExtensions::SetImageColorAlpha(_hallShadowImg, 0);
  co_await Fade(_hallObj, 0, 1).SetUnscaled();
  StartRoutine(RoomTo(1, {}));
  co_await RealSeconds(0.5f);

  Knock();
  co_await RealSeconds(2);
  StartRoutine(RoomTo(5, atPeephole));
  co_await RealSeconds(0.5f);
  co_await Fade(_hallObj, 1, 1).SetUnscaled();
  Dim(2, 0.6f, 1, true);
  co_await RealSeconds(1);
  Dim(2, 0.4f, 1.4f, false);
  co_await RealSeconds(1.5f);

  KillTweens(_hallShadowImg);
  UIExtensions::SetImageColorAlpha(_hallShadowImg, 0);
  // The guest: a ghost come for the party, who scowls at the clean flat and then grins. The light
  // stays steady on him, so the face is seen.
  _ghostRect->Show();
  _ghostRect->SetAnimation("boo", false);
  co_await MoveAnchoredY(_ghostRect, _ghostRect->AnchoredPosition().y + 931, 0.2f).SetUnscaled();
  Play(_jumpScareSound);
  _ghostDialog->Show();
  SayUntilNext(_ghostDialog, "lv4_ghost_cobwebs");
  co_await RealSeconds(1.4f);
  // Then he grins and shakes out a cobweb of his own: the joke lands on a second line.
  _ghostRect->SetAnimation("happy");
  SayUntilNext(_ghostDialog, "lv4_ghost_own_web");
  _ghostWebImg->Show();
  ScaleTo(_ghostWebImg, 1, 0.25f).SetUnscaled();
  PunchRotation(_ghostWebImg, 18, 0.9f, 6).SetUnscaled();
  co_await RealSeconds(1.6f);
}

// Three knocks on the door, each a burst that stays a moment.
void Level004::Knock() {
  Play(_slamDoorSound);
  const Tween knocks = Sequence().SetUnscaled();
  for (const Ref<Object>& knock : _knockList) {
    knocks.Append(ScaleTo(knock, 1, 0.1f)).AppendInterval(0.1f);
  }
  const float gone = knocks.Duration() + 1.9f;
  for (const Ref<Object>& knock : _knockList) knocks.Insert(gone, ScaleTo(knock, 0, 0.2f));
}

// The hall light sinks and comes back, slowly: no flashes.
void Level004::Dim(int loops, float alpha, float seconds, bool withSound) {
  KillTweens(_hallShadowImg);
  if (withSound) Play(_electricSound);
  FadeGraphic(_hallShadowImg, alpha, seconds / (2 * loops))
      .SetEase(Ease::InOutSine)
      .SetLoops(2 * loops, LoopType::Yoyo)
      .SetUnscaled();
}

}  // namespace quandrel::level004
