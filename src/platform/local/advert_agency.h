#pragma once

#include <array>

#include "platform/local/advert_view.h"
#include "platform/local/local_host.h"

namespace quandrel {

enum class AdvertKind { Banner, Interstitial, Rewarded, AppOpen, Mrec, Native };

// How one kind of advert behaves. Tests change this to make it fail or come late.
struct AdvertBehaviour {
  bool failToLoad = false;
  bool failToShow = false;
  float loadSeconds = 0;
  float showSeconds = 0;
  // How long after the close an earned reward is reported. Unset, it comes just before the close.
  std::optional<float> lateRewardSeconds;
  std::optional<int64_t> revenueMicros = 1500;
};

// Makes and shows the adverts of both local advert services.
class AdvertAgency {
 public:
  // Of these, either `failed` runs, or `opened` and later `closed` do. Any may be left out.
  struct ShowEvents {
    Action failed, opened, clicked, rewarded, closed;
  };

  AdvertAgency(LocalHost& host, Promoter promoter) : _host(host), _promoter(std::move(promoter)) {}

  AdvertBehaviour& Behaviour(AdvertKind kind) { return _behaviours[static_cast<size_t>(kind)]; }
  LocalHost& Host() { return _host; }

  // Fails while the device is offline.
  void Load(AdvertKind kind, std::function<void(bool loaded)> done);
  AdvertView::Source NextPromotion();
  // An advert that shares the screen with the game, hidden.
  Ref<AdvertView> BuildHidden(AdvertKind kind);
  // Sends the game to the background until the advert is closed. One at a time.
  void ShowFullScreen(AdvertKind kind, ShowEvents events);

 private:
  void Open(AdvertKind kind, const ShowEvents& events);
  void Close(AdvertKind kind, const ShowEvents& events);

  LocalHost& _host;
  Promoter _promoter;
  std::array<AdvertBehaviour, 6> _behaviours;
  Ref<AdvertView> _fullScreen;
  int _turn = 0;
};

}  // namespace quandrel
