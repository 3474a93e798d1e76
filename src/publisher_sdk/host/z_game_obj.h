#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace quandrel::publisher {

class Sequence;

// The client's foothold in the scene, on an object that outlives every scene. It turns the engine's
// callbacks into HostEvents: one stop for each interruption, however many callbacks report it.
class ZGameObj : public Component {
 public:
  static ZGameObj& Instance();
  // Takes the object out of the scene, if it is there.
  static void Remove();
  // The last stop of the run. It also stores what came in since an earlier stop.
  static void Quit();

  template <class T>
  Ref<T> AddIfNotExist() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }

  // Advances the sequence now, and once a frame until it is done.
  void StartSequence(std::shared_ptr<publisher::Sequence> sequence);

 private:
  void Tick() override;
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { Quit(); }
};

// One component of its class, on the host object unless a scene brought one first.
template <class T>
class ZComponentSingleton : public Component {
 public:
  static T& Instance() {
    return *(_instance ? _instance : ZGameObj::Instance().AddIfNotExist<T>());
  }

 protected:
  void OnCreate() override {
    Scenes::Keep(*this);
    if (_instance) return DestroyComponent();
    _instance = static_cast<T*>(this);
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace quandrel::publisher
