/*
 * Builds a tree of objects from a blueprint in separate passes. CreateObject makes all objects and
 * components first, then Bind sets the fields, so a field can refer to an object that comes later
 * in the file. OnLoaded runs last, and only if no problem was noted, so components can count on a
 * fully bound tree. On any problem the whole tree is destroyed and one ContentError carries the
 * full report.
 */
#include "engine/content/scene_builder.h"

#include "engine/content/object_attributes.h"

namespace quandrel {

using fields::Attempt;
using fields::Note;

Object& SceneBuilder::Build(const Blueprint& blueprint, Object& parent) {
  Object& root = *parent.AddChild("");
  root.Hide();
  CreateObject(blueprint, root);

  // With Names::Inside, lookups stop at the new root; otherwise they may go on into the objects
  // around it.
  const Object* scope = _names == Names::Inside ? &root : nullptr;
  for (Built& built : _built) Bind(built, {"", *built.object, scope, blueprint.folder});
  if (_problems.empty()) {
    for (const Built& built : _built) {
      // Indexed, because a component may add the companions that it needs.
      for (size_t i = 0; i < built.object->Components().size(); ++i) {
        Attempt(_problems, built.element->where, built.element->tag,
                [&] { built.object->Components()[i]->OnLoaded(); });
      }
    }
  }
  if (!_problems.empty()) {
    root.DestroyObject();
    throw ContentError(_problems);
  }
  return root;
}

void SceneBuilder::CreateObject(const Blueprint& blueprint, Object& object) {
  const XmlElement& element = *blueprint.element;
  // Has to be read before this object is added to _built below.
  const bool isRoot = _built.empty();
  object.SetBlueprint(std::make_shared<Blueprint>(blueprint));
  // Set before the attributes, so that an anchor written on the scene still wins.
  if (element.tag == "Scene") object.SetAnchors({{0, 0}, {1, 1}});
  for (const XmlAttribute& attribute : element.attributes) {
    // The root is shown by whoever asked for it, once it is complete.
    if (isRoot && attribute.name == "active") continue;
    Attempt(_problems, attribute.where, attribute.name,
            [&] { ApplyObjectAttribute(attribute.name, {attribute.value, object}); });
  }

  Built& built = _built.emplace_back(Built{&object, &element});
  if (element.tag != "Object" && element.tag != "Scene") CreateComponent(element.tag, built);
  for (const std::string_view typeName : Words(element.Get("with")))
    CreateComponent(typeName, built);

  for (const XmlElement& child : element.children) {
    if (fields::IsFieldElement(child)) continue;
    CreateObject({{blueprint.element, &child}, blueprint.folder}, *object.AddChild(""));
  }
}

void SceneBuilder::CreateComponent(std::string_view typeName, Built& built) {
  const ComponentType* type = ComponentType::Find(typeName);
  if (!type) {
    Note(_problems, built.element->where,
         fmt::format("'{}' is neither a component nor a piece", typeName));
    return;
  }
  // Must be open before make runs, since fields report themselves during construction.
  const fields::FieldCollector collector;
  Component& component = built.object->Attach(std::unique_ptr<Component>(type->make()));
  // The cast to void* gives the start of the complete object, from which type->size is measured.
  // The Component base may lie elsewhere in it.
  built.binders.emplace_back(type->name,
                             collector.FieldsOf(dynamic_cast<void*>(&component), type->size));
}

// An attribute goes to every component that has a field of its name.
void SceneBuilder::Bind(Built& built, const FieldSource& source) {
  const XmlElement& element = *built.element;
  const auto noteUnknown = [&](SourceLine where, std::string_view name) {
    Note(_problems, where, fmt::format("<{}> has no attribute '{}'", element.tag, name));
  };
  for (const XmlAttribute& attribute : element.attributes) {
    if (attribute.name == "with" || IsObjectAttribute(attribute.name)) continue;
    bool taken = false;
    // The |= does not stop at the first taker, so each binder is offered the attribute: one
    // speed="5" sets the speed of two components.
    for (auto& binder : built.binders) taken |= binder.TakeAttribute(source, attribute, _problems);
    if (!taken) noteUnknown(attribute.where, attribute.name);
  }
  for (const XmlElement& child : element.children) {
    if (!fields::IsFieldElement(child)) continue;
    bool taken = false;
    for (auto& binder : built.binders) taken |= binder.TakeElement(source, child, _problems);
    if (!taken) noteUnknown(child.where, child.tag);
  }
  if (!Trim(element.text).empty()) Note(_problems, element.where, "stray text inside the element");
  // Comes after the attributes and child elements, when it is settled which fields were given.
  for (auto& binder : built.binders) binder.BindTheRest(source, element.where, _problems);
}

}  // namespace quandrel
