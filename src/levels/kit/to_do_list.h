#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace quandrel {

// The steps that are still to be done, in order, each with the key of its hint.
template <class Step>
class ToDoList {
 public:
  struct Entry {
    Step step;
    std::string hintKey;
  };

  ToDoList() = default;
  ToDoList(std::initializer_list<Entry> entries) : _entries(entries) {}

  const std::vector<Entry>& Entries() const { return _entries; }
  bool Empty() const { return _entries.empty(); }
  bool Contains(const Step& step) const {
    return std::ranges::find(_entries, step, &Entry::step) != _entries.end();
  }

  void Add(Step step, std::string hintKey) {
    _entries.push_back({std::move(step), std::move(hintKey)});
  }
  void TickOff(const Step& step) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.step == step; });
  }

  // Both give `whenDone` once nothing is left.
  std::string FirstHint(std::string whenDone = "") const {
    return Empty() ? whenDone : _entries.front().hintKey;
  }
  std::string RandomHint(std::string whenDone = "") const {
    return Empty() ? whenDone : Random::Pick(_entries).hintKey;
  }

 private:
  std::vector<Entry> _entries;
};

}  // namespace quandrel
