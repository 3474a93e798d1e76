#pragma once

#include <memory>
#include <string>

#include "engine/base/per_engine.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace quandrel {

// A change of scene under way. It is read in the frame in which it was asked for and, unless it
// is held back, replaces the current scene at the start of the next.
struct SceneLoad {
  bool allowActivation = true;
  float progress = 0;  // 0.9 once read, 1 once active
  bool done = false;
  bool failed = false;  // with a logged error; the current scene stays if the file was unreadable
};

class Scenes : public PerEngine<Scenes> {
 public:
  // `name` is a file in content/scenes without its ending, or a content path that ends in ".xml".
  // A later load takes the place of one that has not been activated.
  static std::shared_ptr<SceneLoad> Load(std::string name);
  static const std::string& ActiveName() { return Current()._activeName; }
  static Ref<Object> ActiveRoot() { return Current()._activeRoot; }
  // Takes the object out of its scene, so that it lasts as long as the engine.
  static void Keep(Node& node);

  void ActivatePending();

 private:
  std::shared_ptr<SceneLoad> _pending;
  std::string _pendingName;
  Template _pendingScene;
  std::string _activeName;
  Ref<Object> _activeRoot;
};

class KeepAcrossScenes : public Component {
 protected:
  void OnCreate() override { Scenes::Keep(*this); }
};

}  // namespace quandrel
