/*
 * Renders pictures or icons, or takes ready bitmaps, and puts them as captioned cells on one page.
 * Each public function fills a list of cells and hands it to Compose, which lays them out, paints
 * the bitmaps and then draws the captions and origin dots as a single SVG layer on top. LayOut has
 * to run before any drawing, because it sets the position of each cell and the size of the page.
 * Positions on the page run down from the top, while an origin is a fraction that runs up from the
 * foot of its bitmap.
 */
#include "bake/pictures/preview.h"

#include <fmt/format.h>

#include "bake/parallel.h"
#include "bake/pictures/picture.h"
#include "bake/pictures/raster.h"
#include "engine/assets/sheet_names.h"

namespace quandrel::bake {
namespace {

constexpr int kPageWidth = 1500;
constexpr int kGap = 14;
constexpr int kCaptionHeight = 36;
constexpr Pixel kPaper{0x8d, 0x84, 0xa8, 255};

struct Cell {
  PictureInfo info;
  Bitmap bitmap;
  std::string details;
  int left = 0;
  int top = 0;

  int Width() const {
    // Allows 9 pixels a character for the name and 7 for the details, so that the captions of
    // neighbours stay apart. A bitmap 50 wide with a name of 10 characters and no details takes
    // 90.
    return std::max<int>({bitmap.width, int(info.name.size()) * 9, int(details.size()) * 7});
  }
};

Cell RenderCell(Library& library, const Sheet& sheet, const XmlElement& element, float zoom,
                float longestSide) {
  const Picture picture(library, sheet, element);
  const Vec2 size = BoxOf(element) ? BoxOf(element)->Size() : picture.Render().first.size;
  // With a longestSide of 1200, a picture 2400 long gets 0.5, and one 300 long stays at 1 rather
  // than being enlarged.
  if (zoom <= 0) zoom = std::min(1.f, longestSide / std::max(size.x, size.y));
  // A picture with a data-density of 2 is rendered at half the zoom; without the attribute the
  // zoom stays as it is.
  auto [info, bitmap] = picture.Render(zoom / NumberOf(element, "data-density").value_or(1));
  std::set<std::string> dyes;
  for (const Dyes::Dye& dye : info.dyes) dyes.insert(dye.name);
  auto details = fmt::format("{:.0f}x{:.0f} {}", size.x, size.y, fmt::join(dyes, " "));
  return {std::move(info), std::move(bitmap), std::move(details)};
}

// Sets the cells in rows, each row standing on one line, and gives the page's size.
std::pair<int, int> LayOut(std::vector<Cell>& cells) {
  int width = 0, top = kGap;
  for (size_t first = 0, end = 0; first < cells.size(); first = end) {
    int left = kGap, height = 0;
    // The first cell of a row is taken however wide it is. Otherwise a cell wider than the page
    // would leave `end` at `first`, and the outer loop would not finish.
    for (; end < cells.size() && (end == first || left + cells[end].Width() < kPageWidth); ++end) {
      cells[end].left = left + (cells[end].Width() - cells[end].bitmap.width) / 2;
      left += cells[end].Width() + kGap;
      height = std::max(height, cells[end].bitmap.height);
    }
    // This waits until the row is complete, because only then is its height known. In a row 100
    // high, a bitmap 60 high starts 40 lower than the tallest.
    for (size_t i = first; i < end; ++i) cells[i].top = top + height - cells[i].bitmap.height;
    width = std::max(width, left);
    top += height + kCaptionHeight + kGap;
  }
  return {width, top};
}

void DrawOver(Bitmap& page, const Bitmap& bitmap, int left, int top) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Pixel over = bitmap.At(x, y);
      Pixel& under = page.At(left + x, top + y);
      // The colours are premultiplied, so `a` is not scaled by alpha again: 128 at alpha 128 over
      // 141 gives 128 + 141 * 127 / 255 = 198. As a premultiplied colour is at most its alpha, the
      // sum stays within 255.
      const auto mix = [&](int a, int b) -> uint8_t { return a + b * (255 - over.a) / 255; };
      under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
    }
  }
}

// The caption, and a dot on the origin.
std::string Annotations(const Cell& cell) {
  const int middle = cell.left + cell.bitmap.width / 2, foot = cell.top + cell.bitmap.height;
  return fmt::format(R"(<g font-family="sans-serif" text-anchor="middle">)"
                     R"(<text x="{0}" y="{1}" font-size="15" fill="#fff">{2}</text>)"
                     R"(<text x="{0}" y="{3}" font-size="11" fill="#2b1b3d">{4}</text></g>)"
                     R"(<circle cx="{5}" cy="{6}" r="2" fill="#0f8"/>)",
                     middle, foot + 17, cell.info.name, foot + 31, cell.details,
                     cell.left + cell.bitmap.width * cell.info.origin.x,
                     foot - cell.bitmap.height * cell.info.origin.y);
}

Bitmap Compose(std::vector<Cell> cells) {
  if (cells.empty()) throw std::runtime_error("no picture matches");
  const auto [width, height] = LayOut(cells);
  Bitmap page(width, height, kPaper);
  std::string annotations;
  for (const Cell& cell : cells) {
    DrawOver(page, cell.bitmap, cell.left, cell.top);
    annotations += Annotations(cell);
  }
  DrawOver(page, Rasterize(annotations, {{}, Vec2(width, height)}, width, height), 0, 0);
  return page;
}

}  // namespace

Bitmap PreviewSheet(const Sources& sources, const std::string& file,
                    const std::vector<std::string>& only, float zoom) {
  Library library(sources);
  const auto path = std::ranges::find_if(library.Paths(), [&](const std::string& known) {
    // The added slashes make whole path parts match: "tree.svg" finds a sheet "tree", but
    // "appletree.svg" does not.
    return ("/" + file).ends_with("/" + known + ".svg");
  });
  if (path == library.Paths().end())
    throw std::runtime_error(file + ": not a sheet of the content");
  const Sheet& sheet = library.Get(*path);

  std::vector<const XmlElement*> pictures = sheet.Pictures();
  std::erase_if(pictures, [&](const XmlElement* picture) {
    const auto starts = [&](const std::string& start) {
      return picture->Get("id").starts_with(start);
    };
    return !only.empty() && std::ranges::none_of(only, starts);
  });
  // The fewer the pictures, the larger each may be. This counts only when no positive zoom is
  // given.
  const float longestSide = pictures.size() <= 2 ? 1200 : pictures.size() <= 6 ? 620 : 360;
  std::vector<Cell> cells(pictures.size());
  ParallelFor(cells.size(), [&](size_t index) {
    cells[index] = RenderCell(library, sheet, *pictures[index], zoom, longestSide);
  });
  return Compose(std::move(cells));
}

Bitmap PreviewIcons(const Sources& sources, const std::vector<std::string>& keywords) {
  Library library(sources);
  std::vector<Cell> cells;
  for (const std::string& keyword : keywords) {
    for (const std::string& name : library.Icons().Search(keyword)) {
      const auto sheet = MakeIconSheet(std::string(kIconPrefix) + name, {});
      Cell& cell = cells.emplace_back(RenderCell(library, *sheet, *sheet->Pictures()[0], 0.8f, 0));
      cell.info.name = name;
      cell.details.clear();
      // The details list colours without their names, so sorting by name keeps the order steady
      // from icon to icon.
      std::ranges::sort(cell.info.dyes, {}, &Dyes::Dye::name);
      for (const Dyes::Dye& dye : cell.info.dyes) cell.details += ToHex(dye.color) + " ";
    }
  }
  return Compose(std::move(cells));
}

Bitmap PreviewBitmaps(std::vector<CaptionedBitmap> bitmaps) {
  std::vector<Cell> cells;
  for (auto& [bitmap, name, details, origin] : bitmaps)
    cells.push_back({{.name = name, .origin = origin}, std::move(bitmap), details});
  return Compose(std::move(cells));
}

}  // namespace quandrel::bake
