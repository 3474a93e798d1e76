/*
 * Works out how wide a stroke must be for a silhouette to stand out evenly around a shape,
 * whatever scale the shape is drawn at.
 */
#include "bake/pictures/outline.h"

#include <fmt/core.h>

#include "bake/pictures/sheet.h"
#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

constexpr float kUsualWidth = 6;

// The root of the change in area, so "translate(5 5) scale(2 8)" gives 4. Mirroring is ignored,
// and an area of zero counts as 1 because SilhouettePaint divides by the scale.
float ScaleOf(std::string_view transform) {
  float area = 1;
  for (const std::string_view step : Split(transform, ')')) {
    const auto parts = Split(step, '(');
    const auto n = parts.size() == 2 ? ParseNumbers(parts[1]) : std::vector<float>();
    if (n.empty()) continue;
    if (parts[0].ends_with("scale")) area *= n.front() * n.back();
    if (parts[0].ends_with("matrix") && n.size() == 6) area *= n[0] * n[3] - n[1] * n[2];
  }
  return area == 0 ? 1 : std::sqrt(std::abs(area));
}

}  // namespace

void Pen::Enter(const XmlElement& element) {
  if (element.Find("fill")) _fills = element.Get("fill") != "none";
  if (element.Find("stroke")) _strokes = element.Get("stroke") != "none";
  _strokeWidth = ParseFloat(element.Get("stroke-width")).value_or(_strokeWidth);
  _scale *= ScaleOf(element.Get("transform"));
}

std::string Pen::SilhouettePaint(float width) const {
  const std::string ink = ToHex(kInk);
  // A stroke lies half inside the edge, hence twice the width. At scale 2, a stroke of 4 with an
  // outline of 6 becomes 10: 3 units more on each side, or 6 on the canvas.
  return fmt::format(R"( fill="{}" stroke="{}" stroke-width="{}")", _fills ? ink : "none",
                     _fills || _strokes ? ink : "none",
                     (_strokes ? _strokeWidth : 0) + 2 * width / _scale);
}

float OutlineWidthOf(const XmlElement& element, float otherwise) {
  if (!element.Find("data-outline")) return otherwise;
  return element.Get("data-outline").empty() ? kUsualWidth : *NumberOf(element, "data-outline");
}

bool IsLeftOutOfSilhouette(const XmlElement& element) {
  // Passing 1 tells a missing `data-outline` from an explicit 0.
  return ParseFloat(element.Get("opacity")).value_or(1) < 1 || element.Find("filter") ||
         element.Find("mask") || element.Find("clip-path") || OutlineWidthOf(element, 1) == 0;
}

}  // namespace quandrel::bake
