#include "playtest/thumbnails.h"

#include <filesystem>
#include <regex>
#include <set>

#include "app/game.h"
#include "bake/cache.h"
#include "components/level_dialog.h"
#include "core/game_data_manager.h"
#include "core/open_level.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/atlas.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/gpu/renderer.h"
#include "engine/render/graphic.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "platform/temporary_folder.h"
#include "shell/localization/localize_text.h"

namespace quandrel::playtest {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecipe = "thumbnail 2";  // change it to have them all made again
constexpr std::string_view kKeyExtension = ".key";
constexpr int kSide = 440;
constexpr float kFrame = 1 / 60.f;
constexpr int kFramesToOpen = 6;

// Opens levels in the level scene, one after another, and takes their pictures.
class Studio {
 public:
  // The real catalogue is kept out of it, as one bad record would spoil every picture.
  Studio() {
    Template::Parse(R"(<Managers catalogue="workshop/levels"/>)").Instantiate(Engine::Canvas());
  }

  Bitmap Photograph(const LevelData& level) {
    Object& container = Open(level);
    // A picture serves every language.
    for (const Ref<LevelDialog>& dialog : container.GetAllInChildren<LevelDialog>()) dialog->Hide();
    for (const Ref<LocalizeText>& text : container.GetAllInChildren<LocalizeText>()) text->Hide();
    for (const Ref<Graphic>& graphic : container.GetAllInChildren<Graphic>()) {
      if (graphic->Tag() == "opening") graphic->Hide();
    }

    const Ref<Object> frame = Scenes::ActiveRoot()->AddChild("frame");
    frame->SetLocalPosition(level.thumbnailFrame.Center());
    frame->SetSize(level.thumbnailFrame.Size());
    container.SetParent(frame);
    Bitmap picture = _game.GetRenderer().Photograph(*frame, kSide * 2, kSide * 2).Halved();
    AssetLoader::Release(level.LevelPref);
    return picture;
  }

 private:
  Object& Open(LevelData level) {
    level.HaveJumpScare = false;  // behind the warning, figures are not yet dressed or placed
    if (const Ref<Object> last = Scenes::ActiveRoot()) last->DestroyObject();
    _game.Step(kFrame, false);
    Random::Seed(1);
    GameDataManager::Instance()->SetCatalogue({.levels = {level}, .order = {{level.ID}}});
    OpenLevel(level.ID);
    for (int i = 0; i < kFramesToOpen; ++i) _game.Step(kFrame, false);
    const Ref<Object> container = Engine::Canvas().Find("levelContainer");
    if (!container || container->Children().empty())
      throw std::runtime_error(level.LevelPref + " does not open, so it has no thumbnail");
    return *container;
  }

  TemporaryFolder _dataFolder;
  Game _game{{.platform = {.dataDir = _dataFolder.Path(), .locale = "en_US"},
              .output = Output::Offscreen,
              .size = kStageSize,
              .firstScene = ""}};
};

// The level folder, such as "levels/055", whose own code the file is, or else empty.
std::string LevelOfCode(const fs::path& file) {
  static const std::regex kOwnFile("level([0-9]{3})([._].*)");
  std::smatch match;
  const std::string name = file.filename().native();
  return std::regex_match(name, match, kOwnFile) ? "levels/" + match[1].str() : "";
}

// Adds each file of the code to the key of the level whose own it is, or else to `shared`; the code
// of a level that is not there counts for nothing. Files are read, not timed, as a switch of
// branches touches many files that it leaves as they were.
void AddCode(const std::string& codeFolder, std::map<std::string, bake::Hash>& keys,
             bake::Hash& shared) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(codeFolder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    const std::string level = LevelOfCode(file);
    if (!level.empty() && !keys.contains(level)) continue;
    (level.empty() ? shared : keys.at(level))
        .Add(fs::relative(file, codeFolder).native())
        .Add(ReadFile(file.native()).value_or(""));
  }
}

// For each level's folder, a fingerprint of its own baked files and code, and of those that levels
// share. The baker writes a file only when it changes, so its time will do.
std::map<std::string, bake::Hash> KeysOfLevels(const std::string& codeFolder) {
  std::map<std::string, bake::Hash> keys;
  for (const std::string& scene : ListContent("", "/scene.xml")) keys[std::string(FolderOf(scene))];

  bake::Hash shared = bake::Hash().Add(kRecipe);
  AddCode(codeFolder, keys, shared);
  for (const std::string& path : ListContent("", "")) {
    if (!path.ends_with(".xml") && !path.ends_with(kAtlasExtension)) continue;
    const auto level = keys.find(std::string(FolderOf(path)));
    // Icons come and go with the levels that name them, and never change.
    const bool unseen = path.starts_with("thumbnails/") || path.starts_with("icons/") ||
                        path.starts_with("scenes/") || path.ends_with("order.xml") ||
                        path.ends_with("texts.xml");
    if (unseen) continue;
    const auto time = fs::last_write_time(ContentFile(path)).time_since_epoch().count();
    (level == keys.end() ? shared : level->second).Add(path).Add(std::to_string(time));
  }
  for (auto& [folder, key] : keys) key.Add(shared.Hex());
  return keys;
}

void Write(const std::string& path, std::string_view bytes) {
  if (!bake::WriteAtomically(path, bytes)) throw std::runtime_error(path + ": cannot be written");
}

std::string Encode(const Bitmap& picture) {
  return EncodeAtlas(
      {.size = {kSide, kSide}, .origin = {0.5f, 0.5f}, .width = kSide, .height = kSide},
      {.base = picture}, {.base = picture.Halved()});
}

void RemoveAllBut(const std::set<std::string>& names) {
  for (const std::string& path : ListContent("thumbnails", "")) {
    if (!names.contains(path.substr(0, path.rfind('.')))) fs::remove(ContentFile(path));
  }
}

}  // namespace

std::vector<std::string> UpdateThumbnails() { return UpdateThumbnails(CODE_FOLDER); }

std::vector<std::string> UpdateThumbnails(const std::string& codeFolder) {
  std::vector<std::string> made;
  std::set<std::string> names;
  std::optional<Studio> studio;
  for (const auto& [folder, key] : KeysOfLevels(codeFolder)) {
    const std::string name = LevelData::ThumbnailName(folder);
    const std::string picture = ContentFile(name + kAtlasExtension);
    const std::string keyFile = ContentFile(name).append(kKeyExtension);
    names.insert(name);
    if (ReadFile(keyFile) == key.Hex() && fs::exists(picture)) continue;
    if (!studio) studio.emplace();
    Guarded([&] {
      Write(picture, Encode(studio->Photograph(LevelData::Load(folder))));
      Write(keyFile, key.Hex());
      made.push_back(folder);
    });
  }
  RemoveAllBut(names);
  return made;
}

}  // namespace quandrel::playtest
