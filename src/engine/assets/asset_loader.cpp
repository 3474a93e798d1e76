/*
 * Loads templates, and reads the files of whole labels, in work posted to the engine while the
 * caller watches a handle. A template's load is kept in the entry map, completed by Finish, and
 * served by Get until Release erases it. A label's load is not in the map; its reader goes on only
 * while somebody holds the handle.
 */
#include "engine/assets/asset_loader.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/xml.h"
#include "engine/engine.h"

namespace quandrel {
namespace {

constexpr std::string_view kLabelsFile = "labels.xml";
constexpr size_t kFilesPerFrame = 16;

std::vector<std::string> FilesOf(std::string_view label) {
  const XmlElement labels = LoadXml(kLabelsFile);
  for (const XmlElement& element : labels.children) {
    if (element.Require("name") != label) continue;
    std::vector<std::string> files;
    for (const std::string_view folder : Words(element.Require("folders"))) {
      for (std::string& file : ListContent(folder, "")) files.push_back(std::move(file));
    }
    return files;
  }
  labels.Fail(fmt::format("there is no label '{}'", label));
}

// Reads a frame's share of a label, and posts itself for the next.
struct LabelReader {
  // Weak, so that the reader does not keep the load alive: once the last handle is dropped, the
  // next turn finds nothing and stops.
  std::weak_ptr<AssetLoad> handle;
  std::vector<std::string> files;
  size_t next = 0;

  void operator()() {
    const std::shared_ptr<AssetLoad> load = handle.lock();
    if (!load) return;
    // 40 files take three turns, ending at 16, 32 and 40, with progress 0.4, 0.8 and 1. An
    // unreadable file marks the load as failed but does not stop it.
    for (const size_t end = std::min(files.size(), next + kFilesPerFrame); next < end; ++next) {
      if (ReadFile(ContentFile(files[next]))) continue;
      LogWarning("{} cannot be read", files[next]);
      load->failed = true;
    }
    load->done = next == files.size();
    // A finished load skips the division, which for a label without files would be 0 by 0.
    load->progress = load->done ? 1 : static_cast<float>(next) / files.size();
    // Moves the file list away, so nothing may use the members after this.
    if (!load->done) Engine::Post(std::move(*this));
  }
};

}  // namespace

AssetLoader::Handle AssetLoader::Load(const AssetReference& reference) {
  std::shared_ptr<AssetLoad>& load = Current()._entries[reference].load;
  // A load that is under way or has succeeded is shared; only a failed one is started again.
  if (!load || load->failed) {
    load = std::make_shared<AssetLoad>();
    // The copied pointer keeps the load alive for Finish even if its entry is released first.
    Engine::Post([reference, load] { Current().Finish(reference, *load); });
  }
  return load;
}

void AssetLoader::Finish(const AssetReference& reference, AssetLoad& load) {
  load.done = true;
  load.progress = 1;
  const auto entry = _entries.find(reference);
  // The load is marked done before this, so holders of the handle do not wait forever. Comparing
  // pointers also turns away an old load whose entry was released and then requested anew.
  if (entry == _entries.end() || entry->second.load.get() != &load) return;  // released meanwhile
  try {
    entry->second.loaded = Template::Load(reference);
  } catch (const ContentError& error) {
    LogFailure(error);
    load.failed = true;
  }
}

Template AssetLoader::Get(const AssetReference& reference) {
  const auto entry = Current()._entries.find(reference);
  return entry == Current()._entries.end() ? Template() : entry->second.loaded;
}

void AssetLoader::Release(const AssetReference& reference) { Current()._entries.erase(reference); }

std::vector<std::string> AssetLoader::Labels() {
  std::vector<std::string> names;
  for (const XmlElement& label : LoadXml(kLabelsFile).children)
    names.push_back(label.Require("name"));
  return names;
}

AssetLoader::Handle AssetLoader::LoadLabel(std::string_view label) {
  auto load = std::make_shared<AssetLoad>();
  try {
    Engine::Post(LabelReader{load, FilesOf(label)});
  } catch (const ContentError& error) {
    LogFailure(error);
    *load = {.progress = 1, .done = true, .failed = true};
  }
  return load;
}

}  // namespace quandrel
