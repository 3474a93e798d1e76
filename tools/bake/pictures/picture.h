#pragma once

#include "bake/pictures/library.h"
#include "engine/assets/atlas.h"

namespace quandrel::bake {

// Raise this when a change to the baker changes pictures, so that none comes from the cache.
inline constexpr std::string_view kPictureRecipe = "picture 3";

// One picture of a sheet, ready to render. Everything here throws ContentError.
class Picture {
 public:
  Picture(Library& library, const Sheet& sheet, const XmlElement& element);

  // In its default colours.
  std::pair<PictureInfo, Bitmap> Render(float zoom = 1) const;
  // As an atlas of this picture alone, from the cache if it is there.
  std::string Bake() const;

 private:
  struct Rendering {
    Rect box;
    Bitmap bitmap;
  };

  Rendering RenderBase(float zoom) const;
  PictureInfo Describe(const Rendering& rendering) const;
  // The picture with the dyes from `first` on as pure red, green and blue, and all others black.
  std::string ProbeMarkup(size_t first) const;

  Library& _library;
  const Sheet& _sheet;
  const XmlElement& _element;
  std::vector<Dyes::Dye> _dyes;
  std::string _markup;
};

// A sheet whose only picture is the icon "icon:red-apple" or "icon:red-apple@300", with that name.
std::unique_ptr<Sheet> MakeIconSheet(const std::string& name, SourceLine where);

}  // namespace quandrel::bake
