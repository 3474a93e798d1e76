/*
 * Turns CSS classes and style attributes into plain attributes, so that later code need not know
 * CSS. ResolveStyles collects the rules of the tree's own <style> elements, puts them after the
 * shared rules, and has ApplyRules write them onto each element from the root down. Order carries
 * the priority: AddDeclarations never replaces a value, so the stronger source must be added
 * first.
 */
#include "bake/pictures/styles.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

bool Defines(const StyleRules& rules, std::string_view name) {
  return std::ranges::count(rules, name, &StyleRules::value_type::first) > 0;
}

void CollectRules(const XmlElement& element, StyleRules& rules) {
  for (const XmlElement& child : element.children) CollectRules(child, rules);
  if (element.tag != "style") return;
  const StyleRules own = ParseStyleRules(element.text, element.where);
  rules.insert(rules.end(), own.begin(), own.end());
}

// Adds each "name: value" that the element does not already have.
void AddDeclarations(XmlElement& element, std::string_view declarations) {
  for (const std::string_view declaration : Split(declarations, ';')) {
    const size_t colon = declaration.find(':');
    if (colon == declaration.npos) continue;
    const std::string name(Trim(declaration.substr(0, colon)));
    if (element.Find(name)) continue;
    const std::string value(Trim(declaration.substr(colon + 1)));
    element.attributes.push_back({name, value, element.where});
  }
}

void ApplyRules(XmlElement& element, const StyleRules& rules) {
  // Copied before the attributes are erased; `classes` below refers to the text in `classList`.
  const std::string style(element.Get("style")), classList(element.Get("class"));
  std::erase_if(element.attributes, [](const XmlAttribute& attribute) {
    return attribute.name == "style" || attribute.name == "class";
  });
  for (XmlAttribute& attribute : element.attributes) {
    if (attribute.name == "xlink:href") attribute.name = "href";
  }
  // Added before the class rules, so that an element's own style beats its classes.
  AddDeclarations(element, style);
  const auto classes = Words(classList);
  for (const std::string_view name : classes) {
    if (!Defines(rules, name)) {
      element.Fail(fmt::format("there is no class '{}'", name));
    }
  }
  // Goes backwards so that the last rule wins: with ".a{fill:red}" before ".b{fill:blue}", an
  // element of both classes turns blue, in whatever order it names them.
  for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
    if (std::ranges::count(classes, rule->first) > 0) AddDeclarations(element, rule->second);
  }
  for (XmlElement& child : element.children) ApplyRules(child, rules);
}

}  // namespace

StyleRules ParseStyleRules(std::string css, SourceLine where) {
  for (size_t at; (at = css.find("/*")) != css.npos;) {
    // For an unclosed comment the count runs past the end, and erase cuts it to what is left.
    css.erase(at, std::min(css.find("*/", at), css.size()) + 2 - at);
  }
  StyleRules rules;
  for (const std::string_view rule : Split(css, '}')) {
    if (rule.empty()) continue;
    const auto parts = Split(rule, '{');
    // ".a,.b{fill:red}" gives two entries with the same declarations. Selectors such as "rect" or
    // ".a .b" throw.
    for (const std::string_view selector : Split(parts[0], ',')) {
      if (parts.size() != 2 || !selector.starts_with('.') || Words(selector).size() != 1) {
        throw ContentError(where, fmt::format("'{}': a rule must name a single class", selector));
      }
      rules.emplace_back(selector.substr(1), parts[1]);
    }
  }
  return rules;
}

void ResolveStyles(XmlElement& root, StyleRules rules) {
  StyleRules own;
  CollectRules(root, own);
  // A class defined by the sheet replaces the shared one whole: if only the shared rule sets a
  // stroke, that stroke is gone.
  std::erase_if(rules, [&](const auto& shared) { return Defines(own, shared.first); });
  rules.insert(rules.end(), own.begin(), own.end());
  ApplyRules(root, rules);
}

}  // namespace quandrel::bake
