#pragma once

#include <string>
#include <vector>

#include "engine/base/xml.h"
#include "engine/content/field.h"

namespace quandrel::fields {

// Sets the fields of one component or record from an element, and notes every problem.
class FieldBinder {
 public:
  FieldBinder(std::string_view owner, std::vector<Field> fields);

  // Each is false when the name is none of these fields'.
  bool TakeAttribute(const FieldSource& source, const XmlAttribute& attribute,
                     std::string& problems);
  bool TakeElement(const FieldSource& source, const XmlElement& element, std::string& problems);
  void BindTheRest(const FieldSource& source, SourceLine where, std::string& problems);

 private:
  Field* Claim(std::string_view name);

  std::string_view _owner;
  std::vector<Field> _fields;
  std::vector<bool> _given;
};

// A child element that belongs to a field, not to the scene, starts with a small letter.
bool IsFieldElement(const XmlElement& element);

// Adds a line to a report that ends up in a ContentError.
void Note(std::string& problems, std::string_view line);
void Note(std::string& problems, SourceLine where, std::string_view problem);

// Runs a step of loading and notes what goes wrong with it, as a problem with `what`.
template <class Step>
void Attempt(std::string& problems, SourceLine where, std::string_view what, Step step) {
  try {
    step();
  } catch (const ContentError& error) {
    Note(problems, error.what());
  } catch (const std::exception& error) {
    Note(problems, where, std::string(what) + ": " + error.what());
  }
}

}  // namespace quandrel::fields
