/*
 * Runs each advert as a sequence on the host's clock: a load answers after its delay, and a
 * full-screen show opens, suspends the engine and waits for the view's close event to resume it.
 * `_fullScreen` holds the one advert that is open and so also blocks a second. Failure flags are
 * read when a delay ends, not when the call is made.
 */
#include "platform/local/advert_agency.h"

#include "engine/engine.h"
#include "platform/device.h"

namespace quandrel {
namespace {

std::string_view FileOf(AdvertKind kind) {
  switch (kind) {
    case AdvertKind::Banner: return "adverts/banner.xml";
    case AdvertKind::Interstitial: return "adverts/interstitial.xml";
    case AdvertKind::Rewarded: return "adverts/rewarded.xml";
    case AdvertKind::AppOpen: return "adverts/app_open.xml";
    case AdvertKind::Mrec: return "adverts/medium_rectangle.xml";
    case AdvertKind::Native: break;
  }
  throw std::logic_error("the game lays out native adverts itself");
}

void Run(const Action& action) {
  if (action) action();
}

}  // namespace

void AdvertAgency::Load(AdvertKind kind, std::function<void(bool)> done) {
  _host.Later(Behaviour(kind).loadSeconds,
              [this, kind, done] { done(Device::IsReachable() && !Behaviour(kind).failToLoad); });
}

AdvertView::Source AdvertAgency::NextPromotion() {
  // The turn is taken now and kept, so a view gets the same turn on each redraw: the first source
  // holds 0, the second 1.
  return [promoter = _promoter, turn = _turn++] {
    return promoter ? promoter(turn) : Promotion{.headline = Device::Facts().appName};
  };
}

Ref<AdvertView> AdvertAgency::BuildHidden(AdvertKind kind) {
  const Ref<AdvertView> view = _host.Build(FileOf(kind))->Get<AdvertView>();
  view->Hide();
  view->Promote(NextPromotion());
  return view;
}

void AdvertAgency::ShowFullScreen(AdvertKind kind, ShowEvents events) {
  _host.Later(Behaviour(kind).showSeconds, [this, kind, events = std::move(events)] {
    if (!_fullScreen && !Behaviour(kind).failToShow) {
      Guarded([&] { Open(kind, events); });
      // Open sets `_fullScreen` first, so a null one here means that no view was built, and the
      // caller hears `failed`.
      if (_fullScreen) return Run(events.opened);
    }
    Run(events.failed);
  });
}

void AdvertAgency::Open(AdvertKind kind, const ShowEvents& events) {
  _fullScreen = BuildHidden(kind);
  _fullScreen->Show();
  _fullScreen->onClick.Add(&_host, [events] { Run(events.clicked); });
  _fullScreen->onClose.Add(&_host, [this, kind, events] { Close(kind, events); });
  // LocalHost::Root drops a pause notice that reaches it while the engine is suspended. So the
  // pause is announced before suspending, and Close resumes before it announces the end.
  Engine::NotifyPause(true);
  Engine::SetSuspended(true);
}

void AdvertAgency::Close(AdvertKind kind, const ShowEvents& events) {
  const Ref<AdvertView> view = std::exchange(_fullScreen, nullptr);
  const bool rewarded = view->HasEarnedReward();
  view->Hide();
  view->DestroyObject();
  Engine::SetSuspended(false);
  Engine::NotifyPause(false);

  // The game hears of a reward only now, since it could not act on one while suspended.
  const std::optional<float> lateBy = Behaviour(kind).lateRewardSeconds;
  // A delay of 0 still counts as late: the reward then comes on a later frame, after `closed`.
  if (rewarded && lateBy) _host.Later(*lateBy, [events] { Run(events.rewarded); });
  if (rewarded && !lateBy) Run(events.rewarded);
  Run(events.closed);
}

}  // namespace quandrel
