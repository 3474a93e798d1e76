#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace quandrel {

NAMED_ENUM(AppState, Background, Foreground);

// Any advert of this service. Letting go of one destroys it.
class PaidAd : public Tracked {
 public:
  Event<> onImpression, onClicked;
  // In millionths of a dollar, when that is known.
  Event<std::optional<int64_t>> onPaid;
};

// It can be shown once.
class FullScreenAd : public PaidAd {
 public:
  enum class Format { AppOpen, Interstitial, Rewarded };

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  Event<> onRewardEarned, onClosed, onShowFailed;
};

// A medium rectangle. It starts in the middle of the screen.
class MrecView : public PaidAd {
 public:
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Its top left corner, in density-independent pixels from that of the screen.
  virtual void SetPosition(int x, int y) = 0;
  virtual Vec2 SizeInPixels() const = 0;

  Event<> onLoaded;  // again at each refresh
  Event<const std::string&> onLoadFailed;
};

// The parts of an advert that the game lays out itself.
class NativeAd : public PaidAd {
 public:
  enum class Asset { Headline, CallToAction, Advertiser, Icon, AdChoices };

  virtual std::string Headline() const = 0;
  virtual std::string CallToAction() const = 0;
  virtual std::string Advertiser() const = 0;
  virtual Sprite Icon() const = 0;  // may be empty, as may the logo
  virtual Sprite AdChoicesLogo() const = 0;
  // Says which object shows an asset, so that its impression and its clicks count.
  virtual void Register(Asset asset, Node& object) = 0;
  // The object that holds the whole advert: a click anywhere on it is the advert's.
  virtual void RegisterView(Node& view) = 0;
};

// Serves app-open adverts, medium rectangles and native adverts.
class MobileAdsSdk {
 public:
  struct Settings {
    bool pauseAppInBackground = false;
    std::vector<std::string> testDevices;
  };
  struct Adapter {
    std::string name, state;
  };
  // An advert, or none and the reason.
  template <class Ad>
  using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

  virtual ~MobileAdsSdk() = default;

  virtual void Start(const Settings& settings,
                     std::function<void(const std::vector<Adapter>&)> started) = 0;
  // Pixels to a density-independent pixel.
  virtual float DeviceScale() const = 0;

  virtual void LoadFullScreen(FullScreenAd::Format format, const std::string& unitId,
                              Loaded<FullScreenAd> loaded) = 0;
  virtual void LoadNative(const std::string& unitId, Loaded<NativeAd> loaded) = 0;
  virtual std::unique_ptr<MrecView> CreateMrec(const std::string& unitId) = 0;

  Event<AppState> onAppStateChanged;  // before the start too
};

}  // namespace quandrel
