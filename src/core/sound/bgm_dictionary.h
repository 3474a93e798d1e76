#pragma once

#include "core/sound/music.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace quandrel {

// The music table: which tune each mood has.
class BGMDictionarySO : public Component {
 public:
  // Empty for a mood that is not in the table.
  Sound ClipOf(Music mood) const;

 private:
  struct Entry {
    FIELD(Music, mood);
    FIELD(Sound, clip);
  };

  FIELD(std::vector<Entry>, _data);
};

}  // namespace quandrel
