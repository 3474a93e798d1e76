#pragma once

#include "engine/base/files.h"
#include "engine/content/template.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace quandrel {

// Data of which there is one, in a content file of its own rather than in a scene. On first use it
// is built from the first file whose name ends in T::kContentSuffix; with no such file it is none.
template <class T>
class SingletonScriptableObject : public Component {
 public:
  static Ref<T> Instance() {
    static Ref<T> instance;
    if (instance) return instance;
    const std::vector<std::string> files = ListContent("", T::kContentSuffix);
    if (!files.empty())
      instance = Template::Load(files.front()).InstantiateHidden(Engine::Canvas())->Get<T>();
    return instance;
  }
};

}  // namespace quandrel
