/*
 * Finds rig files by name and loads each into a shared, constant Rig. Load starts from a copy of
 * the extended rig if there is one, lets ReadRig add the file's own parts, then finds the pictures
 * and checks the dyes. That order matters: the dye check takes names from the pictures found.
 */
#include "engine/skeleton/rig_library.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/files.h"
#include "engine/content/field.h"
#include "engine/skeleton/rig_reader.h"

namespace quandrel {
namespace {

constexpr std::string_view kSharedFolder = "cast";
constexpr int kDeepestExtension = 8;

// `extender` is passed over, so that a level's ghost.rig.xml can extend the shared ghost.
std::string FindRigFile(std::string_view name, std::string_view folder, std::string_view extender) {
  const std::string file = fmt::format("{}.rig.xml", name);
  const std::string near = FolderOf(name).empty() ? fmt::format("{}/{}", folder, file) : file;
  if (near != extender && ContentExists(near)) return near;
  for (const std::string& path : ListContent(kSharedFolder, file)) {
    // The slash makes the whole file name match, so bigghost.rig.xml doesn't pass for
    // ghost.rig.xml.
    if (path.ends_with("/" + file)) return path;
  }
  return "";
}

// Those inherited from another rig were found already, beside that rig.
void FindPictures(Rig& rig) {
  // Gathers every missing picture, one to a line, so that a single error tells of them all.
  std::string problems;
  for (Rig::Attachment& attachment : rig.attachments) {
    for (const std::string& folder : rig.folders) {
      // The first folder that has the picture wins.
      if (!attachment.sprite) attachment.sprite = Sprite::Find(attachment.art, folder);
    }
    if (attachment.sprite) continue;
    if (!problems.empty()) problems += '\n';
    problems +=
        ContentError(attachment.where, fmt::format("there is no picture '{}'", attachment.art))
            .what();
  }
  if (!problems.empty()) throw ContentError(problems);
}

void CheckDyes(Rig& rig) {
  std::vector<Rig::Dye> dyes = rig.dyes;
  for (const Rig::Skin& skin : rig.skins)
    dyes.insert(dyes.end(), skin.dyes.begin(), skin.dyes.end());

  DyeNames& names = rig.dyeNames;
  for (const Rig::Attachment& attachment : rig.attachments) names.AddThoseOf(attachment.sprite);
  for (const Rig::Dye& dye : dyes) {
    if (dye.color) continue;
    if (IndexOf(dyes, dye.follows) == Rig::kNone && !names.Has(dye.follows))
      throw ContentError(dye.where, names.Complaint(dye.follows));
    // Must be done for all dyes before the names are checked below. With "skin=#fc9 hands=skin",
    // skin may be a name that no picture takes; it counts because hands follows it.
    names.Add(dye.follows);
  }
  for (const Rig::Dye& dye : dyes) {
    if (!names.Has(dye.name)) throw ContentError(dye.where, names.Complaint(dye.name));
  }
}

RigAsset Load(const std::string& path, int depth) {
  static std::map<std::string, RigAsset> loaded;
  // The reference stays good while a nested Load adds entries, as std::map doesn't move its
  // elements. If loading throws, the entry stays empty and the next call tries again.
  RigAsset& known = loaded[ContentFile(path)];
  if (known) return known;

  const XmlElement root = LoadXml(path);
  if (root.tag != "Rig") root.Fail("expected <Rig>");
  root.AllowOnly({"extends", "skins", "dye", "crossFade"});
  Rig rig;
  if (const XmlAttribute* base = root.Find("extends")) {
    // A rig still being loaded has an empty entry, so the cache can't stop a circle of rigs; the
    // depth does.
    if (depth > kDeepestExtension) root.Fail("the rig extends itself");
    const std::string basePath = FindRigFile(base->value, FolderOf(path), path);
    if (basePath.empty()) root.Fail(fmt::format("there is no rig '{}'", base->value));
    // A copy, so what this file adds leaves the base as it was for its other users.
    rig = *Load(basePath, depth + 1);
  }
  rig.path = path;
  // In front of the inherited folders, so the rig's own pictures are preferred, and before
  // ReadRig, which finds included parts through the path.
  rig.folders.emplace(rig.folders.begin(), FolderOf(path));
  ReadRig(root, rig);
  FindPictures(rig);
  CheckDyes(rig);
  return known = std::make_shared<const Rig>(std::move(rig));
}

}  // namespace

RigAsset FindRig(std::string_view name, std::string_view folder) {
  const std::string path = FindRigFile(name, folder, "");
  return path.empty() ? nullptr : Load(path, 0);
}

void ReadValue(const FieldSource& source, RigAsset& value) {
  // Null means only that no file was found; a fault inside the file leaves FindRig as a
  // ContentError.
  value = FindRig(source.text, source.folder);
  if (!value) throw FieldError(fmt::format("there is no rig '{}'", source.text));
}

}  // namespace quandrel
