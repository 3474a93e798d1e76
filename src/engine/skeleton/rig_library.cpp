#include "engine/skeleton/rig_library.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/files.h"
#include "engine/skeleton/rig_reader.h"

namespace quandrel {
namespace {

constexpr std::string_view kSharedFolder = "cast";
constexpr int kDeepestExtension = 8;

std::string FindRigFile(std::string_view name, SourceLine askedAt) {
  const std::string file = fmt::format("{}.rig.xml", name);
  const bool hasFolder = name.find('/') != name.npos;
  const std::string near = hasFolder ? file : fmt::format("{}/{}", FolderOf(askedAt.file), file);
  // A level's ghost.rig.xml may extend the shared ghost.
  if (near != askedAt.file && ContentExists(near)) return near;
  for (const std::string& path : ListContent(kSharedFolder, file)) {
    if (path.ends_with("/" + file)) return path;
  }
  throw ContentError(askedAt, fmt::format("there is no rig '{}'", name));
}

std::shared_ptr<const Rig> Load(std::string_view name, SourceLine askedAt, int depth) {
  static std::map<std::string, std::shared_ptr<const Rig>> loaded;
  const std::string path = FindRigFile(name, askedAt);
  std::shared_ptr<const Rig>& known = loaded[ContentFile(path)];
  if (known) return known;

  const XmlElement root = LoadXml(path);
  if (root.tag != "Rig") root.Fail("expected <Rig>");
  root.AllowOnly({"extends", "skins", "dye", "crossFade"});
  if (depth > kDeepestExtension) root.Fail("the rig extends itself");
  Rig rig = root.Find("extends") ? *Load(root.Get("extends"), root.where, depth + 1) : Rig{};
  rig.path = path;
  ReadRig(root, rig);
  return known = std::make_shared<const Rig>(std::move(rig));
}

}  // namespace

std::shared_ptr<const Rig> LoadRig(std::string_view name, SourceLine askedAt) {
  return Load(name, askedAt, 0);
}

}  // namespace quandrel
