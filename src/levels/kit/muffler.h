// Muffler: a thing that she lets her wind out into, unheard under its noise, and what it looks
// like while and after she does. `Item` names the level's things, for its hints.
#pragma once

#include <string>

#include "components/draggable_object.h"
#include "engine/audio/sound.h"
#include "engine/content/field.h"

namespace quandrel {

template <class Item>
struct Muffler {
  FIELD(Item, type);
  FIELD(Ref<DraggableObject>, item);
  FIELD(std::string, step);
  FIELD(std::string, hint);
  FIELD(Ref<Object>, doing);
  FIELD(Ref<Object>, done);
  FIELD(Sound, noise);  // what covers her
};

}  // namespace quandrel
