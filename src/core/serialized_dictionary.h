#pragma once

#include <map>

#include "engine/content/field.h"

namespace quandrel {

// A map that content gives as two lists: <prices keyData="apple pear" valueData="3 5"/>.
template <class Key, class Value>
struct SerializedDictionary : std::map<Key, Value> {
  void OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : *this) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }

  // A later key replaces an earlier one; what has no partner is left out.
  void OnAfterDeserialize() {
    this->clear();
    for (size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i)
      this->insert_or_assign(keyData[i], valueData[i]);
  }

  FIELD(std::vector<Key>, keyData);
  FIELD(std::vector<Value>, valueData);
};

}  // namespace quandrel
