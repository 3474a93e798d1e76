/*
 * Prepares a node for the player's pointer; a tag that is already set stays.
 */
#include "components/player_object.h"

#include "engine/render/touchpad.h"

namespace quandrel {
namespace {

void Tag(Node& node) {
  if (node.Tag().empty()) node.SetTag(std::string(kPlayerTag));
}

}  // namespace

void MakePlayerObject(Node& node) {
  Tag(node);
  if (node.Get<Graphic>()) return;
  if (!node.LocalRect().Empty()) {
    node.Add<Touchpad>();
    return;
  }
  for (const Ref<Graphic>& graphic : node.GetAllInChildren<Graphic>()) {
    // Only an unset value becomes true, so a graphic set to false stays unhittable.
    graphic->takesHits = graphic->takesHits.value_or(true);
    Tag(*graphic);
  }
}

}  // namespace quandrel
