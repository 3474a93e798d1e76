/*
 * Draws SVG markup with librsvg, through Cairo, into a Bitmap, and measures how far markup
 * reaches. Both paths go through Open, which wraps the markup in a whole document whose viewBox is
 * the wanted box, and both pass library errors to ThrowIf. The document is released by its
 * unique_ptr, but the Cairo objects are released by hand, so nothing may throw between their
 * creation and their destruction.
 */
#include "bake/pictures/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace quandrel::bake {
namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void ThrowIf(GError* error) {
  if (!error) return;
  // The exception copies the message, which would be gone once the error is freed.
  const std::runtime_error failure(error->message);
  g_error_free(error);
  throw failure;
}

Document Open(std::string_view markup, const Rect& box, int width, int height) {
  // Filters work in sRGB so that a blurred dye is still linear in the dye.
  const std::string text = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" width="{}" height="{}" )"
      R"(preserveAspectRatio="none" color-interpolation-filters="sRGB" )"
      R"(stroke-linejoin="round" stroke-linecap="round"><g id="all">{}</g></svg>)",
      box.min.x, box.min.y, box.Width(), box.Height(), width, height, markup);
  GError* error = nullptr;
  Document document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
      g_object_unref);
  ThrowIf(error);
  return document;
}

}  // namespace

Bitmap Rasterize(std::string_view markup, const Rect& box, int width, int height) {
  // librsvg cuts a pattern's translucent parts off at the page's size, so give a tile room.
  const int least = markup.find("<pattern") == markup.npos ? 0 : 1024;
  const int pageWidth = std::max(width, least), pageHeight = std::max(height, least);
  // The box grows by the same factor as the page, so the scale stays put: for a width of 256 and a
  // page of 1024 it becomes 4 times as wide. The wanted part is then the top left corner, and the
  // surface cuts off the rest.
  const Rect page{box.min, box.At({float(pageWidth) / width, float(pageHeight) / height})};
  const Document document = Open(markup, page, pageWidth, pageHeight);
  Bitmap bitmap(width, height);
  // Cairo draws straight into the bitmap's own memory, so the pixels must not move or be read
  // until the surface is destroyed.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* painter = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(pageWidth), double(pageHeight)};
  GError* error = nullptr;
  rsvg_handle_render_document(document.get(), painter, &viewport, &error);
  cairo_destroy(painter);
  cairo_surface_destroy(surface);
  ThrowIf(error);
  for (Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);  // Cairo puts blue first.
  return bitmap;
}

Rect LooseBounds(std::string_view markup) {
  constexpr int kSide = 1000;
  // One unit is one pixel here, so the measured rectangle is already in the units of the markup.
  const Document document = Open(markup, {{0, 0}, {kSide, kSide}}, kSide, kSide);
  const RsvgRectangle viewport{0, 0, kSide, kSide};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(document.get(), "#all", &viewport, &ink, nullptr, &error);
  ThrowIf(error);
  // A blur spreads beyond the geometry.
  const double margin = markup.find("<filter") == markup.npos ? 4 : 100;
  const auto corner = [](double x, double y) { return Vec2{float(x), float(y)}; };
  return {corner(ink.x - margin, ink.y - margin),
          corner(ink.x + ink.width + margin, ink.y + ink.height + margin)};
}

std::string RasterVersion() {
  return fmt::format("librsvg {}.{}.{}, cairo {}", rsvg_major_version, rsvg_minor_version,
                     rsvg_micro_version, cairo_version_string());
}

}  // namespace quandrel::bake
