/*
 * Reads the level records and their order from XML into a catalogue, and finds levels by ID. Each
 * folder's level.xml becomes one record, and the entries of order.xml are applied afterwards,
 * because an entry may only name an ID that has been read. A bad record or entry is noted and
 * reading goes on, so that one error at the end lists all the problems and a catalogue is returned
 * only when there are none. LevelListData holds pointers to records it does not own, so those
 * records must outlive it.
 */
#include "core/level_data.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/xml.h"
#include "engine/content/field_binder.h"

namespace quandrel {
namespace {

// Leaves the value alone when the attribute is absent.
template <class T, class Parser>
void Read(const XmlElement& element, std::string_view name, T& value, Parser parse) {
  const XmlAttribute* attribute = element.Find(name);
  if (!attribute) return;
  const auto parsed = parse(attribute->value);
  if (!parsed)
    throw ContentError(attribute->where, fmt::format("{} cannot be '{}'", name, attribute->value));
  // Reached only when the parse succeeded, so a bad attribute never leaves a half-set value.
  value = *parsed;
}

std::optional<int> ParseCount(std::string_view text) {
  const std::optional<int> count = ParseInt(text);
  // An empty optional compares as less than 0, so text that is no number is refused together with
  // negatives: "7" gives 7 and "0" gives 0, but "-1" and "abc" give nothing.
  return count >= 0 ? count : std::nullopt;
}

// "x y size"
std::optional<Rect> ParseSquare(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 3) return std::nullopt;
  const auto x = ParseFloat(words[0]), y = ParseFloat(words[1]), size = ParseFloat(words[2]);
  // A size of zero or less is refused, so the rectangle always has an area.
  if (!x || !y || !size || *size <= 0) return std::nullopt;
  return Rect::Around({*x, *y}, {*size, *size});
}

LevelData ReadLevel(const XmlElement& record, std::string_view folder) {
  // Read passes over an absent attribute in silence, so a misspelt name would go unnoticed without
  // this list.
  record.AllowOnly({"id", "title", "duration", "jumpScare", "special", "objective", "type", "music",
                    "thumbnail"});
  // Read would keep the defaults for these, so their presence is demanded first. jumpScare,
  // special, type and thumbnail may be left out.
  for (const char* name : {"id", "duration", "music"}) record.Require(name);

  LevelData level;
  level.Title = record.Require("title");
  level.ObjectiveLocalizeKey = record.Require("objective");
  Read(record, "id", level.ID, ParseCount);
  Read(record, "duration", level.Duration, ParseCount);
  Read(record, "jumpScare", level.HaveJumpScare, ParseBool);
  Read(record, "special", level.SpecialLevel, ParseBool);
  Read(record, "type", level.Type, ParseEnum<GameplayType>);
  Read(record, "music", level.music, ParseEnum<Music>);
  Read(record, "thumbnail", level.thumbnailFrame, ParseSquare);
  // For the folder "levels/cat" this is "levels/cat/scene.xml", and the sprite is
  // "thumbnails/cat".
  level.LevelPref = fmt::format("{}/scene.xml", folder);
  level.ThumbnailSprite = Sprite::Find(LevelData::ThumbnailName(folder));
  return level;
}

void AddLevel(LevelCatalogue& catalogue, const std::string& path) {
  const XmlElement record = LoadXml(path);
  LevelData level = ReadLevel(record, FolderOf(path));
  // Looked up before the new record is added, or the level would find itself.
  if (const LevelData* twin = catalogue.Find(level.ID))
    record.Fail(fmt::format("{} has the id {} too", FolderOf(twin->LevelPref), level.ID));
  catalogue.levels.push_back(std::move(level));
}

void AddToOrder(LevelCatalogue& catalogue, const XmlElement& entry) {
  entry.AllowOnly({"id", "hot"});
  int id = 0;
  bool hot = false;
  entry.Require("id");
  Read(entry, "id", id, ParseCount);
  Read(entry, "hot", hot, ParseBool);
  if (!catalogue.Find(id)) entry.Fail(fmt::format("no level has the id {}", id));
  catalogue.order.Data.push_back(id);
  // A hot level is in both lists; the order holds every entry.
  if (hot) catalogue.hot.Data.push_back(id);
}

}  // namespace

LevelData LevelData::Load(std::string_view folder) {
  // Reads one level by itself, without the catalogue's check for a repeated ID.
  return ReadLevel(LoadXml(fmt::format("{}/level.xml", folder)), folder);
}

std::string LevelData::ThumbnailName(std::string_view folder) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is used.
  return fmt::format("thumbnails/{}", folder.substr(folder.rfind('/') + 1));
}

void LevelListData::UpdateByLevelOrder(const ListIntData& levelOrder) {
  std::vector<const LevelData*> ordered;
  for (const int id : levelOrder.Data) {
    // Levels the order does not name drop out, and IDs not in this list are skipped. A list of 1,
    // 2, 3 with the order 3, 9, 1 becomes 3, 1.
    if (const LevelData* level = Find(id)) ordered.push_back(level);
  }
  // Replaced only after the loop, because Find searches the old list.
  Data = std::move(ordered);
}

const LevelData* LevelListData::Find(int id) const {
  const auto found = std::ranges::find(Data, id, &LevelData::ID);
  return found == Data.end() ? nullptr : *found;
}

LevelCatalogue LevelCatalogue::Load(std::string_view folder) {
  LevelCatalogue catalogue;
  std::string problems;
  const XmlElement order = LoadXml(fmt::format("{}/order.xml", folder));
  for (const std::string& path : ListContent(folder, "/level.xml"))
    fields::Attempt(problems, order.where, path, [&] { AddLevel(catalogue, path); });
  for (const XmlElement& entry : order.children)
    fields::Attempt(problems, entry.where, entry.tag, [&] { AddToOrder(catalogue, entry); });
  // Thrown after both loops, so one run reports the faults of levels and order together.
  if (!problems.empty()) throw ContentError(problems);
  return catalogue;
}

const LevelData* LevelCatalogue::Find(int id) const {
  const auto found = std::ranges::find(levels, id, &LevelData::ID);
  // The address of the catalogue's own record, not a copy, so it is good only as long as that
  // record stays in place.
  return found == levels.end() ? nullptr : &*found;
}

}  // namespace quandrel
