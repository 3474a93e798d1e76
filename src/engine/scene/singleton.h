#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// A component of which there is one. The first to be created wins; a later one destroys its object.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() { return static_cast<T*>(_instance.Pointer()); }

 protected:
  // An override calls this, and goes no further unless IsTheInstance().
  void OnCreate() override {
    if (_instance) {
      DestroyObject();
    } else {
      _instance = this;
    }
  }

  bool IsTheInstance() const { return _instance.Pointer() == this; }

 private:
  static inline Ref<Component> _instance;
};

}  // namespace quandrel
