/*
 * Turns a picture into SVG text by walking down its elements and copying in what they refer to.
 * Element takes its Context by value, so changes to dyes, pen or sheet reach what it draws but not
 * its siblings. Drawn writes the tag and goes down through Children or Use, and Follow moves the
 * walk to another element or sheet. References that must remain references go through Define,
 * which gathers their text in _definitionIds for Markup to put in front.
 */
#include "bake/pictures/flatten.h"

#include <fmt/core.h>

#include "bake/pictures/outline.h"
#include "engine/assets/sheet_names.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

// Counts references within references along one chain, not in the whole picture. The 25th step
// down is refused, which ends a picture that draws itself.
constexpr int kMaxNesting = 24;
// Each open dye costs a mask as large as the picture, which a backdrop cannot afford.
constexpr float kBackdropArea = 1000 * 1000;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

bool IsShape(const XmlElement& element) {
  return IsOneOf(element.tag, {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"});
}

// Drawn only through a reference, if at all.
bool IsDefinition(const XmlElement& element) {
  return IsOneOf(element.tag, {"defs", "style", "title", "desc", "linearGradient", "radialGradient",
                               "pattern", "clipPath", "mask", "filter", "marker", "symbol"});
}

// What an element inherits.
struct Context {
  const Sheet* sheet;
  DyeScope dyes;
  Pen pen;
  float silhouette = 0;  // the width of the outline being drawn, if one is
  int nesting = 0;
  bool inClipPath = false;
};

struct Target {
  const XmlElement& element;
  Context context;
};

class Flattener {
 public:
  Flattener(Library& library, bool isBackdrop) : _library(library), _isBackdrop(isBackdrop) {}

  std::string Markup(const XmlElement& picture, const Context& context) {
    // The drawing must come first, since making it is what fills _definitionIds.
    const std::string drawing = InOwnSheet({picture, context});
    std::string definitions;
    for (const auto& [definition, id] : _definitionIds) {
      // The id goes in right after the tag name. It is kept out of the stored text, as that text
      // tells whether two definitions are the same.
      const size_t afterTag = definition.find_first_of(" />");
      definitions += std::string(definition).insert(afterTag, fmt::format(R"( id="d{}")", id));
    }
    return "<defs>" + definitions + "</defs>" + drawing;
  }

 private:
  // Follows "#id" or "sheet/id".
  Target Follow(std::string_view reference, SourceLine where, Context context) {
    if (++context.nesting > kMaxNesting) {
      throw ContentError(where, fmt::format("'{}' draws itself", reference));
    }
    const bool isLocal = reference.starts_with('#');
    const Sheet* sheet =
        isLocal ? context.sheet : _library.Find(FolderOf(reference), *context.sheet);
    const XmlElement* element =
        sheet ? sheet->Find(isLocal ? reference.substr(1) : LastPart(reference)) : nullptr;
    if (!element) throw ContentError(where, fmt::format("there is no '{}' to draw", reference));
    if (sheet != context.sheet) {
      // From here on "#id" means an id in the other sheet, and that sheet's defaults replace those
      // of the place of use. In a backdrop its dyes are no longer left open, so they cost no
      // masks.
      context.sheet = sheet;
      context.dyes.defaults = sheet->DefaultDyes();
      if (_isBackdrop) context.dyes.palette = nullptr;
    }
    context.dyes.defaults = context.dyes.defaults.Merged(DefaultDyesIn(*element));
    return {*element, std::move(context)};
  }

  // An element as its own sheet shows it: with the root's paint, not that of the place of use.
  std::string InOwnSheet(Target target) {
    const XmlElement& root = target.context.sheet->Root();
    // The new pen keeps only the scale, which outline widths depend on. Its paint starts afresh,
    // to match the outer group below, which sets SVG's initial paint.
    Pen pen;
    pen.Zoom(target.context.pen.Scale());
    pen.Enter(root);
    target.context.pen = pen;
    return fmt::format(R"(<g fill="#000" stroke="none" stroke-width="1"><g{}>{}</g></g>)",
                       Attributes(root, target.context), Used(target));
  }

  // A picture's own transform only lays out its sheet.
  std::string Used(const Target& target) {
    if (!target.context.sheet->IsPicture(target.element) && target.element.tag != "symbol") {
      return Element(target.element, target.context);
    }
    // Changed on a copy, as the sheet's element may be drawn again. A symbol has to become a group
    // because SVG does not draw one where it stands.
    XmlElement group = target.element;
    group.tag = "g";
    std::erase_if(group.attributes, [](const auto& given) { return given.name == "transform"; });
    return Element(group, target.context);
  }

  // Copies in a gradient, a clip path or the like, and gives its new "#id".
  // A picture becomes a pattern that repeats its box.
  std::string Define(std::string_view reference, SourceLine where, Context context) {
    // A definition keeps its real paint while a silhouette is drawn. Both passes then give the
    // same text and share one id.
    context.silhouette = 0;
    const Target target = Follow(reference, where, std::move(context));
    std::string definition;
    if (target.context.sheet->IsPicture(target.element)) {
      const auto box = BoxOf(target.element);
      if (!box)
        throw ContentError(where, fmt::format("to repeat, '{}' needs a data-box", reference));
      // Tile and viewBox are the same box, so the art repeats at its own size: a box of 40 by 20
      // repeats every 40 units across and 20 down.
      definition = fmt::format(
          R"(<pattern patternUnits="userSpaceOnUse" x="{0}" y="{1}" width="{2}" height="{3}" )"
          R"(viewBox="{0} {1} {2} {3}">{4}</pattern>)",
          box->min.x, box->min.y, box->Width(), box->Height(), InOwnSheet(target));
    } else {
      definition = Element(target.element, target.context);
    }
    // Text seen before keeps its number, and new text takes the count so far, so no number is
    // given twice.
    return fmt::format("#d{}",
                       _definitionIds.emplace(definition, _definitionIds.size()).first->second);
  }

  static bool IsDropped(std::string_view name, const XmlElement& element, const Context& context) {
    if (IsOneOf(name, {"id", "dye", "xmlns"}) || name.starts_with("data-")) return true;
    if (name.find(':') != name.npos) return true;
    // These are written as a group, where the attributes below have no place. In a clip path a
    // `use` stays as it is, because SVG allows no group there, and its href becomes a definition.
    const bool becomesGroup =
        &element == &context.sheet->Root() || (element.tag == "use" && !context.inClipPath);
    if (becomesGroup && IsOneOf(name, {"href", "x", "y", "width", "height", "viewBox"}))
      return true;
    // For a shape, SilhouettePaint writes the paint instead, and XML forbids giving an attribute
    // twice. The clip goes too, as it would cut off the outline.
    return context.silhouette > 0 && IsOneOf(name, {"fill", "stroke", "stroke-width", "clip-path"});
  }

  std::string Attributes(const XmlElement& element, const Context& context) {
    std::string text;
    for (const XmlAttribute& attribute : element.attributes) {
      if (IsDropped(attribute.name, element, context)) continue;
      std::string value = context.dyes.Resolve(attribute);
      if (attribute.name == "href") {
        value = Define(value, attribute.where, context);
      } else if (value.starts_with("url(") && value.ends_with(')')) {
        value = "url(" + Define(value.substr(4, value.size() - 5), attribute.where, context) + ")";
      }
      text += fmt::format(R"( {}="{}")", attribute.name, value);
    }
    return text;
  }

  // Draws twice if `width` asks for an outline: the silhouette, then the thing itself.
  static std::string Outlined(float width, const Context& context, const auto& draw) {
    // Within a silhouette, outlines asked for further down are ignored, so the outermost one sets
    // the width.
    if (width <= 0 || context.silhouette > 0) return draw(context);
    Context behind = context;
    behind.silhouette = width;
    const std::string silhouette = draw(behind);
    return silhouette + draw(context);
  }

  std::string Element(const XmlElement& element, Context context) {
    const Dyes given = context.dyes.Enter(element);
    // A silhouette leaves out the paint, so it says nothing of which dyes there are.
    if (given.Empty() || context.silhouette > 0) return Drawn(element, context);
    DyeNames used;
    context.dyes.watchers.push_back(&used);
    std::string markup = Drawn(element, context);
    for (const Dyes::Dye& dye : given.All()) {
      if (!used.Has(dye.name)) element.Fail(used.Complaint(dye.name));
    }
    return markup;
  }

  std::string Drawn(const XmlElement& element, Context context) {
    if (IsOneOf(element.tag, {"text", "image"})) {
      element.Fail(fmt::format("a picture holds shapes only, no <{}>", element.tag));
    }
    // Comes before any outline is drawn, so that the silhouette knows the element's own fill,
    // stroke and scale.
    context.pen.Enter(element);
    context.inClipPath |= element.tag == "clipPath";
    const float outline = OutlineWidthOf(element, 0);
    if (IsShape(element)) {
      return Outlined(outline, context, [&](const Context& pass) {
        const auto paint = pass.silhouette > 0 ? pass.pen.SilhouettePaint(pass.silhouette) : "";
        return fmt::format("<{}{}{}/>", element.tag, Attributes(element, pass), paint);
      });
    }
    const bool isUse = element.tag == "use" && !context.inClipPath;
    // Written once around both passes, so a group's transform or opacity covers its outline and
    // its drawing together.
    const std::string attributes = Attributes(element, context);
    const std::string inside = Outlined(outline, context, [&](const Context& pass) {
      return isUse ? Use(element, pass) : Children(element, pass);
    });
    return fmt::format("<{0}{1}>{2}</{0}>", isUse ? "g" : element.tag, attributes, inside);
  }

  std::string Children(const XmlElement& element, const Context& context) {
    std::string text;
    for (const XmlElement& child : element.children) {
      // An icon's clip path is only its frame.
      const bool isFramed = context.dyes.icon && child.Find("clip-path");
      // A child that is left out takes all that it holds with it.
      const bool isLeftOut = context.silhouette > 0 && !isFramed && IsLeftOutOfSilhouette(child);
      if (!IsDefinition(child) && !isLeftOut) text += Element(child, context);
    }
    return text;
  }

  static std::string Placed(const XmlElement& use, Vec2 scale, const std::string& markup) {
    // The scale applies before the shift, so x and y are in units of the place of use: with x 10
    // and scale 2, a point at 5 lands on 20.
    return fmt::format(R"svg(<g transform="translate({} {}) scale({} {})">{}</g>)svg",
                       NumberOf(use, "x").value_or(0), NumberOf(use, "y").value_or(0), scale.x,
                       scale.y, markup);
  }

  // From `natural` to the width and height given; with one of them, the other follows.
  static Vec2 Stretch(const XmlElement& use, Vec2 natural) {
    // From a natural 200 by 100, width 50 alone gives 0.25 both ways, height 50 alone gives 0.5
    // both ways, and both together give 0.25 by 0.5. With neither, the scale is 1.
    const auto width = NumberOf(use, "width"), height = NumberOf(use, "height");
    const float x = width ? *width / natural.x : height ? *height / natural.y : 1;
    const Vec2 stretch{x, height ? *height / natural.y : x};
    if (stretch.x <= 0 || stretch.y <= 0) use.Fail("width and height must be above zero");
    return stretch;
  }

  std::string Use(const XmlElement& use, const Context& context) {
    const std::string& reference = use.Require("href");
    if (reference.starts_with(kIconPrefix)) return UseIcon(use, context);
    Target target = Follow(reference, use.where, context);
    Vec2 scale{1, 1};
    if (use.Find("width") || use.Find("height")) {
      const auto box = BoxOf(target.element);
      if (!box) use.Fail(fmt::format("'{}' has no data-box: size it with a transform", reference));
      scale = Stretch(use, box->Size());
      // The pen has a single scale, so an uneven stretch counts as the root of its area: 2 by 8
      // becomes 4. InOwnSheet reads this scale, so it must be set first.
      target.context.pen.Zoom(std::sqrt(scale.x * scale.y));
    }
    return Placed(use, scale, reference.starts_with('#') ? Used(target) : InOwnSheet(target));
  }

  std::string UseIcon(const XmlElement& use, Context context) {
    const Icon& icon = _library.Icons().Get(use.Get("href").substr(kIconPrefix.size()), use.where);
    // With width 75 the scale is 0.5 * 150 / 32, about 2.34, and the icon's 32 units then cover
    // 75.
    const Vec2 scale =
        Stretch(use, Vec2{1, 1} * Icon::kDefaultSize) * (Icon::kDefaultSize / Icon::kSide);
    // Among other shapes, an icon's `main` would be one dye too many.
    if (!context.sheet->Path().starts_with(kIconPrefix)) context.dyes.palette = nullptr;
    context.sheet = &icon.AsSheet();
    context.dyes.icon = &icon;
    context.pen.Zoom(std::sqrt(scale.x * scale.y));
    // The icon's side on the canvas. Its outline is 4% of that within limits: a side of 50 gives
    // 2.5, 100 gives 4 and 200 gives 6. Where `data-outline` is set, even to 0, Drawn has already
    // dealt with it.
    const float size = context.pen.Scale() * Icon::kSide;
    const float outline = use.Find("data-outline") ? 0 : std::clamp(size * 0.04f, 2.5f, 6.f);
    return Placed(use, scale, Outlined(outline, context, [&](const Context& pass) {
                    return InOwnSheet({*pass.sheet->Pictures().front(), pass});
                  }));
  }

  Library& _library;
  bool _isBackdrop;
  std::map<std::string, size_t> _definitionIds;
};

}  // namespace

std::string Flatten(Library& library, const Sheet& sheet, const XmlElement& picture,
                    const Palette& palette) {
  const Rect box = BoxOf(picture).value_or(Rect{});
  Context context{&sheet};
  context.dyes.defaults = sheet.DefaultDyes().Merged(DefaultDyesIn(picture));
  context.dyes.palette = &palette;
  // The area decides, not the longer side: 1200 by 900 is a backdrop, 2000 by 400 is not.
  return Flattener(library, box.Width() * box.Height() >= kBackdropArea).Markup(picture, context);
}

}  // namespace quandrel::bake
