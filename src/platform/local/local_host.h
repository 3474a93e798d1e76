#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// The stand-ins' foothold in the engine: a clock, and a place above the game to draw in. Both go on
// while the game is suspended. It needs an Engine only from its first use.
class LocalHost : public Tracked {
 public:
  ~LocalHost() override;

  // After that much real time, and never before the next frame.
  void Later(float seconds, Action callback);
  // Builds a content file on top of the game.
  Ref<Object> Build(std::string_view contentPath);

  Event<bool> onAppPause;

 private:
  class Root;

  Component& GetRoot();

  Ref<Component> _root;
};

}  // namespace quandrel
