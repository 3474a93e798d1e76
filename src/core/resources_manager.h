#pragma once

#include <deque>

#include "engine/assets/asset_loader.h"
#include "engine/scene/singleton.h"

namespace quandrel {

// Loads level templates, and keeps only a few of them in memory.
class ResourcesManager : public Singleton<ResourcesManager> {
 public:
  // The load starts at once; `co_await` the result to wait for it. Errors are logged.
  RoutineHandle LoadLevel(const AssetReference& key);
  // The level after the current one, or the current one if it is the last.
  RoutineHandle PreloadLevel();
  // Empty while it is not loaded.
  static Template GetLevel(const AssetReference& key) { return AssetLoader::Get(key); }
  void CheckReleaseLevel();

 private:
  FIELD(int, _maxLevelCountToRelease, 5);
  FIELD(int, _levelCountToRelease, 3);

  std::deque<AssetReference> _loadedLevel;
};

}  // namespace quandrel
