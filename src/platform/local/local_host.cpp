/*
 * Gives the local services a clock and a place to draw, both hung on one canvas object that is
 * made on first use. Root, on that same object, passes the app's pauses on as onAppPause.
 */
#include "platform/local/local_host.h"

#include "engine/content/template.h"
#include "engine/engine.h"
#include "platform/sdk/sdks.h"

namespace quandrel {
namespace {

Routine RunAfter(float seconds, Action callback) {
  co_await RealSeconds(seconds);
  callback();
}

}  // namespace

class LocalHost::Root : public Component {
 public:
  Ref<LocalHost> host;

 private:
  // Behind a full-screen advert the game stays in the background, whatever the window does.
  void OnAppPause(bool paused) override {
    if (host && !Engine::IsSuspended()) host->onAppPause.Raise(paused);
  }
};

LocalHost::~LocalHost() {
  if (_root) _root->DestroyObject();
}

Component& LocalHost::GetRoot() {
  if (_root) return *_root;
  const Ref<Object> object = Engine::Canvas().AddChild("localServices");
  object->SetAnchors({{0, 0}, {1, 1}});
  object->SetSorting({.layer = SortingLayer::System});
  // The countdown and close button of a full-screen advert live under this object while the engine
  // is suspended.
  object->SetRunsWhileSuspended(true);
  const Ref<Root> root = object->Add<Root>();
  root->host = this;
  _root = root;
  return *_root;
}

void LocalHost::Later(float seconds, Action callback) {
  // Only the host's own life is covered here. A callback that captures something shorter-lived
  // needs a WhileAlive of its own.
  GetRoot().StartTask(RunAfter(seconds, WhileAlive(this, std::move(callback))));
}

Ref<Object> LocalHost::Build(std::string_view contentPath) {
  return Template::Load(contentPath).Instantiate(GetRoot());
}

}  // namespace quandrel
