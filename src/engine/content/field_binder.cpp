/*
 * Finds out which fields an object has and fills them from content. A FieldCollector that is open
 * while the object is constructed gathers what its FIELD initializers report, and FieldsOf picks
 * the object's own. A FieldBinder then matches them by name with attributes and child elements.
 * BindTheRest has to come last, since it gives defaults to the fields that nothing has claimed.
 * Problems are gathered as lines of text, so one load can report many.
 */
#include "engine/content/field_binder.h"

#include <cctype>
#include <utility>

#include "engine/scene/component.h"

namespace quandrel::fields {
namespace {

// The innermost open collector. Collectors nest like the scopes they live in, so they must close
// in reverse order.
thread_local FieldCollector* openCollector = nullptr;

std::string_view WithoutUnderscore(std::string_view name) {
  return name.starts_with('_') ? name.substr(1) : name;
}

std::string ContentName(std::string_view fieldName) {
  const std::string_view name = WithoutUnderscore(fieldName);
  return ToLower(name.substr(0, 1)).append(name.substr(1));
}

uintptr_t Address(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }

}  // namespace

FieldCollector::FieldCollector() : _outer(std::exchange(openCollector, this)) {}

FieldCollector::~FieldCollector() { openCollector = _outer; }

// With no collector open the report is dropped, and an object made by plain code just keeps its
// initial values.
void FieldCollector::Report(const Field& field) {
  if (openCollector) openCollector->_fields.push_back(field);
}

std::vector<Field> FieldCollector::FieldsOf(const void* owner, size_t size) const {
  std::vector<Field> own;
  uintptr_t next = Address(owner);
  // A field reports itself before its value is constructed, so the members of a record report
  // after the record and lie inside it. With a 24-byte record at offset 8, next becomes 32, and
  // its member at offset 16 is skipped.
  for (const Field& field : _fields) {
    if (Address(field.value) < next || Address(field.value) >= Address(owner) + size) continue;
    own.push_back(field);
    next = Address(field.value) + field.size;
  }
  return own;
}

FieldBinder::FieldBinder(std::string_view owner, std::vector<Field> fields)
    : _owner(owner), _fields(std::move(fields)), _given(_fields.size()) {}

Field* FieldBinder::Claim(std::string_view name) {
  // A dotted name picks one owner: "Door.speed" is claimed only by a binder for Door, as its field
  // speed or _speed.
  if (const size_t dot = name.find('.'); dot != name.npos) {
    if (name.substr(0, dot) != _owner) return nullptr;
    name.remove_prefix(dot + 1);
  }
  for (size_t i = 0; i < _fields.size(); ++i) {
    if (EqualIgnoringCase(WithoutUnderscore(_fields[i].name), name)) {
      // Marked before the value is read, so a value that fails is not bound by default as well and
      // reported twice.
      _given[i] = true;
      return &_fields[i];
    }
  }
  return nullptr;
}

bool FieldBinder::TakeAttribute(const FieldSource& source, const XmlAttribute& attribute,
                                std::string& problems) {
  const Field* field = Claim(attribute.name);
  if (!field) return false;
  Attempt(problems, attribute.where, attribute.name, [&] {
    if (!field->read) throw FieldError("it is written as a child element");
    field->read(source.WithText(attribute.value), field->value);
  });
  return true;
}

bool FieldBinder::TakeElement(const FieldSource& source, const XmlElement& element,
                              std::string& problems) {
  const Field* field = Claim(element.tag);
  if (!field) return false;
  Attempt(problems, element.where, element.tag, [&] {
    if (!field->readElement) throw FieldError("it is written as an attribute");
    field->readElement(source, element, field->value);
  });
  return true;
}

void FieldBinder::BindTheRest(const FieldSource& source, SourceLine where, std::string& problems) {
  for (size_t i = 0; i < _fields.size(); ++i) {
    if (_given[i]) continue;
    const Field& field = _fields[i];
    const std::string name = ContentName(field.name);
    Attempt(problems, where, fmt::format("{}.{}", _owner, name),
            [&] { field.bindByDefault(source.WithText(name), field.optional, field.value); });
  }
}

void BindRecord(const FieldSource& source, const XmlElement& element, std::vector<Field> fields) {
  FieldBinder binder(element.tag, std::move(fields));
  std::string problems;
  const auto noteUnknown = [&](SourceLine where, std::string_view name) {
    Note(problems, where, fmt::format("<{}> has no field '{}'", element.tag, name));
  };
  for (const XmlAttribute& attribute : element.attributes) {
    if (!binder.TakeAttribute(source, attribute, problems))
      noteUnknown(attribute.where, attribute.name);
  }
  for (const XmlElement& child : element.children) {
    if (!binder.TakeElement(source, child, problems)) noteUnknown(child.where, child.tag);
  }
  binder.BindTheRest(source, element.where, problems);
  if (!problems.empty()) throw ContentError(problems);
}

bool IsFieldElement(const XmlElement& element) {
  // The cast is needed because islower is undefined for a negative char.
  return std::islower(static_cast<unsigned char>(element.tag.front()));
}

void Note(std::string& problems, std::string_view line) {
  if (!problems.empty()) problems += '\n';
  problems += line;
}

void Note(std::string& problems, SourceLine where, std::string_view problem) {
  Note(problems, ContentError(where, problem).what());
}

}  // namespace quandrel::fields
