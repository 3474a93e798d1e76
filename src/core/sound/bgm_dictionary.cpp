/*
 * Searches the table from the top, so of two entries for one mood the first counts.
 */
#include "core/sound/bgm_dictionary.h"

#include <algorithm>

namespace quandrel {

REGISTER_COMPONENT(BGMDictionarySO);

Sound BGMDictionarySO::ClipOf(Music mood) const {
  const auto entry = std::ranges::find(_data, mood, &Entry::mood);
  return entry == _data.end() ? Sound() : entry->clip;
}

}  // namespace quandrel
