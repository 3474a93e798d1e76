#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"

// The file that a sheet is baked to: an index, then each picture's pixels compressed on their own,
// so that loading a picture costs nothing for the others.
namespace quandrel {

// Lists the content path of every sheet, less its extension, one a line.
inline constexpr const char* kSheetListPath = "sheets.txt";
inline constexpr const char* kAtlasExtension = ".atlas";

struct PictureInfo {
  std::string name;  // empty for a picture that has a file to itself, and is named by its path
  Vec2 size;
  Vec2 origin;
  SliceBorders slice;
  int width = 0;  // in pixels at full resolution; both are even
  int height = 0;
  // One for each mask, with the colour it is drawn in. A name may come up in several colours.
  std::vector<Dyes::Dye> dyes;
};

// A picture in its default colours, and for each dye a plane of bytes that tells how much of every
// pixel's colour comes from that dye.
struct PictureLayers {
  Bitmap base;
  std::vector<uint8_t> masks;
};

// An atlas of one picture, and an atlas of the pictures of several.
std::string EncodeAtlas(const PictureInfo& info, const PictureLayers& full,
                        const PictureLayers& half);
std::string JoinAtlases(const std::vector<std::string>& atlases);

struct AtlasEntry {
  struct Block {
    uint64_t offset = 0;
    uint32_t size = 0;
  };

  PictureInfo info;
  std::array<Block, 4> blocks;  // base and masks at full resolution, then at half
};

// Both give nothing if the file is missing or damaged.
std::optional<std::vector<AtlasEntry>> ReadAtlasIndex(const std::string& path);
std::optional<Bitmap> ReadAtlasPixels(const std::string& path, const AtlasEntry& entry,
                                      Resolution resolution, const Dyes& dyes);

}  // namespace quandrel
