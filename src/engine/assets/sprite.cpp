/*
 * Finds baked pictures by name and hands them out as pointers to records that last as long as the
 * program. A lookup resolves the sheet, opens its atlas index on first use, then picks or makes
 * the record for the wanted dyes. Equal dyes on one picture therefore give the same pointer and
 * the same id. One mutex guards lookups and the making of records; the getters read without it,
 * since what they read does not change once made.
 */
#include "engine/assets/sprite.h"

#include <list>
#include <map>
#include <mutex>

#include "engine/assets/atlas.h"
#include "engine/assets/sheet_names.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace quandrel {

struct Picture;

struct DyedPicture {
  Picture* picture;
  Dyes dyes;  // only those that change it
  int id;
};

struct Picture {
  std::string name;
  std::string file;
  AtlasEntry entry;
  // A list, because sprites point at its elements and adding one must not move the others.
  std::list<DyedPicture> dyeings;
};

namespace {

// The picture "sofa" is "furniture/sofa" in the shared sheet "scenery/furniture", but
// "levels/001/art/sofa" in "levels/001/art", as a level's sheet needs its whole path from
// elsewhere. A picture without a name goes by its sheet's path.
std::string FullName(const std::string& sheet, const std::string& name) {
  if (name.empty()) return sheet;
  if (name.starts_with(kIconPrefix)) return name;
  return fmt::format("{}/{}", IsSharedSheet(sheet) ? LastPart(sheet) : sheet, name);
}

// The index of every atlas opened so far. It holds no pixels, and is never emptied.
struct Library {
  // The methods below do not lock this; whoever calls them must hold it.
  std::mutex mutex;
  std::map<std::string, std::vector<std::string>> sheetsByRoot;
  // Each vector is filled once, in Open, and must not grow later, since dyed pictures point into
  // it.
  std::map<std::string, std::vector<Picture>> picturesByFile;
  int lastId = 0;

  // Kept for each content root, so a change of root reads another list. A list that cannot be read
  // counts as empty and is not tried again.
  const std::vector<std::string>& Sheets() {
    const auto [place, isNew] = sheetsByRoot.try_emplace(ContentRoot());
    if (isNew) {
      const std::string list = ReadFile(ContentFile(kSheetListPath)).value_or("");
      for (const std::string_view path : Words(list)) place->second.emplace_back(path);
    }
    return place->second;
  }

  std::vector<Picture>& Open(const std::string& sheet) {
    const std::string file = ContentFile(sheet + kAtlasExtension);
    const auto [place, isNew] = picturesByFile.try_emplace(file);
    if (!isNew) return place->second;
    // An index that cannot be read leaves an empty vector behind, so the file is not tried again.
    for (const AtlasEntry& entry : ReadAtlasIndex(file).value_or(std::vector<AtlasEntry>())) {
      place->second.push_back({FullName(sheet, entry.info.name), file, entry});
    }
    return place->second;
  }

  Picture* FindIn(const std::string& sheet, std::string_view name) {
    for (Picture& picture : Open(sheet)) {
      if (picture.entry.info.name == name) return &picture;
    }
    return nullptr;
  }

  Picture* Find(std::string_view name, std::string_view folder) {
    if (name.starts_with(kIconPrefix)) return FindIn(IconSheetPath(name), name);
    if (const std::string_view sheetName = FolderOf(name); !sheetName.empty()) {
      const std::string* sheet = ResolveSheet(Sheets(), sheetName, folder);
      // With no such sheet, the whole name is tried as a sheet's path, and the picture without a
      // name is sought there. This is how a name that FullName made from the sheet alone is found
      // again.
      return sheet ? FindIn(*sheet, LastPart(name)) : FindIn(std::string(name), "");
    }
    for (const std::string& sheet : Sheets()) {
      // A name without a sheet is sought just in the sheets that lie directly in the folder; the
      // first to have it wins.
      if (FolderOf(sheet) != folder) continue;
      if (Picture* picture = FindIn(sheet, name)) return picture;
    }
    return nullptr;
  }

  const DyedPicture* Dye(Picture& picture, const Dyes& dyes) {
    for (const DyedPicture& dyed : picture.dyeings) {
      if (dyed.dyes == dyes) return &dyed;
    }
    return &picture.dyeings.emplace_back(DyedPicture{&picture, dyes, ++lastId});
  }
};

Library& TheLibrary() {
  // Never deleted, so that sprites in static objects still point at something while the program
  // exits.
  static Library* const library = new Library;
  return *library;
}

const PictureInfo& InfoOf(const DyedPicture* dyed) {
  static const PictureInfo kNothing{.origin = {0.5f, 0.5f}};
  return dyed ? dyed->picture->entry.info : kNothing;
}

}  // namespace

Sprite Sprite::Find(std::string_view name, std::string_view folder) {
  Library& library = TheLibrary();
  const std::lock_guard lock(library.mutex);
  Picture* picture = library.Find(name, folder);
  return picture ? Sprite(library.Dye(*picture, {})) : Sprite();
}

std::vector<std::string> Sprite::Sheets() {
  const std::lock_guard lock(TheLibrary().mutex);
  // Copies the list while the lock is held.
  return TheLibrary().Sheets();
}

std::vector<Sprite> Sprite::InSheet(std::string_view sheet, std::string_view folder) {
  Library& library = TheLibrary();
  const std::lock_guard lock(library.mutex);
  std::vector<Sprite> sprites;
  if (const std::string* path = ResolveSheet(library.Sheets(), sheet, folder)) {
    for (Picture& picture : library.Open(*path))
      sprites.push_back(Sprite(library.Dye(picture, {})));
  }
  return sprites;
}

std::string_view Sprite::Name() const {
  return _picture ? _picture->picture->name : std::string_view();
}

std::string_view Sprite::ShortName() const { return InfoOf(_picture).name; }
int Sprite::Id() const { return _picture ? _picture->id : 0; }
Vec2 Sprite::Size() const { return InfoOf(_picture).size; }
Vec2 Sprite::Origin() const { return InfoOf(_picture).origin; }
SliceBorders Sprite::Slice() const { return InfoOf(_picture).slice; }

Dyes Sprite::CurrentDyes() const {
  Dyes defaults;
  for (const Dyes::Dye& dye : InfoOf(_picture).dyes) defaults.Set(dye.name, dye.color);
  return _picture ? defaults.Merged(_picture->dyes) : defaults;
}

Sprite Sprite::Dyed(const Dyes& dyes) const {
  // An empty sprite leaves here too, since it takes no dyes; below, _picture is not null.
  if (dyes.Empty() || InfoOf(_picture).dyes.empty()) return *this;
  const Dyes wanted = _picture->dyes.Merged(dyes);
  Dyes changes;
  for (const Dyes::Dye& drawn : InfoOf(_picture).dyes) {
    const auto color = wanted.Find(drawn.name);
    // Colours equal to the drawn ones are left out. If wood is drawn in #864, then dyeing it #35a
    // and later #864 again ends with no changes, and so gives back the undyed record and its id.
    if (color && *color != drawn.color) changes.Set(drawn.name, *color);
  }
  const std::lock_guard lock(TheLibrary().mutex);
  return Sprite(TheLibrary().Dye(*_picture->picture, changes));
}

int Sprite::PixelWidth(Resolution resolution) const {
  return InfoOf(_picture).width / (resolution == Resolution::Half ? 2 : 1);
}

int Sprite::PixelHeight(Resolution resolution) const {
  return InfoOf(_picture).height / (resolution == Resolution::Half ? 2 : 1);
}

Bitmap Sprite::Pixels(Resolution resolution) const {
  if (!_picture) return {};
  const Picture& picture = *_picture->picture;
  if (auto bitmap = ReadAtlasPixels(picture.file, picture.entry, resolution, _picture->dyes)) {
    return std::move(*bitmap);
  }
  LogError("{}: the picture '{}' is damaged", picture.file, picture.name);
  // Keeps the size that PixelWidth and PixelHeight promise.
  return {PixelWidth(resolution), PixelHeight(resolution)};
}

}  // namespace quandrel
