#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/per_engine.h"
#include "engine/content/template.h"

namespace quandrel {

// The content path of a template, such as "levels/001/scene.xml".
using AssetReference = std::string;

// A load under way. A failure has been logged by the time it is done.
struct AssetLoad {
  float progress = 0;  // from 0 to 1
  bool done = false;
  bool failed = false;
};

// Loads content over the following frames, the same amount in each, so that a run is repeatable.
class AssetLoader : public PerEngine<AssetLoader> {
 public:
  using Handle = std::shared_ptr<const AssetLoad>;

  // A template is held from its load until it is released. Loading it again costs nothing.
  static Handle Load(const AssetReference& reference);
  // Empty unless it is held.
  static Template Get(const AssetReference& reference);
  static void Release(const AssetReference& reference);

  // A label names folders in content/labels.xml. Loading it reads their files, so that they come
  // from the system's cache when they are wanted. Dropping the handle releases it.
  static std::vector<std::string> Labels();
  static Handle LoadLabel(std::string_view label);

 private:
  struct Entry {
    std::shared_ptr<AssetLoad> load;
    Template loaded;
  };

  void Finish(const AssetReference& reference, AssetLoad& load);

  std::map<AssetReference, Entry> _entries;
};

}  // namespace quandrel
