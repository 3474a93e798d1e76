/*
 * Expands a tree of elements that uses pieces into a plain tree. Expand walks the source, drops
 * what its conditions exclude, fills in parameters and writes results to an output list, since one
 * source element can yield none or many. When a tag names a piece, Use expands the piece's single
 * element with parameters taken from the use, then merges the use's other attributes and its
 * leftover children into the result.
 */
#include "engine/content/pieces.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/substitution.h"

namespace quandrel {
namespace {

using Elements = std::vector<XmlElement>;
using PieceTable = std::map<std::string, XmlElement, std::less<>>;

constexpr int kMaxElements = 100'000;

void AddPiece(const XmlElement& piece, PieceTable& table) {
  if (piece.tag != "Piece") piece.Fail("expected <Piece>");
  if (piece.children.size() != 1) piece.Fail("a piece holds exactly one element");
  // emplace keeps the first piece on a duplicate id, so the message can name the file that holds
  // it.
  const auto [entry, isNew] = table.emplace(piece.Require("id"), piece);
  if (!isNew) {
    piece.Fail(
        fmt::format("the piece '{}' is already in {}", entry->first, entry->second.where.file));
  }
}

// Loaded once for each content root and then kept, so later changes to the files are not seen. The
// table is stored only when complete: if a file fails to load, the next call tries again.
const PieceTable& SharedPieces() {
  static std::map<std::string, PieceTable> byContentRoot;
  if (!byContentRoot.contains(ContentRoot())) {
    PieceTable table;
    for (const std::string& path : ListContent("", ".pieces.xml")) {
      for (const XmlElement& piece : LoadXml(path).children) AddPiece(piece, table);
    }
    byContentRoot.emplace(ContentRoot(), std::move(table));
  }
  return byContentRoot.at(ContentRoot());
}

// What a use of a piece says beyond the parameters goes to the piece's root.
void Forward(const XmlAttribute& attribute, XmlElement& root) {
  const auto own = std::ranges::find(root.attributes, attribute.name, &XmlAttribute::name);
  if (own == root.attributes.end()) {
    root.attributes.push_back(attribute);
  } else if (attribute.name == "with") {
    // Component lists add up: with="A" on the root and with="B" on the use give "A B". Any other
    // attribute of the use replaces the root's.
    own->value += " " + attribute.value;
  } else {
    *own = attribute;
  }
}

class Expander {
 public:
  XmlElement ExpandRoot(const XmlElement& root) {
    // Local pieces are all entered before anything is expanded, so a piece can be used above its
    // definition.
    for (const XmlElement& child : root.children) {
      if (child.tag == "Piece") AddPiece(child, _localPieces);
    }
    return ExpandToOne(root, {});
  }

 private:
  // What the elements of one piece can refer to.
  struct Context {
    Parameters parameters;
    // Points at the child list of the use itself. Copies of a context share that list, so children
    // taken through one copy are gone for the others. Null outside a piece.
    Elements* givenChildren = nullptr;  // until a <Children/> takes them
  };

  XmlElement ExpandToOne(const XmlElement& element, const Context& context) {
    Elements result;
    Expand(element, context, result);
    // A root dropped by its condition comes to none, and a root <Repeat> with a count of 2 usually
    // comes to two; both fail here.
    if (result.size() != 1) element.Fail("this must come to exactly one element");
    return std::move(result.front());
  }

  void Expand(const XmlElement& source, const Context& context, Elements& out) {
    if (source.tag == "Piece" || !IsWanted(source, context)) return;
    Count(source);
    XmlElement element{.tag = source.tag, .text = source.text, .where = source.where};
    for (const XmlAttribute& attribute : source.attributes) {
      if (attribute.name == "if" || attribute.name == "unless") continue;
      element.attributes.push_back(Substitute(attribute, context.parameters));
    }
    // <Repeat> gets its children unexpanded, because they have to be expanded anew in each round
    // with that round's parameters.
    if (source.tag == "Repeat") return Repeat(element, source.children, context, out);
    if (source.tag == "Children") return PlaceChildren(source, context, out);

    // Children are expanded with the parameters of the place where they are written, before the
    // surrounding piece is entered. So a piece may be nested in another use of itself as a given
    // child without counting as including itself.
    for (const XmlElement& child : source.children) Expand(child, context, element.children);
    const XmlElement* piece = FindPiece(element.tag);
    out.push_back(piece ? Use(*piece, std::move(element)) : std::move(element));
  }

  void Count(const XmlElement& element) {
    if (++_elementCount > kMaxElements) element.Fail("the file expands to too many elements");
  }

  static bool IsWanted(const XmlElement& element, const Context& context) {
    const auto holds = [&](const XmlAttribute& condition) {
      const std::string value = Substitute(condition, context.parameters).value;
      // Only an empty value, "false" and "0" count as no; "False" or "0.0" would hold.
      return !value.empty() && value != "false" && value != "0";
    };
    const XmlAttribute *onlyIf = element.Find("if"), *unless = element.Find("unless");
    return (!onlyIf || holds(*onlyIf)) && (!unless || !holds(*unless));
  }

  static void PlaceChildren(const XmlElement& slot, const Context& context, Elements& out) {
    if (!context.givenChildren) slot.Fail("<Children/> belongs inside a piece");
    std::ranges::move(*context.givenChildren, std::back_inserter(out));
    // Moving leaves hollow elements behind. Clearing them makes a second <Children/>, or a later
    // round of a <Repeat>, place nothing.
    context.givenChildren->clear();
  }

  // The context is a copy, so the loop's parameters end with the loop and may hide outer ones of
  // the same name.
  void Repeat(const XmlElement& repeat, const Elements& body, Context context, Elements& out) {
    repeat.AllowOnly({"count", "each", "as"});
    const std::string name(repeat.Get("as", "i"));
    const std::vector<std::string_view> words = Words(repeat.Get("each"));
    const auto count =
        repeat.Find("each") ? static_cast<int>(words.size()) : ParseInt(repeat.Require("count"));
    if (!count) repeat.Fail("'count' is not a whole number");
    for (int i = 0; i < *count; ++i) {
      // Each round counts, so a huge count is stopped even when the body is empty.
      Count(repeat);
      // With each="a b" as="x", the rounds have i=0, x=a and i=1, x=b. With count="2" as="n", n is
      // 0 and then 1. If each is given without as, the word takes the name i and replaces the
      // index.
      context.parameters[words.empty() ? name : "i"] = {name, std::to_string(i), repeat.where};
      if (!words.empty()) context.parameters[name] = {name, std::string(words[i]), repeat.where};
      for (const XmlElement& child : body) Expand(child, context, out);
    }
  }

  const XmlElement* FindPiece(std::string_view id) const {
    // Local pieces come first, so they hide shared ones with the same id.
    for (const PieceTable* table : {&_localPieces, &SharedPieces()}) {
      if (const auto found = table->find(id); found != table->end()) return &found->second;
    }
    return nullptr;
  }

  static Parameters ParametersOf(const XmlElement& piece, const XmlElement& use) {
    Parameters parameters;
    for (const std::string_view needed : Words(piece.Get("needs"))) {
      use.Require(needed);
      parameters.emplace(needed, *use.Find(needed));
    }
    for (const XmlAttribute& fallback : piece.attributes) {
      if (fallback.name == "id" || fallback.name == "needs") continue;
      const XmlAttribute* given = use.Find(fallback.name);
      // A default can refer to the needed parameters and to attributes that stand before it on the
      // piece, since those are already in the table.
      parameters.emplace(fallback.name, given ? *given : Substitute(fallback, parameters));
    }
    return parameters;
  }

  XmlElement Use(const XmlElement& piece, XmlElement use) {
    // Compared by address, which works because the tables do not change during expansion.
    if (std::ranges::count(_piecesInUse, &piece)) {
      use.Fail(fmt::format("the piece '{}' includes itself", use.tag));
    }
    const Context context{ParametersOf(piece, use), &use.children};
    _piecesInUse.push_back(&piece);
    XmlElement root = ExpandToOne(piece.children.front(), context);
    _piecesInUse.pop_back();

    // Problems found later with the root then point to the use, not to the piece's definition.
    root.where = use.where;
    for (const XmlAttribute& attribute : use.attributes) {
      if (!context.parameters.contains(attribute.name)) Forward(attribute, root);
    }
    // Children that no <Children/> took are added at the end of the root; if they were taken, the
    // list is empty and this adds nothing.
    PlaceChildren(use, context, root.children);
    return root;
  }

  PieceTable _localPieces;
  std::vector<const XmlElement*> _piecesInUse;
  int _elementCount = 0;
};

}  // namespace

XmlElement ExpandPieces(const XmlElement& root) { return Expander().ExpandRoot(root); }

}  // namespace quandrel
