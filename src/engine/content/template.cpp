/*
 * Makes object trees from content. Load and Parse both end in one expanded blueprint behind a
 * shared pointer, so copies of a Template share it and each instantiation reads it without parsing
 * again. SceneBuilder does the building; the functions here choose where names are looked for and
 * whether the result is shown.
 */
#include "engine/content/template.h"

#include "engine/base/files.h"
#include "engine/content/pieces.h"
#include "engine/content/scene_builder.h"

namespace quandrel {
namespace {

std::shared_ptr<const Blueprint> Prepare(const XmlElement& root, std::string_view contentPath) {
  return std::make_shared<Blueprint>(Blueprint{std::make_shared<XmlElement>(ExpandPieces(root)),
                                               std::string(FolderOf(contentPath))});
}

}  // namespace

Template Template::Load(std::string_view contentPath) {
  Template loaded;
  loaded._root = Prepare(LoadXml(contentPath), contentPath);
  return loaded;
}

Template Template::Parse(std::string_view xml, std::string_view contentPath) {
  Template parsed;
  parsed._root = Prepare(ParseXml(xml, contentPath), contentPath);
  return parsed;
}

Ref<Object> Template::InstantiateHidden(Ref<Node> parent) const {
  if (!_root) throw std::logic_error("an empty template was instantiated");
  return SceneBuilder(SceneBuilder::Names::Inside).Build(*_root, parent->GetObject());
}

Ref<Object> Template::Instantiate(Ref<Node> parent) const {
  const Ref<Object> root = InstantiateHidden(parent);
  // Only the exact text "false" keeps it inactive. This comes after the build, so the fields are
  // bound before the object is activated.
  root->SetActive(_root->element->Get("active") != "false");
  return root;
}

void ReadValue(const FieldSource& source, Template& value) { value = Template::Load(source.text); }

Ref<Object> CloneObject(const Node& original, Ref<Node> parent) {
  const std::shared_ptr<const Blueprint>& blueprint = original.GetObject().GetBlueprint();
  if (!blueprint) throw std::logic_error(original.Path() + " was not made from content");
  Object& clone =
      SceneBuilder(SceneBuilder::Names::Anywhere).Build(*blueprint, parent->GetObject());
  // The clone is shown even if its element says that active is "false".
  clone.Show();
  return clone;
}

}  // namespace quandrel
