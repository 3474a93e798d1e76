#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/sound/music.h"
#include "engine/assets/sprite.h"
#include "engine/base/enum.h"

namespace quandrel {

NAMED_ENUM(GameplayType, NONE = -1, FIND_OBJECT);

// A level's record in the catalogue: its level.xml.
struct LevelData {
  // Both take the level's content folder. Load throws ContentError.
  static LevelData Load(std::string_view folder);
  static std::string ThumbnailName(std::string_view folder);

  int ID = 0;
  std::string Title;
  int64_t Duration = 0;  // seconds
  bool HaveJumpScare = false;
  bool SpecialLevel = false;
  std::string ObjectiveLocalizeKey;
  GameplayType Type = GameplayType::NONE;
  Music music = Music::CREEPY;
  std::string LevelPref;   // the content path of its template
  Sprite ThumbnailSprite;  // empty until it has been baked

  // The square of the stage that the thumbnail shows, in canvas units.
  Rect thumbnailFrame = Rect::Around({0, 0}, {1080, 1080});
};

struct ListIntData {
  std::vector<int> Data;
};

// The records belong to the catalogue.
struct LevelListData {
  // Keeps the levels that the order names, in its sequence.
  void UpdateByLevelOrder(const ListIntData& levelOrder);
  // Null when the list lacks it.
  const LevelData* Find(int id) const;

  std::vector<const LevelData*> Data;
};

// Every level of a content folder: NNN/level.xml for each, and order.xml.
struct LevelCatalogue {
  // Throws ContentError, with every problem found.
  static LevelCatalogue Load(std::string_view folder = "levels");

  const LevelData* Find(int id) const;

  std::vector<LevelData> levels;
  ListIntData order;
  ListIntData hot;
};

}  // namespace quandrel
