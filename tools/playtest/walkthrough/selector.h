#pragma once

#include <map>

#include "engine/scene/object.h"

namespace quandrel::playtest {

// Turns the words of a walkthrough into objects and places. Everything here throws Failure.
class Selector {
 public:
  // "door", "shelf/jar", "shelf/*", "card[art=apple]", "$item/lid". Active objects come first.
  Refs<Object> All(std::string_view text) const;
  Object& One(std::string_view text) const;
  // In world units: an object's pivot, "door@0,120" from it in canvas units, or "@0,120" on the
  // stage.
  Vec2 Place(std::string_view text) const;

  void Bind(const std::string& variable, std::string text) { _texts[variable] = std::move(text); }
  void Bind(const std::string& variable, Ref<Object> object);
  // Replaces each "$word" that holds a text, and each "$item.art" and the like.
  std::string Fill(std::string_view text) const;

 private:
  std::map<std::string, std::string, std::less<>> _texts;
  std::map<std::string, Ref<Object>, std::less<>> _objects;
};

}  // namespace quandrel::playtest
