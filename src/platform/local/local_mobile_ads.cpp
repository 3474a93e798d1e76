/*
 * Plays a mobile advert service on the agency, with each full-screen, rectangle or native advert
 * as an object of its own. An impression is counted when a full-screen advert opens, a rectangle's
 * promotion is first visible, or a native advert is first registered. The agency's clock may
 * outlast an advert, so scheduled callbacks that touch one are wrapped in WhileAlive.
 */
#include "platform/local/local_mobile_ads.h"

#include "engine/input/pointer.h"
#include "engine/screen.h"
#include "platform/device.h"
#include "platform/sdk/sdks.h"

namespace quandrel {
namespace {

constexpr const char* kNoFill = "no advert is available";
constexpr Vec2 kMrecCanvasSize{600, 500};
constexpr float kMrecRefreshSeconds = 30;

// A dp is a 160th of an inch, so a 320 dpi screen has 2 pixels to each.
float PixelsPerDp() { return Device::Facts().dpi / 160; }

// Raises the impression and then its payment, on a later frame. The amount is read now, so a
// change made before that frame does not affect it. An unset amount still raises onPaid, with no
// value.
void CountImpression(AdvertAgency& agency, PaidAd& ad, AdvertKind kind) {
  agency.Host().Later(0, WhileAlive(&ad, [&ad, micros = agency.Behaviour(kind).revenueMicros] {
                        ad.onImpression.Raise();
                        ad.onPaid.Raise(micros);
                      }));
}

class LocalFullScreenAd : public FullScreenAd {
 public:
  LocalFullScreenAd(AdvertAgency& agency, AdvertKind kind) : _agency(agency), _kind(kind) {}

  // Each loaded advert is good for one Show, and a further Show ends in onShowFailed. Even a show
  // that fails uses it up.
  bool CanShow() const override { return !_used; }

  void Show() override {
    // The events passed in are members of this advert, so the reference is good for as long as
    // WhileAlive lets the callback run.
    const auto raise = [this](Event<>& event) {
      return WhileAlive(this, [&event] { event.Raise(); });
    };
    if (std::exchange(_used, true)) return _agency.Host().Later(0, raise(onShowFailed));
    _agency.ShowFullScreen(
        _kind, {.failed = raise(onShowFailed),
                .opened = WhileAlive(this, [this] { CountImpression(_agency, *this, _kind); }),
                .clicked = raise(onClicked),
                .rewarded = raise(onRewardEarned),
                .closed = raise(onClosed)});
  }

 private:
  AdvertAgency& _agency;
  AdvertKind _kind;
  bool _used = false;
};

class LocalMrecView : public MrecView {
 public:
  explicit LocalMrecView(AdvertAgency& agency) : _agency(agency) {}
  ~LocalMrecView() override {
    // The view hangs under the host's root, so it would stay on screen if it were not destroyed
    // here.
    if (_view) _view->DestroyObject();
  }

  void Load() override {
    _agency.Load(AdvertKind::Mrec, WhileAlive(this, [this](bool loaded) {
                   loaded ? OnLoaded() : onLoadFailed.Raise(kNoFill);
                 }));
  }

  void Show() override { SetHidden(false); }
  void Hide() override { SetHidden(true); }

  // Takes the top left corner in dp, while the view is placed by its centre. At 320 dpi and one
  // pixel per canvas unit, (10, 20) is a corner at pixel (20, 40) and a centre at (320, 290).
  void SetPosition(int x, int y) override {
    const Vec2 corner = Vec2{static_cast<float>(x), static_cast<float>(y)} * PixelsPerDp();
    const Vec2 center = corner + SizeInPixels() / 2;
    // ToWorld is given y from the bottom: on a screen 2000 pixels high, 290 becomes 1710. The
    // result is kept, so a position set before the first load is applied once the view exists.
    _position = WorldToCanvas(Screen::ToWorld({center.x, Screen::Size().y - center.y}));
    Update();
  }

  Vec2 SizeInPixels() const override { return kMrecCanvasSize * Screen::PixelsPerCanvasUnit(); }

 private:
  void OnLoaded() {
    // A refresh changes only the promotion, so the view keeps its place and its click listener is
    // not added twice.
    if (_view) {
      _view->Promote(_agency.NextPromotion());
    } else {
      _view = _agency.BuildHidden(AdvertKind::Mrec);
      _view->onClick.Add(this, [this] { onClicked.Raise(); });
    }
    _paid = false;
    // Raised before Update, so a listener that hides the rectangle here keeps the new promotion
    // from being shown and counted.
    onLoaded.Raise();
    Update();
  }

  void SetHidden(bool hidden) {
    _hidden = hidden;
    Update();
  }

  void Update() {
    if (!_view) return;
    _view->SetLocalPosition(_position);
    _view->SetActive(!_hidden && !_agency.Behaviour(AdvertKind::Mrec).failToShow);
    // `_paid` guards both the impression and the refresh timer, so each promotion starts one of
    // each, the first time it is visible. A rectangle that stays hidden starts neither.
    if (!_view->IsActiveSelf() || std::exchange(_paid, true)) return;
    CountImpression(_agency, *this, AdvertKind::Mrec);
    _agency.Host().Later(kMrecRefreshSeconds, WhileAlive(this, [this] { Load(); }));
  }

  AdvertAgency& _agency;
  Ref<AdvertView> _view;
  Vec2 _position;
  // Not hidden at first, so a rectangle appears as soon as it loads unless Hide was called.
  bool _hidden = false;
  bool _paid = false;
};

class LocalNativeAd;

// Put on each object that shows part of a native advert, for whichever advert it now shows.
class NativeAdLink : public Component, public PressHandler {
 public:
  Ref<LocalNativeAd> ad;

 private:
  void OnPointerClick(const PointerEvent&) override;
};

class LocalNativeAd : public NativeAd {
 public:
  explicit LocalNativeAd(AdvertAgency& agency)
      : _agency(agency), _promotion(agency.NextPromotion()) {}

  std::string Headline() const override { return _promotion().headline; }
  std::string CallToAction() const override { return _promotion().callToAction; }
  std::string Advertiser() const override { return Device::Facts().appName; }
  Sprite Icon() const override {
    const Sprite picture = _promotion().picture;
    return picture ? picture : Sprite::Find("adverts/mascotIcon");
  }
  Sprite AdChoicesLogo() const override { return Sprite::Find("adverts/adChoices"); }

  void Register(Asset, Node& object) override {
    Link(object);
    // An advert may register several objects; the first one counts the impression. RegisterView
    // adds a click target and counts nothing.
    if (!std::exchange(_paid, true)) CountImpression(_agency, *this, AdvertKind::Native);
  }
  void RegisterView(Node& view) override { Link(view); }

  // As an advertiser's would, it leads to the advertised game's page in the store.
  void Click() {
    onClicked.Raise();
    Device::OpenUrl("market://details?id=" + Device::AppIdentifier());
  }

 private:
  void Link(Node& object) {
    // An object that showed an earlier advert keeps its link, now pointed at this one, so a click
    // is not handled twice.
    const Ref<NativeAdLink> link = object.Get<NativeAdLink>();
    (link ? link : object.Add<NativeAdLink>())->ad = this;
  }

  AdvertAgency& _agency;
  // Asked anew by each getter but bound to one turn, so the headline, call and icon come from the
  // same turn of the promoter.
  AdvertView::Source _promotion;
  bool _paid = false;
};

void NativeAdLink::OnPointerClick(const PointerEvent&) {
  // The scene object may outlast the advert, and a click then does nothing.
  if (ad) ad->Click();
}

AdvertKind KindOf(FullScreenAd::Format format) {
  if (format == FullScreenAd::Format::AppOpen) return AdvertKind::AppOpen;
  if (format == FullScreenAd::Format::Rewarded) return AdvertKind::Rewarded;
  return AdvertKind::Interstitial;
}

}  // namespace

LocalMobileAds::LocalMobileAds(AdvertAgency& agency) : _agency(agency) {
  LocalHost& host = agency.Host();
  host.onAppPause.Add(&host, [this, &host](bool paused) {
    // The state is fixed here, so the delayed event tells what this notice said, whatever has
    // happened since.
    const AppState state = paused ? AppState::Background : AppState::Foreground;
    host.Later(0, [this, state] { onAppStateChanged.Raise(state); });
  });
}

void LocalMobileAds::Start(const Settings&,
                           std::function<void(const std::vector<Adapter>&)> started) {
  _agency.Host().Later(0, [started] { started({{"house", "Ready"}}); });
}

float LocalMobileAds::DeviceScale() const { return PixelsPerDp(); }

void LocalMobileAds::LoadFullScreen(FullScreenAd::Format format, const std::string& /*unitId*/,
                                    Loaded<FullScreenAd> loaded) {
  const AdvertKind kind = KindOf(format);
  _agency.Load(kind, [this, kind, loaded](bool filled) {
    filled ? loaded(std::make_shared<LocalFullScreenAd>(_agency, kind), "") : loaded({}, kNoFill);
  });
}

void LocalMobileAds::LoadNative(const std::string& /*unitId*/, Loaded<NativeAd> loaded) {
  _agency.Load(AdvertKind::Native, [this, loaded](bool filled) {
    filled ? loaded(std::make_shared<LocalNativeAd>(_agency), "") : loaded({}, kNoFill);
  });
}

std::unique_ptr<MrecView> LocalMobileAds::CreateMrec(const std::string& /*unitId*/) {
  return std::make_unique<LocalMrecView>(_agency);
}

}  // namespace quandrel
