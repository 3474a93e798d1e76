/*
 * Hands out copies from a free list used as a stack, cloning the pattern when the list yields
 * none, and hides them when they come back.
 */
#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace quandrel {

// Reuses copies of a pattern, which is a hidden object from content. Copies appear beside it.
template <class T>
class ObjectPool {
 public:
  static constexpr size_t kMostKept = 50;

  ObjectPool() = default;
  ObjectPool(Ref<T> pattern, int defaultCapacity, bool activeOnGet)
      : _pattern(pattern), _activeOnGet(activeOnGet) {
    _free.reserve(defaultCapacity);
  }

  Ref<T> Get() {
    Ref<T> item;
    // Entries whose object has been destroyed meanwhile read as empty, so they are popped and
    // passed over.
    for (; !item && !_free.empty(); _free.pop_back()) item = _free.back();
    if (!item) item = Clone(_pattern, _pattern->Parent());
    item->SetActive(_activeOnGet);
    return item;
  }

  void Release(Ref<T> item) {
    // A second Release of the same item is ignored, or two later Get calls would share it.
    if (!item || std::ranges::find(_free, item) != _free.end()) return;
    item->Hide();
    if (_free.size() < kMostKept) {
      _free.push_back(item);
    } else {
      item->DestroyObject();
    }
  }

  size_t CountInactive() const { return _free.size(); }

 private:
  Ref<T> _pattern;
  Refs<T> _free;
  bool _activeOnGet = true;
};

}  // namespace quandrel
