/*
 * Reads a scene as soon as it is asked for and keeps it pending until ActivatePending swaps it in.
 * Both steps write to one shared SceneLoad, through which the caller follows the load or holds it
 * back.
 */
#include "engine/scene/scenes.h"

#include <utility>

#include "engine/base/content_error.h"
#include "engine/scene/world.h"

namespace quandrel {

REGISTER_COMPONENT(KeepAcrossScenes);

std::shared_ptr<SceneLoad> Scenes::Load(std::string name) {
  Scenes& scenes = Current();
  auto load = std::make_shared<SceneLoad>();
  try {
    scenes._pendingScene =
        Template::Load(name.ends_with(".xml") ? name : "scenes/" + name + ".xml");
  } catch (const ContentError& error) {
    LogFailure(error);
    // The throw came before the assignment, so an earlier load that is still pending stays intact.
    load->failed = load->done = true;
    return load;
  }
  load->progress = 0.9f;
  scenes._pendingName = std::move(name);
  scenes._pending = load;
  return load;
}

void Scenes::Keep(Node& node) { node.SetParent(World::Current().Canvas()); }

void Scenes::ActivatePending() {
  if (!_pending || !_pending->allowActivation) return;
  // Taken out of the members first, so that a Load made by code running during the swap stays
  // pending for the next call.
  const std::shared_ptr<SceneLoad> load = std::exchange(_pending, nullptr);
  const Template scene = std::exchange(_pendingScene, {});
  _activeName = _pendingName;

  // The old scene goes first, so that its single instances make room for the new ones.
  if (_activeRoot) _activeRoot->DestroyObject();
  World::Current().RunDestruction();
  try {
    _activeRoot = scene.InstantiateHidden(World::Current().Canvas());
    _activeRoot->SetSiblingIndex(0);
    _activeRoot->Show();
  } catch (const ContentError& error) {
    LogFailure(error);
    // The old scene is already gone here, and done is still set below, so success shows only in
    // failed.
    load->failed = true;
  }
  load->progress = 1;
  load->done = true;
}

}  // namespace quandrel
